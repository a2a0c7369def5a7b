// The serial link on a real pseudo-terminal: opening, the connection guard, the command line,
// the receive path into the log, saving the log, and a device that goes away.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include "support/fixture.h"
#include "widgets/logview.h"

namespace {
bool statusIs(const TFormProgram& w, const char* text, const QColor& colour) {
    return w.Status->text() == QLatin1String(text) &&
           w.Status->palette().color(QPalette::WindowText) == colour;
}
const QColor kRed(Qt::red);
const QColor kGreen(0, 128, 0);
}  // namespace

class SerialTest : public QObject {
    Q_OBJECT
  private slots:
    void startsClosedAndWritesNothing() {
        WindowFixture f;
        QVERIFY(f.device.ok());
        QVERIFY(!f.w().LazSerial->Active());
        QVERIFY(statusIs(f.w(), "Status: disconnected", kRed));
        QCOMPARE(f.device.read(100), QByteArray());
    }

    void openButtonToggles() {
        WindowFixture f;
        QVERIFY(f.connect());
        QVERIFY(statusIs(f.w(), "Status: connected", kGreen));
        f.w().OpenComBtn->click();
        QVERIFY(!f.w().LazSerial->Active());
        QVERIFY(statusIs(f.w(), "Status: disconnected", kRed));
        // The path is read at each open: a changed path is used by the next one.
        PtyPair other;
        f.w().ComBox->setEditText(other.slavePath());
        QVERIFY(f.connect());
        f.w().ComboBox->setEditText(QStringLiteral("x"));
        f.w().SendBtn->click();
        QCOMPARE(other.read(), QByteArray("x\r"));
        QCOMPARE(f.device.read(100), QByteArray());
    }

    void guardDeclinedSendsNothing() {
        WindowFixture f;
        f.dialogs.answers.enqueue(false);
        f.w().ComboBox->setEditText(QStringLiteral("outs"));
        f.w().SendBtn->click();
        QCOMPARE(f.dialogs.kinds(), QStringList{QStringLiteral("question")});
        QCOMPARE(f.dialogs.shown[0].title, QStringLiteral("Warning"));
        QCOMPARE(f.dialogs.shown[0].text,
                 QStringLiteral("Velkor not connected. Do You like establish conection?"));
        QCOMPARE(f.w().ComboBox->currentText(), QStringLiteral("outs"));
        QCOMPARE(f.w().ComboBox->count(), 0);
        QVERIFY(!f.w().LazSerial->Active());
        QCOMPARE(f.device.read(100), QByteArray());
    }

    void guardAcceptedOpensAndSends() {
        WindowFixture f;
        f.dialogs.answers.enqueue(true);
        f.w().ComboBox->setEditText(QStringLiteral("outs"));
        f.w().SendBtn->click();
        QCOMPARE(f.device.read(), QByteArray("outs\r"));
        QVERIFY(statusIs(f.w(), "Status: connected", kGreen));
        QCOMPARE(f.dialogs.count(QStringLiteral("question")), 1);
    }

    void failedOpenIsReportedOnce() {
        WindowFixture f;
        f.w().ComBox->setEditText(QStringLiteral("/dev/velkor-no-such-device"));
        f.dialogs.answers.enqueue(true);
        f.w().ComboBox->setEditText(QStringLiteral("outs"));
        f.w().SendBtn->click();
        QCOMPARE(f.dialogs.kinds(),
                 (QStringList{QStringLiteral("question"), QStringLiteral("error")}));
        const QString text = f.dialogs.last(QStringLiteral("error"))->text;
        QCOMPARE(text.section(QLatin1Char('\n'), 0, 0),
                 QStringLiteral("Could not open device /dev/velkor-no-such-device"));
        QVERIFY2(text.contains(QStringLiteral("no such device")), qPrintable(text));
        QVERIFY(statusIs(f.w(), "Status: disconnected", kRed));
        QCOMPARE(f.w().ComboBox->currentText(), QStringLiteral("outs"));
        QCOMPARE(f.w().ComboBox->count(), 0);
    }

    void openFailureReasons() {
        QTemporaryDir dir;
        const QString plain = dir.filePath(QStringLiteral("file"));
        QFile(plain).open(QIODevice::WriteOnly);
        QVERIFY(openFailureReason(dir.filePath(QStringLiteral("none")),
                                  QSerialPort::DeviceNotFoundError)
                    .contains(QStringLiteral("no such device")));
        QVERIFY(openFailureReason(plain, QSerialPort::OpenError)
                    .contains(QStringLiteral("not a serial device")));
        // A serial device we may use but cannot open is taken by someone else.
        PtyPair pty;
        QVERIFY(openFailureReason(pty.slavePath(), QSerialPort::PermissionError)
                    .contains(QStringLiteral("busy or locked")));
    }

