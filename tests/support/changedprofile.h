#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

#include "protocol/fields.h"
#include "protocol/profile.h"
#include "protocol/profileapply.h"

// A profile that changes every settable field of the simulator's factory state, secrets and
// all five number slots included: the fields of the field table that a command sets, each with a
// value the simulator takes and does not hold at its start.
inline QByteArray changedProfile() {
    // Values the device checks, or whose factory value a plain text would not change.
    const QMap<QString, QString> chosen{{"NAME", "Pump 7"},
                                        {"CODE", "4321"},
                                        {"PIN", "9876"},
                                        {"ACNUMBER", "2"},
                                        {"CALL_FUNCTION", "on=1,3"},
                                        {"MONITOR_ONOFF", "0101"},
                                        {"CONFIRM", "1"},
                                        {"ACDPRINT", "2"},
                                        {"INP4CON", "1"},
                                        {"INPD1D_UPDOWN", "0"},
                                        {"INPD2D_UPDOWN", "0"},
                                        {"INPD3D_UPDOWN", "0"},
                                        {"INPD4D_UPDOWN", "0"},
                                        {"VIN_MONITOR", "1"},
                                        {"VIN_COMPARE", "12.5"},
                                        {"VINHIS", "0.8"},
                                        {"HTTPAUTOSEND", "60"},
                                        {"HTTPVER", "0"},
                                        {"HTTPURL", "http://x.example/y?id=7"}};
    QJsonObject settings;
    int text = 0;
    for (const protocol::SettingsField& f : protocol::kSettingsFields) {
        const QString name = QLatin1String(f.name);
        if (f.kind == protocol::ApplyKind::ReadOnly)
            continue;
        if (f.kind == protocol::ApplyKind::Gprs)
            settings.insert(name,
                            QJsonObject{{"apn", "apn.x"}, {"user", "bob"}, {"password", "pw1"}});
        else
            settings.insert(name, chosen.value(name, QStringLiteral("text %1").arg(text++)));
    }
    QJsonArray numbers;
    const char* numberAt[] = {"", "+4930123", "+4940", "+44", "+45"};
    for (int slot = 0; slot < 5; ++slot)
        numbers.append(QJsonObject{{"slot", slot + 1}, {"number", numberAt[slot]}});
    return QJsonDocument(
               QJsonObject{{"formatVersion", 1}, {"settings", settings}, {"numbers", numbers}})
        .toJson();
}

// What applying changedProfile() takes: the fields to change (the GPRS setting as its three
// parts, each slot of the number list) and the commands that change them.
inline QList<protocol::ProfileItem> changedItems() {
    const protocol::Profile changed = *protocol::parseProfile(changedProfile()).profile;
    QList<protocol::ProfileItem> items;
    for (const protocol::CompareRow& row : protocol::compareProfiles(protocol::Profile{}, changed))
        if (row.toApply())
            items.append(row.item);
    return items;
}
inline const int kChangedItems = int(changedItems().size());
inline const int kChangedCommands =
    int(protocol::planApply(protocol::Profile{}, *protocol::parseProfile(changedProfile()).profile,
                            changedItems())
            .lines.size());
