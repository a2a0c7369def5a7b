// The device conversation without widgets, on a pseudo-terminal standing in for the device:
// commands go out one at a time, each after the answer to the one before or a timeout; framed
// answers, the login prompt and a hang-up come out as signals.
#include <unistd.h>
#include <QSignalSpy>
#include <QSocketNotifier>
#include <QTest>

#include "device/devicesession.h"
#include "device/profilejob.h"
#include "protocol/commandline.h"
#include "support/ptypair.h"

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

        QByteArrayList fields;
        for (int i = 0; i < protocol::kSettingsFieldCount; ++i)
            fields << "f" + QByteArray::number(i);
        fields[6] = "Pump 7";
        fields[19] = "\"apn\",\"user\",\"pw\"";
        const QByteArray settings = "*" + fields.join('\x1e') + "####\r\n";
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
};

QTEST_GUILESS_MAIN(DeviceSessionTest)
#include "test_devicesession.moc"
