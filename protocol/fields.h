#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <array>
#include <optional>

// The device's settings record, described once: every settings field in the order of the
// settings block ("setread"), with what it holds, the command that sets it, and where the window
// shows it. Decoding, profiles, the room check, the comparison's names and the simulator all take
// their fields from here.
//
// A new field is a name in VELKOR_SETTINGS_FIELDS and a row in kSettingsFields
// (protocol/fields.cpp), at the same place; the compiler checks that the two agree.
namespace protocol {

// The names of the fields in block order. Each name is also the field's key in a profile file and
// its name in the command line's reports.
// clang-format off
#define VELKOR_SETTINGS_FIELDS(X) \
    X(VERSION) \
    X(CODE) \
    X(PIN) \
    X(TIME) \
    X(REMOUNTS) \
    X(ACNUMBER) \
    X(NAME) \
    X(CALL_FUNCTION) \
    X(MONITOR_ONOFF) \
    X(CONFIRM) \
    X(ACDPRINT) \
    X(INP4CON) \
    X(INPD1D_UPDOWN) \
    X(INPD2D_UPDOWN) \
    X(INPD3D_UPDOWN) \
    X(INPD4D_UPDOWN) \
    X(VIN_MONITOR) \
    X(VIN_COMPARE) \
    X(VINHIS) \
    X(GPRSAPN) \
    X(HTTPAUTOSEND) \
    X(HTTPVER) \
    X(DEBUGMODEM) \
    X(INPD1DES_H) \
    X(INPD1DES_L) \
    X(INPD2DES_H) \
    X(INPD2DES_L) \
    X(INPD3DES_H) \
    X(INPD3DES_L) \
    X(INPD4DES_H) \
    X(INPD4DES_L) \
    X(VIN_UP) \
    X(VIN_DOWN) \
    X(PT100DES_UP) \
    X(PT100DES_DOWN) \
    X(INP1ADES_UP) \
    X(INP1ADES_DOWN) \
    X(INP2ADES_UP) \
    X(INP2ADES_DOWN) \
    X(INP3ADES_UP) \
    X(INP3ADES_DOWN) \
    X(HTTPURL)
// clang-format on

// Positions of the fields in the block: field::NAME is 6.
namespace field {
#define VELKOR_FIELD_POSITION(name) name,
enum Position : int { VELKOR_SETTINGS_FIELDS(VELKOR_FIELD_POSITION) Count };
#undef VELKOR_FIELD_POSITION
}  // namespace field

inline constexpr int kSettingsFieldCount = field::Count;

// The device's settings as its last settings block reported them. Each field keeps at most its
// capacity in bytes (never a partial UTF-8 character). Empty until the first block arrives.
struct DeviceSettings {
#define VELKOR_FIELD_MEMBER(name) QByteArray name;
    VELKOR_SETTINGS_FIELDS(VELKOR_FIELD_MEMBER)
#undef VELKOR_FIELD_MEMBER
};

// How a command of the tool sets a field.
enum class ApplyKind {
    ReadOnly,    // no command of the tool sets it
    Set,         // word + "=" + value
    Flag,        // the fixed command of buttons[value] (value a single digit)
    Call,        // "call=" as the incoming-call response composes it
    MonitorMap,  // one "0"/"1" per logic input -> word= / offWord= with the input lists
    UpDown,      // one of four fields, "0"/"1" -> word= / offWord= for all four inputs
    Gprs,        // gprsapn= with APN, user name and password
    Desinpd,     // desinpd=input:level:text
    Desanalog,   // desanalog=source:condition:text
};

// The page of the window that shows a field.
enum class PageOf { ControlPanel, Events, General, Gsm, Numbers, Console };

struct SettingsField {
    const char* name = nullptr;
    QByteArray DeviceSettings::*member = nullptr;
    int capacity = 0;  // bytes the device keeps

