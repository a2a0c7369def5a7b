// The pages show what the device holds now, against the real simulator and a pseudo-terminal:
// opening the link reads what the page in front shows, a change is followed by the read that
// shows it (the value sent marked until then, a value the device keeps otherwise marked after),
// another device's values never show as this one's, F5 reads again, the window says which device
// it talks to, trends keep one device's samples, and entering a page asks to connect once.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "support/blocks.h"
#include "support/fixture.h"
#include "support/simprocess.h"
#include "trend/samples.h"
#include "widgets/checkgroup.h"
#include "widgets/devicevalue.h"
#include "widgets/listbox.h"

namespace {

constexpr int kAnswerMs = 5000;

// The window on its own simulator, started with `args`; the link not opened yet.
struct SimWindow : WindowFixture {
    QTemporaryDir dir;
    Sim sim;
    bool start(const QStringList& args = {}, const QString& name = QStringLiteral("dev")) {
        if (!sim.start(dir.path(), name, args))
            return false;
        control<PortComboBox>(*window, "ComBox")->setEditText(sim.link);
        return true;
    }
    // What the device read since the last call, as its trace escapes it ("setread\r\n").
    QByteArray news() {
        const QByteArray all = sim.receivedEscaped().value_or(QByteArray());
        const QByteArray out = all.mid(seen_);
        seen_ = all.size();
        return out;
    }
    // Waits until the device has read `want` since the last call; returns what it read.
    QByteArray newsOf(const QByteArray& want) {
        QByteArray got;
        waitFor(
            [&] {
                got += news();
                return got.size() >= want.size();
            },
            kAnswerMs);
        QTest::qWait(100);  // and nothing after it
        return got + news();
    }

  private:
    qsizetype seen_ = 0;
};

QString textOf(AppWindow& w, const QString& name) {
    return control<QLabel>(w, name)->text();
}

bool hidden(AppWindow& w, const QString& name) {
    return control(w, name)->isHidden();
}

}  // namespace

class LiveStateTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        // A window starts without Reconnect Automatically unless a test asks for it.
        QSettings(QStringLiteral("velkortools"), QStringLiteral("velkortools")).clear();
    }

    // With each page in front, opening the link sends that page's read and the page fills; a
    // link opened again shows the values as read before until its read brings them afresh,
    // which ends the note and the greying.
    void openingReadsThePageInFront_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QByteArray>("read");  // as the device's trace shows it
        QTest::addColumn<QString>("value");    // a control of the page the read fills
        QTest::addColumn<QString>("shown");    // what it shows of the factory state
        QTest::newRow("Control Panel")
            << "ControlPanel" << QByteArray("setread\\r\\ninpread\\r\\n") << "Inp4conValue"
            << "not counting";
        QTest::newRow("Events Config")
            << "EventsConfig" << QByteArray("setread\\r\\n") << "VinsetValue"
            << "11.5 V";
        QTest::newRow("General Settings") << "Setting" << QByteArray("setread\\r\\n") << "NameValue"
                                          << "Velkor";
        QTest::newRow("GSM Settings")
            << "GsmConfiguration" << QByteArray("setread\\r\\n") << "ConfirmValue"
            << "off";
        QTest::newRow("Number Settings")
            << "NumbersSettings" << QByteArray("numread=1\\r\\n") << "ListBoxNumRead1"
            << "";
        QTest::newRow("Console") << "Console" << QByteArray() << ""
                                 << "";
    }
    void openingReadsThePageInFront() {
        QFETCH(QString, page);
        QFETCH(QByteArray, read);
        QFETCH(QString, value);
        QFETCH(QString, shown);
        SimWindow f;
        QVERIFY2(f.start(), qPrintable(f.sim.failure));
        AppWindow& w = f.w();
        // Brought to the front while closed: one question, No, nothing read.
        const bool reads = !read.isEmpty();
        if (reads)
            f.dialogs.answers.enqueue(false);
        selectPage(w, page);
        QCOMPARE(f.dialogs.count(QStringLiteral("question")), reads ? 1 : 0);

        const auto filled = [&] {
            if (value.isEmpty())
                return true;
            if (auto* list = qobject_cast<ListBox*>(control(w, value)))
                return list->count() == 5;  // the simulator's slots
            return textOf(w, value) == shown;
        };
        QVERIFY(f.connect());
        QCOMPARE(f.newsOf(read), read);
        QVERIFY(waitFor(filled, kAnswerMs));
        const QString note = page + QStringLiteral("LastRead");
        QVERIFY(hidden(w, note));

        // Closed: the values stay, greyed, with the time they were read.
        control<QPushButton>(w, "OpenComBtn")->click();
        QVERIFY(!w.session().isOpen());
        if (reads && page != QLatin1String("NumbersSettings")) {
            QVERIFY(!hidden(w, note));
            QVERIFY2(textOf(w, note).startsWith(QStringLiteral("Not connected: ")),
                     qPrintable(textOf(w, note)));
            QVERIFY(devicemark::isStale(control(w, value)));
        }
        // Opened again: the page's read, and the values are fresh again.
        QVERIFY(f.connect());
        QCOMPARE(f.newsOf(read), read);
        if (page == QLatin1String("ControlPanel"))
            QVERIFY(waitFor([&] { return hidden(w, "ReadoutLastRead"); }, kAnswerMs));
        if (reads && page != QLatin1String("NumbersSettings")) {
            QVERIFY(waitFor([&] { return hidden(w, note); }, kAnswerMs));
            QVERIFY(!devicemark::isStale(control(w, value)));
            QVERIFY(filled());
        }
        QCOMPARE(f.dialogs.count(QStringLiteral("question")), reads ? 1 : 0);
        QCOMPARE(f.dialogs.unexpected, 0);
    }

    // A device that wants its code answers the open's reads with its prompt; once it has taken
    // the code, the page in front is read and fills. A code it refuses reads nothing.
    void aDeviceThatWantsItsCodeIsReadAfterTheLogin() {
        SimWindow f;
        QVERIFY2(f.start({"--code", "1234"}), qPrintable(f.sim.failure));
        AppWindow& w = f.w();
        f.dialogs.answers.enqueue(false);  // not connected yet: no
        selectPage(w, QStringLiteral("Setting"));
        f.dialogs.inputs.enqueue(QStringLiteral("9999"));  // refused: the prompt comes again
        f.dialogs.inputs.enqueue(QStringLiteral("1234"));
        QVERIFY(f.connect());
        QVERIFY(waitFor([&] { return f.dialogs.count(QStringLiteral("input")) == 2; }, kAnswerMs));
        QCOMPARE(f.newsOf("setread\\r\\n9999\\r\\n1234\\r\\nsetread\\r\\n"),
                 QByteArray("setread\\r\\n9999\\r\\n1234\\r\\nsetread\\r\\n"));
        QVERIFY(
            waitFor([&] { return textOf(w, "NameValue") == QStringLiteral("Velkor"); }, kAnswerMs));
        QCOMPARE(f.dialogs.unexpected, 0);
    }

    // A change on each page is followed by its read: until the read comes the value sent shows,
    // marked, then the device's.
    void aChangeIsFollowedByItsRead_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("input");  // the answer to its box; none without
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");  // once read back
        QTest::newRow("VIN threshold") << "EventsConfig"
                                       << "BtVIN"
                                       << "12.5" << QByteArray("vinset=12.5") << "VinsetValue"
                                       << "12.5 V";
        QTest::newRow("VIN hysteresis") << "EventsConfig"
                                        << "BtHis"
                                        << "0.8" << QByteArray("vinhis=0.8") << "VinhisValue"
                                        << "0.8 V";
        QTest::newRow("VIN monitoring")
            << "EventsConfig"
            << "vinmonon" << QString() << QByteArray("vinmon=1") << "VinmonValue"
            << "on";
        QTest::newRow("name") << "Setting"
                              << "ZmienNazwe"
                              << "Pump 9" << QByteArray("name=Pump 9") << "NameValue"
                              << "Pump 9";
        QTest::newRow("sending interval")
            << "Setting"
            << "Bthttpautosend"
            << "60" << QByteArray("httpautosend=60") << "HttpautosendValue"
            << "60 s";
        QTest::newRow("HTTP version")
            << "Setting"
            << "httpver10" << QString() << QByteArray("httpver=0") << "HttpverValue"
            << "HTTP 1.0";
        QTest::newRow("SMS confirmation")
            << "GsmConfiguration"
            << "BtConfirm" << QString() << QByteArray("confirm=1") << "ConfirmValue"
            << "on";
        QTest::newRow("numbers receiving SMS") << "NumbersSettings"
                                               << "IloscNumerow"
                                               << "2" << QByteArray("acnumber=2") << "AcnumberValue"
                                               << "2";
        QTest::newRow("pulse counting")
            << "ControlPanel"
            << "BtINP4CON" << QString() << QByteArray("inp4con=1") << "Inp4conValue"
            << "counting";
    }
    void aChangeIsFollowedByItsRead() {
        QFETCH(QString, page);
        QFETCH(QString, button);
        QFETCH(QString, input);
        QFETCH(QByteArray, sent);
        QFETCH(QString, value);
        QFETCH(QString, shown);
        SimWindow f;
        QVERIFY2(f.start(), qPrintable(f.sim.failure));
        AppWindow& w = f.w();
        QVERIFY(f.connect());
        // The settings read first (Number Settings reads only the numbers on entry).
        selectPage(w, "Setting");
        QVERIFY(waitFor([&] { return w.session().state().settingsKnown(); }, kAnswerMs));
        selectPage(w, page);
        auto* shownValue = control<DeviceValue>(w, value);
        QVERIFY(waitFor([&] { return w.session().state().settingsFresh(); }, kAnswerMs));
        QTest::qWait(200);  // the page's own read answered too
        QVERIFY(shownValue->known());
        QVERIFY(shownValue->text() != shown);
        f.news();

        if (!input.isNull())
            f.dialogs.inputs.enqueue(input);
        control<QPushButton>(w, button)->click();
        // Sent, not read back yet: the value sent, marked, in the text, the tooltip and what a
        // screen reader says.
        QCOMPARE(shownValue->text(), shown + QStringLiteral(" (sent, not read back yet)"));
        QCOMPARE(devicemark::readBack(shownValue), devicemark::ReadBack::Pending);
        QVERIFY(shownValue->font().italic());
        QVERIFY(shownValue->toolTip().contains(QStringLiteral("not read back yet")));
        QVERIFY(shownValue->accessibleDescription().contains(QStringLiteral("not read back yet")));

        QCOMPARE(f.newsOf(sent + "\\r\\nsetread\\r\\n"), sent + "\\r\\nsetread\\r\\n");
        QVERIFY2(waitFor([&] { return shownValue->text() == shown; }, kAnswerMs),
                 qPrintable(shownValue->text()));
        QCOMPARE(devicemark::readBack(shownValue), devicemark::ReadBack::None);
        QVERIFY(!shownValue->font().italic());
        QVERIFY(!shownValue->toolTip().contains(QStringLiteral("not read back yet")));
        QCOMPARE(f.dialogs.unexpected, 0);
    }

    // The inputs' active states: the boxes changed are marked until the read shows the device
    // took them; none is left marked as not on the device.
    void checkedInputsAreReadBack() {
        SimWindow f;
        QVERIFY2(f.start(), qPrintable(f.sim.failure));
        AppWindow& w = f.w();
        QVERIFY(f.connect());
        selectPage(w, "EventsConfig");
        auto* levels = control<CheckGroup>(w, "UpDownPD");
        QVERIFY(waitFor([&] { return levels->states() == QList<bool>(4, true); }, kAnswerMs));
        f.news();
        levels->item(1)->click();
        QVERIFY(devicemark::isUnsaved(levels->item(1)));
        control<QPushButton>(w, "downinpd")->click();
        for (int i = 0; i < 4; ++i) {
            QVERIFY(!devicemark::isUnsaved(levels->item(i)));
            QCOMPARE(devicemark::readBack(levels->item(i)),
                     i == 1 ? devicemark::ReadBack::Pending : devicemark::ReadBack::None);
        }
        QCOMPARE(f.newsOf("upinpd=0,2,3\\r\\ndowninpd=1\\r\\nsetread\\r\\n"),
                 QByteArray("upinpd=0,2,3\\r\\ndowninpd=1\\r\\nsetread\\r\\n"));
        QVERIFY(waitFor([&] { return w.session().state().pendingFields() == 0; }, kAnswerMs));
        QCOMPARE(levels->states(), (QList<bool>{true, false, true, true}));
        for (int i = 0; i < 4; ++i) {
            QVERIFY(!devicemark::isUnsaved(levels->item(i)));
            QCOMPARE(devicemark::readBack(levels->item(i)), devicemark::ReadBack::None);
            QVERIFY(!levels->item(i)->toolTip().contains(QStringLiteral("Not yet on the device")));
        }
    }

    // A value the device keeps otherwise than it was sent (a smaller field, `--capacity`): the
    // control shows the device's value, marked, and says what was sent.
    void aValueTheDeviceKeepsOtherwise_data() {
        QTest::addColumn<QString>("capacity");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("shownBy");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("shown");
        QTest::newRow("name") << "NAME=4"
                              << "Setting"
                              << "NameValue"
                              << "Garage"
                              << "Gara"
                              << "The device kept Gara";
        QTest::newRow("URL") << "HTTPURL=10"
                             << "Setting"
                             << "EdURL"
                             << "http://example.com/x"
                             << "http://exa"
                             << "http://exa";
    }
    void aValueTheDeviceKeepsOtherwise() {
        QFETCH(QString, capacity);
        QFETCH(QString, page);
        QFETCH(QString, shownBy);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, shown);
        SimWindow f;
        QVERIFY2(f.start({QStringLiteral("--capacity"), capacity}), qPrintable(f.sim.failure));
        AppWindow& w = f.w();
        QVERIFY(f.connect());
        selectPage(w, page);
        QVERIFY(waitFor([&] { return w.session().state().settingsKnown(); }, kAnswerMs));
        QWidget* shownIn = control(w, shownBy);
        if (auto* edit = qobject_cast<QLineEdit*>(shownIn)) {
            edit->setText(typed);
            control<QPushButton>(w, "UstawURL")->click();
        } else {
            f.dialogs.inputs.enqueue(typed);
            control<QPushButton>(w, "ZmienNazwe")->click();
        }
        QCOMPARE(devicemark::readBack(shownIn), devicemark::ReadBack::Pending);
        QVERIFY(waitFor([&] { return w.session().state().pendingFields() == 0; }, kAnswerMs));
        const QString text = qobject_cast<QLineEdit*>(shownIn)
                                 ? qobject_cast<QLineEdit*>(shownIn)->text()
                                 : qobject_cast<QLabel*>(shownIn)->text();
        QCOMPARE(text, shown);
        QCOMPARE(devicemark::readBack(shownIn), devicemark::ReadBack::Differs);
        QVERIFY(shownIn->font().bold() && shownIn->font().underline());
        const QString note = QStringLiteral("The device kept %1; %2 was sent.").arg(kept, typed);
        QVERIFY2(shownIn->toolTip().contains(note), qPrintable(shownIn->toolTip()));
        QVERIFY(shownIn->accessibleDescription().contains(note));
        QVERIFY(!devicemark::isUnsaved(shownIn));
    }

    // A second simulator on another port never shows the first one's values: the pages are
    // emptied as the link opens, before its values come; the title, the status bar and the
    // trends follow the device.
    void anotherDeviceOnAnotherPort() {
        QTemporaryDir dir;
        Sim beta, alpha;
        QVERIFY2(beta.start(dir.path(), "beta", {}), qPrintable(beta.failure));
        QVERIFY2(alpha.start(dir.path(), "alpha", {}), qPrintable(alpha.failure));
        WindowFixture f;
        AppWindow& w = f.w();
        auto* port = control<PortComboBox>(w, "ComBox");
        auto* name = control<DeviceValue>(w, "NameValue");
        auto* vinset = control<DeviceValue>(w, "VinsetValue");
        port->setEditText(beta.link);
        QVERIFY(f.connect());
        selectPage(w, "Setting");
        QVERIFY(waitFor([&] { return name->text() == QStringLiteral("Velkor"); }, kAnswerMs));
        f.dialogs.inputs.enqueue(QStringLiteral("Beta"));
        control<QPushButton>(w, "ZmienNazwe")->click();
        QVERIFY(waitFor([&] { return name->text() == QStringLiteral("Beta"); }, kAnswerMs));
        QCOMPARE(w.windowTitle(),
                 QStringLiteral("Beta \u2014 %1 \u2014 VelkorTools").arg(beta.link));
        selectPage(w, "ControlPanel");
        QVERIFY(waitFor([&] { return w.trendSamples().size() > 0; }, kAnswerMs));
        QCOMPARE(w.trendSamples().deviceName(), QStringLiteral("Beta"));
        selectPage(w, "Setting");

        control<QPushButton>(w, "OpenComBtn")->click();
        port->setEditText(alpha.link);
        control<QPushButton>(w, "OpenComBtn")->click();
        QVERIFY(w.session().isOpen());
        // Emptied before anything of the new device arrived.
        QCOMPARE(name->text(), DeviceValue::unknownText());
        QCOMPARE(vinset->text(), DeviceValue::unknownText());
        QCOMPARE(w.windowTitle(), QStringLiteral("VelkorTools"));
        QCOMPARE(w.trendSamples().size(), 0);
        QCOMPARE(w.trendSamples().deviceName(), QString());
        QVERIFY(hidden(w, "SettingLastRead"));
        QVERIFY(waitFor([&] { return name->text() == QStringLiteral("Velkor"); }, kAnswerMs));
        QCOMPARE(vinset->text(), QStringLiteral("11.5 V"));
        QCOMPARE(w.windowTitle(),
                 QStringLiteral("Velkor \u2014 %1 \u2014 VelkorTools").arg(alpha.link));
        selectPage(w, "ControlPanel");
        QVERIFY(waitFor([&] { return w.trendSamples().size() > 0; }, kAnswerMs));
        QCOMPARE(w.trendSamples().deviceName(), QStringLiteral("Velkor"));
        QVERIFY(w.trendSamples().time(0) >= w.session().state().connectedAt());
        QCOMPARE(f.dialogs.unexpected, 0);
    }

    // The same port with another device on it (another NAME, no name change sent): the last
    // device's values and samples go, those of this connection are the new device's.
    void anotherNameOnTheSamePort() {
        WindowFixture f;
        AppWindow& w = f.w();
        auto* vinset = control<DeviceValue>(w, "VinsetValue");
        const QList<QByteArray> readings(protocol::kReadingsFieldCount, "1");
        QVERIFY(f.connect());
        f.say(settingsBlock(settingsFields(
            {{protocol::field::NAME, "Garage"}, {protocol::field::VIN_COMPARE, "11.5"}})));
        f.say(frame('!', readings, '@'));
        QCOMPARE(vinset->text(), QStringLiteral("11.5 V"));
        QCOMPARE(w.trendSamples().size(), 1);
        QCOMPARE(w.trendSamples().deviceName(), QStringLiteral("Garage"));
        // The same port again: the same device, as far as anything tells.
        control<QPushButton>(w, "OpenComBtn")->click();
        QTest::qWait(5);  // a sample of this connection is later than its open
        QVERIFY(f.connect());
        QCOMPARE(vinset->text(), QStringLiteral("11.5 V"));
        f.say(frame('!', readings, '@'));
        QCOMPARE(w.trendSamples().size(), 2);
        // Its name says otherwise: another device.
        f.say(settingsBlock(settingsFields({{protocol::field::NAME, "Shed"}})));
        QCOMPARE(vinset->text(), QStringLiteral("f17 V"));
        QCOMPARE(w.trendSamples().size(), 1);  // the sample of this connection only
        QCOMPARE(w.trendSamples().deviceName(), QStringLiteral("Shed"));
        QCOMPARE(w.windowTitle(),
                 QStringLiteral("Shed \u2014 %1 \u2014 VelkorTools").arg(f.device.slavePath()));
        // A name changed by the user is the same device.
        f.dialogs.inputs.enqueue(QStringLiteral("Barn"));
        control<QPushButton>(w, "ZmienNazwe")->click();
        QCOMPARE(f.device.read(), QByteArray("name=Barn\r\nsetread\r\n"));
        f.say(settingsBlock(settingsFields({{protocol::field::NAME, "Barn"}})));
        QCOMPARE(w.trendSamples().size(), 1);
        QCOMPARE(w.trendSamples().deviceName(), QStringLiteral("Barn"));
        QCOMPARE(control<DeviceValue>(w, "NameValue")->text(), QStringLiteral("Barn"));
    }

    // The title names the device and its port once its name is known; the status bar, its name
    // and firmware.
    void titleAndStatusBar() {
        WindowFixture f;
        AppWindow& w = f.w();
        QCOMPARE(w.windowTitle(), QStringLiteral("VelkorTools"));
        auto* identity = control<QLabel>(w, "DeviceIdentity");
        QCOMPARE(identity->parentWidget(), control<QStatusBar>(w, "StatusBar1"));
        QVERIFY(identity->isHidden());
        QVERIFY(f.connect());
        QCOMPARE(w.windowTitle(), QStringLiteral("VelkorTools"));
        f.say(settingsBlock(settingsFields(
            {{protocol::field::NAME, "Garage"}, {protocol::field::VERSION, "HW 3.1 FW 2.07"}})));
        QCOMPARE(w.windowTitle(),
                 QStringLiteral("Garage \u2014 %1 \u2014 VelkorTools").arg(f.device.slavePath()));
        QVERIFY(identity->isVisible());
        QCOMPARE(identity->text(), QStringLiteral("Garage \u2014 firmware HW 3.1 FW 2.07"));
        // A temporary message of the status bar does not hide it.
        control<QStatusBar>(w, "StatusBar1")->showMessage(QStringLiteral("something"));
        QVERIFY(identity->isVisible());
        // Another port: nameless until its device has said its name.
        PtyPair other;
        control<QPushButton>(w, "OpenComBtn")->click();
        control<PortComboBox>(w, "ComBox")->setEditText(other.slavePath());
        QVERIFY(f.connect());
        QCOMPARE(w.windowTitle(), QStringLiteral("VelkorTools"));
        QVERIFY(identity->isHidden());
    }

    // File > Read from Device (F5) reads what the page in front shows.
    void readFromDevice_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("Control Panel") << "ControlPanel" << QByteArray("setread\r\ninpread\r\n");
        QTest::newRow("Events Config") << "EventsConfig" << QByteArray("setread\r\n");
        QTest::newRow("General Settings") << "Setting" << QByteArray("setread\r\n");
        QTest::newRow("GSM Settings") << "GsmConfiguration" << QByteArray("setread\r\n");
        QTest::newRow("Number Settings") << "NumbersSettings" << QByteArray("numread=1\r\n");
        QTest::newRow("Console") << "Console" << QByteArray();
    }
    void readFromDevice() {
        QFETCH(QString, page);
        QFETCH(QByteArray, sent);
        WindowFixture f;
        AppWindow& w = f.w();
        auto* action = control<QAction>(w, "MenuReadDevice");
        QCOMPARE(action->shortcut(), QKeySequence(Qt::Key_F5));
        QVERIFY(f.connect());
        selectPage(w, page);
        QCOMPARE(f.device.read(), sent);  // the page's entry
        QVERIFY(f.activate());
        QTest::keyClick(
            QApplication::focusWidget() ? QApplication::focusWidget() : static_cast<QWidget*>(&w),
            Qt::Key_F5);
        QCOMPARE(f.device.read(), sent);
        action->trigger();
        QCOMPARE(f.device.read(), sent);
        // With the link closed: one question; No sends nothing.
        control<QPushButton>(w, "OpenComBtn")->click();
        if (!sent.isEmpty())
            f.dialogs.answers.enqueue(false);
        action->trigger();
        QCOMPARE(f.dialogs.count(QStringLiteral("question")), sent.isEmpty() ? 0 : 1);
        QCOMPARE(f.device.read(100), QByteArray());
        QCOMPARE(f.dialogs.unexpected, 0);
    }

    // Entering a page while disconnected asks once, however many reads it needs: No ends the
    // entry, Yes opens the link, which reads what the page shows, once.
    void oneQuestionOnEntry_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QByteArray>("sent");
        for (const bool yes : {false, true}) {
            const char* answer = yes ? ", Yes" : ", No";
            QTest::addRow("Control Panel%s", answer)
                << "ControlPanel" << yes
                << (yes ? QByteArray("setread\r\ninpread\r\n") : QByteArray());
            QTest::addRow("Events Config%s", answer)
                << "EventsConfig" << yes << (yes ? QByteArray("setread\r\n") : QByteArray());
            QTest::addRow("General Settings%s", answer)
                << "Setting" << yes << (yes ? QByteArray("setread\r\n") : QByteArray());
            QTest::addRow("GSM Settings%s", answer)
                << "GsmConfiguration" << yes << (yes ? QByteArray("setread\r\n") : QByteArray());
            QTest::addRow("Number Settings%s", answer)
                << "NumbersSettings" << yes << (yes ? QByteArray("numread=1\r\n") : QByteArray());
        }
    }
    void oneQuestionOnEntry() {
        QFETCH(QString, page);
        QFETCH(bool, yes);
        QFETCH(QByteArray, sent);
        WindowFixture f;
        AppWindow& w = f.w();
        f.dialogs.answers.enqueue(yes);
        selectPage(w, page);
        QCOMPARE(f.dialogs.count(QStringLiteral("question")), 1);
        QCOMPARE(f.dialogs.unexpected, 0);
        QCOMPARE(w.session().isOpen(), yes);
        QCOMPARE(f.device.read(yes ? 60 : 150), sent);
        // The Console page has nothing to read, and asks nothing.
        selectPage(w, "Console");
        QCOMPARE(f.dialogs.count(QStringLiteral("question")), 1);
    }

    // Reconnect Automatically reopening the link with Control Panel in front reads it: the
    // readings and the settings are fresh again.
    void aReconnectReadsThePageInFront() {
        QSettings(QStringLiteral("velkortools"), QStringLiteral("velkortools"))
            .setValue(QStringLiteral("ports/reconnect"), true);
        QTemporaryDir dir;
        auto sim = std::make_unique<Sim>();
        QVERIFY2(sim->start(dir.path(), "dev", {QStringLiteral("--vanish-after"), "3"}),
                 qPrintable(sim->failure));
        WindowFixture f;
        AppWindow& w = f.w();
        control<PortComboBox>(w, "ComBox")->setEditText(sim->link);
        QVERIFY(f.connect());
        selectPage(w, "ControlPanel");
        auto* grid = control<QTableWidget>(w, "StringGrid1");
        QVERIFY(waitFor([&] { return w.session().state().readingsFresh(); }, kAnswerMs));
        QVERIFY(waitFor([&] { return !w.session().isOpen(); }, 10000));
        QVERIFY(!hidden(w, "ReadoutLastRead"));
        QVERIFY(!hidden(w, "ControlPanelLastRead"));
        QVERIFY(devicemark::isStale(grid));
        sim->process.waitForFinished(5000);
        // The device comes back at the same path.
        sim = std::make_unique<Sim>();
        QVERIFY2(sim->start(dir.path(), "dev", {}), qPrintable(sim->failure));
        QVERIFY(waitFor([&] { return w.session().isOpen(); }, 10000));
        QVERIFY(waitFor(
            [&] {
                return sim->receivedEscaped().value_or(QByteArray()) ==
                       "setread\\r\\ninpread\\r\\n";
            },
            kAnswerMs));
        QVERIFY(waitFor([&] { return hidden(w, "ReadoutLastRead") && !devicemark::isStale(grid); },
                        kAnswerMs));
        QVERIFY(waitFor([&] { return hidden(w, "ControlPanelLastRead"); }, kAnswerMs));
        QCOMPARE(f.dialogs.unexpected, 0);
        QSettings(QStringLiteral("velkortools"), QStringLiteral("velkortools")).clear();
    }
};

QTEST_MAIN(LiveStateTest)
#include "test_livestate.moc"
