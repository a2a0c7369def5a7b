#include "protocol/profileapply.h"

#include <QCoreApplication>
#include <algorithm>

#include "protocol/commandline.h"
#include "protocol/compose.h"
#include "protocol/fixedcommands.h"

namespace protocol {

namespace {

QByteArray fixedLine(const char* button) {
    const FixedCommand* c = findFixedCommand(button);
    return c ? QByteArray(c->line) : QByteArray();
}

// "0"/"1" per item, exactly `count` of them.
std::optional<QList<bool>> bits(const QByteArray& value, int count) {
    // The length is checked first because the states are used by position, one per input. With a
    // count of 4, "0110" gives false, true, true, false, while "011" is refused instead of leaving
    // the last input undecided.
    if (value.size() != count)
        return std::nullopt;
    QList<bool> states;
    for (char c : value) {
        if (c != '0' && c != '1')
            return std::nullopt;
        states.append(c == '1');
    }
    return states;
}

// The "call=" line that stores `value` ("reboot=0,2,t3", "on=1", "off=0,4"), when the
// incoming-call response composes exactly that.
std::optional<QByteArray> callLine(const QByteArray& value) {
    const CallSetting call = parseCallSetting(value);
    if (call.response < 0)
        return std::nullopt;
    const std::optional<QByteArray> composed =
        callCommand(call.response, indexList(call.outputs), call.delay.toUtf8());
    if (!composed || *composed != "call=" + value)
        return std::nullopt;
    return commandLine(*composed);
}

QString secretText() {
    //: Shown in place of a secret value (the code, the PIN, the GPRS password).
    return QCoreApplication::translate("ProfileApply", "(secret)");
}

// For the reasons shown to the user: control characters are escaped so that a line break inside a
// value cannot split the message.
QString shown(const QByteArray& value) {
    return QLatin1Char('"') + escapedControls(QString::fromUtf8(value), false) + QLatin1Char('"');
}

// The values the device is to have: its own, with the chosen items taken from the profile.
struct Target {
    Profile profile;
    std::array<std::optional<QByteArray>, 3> gprs;  // APN, user name, password

    // Starting from the device's values is what lets a command that carries several fields resend
    // the ones that were not chosen unchanged. The GPRS parts are held separately, since each can
    // be taken or be unknown on its own; a device profile without the password leaves just that
    // part absent.
    explicit Target(const Profile& device) : profile(device) {
        if (device.gprs)
            gprs = {device.gprs->apn, device.gprs->user, device.gprs->password};
    }

