// The serial link on a real pseudo-terminal: opening, the connection guard, the command line,
// the receive path into the log, saving the log, and a device that goes away.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include "support/fixture.h"
#include "widgets/logview.h"

namespace {
bool statusIs(const AppWindow& w, const char* text, const QColor& colour) {
    return control<QLabel>(w, "Status")->text() == QLatin1String(text) &&
           readsAs(control<QLabel>(w, "Status")->palette().color(QPalette::WindowText), colour,
                   w.palette().color(QPalette::Window));
}
const QColor kRed(Qt::red);

// Types `text` key by key into `w`; a character with no key of its own comes as its text.
void typeText(QWidget* w, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(w, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}
const QColor kGreen(0, 128, 0);
}  // namespace

class SerialTest : public QObject {
    Q_OBJECT
  private slots:
    void startsClosedAndWritesNothing() {
        WindowFixture f;
        QVERIFY(f.device.ok());
        QVERIFY(!f.w().session().link().isOpen());
        QVERIFY(statusIs(f.w(), "Status: disconnected", kRed));
        QCOMPARE(f.device.read(100), QByteArray());
    }

    void openButtonToggles() {
        WindowFixture f;
        QVERIFY(f.connect());
        QVERIFY(statusIs(f.w(), "Status: connected", kGreen));
        control<QPushButton>(f.w(), "OpenComBtn")->click();
        QVERIFY(!f.w().session().link().isOpen());
        QVERIFY(statusIs(f.w(), "Status: disconnected", kRed));
        // The path is read at each open: a changed path is used by the next one.
        PtyPair other;
        control<PortComboBox>(f.w(), "ComBox")->setEditText(other.slavePath());
        QVERIFY(f.connect());
        control<QComboBox>(f.w(), "ComboBox")->setEditText(QStringLiteral("x"));
        control<QPushButton>(f.w(), "SendBtn")->click();
        QCOMPARE(other.read(), QByteArray("x\r"));
        QCOMPARE(f.device.read(100), QByteArray());
    }

    void guardDeclinedSendsNothing() {
        WindowFixture f;
        f.dialogs.answers.enqueue(false);
        control<QComboBox>(f.w(), "ComboBox")->setEditText(QStringLiteral("outs"));
        control<QPushButton>(f.w(), "SendBtn")->click();
        QCOMPARE(f.dialogs.kinds(), QStringList{QStringLiteral("question")});
        QCOMPARE(f.dialogs.shown[0].title, QStringLiteral("Warning"));
        QCOMPARE(f.dialogs.shown[0].text,
                 QStringLiteral("Velkor is not connected. Do you want to establish a connection?"));
        QCOMPARE(control<QComboBox>(f.w(), "ComboBox")->currentText(), QStringLiteral("outs"));
        QCOMPARE(control<QComboBox>(f.w(), "ComboBox")->count(), 0);
        QVERIFY(!f.w().session().link().isOpen());
        QCOMPARE(f.device.read(100), QByteArray());
    }

    void guardAcceptedOpensAndSends() {
        WindowFixture f;
        f.dialogs.answers.enqueue(true);
        control<QComboBox>(f.w(), "ComboBox")->setEditText(QStringLiteral("outs"));
        control<QPushButton>(f.w(), "SendBtn")->click();
        QCOMPARE(f.device.read(), QByteArray("outs\r"));
        QVERIFY(statusIs(f.w(), "Status: connected", kGreen));
        QCOMPARE(f.dialogs.count(QStringLiteral("question")), 1);
    }

    void failedOpenIsReportedOnce() {
        WindowFixture f;
        control<PortComboBox>(f.w(), "ComBox")
            ->setEditText(QStringLiteral("/dev/velkor-no-such-device"));
        f.dialogs.answers.enqueue(true);
        control<QComboBox>(f.w(), "ComboBox")->setEditText(QStringLiteral("outs"));
        control<QPushButton>(f.w(), "SendBtn")->click();
        QCOMPARE(f.dialogs.kinds(),
                 (QStringList{QStringLiteral("question"), QStringLiteral("error")}));
        const QString text = f.dialogs.last(QStringLiteral("error"))->text;
        QCOMPARE(text.section(QLatin1Char('\n'), 0, 0),
                 QStringLiteral("Could not open device /dev/velkor-no-such-device"));
        QVERIFY2(text.contains(QStringLiteral("no such device")), qPrintable(text));
        QVERIFY(statusIs(f.w(), "Status: disconnected", kRed));
        QCOMPARE(control<QComboBox>(f.w(), "ComboBox")->currentText(), QStringLiteral("outs"));
        QCOMPARE(control<QComboBox>(f.w(), "ComboBox")->count(), 0);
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
        control<PortComboBox>(f.w(), "ComBox")->setEditText(path);
        control<QPushButton>(f.w(), "OpenComBtn")->click();
        QVERIFY(!f.w().session().link().isOpen());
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
        AppWindow first(&firstDialogs), second(&secondDialogs);
        control<PortComboBox>(first, "ComBox")->setEditText(linkFirst ? link : device.slavePath());
        control<PortComboBox>(second, "ComBox")->setEditText(linkFirst ? device.slavePath() : link);
        control<QPushButton>(first, "OpenComBtn")->click();
        QVERIFY(first.session().link().isOpen());
        control<QPushButton>(second, "OpenComBtn")->click();
        QVERIFY(!second.session().link().isOpen());
        QCOMPARE(secondDialogs.kinds(), QStringList{QStringLiteral("error")});
        QVERIFY2(secondDialogs.last(QStringLiteral("error"))
                     ->text.contains(QStringLiteral("busy or locked")),
                 qPrintable(secondDialogs.last(QStringLiteral("error"))->text));
        // Once the first lets go, the second may have it.
        control<QPushButton>(first, "OpenComBtn")->click();
        control<QPushButton>(second, "OpenComBtn")->click();
        QVERIFY(second.session().link().isOpen());
    }

