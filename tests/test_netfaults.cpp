// A network port that fails under the tool: a server that resets the connection part-way
// through an apply, from the command line and from the window, and a server that goes away and
// comes back while Reconnect Automatically is on, or that goes silent meanwhile. The server is the
// test's own (raw TCP in front of the device simulator), so nothing else needs to be installed.
#include <QAction>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include "app/comparewindow.h"
#include "device/auditlog.h"
#include "device/reconnect.h"
#include "support/auditentries.h"
#include "support/fixture.h"
#include "support/resettingserver.h"
#include "support/simprocess.h"

#ifndef VELKORTOOLS_PATH
#error "VELKORTOOLS_PATH must name the velkortools executable"
#endif

namespace {

constexpr int kWaitMs = 30000;

// Five fields, one command each, in the order the plan sends them.
const QStringList kFields{"PIN", "ACNUMBER", "NAME", "CONFIRM", "VINHIS"};
QByteArray fiveFields() {
    return R"({"formatVersion": 1, "settings": {"NAME": "Pump 9", "PIN": "9999",
              "ACNUMBER": "3", "CONFIRM": "1", "VINHIS": "0.7"}})";
}

bool writeText(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A host that never answers, made on this machine: a listening socket whose queue (room for
// none waiting, which the kernel takes as one) is filled by a connection never accepted, so that
// the SYNs of the next connections are dropped, as a host whose packets are lost drops them.
struct SilentServer {
    QTcpServer server;
    QTcpSocket filler;

    bool start(quint16 port) {
        server.setListenBacklogSize(0);
        if (!server.listen(QHostAddress::LocalHost, port))
            return false;
        server.pauseAccepting();  // what comes stays in the kernel's queue
        filler.connectToHost(QHostAddress::LocalHost, port);
        return filler.waitForConnected(kWaitMs);
    }
    void stop() {
        filler.abort();
        server.close();
    }
};

}  // namespace

class NetFaultsTest : public QObject {
    Q_OBJECT

  private slots:
    // The server resets the connection on reading the n-th command. The command line's message,
    // the window's and the audit line all count the commands the server read (the last of which
    // left the tool but was never answered, and is said to be so), and the audit line marks the
    // fields whose commands never went out as not sent.
    void resetPartWay_data() {
        QTest::addColumn<QString>("face");
        QTest::addColumn<int>("resetAt");
        QTest::newRow("command line, first") << "command line" << 1;
        QTest::newRow("command line, third") << "command line" << 3;
        QTest::newRow("command line, last") << "command line" << 5;
        QTest::newRow("window, third") << "window" << 3;
    }
    void resetPartWay() {
        QFETCH(QString, face);
        QFETCH(int, resetAt);
        QTemporaryDir dir;
        Sim sim;
        QVERIFY2(sim.start(dir.path(), "dev", {"--seed", "3"}), qPrintable(sim.failure));
        ResettingServer server;
        QVERIFY(server.start(sim.path, resetAt));
        const QString profile = dir.filePath("five.json");
        const QString audit = dir.filePath("audit.jsonl");
        QVERIFY(writeText(profile, fiveFields()));

        QString message;
        if (face == "command line") {
            QProcess tool;
            tool.setProgram(VELKORTOOLS_PATH);
            tool.setArguments(
                {"--port", server.url(), "--apply-config", profile, "--yes", "--audit", audit});
            tool.start();
            // The server runs in this event loop: wait by serving it.
            QTRY_VERIFY_WITH_TIMEOUT(tool.state() == QProcess::NotRunning, kWaitMs);
            QCOMPARE(tool.exitCode(), 4);
            message = QString::fromUtf8(tool.readAllStandardOutput());
        } else {
            auditlog::setPath(audit);
            WindowFixture f;
            control<PortComboBox>(f.w(), "ComBox")->setEditText(server.url());
            QVERIFY(f.connect());
            f.dialogs.fileNames.enqueue(profile);
            control<QAction>(f.w(), "MenuCompareProfile")->trigger();
            CompareWindow* compare = f.w().compareWindow();
            QVERIFY(compare && compare->isVisible());
            f.dialogs.answers.enqueue(true);
            clickAt(control<QPushButton>(compare, "BtApplyProfile"));
            message = control<QLabel>(compare, "CompareSummary")->text() + '\n' +
                      f.w().statusBar()->currentMessage();
            auditlog::setPath(QString());
        }
        const int read = int(server.read.size());
        QCOMPARE(read, resetAt);

        // The count is what the server read; the one it reset on was not answered.
        const QRegularExpression count(QStringLiteral("[Ss]ent (\\d+) of 5 command"));
        const QRegularExpressionMatch m = count.match(message);
        QVERIFY2(m.hasMatch(), qPrintable(message));
        QVERIFY2(m.captured(1).toInt() == read, qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("The last 1 command(s) left this computer but got "
                                                 "no answer")),
                 qPrintable(message));
        if (face == "window")
            QVERIFY2(message.contains(QStringLiteral("stopped after %1 of 5").arg(read)),
                     qPrintable(message));

        const QList<QJsonObject> entries = auditEntries(audit);
        QCOMPARE(entries.size(), 1);
        const QJsonObject& entry = entries.first();
        QCOMPARE(entry.value("sent").toInt(), read);
        QCOMPARE(entry.value("unanswered").toInt(), 1);
        QCOMPARE(entry.value("result").toString(), QStringLiteral("failed"));
        const QJsonArray fields = entry.value("fields").toArray();
        QCOMPARE(fields.size(), kFields.size());
        for (const QJsonValue& value : fields) {
            const QJsonObject field = value.toObject();
            const QString name = field.value("field").toString();
            // Sent when the server read its command (the one it reset on included).
            const bool wentOut = kFields.indexOf(name) < read;
            QCOMPARE(server.read.value(int(kFields.indexOf(name))).startsWith(name.toLower() + '='),
                     wentOut);
            QVERIFY2(field.value("status").toString() == (wentOut ? "" : "not sent"),
                     qPrintable(name));
            if (field.value("secret").toBool()) {
                QCOMPARE(field.contains("changed"), wentOut);
            } else {
                QCOMPARE(field.contains("sent"), wentOut);
                QVERIFY(field.contains("before"));
            }
        }
    }

    // Reconnect Automatically on a network port: the server goes away, the window says it will
    // try again, tries with a growing pause (each failure in the status bar with the time of the
    // next try), and connects once the server listens again. Choosing another port in the box, or
    // switching the option off, ends the tries: the server that comes back is not connected to.
    void reconnectNetworkPort_data() {
        QTest::addColumn<QString>("then");  // what the user does while the tries go on
        QTest::addColumn<bool>("reconnects");
        QTest::newRow("nothing") << "" << true;
        QTest::newRow("another port chosen") << "another port" << false;
        QTest::newRow("option switched off") << "switched off" << false;
    }
    void reconnectNetworkPort() {
        QFETCH(QString, then);
        QFETCH(bool, reconnects);
        QTemporaryDir dir;
        Sim sim;
        QVERIFY2(sim.start(dir.path(), "dev", {"--seed", "5"}), qPrintable(sim.failure));
        ResettingServer server;
        QVERIFY(server.start(sim.path, 0));
        const quint16 port = server.port();
        const QString url = server.url();

        WindowFixture f;
        auto* option = control<QAction>(f.w(), "ReconnectAutomatically");
        option->setChecked(true);
        QSignalSpy said(f.w().statusBar(), &QStatusBar::messageChanged);
        control<PortComboBox>(f.w(), "ComBox")->setEditText(url);
        QVERIFY(f.connect());
        QCOMPARE(server.connections, 1);

        server.stop();
        QTRY_VERIFY_WITH_TIMEOUT(!f.w().session().isOpen(), kWaitMs);
        const auto shown = [&](const QString& part) {
            for (const QList<QVariant>& message : said)
                if (message.value(0).toString().contains(part))
                    return true;
            return false;
        };
        QVERIFY(
            shown(QStringLiteral("It is connected to again in 1 s, then less and less often "
                                 "(every 10 s at most)")));
        // The first try is refused, and the next comes after a longer pause.
        QTRY_VERIFY_WITH_TIMEOUT(
            shown(QStringLiteral("Could not reconnect to %1: Connection refused").arg(url)),
            kWaitMs);
        QVERIFY(shown(QStringLiteral("Trying again in 2 s.")));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("Trying again in 4 s.")), kWaitMs);

        if (then == "another port") {
            QLineEdit* edit = control<PortComboBox>(f.w(), "ComBox")->lineEdit();
            edit->clear();
            QTest::keyClicks(edit, dir.filePath("other"));
            QVERIFY(shown(QStringLiteral("Stopped reconnecting to %1").arg(url)));
        } else if (then == "switched off") {
            option->setChecked(false);
        }
        QVERIFY(server.start(sim.path, 0, port));
        if (reconnects) {
            QTRY_VERIFY_WITH_TIMEOUT(f.w().session().isOpen(), kWaitMs);
            QCOMPARE(server.connections, 2);
            QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("Reconnected to %1").arg(url)), kWaitMs);
        } else {
            // Longer than the pause the next try was due after.
            QTest::qWait(6000);
            QVERIFY(!f.w().session().isOpen());
            QCOMPARE(server.connections, 1);
        }
    }

    // Reconnect Automatically on a network port whose server goes silent after the link is lost:
    // each try waits up to its deadline for an answer that does not come, and the window goes on
    // taking the user's input meanwhile (the test's own event loop runs while the try is on its
    // way, and a key typed into the command line arrives). Switching the option off, choosing
    // another port or closing the window during a try ends it: the server that comes back is not
    // connected to, and nothing is said of it later. Left alone, the tries go on and connect once
    // the server is back.
    void reconnectSilentServer_data() {
        QTest::addColumn<QString>("then");  // what the user does while a try is on its way
        QTest::newRow("types, then the server comes back") << "types";
        QTest::newRow("option switched off") << "switched off";
        QTest::newRow("another port chosen") << "another port";
        QTest::newRow("window closed") << "closed";
    }
    void reconnectSilentServer() {
        QFETCH(QString, then);
        QTemporaryDir dir;
        Sim sim;
        QVERIFY2(sim.start(dir.path(), "dev", {"--seed", "5"}), qPrintable(sim.failure));
        ResettingServer server;
        QVERIFY(server.start(sim.path, 0));
        const quint16 port = server.port();
        const QString url = server.url();

        WindowFixture f;
        auto* option = control<QAction>(f.w(), "ReconnectAutomatically");
        option->setChecked(true);
        QSignalSpy said(f.w().statusBar(), &QStatusBar::messageChanged);
        const auto shown = [&](const QString& part) {
            int times = 0;
            for (const QList<QVariant>& message : said)
                times += message.value(0).toString().contains(part) ? 1 : 0;
            return times;
        };
        control<PortComboBox>(f.w(), "ComBox")->setEditText(url);
        QVERIFY(f.connect());

        server.stop();
        QTRY_VERIFY_WITH_TIMEOUT(!f.w().session().isOpen(), kWaitMs);
        SilentServer silent;
        QVERIFY(silent.start(port));
        const auto* reconnect = f.w().findChild<DeviceReconnect*>();
        QVERIFY(reconnect);
        // Seen from here, the test's own loop: a try that waited in a loop of its own, holding
        // back the user's input, would be over whenever this looked.
        QTRY_VERIFY_WITH_TIMEOUT(reconnect->opening(), kWaitMs);
        QVERIFY(!f.w().session().isOpen());
        const int failuresBefore = shown(QStringLiteral("Could not reconnect to %1").arg(url));

        if (then == "types") {
            auto* line = control<QComboBox>(f.w(), "ComboBox");
            QVERIFY(f.activate());
            line->setFocus();
            QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget() == line ||
                                         QApplication::focusWidget() == line->lineEdit(),
                                     kWaitMs);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("setread"));
            QCOMPARE(line->currentText(), QStringLiteral("setread"));
            QVERIFY2(reconnect->opening(), "the key waited for the try to end");
            // The silent try ends with the reason, and the next finds the server back.
            QTRY_VERIFY_WITH_TIMEOUT(
                shown(QStringLiteral("Could not reconnect to %1: No answer within 5 s.").arg(url)) >
                    0,
                kWaitMs);
            silent.stop();
            QVERIFY(server.start(sim.path, 0, port));
            QTRY_VERIFY_WITH_TIMEOUT(f.w().session().isOpen(), kWaitMs);
            QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("Reconnected to %1").arg(url)) == 1,
                                     kWaitMs);
            QCOMPARE(server.connections, 2);
            QCOMPARE(line->currentText(), QStringLiteral("setread"));  // what was typed stays
            return;
        }
        if (then == "switched off") {
            option->setChecked(false);
            QVERIFY(!reconnect->opening());
        } else if (then == "another port") {
            QLineEdit* edit = control<PortComboBox>(f.w(), "ComBox")->lineEdit();
            edit->clear();
            QTest::keyClicks(edit, dir.filePath("other"));
            QVERIFY(!reconnect->opening());
            QVERIFY(shown(QStringLiteral("Stopped reconnecting to %1").arg(url)));
        } else {
            f.w().close();
            QVERIFY(!reconnect->opening());
            f.window.reset();  // and gone, with whatever the try had left on its way
        }
        // The server back on the port the try was connecting to: a try still on its way would
        // reach it with the next SYN it sends.
        silent.stop();
        QVERIFY(server.start(sim.path, 0, port));
        QTest::qWait(7000);  // longer than the try's own deadline
        QCOMPARE(server.connections, 1);
        QCOMPARE(shown(QStringLiteral("Reconnected to")), 0);
        QCOMPARE(shown(QStringLiteral("Could not reconnect to %1").arg(url)), failuresBefore);
        if (f.window)
            QVERIFY(!f.w().session().isOpen());
    }
};

QTEST_MAIN(NetFaultsTest)
#include "test_netfaults.moc"
