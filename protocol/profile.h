#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "protocol/settings.h"

// A device's configuration as a file: its settings by field name, its number list by slot, and
// where it came from.
//
// The file is a JSON object:
//   "formatVersion": 1                                  (required)
//   "source":   {"readAt": ISO 8601 time, "toolVersion": text}      (both optional)
//   "settings": {"NAME": "Velkor", ..., "GPRSAPN": {"apn": ..., "user": ..., "password": ...}}
//   "numbers":  [{"slot": 1, "number": "+15550100001"}, ...]
// Every settings field is optional: a field that is missing is not part of the profile. The
// device's VERSION field is the provenance of the device; ACNUMBER is the count of SMS numbers.
// A field the device reports as the placeholder of an empty field (a single space) is kept as
// an empty text. Secrets (CODE, PIN and the GPRS password) are written only when asked for.
namespace protocol {

inline constexpr int kProfileFormatVersion = 1;
// The most a profile file may hold, far above any real profile (a few kilobytes): a file beyond
// it is refused before it is read.
inline constexpr qint64 kProfileSizeLimit = 16 * 1024 * 1024;
// Slots are numbered from 1; the device's own count is not fixed, this bounds what a file holds.
inline constexpr int kMaxNumberSlots = 99;

// Positions of the fields that get special treatment.
inline constexpr int kCodeField = field::CODE;
inline constexpr int kPinField = field::PIN;
inline constexpr int kGprsField = field::GPRSAPN;

// The stored GPRS setting, split into its parts.
struct GprsSetting {
    QByteArray apn, user;
    std::optional<QByteArray> password;  // a secret: absent when the file left it out
    bool operator==(const GprsSetting& o) const {
        return apn == o.apn && user == o.user && password == o.password;
    }
};

struct Profile {
    // By record position. The GPRSAPN entry stays empty: that setting is held in `gprs`.
    std::array<std::optional<QByteArray>, kSettingsFieldCount> settings;
    std::optional<GprsSetting> gprs;
    QMap<int, QByteArray> numbers;  // slot (from 1) -> number; an empty number is an empty slot
    QDateTime readAt;               // invalid when not known
    QString toolVersion;            // empty when not known

    bool operator==(const Profile& o) const {
        return settings == o.settings && gprs == o.gprs && numbers == o.numbers &&
               readAt == o.readAt && toolVersion == o.toolVersion;
    }
};

// A size for the user: "1 byte", "32 bytes".
QString byteSize(qsizetype n);

// The fields whose value is a secret: the code and the PIN.
bool isSecretField(int position);

// True when the profile holds the code, the PIN or the GPRS password.
bool hasSecrets(const Profile& profile);

// The GPRS setting as the device stores it and as "gprsapn=" sends it: three quoted parts
// separated by commas.
QByteArray gprsStoredForm(const QByteArray& apn, const QByteArray& user,
                          const QByteArray& password);

// A field value as the profile keeps it: the body split's placeholder " " for an empty field
// becomes empty.
QByteArray profileValue(const QByteArray& received);

struct DeviceProfile {
    Profile profile;
    QStringList problems;  // fields that could not be taken over, and why
};

// The profile of a device from its decoded settings and the items of its number-list block (one
// per slot, in slot order). A field that is not UTF-8 text, or a GPRS setting that does not
// split into three parts, is left out and named in `problems`.
DeviceProfile profileFromDevice(const DeviceSettings& settings,
                                const QList<QByteArray>& numberItems, const QDateTime& readAt,
                                const QString& toolVersion);

// What keeps the profile from being sent to a device: values over their field's capacity (in
// bytes, as DeviceSettings keeps them), values of more than one line, characters that would break
// the device's framed answers, slots out of range. Empty when it can be used.
QStringList validateProfile(const Profile& profile);

// The file's text. Secrets are written only when `includeSecrets` is set.
QByteArray profileToJson(const Profile& profile, bool includeSecrets);

// Either a whole valid profile or the list of everything that is wrong with the text.
struct ProfileLoad {
    std::optional<Profile> profile;
    QStringList errors;
    // The errors as one message for the user, naming the file.
    QString message(const QString& path) const;
};

ProfileLoad parseProfile(const QByteArray& json);

}  // namespace protocol