    // Anything that is no terminal is refused by name before the link is opened.
    void notASerialDevice_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("/dev/null") << QStringLiteral("/dev/null");
        QTest::newRow("/dev/zero") << QStringLiteral("/dev/zero");
        QTest::newRow("/dev/ptmx, the pseudo-terminal multiplexer") << QStringLiteral("/dev/ptmx");
        QTest::newRow("a regular file") << QStringLiteral("FILE");
        QTest::newRow("a directory") << QStringLiteral("DIR");
        QTest::newRow("a link to /dev/null") << QStringLiteral("LINK");
    }
    void notASerialDevice() {
        QFETCH(QString, path);
        QTemporaryDir dir;
        if (path == QLatin1String("FILE")) {
            path = dir.filePath(QStringLiteral("file"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (path == QLatin1String("DIR")) {
            path = dir.path();
        } else if (path == QLatin1String("LINK")) {
            path = dir.filePath(QStringLiteral("link"));
            QVERIFY(QFile::link(QStringLiteral("/dev/null"), path));
        }
        WindowFixture f;
        f.w().ComBox->setEditText(path);
        f.w().OpenComBtn->click();
        QVERIFY(!f.w().LazSerial->Active());
        QVERIFY(statusIs(f.w(), "Status: disconnected", kRed));
        QCOMPARE(f.dialogs.kinds(), QStringList{QStringLiteral("error")});
        QCOMPARE(f.dialogs.last(QStringLiteral("error"))->text,
                 QStringLiteral("Could not open device %1\nThis path is not a serial device.")
                     .arg(path));
    }

    // The same device through a symbolic link and by its real path is one device: the second
    // open is refused as busy, whichever comes first.
    void oneDeviceThroughASymlinkIsBusy_data() {
        QTest::addColumn<bool>("linkFirst");
        QTest::newRow("link first, real path second") << true;
        QTest::newRow("real path first, link second") << false;
    }
    void oneDeviceThroughASymlinkIsBusy() {
        QFETCH(bool, linkFirst);
        PtyPair device;
        QTemporaryDir dir;
        const QString link = dir.filePath(QStringLiteral("velkor"));
        QVERIFY(QFile::link(device.slavePath(), link));
        ScriptedDialogs firstDialogs, secondDialogs;
        TFormProgram first(&firstDialogs), second(&secondDialogs);
        first.ComBox->setEditText(linkFirst ? link : device.slavePath());
        second.ComBox->setEditText(linkFirst ? device.slavePath() : link);
        first.OpenComBtn->click();
        QVERIFY(first.LazSerial->Active());
        second.OpenComBtn->click();
        QVERIFY(!second.LazSerial->Active());
        QCOMPARE(secondDialogs.kinds(), QStringList{QStringLiteral("error")});
        QVERIFY2(secondDialogs.last(QStringLiteral("error"))
                     ->text.contains(QStringLiteral("busy or locked")),
                 qPrintable(secondDialogs.last(QStringLiteral("error"))->text));
        // Once the first lets go, the second may have it.
        first.OpenComBtn->click();
        second.OpenComBtn->click();
        QVERIFY(second.LazSerial->Active());
    }

    void commandLineBytesAndHistory() {
        WindowFixture f;
        QVERIFY(f.connect());
        QLineEdit* line = f.w().ComboBox->lineEdit();

        f.w().ComboBox->setEditText(QStringLiteral("outs"));
        QTest::keyClick(line, Qt::Key_Return);
        QCOMPARE(f.device.read(), QByteArray("outs\r"));

        f.w().ComboBox->setEditText(QStringLiteral(" name=Żuraw "));  // sent exactly, UTF-8
        f.w().SendBtn->click();
        QCOMPARE(f.device.read(), QByteArray(" name=\xc5\xbburaw \r"));

        f.w().SendBtn->click();  // empty: a lone carriage return, no history entry
        QCOMPARE(f.device.read(), QByteArray("\r"));

        f.w().ComboBox->setEditText(QStringLiteral("outs"));
        QTest::keyClick(line, Qt::Key_Enter);
        QCOMPARE(f.device.read(), QByteArray("outs\r"));

        QStringList history;
        for (int i = 0; i < f.w().ComboBox->count(); ++i)
            history.append(f.w().ComboBox->itemText(i));
        QCOMPARE(history, (QStringList{QStringLiteral("outs"), QStringLiteral(" name=Żuraw "),
                                       QStringLiteral("outs")}));
        QCOMPARE(f.w().ComboBox->currentText(), QString());

        // Picking from the history only fills the line.
        f.w().ComboBox->setCurrentIndex(1);
        QCOMPARE(f.device.read(100), QByteArray());
    }

    void longPastedLineGoesOutWhole() {
        WindowFixture f;
        QVERIFY(f.connect());
        const QString text(100000, QLatin1Char('a'));
        f.w().ComboBox->setEditText(text);
        f.w().SendBtn->click();
        QCOMPARE(f.device.read(200, 5000), text.toLatin1() + '\r');
    }

    void receivedBytesGoToTheLogExactly() {
        WindowFixture f;
        QVERIFY(f.connect());
        // A line in two pieces, a character split over two reads, a "\r\n" split over two reads,
        // a lone "\r", bytes that are not UTF-8 and a NUL.
        const QList<QByteArray> pieces = {"hel", "lo\r", "\nZa\xc5", "\x82\xc3\xb3\xc5\x82w\rx",
                                          QByteArray("\xff\0y\n", 4)};
        QByteArray all;
        for (const QByteArray& p : pieces) {
            f.say(p);
            all += p;
            QCOMPARE(f.w().log().bytes(), all);
        }
        QCOMPARE(f.w().Memo->plainText(), QStringLiteral("hello\nZałółw\nx\uFFFD\uFFFDy\n"));
        QCOMPARE(f.w().log().lineCount(), 4);
    }

    void clearAndSave() {
        WindowFixture f;
        QVERIFY(f.connect());
        QTemporaryDir dir;
        const QByteArray bytes("a\r\nb\rc\xff\n", 9);
        f.say(bytes);

        const QString path = dir.filePath(QStringLiteral("log.txt"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("something much longer that was here before");
        old.close();
        f.dialogs.fileNames.enqueue(path);
        f.w().MenuItem8->trigger();
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), bytes);

        // Cancel in the save dialog writes nothing.
        f.dialogs.fileNames.enqueue(QString());
        f.w().MenuItem8->trigger();

        // An unwritable place: the error names the path, the log keeps its bytes.
        const QString bad = dir.filePath(QStringLiteral("missing/dir/log.txt"));
        f.dialogs.fileNames.enqueue(bad);
        f.w().MenuItem8->trigger();
        const ScriptedDialogs::Shown* error = f.dialogs.last(QStringLiteral("error"));
        QVERIFY(error);
        QVERIFY2(error->text.startsWith(QStringLiteral("Unable to create file \"") + bad + '"'),
                 qPrintable(error->text));
        QCOMPARE(f.w().log().bytes(), bytes);

        // CLEAR MEMO empties the log and puts the focus in the command line.
        f.w().SendBtn->setFocus();
        f.w().ClearBtn->click();
        QCOMPARE(f.w().log().size(), 0);
        QCOMPARE(f.w().Memo->plainText(), QString());
        QVERIFY(f.w().ComboBox->hasFocus() ||
                QApplication::focusWidget() == f.w().ComboBox->lineEdit());

        // An empty log saves as an empty file.
        const QString empty = dir.filePath(QStringLiteral("empty.txt"));
        f.dialogs.fileNames.enqueue(empty);
        f.w().MenuItem8->trigger();
        QCOMPARE(QFileInfo(empty).size(), 0);
        QVERIFY(QFileInfo::exists(empty));

        // Memo > Clear works too.
        f.say("more");
        f.w().MenuItem7->trigger();
        QCOMPARE(f.w().log().size(), 0);
        QCOMPARE(f.dialogs.unexpected, 0);
    }

    void deviceVanishingClosesTheLink() {
        WindowFixture f;
        QVERIFY(f.connect());
        f.say("hello\r\n");
        f.device.closeMaster();
        QVERIFY(waitFor([&] { return !f.w().LazSerial->Active(); }, 5000));
        QVERIFY(statusIs(f.w(), "Status: disconnected", kRed));
        QCOMPARE(f.w().log().bytes(), QByteArray("hello\r\n"));
        // Told in the window, not by a box of its own.
        QVERIFY(f.w().StatusBar1->currentMessage().startsWith(
            QStringLiteral("The connection to %1 was lost.").arg(f.device.slavePath())));
        QCOMPARE(f.w().Status->toolTip(), f.w().StatusBar1->currentMessage());
        QCOMPARE(f.dialogs.count(QStringLiteral("notice")), 0);
        // A command now asks to connect again instead of writing into nothing.
        f.dialogs.answers.enqueue(false);
        f.w().SendBtn->click();
        QCOMPARE(f.dialogs.count(QStringLiteral("question")), 1);
    }

    void closingTheWindowClosesTheLink() {
        WindowFixture f;
        QVERIFY(f.connect());
        f.w().MenuItem5->trigger();
        QVERIFY(!f.w().LazSerial->Active());
        QVERIFY(!f.w().isVisible());
        // The label is left as it was.
        QVERIFY(statusIs(f.w(), "Status: connected", kGreen));
    }
};

QTEST_MAIN(SerialTest)
#include "test_serial.moc"
