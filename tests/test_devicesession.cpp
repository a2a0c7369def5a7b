// The device conversation without widgets, on a pseudo-terminal standing in for the device:
// commands go out one at a time, each after the answer to the one before or a timeout; framed
// answers, the login prompt and a hang-up come out as signals. The login tells a refusal of the
// code from a prompt that answers something else; a lost device is opened again when it comes
// back; an apply comes out confirmed, differing or failed, and the audit log says which.
#include <unistd.h>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "device/applyflow.h"
#include "device/devicesession.h"
#include "device/login.h"
#include "device/profilefile.h"
#include "device/profilejob.h"
#include "device/reconnect.h"
#include "link/portlist.h"
#include "protocol/audit.h"
#include "protocol/commandline.h"
#include "support/blockbuilder.h"
#include "support/ptypair.h"
#include "support/simprocess.h"

namespace {

// Patience for what must happen; what must not happen is looked for over kQuietMs.
constexpr int kWaitMs = 3000;
constexpr int kQuietMs = 150;

}  // namespace

class DeviceSessionTest : public QObject {
    Q_OBJECT

  private slots:
    // The second command waits for the device's answer to the first: a whole line, the login
    // prompt, or the timeout; blank lines are no answer.
    void pacing_data() {
        QTest::addColumn<QByteArrayList>("pieces");  // what the device says after the first command
        QTest::addColumn<QByteArray>("answer");      // what commandDone reports for it
        QTest::addColumn<bool>("early");             // the second goes out before the timeout
        QTest::newRow("line") << QByteArrayList{"OK name=Pump\r\n"} << QByteArray("OK name=Pump")
                              << true;
        QTest::newRow("line in pieces")
            << QByteArrayList{"OK na", "me=Pump", "\r\n"} << QByteArray("OK name=Pump") << true;
        QTest::newRow("blank lines, then a line")
            << QByteArrayList{"\r\n", "\n", "OK\r\n"} << QByteArray("OK") << true;
        QTest::newRow("login prompt") << QByteArrayList{"----"} << QByteArray("----") << true;
        QTest::newRow("half a line") << QByteArrayList{"OK name"} << QByteArray() << false;
        QTest::newRow("silence") << QByteArrayList{} << QByteArray() << false;
    }
    void pacing() {
        QFETCH(QByteArrayList, pieces);
        QFETCH(QByteArray, answer);
        QFETCH(bool, early);
        constexpr int timeoutMs = 1000;
        PtyPair pty;
        QVERIFY(pty.ok());
        DeviceSession session;
        session.setAnswerTimeoutMs(timeoutMs);
        session.open(pty.slavePath());
        QSignalSpy done(&session, &DeviceSession::commandDone);
        QSignalSpy idle(&session, &DeviceSession::idle);

        const QByteArray first = protocol::commandLine("name=Pump"),
                         second = protocol::commandLine("setread");
        QElapsedTimer clock;
        clock.start();
        session.send(first);
        session.send(second);
        QCOMPARE(session.pending(), 2);
        QCOMPARE(pty.read(kQuietMs), first);  // the second waits
        for (const QByteArray& piece : pieces) {
            QCOMPARE(done.size(), 0);
            pty.write(piece);
            QTest::qWait(20);
        }
        QByteArray next;
        QTRY_VERIFY_WITH_TIMEOUT((next += pty.read(10, 50)) == second, kWaitMs);
        QCOMPARE(clock.elapsed() < timeoutMs, early);
        QCOMPARE(done.size(), 1);
        QCOMPARE(done[0][0].toByteArray(), first);
        QCOMPARE(done[0][1].toByteArray(), answer);
        QCOMPARE(idle.size(), 0);

        pty.write("*x####\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(idle.size(), 1, kWaitMs);
        QCOMPARE(session.pending(), 0);
    }

    // Frames of every kind in one piece, with chatter between them and one frame cut in pieces:
    // each is decoded once, in order; the prompt at the end is reported. Whole lines that begin
    // with ERROR are reported once each, one cut in pieces when its end arrives; an ERROR later
    // in a line is not.
    void decodes() {
        PtyPair pty;
        QVERIFY(pty.ok());
        DeviceSession session;
        session.open(pty.slavePath());
        QStringList order;
        QList<QByteArray> readings, numbers;
        QByteArray name;
        bool complete = false;
        connect(&session, &DeviceSession::settingsReceived, this,
                [&](const protocol::DeviceSettings& s, const protocol::SettingsDecode& d) {
                    order << "settings";
                    name = s.NAME;
                    complete = d.complete();
                });
        connect(&session, &DeviceSession::readingsReceived, this,
                [&](const QList<QByteArray>& f) { order << "readings", readings = f; });
        connect(&session, &DeviceSession::numbersReceived, this,
                [&](const QList<QByteArray>& f) { order << "numbers", numbers = f; });
        QSignalSpy prompt(&session, &DeviceSession::loginPrompt);
        QSignalSpy errors(&session, &DeviceSession::errorReceived);

        const QByteArrayList fields =
            settingsFields({{protocol::field::NAME, "Pump 7"},
                            {protocol::field::GPRSAPN, "\"apn\",\"user\",\"pw\""}});
        const QByteArray settings = settingsBlock(fields);
        pty.write(
            "chatter\r\nERROR 3: bad value\r\nnot an ERROR\r\n!1\x1e"
            "2\x1e"
            "3@@@@\r\nnoise ^+4930\x1e\x1e+44&&&&\r\nERR" +
            settings.left(30));
        QTRY_COMPARE_WITH_TIMEOUT(order.size(), 2, kWaitMs);
        QCOMPARE(errors.size(), 1);
        pty.write(settings.mid(30) + "ERROR");
        QTRY_COMPARE_WITH_TIMEOUT(order.size(), 3, kWaitMs);
        pty.write("\nERROR 7\r----");
        QTRY_COMPARE_WITH_TIMEOUT(order.size(), 3, kWaitMs);
        QCOMPARE(order, (QStringList{"readings", "numbers", "settings"}));
        QCOMPARE(readings, (QList<QByteArray>{"1", "2", "3"}));
        QCOMPARE(numbers, (QList<QByteArray>{"+4930", " ", "+44"}));
        QCOMPARE(name, QByteArray("Pump 7"));
        QVERIFY(complete);
        QTRY_COMPARE_WITH_TIMEOUT(prompt.size(), 1, kWaitMs);
        QCOMPARE(session.received().bytes().right(4), QByteArray("----"));
        QCOMPARE(errors.size(), 3);
        QCOMPARE(errors[0][0].toByteArray(), QByteArray("ERROR 3: bad value"));
        QCOMPARE(errors[1][0].toByteArray(), QByteArray("ERROR"));
        QCOMPARE(errors[2][0].toByteArray(), QByteArray("ERROR 7"));
    }

    // A device that hangs up: linkLost, the commands not yet sent are dropped, and a later send
    // goes nowhere but is still reported done. The link tells of its opening, of each write it
    // took, and of a close by its user, but not of the loss as a close.
    void linkLost() {
        PtyPair pty;
        QVERIFY(pty.ok());
        DeviceSession session;
        QSignalSpy opened(&session.link(), &Link::opened);
        QSignalSpy closed(&session.link(), &Link::closed);
        QSignalSpy written(&session.link(), &Link::written);
        session.open(pty.slavePath());
        QCOMPARE(opened.size(), 1);
        QSignalSpy lost(&session, &DeviceSession::linkLost);
        QSignalSpy done(&session, &DeviceSession::commandDone);
        session.send(protocol::commandLine("setread"));
        session.send(protocol::commandLine("numread=1"));
        QCOMPARE(pty.read(kQuietMs), QByteArray("setread\r\n"));
        QCOMPARE(written.size(), 1);
        QCOMPARE(written[0][0].toByteArray(), QByteArray("setread\r\n"));
        pty.closeMaster();
        QTRY_COMPARE_WITH_TIMEOUT(lost.size(), 1, kWaitMs);
        QCOMPARE(closed.size(), 0);
        QVERIFY(!session.isOpen());
        session.close();
        QCOMPARE(closed.size(), 0);  // it was closed already
        QCOMPARE(session.pending(), 0);
        QTest::qWait(kQuietMs);
        QCOMPARE(done.size(), 0);
        session.send(protocol::commandLine("setread"));
        QCOMPARE(done.size(), 1);
        QCOMPARE(done[0][1].toByteArray(), QByteArray());
        QCOMPARE(session.pending(), 0);
        QCOMPARE(written.size(), 1);  // nothing taken while closed

        PtyPair again;
        QVERIFY(again.ok());
        session.open(again.slavePath());
        QCOMPARE(opened.size(), 2);
        session.close();
        QCOMPARE(closed.size(), 1);
    }

    // A device that hangs up in the middle of a list of commands: every line the link wrote
    // counts as sent, the one it took without answering too; only the lines it answered, and not
    // with an error, count as answered.
    void sendLinesCountsWhatWasWritten_data() {
        QTest::addColumn<QByteArrayList>("answers");  // to each line in turn; "" hangs up
        QTest::addColumn<int>("sent");
        QTest::addColumn<QByteArrayList>("answered");
        QTest::newRow("hangs up on the first") << QByteArrayList{""} << 1 << QByteArrayList{};
        QTest::newRow("hangs up on the second")
            << QByteArrayList{"OK name=Pump7", ""} << 2 << QByteArrayList{"name=Pump7\r\n"};
        QTest::newRow("an error, then hangs up on the fourth")
            << QByteArrayList{"OK name=Pump7", "ERROR", "OK httpver11", ""} << 4
            << QByteArrayList{"name=Pump7\r\n", "httpver11\r\n"};
        QTest::newRow("answers all")
            << QByteArrayList{"OK", "OK", "OK", "OK", "OK"} << 5
            << QByteArrayList{"name=Pump7\r\n", "pin=9999\r\n", "httpver11\r\n", "acnumber=3\r\n",
                              "vinset=12\r\n"};
    }
    void sendLinesCountsWhatWasWritten() {
        QFETCH(QByteArrayList, answers);
        QFETCH(int, sent);
        QFETCH(QByteArrayList, answered);
        const QByteArrayList lines{"name=Pump7\r\n", "pin=9999\r\n", "httpver11\r\n",
                                   "acnumber=3\r\n", "vinset=12\r\n"};
        PtyPair pty;
        QVERIFY(pty.ok());
        DeviceSession session;
        session.open(pty.slavePath());
        ProfileJob job(session, pty.slavePath());
        // The device answers each whole line it reads, as the table says, while the job waits.
        QByteArray heard;
        qsizetype lineCount = 0;
        QSocketNotifier notifier(pty.masterFd(), QSocketNotifier::Read);
        connect(&notifier, &QSocketNotifier::activated, this, [&] {
            char buf[256];
            const ssize_t n = ::read(pty.masterFd(), buf, sizeof buf);
            if (n <= 0)
                return;
            heard.append(buf, n);
            while (heard.contains('\n') && lineCount < answers.size()) {
                heard.remove(0, heard.indexOf('\n') + 1);
                const QByteArray answer = answers[lineCount++];
                if (answer.isEmpty()) {
                    notifier.setEnabled(false);
                    pty.closeMaster();
                    return;
                }
                pty.write(answer + "\r\n");
            }
        });
        QCOMPARE(job.sendLines(lines), sent);
        QCOMPARE(lineCount, answers.size());
        QCOMPARE(job.answered(), answered);
        QCOMPARE(job.lost(), answers.last().isEmpty());
    }

    // Whether the device's prompt refuses the code just sent: not when it answers a command that
    // went out before the code, nor after another line, nor on a new connection (where nothing
    // owed on the old one is still awaited).
    void loginTellsARefusal_data() {
        QTest::addColumn<bool>("owed");     // a paced command awaits its answer when the code goes
        QTest::addColumn<QString>("then");  // after the code: "", "other line", "new connection"
        QTest::addColumn<bool>("refused");  // the prompt that asks is a refusal of the code
        QTest::newRow("prompt answering the code") << false << QString() << true;
        QTest::newRow("prompt answering a command sent before the code")
            << true << QString() << true;
        QTest::newRow("another line sent since") << false << "other line" << false;
        QTest::newRow("new connection") << false << "new connection" << false;
        QTest::newRow("new connection, an answer owed on the old one")
            << true << "new connection" << false;
    }
    void loginTellsARefusal() {
        QFETCH(bool, owed);
        QFETCH(QString, then);
        QFETCH(bool, refused);
        auto pty = std::make_unique<PtyPair>();
        QVERIFY(pty->ok());
        DeviceSession session;
        session.open(pty->slavePath());
        DeviceLogin login(session);
        QList<bool> asks;  // codeRefused() each time the code is wanted
        connect(&login, &DeviceLogin::codeWanted, this, [&] { asks.append(login.codeRefused()); });
        QVERIFY(!login.codeRefused());

        if (owed) {
            session.send(protocol::commandLine("setread"));
            session.send(protocol::commandLine("numread=1"));  // waits for the first: dropped
            QCOMPARE(pty->read(kQuietMs), QByteArray("setread\r\n"));
        }
        const QByteArray line = login.codeLine("1234");
        QCOMPARE(line, QByteArray("1234\r\n"));
        QCOMPARE(session.pending(), owed ? 1 : 0);
        login.codeSent(session.link().write(line) >= 0);
        QCOMPARE(pty->read(kQuietMs), line);
        QVERIFY(login.codeRefused());
        if (then == QLatin1String("other line")) {
            login.otherLineSent();
        } else if (then == QLatin1String("new connection")) {
            session.close();
            pty = std::make_unique<PtyPair>();
            QVERIFY(pty->ok());
            session.open(pty->slavePath());
            if (owed) {
                // The first command of the new connection, answered by the plain prompt.
                session.send(protocol::commandLine("setread"));
                QCOMPARE(pty->read(kQuietMs), QByteArray("setread\r\n"));
            }
        }
        if (owed && then.isEmpty()) {
            // The command's own prompt asks for the code that has gone out since: no ask.
            pty->write("\r\n----");
            QTest::qWait(kQuietMs);
            QCOMPARE(asks, QList<bool>{});
        }
        pty->write("\r\n----");
        QTRY_COMPARE_WITH_TIMEOUT(asks.size(), 1, kWaitMs);
        QCOMPARE(asks[0], refused);
    }

    // A lost device is opened again where it comes back: at its path, or by its USB serial number
    // under another node, never as another device that takes its old node.
    void reconnectFindsTheDevice_data() {
        QTest::addColumn<QString>("serial");  // the device's, as it was opened
        QTest::addColumn<QString>("decoy");   // the serial of another device at the old node
        QTest::addColumn<bool>("moves");      // it comes back under another node
        QTest::newRow("at its path") << QString() << QString() << false;
        QTest::newRow("by serial number under another node") << "V77" << QString() << true;
        QTest::newRow("another device at its old node first") << "V77"
                                                              << "Y2" << true;
    }
    void reconnectFindsTheDevice() {
        QFETCH(QString, serial);
        QFETCH(QString, decoy);
        QFETCH(bool, moves);
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("ttyACM0"));
        const QString second = dir.filePath(QStringLiteral("ttyACM1"));
        QList<PortEntry> present{{first, {}, "Velkor", "GSM IO", serial}};
        KnownPorts known([&] { return present; });
        auto device = std::make_unique<PtyPair>();
        QVERIFY(device->ok());
        QVERIFY(QFile::link(device->slavePath(), first));
        DeviceSession session;
        session.open(first);
        known.remember(first);
        QCOMPARE(known.serialOf(first), serial);

        DeviceReconnect reconnect(session, known);
        QSignalSpy reconnected(&reconnect, &DeviceReconnect::reconnected);
        QSignalSpy opened(&session.link(), &Link::opened);
        device->closeMaster();
        QTRY_VERIFY_WITH_TIMEOUT(!session.isOpen(), kWaitMs);
        QFile::remove(first);
        present.clear();
        reconnect.await(first);
        QVERIFY(reconnect.awaiting());

        PtyPair other;
        if (!decoy.isEmpty()) {
            present = {{first, {}, "Velkor", "GSM IO", decoy}};
            QVERIFY(QFile::link(other.slavePath(), first));
            QTest::qWait(kQuietMs);
            QVERIFY(!session.isOpen());
            QVERIFY(reconnect.awaiting());
        }
        device = std::make_unique<PtyPair>();
        QVERIFY(device->ok());
        const QString at = moves ? second : first;
        present.append({at, {}, "Velkor", "GSM IO", serial});
        QVERIFY(QFile::link(device->slavePath(), at));
        QTRY_COMPARE_WITH_TIMEOUT(reconnected.size(), 1, 5000);
        QCOMPARE(reconnected[0][0].toString(), at);
        QCOMPARE(opened.size(), 1);
        QVERIFY(session.isOpen());
        QCOMPARE(session.link().path(), at);
        QVERIFY(!reconnect.awaiting());
        session.send(protocol::commandLine("outs"));
        QCOMPARE(device->read(), QByteArray("outs\r\n"));
        QCOMPARE(other.read(kQuietMs), QByteArray());
    }

