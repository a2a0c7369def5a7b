#include "protocol/profile.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>
#include <iterator>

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

QString quoted(const QString& s) {
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// The problems of one value: line ends first, then bytes the device's answers frame with.
void checkValue(const QString& what, const QByteArray& value, const QByteArray& forbidden,
                QStringList* errors) {
    if (value.contains('\r') || value.contains('\n')) {
        //: %1 names the value: a settings field ("NAME"), a part of one ("GPRSAPN.apn") or a slot
        //: of the number list.
        errors->append(
            QCoreApplication::translate("Profile", "%1: the value must be a single line.")
                .arg(what));
        return;
    }
    for (char c : forbidden) {
        if (!value.contains(c))
            continue;
        if (c == kFieldSeparator) {
            //: %1 names the value: a settings field, a part of one or a slot of the number list.
            //: Code 30 is the character's number in ASCII.
            errors->append(QCoreApplication::translate(
                               "Profile",
                               "%1: the value holds the field separator (code 30), which the "
                               "device's answer would not bring back intact.")
                               .arg(what));
        } else {
            //: %1 names the value: a settings field, a part of one or a slot of the number list;
            //: %2 is the character in quotes.
            errors->append(QCoreApplication::translate(
                               "Profile",
                               "%1: the value holds %2, which the device's answer would not "
                               "bring back intact.")
                               .arg(what, quoted(QString(QLatin1Char(c)))));
        }
    }
    // No field holds a control character (the field separator is named above): on the device
    // it would reach terminals and displays as a command of theirs.
    for (const QChar c : QString::fromUtf8(value)) {
        if (c.category() != QChar::Other_Control || c == QLatin1Char(kFieldSeparator))
            continue;
        //: %1 names the value: a settings field, a part of one or a slot of the number list;
        //: %2 is the character's number in Unicode, in decimal.
        errors->append(QCoreApplication::translate(
                           "Profile", "%1: the value holds a control character (code %2).")
                           .arg(what)
                           .arg(int(c.unicode())));
        return;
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

    // `place`: the field's place in the file ("settings.NAMES").
    void unknownField(const QString& place) {
        //: %1 is the field's place in the file.
        errors.append(QCoreApplication::translate("Profile", "%1: unknown field.").arg(place));
    }

    void readSource(const QJsonValue& v, Profile* p) {
        const QJsonObject o = object(v, QStringLiteral("source"));
        for (auto it = o.begin(); it != o.end(); ++it) {
            if (it.key() == QLatin1String("readAt")) {
                if (const auto s = string(*it, QStringLiteral("source.readAt"))) {
                    p->readAt = QDateTime::fromString(text(*s), Qt::ISODateWithMs);
                    if (!p->readAt.isValid()) {
                        //: %1 is the place in the file, %2 the text found there.
                        errors.append(QCoreApplication::translate("Profile",
                                                                  "%1: %2 is not an ISO 8601 time.")
                                          .arg(QStringLiteral("source.readAt"), quoted(text(*s))));
                    }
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
            //: %1 is the place in the file. Keep {"slot", "number"}: it is the form of the items
            //: in the file.
            errors.append(QCoreApplication::translate(
                              "Profile", "%1: expected a list of {\"slot\", \"number\"}.")
                              .arg(QStringLiteral("numbers")));
            return;
        }
        const QJsonArray list = v.toArray();
        for (qsizetype i = 0; i < list.size(); ++i) {
            const QString where = QStringLiteral("numbers[%1]").arg(i);
            if (!list[i].isObject()) {
                //: %1 is the place in the file. Keep {"slot", "number"}: it is the form of an
                //: item in the file.
                errors.append(
                    QCoreApplication::translate("Profile", "%1: expected {\"slot\", \"number\"}.")
                        .arg(where));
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
            if (p->numbers.contains(*slot)) {
                //: %1 is the place in the file, %2 the slot's number.
                errors.append(QCoreApplication::translate("Profile", "%1: slot %2 is listed twice.")
                                  .arg(where, QString::number(*slot)));
            } else {
                p->numbers.insert(*slot, *number);
            }
        }
    }

  private:
    QJsonObject object(const QJsonValue& v, const QString& where) {
        if (!v.isObject()) {
            //: %1 is the place in the file.
            errors.append(
                QCoreApplication::translate("Profile", "%1: expected a JSON object.").arg(where));
        }
        return v.toObject();
    }

    std::optional<QByteArray> string(const QJsonValue& v, const QString& where) {
        if (!v.isString()) {
            //: %1 is the place in the file.
            errors.append(
                QCoreApplication::translate("Profile", "%1: expected a text in double quotes.")
                    .arg(where));
            return std::nullopt;
        }
        return v.toString().toUtf8();
    }

    std::optional<QByteArray> missing(const QString& where) {
        //: %1 is the place in the file.
        errors.append(QCoreApplication::translate("Profile", "%1 is missing.").arg(where));
        return std::nullopt;
    }

    void unknown(const QString& prefix, const QString& key) { unknownField(prefix + key); }

    std::optional<int> slotOf(const QJsonValue& v, const QString& where) {
        if (v.isUndefined()) {
            missing(where + QStringLiteral(".slot"));
            return std::nullopt;
        }
        const double d = v.toDouble(-1);
        if (!v.isDouble() || d != std::floor(d)) {
            //: %1 is the place in the file.
            errors.append(QCoreApplication::translate("Profile", "%1: expected a whole number.")
                              .arg(where + QStringLiteral(".slot")));
            return std::nullopt;
        }
        if (d < 1 || d > kMaxNumberSlots) {
            //: %1 is the place in the file, %2 the number found there, %3 the highest slot.
            errors.append(
                QCoreApplication::translate("Profile", "%1: %2 is out of range (1 to %3).")
                    .arg(where + QStringLiteral(".slot"), v.toVariant().toString(),
                         QString::number(kMaxNumberSlots)));
            return std::nullopt;
        }
        return static_cast<int>(d);
    }

    void readGprs(const QJsonValue& v, Profile* p) {
        const QString where = QLatin1String(kSettingsFields[kGprsField].name);
        if (!v.isObject()) {
            //: %1 is the place in the file. Keep {"apn", "user", "password"}: it is the form of the
            //: setting in the file.
            errors.append(QCoreApplication::translate(
                              "Profile", "%1: expected {\"apn\", \"user\", \"password\"}.")
                              .arg(where));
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

// Two texts rather than "%n byte(s)", which without a translation would read "1 byte(s)".
QString byteSize(qsizetype n) {
    if (n == 1) {
        //: A size in messages about a field's capacity ("NAME: 1 byte, ...", "at most 1 byte").
        return QCoreApplication::translate("Profile", "1 byte");
    }
    //: A size in messages about a field's capacity ("NAME: 33 bytes, ...", "at most 32 bytes").
    return QCoreApplication::translate("Profile", "%1 bytes").arg(n);
}

bool isSecretField(int position) {
    return position >= 0 && position < kSettingsFieldCount && kSettingsFields[position].secret;
}

bool hasSecrets(const Profile& profile) {
    for (int i = 0; i < kSettingsFieldCount; ++i) {
        if (isSecretField(i) && profile.settings[i])
            return true;
    }
    return profile.gprs && profile.gprs->password;
}

QByteArray gprsStoredForm(const QByteArray& apn, const QByteArray& user,
                          const QByteArray& password) {
    return '"' + apn + "\",\"" + user + "\",\"" + password + '"';
}

QByteArray profileValue(const QByteArray& received) {
    return received == " " ? QByteArray() : received;
}

namespace {

// Takes out of `read` each value a profile file may not hold (a control character, a line end),
// naming it, so that the profile the device gave loads again.
void leaveOutRefused(DeviceProfile& read) {
    Profile& p = read.profile;
    const auto refused = [&](const Profile& alone) {
        const QStringList errors = validateProfile(alone);
        if (!errors.isEmpty())
            //: %1 says what is wrong with a value (one or more sentences).
            read.problems.append(
                QCoreApplication::translate("Profile", "%1 It was left out of the profile.")
                    .arg(errors.join(QLatin1Char(' '))));
        return !errors.isEmpty();
    };
    for (int i = 0; i < kSettingsFieldCount; ++i) {
        Profile alone;
        alone.settings[i] = p.settings[i];
        if (p.settings[i] && refused(alone))
            p.settings[i].reset();
    }
    Profile gprs;
    gprs.gprs = p.gprs;
    if (p.gprs && refused(gprs))
        p.gprs.reset();
    for (auto it = p.numbers.begin(); it != p.numbers.end();) {
        Profile alone;
        alone.numbers.insert(it.key(), it.value());
        it = refused(alone) ? p.numbers.erase(it) : std::next(it);
    }
}

}  // namespace

DeviceProfile profileFromDevice(const DeviceSettings& settings,
                                const QList<QByteArray>& numberItems, const QDateTime& readAt,
                                const QString& toolVersion) {
    DeviceProfile result;
    Profile& p = result.profile;
    p.readAt = readAt;
    p.toolVersion = toolVersion;
    auto notText = [&](const QString& field) {
        //: %1 is the name of a settings field.
        result.problems.append(
            QCoreApplication::translate("Profile",
                                        "%1 is not UTF-8 text; it was left out of the profile.")
                .arg(field));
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
        //: %1 is the name of the settings field, %2 the number of parts it has.
        result.problems.append(
            QCoreApplication::translate("Profile",
                                        "%1 has %2 parts instead of 3 (APN, user name, password); "
                                        "it was left out of the profile.")
                .arg(QLatin1String(kSettingsFields[kGprsField].name),
                     QString::number(parts.size())));
    } else {
        p.gprs = GprsSetting{parts[0], parts[1], parts[2]};
    }
    // A profile holds the slots a file can name: the device's others are left out, so that what
    // is saved can be loaded again.
    if (numberItems.size() > kMaxNumberSlots)
        //: %1 is the count of numbers the device listed, %2 the most a profile holds.
        result.problems.append(
            QCoreApplication::translate("Profile",
                                        "The device lists %1 numbers; a profile holds slots 1 "
                                        "to %2, and slots %3 to %1 were left out of it.")
                .arg(numberItems.size())
                .arg(kMaxNumberSlots)
                .arg(kMaxNumberSlots + 1));
    for (qsizetype r = 0; r < std::min<qsizetype>(numberItems.size(), kMaxNumberSlots); ++r) {
        if (isUtf8(numberItems[r])) {
            p.numbers.insert(int(r) + 1, profileValue(numberItems[r]));
            continue;
        }
        result.problems.append(
            QCoreApplication::translate(
                "Profile",
                "The number in slot %1 is not UTF-8 text; it was left out of the "
                "profile.")
                .arg(r + 1));
    }
    leaveOutRefused(result);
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
        if (errors.size() == before && value.size() > kSettingsFields[i].capacity) {
            //: %1 is the name of a settings field, %2 the size of its value ("33 bytes"), %3 the
            //: most it holds ("32 bytes").
            errors.append(
                QCoreApplication::translate("Profile", "%1: %2, over the field's capacity of %3.")
                    .arg(name, byteSize(value.size()), byteSize(kSettingsFields[i].capacity)));
        }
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
        if (errors.size() == before && stored > kSettingsFields[kGprsField].capacity) {
            //: %1 is the name of the settings field.
            errors.append(
                QCoreApplication::translate("Profile",
                                            "%1: APN, user name and password take %2 bytes as "
                                            "the device stores them, over the field's "
                                            "capacity of %3 bytes.")
                    .arg(name, QString::number(stored),
                         QString::number(kSettingsFields[kGprsField].capacity)));
        }
    }
    for (auto it = profile.numbers.begin(); it != profile.numbers.end(); ++it) {
        //: A place in a profile: slot %1 of its number list, which the file calls "numbers".
        const QString name =
            QCoreApplication::translate("Profile", "numbers, slot %1").arg(it.key());
        if (it.key() < 1 || it.key() > kMaxNumberSlots) {
            //: %1 is a slot of the number list ("numbers, slot 0"), %2 the highest slot.
            errors.append(QCoreApplication::translate("Profile", "%1: out of range (1 to %2).")
                              .arg(name, QString::number(kMaxNumberSlots)));
        }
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
    //: %1 is the file's path, %2 the problems, one a line, each after "- ".
    return QCoreApplication::translate("Profile", "The profile %1 cannot be used:\n- %2")
        .arg(path, errors.join(QStringLiteral("\n- ")));
}

ProfileLoad parseProfile(const QByteArray& json) {
    ProfileLoad result;
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        const QByteArray before = json.left(parseError.offset);
        const qsizetype line = before.count('\n') + 1;
        const qsizetype column = parseError.offset - (before.lastIndexOf('\n') + 1) + 1;
        //: %1 says what is wrong with the text, %2 and %3 where.
        result.errors.append(
            QCoreApplication::translate("Profile", "not JSON: %1 at line %2, column %3.")
                .arg(parseError.errorString(), QString::number(line), QString::number(column)));
        return result;
    }
    if (!doc.isObject()) {
        result.errors.append(
            QCoreApplication::translate("Profile", "not a profile: expected a JSON object."));
        return result;
    }
    const QJsonObject root = doc.object();
    const QJsonValue version = root.value("formatVersion");
    if (version.isUndefined()) {
        //: %1 is the name of the field in the file.
        result.errors.append(QCoreApplication::translate("Profile", "not a profile: %1 is missing.")
                                 .arg(QStringLiteral("formatVersion")));
        return result;
    }
    if (!version.isDouble()) {
        //: %1 is the place in the file.
        result.errors.append(QCoreApplication::translate("Profile", "%1: expected a number.")
                                 .arg(QStringLiteral("formatVersion")));
        return result;
    }
    if (version.toDouble() != kProfileFormatVersion) {
        //: %1 is the name of the field in the file, %2 the version the file has, %3 the one
        //: this program reads.
        result.errors.append(QCoreApplication::translate(
                                 "Profile", "%1 %2 is not supported; this tool reads version %3.")
                                 .arg(QStringLiteral("formatVersion"),
                                      version.toVariant().toString(),
                                      QString::number(kProfileFormatVersion)));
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
            reader.unknownField(key);
    }
    result.errors = reader.errors + validateProfile(profile);
    if (result.errors.isEmpty())
        result.profile = profile;
    return result;
}

}  // namespace protocol
