#pragma once

// A real serial port server (ser2net 4) on 127.0.0.1 in front of a pseudo-terminal, configured
// by a YAML file the test writes, and TLS keys and certificates made at test time with openssl.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>
#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QThread>

class Ser2net {
  public:
    QProcess process;
    QString failure;
    QString log;  // its standard output and error

    ~Ser2net() { stop(); }

    static QString program() {
        const QString found = QStandardPaths::findExecutable(
            QStringLiteral("ser2net"), {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")});
        return found.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("ser2net")) : found;
    }

    // A TCP port on 127.0.0.1 that nobody listens on just now.
    static quint16 freePort() {
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost, 0))
            return 0;
        return probe.serverPort();
    }

    // Someone listens on 127.0.0.1:`port` (the kernel's table, so nothing connects to find out).
    static bool listening(quint16 port) {
        QFile table(QStringLiteral("/proc/net/tcp"));
        if (!table.open(QIODevice::ReadOnly))
            return false;
        const QByteArray local =
            "0100007F:" + QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
        for (const QByteArray& line : table.readAll().split('\n')) {
            const QList<QByteArray> f = line.simplified().split(' ');
            if (f.size() > 3 && f[1] == local && f[3] == "0A")
                return true;
        }
        return false;
    }

    // One connection of the configuration: `accepter` (its gensio stack up to "tcp") on
    // 127.0.0.1:`port`, in front of the serial device `device` starting at `baud`.
    static QByteArray connection(const QByteArray& name, const QByteArray& accepter, quint16 port,
                                 const QString& device, int baud = 9600) {
        return "connection: &" + name + "\n  accepter: \"" + accepter + ",127.0.0.1," +
               QByteArray::number(port) + "\"\n  connector: \"serialdev," + device.toLocal8Bit() +
               "," + QByteArray::number(baud) + "n81,local\"\n";
    }

    // Starts ser2net with `yaml` (written to `dir`) and waits until each of `ports` listens.
    bool start(const QString& dir, const QByteArray& yaml, const QList<quint16>& ports) {
        const QString config = QDir(dir).filePath(QStringLiteral("ser2net.yaml"));
        QFile f(config);
        if (!f.open(QIODevice::WriteOnly) || f.write(yaml) != yaml.size()) {
            failure = QStringLiteral("cannot write ") + config;
            return false;
        }
        f.close();
        process.setProgram(program());
        // In the foreground, without UUCP lock files, with this configuration only.
        process.setArguments({QStringLiteral("-n"), QStringLiteral("-d"), QStringLiteral("-u"),
                              QStringLiteral("-c"), config, QStringLiteral("-P"),
                              QDir(dir).filePath(QStringLiteral("ser2net.pid"))});
        process.setProcessChannelMode(QProcess::MergedChannels);
        // The server gets none of the test's descriptors: a pseudo-terminal's master end kept
        // open in it would keep the device from ever hanging up.
        process.setChildProcessModifier([] {
            const long last = ::sysconf(_SC_OPEN_MAX);
            for (int fd = 3; fd < last && fd < 65536; ++fd)
                ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        });
        process.start();
        if (!process.waitForStarted(5000)) {
            failure = process.errorString();
            return false;
        }
        QElapsedTimer t;
        t.start();
        for (;;) {
            bool all = true;
            for (quint16 port : ports)
                all = all && listening(port);
            if (all)
                return true;
            if (process.state() != QProcess::Running || t.elapsed() > 10000) {
                log += QString::fromLocal8Bit(process.readAll());
                failure = QStringLiteral("ser2net did not listen: ") + log;
                return false;
            }
            QThread::msleep(20);
        }
    }

    void signal(int number) {
        if (process.state() == QProcess::Running)
            ::kill(pid_t(process.processId()), number);
    }

    void stop() {
        signal(SIGCONT);
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(3000);
        }
    }
};

// A certificate authority and a server certificate it signed for 127.0.0.1 and localhost, and a
// second authority that signed nothing of the server's.
struct TestCertificates {
    QString caPem, serverKey, serverPem, otherCaPem;
    QString failure;

    static bool available() { return !QStandardPaths::findExecutable("openssl").isEmpty(); }

    bool make(const QString& dir) {
        const QDir d(dir);
        caPem = d.filePath("ca.pem");
        serverKey = d.filePath("server.key");
        serverPem = d.filePath("server.pem");
        otherCaPem = d.filePath("other-ca.pem");
        const QString ext = d.filePath("server.ext");
        QFile e(ext);
        if (!e.open(QIODevice::WriteOnly) || e.write("subjectAltName=IP:127.0.0.1,DNS:localhost\n"
                                                     "basicConstraints=CA:FALSE\n"
                                                     "extendedKeyUsage=serverAuth\n") < 0)
            return fail("cannot write " + ext);
        e.close();
        const QStringList ec{"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};
        return run(QStringList{"req", "-x509", "-days", "2", "-subj", "/CN=Test CA"} + ec +
                   QStringList{"-keyout", d.filePath("ca.key"), "-out", caPem}) &&
               run(QStringList{"req", "-x509", "-days", "2", "-subj", "/CN=Other CA"} + ec +
                   QStringList{"-keyout", d.filePath("other-ca.key"), "-out", otherCaPem}) &&
               run(QStringList{"req", "-subj", "/CN=localhost"} + ec +
                   QStringList{"-keyout", serverKey, "-out", d.filePath("server.csr")}) &&
               run({"x509", "-req", "-days", "2", "-in", d.filePath("server.csr"), "-CA", caPem,
                    "-CAkey", d.filePath("ca.key"), "-CAcreateserial", "-extfile", ext, "-out",
                    serverPem});
    }

  private:
    bool fail(const QString& why) {
        failure = why;
        return false;
    }
    bool run(const QStringList& args) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("openssl"), args);
        if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit ||
            p.exitCode() != 0)
            return fail("openssl " + args.join(' ') + ": " + QString::fromLocal8Bit(p.readAll()));
        return true;
    }
};
