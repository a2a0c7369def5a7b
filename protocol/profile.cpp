#include "protocol/profile.h"

#include <QFile>
#include <QFileDevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSaveFile>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>

#include "protocol/frames.h"

namespace protocol {

namespace {

const char* const kGprsKeys[] = {"apn", "user", "password"};

bool isUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString decoded = decoder(bytes);
    return !decoder.hasError();
}

QString text(const QByteArray& bytes) {
    return QString::fromUtf8(bytes);
}

QString bytes(qsizetype n) {
    return n == 1 ? QStringLiteral("1 byte") : QStringLiteral("%1 bytes").arg(n);
}

QString quoted(const QString& s) {
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// The problems of one value: line ends first, then bytes the device's answers frame with.
void checkValue(const QString& what, const QByteArray& value, const QByteArray& forbidden,
                QStringList* errors) {
    if (value.contains('\r') || value.contains('\n')) {
        errors->append(what + QStringLiteral(": the value must be a single line."));
        return;
    }
    for (char c : forbidden) {
        if (value.contains(c)) {
            const QString shown = c == kFieldSeparator
                                      ? QStringLiteral("the field separator (code 30)")
                                      : quoted(QString(QLatin1Char(c)));
            errors->append(what + QStringLiteral(": the value holds %1, which the device's answer "
                                                 "would not bring back intact.")
                                      .arg(shown));
        }
    }
}

const QByteArray kSettingsForbidden = QByteArray("*") + kFieldSeparator;
const QByteArray kNumberForbidden = QByteArray("^") + kFieldSeparator;

QJsonObject settingsObject(const Profile& p, bool includeSecrets) {
    QJsonObject settings;
    for (int i = 0; i < kSettingsFieldCount; ++i) {
        if (p.settings[i] && (includeSecrets || !isSecretField(i)))
            settings.insert(QLatin1String(kSettingsFields[i].name), text(*p.settings[i]));
    }
    if (p.gprs) {
        QJsonObject gprs{{"apn", text(p.gprs->apn)}, {"user", text(p.gprs->user)}};
        if (includeSecrets && p.gprs->password)
            gprs.insert("password", text(*p.gprs->password));
        settings.insert(QLatin1String(kSettingsFields[kGprsField].name), gprs);
    }
    return settings;
}

// Reads the parts of the JSON that the format knows, noting every problem on the way.
class Reader {
  public:
    QStringList errors;

    void readSource(const QJsonValue& v, Profile* p) {
        const QJsonObject o = object(v, QStringLiteral("source"));
        for (auto it = o.begin(); it != o.end(); ++it) {
            if (it.key() == QLatin1String("readAt")) {
                if (const auto s = string(*it, QStringLiteral("source.readAt"))) {
                    p->readAt = QDateTime::fromString(text(*s), Qt::ISODateWithMs);
                    if (!p->readAt.isValid())
                        errors.append(QStringLiteral("source.readAt: %1 is not an ISO 8601 time.")
                                          .arg(quoted(text(*s))));
                }
            } else if (it.key() == QLatin1String("toolVersion")) {
                if (const auto s = string(*it, QStringLiteral("source.toolVersion")))
                    p->toolVersion = text(*s);
            } else {
                unknown(QStringLiteral("source."), it.key());
            }
        }
    }

    void readSettings(const QJsonValue& v, Profile* p) {
        const QJsonObject o = object(v, QStringLiteral("settings"));
        for (auto it = o.begin(); it != o.end(); ++it) {
            const int position = settingsFieldIndex(it.key().toUtf8());
            if (position < 0) {
                unknown(QStringLiteral("settings."), it.key());
            } else if (position == kGprsField) {
                readGprs(*it, p);
            } else if (const auto s = string(*it, it.key())) {
                p->settings[position] = *s;
            }
        }
    }

    void readNumbers(const QJsonValue& v, Profile* p) {
        if (!v.isArray()) {
            errors.append(QStringLiteral("numbers: expected a list of {\"slot\", \"number\"}."));
            return;
        }
        const QJsonArray list = v.toArray();
        for (qsizetype i = 0; i < list.size(); ++i) {
            const QString where = QStringLiteral("numbers[%1]").arg(i);
            if (!list[i].isObject()) {
                errors.append(where + QStringLiteral(": expected {\"slot\", \"number\"}."));
                continue;
            }
            const QJsonObject o = list[i].toObject();
            for (auto it = o.begin(); it != o.end(); ++it) {
                if (it.key() != QLatin1String("slot") && it.key() != QLatin1String("number"))
                    unknown(where + QLatin1Char('.'), it.key());
            }
            const std::optional<int> slot = slotOf(o.value("slot"), where);
            const std::optional<QByteArray> number =
                o.contains("number") ? string(o.value("number"), where + QStringLiteral(".number"))
                                     : missing(where + QStringLiteral(".number"));
            if (!slot || !number)
                continue;
            if (p->numbers.contains(*slot))
                errors.append(where + QStringLiteral(": slot %1 is listed twice.").arg(*slot));
            else
                p->numbers.insert(*slot, *number);
        }
    }

  private:
    QJsonObject object(const QJsonValue& v, const QString& where) {
        if (!v.isObject())
            errors.append(where + QStringLiteral(": expected a JSON object."));
        return v.toObject();
    }

    std::optional<QByteArray> string(const QJsonValue& v, const QString& where) {
        if (!v.isString()) {
            errors.append(where + QStringLiteral(": expected a text in double quotes."));
            return std::nullopt;
        }
        return v.toString().toUtf8();
    }

    std::optional<QByteArray> missing(const QString& where) {
        errors.append(where + QStringLiteral(" is missing."));
        return std::nullopt;
    }

    void unknown(const QString& prefix, const QString& key) {
        errors.append(QStringLiteral("%1: unknown field.").arg(prefix + key));
    }

    std::optional<int> slotOf(const QJsonValue& v, const QString& where) {
        if (v.isUndefined()) {
            missing(where + QStringLiteral(".slot"));
            return std::nullopt;
        }
        const double d = v.toDouble(-1);
        if (!v.isDouble() || d != std::floor(d)) {
            errors.append(where + QStringLiteral(".slot: expected a whole number."));
            return std::nullopt;
        }
        if (d < 1 || d > kMaxNumberSlots) {
            errors.append(where + QStringLiteral(".slot: %1 is out of range (1 to %2).")
                                      .arg(v.toVariant().toString())
                                      .arg(kMaxNumberSlots));
            return std::nullopt;
        }
        return static_cast<int>(d);
    }

    void readGprs(const QJsonValue& v, Profile* p) {
        const QString where = QLatin1String(kSettingsFields[kGprsField].name);
        if (!v.isObject()) {
            errors.append(where + QStringLiteral(": expected {\"apn\", \"user\", \"password\"}."));
            return;
        }
        const QJsonObject o = v.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) {
            if (std::find_if(std::begin(kGprsKeys), std::end(kGprsKeys), [&](const char* k) {
                    return it.key() == QLatin1String(k);
                }) == std::end(kGprsKeys))
                unknown(where + QLatin1Char('.'), it.key());
        }
        std::optional<QByteArray> parts[3];
        for (int i = 0; i < 3; ++i) {
            const QString key = QLatin1String(kGprsKeys[i]);
            if (o.contains(key))
                parts[i] = string(o.value(key), where + QLatin1Char('.') + key);
            else if (i < 2)
                missing(where + QLatin1Char('.') + key);
        }
        if (parts[0] && parts[1] && (parts[2] || !o.contains(kGprsKeys[2])))
            p->gprs = GprsSetting{*parts[0], *parts[1], parts[2]};
    }
};

}  // namespace

