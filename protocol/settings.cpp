/*
 * Turns the body of a settings block into DeviceSettings by walking one ordered table that ties
 * each position to a name, a byte capacity and a member. decodeSettingsBlock() writes as many
 * fields as arrived and goes on to split the GPRS value only when the set is full. Problems come
 * back as translated text in the result, while fields already written stay written.
 */
#include "protocol/settings.h"

#include <QCoreApplication>

#include "protocol/frames.h"
#include "protocol/textcut.h"

#include <algorithm>

namespace protocol {

// The name text and the member pointer come from the same token, so they cannot drift apart.
#define VELKOR_FIELD(name, capacity)           \
    SettingsField {                            \
#name, capacity, &DeviceSettings::name \
    }

// Item p of a block goes to row p, so moving a row shifts the meaning of the data. A missing row
// would still compile and leave a null member pointer at the end.
const std::array<SettingsField, kSettingsFieldCount> kSettingsFields = {{
    VELKOR_FIELD(VERSION, 100),
    VELKOR_FIELD(CODE, 4),
    VELKOR_FIELD(PIN, 4),
    VELKOR_FIELD(TIME, 10),
    VELKOR_FIELD(REMOUNTS, 1),
    VELKOR_FIELD(ACNUMBER, 1),
    VELKOR_FIELD(NAME, 32),
    VELKOR_FIELD(CALL_FUNCTION, 100),
    VELKOR_FIELD(MONITOR_ONOFF, 10),
    VELKOR_FIELD(CONFIRM, 100),
    VELKOR_FIELD(ACDPRINT, 100),
    VELKOR_FIELD(INP4CON, 100),
    VELKOR_FIELD(INPD1D_UPDOWN, 100),
    VELKOR_FIELD(INPD2D_UPDOWN, 100),
    VELKOR_FIELD(INPD3D_UPDOWN, 100),
    VELKOR_FIELD(INPD4D_UPDOWN, 100),
    VELKOR_FIELD(VIN_MONITOR, 100),
    VELKOR_FIELD(VIN_COMPARE, 100),
    VELKOR_FIELD(VINHIS, 3),
    VELKOR_FIELD(GPRSAPN, 30),
    VELKOR_FIELD(HTTPAUTOSEND, 100),
    VELKOR_FIELD(HTTPVER, 100),
    VELKOR_FIELD(DEBUGMODEM, 100),
    VELKOR_FIELD(INPD1DES_H, 100),
    VELKOR_FIELD(INPD1DES_L, 100),
    VELKOR_FIELD(INPD2DES_H, 100),
    VELKOR_FIELD(INPD2DES_L, 100),
    VELKOR_FIELD(INPD3DES_H, 100),
    VELKOR_FIELD(INPD3DES_L, 100),
    VELKOR_FIELD(INPD4DES_H, 100),
    VELKOR_FIELD(INPD4DES_L, 100),
    VELKOR_FIELD(VIN_UP, 100),
    VELKOR_FIELD(VIN_DOWN, 100),
    VELKOR_FIELD(PT100DES_UP, 100),
    VELKOR_FIELD(PT100DES_DOWN, 100),
    VELKOR_FIELD(INP1ADES_UP, 100),
    VELKOR_FIELD(INP1ADES_DOWN, 100),
    VELKOR_FIELD(INP2ADES_UP, 100),
    VELKOR_FIELD(INP2ADES_DOWN, 100),
    VELKOR_FIELD(INP3ADES_UP, 100),
    VELKOR_FIELD(INP3ADES_DOWN, 100),
    VELKOR_FIELD(HTTPURL, 200),
}};

#undef VELKOR_FIELD

// "net","","" gives net and two empty parts. The last part is appended after the loop, so even an
// empty value gives one empty part.
QList<QByteArray> splitGprs(QByteArrayView stored) {
    QList<QByteArray> parts;
    QByteArray part;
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
    // Surplus items stay in result.items but are not stored.
    const int available =
        static_cast<int>(std::min<qsizetype>(result.items.size(), kSettingsFieldCount));
    for (int p = 0; p < available; ++p) {
        const SettingsField& f = kSettingsFields[p];
        settings.*f.member = cutToCapacity(result.items[p], f.capacity);
    }
    result.fieldsSet = available;
    // With 30 items the first 30 members are new, the other 12 keep their earlier values, and
    // gprsParts stays empty, so complete() is false.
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
    // This splits the stored copy, already cut to its capacity of 30 bytes, so a long value can
    // arrive here with fewer parts than were sent.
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
