// A network port that fails under the tool: a server that resets the connection part-way
// through an apply, from the command line and from the window, and a server that goes away and
// comes back while Reconnect Automatically is on. The server is the test's own (raw TCP in
// front of the device simulator), so nothing else needs to be installed.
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
#include <QTemporaryDir>
#include <QTest>

#include "app/comparewindow.h"
#include "device/auditlog.h"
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
};

QTEST_MAIN(NetFaultsTest)
#include "test_netfaults.moc"
