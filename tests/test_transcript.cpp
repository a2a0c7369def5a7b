// The conversation as the log shows it: commands sent and connection markers between the
// received lines, error lines, secrets as dots, and find over what is masked.
#include <QImage>
#include <QTest>

#include "device/devicesession.h"
#include "device/transcript.h"
#include "protocol/frames.h"
#include "protocol/secrets.h"
#include "protocol/settings.h"
#include "support/blockbuilder.h"
#include "support/fixture.h"
#include "widgets/findbar.h"
#include "widgets/logview.h"

using protocol::maskedText;

namespace {

const QString kDots4 = QString(4, QChar(protocol::kMaskDot));

QString dots(int n) {
    return QString(n, QChar(protocol::kMaskDot));
}

QByteArray dotBytes(int n) {
    return dots(n).toUtf8();
}

// A settings block whose CODE is `code`, PIN `pin` and GPRS setting `gprs`; the other fields
// are "f<position>".
QByteArray settingsBlock(const QByteArray& code, const QByteArray& pin, const QByteArray& gprs) {
    using namespace protocol::field;
    return ::settingsBlock(settingsFields({{CODE, code}, {PIN, pin}, {GPRSAPN, gprs}}));
}

// A session on a pseudo-terminal, and a view over what it received and sent.
struct Conversation {
    PtyPair device;
    DeviceSession session;
    LogView view;

    bool open() {
        session.open(device.slavePath());
        view.setLog(&session.received());
        view.setTranscript(&session.transcript());
        view.resize(600, 300);
        view.show();
        return session.isOpen() && QTest::qWaitForWindowExposed(&view);
    }
    // The device says `bytes`; returns once all of it is in the log.
    void say(const QByteArray& bytes) {
        const qsizetype before = session.received().size();
        device.write(bytes);
        waitFor([&] { return session.received().size() >= before + bytes.size(); });
        view.logChanged();
    }
    void send(const QByteArray& line) { session.link().write(line); }
    // The rows after the first (the connection's marker).
    QString rowsAfterMarker() const {
        const QString text = view.shownText();
        return text.mid(text.indexOf(QLatin1Char('\n')) + 1);
    }
};

// What kind of colour a pixel has: 'r'ed, 'g'reen, 'b'lue, grey ('y') or background ('-').
char hueOf(QRgb p, QRgb background) {
    const int r = qRed(p), g = qGreen(p), b = qBlue(p);
    const int bg = qGray(background);
    if (std::abs(qGray(p) - bg) < 40)
        return '-';
    if (r > g + 60 && r > b + 30)
        return 'r';
    if (g > r + 60 && g > b + 60)
        return 'g';
    if (b > r + 40 && b >= g - 10)
        return 'b';
    if (std::abs(r - g) < 25 && std::abs(g - b) < 25)
        return 'y';
    return '?';
}

// For each row band of the view, the kind of colour most of its text pixels have.
QString rowHues(LogView& view, int rows) {
    const QImage image = view.viewport()->grab().toImage();
    const QRgb background = view.palette().color(QPalette::Base).rgb();
    const int height = view.fontMetrics().lineSpacing();
    QString out;
    for (int row = 0; row < rows; ++row) {
        QMap<char, int> counts;
        for (int y = 3 + row * height; y < 3 + (row + 1) * height && y < image.height(); ++y)
            for (int x = 0; x < image.width() - 20; ++x)
                ++counts[hueOf(image.pixel(x, y), background)];
        counts.remove('-');
        char best = '-';
        for (auto it = counts.begin(); it != counts.end(); ++it)
            if (best == '-' || it.value() > counts.value(best))
                best = it.key();
        out += QLatin1Char(best);
    }
    return out;
}

}  // namespace

