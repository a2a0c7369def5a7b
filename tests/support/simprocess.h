#pragma once

// The real device simulator as a child process, and (support/changedprofile.h) a profile that
// changes every settable field of its factory state.
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QStringList>
#include <optional>

#include "support/changedprofile.h"

#ifndef VELKOR_SIM_PATH
#error "VELKOR_SIM_PATH must name the velkor-sim executable"
#endif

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
