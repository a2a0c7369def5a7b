#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <array>

namespace protocol {

// The device's settings as its last settings block reported them. Each field keeps at most its
// capacity in bytes (never a partial UTF-8 character). Empty until the first block arrives.
struct DeviceSettings {
    QByteArray VERSION, CODE, PIN, TIME, REMOUNTS, ACNUMBER, NAME, CALL_FUNCTION, MONITOR_ONOFF,
        CONFIRM, ACDPRINT, INP4CON, INPD1D_UPDOWN, INPD2D_UPDOWN, INPD3D_UPDOWN, INPD4D_UPDOWN,
        VIN_MONITOR, VIN_COMPARE, VINHIS, GPRSAPN, HTTPAUTOSEND, HTTPVER, DEBUGMODEM, INPD1DES_H,
        INPD1DES_L, INPD2DES_H, INPD2DES_L, INPD3DES_H, INPD3DES_L, INPD4DES_H, INPD4DES_L, VIN_UP,
        VIN_DOWN, PT100DES_UP, PT100DES_DOWN, INP1ADES_UP, INP1ADES_DOWN, INP2ADES_UP,
        INP2ADES_DOWN, INP3ADES_UP, INP3ADES_DOWN, HTTPURL;
};

struct SettingsField {
    const char* name;
    int capacity;
    QByteArray DeviceSettings::*member;
};

inline constexpr int kSettingsFieldCount = 42;

// The fields in record order, which is also their order in the settings block.
extern const std::array<SettingsField, kSettingsFieldCount> kSettingsFields;

// What decoding one settings block did.
struct SettingsDecode {
    QList<QByteArray> items;      // the block's fields, up to kHiddenListLimit of them
    int fieldsSet = 0;            // fields of the snapshot written, in record order
    QList<QByteArray> gprsParts;  // parts of the stored GPRS setting (when all fields were set)
    bool complete() const { return fieldsSet == kSettingsFieldCount && gprsParts.size() >= 3; }
    QString problem;  // why the block could not be used whole; empty when it could
};

// Writes the block's fields into `settings` in record order, cut to capacity, as far as the block
// has fields; then splits the stored GPRS setting.
SettingsDecode decodeSettingsBlock(QByteArrayView body, DeviceSettings& settings);

// The parts of a stored GPRS setting: its first and last bytes are skipped, double quotes are
// dropped and each comma ends a part (empty parts stay empty).
QList<QByteArray> splitGprs(QByteArrayView stored);

}  // namespace protocol