    // The command line as typed on the keyboard, each key to the widget holding the focus:
    // Return and keypad Enter send like SEND, the line goes out exactly as typed (no completion
    // from the history, no change of case), and only picking a history entry changes the text.
    void commandLineAsTyped() {
        WindowFixture f;
        QVERIFY(f.connect());
        f.w().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QComboBox* box = control<QComboBox>(f.w(), "ComboBox");
        clickAt(box);
        QCOMPARE(QApplication::focusWidget(), box);

        enum How { Return, KeypadEnter, Send };
        const struct {
            QString typed;
            How how;
            QByteArray sent;
        } steps[] = {
            {QStringLiteral("vinset=12.5"), Return, "vinset=12.5\r"},
            {QStringLiteral("vinset=1"), Send, "vinset=1\r"},  // a prefix of an earlier line
            {QStringLiteral("vinset=1"), KeypadEnter, "vinset=1\r"},
            {QStringLiteral("VERSION"), Return, "VERSION\r"},
            {QStringLiteral("ver"), Return, "ver\r"},
            {QStringLiteral("v"), KeypadEnter, "v\r"},
            {QStringLiteral(" name=Żuraw "), Return, " name=\xc5\xbburaw \r"},  // UTF-8
            {QString(), Return, "\r"},  // empty: a lone carriage return, no history entry
            {QString(), Send, "\r"},
        };
        for (const auto& step : steps) {
            typeText(QApplication::focusWidget(), step.typed);
            QCOMPARE(box->currentText(), step.typed);
            if (step.how == Send)
                QTest::mouseClick(control<QPushButton>(f.w(), "SendBtn"), Qt::LeftButton);
            else
                QTest::keyClick(QApplication::focusWidget(),
                                step.how == Return ? Qt::Key_Return : Qt::Key_Enter,
                                step.how == Return ? Qt::NoModifier : Qt::KeypadModifier);
            QCOMPARE(f.device.read(), step.sent);
            QCOMPARE(box->currentText(), QString());
            QCOMPARE(QApplication::focusWidget(), box);  // ready for the next line
        }
        QStringList history;
        for (int i = 0; i < box->count(); ++i)
            history.append(box->itemText(i));
        QCOMPARE(history, (QStringList{"vinset=12.5", "vinset=1", "vinset=1", "VERSION", "ver", "v",
                                       QStringLiteral(" name=Żuraw ")}));

        // Picking from the history fills the line and sends nothing; Return sends it.
        box->showPopup();
        QAbstractItemView* list = box->view();
        QVERIFY(QTest::qWaitForWindowExposed(list->window()));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(3, 0)).center());
        QCOMPARE(box->currentText(), QStringLiteral("VERSION"));
        QCOMPARE(f.device.read(100), QByteArray());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(f.device.read(), QByteArray("VERSION\r"));
    }

    // The port box starts with the last port that opened, offers the few before it, and starts
    // with the usual port when nothing opened yet.
    void portMemory() {
        QSettings(QStringLiteral("velkortools"), QStringLiteral("velkortools")).clear();
        ScriptedDialogs dialogs;
        auto openAndClose = [&](const QString& path) {
            AppWindow w(&dialogs);
            control<PortComboBox>(w, "ComBox")->setEditText(path);
            control<QPushButton>(w, "OpenComBtn")->click();
            const bool opened = w.session().link().isOpen();
            if (opened)
                control<QPushButton>(w, "OpenComBtn")->click();
            return opened;
        };
        QCOMPARE(control<PortComboBox>(AppWindow(&dialogs), "ComBox")->currentText(),
                 QStringLiteral("/dev/ttyACM0"));

        std::vector<std::unique_ptr<PtyPair>> ports;
        QStringList opened;
        for (int i = 0; i < PortComboBox::kRecentPorts + 1; ++i) {
            ports.push_back(std::make_unique<PtyPair>());
            QVERIFY(openAndClose(ports.back()->slavePath()));
            opened.prepend(ports.back()->slavePath());
        }
        QVERIFY(openAndClose(opened[2]));  // again: moves to the front, once
        opened.move(2, 0);
        QVERIFY(!openAndClose(QStringLiteral("/dev/velkor-no-such-device")));  // not remembered

        AppWindow w(&dialogs);
        PortComboBox* box = control<PortComboBox>(w, "ComBox");
        QCOMPARE(box->currentText(), opened.first());
        QCOMPARE(box->recent(), opened.mid(0, PortComboBox::kRecentPorts));
        box->setPortSource([] { return QStringList{}; });
        box->setSimulatorLink(QString());
        box->showPopup();
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items.append(box->itemText(i));
        box->hidePopup();
        QCOMPARE(items, opened.mid(0, PortComboBox::kRecentPorts));
    }

    void longPastedLineGoesOutWhole() {
        WindowFixture f;
        QVERIFY(f.connect());
        const QString text(100000, QLatin1Char('a'));
        control<QComboBox>(f.w(), "ComboBox")->setEditText(text);
        control<QPushButton>(f.w(), "SendBtn")->click();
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
        QCOMPARE(control<LogView>(f.w(), "Memo")->plainText(),
                 QStringLiteral("hello\nZałółw\nx\uFFFD\uFFFDy\n"));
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
        control<QAction>(f.w(), "MenuItem8")->trigger();
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), bytes);

        // Cancel in the save dialog writes nothing.
        f.dialogs.fileNames.enqueue(QString());
        control<QAction>(f.w(), "MenuItem8")->trigger();

        // An unwritable place: the error names the path, the log keeps its bytes.
        const QString bad = dir.filePath(QStringLiteral("missing/dir/log.txt"));
        f.dialogs.fileNames.enqueue(bad);
        control<QAction>(f.w(), "MenuItem8")->trigger();
        const ScriptedDialogs::Shown* error = f.dialogs.last(QStringLiteral("error"));
        QVERIFY(error);
        QVERIFY2(error->text.startsWith(QStringLiteral("Unable to create file \"") + bad + '"'),
                 qPrintable(error->text));
        QCOMPARE(f.w().log().bytes(), bytes);

        // CLEAR MEMO empties the log and puts the focus in the command line.
        control<QPushButton>(f.w(), "SendBtn")->setFocus();
        control<QPushButton>(f.w(), "ClearBtn")->click();
        QCOMPARE(f.w().log().size(), 0);
        QCOMPARE(control<LogView>(f.w(), "Memo")->plainText(), QString());
        QCOMPARE(QApplication::focusWidget(), control<QComboBox>(f.w(), "ComboBox"));

        // An empty log saves as an empty file.
        const QString empty = dir.filePath(QStringLiteral("empty.txt"));
        f.dialogs.fileNames.enqueue(empty);
        control<QAction>(f.w(), "MenuItem8")->trigger();
        QCOMPARE(QFileInfo(empty).size(), 0);
        QVERIFY(QFileInfo::exists(empty));

        // Memo > Clear works too.
        f.say("more");
        control<QAction>(f.w(), "MenuItem7")->trigger();
        QCOMPARE(f.w().log().size(), 0);
        QCOMPARE(f.dialogs.unexpected, 0);
    }

    void deviceVanishingClosesTheLink() {
        WindowFixture f;
        QVERIFY(f.connect());
        f.say("hello\r\n");
        f.device.closeMaster();
        QVERIFY(waitFor([&] { return !f.w().session().link().isOpen(); }, 5000));
        QVERIFY(statusIs(f.w(), "Status: disconnected", kRed));
        QCOMPARE(f.w().log().bytes(), QByteArray("hello\r\n"));
        // Told in the window, not by a box of its own.
        QStatusBar* bar = control<QStatusBar>(f.w(), "StatusBar1");
        QVERIFY(bar->currentMessage().startsWith(
            QStringLiteral("The connection to %1 was lost.").arg(f.device.slavePath())));
        QCOMPARE(control<QLabel>(f.w(), "Status")->toolTip(), bar->currentMessage());
        QCOMPARE(f.dialogs.count(QStringLiteral("notice")), 0);
        // A command now asks to connect again instead of writing into nothing.
        f.dialogs.answers.enqueue(false);
        control<QPushButton>(f.w(), "SendBtn")->click();
        QCOMPARE(f.dialogs.count(QStringLiteral("question")), 1);
    }

    void closingTheWindowClosesTheLink() {
        WindowFixture f;
        QVERIFY(f.connect());
        control<QAction>(f.w(), "MenuItem5")->trigger();
        QVERIFY(!f.w().session().link().isOpen());
        QVERIFY(!f.w().isVisible());
        // The label is left as it was.
        QVERIFY(statusIs(f.w(), "Status: connected", kGreen));
    }
};

QTEST_MAIN(SerialTest)
#include "test_serial.moc"
