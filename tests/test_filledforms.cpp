// The pages show what the device holds: every control that shows a setting is filled from each
// whole settings block without sending anything, input boxes offer the device's value, a control
// the user changed is marked until the device confirms it, the device's error answer shows on the
// page whose command caused it, and values read from a device that is gone grey out.
#include <QApplication>
#include <QCheckBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "protocol/settings.h"
#include "support/blocks.h"
#include "support/fixture.h"
#include "support/simprocess.h"
#include "widgets/checkgroup.h"
#include "widgets/devicevalue.h"
#include "widgets/radiogroup.h"

namespace {

// Settings fields by their place in the block.
using namespace protocol::field;

// A whole settings block whose every shown setting differs from the defaults of a fresh window.
QList<QByteArray> filledFields() {
    QList<QByteArray> f = settingsFields({}, "s");
    f[TIME] = "7";
    f[REMOUNTS] = "0";
    f[ACNUMBER] = "3";
    f[NAME] = "Garage";
    f[CALL_FUNCTION] = "reboot=0,2,t3";
    f[MONITOR_ONOFF] = "1010";
    f[CONFIRM] = "0";
    f[INP4CON] = "1";
    for (int i = 0; i < 4; ++i)
        f[INPD1D_UPDOWN + i] = i == 1 ? "1" : "0";
    f[VIN_MONITOR] = "1";
    f[VIN_COMPARE] = "11.5";
    f[VINHIS] = "0.5";
    f[GPRSAPN] = "\"internet\",\"bob\",\"pw\"";
    f[HTTPAUTOSEND] = "60";
    f[HTTPVER] = "0";
    f[HTTPURL] = "http://example.com/x";
    return f;
}

QByteArray readingsBlock() {
    QList<QByteArray> f;
    for (int i = 0; i < 24; ++i)
        f.append("r" + QByteArray::number(i));
    return frame('!', f + QList<QByteArray>{"1", "0", "0", "0", "0"}, '@');
}

// The read-only values and what the block above makes each of them read.
const struct {
    const char* name;
    const char* shown;
} kValues[] = {
    {"VinsetValue", "11.5 V"},
    {"VinhisValue", "0.5 V"},
    {"VinmonValue", "on"},
    {"NameValue", "Garage"},
    {"HttpverValue", "HTTP 1.0"},
    {"HttpautosendValue", "60 s"},
    {"ConfirmValue", "off"},
    {"Inp4conValue", "counting"},
    {"RemountsValue", "not remembered"},
    {"AcnumberValue", "3"},
    {"CallValue", "reboot OUT0, OUT2 after 3 s"},
};

QList<bool> bits(const char* mask) {
    QList<bool> out;
    for (const char* c = mask; *c; ++c)
        out.append(*c == '1');
    return out;
}

// The items of a check group that carry the mark of a change the device has not confirmed.
QString unsavedItems(CheckGroup* group) {
    QString out;
    for (int i = 0; i < group->count(); ++i)
        out.append(devicemark::isUnsaved(group->item(i)) ? QLatin1Char('1') : QLatin1Char('0'));
    return out;
}

// The page's line for the device's error answer: its text while it shows, empty otherwise.
QString errorOn(AppWindow& w, const char* page) {
    auto* line = control<QLabel>(w, QString::fromLatin1(page) + QLatin1String("Error"));
    return line->isHidden() ? QString() : line->text();
}

// Clicks into an edit and types at the end of its text, each key to the widget holding the focus.
void typeInto(QLineEdit* edit, const QString& text) {
    clickAt(edit);
    QCOMPARE(QApplication::focusWidget(), edit);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QTest::keyClicks(QApplication::focusWidget(), text);
}

}  // namespace

