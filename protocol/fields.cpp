/*
 * Builds the table of settings fields at compile time, checks it there, and reads command lines
 * against it. Each row is assembled by chained builders, and static assertions stop the build if a
 * row is out of place or incomplete. At run time settingChanges() and numberChange() both split a
 * line with assignment(). The first then tries every row, its kind deciding how keyword and value
 * are matched, and the second picks out lines for the number list. Nothing here keeps state
 * between calls: what a line leaves unchanged comes from the settings the caller passes in.
 */
#include "protocol/fields.h"

#include <cstring>

#include "protocol/commandline.h"
#include "protocol/fixedcommands.h"

namespace protocol {

namespace {

// One token gives both the text of the name and the member pointer, so a row cannot pair a name
// with another field's storage.
#define VELKOR_ROW(name, capacity) SettingsField::of(#name, &DeviceSettings::name, capacity)

constexpr ApplyKind kSet = ApplyKind::Set;

// The captions and the subject that rows made by a macro share.
constexpr const char* kGoesHigh = QT_TRANSLATE_NOOP("FieldNames", "Notification when %1 goes high");
constexpr const char* kGoesLow = QT_TRANSLATE_NOOP("FieldNames", "Notification when %1 goes low");
constexpr const char* kRisesAbove =
    QT_TRANSLATE_NOOP("FieldNames", "Notification when %1 rises above");
constexpr const char* kFallsBelow =
    QT_TRANSLATE_NOOP("FieldNames", "Notification when %1 falls below");
// Marked for the "FieldRoom" context, unlike the captions above, because the room check translates
// the subject in that context. The macro only marks the literal for extraction; the lookup happens
// when a message is composed.
constexpr const char* kNotificationText = QT_TRANSLATE_NOOP("FieldRoom", "The notification text");

// One row per field, in block order: name and capacity; the command that sets it; secret, unit
// and range; the page and caption that show it; how the room check names it.
constexpr std::array<SettingsField, kSettingsFieldCount> kTable = {{
    VELKOR_ROW(VERSION, 100)
        .shownOn(PageOf::Console, QT_TRANSLATE_NOOP("FieldNames", "Firmware version")),
    VELKOR_ROW(CODE, 4)
        .setBy(kSet, "code")
        .secretValue()
        .shownOn(PageOf::General, QT_TRANSLATE_NOOP("FieldNames", "Authorization code"))
        .about(QT_TRANSLATE_NOOP("FieldRoom", "The code")),
    VELKOR_ROW(PIN, 4)
        .setBy(kSet, "pin")
        .secretValue()
        .shownOn(PageOf::Gsm, QT_TRANSLATE_NOOP("FieldNames", "SIM card PIN"))
        .about(QT_TRANSLATE_NOOP("FieldRoom", "The SIM PIN")),
    VELKOR_ROW(TIME, 10).in("s").shownOn(PageOf::ControlPanel,
                                         QT_TRANSLATE_NOOP("FieldNames", "Reboot delay")),
    VELKOR_ROW(REMOUNTS, 1)
        .shownOn(PageOf::ControlPanel,
                 QT_TRANSLATE_NOOP("FieldNames", "Remember output states after reboot")),
    VELKOR_ROW(ACNUMBER, 1)
        .setBy(kSet, "acnumber")
        .shownOn(PageOf::Numbers, QT_TRANSLATE_NOOP("FieldNames", "Numbers that receive SMS"))
        .about(QT_TRANSLATE_NOOP("FieldRoom", "The count of SMS numbers")),
    VELKOR_ROW(NAME, 32)
        .setBy(kSet, "name")
        .shownOn(PageOf::General, QT_TRANSLATE_NOOP("FieldNames", "Device name"))
        .about(QT_TRANSLATE_NOOP("FieldRoom", "The device name")),
    VELKOR_ROW(CALL_FUNCTION, 100)
        .setBy(ApplyKind::Call, "call")
        .shownOn(PageOf::Numbers, QT_TRANSLATE_NOOP("FieldNames", "Response to incoming call"))
        .about(QT_TRANSLATE_NOOP("FieldRoom", "The response to an incoming call")),
    VELKOR_ROW(MONITOR_ONOFF, 10)
        .setBy(ApplyKind::MonitorMap, "monitoron", "monitoroff")
        .shownOn(PageOf::Events, QT_TRANSLATE_NOOP("FieldNames", "Logical inputs monitoring")),
    VELKOR_ROW(CONFIRM, 100)
        .flags({"confirmoff", "BtConfirm"})
        .shownOn(PageOf::Gsm, QT_TRANSLATE_NOOP("FieldNames", "SMS confirmation")),
    VELKOR_ROW(ACDPRINT, 100)
        .flags({"adcprint0", "adcprint1", "adcprint2", "adcprint3"})
        .shownOn(PageOf::Console,
                 QT_TRANSLATE_NOOP("FieldNames", "Automatic display of analog values")),
    VELKOR_ROW(INP4CON, 100)
        .flags({"inp4conReset", "BtINP4CON"})
        .shownOn(PageOf::ControlPanel, QT_TRANSLATE_NOOP("FieldNames", "Pulse counting on INP4D")),
    VELKOR_ROW(INPD1D_UPDOWN, 100)
        .setBy(ApplyKind::UpDown, "upinpd", "downinpd", 0)
        .shownOn(PageOf::Events, QT_TRANSLATE_NOOP("FieldNames", "%1 active by high state"),
                 "INP1D"),
    VELKOR_ROW(INPD2D_UPDOWN, 100)
        .setBy(ApplyKind::UpDown, "upinpd", "downinpd", 1)
        .shownOn(PageOf::Events, QT_TRANSLATE_NOOP("FieldNames", "%1 active by high state"),
                 "INP2D"),
    VELKOR_ROW(INPD3D_UPDOWN, 100)
        .setBy(ApplyKind::UpDown, "upinpd", "downinpd", 2)
        .shownOn(PageOf::Events, QT_TRANSLATE_NOOP("FieldNames", "%1 active by high state"),
                 "INP3D"),
    VELKOR_ROW(INPD4D_UPDOWN, 100)
        .setBy(ApplyKind::UpDown, "upinpd", "downinpd", 3)
        .shownOn(PageOf::Events, QT_TRANSLATE_NOOP("FieldNames", "%1 active by high state"),
                 "INP4D"),
    VELKOR_ROW(VIN_MONITOR, 100)
        .flags({"vinmonoff", "vinmonon"})
        .shownOn(PageOf::Events, QT_TRANSLATE_NOOP("FieldNames", "VIN monitoring")),
    VELKOR_ROW(VIN_COMPARE, 100)
        .setBy(kSet, "vinset")
        .in("V")
        .shownOn(PageOf::Events, QT_TRANSLATE_NOOP("FieldNames", "VIN threshold"))
        .about(QT_TRANSLATE_NOOP("FieldRoom", "The VIN threshold")),
    VELKOR_ROW(VINHIS, 3)
        .setBy(kSet, "vinhis")
        .in("V")
        .shownOn(PageOf::Events, QT_TRANSLATE_NOOP("FieldNames", "VIN hysteresis"))
        .about(QT_TRANSLATE_NOOP("FieldRoom", "The VIN hysteresis")),
    VELKOR_ROW(GPRSAPN, 30)
        .setBy(ApplyKind::Gprs, "gprsapn")
        .shownOn(PageOf::Gsm, QT_TRANSLATE_NOOP("FieldNames", "GPRS parameters")),
    VELKOR_ROW(HTTPAUTOSEND, 100)
        .setBy(kSet, "httpautosend")
        .in("s")
        .range(0, 86400)
        .shownOn(PageOf::General, QT_TRANSLATE_NOOP("FieldNames", "Automatic sending interval"))
        .about(QT_TRANSLATE_NOOP("FieldRoom", "The automatic sending interval")),
    VELKOR_ROW(HTTPVER, 100)
        .flags({"httpver10", "httpver11"})
        .shownOn(PageOf::General, QT_TRANSLATE_NOOP("FieldNames", "HTTP version")),
    VELKOR_ROW(DEBUGMODEM, 100)
        .shownOn(PageOf::Console, QT_TRANSLATE_NOOP("FieldNames", "Modem debugging")),
#define VELKOR_INPUT_TEXTS(n)                                    \
    VELKOR_ROW(INPD##n##DES_H, 100)                              \
        .setBy(ApplyKind::Desinpd, "desinpd", nullptr, n, 0)     \
        .shownOn(PageOf::Events, kGoesHigh, "INP" #n "D")        \
        .about(kNotificationText),                               \
        VELKOR_ROW(INPD##n##DES_L, 100)                          \
            .setBy(ApplyKind::Desinpd, "desinpd", nullptr, n, 1) \
            .shownOn(PageOf::Events, kGoesLow, "INP" #n "D")     \
            .about(kNotificationText)
    VELKOR_INPUT_TEXTS(1),
    VELKOR_INPUT_TEXTS(2),
    VELKOR_INPUT_TEXTS(3),
    VELKOR_INPUT_TEXTS(4),
#undef VELKOR_INPUT_TEXTS
#define VELKOR_ANALOG_TEXTS(up, down, source, input)                      \
    VELKOR_ROW(up, 100)                                                   \
        .setBy(ApplyKind::Desanalog, "desanalog", nullptr, source, 0)     \
        .shownOn(PageOf::Events, kRisesAbove, input)                      \
        .about(kNotificationText),                                        \
        VELKOR_ROW(down, 100)                                             \
            .setBy(ApplyKind::Desanalog, "desanalog", nullptr, source, 1) \
            .shownOn(PageOf::Events, kFallsBelow, input)                  \
            .about(kNotificationText)
    VELKOR_ANALOG_TEXTS(VIN_UP, VIN_DOWN, 0, "VIN"),
    VELKOR_ANALOG_TEXTS(PT100DES_UP, PT100DES_DOWN, 1, "PT1000"),
    VELKOR_ANALOG_TEXTS(INP1ADES_UP, INP1ADES_DOWN, 2, "INP1A"),
    VELKOR_ANALOG_TEXTS(INP2ADES_UP, INP2ADES_DOWN, 3, "INP2A"),
    VELKOR_ANALOG_TEXTS(INP3ADES_UP, INP3ADES_DOWN, 4, "INP3A"),
#undef VELKOR_ANALOG_TEXTS
    VELKOR_ROW(HTTPURL, 200)
        .setBy(kSet, "httpurl")
        .shownOn(PageOf::General, QT_TRANSLATE_NOOP("FieldNames", "HTTP URL"))
        .about(QT_TRANSLATE_NOOP("FieldRoom", "The URL")),
}};

#undef VELKOR_ROW

// The rows stand where their names stand in VELKOR_SETTINGS_FIELDS, each with its own member,
// every one with room and a caption; a field a command sets has the keyword it is set with.
constexpr bool rowsInOrder() {
#define VELKOR_FIELD_MEMBER_POINTER(name) &DeviceSettings::name,
    // The expected order comes from VELKOR_SETTINGS_FIELDS itself, not from the table, so two
    // swapped rows differ from it at both positions.
    constexpr QByteArray DeviceSettings::*members[] = {
        VELKOR_SETTINGS_FIELDS(VELKOR_FIELD_MEMBER_POINTER)};
#undef VELKOR_FIELD_MEMBER_POINTER
    for (int i = 0; i < kSettingsFieldCount; ++i) {
        const SettingsField& f = kTable[size_t(i)];
        // A row left out at the end of the table is default-built with a null member pointer,
        // which fails the first comparison here.
        if (f.member != members[i] || f.capacity <= 0 || !f.caption)
            return false;
        // ReadOnly rows have no command, and a flag's keyword is taken from its fixed command by
        // flagWord(), so neither carries a word.
        if (f.kind != ApplyKind::ReadOnly && f.kind != ApplyKind::Flag && !f.word)
            return false;
        // settingChanges() compares a line with both keywords of these kinds; without offWord the
        // switching-off command would match no row.
        if ((f.kind == ApplyKind::MonitorMap || f.kind == ApplyKind::UpDown) && !f.offWord)
            return false;
        // flagWord() looks up the first button to find the keyword, so that entry has to be filled
        // even if others stay null.
        if (f.kind == ApplyKind::Flag && !f.buttons[0])
            return false;
    }
    return true;
}
static_assert(rowsInOrder(), "every settings field has one whole row, in block order");
// Catches a member added to the struct by hand, outside the field list, which the order check
// above could not notice.
static_assert(sizeof(DeviceSettings) == kSettingsFieldCount * sizeof(QByteArray),
              "DeviceSettings holds the fields of the table and nothing else");

// The logic inputs INP1D..INP4D, listed from 0 by upinpd=, monitoron= and the like.
constexpr int kLogicInputs = 4;

// The keyword of a line, as the device reads it: without the spaces around it, in lower case.
QByteArray keywordOf(QByteArrayView text) {
    // Returns an owned copy, since trimming and lower-casing cannot be done on the view. " NAME "
    // becomes "name"; the words in the table are compared exactly and so must be in lower case.
    return text.toByteArray().trimmed().toLower();
}

// The keyword of a field's fixed commands: "confirm" of "confirm=0\r\n".
QByteArrayView flagWord(const SettingsField& f) {
    // Only the first button is looked up, so all buttons of one flag need to share a keyword for
    // their lines to be recognised.
    const FixedCommand* command = findFixedCommand(f.buttons[0]);
    if (!command)
        return {};
    const QByteArrayView line(command->line);
    // Without "=" indexOf() gives -1, which is not a valid length for first(); the maximum turns
    // it into an empty keyword.
    return line.first(std::max<qsizetype>(line.indexOf('='), 0));
}

// Whether "word=VALUE" makes f hold VALUE as it is: a plain setting, the call response, the GPRS
// parameters, a flag.
bool setsWhole(const SettingsField& f, QByteArrayView word) {
    switch (f.kind) {
        case ApplyKind::Set:
        case ApplyKind::Call:
        case ApplyKind::Gprs:
            return word == QByteArrayView(f.word);
        case ApplyKind::Flag:
            return word == flagWord(f);
        // The other kinds set part of a field, or derive its value from a list of inputs, so the
        // text after "=" is not what the field holds.
        default:
            return false;
    }
}

// "INPUT:LEVEL:TEXT" of desinpd= and desanalog=, when INPUT and LEVEL are f's.
bool describes(const SettingsField& f, QByteArrayView value, QByteArrayView* text) {
    // Only the first two colons separate. For "2:1:Door: open" they are at 1 and 3, giving input
    // 2, level 1 and the text "Door: open", which belongs to INPD2DES_L.
    const qsizetype first = value.indexOf(':');
    const qsizetype second = first < 0 ? -1 : value.indexOf(':', first + 1);
    if (second < 0)
        return false;
    bool inputOk = false, levelOk = false;
    const int input = value.first(first).toInt(&inputOk);
    const int level = value.sliced(first + 1, second - first - 1).toInt(&levelOk);
    // `text` is written only after this test, so a caller may use it only when the result is true.
    if (!inputOk || !levelOk || input != f.index || level != f.level)
        return false;
    *text = value.sliced(second + 1);
    return true;
}

// The text of a command line without its line end, and its "=".
struct Assignment {
    QByteArray word;
    // A view into the caller's line, not a copy: an Assignment must not outlive the bytes it was
    // split from. The word, in contrast, owns its bytes.
    QByteArrayView value;
};
std::optional<Assignment> assignment(QByteArrayView line) {
    // The pair is tested first; otherwise only "\n" would be taken off and the "\r" would stay in
    // the value.
    if (line.endsWith("\r\n"))
        line.chop(2);
    else if (line.endsWith('\r') || line.endsWith('\n'))
        line.chop(1);
    // The first "=" divides the line, so "name=a=b" sets the value "a=b". Spaces in the value are
    // kept, unlike those around the keyword.
    const qsizetype eq = line.indexOf('=');
    if (eq <= 0)
        return std::nullopt;
    QByteArray word = keywordOf(line.first(eq));
    // A line such as " =5" passes the position test but has nothing left once the spaces are
    // trimmed.
    if (word.isEmpty())
        return std::nullopt;
    return Assignment{word, line.sliced(eq + 1)};
}

}  // namespace

// The copy is made from a constant expression, so the table is ready before any dynamic
// initialisation in the program that might read it.
const std::array<SettingsField, kSettingsFieldCount> kSettingsFields = kTable;

int settingsFieldIndex(QByteArrayView name) {
    for (int i = 0; i < kSettingsFieldCount; ++i) {
        if (name == QByteArrayView(kSettingsFields[i].name))
            return i;
    }
    return -1;
}

int settingsFieldSetBy(QByteArrayView keyword) {
    for (int i = 0; i < kSettingsFieldCount; ++i) {
        // Compared as given, without trimming or lower-casing. Keywords such as "desinpd" or
        // "upinpd" give -1, since setsWhole() rejects their kinds.
        if (setsWhole(kSettingsFields[i], keyword))
            return i;
    }
    return -1;
}

QList<SettingChange> settingChanges(QByteArrayView line, const DeviceSettings& current) {
    QList<SettingChange> changes;
    const std::optional<Assignment> a = assignment(line);
    if (!a)
        return changes;
    const QByteArrayView word = a->word;
    const QByteArrayView value = a->value;
    // All rows are tried without stopping at a match, because one line can set several fields; the
    // changes therefore come out in record order.
    for (int i = 0; i < kSettingsFieldCount; ++i) {
        const SettingsField& f = kSettingsFields[i];
        QByteArrayView text;
        switch (f.kind) {
            case ApplyKind::Set:
            case ApplyKind::Call:
            case ApplyKind::Gprs:
            case ApplyKind::Flag:
                // The value is passed on uncut, whatever the field's capacity, which lets
                // fieldRoom() measure its full size.
                if (setsWhole(f, word))
                    changes.append({i, value.toByteArray()});
                break;
            case ApplyKind::Desinpd:
            case ApplyKind::Desanalog:
                if (word == QByteArrayView(f.word) && describes(f, value, &text))
                    changes.append({i, text.toByteArray()});
                break;
            case ApplyKind::UpDown: {
                const bool on = word == QByteArrayView(f.word);
                if (!on && word != QByteArrayView(f.offWord))
                    break;
                const std::optional<QList<bool>> inputs = indexStates(value, kLogicInputs);
                // Each of the four rows looks only at its own input. If "downinpd" lists the
                // inputs with index 0 and 2, INPD1D_UPDOWN and INPD3D_UPDOWN each get "0" and the
                // other two rows yield no change.
                if (inputs && (*inputs)[f.index])
                    changes.append({i, on ? QByteArray("1") : QByteArray("0")});
                break;
            }
            case ApplyKind::MonitorMap: {
                const bool on = word == QByteArrayView(f.word);
                if (!on && word != QByteArrayView(f.offWord))
                    break;
                const std::optional<QList<bool>> inputs = indexStates(value, kLogicInputs);
                if (!inputs)
                    break;
                // One "0" or "1" per input, as the device keeps it.
                QByteArray map = (current.*f.member).leftJustified(kLogicInputs, '0', true);
                // The map now has exactly four characters, padded with "0" or cut, so every index
                // is valid. With "10" stored it starts as "1000"; "monitoron" for index 3 makes it
                // "1001", and inputs not listed keep their digit.
                for (int input = 0; input < kLogicInputs; ++input) {
                    if ((*inputs)[input])
                        map[input] = on ? '1' : '0';
                }
                // Reported even when the map equals the stored one, so an entry means that the
                // line sets the field, not that its value differs.
                changes.append({i, map});
                break;
            }
            case ApplyKind::ReadOnly:
                break;
        }
    }
    return changes;
}

// Separate from settingChanges() because the number list is not part of DeviceSettings and has no
// row in the table.
std::optional<NumberChange> numberChange(QByteArrayView line) {
    const std::optional<Assignment> a = assignment(line);
    if (!a || a->word != "number")
        return std::nullopt;
    const qsizetype colon = a->value.indexOf(':');
    // Rejects both a missing colon and an empty slot. The number may be empty: "number=3:" gives
    // slot 3 with no digits.
    if (colon <= 0)
        return std::nullopt;
    bool ok = false;
    const int slot = a->value.first(colon).toInt(&ok);
    if (!ok || slot < 1)
        return std::nullopt;
    // The number is copied out of the view, so the result stays valid after the line is gone.
    return NumberChange{slot, a->value.sliced(colon + 1).toByteArray()};
}

}  // namespace protocol
