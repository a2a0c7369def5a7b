// A command typed in the console goes to the device within the handling of the key or click that
// sends it: Return (or keypad Enter) in the command line and the release of a click on SEND each
// put the line on the wire before they return, with no event loop turn in between. The keys go to
// QApplication::focusWidget() and the click to SEND's own place, both sent synchronously; the
// device end is then read without running the event loop.
#include <poll.h>
#include <unistd.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <utility>

#include "device/transcript.h"
#include "support/fixture.h"

namespace {

// What the tool has written by now, read at the device end without running the event loop: the
// pseudo-terminal hands the bytes on in the kernel, so a short wait on its descriptor alone
// suffices.
QByteArray writtenByNow(int master, qsizetype expected) {
    QByteArray out;
    char buf[256];
    for (int i = 0; i < 100 && out.size() < expected; ++i) {
        pollfd p{master, POLLIN, 0};
        if (::poll(&p, 1, 10) <= 0)
            continue;
        const ssize_t n = ::read(master, buf, sizeof buf);
        if (n > 0)
            out.append(buf, n);
    }
    // Anything beyond what was expected would be there by now as well.
    pollfd p{master, POLLIN, 0};
    if (::poll(&p, 1, 20) > 0) {
        const ssize_t n = ::read(master, buf, sizeof buf);
        if (n > 0)
            out.append(buf, n);
    }
    return out;
}

// No bytes at the device end (one that nobody holds open only hangs up).
bool nothingWritten(int master) {
    pollfd p{master, POLLIN, 0};
    if (::poll(&p, 1, 50) <= 0 || !(p.revents & POLLIN))
        return true;
    char c;
    return ::read(master, &c, 1) <= 0;
}

}  // namespace

class TestSendNow : public QObject {
    Q_OBJECT

