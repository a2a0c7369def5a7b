#include "protocol/fieldroom.h"

#include <QCoreApplication>
#include <algorithm>
#include <optional>

#include "protocol/profile.h"
#include "protocol/profileapply.h"
#include "protocol/settings.h"

namespace protocol {

namespace {

QString subject(int field) {
    const SettingsField& f = kSettingsFields[field];
    if (f.subject)
        return QCoreApplication::translate("FieldRoom", f.subject);
    //: %1 is the name of a field of the device's settings ("CONFIRM").
    return QCoreApplication::translate("FieldRoom", "The value of %1").arg(QLatin1String(f.name));
}

// A whole number in decimal, with nothing around it.
std::optional<qlonglong> wholeNumber(QByteArrayView text) {
    if (text.isEmpty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    bool ok = false;
    const qlonglong n = text.toLongLong(&ok);
    return ok ? std::optional(n) : std::nullopt;
}

}  // namespace

FieldRoom fieldRoom(QByteArrayView line) {
    FieldRoom room;
    if (!line.endsWith("\r\n"))
        return room;
    for (const SettingChange& change : settingChanges(line, DeviceSettings{})) {
        const SettingsField& f = kSettingsFields[change.field];
        // The device keeps a map of its own for these, not the list sent.
        if (f.kind == ApplyKind::MonitorMap || f.kind == ApplyKind::UpDown)
            continue;
        room.field = change.field;
        room.size = change.value.size();
        room.capacity = f.capacity;
        room.ascii = std::all_of(change.value.begin(), change.value.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        if (f.ranged) {
            const std::optional<qlonglong> n = wholeNumber(change.value);
            // An empty value goes as the user gave it, as an empty box does everywhere.
            room.inRange = change.value.isEmpty() || (n && *n >= f.min && *n <= f.max);
        }
        break;
    }
    return room;
}

QString FieldRoom::message() const {
    if (fits())
        return QString();
    if (!inRange) {
        const SettingsField& f = kSettingsFields[field];
        //: %1 names the setting ("The automatic sending interval"), %2 and %3 are the lowest
        //: and the highest value it takes.
        return QCoreApplication::translate("FieldRoom", "%1 must be a whole number from %2 to %3.")
            .arg(subject(field))
            .arg(f.min)
            .arg(f.max);
    }
    QString text;
    if (field == kGprsField) {
        //: %1 and %2 are sizes ("30 bytes"). The device keeps the three parts as one text:
        //: "APN","user","password".
        text = QCoreApplication::translate("FieldRoom",
                                           "The device keeps the APN, user name and password "
                                           "together, with their quotes and commas, in at most "
                                           "%1; these take %2.")
                   .arg(byteSize(capacity), byteSize(size));
    } else {
        //: %1 names the setting ("The device name"), %2 and %3 are sizes ("32 bytes").
        text = QCoreApplication::translate("FieldRoom",
                                           "%1 may be at most %2; the value given has %3.")
                   .arg(subject(field), byteSize(capacity), byteSize(size));
    }
    if (!ascii)
        text += QLatin1Char(' ') +
                QCoreApplication::translate(
                    "FieldRoom", "Characters other than plain ASCII take two to four bytes each.");
    return text;
}

}  // namespace protocol