class FilledFormsTest : public QObject {
    Q_OBJECT
  private slots:
    // A fresh start shows what the device holds, so "Select logical inputs" and "Turn checked"
    // pressed at once send the device's own states back, not blanks.
    void aFreshStartShowsTheDevicesInputs() {
        QTemporaryDir dir;
        Sim sim;
        QVERIFY2(sim.start(dir.path(), "dev", {}), qPrintable(sim.failure));
        // The device is set up: INP2D active by high state, INP1D and INP3D monitored.
        {
            WindowFixture setup;
            control<PortComboBox>(setup.w(), "ComBox")->setEditText(sim.link);
            QVERIFY(setup.connect());
            auto* levels = control<CheckGroup>(setup.w(), "UpDownPD");
            auto* monitoring = control<CheckGroup>(setup.w(), "CGmonitoron");
            selectPage(setup.w(), "EventsConfig");
            // The factory state: every input active by high state, none monitored.
            QVERIFY(waitFor([&] { return levels->states() == bits("1111"); }));
            // What the factory state shows, changed by clicks as a user makes them.
            const QList<bool> wantLevels = bits("0100"), wantMonitoring = bits("1010");
            for (int i = 0; i < 4; ++i) {
                if (levels->checked(i) != wantLevels[i])
                    levels->item(i)->click();
                if (monitoring->checked(i) != wantMonitoring[i])
                    monitoring->item(i)->click();
            }
            control<QPushButton>(setup.w(), "downinpd")->click();
            control<QPushButton>(setup.w(), "Button1")->click();
            QVERIFY(waitFor([&] { return sim.settingCommands().size() == 4; }));
        }
        const QStringList setUp = {"upinpd=1", "downinpd=0,2,3", "monitoron=0,2", "monitoroff=1,3"};
        QCOMPARE(sim.settingCommands(), setUp);

        WindowFixture f;
        control<PortComboBox>(f.w(), "ComBox")->setEditText(sim.link);
        QVERIFY(f.connect());
        auto* levels = control<CheckGroup>(f.w(), "UpDownPD");
        auto* monitoring = control<CheckGroup>(f.w(), "CGmonitoron");
        QCOMPARE(levels->states(), bits("0000"));
        selectPage(f.w(), "EventsConfig");
        QVERIFY(waitFor([&] { return levels->states() == bits("0100"); }));
        QCOMPARE(monitoring->states(), bits("1010"));
        QCOMPARE(unsavedItems(levels), QStringLiteral("0000"));
        QCOMPARE(unsavedItems(monitoring), QStringLiteral("0000"));
        QCOMPARE(sim.settingCommands(), setUp);  // filling sent nothing

        control<QPushButton>(f.w(), "downinpd")->click();
        control<QPushButton>(f.w(), "Button1")->click();
        QVERIFY(waitFor([&] { return sim.settingCommands().size() == 8; }));
        QCOMPARE(sim.settingCommands().mid(4), setUp);
        QCOMPARE(f.dialogs.unexpected, 0);
    }

    // Every value beside a button shows the device's after a whole block, and nothing is sent.
    void aWholeBlockFillsEveryValue() {
        WindowFixture f;
        AppWindow& w = f.w();
        QVERIFY(f.connect());
        for (const auto& value : kValues)
            QCOMPARE(control<DeviceValue>(w, value.name)->text(), DeviceValue::unknownText());
        f.say(settingsBlock(filledFields()));
        for (const auto& value : kValues) {
            auto* shown = control<DeviceValue>(w, value.name);
            QVERIFY2(shown->text() == QString::fromUtf8(value.shown),
                     qPrintable(QStringLiteral("%1: %2").arg(value.name, shown->text())));
            QVERIFY2(shown->accessibleName().endsWith(QStringLiteral(" on the device: ") +
                                                      QString::fromUtf8(value.shown)),
                     qPrintable(shown->accessibleName()));
        }
        QCOMPARE(control<CheckGroup>(w, "UpDownPD")->states(), bits("0100"));
        QCOMPARE(control<CheckGroup>(w, "CGmonitoron")->states(), bits("1010"));
        QCOMPARE(control<RadioGroup>(w, "call")->itemIndex(), 0);
        QVERIFY(control<RadioGroup>(w, "call")->item(0)->isChecked());
        QCOMPARE(control<CheckGroup>(w, "OUTx")->states(), bits("10100"));
        QVERIFY(!control<QPushButton>(w, "Zastosuj")->isEnabled());
        QCOMPARE(f.device.read(100), QByteArray());
        QVERIFY(f.dialogs.shown.isEmpty());

        // The call response chosen from the device is what Set sends once an output is clicked.
        auto* outputs = control<CheckGroup>(w, "OUTx");
        outputs->item(1)->click();
        outputs->item(1)->click();
        control<QLineEdit>(w, "EdTime1")->setText(QStringLiteral("3"));
        control<QPushButton>(w, "Zastosuj")->click();
        QCOMPARE(f.device.read(), QByteArray("call=reboot=0,2,t3\r\nsetread\r\n"));
    }

