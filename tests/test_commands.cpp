// Every fixed-command button against the exact bytes it writes, on a pseudo-terminal.
#include <QPushButton>
#include <QTest>

#include "protocol/fixedcommands.h"
#include "support/fixture.h"

class CommandsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<WindowFixture> f;

  private slots:
    // A failure here makes Qt Test skip the test slots, so none of them runs without the link.
    void initTestCase() {
        f = std::make_unique<WindowFixture>();
        QVERIFY(f->connect());
    }
    void cleanupTestCase() { f.reset(); }

    void eachButtonWritesItsLine_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QByteArray>("line");
        // The table is the program's own; the rows that differ from their captions are spelled
        // out here as well, so a slip in the table shows.
        for (const protocol::FixedCommand& c : protocol::kFixedCommands) {
            // These ask first (below).
            if (qstrcmp(c.button, "settingsreset") != 0 && qstrcmp(c.button, "reseton") != 0)
                QTest::newRow(c.button) << QString::fromLatin1(c.button) << QByteArray(c.line);
        }
        QTest::newRow("outs literal") << "outs" << QByteArray("outs\r\n");
        QTest::newRow("adcprint0 literal") << "adcprint0" << QByteArray("adcprint=0\r\n");
        QTest::newRow("signal literal") << "signal" << QByteArray("signal\r\n");
        QTest::newRow("ptread literal") << "ptread" << QByteArray("ptread?\r\n");
        QTest::newRow("httpautosend literal") << "httpautosend" << QByteArray("httpautosend?\r\n");
        QTest::newRow("Time literal") << "Time" << QByteArray("time?\r\n");
        QTest::newRow("BtINP4CON literal") << "BtINP4CON" << QByteArray("inp4con=1\r\n");
        QTest::newRow("gprsstop literal") << "gprsstop" << QByteArray("gprsstop\r\n");
    }
    void eachButtonWritesItsLine() {
        QFETCH(QString, button);
        QFETCH(QByteArray, line);
        // The buttons that change a setting: the settings read follows, which shows what the
        // device made of it.
        static const QStringList changesSetting = {
            "adcprint0", "adcprint1", "adcprint2", "adcprint3", "BtINP4CON", "inp4conReset",
            "vinmonon",  "vinmonoff", "httpver10", "httpver11", "BtConfirm", "confirmoff"};
        auto* b = f->w().findChild<QPushButton*>(button);
        QVERIFY(b);
        b->click();
        QCOMPARE(f->device.read(), changesSetting.contains(button) ? line + "setread\r\n" : line);
        QVERIFY(f->dialogs.shown.isEmpty());
    }

    void repeatedClicksWriteEachTime() {
        // No read between the clicks: the three lines have to arrive complete and in order, none
        // merged or dropped as a repeat.
        for (int i = 0; i < 3; ++i)
            control<QPushButton>(f->w(), "help")->click();
        QCOMPARE(f->device.read(), QByteArray("help\r\nhelp\r\nhelp\r\n"));
    }

    // A click that stops the device's work, or wipes it at the next restart, asks first, naming
    // what happens, with No as Enter's answer; only Yes sends.
    void stoppingClicksAskFirst_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("says");
        QTest::newRow("reset after reboot")
            << "Setting"
            << "reseton" << QByteArray("settingsreset=1\r\n") << "RESET to default after reboot"
            << "the configuration it holds now will be lost";
        QTest::newRow("upgrade mode")
            << "Setting"
            << "BtUpgrade" << QByteArray("upgrade\r\n") << "Switch to UPGRADE mode"
            << "The device will stop its work";
    }
    void stoppingClicksAskFirst() {
        QFETCH(QString, page);
        QFETCH(QString, button);
        QFETCH(QByteArray, line);
        QFETCH(QString, title);
        QFETCH(QString, says);
        auto* b = f->w().findChild<QPushButton*>(button);
        QVERIFY(b);
        f->dialogs.answers.enqueue(false);
        b->click();
        QCOMPARE(f->device.read(100), QByteArray());
        QCOMPARE(f->dialogs.count(QStringLiteral("question")), 1);
        QCOMPARE(f->dialogs.shown.last().title, title);
        QVERIFY2(f->dialogs.shown.last().text.contains(says),
                 qPrintable(f->dialogs.shown.last().text));
        QCOMPARE(f->dialogs.shown.last().answer, Dialogs::Default::No);
        f->dialogs.answers.enqueue(true);
        b->click();
        QVERIFY(f->device.read().startsWith(line));
        QCOMPARE(f->dialogs.count(QStringLiteral("question")), 2);
        f->dialogs.shown.clear();
    }

    void factoryResetAsksFirst() {
        // Answers are queued before the click, because the question is asked and answered while
        // click() runs. False declines, so nothing may be written.
        f->dialogs.answers.enqueue(false);
        control<QPushButton>(f->w(), "settingsreset")->click();
        QCOMPARE(f->device.read(100), QByteArray());
        f->dialogs.answers.enqueue(true);
        control<QPushButton>(f->w(), "settingsreset")->click();
        QCOMPARE(f->device.read(), QByteArray("settingsreset\r\n"));
        // The list still holds the declined question, so two means one for each click.
        QCOMPARE(f->dialogs.count(QStringLiteral("question")), 2);
        QCOMPARE(f->dialogs.shown.last().title, QStringLiteral("Reset to default"));
        QCOMPARE(f->dialogs.shown.last().text,
                 QStringLiteral("Are you sure you want to reset the device to factory settings?"));
        QCOMPARE(f->dialogs.shown.last().answer, Dialogs::Default::No);  // a stray Enter: No
        f->dialogs.shown.clear();
    }

    void closedLinkDeclinedWritesNothing() {
        WindowFixture closed;
        closed.dialogs.answers.enqueue(false);
        control<QPushButton>(closed.w(), "settingsreset")->click();
        // Only the guard's question: no confirmation after No. Its Enter answer stays Yes.
        QCOMPARE(closed.dialogs.kinds(), QStringList{QStringLiteral("question")});
        QCOMPARE(closed.dialogs.shown[0].answer, Dialogs::Default::Yes);
        closed.dialogs.answers.enqueue(false);
        control<QPushButton>(closed.w(), "outs")->click();
        QCOMPARE(closed.dialogs.count(QStringLiteral("question")), 2);
        QCOMPARE(closed.device.read(100), QByteArray());
        // Yes opens and writes at once.
        closed.dialogs.answers.enqueue(true);
        control<QPushButton>(closed.w(), "vinmonon")->click();
        QCOMPARE(closed.device.read(), QByteArray("vinmon=1\r\nsetread\r\n"));
    }
};

QTEST_MAIN(CommandsTest)
#include "test_commands.moc"