int settingsFieldIndex(QByteArrayView name) {
    for (int i = 0; i < kSettingsFieldCount; ++i) {
        if (name == QByteArrayView(kSettingsFields[i].name))
            return i;
    }
    return -1;
}

bool isSecretField(int position) {
    return position == kCodeField || position == kPinField;
}

bool hasSecrets(const Profile& profile) {
    return profile.settings[kCodeField] || profile.settings[kPinField] ||
           (profile.gprs && profile.gprs->password);
}

QByteArray gprsStoredForm(const QByteArray& apn, const QByteArray& user,
                          const QByteArray& password) {
    return '"' + apn + "\",\"" + user + "\",\"" + password + '"';
}

QByteArray profileValue(const QByteArray& received) {
    return received == " " ? QByteArray() : received;
}

DeviceProfile profileFromDevice(const DeviceSettings& settings,
                                const QList<QByteArray>& numberItems, const QDateTime& readAt,
                                const QString& toolVersion) {
    DeviceProfile result;
    Profile& p = result.profile;
    p.readAt = readAt;
    p.toolVersion = toolVersion;
    auto notText = [&](const QString& what) {
        result.problems.append(
            QStringLiteral("%1 is not UTF-8 text; it was left out of the profile.").arg(what));
    };
    for (int i = 0; i < kSettingsFieldCount; ++i) {
        const QByteArray& value = settings.*kSettingsFields[i].member;
        if (i == kGprsField)
            continue;
        if (isUtf8(value))
            p.settings[i] = profileValue(value);
        else
            notText(QLatin1String(kSettingsFields[i].name));
    }
    const QList<QByteArray> parts = splitGprs(settings.GPRSAPN);
    if (!isUtf8(settings.GPRSAPN)) {
        notText(QLatin1String(kSettingsFields[kGprsField].name));
    } else if (parts.size() != 3) {
        result.problems.append(
            QStringLiteral("GPRSAPN has %1 parts instead of 3 (APN, user name, password); it was "
                           "left out of the profile.")
                .arg(parts.size()));
    } else {
        p.gprs = GprsSetting{parts[0], parts[1], parts[2]};
    }
    for (qsizetype r = 0; r < numberItems.size(); ++r) {
        if (isUtf8(numberItems[r]))
            p.numbers.insert(int(r) + 1, profileValue(numberItems[r]));
        else
            notText(QStringLiteral("The number in slot %1").arg(r + 1));
    }
    return result;
}

