// A profile edited in the pages without a device: opened from a file, changed with every page's
// own controls while a simulator runs unconnected (it must receive nothing), saved, reopened,
// applied to the simulator once connected; the questions before unsaved edits are lost, and files
// that cannot be opened.
#include <sys/stat.h>
#include <sys/types.h>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "app/comparewindow.h"
#include "device/profilefile.h"
#include "protocol/profile.h"
#include "protocol/profileapply.h"
#include "support/fixture.h"
#include "support/simprocess.h"
#include "widgets/checkgroup.h"
#include "widgets/listbox.h"
#include "widgets/radiogroup.h"

using namespace protocol;

namespace {

const QByteArray kStartProfile =
    R"({"formatVersion": 1, "settings": {"NAME": "Start", "VINHIS": "0.7"}})";

// Clicks into a one-line edit or a memo and types `text`.
void typeInto(QWidget* edit, const QString& text) {
    clickAt(edit);
    QTest::keyClicks(edit, text);
}

void trigger(AppWindow& w, const char* action) {
    control<QAction>(w, action)->trigger();
}

ProfileItem setting(const char* name) {
    return {ProfileItem::Setting, settingsFieldIndex(name)};
}

// One change made with a page's controls, and what the profile holds for it afterwards.
struct Edit {
    const char* name;
    const char* page;
    std::function<void(AppWindow&, ScriptedDialogs&)> act;
    ProfileItem item;
    QByteArray value;
};

QList<Edit> everyPageEdits() {
    auto click = [](const char* button) {
        return
            [button](AppWindow& w, ScriptedDialogs&) { clickAt(control<QPushButton>(w, button)); };
    };
    auto answered = [](const char* button, QStringList answers) {
        return [button, answers](AppWindow& w, ScriptedDialogs& d) {
            for (const QString& a : answers)
                d.inputs.enqueue(a);
            clickAt(control<QPushButton>(w, button));
        };
    };
    auto notification = [](const char* list, int row, const char* radio, int level,
                           const char* memo, const char* save, const char* text) {
        return [=](AppWindow& w, ScriptedDialogs&) {
            clickRow(control<ListBox>(w, list), row);
            control<RadioGroup>(w, radio)->item(level)->click();
            typeInto(control<QPlainTextEdit>(w, memo), QString::fromUtf8(text));
            clickAt(control<QPushButton>(w, save));
        };
    };
    auto checks = [](const char* group, QList<int> items, const char* button) {
        return [=](AppWindow& w, ScriptedDialogs&) {
            for (int i : items)
                control<CheckGroup>(w, group)->item(i)->click();
            clickAt(control<QPushButton>(w, button));
        };
    };
    auto typedAndSet = [](QList<std::pair<const char*, QString>> edits, const char* button) {
        return [=](AppWindow& w, ScriptedDialogs&) {
            for (const auto& [edit, text] : edits)
                typeInto(control<QLineEdit>(w, edit), text);
            clickAt(control<QPushButton>(w, button));
        };
    };
    // A row whose field the row before it set with the same click.
    const auto sameClick = [](AppWindow&, ScriptedDialogs&) {};
    const auto activeHigh = checks("UpDownPD", {0, 2}, "downinpd");
    const auto gprs =
        typedAndSet({{"EdAPN", "apn.x"}, {"EdUser", "bob"}, {"EdPWD", "pw1"}}, "BtAPN");
    return {
        {"pulse counting", "ControlPanel", click("BtINP4CON"), setting("INP4CON"), "1"},
        {"VIN threshold", "EventsConfig", answered("BtVIN", {"12.5"}), setting("VIN_COMPARE"),
         "12.5"},
        {"VIN hysteresis", "EventsConfig", answered("BtHis", {"0.8"}), setting("VINHIS"), "0.8"},
        {"VIN monitoring", "EventsConfig", click("vinmonon"), setting("VIN_MONITOR"), "1"},
        {"VIN falls below", "EventsConfig",
         notification("ListBox1", 0, "RadioGroup1", 1, "MemoDesanalog", "BtDesanalog", "Power low"),
         setting("VIN_DOWN"), "Power low"},
        {"INP3D low", "EventsConfig",
         notification("ListBox2", 2, "RadioGroup2", 1, "MemoDesinpd", "BtDesinpd", "Door open"),
         setting("INPD3DES_L"), "Door open"},
        {"INP1D active high", "EventsConfig", activeHigh, setting("INPD1D_UPDOWN"), "1"},
        {"INP2D active low", "EventsConfig", sameClick, setting("INPD2D_UPDOWN"), "0"},
        {"INP3D active high", "EventsConfig", sameClick, setting("INPD3D_UPDOWN"), "1"},
        {"INP4D active low", "EventsConfig", sameClick, setting("INPD4D_UPDOWN"), "0"},
        {"monitoring", "EventsConfig", checks("CGmonitoron", {1, 3}, "Button1"),
         setting("MONITOR_ONOFF"), "0101"},
        {"name", "Setting", answered("ZmienNazwe", {"Pump 9"}), setting("NAME"), "Pump 9"},
        {"URL", "Setting", typedAndSet({{"EdURL", "http://x.example/y"}}, "UstawURL"),
         setting("HTTPURL"), "http://x.example/y"},
        {"send interval", "Setting", answered("Bthttpautosend", {"60"}), setting("HTTPAUTOSEND"),
         "60"},
        {"HTTP version", "Setting", click("httpver10"), setting("HTTPVER"), "0"},
        {"code", "Setting", answered("ZmienKodAutoryzacji", {"4321", "4321"}), setting("CODE"),
         "4321"},
        {"PIN", "GsmConfiguration", answered("WprowadzPIN", {"1234"}), setting("PIN"), "1234"},
        {"APN", "GsmConfiguration", gprs, {ProfileItem::GprsApn}, "apn.x"},
        {"user", "GsmConfiguration", sameClick, {ProfileItem::GprsUser}, "bob"},
        {"password", "GsmConfiguration", sameClick, {ProfileItem::GprsPassword}, "pw1"},
        {"confirmation", "GsmConfiguration", click("BtConfirm"), setting("CONFIRM"), "1"},
        {"number",
         "NumbersSettings",
         [](AppWindow& w, ScriptedDialogs&) {
             clickRow(control<ListBox>(w, "ListBoxNumRead1"), 1);
             clickAt(control<QPushButton>(w, "EdytujNumer"));
             QTest::keyClicks(control<QLineEdit>(w, "Edit1"), QStringLiteral("+4930123"));
             clickAt(control<QPushButton>(w, "ZapiszNumer"));
         },
         {ProfileItem::Number, 2},
         "+4930123"},
        {"SMS count", "NumbersSettings", answered("IloscNumerow", {"2"}), setting("ACNUMBER"), "2"},
        {"call response", "NumbersSettings",
         [](AppWindow& w, ScriptedDialogs&) {
             control<RadioGroup>(w, "call")->item(1)->click();
             control<CheckGroup>(w, "OUTx")->item(1)->click();
             control<CheckGroup>(w, "OUTx")->item(3)->click();
             clickAt(control<QPushButton>(w, "Zastosuj"));
         },
         setting("CALL_FUNCTION"), "on=1,3"},
        {"analog print", "Console", click("adcprint2"), setting("ACDPRINT"), "2"},
        {"command line", "Console",
         [](AppWindow& w, ScriptedDialogs&) {
             control<QComboBox>(w, "ComboBox")->setEditText(QStringLiteral("desanalog=1:0:Hot"));
             clickAt(control<QPushButton>(w, "SendBtn"));
         },
         setting("PT100DES_UP"), "Hot"},
    };
}

// The window with scripted dialogs, the port box naming a simulator that runs but is not
// connected, and profile files in a folder of their own.
struct EditorRig : WindowFixture {
    QTemporaryDir dir;
    Sim sim;
    bool started = false;

