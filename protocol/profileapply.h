#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "protocol/profile.h"

// Which command sets which settings field, and the comparison of a profile with a device.
// Every line is composed by the same functions the configuration pages use.
namespace protocol {

// The command of a field in words, for tables and reports: "name=", "confirm=0 / confirm=1",
// "read only".
QString commandSummary(int position);

// One comparable value of a profile: a settings field, one part of the GPRS setting, or a slot
// of the number list.
struct ProfileItem {
    enum Kind { Setting, GprsApn, GprsUser, GprsPassword, Number };
    Kind kind;
    int index = 0;  // Setting: record position; Number: slot from 1
    bool operator==(const ProfileItem& o) const { return kind == o.kind && index == o.index; }
};

QString itemName(const ProfileItem& item);
std::optional<QByteArray> itemValue(const Profile& profile, const ProfileItem& item);

// All items of either profile: settings in record order (GPRSAPN as its three parts), then the
// slots of both number lists in ascending order.
QList<ProfileItem> profileItems(const Profile& a, const Profile& b);

struct CompareRow {
    ProfileItem item;
    QString field;
    std::optional<QByteArray> device, profile;  // absent: not known on that side
    bool differs = false;        // the profile holds a value the device does not have
    bool readOnly = false;       // no command of the tool sets this field
    bool secret = false;         // CODE, PIN, the GPRS password: mask it when shown
    QList<QByteArray> commands;  // the lines that would set the device to the profile's value
    QString note;                // why there are no commands, when there are none
    // A field to change: the device differs and a command of the tool sets it.
    bool toApply() const { return differs && !readOnly; }
};

// `device` is the device's own profile (profileFromDevice) or a second profile.
QList<CompareRow> compareProfiles(const Profile& device, const Profile& profile);

struct ApplyPlan {
    QList<QByteArray> lines;  // in record order, then the slots; each line once
    QStringList problems;     // items that cannot be applied, and why
    // For each line, the items it sets (a line may set several: the four input levels).
    QList<QList<ProfileItem>> sets;

    // The items that every line setting them is among the first `sent` lines.
    QList<ProfileItem> itemsSent(qsizetype sent) const;
};

// The lines that make `device` take the profile's values of `items`. Fields sent together (the
// four input levels, the GPRS parts) take the values of items not chosen from the device.
ApplyPlan planApply(const Profile& device, const Profile& profile, const QList<ProfileItem>& items);

// A value as tables and reports show it: quoted with \ and " escaped, control and format
// characters as escapedControls() shows them, "-" when not known, "(secret)" for a secret.
QString shownValue(const std::optional<QByteArray>& value, bool secret);

// Text safe to print on a terminal or show in a cell: every control character (C0, DEL, C1) as
// \xHH, except line feeds and tabs when `keepLineBreaks` is set, and every format character
// (direction marks and overrides, zero-width characters, tags) as \uHHHH or \UHHHHHHHH, so that
// nothing in the text is invisible or reorders what is shown after it.
QString escapedControls(const QString& text, bool keepLineBreaks);

// A command line as tables and reports show it: without its line end, control characters
// escaped, and the secret it carries masked as "(secret)": the value of code= and pin=, the
// password of gprsapn= (when it has one). Only the device is sent the line itself.
QString shownCommand(const QByteArray& line);

// How many rows are fields to change (CompareRow::toApply).
qsizetype countToApply(const QList<CompareRow>& rows);

// The row's commands as one text ("a ; b"), each as shownCommand() shows it; "(holds a secret)"
// instead of the command of a secret's own row.
QString commandText(const CompareRow& row);

// What the read-back says of one applied row.
struct ApplyCheck {
    CompareRow row;
    std::optional<QByteArray> now;  // the device's value after the change; absent: not read
    bool confirmed = false;         // the device now holds the profile's value
};

// Field by field, the rows that were applied against the device's profile read back afterwards:
// only a value the read-back shows counts as applied.
QList<ApplyCheck> checkApplied(const QList<CompareRow>& applied, const Profile& readBack);

}  // namespace protocol