QStringList validateProfile(const Profile& profile) {
    QStringList errors;
    for (int i = 0; i < kSettingsFieldCount; ++i) {
        if (!profile.settings[i])
            continue;
        const QString name = QLatin1String(kSettingsFields[i].name);
        const QByteArray& value = *profile.settings[i];
        const qsizetype before = errors.size();
        checkValue(name, value, kSettingsForbidden, &errors);
        if (errors.size() == before && value.size() > kSettingsFields[i].capacity)
            errors.append(QStringLiteral("%1: %2, over the field's capacity of %3.")
                              .arg(name, bytes(value.size()), bytes(kSettingsFields[i].capacity)));
    }
    if (const std::optional<GprsSetting>& g = profile.gprs) {
        const QString name = QLatin1String(kSettingsFields[kGprsField].name);
        const QByteArray* parts[] = {&g->apn, &g->user, g->password ? &*g->password : nullptr};
        const qsizetype before = errors.size();
        for (int i = 0; i < 3; ++i) {
            if (parts[i])
                checkValue(name + QLatin1Char('.') + QLatin1String(kGprsKeys[i]), *parts[i],
                           kSettingsForbidden + "\",", &errors);
        }
        const qsizetype stored =
            gprsStoredForm(g->apn, g->user, g->password.value_or(QByteArray())).size();
        if (errors.size() == before && stored > kSettingsFields[kGprsField].capacity)
            errors.append(QStringLiteral("%1: APN, user name and password take %2 bytes as the "
                                         "device stores them, over the field's capacity of %3 "
                                         "bytes.")
                              .arg(name)
                              .arg(stored)
                              .arg(kSettingsFields[kGprsField].capacity));
    }
    for (auto it = profile.numbers.begin(); it != profile.numbers.end(); ++it) {
        const QString name = QStringLiteral("numbers, slot %1").arg(it.key());
        if (it.key() < 1 || it.key() > kMaxNumberSlots)
            errors.append(name + QStringLiteral(": out of range (1 to %1).").arg(kMaxNumberSlots));
        checkValue(name, it.value(), kNumberForbidden, &errors);
    }
    return errors;
}