    ApplyKind kind = ApplyKind::ReadOnly;
    const char* word = nullptr;     // Set, Call, Gprs, Desinpd, Desanalog: the keyword; MonitorMap,
                                    // UpDown: the keyword of the inputs listed as on (high)
    const char* offWord = nullptr;  // MonitorMap, UpDown: the keyword of those listed as off (low)
    int index = 0;  // UpDown: input from 0; Desinpd: input from 1; Desanalog: source
    int level = 0;  // Desinpd: 0 high, 1 low; Desanalog: 0 rises, 1 falls
    std::array<const char*, 4> buttons{};  // Flag: fixed-command buttons by value

    // The code and the PIN. (Of the GPRS setting, only its password part is a secret.)
    bool secret = false;
    const char* unit = nullptr;  // of a number: "V", "s"; nullptr for none
    bool ranged = false;         // a whole number from `min` to `max`
    int min = 0, max = 0;

    PageOf page = PageOf::Console;
    const char* caption = nullptr;  // as the page names it (translation context "FieldNames")
    const char* input = nullptr;    // what "%1" in the caption names
    const char* subject = nullptr;  // the setting in the room check's messages ("FieldRoom")

    // The row's builders: each returns the row with one more column filled.
    static constexpr SettingsField of(const char* name, QByteArray DeviceSettings::*member,
                                      int capacity) {
        SettingsField f;
        f.name = name;
        f.member = member;
        f.capacity = capacity;
        return f;
    }
    constexpr SettingsField setBy(ApplyKind k, const char* w = nullptr, const char* off = nullptr,
                                  int i = 0, int l = 0) const {
        SettingsField f = *this;
        f.kind = k;
        f.word = w;
        f.offWord = off;
        f.index = i;
        f.level = l;
        return f;
    }
    constexpr SettingsField flags(std::array<const char*, 4> b) const {
        SettingsField f = *this;
        f.kind = ApplyKind::Flag;
        f.buttons = b;
        return f;
    }
    constexpr SettingsField secretValue() const {
        SettingsField f = *this;
        f.secret = true;
        return f;
    }
    constexpr SettingsField in(const char* u) const {
        SettingsField f = *this;
        f.unit = u;
        return f;
    }
    constexpr SettingsField range(int low, int high) const {
        SettingsField f = *this;
        f.ranged = true;
        f.min = low;
        f.max = high;
        return f;
    }
    constexpr SettingsField shownOn(PageOf p, const char* c, const char* i = nullptr) const {
        SettingsField f = *this;
        f.page = p;
        f.caption = c;
        f.input = i;
        return f;
    }
    constexpr SettingsField about(const char* s) const {
        SettingsField f = *this;
        f.subject = s;
        return f;
    }
};

// The fields in record order, which is also their order in the settings block.
extern const std::array<SettingsField, kSettingsFieldCount> kSettingsFields;

// The record position of a field by its name, or -1.
int settingsFieldIndex(QByteArrayView name);

// The field that "keyword=VALUE" makes hold VALUE as it is (a plain setting such as "name", the
// call response, the GPRS parameters, a flag such as "confirm"), or -1. The keyword in lower case.
int settingsFieldSetBy(QByteArrayView keyword);

// What a command line makes the device hold: one settings field and the value it is to hold.
struct SettingChange {
    int field;
    QByteArray value;
    bool operator==(const SettingChange& o) const { return field == o.field && value == o.value; }
};

// The settings fields `line` sets, each with the value it is to hold once the device has taken
// the line, as the device reads its commands: the keyword in any case, with spaces around it; the
// line end "\r\n", "\r" or none. `current` gives what the line leaves as it is (the inputs
// "monitoron=" does not list). Empty for a line that sets no field: reads, switches, numbers,
// anything that is not a command line.
QList<SettingChange> settingChanges(QByteArrayView line, const DeviceSettings& current);

// The slot of the number list a "number=SLOT:NUMBER" line sets, and the number.
struct NumberChange {
    int slot;  // from 1
    QByteArray number;
    bool operator==(const NumberChange& o) const { return slot == o.slot && number == o.number; }
};
std::optional<NumberChange> numberChange(QByteArrayView line);

}  // namespace protocol
