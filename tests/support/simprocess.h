#pragma once

// The real device simulator as a child process, and a profile that changes every settable field
// of its factory state.
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QStringList>
#include <optional>

#include "protocol/fields.h"
#include "protocol/profile.h"
#include "protocol/profileapply.h"

#ifndef VELKOR_SIM_PATH
#error "VELKOR_SIM_PATH must name the velkor-sim executable"
#endif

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

// One simulator, tracing its traffic to a file.
class Sim {
  public:
    QProcess process;
    QString link, trace;  // a link to its serial end, and the file its traffic is traced to
    QString path;         // its serial end, as it printed it
    QString failure;

    ~Sim() { stop(); }

    bool start(const QString& dir, const QString& name, const QStringList& args) {
        link = dir + QLatin1Char('/') + name;
        trace = link + QStringLiteral(".log");
        process.setProgram(QStringLiteral(VELKOR_SIM_PATH));
        process.setArguments(args + QStringList{"--link", link, "--verbose"});
        process.setStandardErrorFile(trace);
        process.start();
        if (!process.waitForStarted(5000)) {
            failure = process.errorString();
            return false;
        }
        QElapsedTimer t;
        t.start();
        while (!process.canReadLine() && process.state() == QProcess::Running &&
               t.elapsed() < 10000)
            process.waitForReadyRead(100);
        if (!process.canReadLine()) {
            failure = QStringLiteral("velkor-sim printed no path");
            return false;
        }
        path = QString::fromLocal8Bit(process.readLine().trimmed());
        return true;
    }

    void stop() {
        if (process.state() != QProcess::NotRunning) {
            process.terminate();
            if (!process.waitForFinished(3000)) {
                process.kill();
                process.waitForFinished(3000);
            }
        }
    }

    // Every byte the device read, in order, as its trace shows them: line ends escaped ("\r" as
    // two characters); nothing when there is no trace.
    std::optional<QByteArray> receivedEscaped() const {
        QFile f(trace);
        if (!f.open(QIODevice::ReadOnly))
            return std::nullopt;
        // The trace shows each read of the device as it came, after "<< "; a command may be cut
        // over two reads.
        QByteArray received;
        for (const QByteArray& line : f.readAll().split('\n'))
            if (line.startsWith("<< "))
                received += line.mid(3);
        return received;
    }

    // The setting commands the device received (the reads and the login code are none), in order.
    QStringList settingCommands() const {
        const std::optional<QByteArray> received = receivedEscaped();
        if (!received)
            return {QStringLiteral("(no trace)")};
        QStringList out;
        const QByteArray end = "\\r\\n";
        qsizetype from = 0;
        for (qsizetype at; (at = received->indexOf(end, from)) >= 0; from = at + end.size()) {
            const QByteArray command = received->mid(from, at - from);
            if (command.contains('=') && command != "numread=1")
                out.append(QString::fromUtf8(command));
        }
        return out;
    }
    bool opened() const {
        QFile f(trace);
        return f.open(QIODevice::ReadOnly) && f.readAll().contains("port opened");
    }
};

inline bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