QByteArray profileToJson(const Profile& profile, bool includeSecrets) {
    QJsonObject root{{"formatVersion", kProfileFormatVersion}};
    QJsonObject source;
    if (profile.readAt.isValid())
        source.insert("readAt", profile.readAt.toString(Qt::ISODateWithMs));
    if (!profile.toolVersion.isEmpty())
        source.insert("toolVersion", profile.toolVersion);
    root.insert("source", source);
    root.insert("settings", settingsObject(profile, includeSecrets));
    QJsonArray numbers;
    for (auto it = profile.numbers.begin(); it != profile.numbers.end(); ++it)
        numbers.append(QJsonObject{{"slot", it.key()}, {"number", text(it.value())}});
    root.insert("numbers", numbers);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

QString ProfileLoad::message(const QString& path) const {
    return QStringLiteral("The profile %1 cannot be used:\n- %2").arg(path, errors.join("\n- "));
}

ProfileLoad parseProfile(const QByteArray& json) {
    ProfileLoad result;
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        const QByteArray before = json.left(parseError.offset);
        const qsizetype line = before.count('\n') + 1;
        const qsizetype column = parseError.offset - (before.lastIndexOf('\n') + 1) + 1;
        result.errors.append(QStringLiteral("not JSON: %1 at line %2, column %3.")
                                 .arg(parseError.errorString())
                                 .arg(line)
                                 .arg(column));
        return result;
    }
    if (!doc.isObject()) {
        result.errors.append(QStringLiteral("not a profile: expected a JSON object."));
        return result;
    }
    const QJsonObject root = doc.object();
    const QJsonValue version = root.value("formatVersion");
    if (version.isUndefined()) {
        result.errors.append(QStringLiteral("not a profile: formatVersion is missing."));
        return result;
    }
    if (!version.isDouble()) {
        result.errors.append(QStringLiteral("formatVersion: expected a number."));
        return result;
    }
    if (version.toDouble() != kProfileFormatVersion) {
        result.errors.append(
            QStringLiteral("formatVersion %1 is not supported; this tool reads version %2.")
                .arg(version.toVariant().toString())
                .arg(kProfileFormatVersion));
        return result;
    }
    Profile profile;
    Reader reader;
    for (auto it = root.begin(); it != root.end(); ++it) {
        const QString key = it.key();
        if (key == QLatin1String("formatVersion"))
            continue;
        if (key == QLatin1String("source"))
            reader.readSource(*it, &profile);
        else if (key == QLatin1String("settings"))
            reader.readSettings(*it, &profile);
        else if (key == QLatin1String("numbers"))
            reader.readNumbers(*it, &profile);
        else
            reader.errors.append(QStringLiteral("%1: unknown field.").arg(key));
    }
    result.errors = reader.errors + validateProfile(profile);
    if (result.errors.isEmpty())
        result.profile = profile;
    return result;
}

ProfileLoad loadProfile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ProfileLoad result;
        result.errors.append(QStringLiteral("cannot be read: %1.").arg(file.errorString()));
        return result;
    }
    return parseProfile(file.readAll());
}

ProfileSave saveProfile(const QString& path, const Profile& profile, bool includeSecrets) {
    ProfileSave result;
    const QByteArray json = profileToJson(profile, includeSecrets);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        result.error = file.errorString();
        return result;
    }
    // The mode is set on the new file before any byte of it is written.
    result.ownerOnly = includeSecrets && hasSecrets(profile);
    if (result.ownerOnly &&
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        result.ownerOnly = false;
        result.error = QStringLiteral("cannot make the file readable by its owner only: %1")
                           .arg(file.errorString());
        file.cancelWriting();
        return result;
    }
    if (file.write(json) != json.size() || !file.commit()) {
        result.ownerOnly = false;
        result.error = file.errorString();
        return result;
    }
    result.ok = true;
    return result;
}

}  // namespace protocol