    EditorRig() {
        started = sim.start(dir.path(), QStringLiteral("sim"), {});
        control<PortComboBox>(*window, "ComBox")->setEditText(sim.link);
    }
    QString file(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        return writeFile(path, bytes) ? path : QString();
    }
    // Opens `path` with File > Open Profile.
    void open(const QString& path) {
        dialogs.fileNames.enqueue(path);
        trigger(w(), "MenuOpenProfile");
    }
    QLabel* banner() { return control<QLabel>(w(), "ProfileBanner"); }
    // The simulator has received nothing, and nothing opened its port.
    bool simUntouched() const {
        return sim.receivedEscaped().value_or("(no trace)").isEmpty() && !sim.opened();
    }
    QString shown() const {
        QStringList out;
        for (const ScriptedDialogs::Shown& s : dialogs.shown)
            out.append(s.kind + ": " + s.text);
        return out.join(QLatin1Char('\n'));
    }
};

std::optional<QByteArray> valueIn(const QString& path, const ProfileItem& item) {
    const ProfileLoad load = loadProfile(path);
    if (!load.profile)
        return QByteArray("(not a profile: ") + load.message(path).toUtf8() + ")";
    return itemValue(*load.profile, item);
}

}  // namespace

class ProfileEditorTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { ::umask(022); }

    // A profile opened with no device edited on every page, with every kind of control: nothing
    // asks to connect and not one byte reaches the simulator; the saved file holds each edit
    // (and is its owner's only, since it holds the code, the PIN and the password), and opened
    // again the pages show them.
    void everyPageEditsTheProfile() {
        EditorRig rig;
        QVERIFY2(rig.started, qPrintable(rig.sim.failure));
        AppWindow& w = rig.w();
        const QString path = rig.file("start.json", kStartProfile);
        rig.open(path);
        QVERIFY2(rig.banner()->isVisible(), qPrintable(rig.shown()));
        QCOMPARE(rig.banner()->text(), QStringLiteral("Editing profile %1 (no device)").arg(path));
        QVERIFY2(w.windowTitle().startsWith(QStringLiteral("start.json")),
                 qPrintable(w.windowTitle()));
        QCOMPARE(control<QLabel>(w, "NameValue")->text(), QStringLiteral("Start"));

        const QList<Edit> edits = everyPageEdits();
        for (const Edit& e : edits) {
            selectPage(w, QString::fromLatin1(e.page));
            e.act(w, rig.dialogs);
            QVERIFY2(rig.dialogs.count("question") == 0 && rig.dialogs.count("message") == 0 &&
                         rig.dialogs.unexpected == 0,
                     qPrintable(QStringLiteral("%1:\n%2").arg(e.name, rig.shown())));
        }
        QVERIFY(w.isWindowModified());
        QVERIFY(rig.banner()->text().endsWith(QStringLiteral("unsaved changes")));
        QTest::qWait(200);  // anything sent would have reached the simulator by now
        QVERIFY2(rig.simUntouched(), rig.sim.receivedEscaped().value_or("(no trace)").constData());

        trigger(w, "MenuSaveProfile");
        QVERIFY2(!w.isWindowModified(), qPrintable(rig.shown()));
        for (const Edit& e : edits)
            QVERIFY2(valueIn(path, e.item) == e.value,
                     qPrintable(QStringLiteral("%1: %2").arg(
                         e.name, QString::fromUtf8(valueIn(path, e.item).value_or("(none)")))));
        // What the pages did not touch stays as the file had it.
        QCOMPARE(valueIn(path, setting("VERSION")), std::nullopt);
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), 0600);

        // Closed, the pages leave the profile; opened again, they show every edit.
        trigger(w, "MenuCloseProfile");
        QVERIFY(!rig.banner()->isVisible());
        QCOMPARE(w.windowTitle(), QStringLiteral("VelkorTools"));
        QVERIFY(control<QLabel>(w, "NameValue")->text() != QStringLiteral("Pump 9"));
        rig.open(path);
        const std::pair<const char*, QString> values[] = {
            {"NameValue", "Pump 9"},       {"VinsetValue", "12.5 V"},
            {"VinhisValue", "0.8 V"},      {"VinmonValue", "on"},
            {"Inp4conValue", "counting"},  {"HttpverValue", "HTTP 1.0"},
            {"HttpautosendValue", "60 s"}, {"ConfirmValue", "on"},
            {"AcnumberValue", "2"},        {"CallValue", "switch on OUT1, OUT3"},
        };
        for (const auto& [label, text] : values)
            QCOMPARE(control<QLabel>(w, label)->text(), text);
        const std::pair<const char*, QString> editTexts[] = {{"EdURL", "http://x.example/y"},
                                                             {"EdAPN", "apn.x"},
                                                             {"EdUser", "bob"},
                                                             {"EdPWD", "pw1"}};
        for (const auto& [edit, text] : editTexts)
            QCOMPARE(control<QLineEdit>(w, edit)->text(), text);
        QCOMPARE(control<ListBox>(w, "ListBoxNumRead1")->item(1)->text(),
                 QStringLiteral("+4930123"));
        QCOMPARE(control<CheckGroup>(w, "UpDownPD")->states(),
                 (QList<bool>{true, false, true, false}));
        QCOMPARE(control<CheckGroup>(w, "CGmonitoron")->states(),
                 (QList<bool>{false, true, false, true}));
        selectPage(w, QStringLiteral("EventsConfig"));
        // The text shows when the chosen condition changes.
        control<RadioGroup>(w, "RadioGroup1")->item(0)->click();
        control<RadioGroup>(w, "RadioGroup1")->item(1)->click();
        QCOMPARE(control<QPlainTextEdit>(w, "MemoDesanalog")->toPlainText(),
                 QStringLiteral("Power low"));
        // An input box offers the profile's value.
        rig.dialogs.inputs.enqueue(std::nullopt);
        selectPage(w, QStringLiteral("Setting"));
        clickAt(control<QPushButton>(w, "ZmienNazwe"));
        QCOMPARE(rig.dialogs.last("input")->initial, QStringLiteral("Pump 9"));
        QVERIFY(!w.isWindowModified());
        QVERIFY(rig.simUntouched());
    }

    // Controls whose commands change nothing a profile holds are refused while no device is
    // connected, with one plain message each; the profile and the simulator are left alone.
    void deviceOnlyCommandsAreRefused_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("inputs");
        QTest::newRow("reboot with delay") << "ControlPanel"
                                           << "BtReboot" << QStringList();
        QTest::newRow("firmware version") << "Console"
                                          << "version" << QStringList();
        QTest::newRow("restart") << "Console"
                                 << "restart" << QStringList();
        QTest::newRow("GPRS start") << "GsmConfiguration"
                                    << "gprsstart" << QStringList();
        QTest::newRow("upgrade mode") << "Setting"
                                      << "BtUpgrade" << QStringList();
        QTest::newRow("operator code") << "ControlPanel"
                                       << "cuds" << QStringList{"*100#"};
    }
    void deviceOnlyCommandsAreRefused() {
        QFETCH(QString, page);
        QFETCH(QString, button);
        QFETCH(QStringList, inputs);
        EditorRig rig;
        QVERIFY2(rig.started, qPrintable(rig.sim.failure));
        AppWindow& w = rig.w();
        rig.open(rig.file("start.json", kStartProfile));
        selectPage(w, page);
        // An output switched on the Control Panel is the first refusal; the reboot the second.
        if (button == QLatin1String("BtReboot")) {
            control<CheckGroup>(w, "CheckOUT")->item(1)->click();
            QCOMPARE(rig.dialogs.count("message"), 1);
            rig.dialogs.shown.clear();
        }
        for (const QString& input : inputs)
            rig.dialogs.inputs.enqueue(input);
        // Where the device's work stops, it may ask first: Yes.
        rig.dialogs.answers.enqueue(true);
        clickAt(control<QPushButton>(w, button));
        QCOMPARE(rig.dialogs.count("message"), 1);
        QVERIFY2(rig.dialogs.last("message")->text.contains(
                     QStringLiteral("only while connected to a device")),
                 qPrintable(rig.shown()));
        QVERIFY(!w.isWindowModified());
        QVERIFY(!w.session().link().isOpen());
        QTest::qWait(100);
        QVERIFY(rig.simUntouched());
    }

    // A file that cannot be opened as a profile says why in a plain message and changes
    // nothing: the profile being edited stays, with its unsaved edit. A pipe is not waited on.
    void badFilesChangeNothing_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not JSON") << "text"
                                  << "not JSON";
        QTest::newRow("JSON, not a profile") << "array"
                                             << "not a profile";
        QTest::newRow("other format version") << "version"
                                              << "not supported";
        QTest::newRow("over a field's capacity") << "capacity"
                                                 << "capacity";
        QTest::newRow("missing") << "missing"
                                 << "cannot be read";
        QTest::newRow("a folder") << "folder"
                                  << "cannot be read";
        QTest::newRow("a pipe") << "fifo"
                                << "cannot be read";
    }
    void badFilesChangeNothing() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        EditorRig rig;
        QVERIFY2(rig.started, qPrintable(rig.sim.failure));
        AppWindow& w = rig.w();
        const QString good = rig.file("good.json", kStartProfile);
        rig.open(good);
        rig.dialogs.inputs.enqueue(QStringLiteral("Edited"));
        selectPage(w, QStringLiteral("Setting"));
        clickAt(control<QPushButton>(w, "ZmienNazwe"));
        QVERIFY(w.isWindowModified());
        const QString banner = rig.banner()->text(), title = w.windowTitle();

        QString bad = rig.dir.filePath(QStringLiteral("bad.json"));
        if (kind == QLatin1String("text"))
            QVERIFY(writeFile(bad, "{\"formatVersion\": 1,"));
        else if (kind == QLatin1String("array"))
            QVERIFY(writeFile(bad, "[1, 2]"));
        else if (kind == QLatin1String("version"))
            QVERIFY(writeFile(bad, R"({"formatVersion": 7, "settings": {}})"));
        else if (kind == QLatin1String("capacity"))
            QVERIFY(writeFile(bad, R"({"formatVersion": 1, "settings": {"PIN": "123456"}})"));
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir(rig.dir.path()).mkdir(QStringLiteral("bad.json")));
        else if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(bad).constData(), 0600), 0);
        // Open asks about the unsaved edit first: Discard; the failed open still keeps it.
        rig.dialogs.saveChoices.enqueue(Dialogs::SaveChoice::Discard);
        rig.open(bad);
        QCOMPARE(rig.dialogs.count("unsaved"), 1);
        QCOMPARE(rig.dialogs.count("message"), 1);
        const QString text = rig.dialogs.last("message")->text;
        QVERIFY2(text.contains(bad) && text.contains(reason), qPrintable(text));
        QCOMPARE(rig.dialogs.count("error"), 0);
        QCOMPARE(rig.banner()->text(), banner);
        QCOMPARE(w.windowTitle(), title);
        QVERIFY(w.isWindowModified());
        QCOMPARE(control<QLabel>(w, "NameValue")->text(), QStringLiteral("Edited"));
        // And saved, the edit lands in the file that was open.
        trigger(w, "MenuSaveProfile");
        QCOMPARE(valueIn(good, setting("NAME")), QByteArray("Edited"));
    }

    // Edits not saved are asked about before Close Profile or closing the window loses them:
    // Save writes them, Discard drops them, Cancel keeps editing.
    void unsavedEditsAreAskedAbout_data() {
        QTest::addColumn<bool>("quit");
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QByteArray>("inFile");
        for (const bool quit : {false, true}) {
            const char* how = quit ? "window: " : "Close Profile: ";
            QTest::newRow(QByteArray(how + QByteArray("save")).constData())
                << quit << int(Dialogs::SaveChoice::Save) << true << QByteArray("Edited");
            QTest::newRow(QByteArray(how + QByteArray("discard")).constData())
                << quit << int(Dialogs::SaveChoice::Discard) << true << QByteArray("Start");
            QTest::newRow(QByteArray(how + QByteArray("cancel")).constData())
                << quit << int(Dialogs::SaveChoice::Cancel) << false << QByteArray("Start");
        }
    }
    void unsavedEditsAreAskedAbout() {
        QFETCH(bool, quit);
        QFETCH(int, choice);
        QFETCH(bool, closed);
        QFETCH(QByteArray, inFile);
        EditorRig rig;
        AppWindow& w = rig.w();
        const QString path = rig.file("start.json", kStartProfile);
        rig.open(path);
        rig.dialogs.inputs.enqueue(QStringLiteral("Edited"));
        selectPage(w, QStringLiteral("Setting"));
        clickAt(control<QPushButton>(w, "ZmienNazwe"));
        rig.dialogs.saveChoices.enqueue(Dialogs::SaveChoice(choice));
        if (quit)
            QCOMPARE(w.close(), closed);
        else
            trigger(w, "MenuCloseProfile");
        QCOMPARE(rig.dialogs.count("unsaved"), 1);
        QVERIFY2(rig.dialogs.last("unsaved")->text.contains(path),
                 qPrintable(rig.dialogs.last("unsaved")->text));
        QCOMPARE(valueIn(path, setting("NAME")), inFile);
        if (quit) {
            QCOMPARE(w.isVisible(), !closed);
        } else {
            QCOMPARE(rig.banner()->isVisible(), !closed);
            QCOMPARE(w.isWindowModified(), !closed);
        }
        QCOMPARE(rig.dialogs.unexpected, 0);
    }

    // Without edits nothing is asked; a new profile is saved through Save As, and a save that
    // fails says why and keeps the edits.
    void newProfileAndFailedSave() {
        EditorRig rig;
        AppWindow& w = rig.w();
        trigger(w, "MenuNewProfile");
        QCOMPARE(rig.banner()->text(), QStringLiteral("Editing profile (new profile) (no device)"));
        trigger(w, "MenuCloseProfile");
        QVERIFY(!rig.banner()->isVisible());
        QVERIFY(rig.dialogs.shown.isEmpty());

        trigger(w, "MenuNewProfile");
        rig.dialogs.inputs.enqueue(QStringLiteral("Fresh"));
        selectPage(w, QStringLiteral("Setting"));
        clickAt(control<QPushButton>(w, "ZmienNazwe"));
        const QString nowhere = rig.dir.filePath(QStringLiteral("no/such/folder/p.json"));
        rig.dialogs.fileNames.enqueue(nowhere);
        trigger(w, "MenuSaveProfile");
        QCOMPARE(rig.dialogs.last("save")->title, QStringLiteral("Save Profile As"));
        QVERIFY2(rig.dialogs.last("message") && rig.dialogs.last("message")->text.contains(nowhere),
                 qPrintable(rig.shown()));
        QVERIFY(w.isWindowModified());
        const QString file = rig.dir.filePath(QStringLiteral("fresh.json"));
        rig.dialogs.fileNames.enqueue(file);
        trigger(w, "MenuSaveProfile");
        QVERIFY(!w.isWindowModified());
        QCOMPARE(valueIn(file, setting("NAME")), QByteArray("Fresh"));
        QCOMPARE(rig.banner()->text(), QStringLiteral("Editing profile %1 (no device)").arg(file));
        // Without secrets the file keeps the usual mode.
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), 0644);
    }

    // Connected while a profile is edited, the user keeps editing it: its edits still stay out
    // of the device, a command a profile does not hold goes to the device, and Apply Profile to
    // Device shows the comparison with the profile's changes ticked; the apply is confirmed by
    // the read-back, and the pages go on showing the profile.
    void keptWhileConnectedAndApplied() {
        EditorRig rig;
        QVERIFY2(rig.started, qPrintable(rig.sim.failure));
        AppWindow& w = rig.w();
        const QString path = rig.file("start.json", kStartProfile);
        rig.open(path);
        QVERIFY(!control<QAction>(w, "MenuApplyProfile")->isEnabled());
        rig.dialogs.answers.enqueue(true);  // keep editing
        QString statusWhileAsked;
        rig.dialogs.whileOpen.enqueue(
            [&] { statusWhileAsked = control<QLabel>(w, "Status")->text(); });
        QVERIFY(rig.connect());
        QCOMPARE(rig.dialogs.last("question")->title, QStringLiteral("Profile Being Edited"));
        QCOMPARE(statusWhileAsked, QStringLiteral("Status: connected"));
        QVERIFY(control<QAction>(w, "MenuApplyProfile")->isEnabled());
        QVERIFY2(
            rig.banner()->text().contains(QStringLiteral("not the device on %1").arg(rig.sim.link)),
            qPrintable(rig.banner()->text()));

        rig.dialogs.inputs.enqueue(QStringLiteral("Pump 9"));
        selectPage(w, QStringLiteral("Setting"));
        clickAt(control<QPushButton>(w, "ZmienNazwe"));
        selectPage(w, QStringLiteral("Console"));
        clickAt(control<QPushButton>(w, "version"));
        QVERIFY(
            waitFor([&] { return rig.sim.receivedEscaped().value_or("").contains("version"); }));
        QCOMPARE(control<QLabel>(w, "NameValue")->text(), QStringLiteral("Pump 9"));
        QVERIFY2(rig.sim.settingCommands().isEmpty(),
                 qPrintable(rig.sim.settingCommands().join(',')));

        trigger(w, "MenuApplyProfile");
        CompareWindow* compare = w.compareWindow();
        QVERIFY2(compare && compare->isVisible(), qPrintable(rig.shown()));
        QStringList ticked;
        for (const CompareRow& row : compare->tickedRows())
            ticked.append(row.field);
        QCOMPARE(ticked, (QStringList{"NAME", "VINHIS"}));
        rig.dialogs.answers.enqueue(true);
        clickAt(control<QPushButton>(compare, "BtApplyProfile"));
        QCOMPARE(rig.sim.settingCommands(), (QStringList{"name=Pump 9", "vinhis=0.7"}));
        QCOMPARE(control<QLabel>(compare, "CompareSummary")->text(),
                 QStringLiteral("Sent 2 of 2 command(s). Read back: 2 of 2 field(s) applied and "
                                "confirmed."));
        // The read-back's block came through the pages' path; they show the profile again.
        QVERIFY(waitFor(
            [&] { return w.settings().NAME == "Pump 9" && w.settings().VERSION.isEmpty(); }));
        QVERIFY(rig.banner()->isVisible());
        QVERIFY(w.isWindowModified());
        // The device's name came with the reads: the title still names the profile until it
        // closes, then the device.
        QCOMPARE(w.windowTitle(),
                 QStringLiteral("start.json[*] \u2014 Profile \u2014 VelkorTools"));
        rig.dialogs.saveChoices.enqueue(Dialogs::SaveChoice::Discard);
        trigger(w, "MenuCloseProfile");
        QVERIFY(!rig.banner()->isVisible());
        QVERIFY(!w.isWindowModified());
        QVERIFY(waitFor([&] {
            return w.windowTitle() ==
                   QStringLiteral("Pump 9 \u2014 %1 \u2014 VelkorTools").arg(rig.sim.link);
        }));
    }

    // Connected while a profile is edited, the user chooses the device: the unsaved edit is asked
    // about, the profile closes, and the pages show what the device holds.
    void deviceChosenOnConnect() {
        EditorRig rig;
        QVERIFY2(rig.started, qPrintable(rig.sim.failure));
        AppWindow& w = rig.w();
        rig.open(rig.file("start.json", kStartProfile));
        rig.dialogs.inputs.enqueue(QStringLiteral("Edited"));
        selectPage(w, QStringLiteral("Setting"));
        clickAt(control<QPushButton>(w, "ZmienNazwe"));
        rig.dialogs.answers.enqueue(false);  // show the device
        rig.dialogs.saveChoices.enqueue(Dialogs::SaveChoice::Discard);
        QVERIFY(rig.connect());
        QCOMPARE(rig.dialogs.count("unsaved"), 1);
        QVERIFY(!rig.banner()->isVisible());
        QVERIFY(waitFor([&] { return control<QLabel>(w, "NameValue")->text() == "Velkor"; }));
        QCOMPARE(w.windowTitle(),
                 QStringLiteral("Velkor \u2014 %1 \u2014 VelkorTools").arg(rig.sim.link));
        QVERIFY(!rig.sim.settingCommands().contains(QStringLiteral("name=Edited")));
        QCOMPARE(rig.dialogs.unexpected, 0);
    }
};

QTEST_MAIN(ProfileEditorTest)
#include "test_profileeditor.moc"