    void take(const ProfileItem& item, const QByteArray& value) {
        switch (item.kind) {
            case ProfileItem::Setting:
                profile.settings[item.index] = value;
                break;
            case ProfileItem::GprsApn:
            case ProfileItem::GprsUser:
            case ProfileItem::GprsPassword:
                // Relies on GprsApn, GprsUser and GprsPassword being consecutive in
                // ProfileItem::Kind, in the order of this array: user gives 1, password gives 2.
                // `profile.gprs` is not updated, so the parts to send must be read from `gprs`.
                gprs[item.kind - ProfileItem::GprsApn] = value;
                break;
            case ProfileItem::Number:
                profile.numbers.insert(item.index, value);
                break;
        }
    }
};

std::optional<QList<QByteArray>> settingLines(int position, const Target& target, QString* why) {
    const SettingsField& f = kSettingsFields[position];
    const std::optional<QByteArray>& value = target.profile.settings[position];
    if (!value) {
        //: Why a field cannot be applied; follows "FIELD: ".
        *why = QCoreApplication::translate("ProfileApply", "its value is not known");
        return std::nullopt;
    }
    switch (f.kind) {
        case ApplyKind::ReadOnly:
            //: A field that no command of the tool sets.
            *why = QCoreApplication::translate("ProfileApply", "read only");
            return std::nullopt;
        case ApplyKind::Set:
            return QList<QByteArray>{setCommand(f.word, *value)};
        case ApplyKind::Flag: {
            const int digit = value->size() == 1 ? value->at(0) - '0' : -1;
            if (digit >= 0 && digit < int(f.buttons.size()) && f.buttons[digit])
                return QList<QByteArray>{fixedLine(f.buttons[digit])};
            //: %1 is the value in quotes, %2 the commands the tool sends for the field
            //: ("confirm=0 / confirm=1").
            *why = QCoreApplication::translate("ProfileApply",
                                               "no command of the tool sets %1 (it sends %2)")
                       .arg(shown(*value), commandSummary(position));
            return std::nullopt;
        }
        case ApplyKind::Call:
            if (const std::optional<QByteArray> line = callLine(*value))
                return QList<QByteArray>{*line};
            //: %1 is the value in quotes. reboot=, on= and off= are written as the device stores
            //: them; LIST stands for the outputs and SECONDS for the delay.
            *why =
                QCoreApplication::translate("ProfileApply",
                                            "%1 is not an incoming-call response the tool composes "
                                            "(reboot=LIST,tSECONDS, on=LIST or off=LIST)")
                    .arg(shown(*value));
            return std::nullopt;
        case ApplyKind::MonitorMap:
            if (const std::optional<QList<bool>> states = bits(*value, 4))
                return checkedPairCommands(*states, f.word, f.offWord);
            //: %1 is the value in quotes.
            *why = QCoreApplication::translate("ProfileApply",
                                               "%1 is not one 0 or 1 for each of the four inputs")
                       .arg(shown(*value));
            return std::nullopt;
        case ApplyKind::UpDown: {
            QByteArray levels;
            for (int i = 0; i < 4; ++i) {
                const std::optional<QByteArray>& level =
                    target.profile.settings[field::INPD1D_UPDOWN + i];
                if (!level) {
                    //: INP%1D is the name of a logic input (INP1D to INP4D).
                    *why = QCoreApplication::translate(
                               "ProfileApply", "the level of INP%1D, sent with it, is not known")
                               .arg(i + 1);
                    return std::nullopt;
                }
                levels += *level;
            }
            if (const std::optional<QList<bool>> states = bits(levels, 4))
                return checkedPairCommands(*states, f.word, f.offWord);
            *why = QCoreApplication::translate(
                "ProfileApply",
                "the levels of the four inputs, sent together, are not each 0 or 1");
            return std::nullopt;
        }
        case ApplyKind::Gprs:
            break;  // applied by its parts
        case ApplyKind::Desinpd:
            return QList<QByteArray>{desinpdCommand(f.index, f.level, *value)};
        case ApplyKind::Desanalog:
            return QList<QByteArray>{desanalogCommand(f.index, f.level, *value)};
    }
    //: The GPRS setting: its APN, user name and password are applied instead.
    *why = QCoreApplication::translate("ProfileApply", "applied by its parts");
    return std::nullopt;
}

std::optional<QList<QByteArray>> itemLines(const ProfileItem& item, const Target& target,
                                           QString* why) {
    switch (item.kind) {
        case ProfileItem::Setting:
            return settingLines(item.index, target, why);
        case ProfileItem::GprsApn:
        case ProfileItem::GprsUser:
        case ProfileItem::GprsPassword: {
            // One command carries all three parts, so changing the APN alone still needs the user
            // name and the password. A part counts as known when it is present, even if empty;
            // only an absent one is refused, with the first absent part named.
            const auto& [apn, user, password] = target.gprs;
            if (!apn || !user || !password) {
                if (!apn)
                    *why = QCoreApplication::translate("ProfileApply",
                                                       "the GPRS APN, sent with it, is not known");
                else if (!user)
                    *why = QCoreApplication::translate(
                        "ProfileApply", "the GPRS user name, sent with it, is not known");
                else
                    *why = QCoreApplication::translate(
                        "ProfileApply", "the GPRS password, sent with it, is not known");
                return std::nullopt;
            }
            // The limit applies to the stored form, so quotes and commas count too: the parts a, b
            // and c are stored as "a","b","c", which takes 11 bytes and not 3. The check belongs
            // here because parts from the profile and parts from the device can each fit in their
            // own setting and be too long once combined.
            const int capacity = kSettingsFields[kGprsField].capacity;
            if (gprsStoredForm(*apn, *user, *password).size() > capacity) {
                *why =
                    QCoreApplication::translate("ProfileApply",
                                                "APN, user name and password together are over the "
                                                "field's capacity of %1 bytes")
                        .arg(capacity);
                return std::nullopt;
            }
            return QList<QByteArray>{gprsapnCommand(*apn, *user, *password)};
        }
        case ProfileItem::Number:
            return QList<QByteArray>{numberCommand(item.index, target.profile.numbers[item.index])};
    }
    return std::nullopt;
}

bool isReadOnly(const ProfileItem& item) {
    return item.kind == ProfileItem::Setting &&
           kSettingsFields[item.index].kind == ApplyKind::ReadOnly;
}

}  // namespace

QString commandSummary(int position) {
    const SettingsField& f = kSettingsFields[position];
    switch (f.kind) {
        case ApplyKind::ReadOnly:
            //: A field that no command of the tool sets.
            return QCoreApplication::translate("ProfileApply", "read only");
        case ApplyKind::Set:
            return QLatin1String(f.word) + QLatin1Char('=');
        case ApplyKind::Flag: {
            QStringList lines;
            for (const char* button : f.buttons) {
                if (button)
                    lines.append(QString::fromLatin1(fixedLine(button).trimmed()));
            }
            return lines.join(QStringLiteral(" / "));
        }
        case ApplyKind::Call:
        case ApplyKind::Gprs:
            return QLatin1String(f.word) + QLatin1Char('=');
        case ApplyKind::MonitorMap:
        case ApplyKind::UpDown:
            return QStringLiteral("%1= + %2=").arg(QLatin1String(f.word), QLatin1String(f.offWord));
        case ApplyKind::Desinpd:
        case ApplyKind::Desanalog:
            return QStringLiteral("%1=%2:%3:").arg(QLatin1String(f.word)).arg(f.index).arg(f.level);
    }
    return QString();
}

// Not translated: these are the names the command line's JSON report gives the fields, as in the
// file (the settings fields, the parts of GPRSAPN, the slots of the number list).
QString itemName(const ProfileItem& item) {
    switch (item.kind) {
        case ProfileItem::Setting:
            return QLatin1String(kSettingsFields[item.index].name);
        case ProfileItem::GprsApn:
            return QStringLiteral("GPRSAPN apn");
        case ProfileItem::GprsUser:
            return QStringLiteral("GPRSAPN user");
        case ProfileItem::GprsPassword:
            return QStringLiteral("GPRSAPN password");
        case ProfileItem::Number:
            return QStringLiteral("number %1").arg(item.index);
    }
    return QString();
}

// Absent and empty are different answers: an absent value means the profile says nothing about the
// item, while an empty one is a value that can be compared and applied. planApply() refuses the
// first and sends the second.
std::optional<QByteArray> itemValue(const Profile& profile, const ProfileItem& item) {
    switch (item.kind) {
        case ProfileItem::Setting:
            return profile.settings[item.index];
        case ProfileItem::GprsApn:
            return profile.gprs ? std::optional(profile.gprs->apn) : std::nullopt;
        case ProfileItem::GprsUser:
            return profile.gprs ? std::optional(profile.gprs->user) : std::nullopt;
        case ProfileItem::GprsPassword:
            // Can be absent even when the GPRS setting is there, as in a file written without its
            // secrets.
            return profile.gprs ? profile.gprs->password : std::nullopt;
        case ProfileItem::Number: {
            // A slot missing from the map gives no value, whereas a slot stored with an empty
            // number gives an empty text, which is how a profile asks for the slot to be cleared.
            const auto it = profile.numbers.constFind(item.index);
            return it == profile.numbers.cend() ? std::nullopt : std::optional(*it);
        }
    }
    return std::nullopt;
}

// Settings are listed even when neither profile holds them; only the number slots depend on the
// contents. Callers can therefore count on a row for each settings field.
QList<ProfileItem> profileItems(const Profile& a, const Profile& b) {
    QList<ProfileItem> items;
    for (int i = 0; i < kSettingsFieldCount; ++i) {
        if (i == kGprsField) {
            // The parts carry the GPRS record position as their index, and ProfileItem compares
            // the index as well. An item built elsewhere with the right kind but the default index
            // 0 would not be found by planApply().
            items.append({ProfileItem::GprsApn, i});
            items.append({ProfileItem::GprsUser, i});
            items.append({ProfileItem::GprsPassword, i});
        } else {
            items.append({ProfileItem::Setting, i});
        }
    }
    // std::unique removes only neighbours that are equal, so the sort has to come first. Slots 1,
    // 3 on one side and 1, 2 on the other become 1, 1, 2, 3 and then 1, 2, 3.
    QList<int> slotList = a.numbers.keys() + b.numbers.keys();
    std::sort(slotList.begin(), slotList.end());
    slotList.erase(std::unique(slotList.begin(), slotList.end()), slotList.end());
    for (int slot : slotList)
        items.append({ProfileItem::Number, slot});
    return items;
}

ApplyPlan planApply(const Profile& device, const Profile& profile,
                    const QList<ProfileItem>& items) {
    ApplyPlan plan;
    const QList<ProfileItem> all = profileItems(device, profile);
    for (const ProfileItem& item : items) {
        if (!all.contains(item)) {
            //: %1 names a field of the profile ("NAME", "GPRSAPN user", "number 3").
            plan.problems.append(
                QCoreApplication::translate("ProfileApply", "%1: not in the profile.")
                    .arg(itemName(item)));
        }
    }
    Target target(device);
    QList<ProfileItem> taken;
    for (const ProfileItem& item : all) {
        if (!items.contains(item))
            continue;
        const std::optional<QByteArray> value = itemValue(profile, item);
        if (isReadOnly(item)) {
            //: %1 names a field of the profile ("NAME", "GPRSAPN user", "number 3").
            plan.problems.append(
                QCoreApplication::translate("ProfileApply", "%1: read only.").arg(itemName(item)));
        } else if (!value) {
            //: %1 names a field of the profile ("NAME", "GPRSAPN user", "number 3").
            plan.problems.append(
                QCoreApplication::translate("ProfileApply", "%1: not in the profile.")
                    .arg(itemName(item)));
        } else {
            target.take(item, *value);
            taken.append(item);
        }
    }
    for (const ProfileItem& item : taken) {
        QString why;
        const std::optional<QList<QByteArray>> lines = itemLines(item, target, &why);
        if (!lines) {
            //: %1 names a field of the profile ("NAME", "GPRSAPN user", "number 3"), %2 says why
            //: it cannot be applied.
            plan.problems.append(
                QCoreApplication::translate("ProfileApply", "%1: %2.").arg(itemName(item), why));
            continue;
        }
        for (const QByteArray& line : *lines) {
            const qsizetype at = plan.lines.indexOf(line);
            if (at < 0) {
                plan.lines.append(line);
                plan.sets.append({item});
            } else if (!plan.sets[at].contains(item)) {
                plan.sets[at].append(item);
            }
        }
    }
    return plan;
}

namespace {

// The settings fields a command line sets.
QList<int> fieldsSetBy(const QByteArray& line) {
    QList<int> fields;
    for (const SettingChange& change : settingChanges(line, DeviceSettings{}))
        fields.append(change.field);
    return fields;
}

// Fields sent together (the GPRS parts, the four input levels) go in one line built from every
// value that changes. So each row to change shows the lines of the whole change that set its
// field, not a line of its own that another row's line would contradict.
void showWholeChange(const Profile& device, const Profile& profile, QList<CompareRow>& rows) {
    QList<ProfileItem> changed;
    for (const CompareRow& row : rows)
        if (row.toApply() && !row.commands.isEmpty())
            changed.append(row.item);
    const ApplyPlan whole = planApply(device, profile, changed);
    for (CompareRow& row : rows) {
        if (!row.toApply() || row.commands.isEmpty())
            continue;
        QList<QByteArray> lines;
        const auto add = [&lines](const QByteArray& line) {
            if (!lines.contains(line))
                lines.append(line);
        };
        for (const QByteArray& own : std::as_const(row.commands)) {
            const QList<int> fields = fieldsSetBy(own);
            bool found = false;
            if (!whole.lines.contains(own) && !fields.isEmpty()) {
                for (const QByteArray& line : whole.lines) {
                    const QList<int> set = fieldsSetBy(line);
                    if (std::any_of(set.begin(), set.end(),
                                    [&](int f) { return fields.contains(f); })) {
                        add(line);
                        found = true;
                    }
                }
            }
            if (!found)
                add(own);
        }
        row.commands = lines;
    }
}

}  // namespace

QList<ProfileItem> ApplyPlan::itemsSent(qsizetype sent) const {
    QList<ProfileItem> out, unsent;
    for (qsizetype i = 0; i < sets.size(); ++i)
        for (const ProfileItem& item : sets[i])
            if (i >= sent && !unsent.contains(item))
                unsent.append(item);
    for (qsizetype i = 0; i < std::min(sent, sets.size()); ++i)
        for (const ProfileItem& item : sets[i])
            if (!unsent.contains(item) && !out.contains(item))
                out.append(item);
    return out;
}

QList<CompareRow> compareProfiles(const Profile& device, const Profile& profile) {
    QList<CompareRow> rows;
    for (const ProfileItem& item : profileItems(device, profile)) {
        CompareRow row;
        row.item = item;
        row.field = itemName(item);
        row.device = itemValue(device, item);
        row.profile = itemValue(profile, item);
        row.differs = row.profile && row.device != row.profile;
        row.readOnly = isReadOnly(item);
        row.secret = item.kind == ProfileItem::GprsPassword ||
                     (item.kind == ProfileItem::Setting && isSecretField(item.index));
        if (row.readOnly) {
            //: A field that no command of the tool sets.
            row.note = QCoreApplication::translate("ProfileApply", "read only");
        } else if (!row.profile) {
            row.note = QCoreApplication::translate("ProfileApply", "not in the profile");
        } else {
            const ApplyPlan plan = planApply(device, profile, {item});
            row.commands = plan.lines;
            if (plan.lines.isEmpty())
                row.note = plan.problems.join(QLatin1Char(' '));
        }
        rows.append(row);
    }
    showWholeChange(device, profile, rows);
    return rows;
}

// An absent value is answered before the secret is masked, so a missing password shows as "-" and
// "(secret)" tells the user that a value exists.
QString shownValue(const std::optional<QByteArray>& value, bool secret) {
    if (!value)
        return QStringLiteral("-");
    if (secret)
        return secretText();
    QString text = QString::fromUtf8(*value);
    // Backslashes are doubled first; otherwise those added before the quotes would be doubled as
    // well. Control characters come last for the same reason: a real line feed shows as \x0a,
    // while the four typed characters \x0a show as \\x0a.
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + escapedControls(text, false) + QLatin1Char('"');
}

QString escapedControls(const QString& text, bool keepLineBreaks) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        // Whole code points: a format character may lie beyond the first 65536 (the tags).
        char32_t c = text[i].unicode();
        qsizetype units = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            units = 2;
        }
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Other_Control && !(keepLineBreaks && (c == U'\n' || c == U'\t')))
            shown += QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'));
        else if (category == QChar::Other_Format)
            // Invisible, and a direction mark reorders what follows it: shown as its number.
            shown += c <= 0xffff ? QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'))
                                 : QStringLiteral("\\U%1").arg(uint(c), 8, 16, QLatin1Char('0'));
        else
            shown += QStringView(text).mid(i, units);
        i += units;
    }
    return shown;
}

