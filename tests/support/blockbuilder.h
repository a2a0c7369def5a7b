#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>

#include "protocol/fields.h"
#include "protocol/frames.h"

// The device's framed answers as tests send them, the settings block built from the field table.

// A framed answer as the device sends it: start byte, fields joined by the separator, the end
// byte four times, "\r\n".
inline QByteArray frame(char start, const QList<QByteArray>& fields, char end) {
    return QByteArray(1, start) + fields.join(protocol::kFieldSeparator) + QByteArray(4, end) +
           "\r\n";
}

// The fields of a whole settings block as a device sends them, in the field table's order: each
// field "<filler><position>" ("f6" for NAME), the GPRS setting in its stored form, then `values`
// by position (protocol::field::NAME ...).
inline QList<QByteArray> settingsFields(const QMap<int, QByteArray>& values = {},
                                        const QByteArray& filler = "f") {
    QList<QByteArray> f;
    for (int i = 0; i < protocol::kSettingsFieldCount; ++i)
        f.append(filler + QByteArray::number(i));
    f[protocol::field::GPRSAPN] = "\"internet\",\"user\",\"pw\"";
    for (auto it = values.begin(); it != values.end(); ++it)
        f[it.key()] = it.value();
    return f;
}

// A settings block as the device sends it.
inline QByteArray settingsBlock(const QList<QByteArray>& fields) {
    return frame('*', fields, '#');
}

// The settings block that reports `settings`, every field through the table.
inline QByteArray settingsBlock(const protocol::DeviceSettings& settings) {
    QList<QByteArray> f;
    for (const protocol::SettingsField& field : protocol::kSettingsFields)
        f.append(settings.*field.member);
    return settingsBlock(f);
}