    // A block cut short blanks nothing: what is shown stays, from a whole block or from none.
    void aShortBlockBlanksNothing() {
        WindowFixture f;
        AppWindow& w = f.w();
        QVERIFY(f.connect());
        QList<QByteArray> shortBlock = filledFields();
        shortBlock[VIN_COMPARE] = "";
        shortBlock[MONITOR_ONOFF] = "0000";
        shortBlock.removeLast();
        f.say(settingsBlock(shortBlock));
        QCOMPARE(control<DeviceValue>(w, "VinsetValue")->text(), DeviceValue::unknownText());
        QCOMPARE(control<CheckGroup>(w, "CGmonitoron")->states(), bits("0000"));
        QVERIFY(!control<DeviceValue>(w, "NameValue")->known());

        f.say(settingsBlock(filledFields()));
        f.say(settingsBlock(shortBlock));
        for (const auto& value : kValues)
            QCOMPARE(control<DeviceValue>(w, value.name)->text(), QString::fromUtf8(value.shown));
        QCOMPARE(control<CheckGroup>(w, "CGmonitoron")->states(), bits("1010"));
        QCOMPARE(control<QLineEdit>(w, "EdURL")->text(), QStringLiteral("http://example.com/x"));
    }

    // Each box that asks for a value offers the device's, with the unit; OK on it unchanged
    // sends it.
    void inputBoxesOfferTheDevicesValue_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("VIN threshold") << "BtVIN"
                                       << "Enter value of voltage (V):"
                                       << "11.5" << QByteArray("vinset=11.5\r\n");
        QTest::newRow("VIN hysteresis") << "BtHis"
                                        << "Enter value of hysteresis (V):"
                                        << "0.5" << QByteArray("vinhis=0.5\r\n");
        QTest::newRow("sending interval")
            << "Bthttpautosend"
            << "Enter time interval in seconds (0-86400) at which data will be sent.\r\n"
               "Number 0 cancels automatic sending:"
            << "60" << QByteArray("httpautosend=60\r\n");
        QTest::newRow("SMS count") << "IloscNumerow"
                                   << "Enter the number of phone numbers (1 to 4):"
                                   << "3" << QByteArray("acnumber=3\r\n");
        QTest::newRow("name") << "ZmienNazwe"
                              << "Enter new name:"
                              << "Garage" << QByteArray("name=Garage\r\n");
    }
    void inputBoxesOfferTheDevicesValue() {
        QFETCH(QString, button);
        QFETCH(QString, prompt);
        QFETCH(QString, initial);
        QFETCH(QByteArray, sent);
        WindowFixture f;
        QVERIFY(f.connect());
        f.say(settingsBlock(filledFields()));
        f.dialogs.inputs.enqueue(initial);  // OK on the value as offered
        control<QPushButton>(f.w(), button)->click();
        QCOMPARE(f.dialogs.kinds(), QStringList{QStringLiteral("input")});
        QCOMPARE(f.dialogs.shown[0].text, prompt);
        QCOMPARE(f.dialogs.shown[0].initial, initial);
        QCOMPARE(f.device.read(), sent + "setread\r\n");  // and the read that shows it
    }

    // Qt's own input box opens with the offered value selected: what the user types replaces it.
    void theRealInputBoxSelectsTheOfferedValue() {
        QWidget parent;
        parent.show();
        QtDialogs dialogs;
        QString selected;
        QTimer::singleShot(0, [&] {
            QWidget* box = nullptr;
            waitFor([&] { return (box = QApplication::activeModalWidget()) != nullptr; });
            if (!box)
                return;
            // Keys go where the window system sends them: to the box's focus widget.
            if (QTest::qWaitForWindowActive(box) && QApplication::focusWidget()) {
                if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
                    selected = edit->selectedText();
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12.5"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            }
            if (QApplication::activeModalWidget() == box)
                box->close();
        });
        const std::optional<QString> typed = dialogs.input(
            &parent, QStringLiteral("Velkor Tools"), QStringLiteral("Enter value of voltage (V):"),
            QStringLiteral("11.5"), false);
        QCOMPARE(selected, QStringLiteral("11.5"));
        QCOMPARE(typed, std::optional<QString>(QStringLiteral("12.5")));
    }

    // A control the user changed is marked until the next block: the mark goes when the device
    // then holds the value, and a control the device holds otherwise shows the device's again.
    void changedControlsAreMarkedUntilTheDeviceConfirms() {
        WindowFixture f;
        AppWindow& w = f.w();
        QVERIFY(f.connect());
        auto* levels = control<CheckGroup>(w, "UpDownPD");
        auto* url = control<QLineEdit>(w, "EdURL");
        auto* apn = control<QLineEdit>(w, "EdAPN");
        // Before the device has said anything there is nothing to differ from.
        levels->item(0)->click();
        QCOMPARE(unsavedItems(levels), QStringLiteral("0000"));
        f.say(settingsBlock(filledFields()));
        QCOMPARE(levels->states(), bits("0100"));

        selectPage(w, "EventsConfig");
        f.device.read();
        levels->item(0)->click();
        levels->item(3)->click();
        QCOMPARE(unsavedItems(levels), QStringLiteral("1001"));
        QVERIFY(!levels->item(0)->toolTip().isEmpty());
        levels->item(3)->click();  // back to what the device holds
        QCOMPARE(unsavedItems(levels), QStringLiteral("1000"));
        QCOMPARE(f.device.read(100), QByteArray());  // item clicks send nothing

        selectPage(w, "Setting");
        f.device.read();
        typeInto(url, QStringLiteral("/y"));
        QVERIFY(devicemark::isUnsaved(url));
        selectPage(w, "GsmConfiguration");
        f.device.read();
        typeInto(apn, QStringLiteral(".new"));
        QVERIFY(devicemark::isUnsaved(apn));

        // The device took INP1D and the URL; it still holds its own APN. The APN edit has the
        // focus with the user's typing in it: that stays, marked, while it differs.
        QList<QByteArray> next = filledFields();
        next[INPD1D_UPDOWN] = "1";
        next[HTTPURL] = "http://example.com/x/y";
        f.say(settingsBlock(next));
        QCOMPARE(levels->states(), bits("1100"));
        QCOMPARE(unsavedItems(levels), QStringLiteral("0000"));
        QCOMPARE(url->text(), QStringLiteral("http://example.com/x/y"));
        QVERIFY(!devicemark::isUnsaved(url));
        QCOMPARE(apn->text(), QStringLiteral("internet.new"));
        QVERIFY(devicemark::isUnsaved(apn));

        // A box ticked that the device does not take shows the device's state again.
        levels->item(2)->click();
        QVERIFY(devicemark::isUnsaved(levels->item(2)));
        // The focus leaves the APN: the next block shows the device's APN, unmarked.
        clickAt(control<QLineEdit>(w, "EdUser"));
        f.say(settingsBlock(next));
        QCOMPARE(levels->states(), bits("1100"));
        QCOMPARE(unsavedItems(levels), QStringLiteral("0000"));
        QCOMPARE(apn->text(), QStringLiteral("internet"));
        QVERIFY(!devicemark::isUnsaved(apn));
        QCOMPARE(f.device.read(100), QByteArray());
    }

    // The device's error answer shows on the page whose command it answers, within a second of
    // that command, and goes with the page's next command or its next entry.
    void anErrorShowsOnThePageThatCausedIt() {
        WindowFixture f;
        AppWindow& w = f.w();
        QVERIFY(f.connect());
        selectPage(w, "EventsConfig");
        f.device.read();
        f.dialogs.inputs.enqueue(QStringLiteral("12.5"));
        control<QPushButton>(w, "BtVIN")->click();
        QCOMPARE(f.device.read(), QByteArray("vinset=12.5\r\nsetread\r\n"));
        f.say("ERROR vinset: out of range\r\n");
        QCOMPARE(errorOn(w, "EventsConfig"),
                 QStringLiteral("The device answered: ERROR vinset: out of range"));
        for (const char* other : {"ControlPanel", "Setting", "GsmConfiguration", "NumbersSettings"})
            QVERIFY2(errorOn(w, other).isEmpty(), other);

        // The next command from the page takes it away.
        control<QPushButton>(w, "vinmonon")->click();
        QCOMPARE(f.device.read(), QByteArray("vinmon=1\r\nsetread\r\n"));
        QCOMPARE(errorOn(w, "EventsConfig"), QString());

        f.say("ERROR vinmon: busy\r\n");
        const QString vinmonError = QStringLiteral("The device answered: ERROR vinmon: busy");
        QCOMPARE(errorOn(w, "EventsConfig"), vinmonError);

        // The last command was another page's (its settings read on entry): the error is that
        // page's, and the first page keeps its own.
        selectPage(w, "Setting");
        QCOMPARE(f.device.read(), QByteArray("setread\r\n"));
        f.say("ERROR setread: busy\r\n");
        QVERIFY(!errorOn(w, "Setting").isEmpty());
        QCOMPARE(errorOn(w, "EventsConfig"), vinmonError);
        // Entering a page again takes its error away.
        selectPage(w, "EventsConfig");
        f.device.read();
        QCOMPARE(errorOn(w, "EventsConfig"), QString());
        selectPage(w, "Setting");
        f.device.read();
        QCOMPARE(errorOn(w, "Setting"), QString());

        // An error that comes later than a second after the command is nobody's.
        control<QPushButton>(w, "httpver10")->click();
        QCOMPARE(f.device.read(), QByteArray("httpver=0\r\nsetread\r\n"));
        QTest::qWait(1100);
        f.say("ERROR late\r\n");
        QCOMPARE(errorOn(w, "Setting"), QString());
        QCOMPARE(f.dialogs.unexpected, 0);
    }

    // The error line keeps its room: the controls below it stay where they are when an error
    // comes and when it goes, so a click aimed at a control lands on it.
    void anErrorMovesNoControl_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("button");   // its command draws the error
        QTest::addColumn<QString>("watched");  // a control whose place is compared
        QTest::newRow("General Settings") << "Setting"
                                          << "httpver10"
                                          << "UstawURL";
        QTest::newRow("Events Config") << "EventsConfig"
                                       << "vinmonon"
                                       << "downinpd";
        QTest::newRow("GSM Settings") << "GsmConfiguration"
                                      << "gprsstart"
                                      << "BtAPN";
    }
    void anErrorMovesNoControl() {
        QFETCH(QString, page);
        QFETCH(QString, button);
        QFETCH(QString, watched);
        WindowFixture f;
        AppWindow& w = f.w();
        QVERIFY(f.connect());
        selectPage(w, qPrintable(page));
        f.device.read();
        QWidget* target = control<QWidget>(w, watched);
        // Where it starts: a value the command changes may take width from the buttons beside.
        const auto place = [&] { return target->mapTo(&w, QPoint(0, 0)); };
        QApplication::processEvents();
        const QPoint before = place();
        control<QPushButton>(w, button)->click();
        f.device.read();
        f.say("ERROR " + button.toLatin1() + ": busy\r\n");
        QVERIFY(!errorOn(w, qPrintable(page)).isEmpty());
        QApplication::processEvents();
        QCOMPARE(place(), before);
        // The next command takes the error away; the control stays again.
        control<QPushButton>(w, button)->click();
        f.device.read();
        QCOMPARE(errorOn(w, qPrintable(page)), QString());
        QApplication::processEvents();
        QCOMPARE(place(), before);
    }

    // The note that the values were read before the link closed shares the error's line: it
    // moves no control when it comes, and an error shown over it moves none either.
    void theLastReadNoteMovesNoControl() {
        WindowFixture f;
        AppWindow& w = f.w();
        QVERIFY(f.connect());
        selectPage(w, "EventsConfig");
        f.device.read();
        f.say(settingsBlock(filledFields()));
        auto* note = control<QLabel>(w, "EventsConfigLastRead");
        QWidget* target = control<QWidget>(w, "downinpd");
        const auto place = [&] { return target->mapTo(&w, QPoint(0, 0)); };
        QVERIFY(waitFor([&] { return w.session().state().settingsKnown(); }));
        QApplication::processEvents();
        const QPoint before = place();
        control<QPushButton>(w, "OpenComBtn")->click();
        QVERIFY(waitFor([&] { return !note->isHidden(); }, 5000));
        QApplication::processEvents();
        QCOMPARE(place(), before);
        QVERIFY(f.connect());
        f.device.read();
        control<QPushButton>(w, "vinmonon")->click();
        f.device.read();
        f.say("ERROR vinmonon: busy\r\n");
        QVERIFY(!errorOn(w, "EventsConfig").isEmpty());
        QApplication::processEvents();
        QCOMPARE(place(), before);
    }

    // The status bar tells the device's error line until the device next answers without one:
    // an "OK" line or a block it was asked for. A message of the window's own that came after
    // the error stays.
    void aLaterAnswerClearsTheStatusBarsError_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("OK line") << QByteArray("OK httpautosend=60\r\n") << true;
        QTest::newRow("readings block") << readingsBlock() + "\r\n" << true;
        QTest::newRow("settings block") << settingsBlock(filledFields()) << true;
        QTest::newRow("another error") << QByteArray("ERROR vinset: busy\r\n") << false;
        QTest::newRow("text that is no answer") << QByteArray("booting\r\n") << false;
    }
    void aLaterAnswerClearsTheStatusBarsError() {
        QFETCH(QByteArray, answer);
        QFETCH(bool, cleared);
        WindowFixture f;
        AppWindow& w = f.w();
        QVERIFY(f.connect());
        auto* bar = control<QStatusBar>(w, "StatusBar1");
        f.say("ERROR httpautosend: out of range\r\n");
        QCOMPARE(bar->currentMessage(), QStringLiteral("ERROR httpautosend: out of range"));
        f.say(answer);
        QApplication::processEvents();
        if (cleared)
            QCOMPARE(bar->currentMessage(), QString());
        else
            QVERIFY(bar->currentMessage().startsWith(QStringLiteral("ERROR")));
        // A message that replaced the error is not the error's: an answer leaves it.
        f.say("ERROR httpautosend: out of range\r\n");
        bar->showMessage(QStringLiteral("Saved."));
        f.say("OK httpautosend=60\r\n");
        QCOMPARE(bar->currentMessage(), QStringLiteral("Saved."));
    }

    // Enter in the URL's edit sets the URL, as the button beside it does: the key goes where
    // the window system sends it, to the focus widget.
    void enterInTheUrlSetsIt() {
        WindowFixture f;
        AppWindow& w = f.w();
        QVERIFY(f.connect());
        selectPage(w, "Setting");
        f.device.read();
        typeInto(control<QLineEdit>(w, "EdURL"), QStringLiteral("http://h/p"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(f.device.read(), QByteArray("httpurl=http://h/p\r\nsetread\r\n"));
        QCOMPARE(f.dialogs.unexpected, 0);
    }

    // Values read from a device that is gone grey out and say when they were read; nothing is
    // cleared, and fresh data ends it: readings for the grid, a settings block for the values.
    void valuesOfAGoneDeviceGreyOut_data() {
        QTest::addColumn<bool>("vanish");  // the device goes away, or the user closes the link
        QTest::newRow("closed by the user") << false;
        QTest::newRow("the device went away") << true;
    }
    void valuesOfAGoneDeviceGreyOut() {
        QFETCH(bool, vanish);
        WindowFixture f;
        AppWindow& w = f.w();
        QVERIFY(f.connect());
        auto* grid = control<QTableWidget>(w, "StringGrid1");
        auto* vinset = control<DeviceValue>(w, "VinsetValue");
        auto* levels = control<CheckGroup>(w, "UpDownPD");
        auto* readoutNote = control<QLabel>(w, "ReadoutLastRead");
        auto* eventsNote = control<QLabel>(w, "EventsConfigLastRead");
        f.say(settingsBlock(filledFields()));
        f.say(readingsBlock());
        QVERIFY(waitFor([&] { return grid->item(1, 1)->text() == QStringLiteral("r0"); }));
        const QColor fresh = vinset->palette().color(QPalette::WindowText);
        QVERIFY(!devicemark::isStale(grid) && !devicemark::isStale(vinset));
        QVERIFY(readoutNote->isHidden() && eventsNote->isHidden());

        if (vanish)
            f.device.closeMaster();
        else
            control<QPushButton>(w, "OpenComBtn")->click();
        QVERIFY(waitFor([&] { return !w.session().link().isOpen(); }, 5000));
        for (QWidget* gone : QList<QWidget*>{grid, vinset, levels, control<QLineEdit>(w, "EdURL"),
                                             control<DeviceValue>(w, "CallValue")})
            QVERIFY2(devicemark::isStale(gone), qPrintable(gone->objectName()));
        QVERIFY(vinset->palette().color(QPalette::WindowText) != fresh);
        QVERIFY(vinset->toolTip().contains(QStringLiteral("Last read ")));
        const QRegularExpression lastRead(QStringLiteral("last read at \\d\\d:\\d\\d:\\d\\d"));
        QVERIFY2(readoutNote->text().contains(lastRead), qPrintable(readoutNote->text()));
        QVERIFY2(eventsNote->text().contains(lastRead), qPrintable(eventsNote->text()));
        QVERIFY(!readoutNote->isHidden() && !eventsNote->isHidden());
        // Nothing is cleared.
        QCOMPARE(grid->item(1, 1)->text(), QStringLiteral("r0"));
        QCOMPARE(vinset->text(), QStringLiteral("11.5 V"));
        QCOMPARE(levels->states(), bits("0100"));
        if (vanish)
            return;  // this device is gone for good

        QVERIFY(f.connect());
        QVERIFY(devicemark::isStale(grid));
        f.say(readingsBlock());
        QVERIFY(waitFor([&] { return !devicemark::isStale(grid); }));
        QVERIFY(readoutNote->isHidden());
        QVERIFY(devicemark::isStale(vinset));  // readings are no settings
        f.say(settingsBlock(filledFields()));
        QVERIFY(!devicemark::isStale(vinset) && !devicemark::isStale(levels));
        QCOMPARE(vinset->palette().color(QPalette::WindowText), fresh);
        QVERIFY(!vinset->toolTip().contains(QStringLiteral("Last read ")));
        QVERIFY(eventsNote->isHidden());
    }
};

QTEST_MAIN(FilledFormsTest)
#include "test_filledforms.moc"