QString shownCommand(const QByteArray& line) {
    const QByteArray command = line.trimmed();
    const qsizetype eq = command.indexOf('=');
    const QByteArray word = command.left(std::max<qsizetype>(eq, 0));
    auto shown = [](const QByteArray& bytes) {
        return escapedControls(QString::fromUtf8(bytes), false);
    };
    if (eq > 0 &&
        (word == kSettingsFields[kCodeField].word || word == kSettingsFields[kPinField].word))
        return shown(command.left(eq + 1)) + secretText();
    if (eq > 0 && word == "gprsapn") {
        const QList<QByteArray> parts = splitGprs(command.mid(eq + 1));
        if (parts.size() != 3)
            return shown(command.left(eq + 1)) + secretText();
        if (!parts[2].isEmpty())
            return shown(command.left(eq + 1) + '"' + parts[0] + "\",\"" + parts[1] + "\",") +
                   secretText();
    }
    return shown(command);
}

qsizetype countToApply(const QList<CompareRow>& rows) {
    return std::count_if(rows.begin(), rows.end(),
                         [](const CompareRow& row) { return row.toApply(); });
}

QString commandText(const CompareRow& row) {
    if (row.secret && !row.commands.isEmpty()) {
        //: Shown in place of a command that would show a secret value.
        return QCoreApplication::translate("ProfileApply", "(holds a secret)");
    }
    QStringList lines;
    // Rows not marked secret still need the masking of shownCommand(): the commands of the APN and
    // user name rows also carry the GPRS password.
    for (const QByteArray& line : row.commands)
        lines.append(shownCommand(line));
    return lines.join(QStringLiteral(" ; "));
}

QList<ApplyCheck> checkApplied(const QList<CompareRow>& applied, const Profile& readBack) {
    QList<ApplyCheck> checks;
    checks.reserve(applied.size());
    for (const CompareRow& row : applied) {
        ApplyCheck check{row, itemValue(readBack, row.item)};
        // Both values must be present before they are compared, so an item the read-back lacks
        // stays unconfirmed. The comparison is byte for byte, and a value the device stored in a
        // shortened or altered form is not confirmed either.
        check.confirmed = check.now && row.profile && *check.now == *row.profile;
        checks.append(check);
    }
    return checks;
}

}  // namespace protocol
