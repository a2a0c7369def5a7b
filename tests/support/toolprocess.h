#pragma once

// The real program run as a user runs it from a shell: without a display, without a login code
// in its environment, and with standard input that is not a terminal.
#include <QByteArray>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#ifndef VELKORTOOLS_PATH
#error "VELKORTOOLS_PATH must name the velkortools executable"
#endif

struct Outcome {
    int code = -1;
    QByteArray out, err;
    QString all() const { return QString::fromUtf8(out + err); }
};

// This environment without a display and without a login code, with `set` added.
inline QProcessEnvironment toolEnvironment(const QMap<QString, QString>& set = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "VELKOR_CODE"})
        env.remove(QLatin1String(name));
    for (auto it = set.begin(); it != set.end(); ++it)
        env.insert(it.key(), it.value());
    return env;
}

// Runs velkortools with no display and standard input that is not a terminal.
inline Outcome tool(const QStringList& args, int timeoutMs = 60000,
                    const QMap<QString, QString>& env = {}) {
    QProcess p;
    p.setProcessEnvironment(toolEnvironment(env));
    p.start(QStringLiteral(VELKORTOOLS_PATH), args);
    p.closeWriteChannel();
    Outcome o;
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(3000);
        o.err = "velkortools did not finish";
        return o;
    }
    o.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    o.out = p.readAllStandardOutput();
    o.err = p.readAllStandardError();
    return o;
}
