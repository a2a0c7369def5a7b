// The serial link on a real pseudo-terminal: opening, the connection guard, the command line,
// the receive path into the log, saving the log, and a device that goes away.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "device/reconnect.h"
#include "link/portlist.h"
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

// The ports every new port box sees while it lives, in place of the machine's own.
struct DescribedPorts {
    QList<PortEntry> present;
    DescribedPorts() {
        PortComboBox::setDefaultPortSource([this] { return present; });
    }
    ~DescribedPorts() { PortComboBox::setDefaultPortSource({}); }
};

void clearUserSettings() {
    QSettings(QStringLiteral("velkortools"), QStringLiteral("velkortools")).clear();
}

QString statusMessage(const AppWindow& w) {
    return control<QStatusBar>(w, "StatusBar1")->currentMessage();
}

// Nothing is watched or retried for a lost device.
bool notAwaiting(const AppWindow& w) {
    const auto* reconnect = w.findChild<DeviceReconnect*>();
    return !control<QTimer>(w, "ReconnectRetry")->isActive() &&
           reconnect->findChild<QFileSystemWatcher*>()->directories().isEmpty();
}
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
        QCOMPARE(f.dialogs.shown[0].title, QStringLiteral("Not connected"));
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
        // A foreseen failure: a plain message with the reason, never the report that offers to
        // end the program.
        QCOMPARE(f.dialogs.kinds(),
                 (QStringList{QStringLiteral("question"), QStringLiteral("message")}));
        const QString text = f.dialogs.last(QStringLiteral("message"))->text;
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
        QCOMPARE(f.dialogs.kinds(), QStringList{QStringLiteral("message")});
        QCOMPARE(f.dialogs.last(QStringLiteral("message"))->text,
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
        QCOMPARE(secondDialogs.kinds(), QStringList{QStringLiteral("message")});
        QVERIFY2(secondDialogs.last(QStringLiteral("message"))
                     ->text.contains(QStringLiteral("busy or locked")),
                 qPrintable(secondDialogs.last(QStringLiteral("message"))->text));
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
            // A line that changes a setting is followed by the settings read.
            {QStringLiteral("vinset=12.5"), Return, "vinset=12.5\rsetread\r\n"},
            {QStringLiteral("vinset=1"), Send, "vinset=1\rsetread\r\n"},  // a prefix of one before
            {QStringLiteral("vinset=1"), KeypadEnter, "vinset=1\rsetread\r\n"},
            {QStringLiteral("VERSION"), Return, "VERSION\r"},
            {QStringLiteral("ver"), Return, "ver\r"},
            {QStringLiteral("v"), KeypadEnter, "v\r"},
            {QStringLiteral(" name=Żuraw "), Return,
             " name=\xc5\xbburaw \rsetread\r\n"},  // UTF-8; the device reads the name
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
        box->setPortSource([] { return QList<PortEntry>{}; });
        box->setSimulatorLink(QString());
        box->showPopup();
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items.append(box->itemText(i));
        box->hidePopup();
        QCOMPARE(items, opened.mid(0, PortComboBox::kRecentPorts));
    }

    // Where a device with a known serial number is now.
    void locateDevice_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QStringList>("ports");  // "path serial [byId]" each
        QTest::addColumn<QString>("found");
        const QString acm0 = "/dev/ttyACM0", acm1 = "/dev/ttyACM1";
        const QString byId = "/dev/serial/by-id/usb-Velkor-X1";
        QTest::newRow("still there") << acm0 << "X1" << QStringList{"/dev/ttyACM0 X1"} << acm0;
        QTest::newRow("moved to another node")
            << acm0 << "X1" << QStringList{"/dev/ttyACM0 Y2", "/dev/ttyACM1 X1"} << acm1;
        QTest::newRow("its node gone, the serial elsewhere")
            << acm0 << "X1" << QStringList{"/dev/ttyACM1 X1"} << acm1;
        QTest::newRow("remembered by its stable name")
            << byId << "X1" << QStringList{"/dev/ttyACM1 X1 " + byId} << byId;
        QTest::newRow("another device at the node, ours nowhere")
            << acm0 << "X1" << QStringList{"/dev/ttyACM0 Y2"} << QString();
        QTest::newRow("nothing present") << acm0 << "X1" << QStringList{} << QString();
        QTest::newRow("no serial known, node listed")
            << acm0 << QString() << QStringList{"/dev/ttyACM0 Y2"} << acm0;
        QTest::newRow("no serial known, node gone") << "/dev/velkor-no-such-node" << QString()
                                                    << QStringList{"/dev/ttyACM0 Y2"} << QString();
        QTest::newRow("a node that is not listed but exists")
            << "/dev/null"
            << "X1" << QStringList{"/dev/ttyACM0 Y2"} << "/dev/null";
        QTest::newRow("a node without a serial of its own")
            << acm0 << "X1" << QStringList{"/dev/ttyACM0 -"} << acm0;
    }
    void locateDevice() {
        QFETCH(QString, path);
        QFETCH(QString, serial);
        QFETCH(QStringList, ports);
        QFETCH(QString, found);
        QList<PortEntry> present;
        for (const QString& port : ports) {
            const QStringList parts = port.split(' ');
            present.append({parts[0], parts.value(2), "Velkor", "GSM IO",
                            parts[1] == "-" ? QString() : parts[1]});
        }
        QCOMPARE(::locateDevice(present, path, serial), found);
    }

    void portDescription_data() {
        QTest::addColumn<QString>("maker");
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("shown");
        QTest::newRow("all three") << "Velkor"
                                   << "GSM IO"
                                   << "V1"
                                   << "Velkor GSM IO, serial V1";
        QTest::newRow("product names the maker") << "Velkor"
                                                 << "velkor GSM IO"
                                                 << "V1"
                                                 << "velkor GSM IO, serial V1";
        QTest::newRow("maker only") << "FTDI" << QString() << QString() << "FTDI";
        QTest::newRow("serial only") << QString() << QString() << "V1"
                                     << "serial V1";
        QTest::newRow("nothing") << QString() << QString() << QString() << QString();
    }
    void portDescription() {
        QFETCH(QString, maker);
        QFETCH(QString, product);
        QFETCH(QString, serial);
        QFETCH(QString, shown);
        QCOMPARE(::portDescription({"/dev/ttyACM0", {}, maker, product, serial}), shown);
    }

    // The port opened last is offered at start-up; when its device (known by its USB serial
    // number) is now under another node, that node is offered and the status bar says so.
    void portFoundAgainBySerialNumber_data() {
        QTest::addColumn<QString>("nowAt");  // "first", "second" or "nowhere"
        QTest::newRow("same node") << "first";
        QTest::newRow("another node") << "second";
        QTest::newRow("not present") << "nowhere";
    }
    void portFoundAgainBySerialNumber() {
        QFETCH(QString, nowAt);
        clearUserSettings();
        ScriptedDialogs dialogs;
        PtyPair first, second;
        DescribedPorts ports;
        ports.present = {{first.slavePath(), {}, "Velkor", "GSM IO", "V77"}};
        {
            AppWindow w(&dialogs);
            control<PortComboBox>(w, "ComBox")->setEditText(first.slavePath());
            control<QPushButton>(w, "OpenComBtn")->click();
            QVERIFY(w.session().isOpen());
        }
        if (nowAt == "second")
            ports.present = {{first.slavePath(), {}, "Other", "Modem", "Q1"},
                             {second.slavePath(), {}, "Velkor", "GSM IO", "V77"}};
        else if (nowAt == "nowhere")
            ports.present = {{first.slavePath(), {}, "Other", "Modem", "Q1"}};
        AppWindow w(&dialogs);
        auto* box = control<PortComboBox>(w, "ComBox");
        if (nowAt == "second") {
            QCOMPARE(box->currentText(), second.slavePath());
            const QString said =
                QStringLiteral("The device with serial number V77 is now at %1 (it was at %2).")
                    .arg(second.slavePath(), first.slavePath());
            QCOMPARE(statusMessage(w), said);
            QVERIFY(box->toolTip().contains(said));
            control<QPushButton>(w, "OpenComBtn")->click();
            QCOMPARE(w.session().link().path(), second.slavePath());
        } else {
            QCOMPARE(box->currentText(), first.slavePath());
            QCOMPARE(statusMessage(w), QString());
        }
        QCOMPARE(dialogs.unexpected, 0);
    }

    // With Reconnect Automatically, a device that went away is opened again when its node comes
    // back (a link re-pointed to a new pseudo-terminal, as udev re-makes a node); a close by the
    // user, or the choice off, leaves the link closed and watches nothing.
    void reconnectsAtTheSamePath() {
        clearUserSettings();
        ScriptedDialogs dialogs;
        QTemporaryDir dir;
        const QString link = dir.filePath(QStringLiteral("velkor"));
        auto device = std::make_unique<PtyPair>();
        QVERIFY(QFile::link(device->slavePath(), link));
        auto w = std::make_unique<AppWindow>(&dialogs);
        auto* choice = control<QAction>(*w, "ReconnectAutomatically");
        QVERIFY(choice->isCheckable());
        QVERIFY(!choice->isChecked());  // off until chosen
        choice->trigger();
        w = std::make_unique<AppWindow>(&dialogs);  // remembered
        QVERIFY(control<QAction>(*w, "ReconnectAutomatically")->isChecked());
        control<PortComboBox>(*w, "ComBox")->setEditText(link);
        control<QPushButton>(*w, "OpenComBtn")->click();
        QVERIFY(w->session().isOpen());
        QVERIFY(notAwaiting(*w));

        // Unplugged: its node goes; then a new one at the same path.
        device->closeMaster();
        QVERIFY(waitFor([&] { return !w->session().isOpen(); }));
        QFile::remove(link);
        QVERIFY2(statusMessage(*w).endsWith("It is opened again when the device comes back."),
                 qPrintable(statusMessage(*w)));
        device = std::make_unique<PtyPair>();
        QVERIFY(QFile::link(device->slavePath(), link));
        QVERIFY(waitFor([&] { return w->session().isOpen(); }, 5000));
        QCOMPARE(statusMessage(*w), QStringLiteral("Reconnected to %1.").arg(link));
        QVERIFY(statusIs(*w, "Status: connected", kGreen));
        // The log says so: a loss, then the tool's own open; the user's opens are plain.
        const Transcript& said = w->session().transcript();
        QVERIFY(said.count() >= 3);
        QCOMPARE(said.entry(said.count() - 2).kind, Transcript::Kind::Lost);
        QCOMPARE(Transcript::happened(said.entry(said.count() - 1)),
                 QStringLiteral("Reconnected automatically to %1").arg(link));
        QCOMPARE(Transcript::happened(said.entry(0)), QStringLiteral("Connected to %1").arg(link));
        QVERIFY(notAwaiting(*w));
        control<QComboBox>(*w, "ComboBox")->setEditText(QStringLiteral("outs"));
        control<QPushButton>(*w, "SendBtn")->click();
        QCOMPARE(device->read(), QByteArray("outs\r"));

        // Closed by the user: not awaited.
        control<QPushButton>(*w, "OpenComBtn")->click();
        QVERIFY(!w->session().isOpen());
        QVERIFY(notAwaiting(*w));

        // Lost with the choice off: not awaited either.
        control<QPushButton>(*w, "OpenComBtn")->click();
        QVERIFY(w->session().isOpen());
        control<QAction>(*w, "ReconnectAutomatically")->trigger();
        device->closeMaster();
        QVERIFY(waitFor([&] { return !w->session().isOpen(); }));
        QVERIFY(notAwaiting(*w));
        QVERIFY(!statusMessage(*w).contains("opened again"));
        QCOMPARE(dialogs.unexpected, 0);
    }

    // The device comes back under another node: found by its USB serial number.
    void reconnectsBySerialNumber() {
        clearUserSettings();
        QSettings(QStringLiteral("velkortools"), QStringLiteral("velkortools"))
            .setValue(QStringLiteral("ports/reconnect"), true);
        ScriptedDialogs dialogs;
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("ttyACM0"));
        const QString second = dir.filePath(QStringLiteral("ttyACM1"));
        DescribedPorts ports;
        ports.present = {{first, {}, "Velkor", "GSM IO", "V77"}};
        auto device = std::make_unique<PtyPair>();
        QVERIFY(QFile::link(device->slavePath(), first));
        AppWindow w(&dialogs);
        control<PortComboBox>(w, "ComBox")->setEditText(first);
        control<QPushButton>(w, "OpenComBtn")->click();
        QVERIFY(w.session().isOpen());

        device->closeMaster();
        QVERIFY(waitFor([&] { return !w.session().isOpen(); }));
        QFile::remove(first);
        device = std::make_unique<PtyPair>();
        ports.present = {{second, {}, "Velkor", "GSM IO", "V77"}};
        QVERIFY(QFile::link(device->slavePath(), second));
        QVERIFY(waitFor([&] { return w.session().isOpen(); }, 5000));
        QCOMPARE(w.session().link().path(), second);
        QCOMPARE(control<PortComboBox>(w, "ComBox")->currentText(), second);
        QCOMPARE(statusMessage(w), QStringLiteral("Reconnected to %1 (serial V77).").arg(second));
        control<QComboBox>(w, "ComboBox")->setEditText(QStringLiteral("outs"));
        control<QPushButton>(w, "SendBtn")->click();
        QCOMPARE(device->read(), QByteArray("outs\r"));
        QCOMPARE(dialogs.unexpected, 0);
        clearUserSettings();  // the windows of the later tests start without the choice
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

    // The authorities for TLS ports are chosen once from the File menu and kept for the next
    // start; a folder is refused and changes nothing.
    void certificateAuthoritiesRemembered() {
        QSettings(QStringLiteral("velkortools"), QStringLiteral("velkortools")).clear();
        QTemporaryDir dir;
        const QString pem = dir.filePath(QStringLiteral("site-ca.pem"));
        QFile file(pem);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("-----BEGIN CERTIFICATE-----\n");
        file.close();
        {
            WindowFixture f;
            QCOMPARE(f.w().session().link().caFile(), QString());
            f.dialogs.fileNames.enqueue(dir.path());
            control<QAction>(f.w(), "MenuCaFile")->trigger();
            QCOMPARE(f.dialogs.count(QStringLiteral("message")), 1);
            QCOMPARE(f.w().session().link().caFile(), QString());
            f.dialogs.fileNames.enqueue(pem);
            control<QAction>(f.w(), "MenuCaFile")->trigger();
            QCOMPARE(f.w().session().link().caFile(), pem);
            QCOMPARE(f.dialogs.count(QStringLiteral("message")), 1);
            QCOMPARE(f.dialogs.unexpected, 0);
        }
        WindowFixture again;
        QCOMPARE(again.w().session().link().caFile(), pem);
        QSettings(QStringLiteral("velkortools"), QStringLiteral("velkortools")).clear();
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