  private slots:
    void keyWritesBeforeItReturns_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier)
                                << QStringLiteral("outs");
        QTest::newRow("keypad Enter")
            << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << QStringLiteral("vinset=12.5");
        QTest::newRow("Return on an empty line")
            << int(Qt::Key_Return) << int(Qt::NoModifier) << QString();
    }

    // The key's press alone puts the line out; the history and the emptied line are there when
    // it returns, and the release adds nothing.
    void keyWritesBeforeItReturns() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        WindowFixture f;
        QVERIFY(f.connect());
        auto* line = control<QComboBox>(f.w(), "ComboBox");
        clickAt(line);
        QCOMPARE(QApplication::focusWidget(), line);
        QTest::keyClicks(QApplication::focusWidget(), text);
        QTest::qWait(20);  // whatever typing left to do is done
        QVERIFY(nothingWritten(f.device.masterFd()));

        const QByteArray expected = text.toUtf8() + '\r';
        QTest::keyPress(QApplication::focusWidget(), Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));
        QCOMPARE(writtenByNow(f.device.masterFd(), expected.size()), expected);
        // A line that changes a setting: the settings read follows once the key is handled.
        if (text.startsWith(QStringLiteral("vinset=")))
            QCOMPARE(f.device.read(), QByteArray("setread\r\n"));
        QCOMPARE(line->currentText(), QString());
        QCOMPARE(line->count(), text.isEmpty() ? 0 : 1);
        if (!text.isEmpty())
            QCOMPARE(line->itemText(0), text);
        QCOMPARE(QApplication::focusWidget(), line);

        QTest::keyRelease(QApplication::focusWidget(), Qt::Key(key),
                          Qt::KeyboardModifiers(modifiers));
        QTest::qWait(20);
        QVERIFY(nothingWritten(f.device.masterFd()));
    }

    // A click on SEND: its press writes nothing, its release puts the line out before it
    // returns. The button is drawn released again afterwards (drawing is not left off), and
    // the focus is back in the command line.
    void clickWritesOnItsRelease() {
        WindowFixture f;
        QVERIFY(f.connect());
        auto* line = control<QComboBox>(f.w(), "ComboBox");
        auto* send = control<QPushButton>(f.w(), "SendBtn");
        clickAt(line);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("numread=1"));
        QTest::qWait(20);

        const QPoint at(8, send->height() / 2);
        QTest::mousePress(send, Qt::LeftButton, {}, at);
        QVERIFY(send->isDown());
        QVERIFY(nothingWritten(f.device.masterFd()));
        QTest::mouseRelease(send, Qt::LeftButton, {}, at);
        QCOMPARE(writtenByNow(f.device.masterFd(), 10), QByteArray("numread=1\r"));
        QCOMPARE(line->currentText(), QString());
        QCOMPARE(line->itemText(line->count() - 1), QStringLiteral("numread=1"));
        QCOMPARE(QApplication::focusWidget(), line);
        QVERIFY(!send->isDown());
        QVERIFY(send->updatesEnabled());

        // A press that leaves the button before its release is no click: nothing goes out.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("outs"));
        QTest::mousePress(send, Qt::LeftButton, {}, at);
        QTest::mouseRelease(send, Qt::LeftButton, {}, QPoint(-20, -20));
        QVERIFY(nothingWritten(f.device.masterFd()));
        QCOMPARE(line->currentText(), QStringLiteral("outs"));
        QVERIFY(send->updatesEnabled());
    }

    // Those who hear of a line sent (the link's listeners, the transcript and with it the log
    // view's row) hear of it once its bytes are out: each finds the whole line at the device end
    // already, waiting on the descriptor alone (the line would never come while a listener
    // holds the key's handling up, if it went out only after them).
    void listenersHearOnceTheLineIsOut_data() {
        QTest::addColumn<bool>("click");  // a click on SEND, else Return in the command line
        QTest::newRow("Return") << false;
        QTest::newRow("click on SEND") << true;
    }
    void listenersHearOnceTheLineIsOut() {
        QFETCH(bool, click);
        WindowFixture f;
        QVERIFY(f.connect());
        auto* line = control<QComboBox>(f.w(), "ComboBox");
        clickAt(line);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("outs"));
        QTest::qWait(20);
        QVERIFY(nothingWritten(f.device.masterFd()));
        const QByteArray expected = "outs\r";
        // The first listener to hear reads the device end; those after it find the same.
        QByteArray seen;
        bool looked = false;
        const auto look = [&] {
            if (!std::exchange(looked, true))
                seen = writtenByNow(f.device.masterFd(), expected.size());
            return seen;
        };
        QByteArray atWritten, atTranscript;
        bool heardWritten = false, heardTranscript = false;
        QObject::connect(&f.w().session().link(), &Link::written, &f.w(), [&] {
            heardWritten = true;
            atWritten = look();
        });
        QObject::connect(&f.w().session().transcript(), &Transcript::changed, &f.w(), [&] {
            if (!std::exchange(heardTranscript, true))
                atTranscript = look();
        });
        if (click)
            clickAt(control<QPushButton>(f.w(), "SendBtn"));
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(heardWritten);
        QVERIFY(heardTranscript);
        QCOMPARE(atWritten, expected);
        QCOMPARE(atTranscript, expected);
        QVERIFY(nothingWritten(f.device.masterFd()));
    }

    // With the link closed, the click's box asks first: while it is open the button is drawn as
    // any other (drawing is on again), and a No sends nothing and keeps the line.
    void clickWithTheLinkClosedAsksWithTheButtonDrawn() {
        WindowFixture f;
        auto* line = control<QComboBox>(f.w(), "ComboBox");
        auto* send = control<QPushButton>(f.w(), "SendBtn");
        clickAt(line);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("outs"));
        bool drawnMeanwhile = false;
        f.dialogs.answers.enqueue(false);
        f.dialogs.whileOpen.enqueue([&] { drawnMeanwhile = send->updatesEnabled(); });
        clickAt(send);
        QCOMPARE(f.dialogs.shown.size(), 1);
        QVERIFY(drawnMeanwhile);
        QVERIFY(nothingWritten(f.device.masterFd()));
        QCOMPARE(line->currentText(), QStringLiteral("outs"));
        QCOMPARE(line->count(), 0);
    }
};

QTEST_MAIN(TestSendNow)
#include "test_sendnow.moc"
