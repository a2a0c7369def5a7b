/*
 * Turns the body of a settings block into a filled settings record. The body is split into items,
 * each is stored by its position after a cut to that field's capacity, and the stored GPRS value
 * is then split into its parts. A short block still overwrites the fields it does have, so a
 * caller has to look at complete() or the problem text.
 */
#include "protocol/settings.h"

#include <QCoreApplication>

#include "protocol/frames.h"
#include "protocol/textcut.h"

#include <algorithm>

namespace protocol {

QList<QByteArray> splitGprs(QByteArrayView stored) {
    QList<QByteArray> parts;
    QByteArray part;
    // The stored value "a","b","c" yields a, b and c; a value shorter than three bytes yields one
    // empty part.
    for (qsizetype i = 1; i + 1 < stored.size(); ++i) {
        const char c = stored[i];
        if (c == ',') {
            parts.append(part);
            part.clear();
        } else if (c != '"') {
            part.append(c);
        }
    }
    parts.append(part);
    return parts;
}

SettingsDecode decodeSettingsBlock(QByteArrayView body, DeviceSettings& settings) {
    SettingsDecode result;
    result.items = splitBody(body, kHiddenListLimit);
    const int available =
        static_cast<int>(std::min<qsizetype>(result.items.size(), kSettingsFieldCount));
    for (int p = 0; p < available; ++p) {
        const SettingsField& f = kSettingsFields[p];
        // The table's member pointer decides which field position p lands in.
        settings.*f.member = cutToCapacity(result.items[p], f.capacity);
    }
    result.fieldsSet = available;
    if (available < kSettingsFieldCount) {
        //: %1 is the number of fields the block has, %2 the number a whole block has.
        result.problem = QCoreApplication::translate(
                             "DeviceSettings",
                             "The settings block from the device is incomplete: it has %1 of %2 "
                             "fields. Only the first %1 settings were updated.")
                             .arg(result.items.size())
                             .arg(kSettingsFieldCount);
        return result;
    }
    // Splits the stored copy, so a cut to capacity can already have cost parts here.
    result.gprsParts = splitGprs(settings.GPRSAPN);
    if (result.gprsParts.size() < 3) {
        result.problem =
            QCoreApplication::translate(
                "DeviceSettings",
                "The GPRS setting from the device has %1 of 3 parts (APN, user name, password); "
                "the GPRS fields, the URL and the delay were not all updated.")
                .arg(result.gprsParts.size());
    }
    return result;
}

}  // namespace protocol