    // An apply as its faces are told it and as the audit log keeps it: confirmed when the
    // read-back shows the profile's value, differing when the device keeps another, failed with
    // the reason when the job ends before the read-back (the device's value then stays the one
    // read before).
    void applyOutcome_data() {
        QTest::addColumn<QStringList>("simArgs");
        QTest::addColumn<QByteArray>("name");      // the profile's NAME
        QTest::addColumn<bool>("cancelled");       // the job is cancelled before the apply
        QTest::addColumn<int>("sent");             // lines the link wrote
        QTest::addColumn<QByteArray>("readBack");  // NAME read back; empty when not read back
        QTest::addColumn<QString>("result");       // the audit log's
        QTest::newRow("confirmed") << QStringList{} << QByteArray("Pump 7") << false << 1
                                   << QByteArray("Pump 7") << "confirmed";
        QTest::newRow("cut by the device")
            << QStringList{"--capacity", "NAME=16"} << QByteArray("Pump station north") << false
            << 1 << QByteArray("Pump station nor") << "differs";
        QTest::newRow("ended before the commands")
            << QStringList{} << QByteArray("Pump 7") << true << 0 << QByteArray() << "failed";
    }
    void applyOutcome() {
        QFETCH(QStringList, simArgs);
        QFETCH(QByteArray, name);
        QFETCH(bool, cancelled);
        QFETCH(int, sent);
        QFETCH(QByteArray, readBack);
        QFETCH(QString, result);
        QTemporaryDir dir;
        Sim sim;
        QVERIFY2(sim.start(dir.path(), "dev", simArgs), qPrintable(sim.failure));
        const QString profilePath = dir.filePath(QStringLiteral("p.json"));
        QVERIFY(writeFile(profilePath,
                          "{\"formatVersion\": 1, \"settings\": {\"NAME\": \"" + name + "\"}}"));
        const protocol::ProfileLoad load = loadProfile(profilePath);
        QVERIFY(load.profile);
        DeviceSession session;
        session.open(sim.link);
        ProfileJob job(session, sim.link);
        const std::optional<protocol::DeviceProfile> device =
            job.readDevice(ApplyFlow::toolVersion());
        QVERIFY2(device, qPrintable(job.why()));

        ApplyFlow flow(QStringLiteral("test"));
        flow.setProfile(*load.profile, profilePath);
        QVERIFY(flow.setDevice(device->profile).isEmpty());
        const QList<protocol::CompareRow> rows = flow.rowsToApply();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].field, QStringLiteral("NAME"));
        const protocol::ApplyPlan plan = flow.plan(rows);
        QCOMPARE(plan.lines, QList<QByteArray>{protocol::commandLine("name=" + name)});
        QSignalSpy readingBack(&flow, &ApplyFlow::readingBack);
        if (cancelled)
            job.cancel();
        const ApplyFlow::Outcome outcome = flow.apply(job, rows, plan);
        QCOMPARE(outcome.planned, 1);
        QCOMPARE(outcome.sent, sent);
        QCOMPARE(outcome.readBack, !readBack.isEmpty());
        QCOMPARE(readingBack.size(), readBack.isEmpty() ? 0 : 1);
        QCOMPARE(outcome.confirmed, result == QLatin1String("confirmed"));
        QCOMPARE(outcome.why.isEmpty(), !readBack.isEmpty());
        QCOMPARE(outcome.checks.size(), readBack.isEmpty() ? 0 : 1);
        if (!readBack.isEmpty())
            QCOMPARE(outcome.checks[0].now, std::optional<QByteArray>(readBack));
        QCOMPARE(protocol::fieldText(flow.device(), "NAME"),
                 readBack.isEmpty() ? protocol::fieldText(device->profile, "NAME")
                                    : QString::fromUtf8(readBack));

        const QString log = dir.filePath(QStringLiteral("audit.jsonl"));
        QCOMPARE(flow.audit(outcome, sim.link, log), QString());
        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject entry = QJsonDocument::fromJson(file.readAll()).object();
        QCOMPARE(entry.value("origin").toString(), QStringLiteral("test"));
        QCOMPARE(entry.value("port").toString(), sim.link);
        QCOMPARE(entry.value("result").toString(), result);
        QCOMPARE(entry.value("sent").toInt(), sent);
        QCOMPARE(entry.value("error").toString(), outcome.why);
        QCOMPARE(entry.value("profile").toString(), QStringLiteral("p.json"));
        QCOMPARE(entry.value("fields").toArray().size(), 1);
    }
};

QTEST_GUILESS_MAIN(DeviceSessionTest)
#include "test_devicesession.moc"
