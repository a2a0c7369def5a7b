#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <array>

#include "protocol/fields.h"

namespace protocol {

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