class TranscriptTest : public QObject {
    Q_OBJECT
  private slots:
    // What of a command line is a secret, shown as the view shows it.
    void sentSecrets_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("loginAnswer");
        QTest::addColumn<QString>("shown");
        QTest::newRow("code") << QByteArray("code=1234\r\n") << false
                              << QString("code=" + kDots4 + "\r\n");
        QTest::newRow("pin") << QByteArray("pin=0000\r\n") << false
                             << QString("pin=" + kDots4 + "\r\n");
        QTest::newRow("a character, not a byte, is a dot") << QByteArray(
                                                                  "pin=z\xc3\xbc"
                                                                  "12")
                                                           << false << QString("pin=" + kDots4);
        QTest::newRow("gprs password only")
            << QByteArray("gprsapn=\"iot.provider\",\"pumpuser\",\"s3cret\"\r\n") << false
            << QString("gprsapn=\"iot.provider\",\"pumpuser\",\"" + dots(6) + "\"\r\n");
        QTest::newRow("gprs without a password")
            << QByteArray("gprsapn=\"apn\",\"user\",\"\"") << false
            << QString("gprsapn=\"apn\",\"user\",\"\"");
        QTest::newRow("gprs not three parts: all of it")
            << QByteArray("gprsapn=\"a\",\"b\"") << false << QString("gprsapn=" + dots(7));
        QTest::newRow("the login answer")
            << QByteArray("4321\r\n") << true << QString(kDots4 + "\r\n");
        QTest::newRow("an empty login answer") << QByteArray("\r\n") << true << QString("\r\n");
        // As the device reads its commands: the keyword in any case, spaces around it.
        QTest::newRow("keyword in capitals")
            << QByteArray("PIN=5679\r\n") << false << QString("PIN=" + kDots4 + "\r\n");
        QTest::newRow("a space before the keyword")
            << QByteArray(" code=0000\r") << false << QString(" code=" + kDots4 + "\r");
        QTest::newRow("spaces around a mixed-case keyword")
            << QByteArray("\tPin =4444\r\n") << false << QString("\tPin =" + kDots4 + "\r\n");
        QTest::newRow("gprs in capitals") << QByteArray("GprsApn = \"a\",\"u\",\"pw\"") << false
                                          << QString("GprsApn = \"a\",\"u\",\"" + dots(2) + "\"");
        QTest::newRow("the second line of a write")
            << QByteArray("setread\r\npin=2580\r\noutsoutsouts\ncode=1357\r\n") << false
            << QString("setread\r\npin=" + kDots4 + "\r\noutsoutsouts\ncode=" + kDots4 + "\r\n");
        QTest::newRow("another word")
            << QByteArray("name=code=1") << false << QString("name=code=1");
        QTest::newRow("a word with a space inside")
            << QByteArray("my pin=1234") << false << QString("my pin=1234");
        QTest::newRow("a longer word") << QByteArray("codes=1") << false << QString("codes=1");
        QTest::newRow("a question") << QByteArray("code?\r\n") << false << QString("code?\r\n");
        QTest::newRow("console line") << QByteArray("outs\r") << false << QString("outs\r");
    }
    void sentSecrets() {
        QFETCH(QByteArray, line);
        QFETCH(bool, loginAnswer);
        QFETCH(QString, shown);
        QCOMPARE(maskedText(line, protocol::sentSecrets(line, loginAnswer)), shown);
    }

    // The CODE, PIN and GPRS password of a settings block in a received line, where the decoder
    // takes them from.
    void receivedSecrets_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole block")
            << settingsBlock("1234", "0000", "\"apn\",\"user\",\"pw\"")
            << QString::fromUtf8(settingsBlock(dotBytes(4), dotBytes(4),
                                               "\"apn\",\"user\",\"" + dotBytes(2) + "\""));
        QTest::newRow("text before the block")
            << "OK " + settingsBlock("12", "9", "\"a\",\"u\",\"pw\"")
            << QString::fromUtf8("OK " + settingsBlock(dotBytes(2), dotBytes(1),
                                                       "\"a\",\"u\",\"" + dotBytes(2) + "\""));
        QTest::newRow("a cut GPRS field keeps its password masked")
            << settingsBlock("1", "2", "\"iot.provider\",\"pumpuser\",\"s3")
            << QString::fromUtf8(settingsBlock(dotBytes(1), dotBytes(1),
                                               "\"iot.provider\",\"pumpuser\",\"" + dotBytes(2)));
        QTest::newRow("a star in a field: the block starts after it, as decoded")
            << QByteArray(
                   "*x\x1e"
                   "a*f0\x1e"
                   "77\x1e"
                   "88\x1e"
                   "f3####\r\n")
            << QString::fromUtf8(
                   "*x\x1e"
                   "a*f0\x1e" +
                   dotBytes(2) + "\x1e" + dotBytes(2) +
                   "\x1e"
                   "f3####\r\n");
        // The device's confirmations and answers, as it words them.
        QTest::newRow("confirmation of the PIN")
            << QByteArray("OK pin=4321\r\n") << QString("OK pin=" + kDots4 + "\r\n");
        QTest::newRow("confirmation of the code")
            << QByteArray("OK code=2468\r\n") << QString("OK code=" + kDots4 + "\r\n");
        QTest::newRow("confirmation of the GPRS access")
            << QByteArray("OK gprsapn=\"iot.example\",\"tank\",\"s3cret\"\r\n")
            << QString("OK gprsapn=\"iot.example\",\"tank\",\"" + dots(6) + "\"\r\n");
        QTest::newRow("confirmation still arriving")
            << QByteArray("OK pin=43") << QString("OK pin=" + dots(2));
        QTest::newRow("confirmation in other case and spacing")
            << QByteArray("  ok  PIN = 9876") << QString("  ok  PIN =" + dots(5));
        QTest::newRow("answer to code?")
            << QByteArray("code=0000\r\n") << QString("code=" + kDots4 + "\r\n");
        QTest::newRow("answer to pin?")
            << QByteArray("pin=1111\n") << QString("pin=" + kDots4 + "\n");
        QTest::newRow("answer to gprsapn?")
            << QByteArray("gprsapn=\"internet\",\"\",\"pw\"\r\n")
            << QString("gprsapn=\"internet\",\"\",\"" + dots(2) + "\"\r\n");
        QTest::newRow("answer to gprsstart")
            << QByteArray("GPRS started, APN \"iot.example\",\"tank\",\"s3cret\"\r\n")
            << QString("GPRS started, APN \"iot.example\",\"tank\",\"" + dots(6) + "\"\r\n");
        QTest::newRow("the first part of a block still arriving")
            << QByteArray(
                   "*name\x1e"
                   "5678\x1e"
                   "00")
            << QString::fromUtf8("*name\x1e" + dotBytes(4) + "\x1e" + dotBytes(2));
    }
    void receivedSecrets() {
        QFETCH(QByteArray, line);
        QFETCH(QString, shown);
        QCOMPARE(maskedText(line, protocol::receivedSecrets(line)), shown);
    }
    void receivedWithoutSecrets_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("plain text") << QByteArray("your code is 1234\r\n");
        QTest::newRow("the error of a refused PIN")
            << QByteArray("ERROR pin: the PIN is 4 to 8 digits, or empty for none\r\n");
        QTest::newRow("the device's help")
            << QByteArray("Commands: setread name= code= pin= gprsapn= httpurl=\r\n");
        QTest::newRow("a name holding a command") << QByteArray("OK name=pin=1234\r\n");
        QTest::newRow("another setting's answer") << QByteArray("pins=1234\r\n");
        QTest::newRow("GPRS stopped") << QByteArray("GPRS stopped\r\n");
        QTest::newRow("a star without fields") << QByteArray("a*b 1234####\r\n");
        QTest::newRow("readings block") << QByteArray(
            "!1\x1e"
            "2\x1e"
            "3@@@@\r\n");
    }
    void receivedWithoutSecrets() {
        QFETCH(QByteArray, line);
        QVERIFY(protocol::receivedSecrets(line).isEmpty());
    }

    // Commands and markers stand where they happened; a write in the middle of a line (the
    // answer to the login prompt) shows after that line's text.
    void sentRowsInTheirPlace() {
        Conversation c;
        QVERIFY(c.open());
        c.say("hello\r\n");
        c.send("outs\r\n");
        c.say("OUT:1\r\n----");
        c.send("4321\r\n");  // answers the prompt that ends the log
        c.say("\r\nOK\r\n");
        c.send("code=9876\r\n");
        c.send("pin=1111\r\n");
        const QString first = c.view.shownText().section(QLatin1Char('\n'), 0, 0);
        QVERIFY2(first.startsWith(QStringLiteral("\u2014 ")), qPrintable(first));
        QVERIFY2(first.endsWith(QStringLiteral("Connected to ") + c.device.slavePath()),
                 qPrintable(first));
        QCOMPARE(c.rowsAfterMarker(),
                 QString("hello\n> outs\nOUT:1\n----\n> " + kDots4 + "\nOK\n> code=" + kDots4 +
                         "\n> pin=" + kDots4 + "\n"));
        // The received bytes are the device's alone.
        QCOMPARE(c.session.received().bytes(), QByteArray("hello\r\nOUT:1\r\n----\r\nOK\r\n"));
        QCOMPARE(c.view.plainText(), QString("hello\nOUT:1\n----\nOK\n"));

        // Shown until the program ends, or until switched off again.
        c.view.setSecretsShown(true);
        QCOMPARE(c.rowsAfterMarker(),
                 QString("hello\n> outs\nOUT:1\n----\n> 4321\nOK\n> code=9876\n> pin=1111\n"));
        c.view.setSecretsShown(false);

        // A copy of a selection over command rows gives what is shown, secrets masked; the
        // selection's ends stay offsets into the received bytes.
        const qsizetype from = c.session.received().bytes().indexOf("OUT");
        const qsizetype to = c.session.received().bytes().indexOf("OK") + 2;
        c.view.select(from, to);
        QCOMPARE(c.view.selectedText(), QString("OUT:1\n----\n> " + kDots4 + "\nOK"));
        QCOMPARE(c.view.selectionAnchor(), from);
        QCOMPARE(c.view.caretPosition(), to);

        // Closing is marked; emptying the log removes the rows as well.
        c.session.close();
        QVERIFY(c.view.shownText().trimmed().endsWith(QStringLiteral("Disconnected from ") +
                                                      c.device.slavePath()));
        c.session.clearLog();
        QCOMPARE(c.view.shownText(), QString());
    }

    // A device that goes away is marked with the reason.
    void lostLinkMarked() {
        Conversation c;
        QVERIFY(c.open());
        c.say("hello\r\n");
        c.device.closeMaster();
        QVERIFY(waitFor([&] { return !c.session.isOpen(); }));
        const QString last = c.view.shownText().trimmed().section(QLatin1Char('\n'), -1);
        QVERIFY2(last.contains(QStringLiteral("Connection to ") + c.device.slavePath() +
                               QStringLiteral(" lost: ")),
                 qPrintable(last));
        QVERIFY(last.size() > last.indexOf(QStringLiteral("lost: ")) + 6);  // the reason
    }

    // The settings block's secrets show as dots, and find does not find them while they do.
    void settingsSecretsMaskedAndNotFound() {
        Conversation c;
        QVERIFY(c.open());
        FindBar find(&c.view, &c.session.received());
        find.show();
        find.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&find));
        c.say("your code 4711\r\n");
        c.say(settingsBlock("4711", "0000", "\"apn\",\"user\",\"s3cret\""));
        const QString shown = c.view.shownText();
        QVERIFY(shown.contains(QStringLiteral("your code 4711")));
        QCOMPARE(shown.count(QStringLiteral("4711")), 1);
        QVERIFY(!shown.contains(QStringLiteral("s3cret")));
        QVERIFY(shown.contains(QChar(protocol::kFieldSeparator) + kDots4 +
                               QChar(protocol::kFieldSeparator) + kDots4));
        QVERIFY(shown.contains("\"apn\",\"user\",\"" + dots(6) + "\""));

        const qsizetype plainAt = c.session.received().bytes().indexOf("4711");
        const qsizetype secretAt = c.session.received().bytes().indexOf("4711", plainAt + 1);
        QVERIFY(c.view.isMasked(secretAt, secretAt + 4));
        QVERIFY(!c.view.isMasked(plainAt, plainAt + 4));
        find.open();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("4711"));
        QVERIFY(waitFor([&] { return !find.search().counting(); }));
        QCOMPARE(find.search().count(), 1);
        QCOMPARE(find.search().next(plainAt + 1), -1);
        QCOMPARE(find.search().previous(c.session.received().size()), plainAt);
        QCOMPARE(find.search().next(0), plainAt);

        // Shown secrets are found like any text.
        c.view.setSecretsShown(true);
        QVERIFY(waitFor([&] { return !find.search().counting(); }));
        QCOMPARE(find.search().count(), 2);
        QCOMPARE(find.search().next(plainAt + 1), secretAt);
        QVERIFY(c.view.shownText().contains(QStringLiteral("s3cret")));
    }

    // Commands, markers and error lines each in a colour of their own, on the green-on-black
    // log and on a light theme.
    void rowColours_data() {
        QTest::addColumn<QColor>("base");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QString>("hues");
        QTest::newRow("green on black") << QColor(Qt::black) << QColor(0, 255, 0) << "ygbrg";
        QTest::newRow("light theme") << QColor(Qt::white) << QColor(Qt::black) << "yybry";
    }
    void rowColours() {
        QFETCH(QColor, base);
        QFETCH(QColor, text);
        QFETCH(QString, hues);
        Conversation c;
        QPalette p = c.view.palette();
        p.setColor(QPalette::Base, base);
        p.setColor(QPalette::Text, text);
        c.view.setPalette(p);
        QVERIFY(c.open());
        c.say("OK ready\r\n");
        c.send("outsoutsouts\r\n");
        c.say("ERROR unknown command\r\nOK ready again\r\n");
        QTest::qWait(50);  // one frame
        // The marker, the received line, the command, the error, the received line.
        QCOMPARE(rowHues(c.view, 5), hues);
    }
};

QTEST_MAIN(TranscriptTest)
#include "test_transcript.moc"
