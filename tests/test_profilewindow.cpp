// Configuration profiles from the window: saving a device's configuration, comparing it with a
// profile and applying the ticked fields, against the real device simulator.
#include <signal.h>
#include <sys/stat.h>
#include <QCheckBox>
#include <QDate>
#include <QHeaderView>
#include <QLabel>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/comparewindow.h"
#include "device/profilefile.h"
#include "device/profilejob.h"
#include "protocol/profile.h"
#include "protocol/profileapply.h"
#include "support/fixture.h"
#include "support/simprocess.h"

using namespace protocol;

namespace {

// Every line the device received, in order, whichever its end: the command line at the bottom
// of the window ends its lines with CR alone, the tool's own commands with CR LF.
QStringList received(const Sim& sim) {
    std::optional<QByteArray> bytes = sim.receivedEscaped();
    if (!bytes)
        return {QStringLiteral("(no trace)")};
    // Each line ends in "\r" (shown as two characters), perhaps followed by "\n".
    return QString::fromUtf8(bytes->replace("\\r\\n", "\\r"))
        .split(QStringLiteral("\\r"), Qt::SkipEmptyParts);
}

// How many times the device was asked for its settings.
qsizetype settingsReads(const Sim& sim) {
    return received(sim).count(QStringLiteral("setread"));
}

// What the device received that sets something (not the reads), in order.
QStringList changes(const Sim& sim) {
    QStringList out;
    for (const QString& line : received(sim))
        if (line.contains(QLatin1Char('=')) && line != QStringLiteral("numread=1"))
            out.append(line);
    return out;
}

// The real window with scripted dialogs, on one simulator after another (or on the fixture's
// pseudo-terminal).
struct ProfileRig : WindowFixture {
    // Closes the link if open, and opens `path` with the top bar's button.
    bool connectTo(const QString& path) {
        if (window->session().link().isOpen())
            control<QPushButton>(*window, "OpenComBtn")->click();
        control<PortComboBox>(*window, "ComBox")->setEditText(path);
        control<QPushButton>(*window, "OpenComBtn")->click();
        return window->session().link().isOpen();
    }

    CompareWindow* compare() { return window->compareWindow(); }
    QTableWidget* table() { return control<QTableWidget>(compare(), "CompareTable"); }
    QLabel* summary() { return control<QLabel>(compare(), "CompareSummary"); }
    QPushButton* apply() { return control<QPushButton>(compare(), "BtApplyProfile"); }

    int rowOf(const QString& field) {
        const QList<CompareRow>& rows = compare()->rows();
        for (int r = 0; r < rows.size(); ++r)
            if (rows[r].field == field)
                return r;
        return -1;
    }
    // Sends `line` from the command line at the bottom of the window, and waits until the device
    // received it and answered.
    bool sendFromConsole(Sim& sim, const QString& line) {
        control<QComboBox>(*window, "ComboBox")->setEditText(line);
        control<QPushButton>(*window, "SendBtn")->click();
        // A change is followed by the settings read, which answers it.
        return waitFor([&] {
            return received(sim).contains(line) && window->session().pending() == 0 &&
                   window->session().state().pendingFields() == 0;
        });
    }

    QString cell(const QString& field, int column) {
        const int r = rowOf(field);
        return r < 0 ? QStringLiteral("(no row %1)").arg(field) : table()->item(r, column)->text();
    }
};

// A profile that changes only the APN of a device holding the password "Hunter2pw".
QByteArray apnProfile() {
    return R"({"formatVersion": 1, "settings": {"GPRSAPN": {"apn": "new.apn", "user": "",
              "password": "Hunter2pw"}}})";
}
const QString kHunterApn = QStringLiteral(R"(gprsapn="internet","","Hunter2pw")");

// Scripted dialogs that also note the window each box was given to stand over.
struct ParentsSeen : ScriptedDialogs {
    QList<QWidget*> parents;
    bool question(QWidget* parent, Icon icon, const QString& title, const QString& text,
                  Default answer = Default::Yes) override {
        parents.append(parent);
        return ScriptedDialogs::question(parent, icon, title, text, answer);
    }
    void message(QWidget* parent, const QString& text) override {
        parents.append(parent);
        ScriptedDialogs::message(parent, text);
    }
};

int rowIn(const QList<CompareRow>& rows, const QString& field) {
    for (int r = 0; r < rows.size(); ++r)
        if (rows[r].field == field)
            return r;
    return -1;
}

QStringList fieldsOf(const QList<CompareRow>& rows) {
    QStringList out;
    for (const CompareRow& row : rows)
        out.append(row.field);
    return out;
}

}  // namespace

class ProfileWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { ::umask(022); }

    // The comparison's columns are as wide as their texts, also after the results came, at the
    // window's first size and maximised alike: nothing is cut, the table scrolls sideways where
    // it must, and each cell's whole text is its tooltip.
    void compareColumnsShowWholeTexts_data() {
        QTest::addColumn<bool>("maximised");
        QTest::newRow("first size") << false;
        QTest::newRow("maximised") << true;
    }
    void compareColumnsShowWholeTexts() {
        QFETCH(bool, maximised);
        const ProfileLoad device = parseProfile(
            "{\"formatVersion\": 1, \"settings\": {\"NAME\": \"Velkor\", \"HTTPURL\": "
            "\"http://a/\", \"INPD1DES_H\": \"on\"}}");
        const ProfileLoad profile = parseProfile(
            "{\"formatVersion\": 1, \"settings\": {\"NAME\": \"Pump station north, bldg 12\", "
            "\"HTTPURL\": \"http://very.long.example.com/path/to/the/endpoint?id=7&key=abcdef\", "
            "\"INPD1DES_H\": \"Tank level high: the pump at the north station has started\"}}");
        QVERIFY(device.profile && profile.profile);
        const QList<CompareRow> rows = compareProfiles(*device.profile, *profile.profile);
        CompareWindow window;
        if (maximised)
            window.showMaximized();
        else
            window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.showComparison(QStringLiteral("source"), QStringLiteral("Device"),
                              QStringLiteral("Profile"), rows, true);
        QList<ApplyCheck> checks;
        for (const CompareRow& row : rows)
            if (row.toApply())
                checks.append(ApplyCheck{row, row.profile, true});
        QVERIFY(!checks.isEmpty());
        window.showResults(checks, int(checks.size()), int(checks.size()));
        QApplication::processEvents();
        auto* table = control<QTableWidget>(&window, "CompareTable");
        // What each cell needs, as the table's delegate measures it (check box included).
        QStyleOptionViewItem option;
        option.initFrom(table);
        option.font = table->font();
        for (int c = 0; c < CompareWindow::ColumnCount; ++c) {
            QVERIFY2(table->horizontalHeader()->sectionSizeHint(c) <= table->columnWidth(c),
                     qPrintable(QString::number(c)));
            for (int r = 0; r < table->rowCount(); ++r) {
                const QModelIndex index = table->model()->index(r, c);
                const int needs = table->itemDelegate()->sizeHint(option, index).width();
                QVERIFY2(needs <= table->columnWidth(c),
                         qPrintable(QStringLiteral("%1 needs %2 of %3")
                                        .arg(table->item(r, c)->text())
                                        .arg(needs)
                                        .arg(table->columnWidth(c))));
                // The whole text in the tooltip (the field's name with the device's own name).
                QVERIFY(table->item(r, c)->toolTip().startsWith(table->item(r, c)->text()));
            }
        }
        QCOMPARE(window.windowTitle(), dialogTitle(QStringLiteral("Compare Configuration")));
        // The results stand in the last column, whole.
        const int name = rowIn(rows, QStringLiteral("NAME"));
        QCOMPARE(table->item(name, CompareWindow::Result)->text(),
                 QStringLiteral("applied and confirmed"));
    }

    // Save Device Configuration asks whether to include the secrets, and may be cancelled
    // there: Cancel offers no file, reads nothing and saves nothing; No saves without them.
    void saveConfigurationQuestion_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("secrets");
        QTest::newRow("Cancel") << int(Dialogs::Answer::Cancel) << false << false;
        QTest::newRow("No") << int(Dialogs::Answer::No) << true << false;
        QTest::newRow("Yes") << int(Dialogs::Answer::Yes) << true << true;
    }
    void saveConfigurationQuestion() {
        QFETCH(int, answer);
        QFETCH(bool, saved);
        QFETCH(bool, secrets);
        QTemporaryDir dir;
        Sim sim;
        QVERIFY2(sim.start(dir.path(), "dev", {}), qPrintable(sim.failure));
        ProfileRig rig;
        QVERIFY(rig.connectTo(sim.link));
        QVERIFY(waitFor([&] { return rig.w().session().pending() == 0; }));
        const qsizetype reads = settingsReads(sim);
        const QString path = dir.filePath("saved.json");
        rig.dialogs.asks.enqueue(Dialogs::Answer(answer));
        if (saved)
            rig.dialogs.fileNames.enqueue(path);
        control<QAction>(rig.w(), "MenuSaveConfig")->trigger();
        QCOMPARE(rig.dialogs.count("ask"), 1);
        QCOMPARE(rig.dialogs.last("ask")->title, QStringLiteral("Save Device Configuration"));
        QCOMPARE(rig.dialogs.last("ask")->answer, Dialogs::Default::No);
        QCOMPARE(rig.dialogs.count("save"), saved ? 1 : 0);
        QCOMPARE(QFile::exists(path), saved);
        QCOMPARE(rig.dialogs.unexpected, 0);
        if (!saved) {
            QCOMPARE(rig.dialogs.kinds(), QStringList{QStringLiteral("ask")});
            QCOMPARE(settingsReads(sim), reads);
            return;
        }
        const ProfileLoad profile = loadProfile(path);
        QVERIFY2(profile.profile, qPrintable(profile.message(path)));
        QCOMPARE(hasSecrets(*profile.profile), secrets);
    }

    // A profile applied to one device, that device saved with its secrets, and the file applied
    // to a second device with one field unticked: every applied field is confirmed by the
    // read-back, the unticked one is not sent, and a fresh comparison shows only it differing.
    void cloneThroughTheWindow() {
        QTemporaryDir dir;
        Sim source, target;
        QVERIFY2(source.start(dir.path(), "source", {"--seed", "1"}), qPrintable(source.failure));
        QVERIFY2(target.start(dir.path(), "target", {"--seed", "2", "--chunk", "1:7", "--noise"}),
                 qPrintable(target.failure));
        const QString changed = dir.filePath("changed.json"), cloned = dir.filePath("cloned.json");
        QVERIFY(writeFile(changed, changedProfile()));
        ProfileRig rig;
        AppWindow& w = rig.w();

        // The source takes the changed profile: all differing fields ticked, Apply, Yes.
        QVERIFY(rig.connectTo(source.link));
        rig.dialogs.fileNames.enqueue(changed);
        control<QAction>(w, "MenuCompareProfile")->trigger();
        QVERIFY2(rig.compare() && rig.compare()->isVisible(),
                 qPrintable(rig.dialogs.kinds().join(',')));
        QCOMPARE(rig.compare()->tickedRows().size(), kChangedItems);
        QCOMPARE(
            rig.summary()->text(),
            QStringLiteral("%1 settable field(s) differ; %1 ticked to apply.").arg(kChangedItems));
        QCOMPARE(rig.cell("NAME", CompareWindow::Left), QStringLiteral("\"Velkor\""));
        QCOMPARE(rig.cell("NAME", CompareWindow::Right), QStringLiteral("\"Pump 7\""));
        QCOMPARE(rig.cell("NAME", CompareWindow::Command), QStringLiteral("name=Pump 7"));
        QCOMPARE(rig.cell("PIN", CompareWindow::Right), QStringLiteral("(secret)"));
        QCOMPARE(rig.cell("VERSION", CompareWindow::State), QStringLiteral("read only"));
        rig.dialogs.answers.enqueue(true);
        clickAt(rig.apply());
        QCOMPARE(rig.dialogs.last("question")->text,
                 QStringLiteral("Send %1 command(s) to the device on %2 to change %3 field(s)?")
                     .arg(kChangedCommands)
                     .arg(source.link)
                     .arg(kChangedItems));
        QCOMPARE(rig.dialogs.last("question")->answer, Dialogs::Default::No);
        QCOMPARE(source.settingCommands().size(), kChangedCommands);
        QCOMPARE(rig.summary()->text(),
                 QStringLiteral("Sent %1 of %1 command(s). Read back: %2 of %2 field(s) applied "
                                "and confirmed.")
                     .arg(kChangedCommands)
                     .arg(kChangedItems));
        QCOMPARE(rig.cell("NAME", CompareWindow::Result), QStringLiteral("applied and confirmed"));
        QCOMPARE(rig.cell("NAME", CompareWindow::State), QStringLiteral("same"));

        // Saved with its secrets: the owner's file only, and the window says so. The name typed
        // has no suffix: the file gets ".json", and the dialog offered the device's name and the
        // day.
        rig.dialogs.asks.enqueue(Dialogs::Answer::Yes);
        rig.dialogs.fileNames.enqueue(dir.filePath("cloned"));
        control<QAction>(w, "MenuSaveConfig")->trigger();
        QVERIFY(rig.dialogs.last("save"));
        QVERIFY2(rig.dialogs.last("save")->initial.endsWith(
                     QLatin1Char('_') + QDate::currentDate().toString(Qt::ISODate) + ".json"),
                 qPrintable(rig.dialogs.last("save")->initial));
        QVERIFY(!QFile::exists(dir.filePath("cloned")));
        QVERIFY2(rig.dialogs.last("message") &&
                     rig.dialogs.last("message")->text.contains("readable by you only"),
                 qPrintable(rig.dialogs.kinds().join(',')));
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(cloned).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), 0600);
        const ProfileLoad profile = loadProfile(cloned);
        QVERIFY2(profile.profile, qPrintable(profile.message(cloned)));
        QVERIFY(hasSecrets(*profile.profile));

        // The second device, with NAME unticked by the keyboard: a click on its row, Space.
        QVERIFY(rig.connectTo(target.link));
        rig.dialogs.fileNames.enqueue(cloned);
        control<QAction>(w, "MenuCompareProfile")->trigger();
        QCOMPARE(rig.compare()->tickedRows().size(), kChangedItems);
        QTableWidget* table = rig.table();
        const int nameRow = rig.rowOf("NAME");
        rig.compare()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(rig.compare()));
        table->scrollToItem(table->item(nameRow, CompareWindow::State));
        QTest::mouseClick(
            table->viewport(), Qt::LeftButton, {},
            table->visualItemRect(table->item(nameRow, CompareWindow::State)).center());
        QCOMPARE(QApplication::focusWidget(), table);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(table->item(nameRow, CompareWindow::Field)->checkState(), Qt::Unchecked);
        QCOMPARE(rig.compare()->tickedRows().size(), kChangedItems - 1);
        rig.dialogs.answers.enqueue(true);
        clickAt(rig.apply());
        const QStringList sent = target.settingCommands();
        QCOMPARE(sent.size(), kChangedCommands - 1);
        QVERIFY2(!sent.join('\n').contains("name="), qPrintable(sent.join('\n')));
        QCOMPARE(rig.summary()->text(),
                 QStringLiteral("Sent %1 of %1 command(s). Read back: %2 of %2 field(s) applied "
                                "and confirmed.")
                     .arg(kChangedCommands - 1)
                     .arg(kChangedItems - 1));
        QCOMPARE(rig.cell("NAME", CompareWindow::State), QStringLiteral("differs"));
        QCOMPARE(rig.cell("NAME", CompareWindow::Result), QString());
        QCOMPARE(rig.cell("HTTPURL", CompareWindow::Result),
                 QStringLiteral("applied and confirmed"));

        // Compared afresh: the device read again, only NAME still differs.
        rig.dialogs.fileNames.enqueue(cloned);
        control<QAction>(w, "MenuCompareProfile")->trigger();
        QList<CompareRow> differing;
        for (const CompareRow& row : rig.compare()->rows())
            if (row.toApply())
                differing.append(row);
        QCOMPARE(fieldsOf(differing), QStringList{"NAME"});
        QCOMPARE(rig.dialogs.unexpected, 0);
    }

    // What sends nothing: a cancelled file choice, a bad file (refused before the device is
    // asked), an apply nobody confirmed, nothing ticked.
    void sendsNothing_data() {
        QTest::addColumn<QByteArray>("file");   // empty: the file choice is cancelled
        QTest::addColumn<bool>("untickAll");    // Tick None before Apply
        QTest::addColumn<bool>("confirm");      // the answer to "Send N command(s)…?"
        QTest::addColumn<QString>("message");   // the message shown, if any
        QTest::addColumn<bool>("readsDevice");  // setread went out
        QTest::newRow("file choice cancelled")
            << QByteArray() << false << false << QString() << false;
        QTest::newRow("not JSON") << QByteArray("name=Pump") << false << false << "p.json" << false;
        QTest::newRow("line break in a value")
            << QByteArray(R"({"formatVersion": 1, "settings": {"NAME": "a\r\nsetread"}})") << false
            << false << "NAME" << false;
        QTest::newRow("apply answered No")
            << changedProfile() << false << false << QString() << true;
        QTest::newRow("nothing ticked")
            << changedProfile() << true << true << "Tick the fields to apply." << true;
    }
    void sendsNothing() {
        QFETCH(QByteArray, file);
        QFETCH(bool, untickAll);
        QFETCH(bool, confirm);
        QFETCH(QString, message);
        QFETCH(bool, readsDevice);
        QTemporaryDir dir;
        Sim sim;
        QVERIFY2(sim.start(dir.path(), "dev", {}), qPrintable(sim.failure));
        const QString path = dir.filePath("p.json");
        ProfileRig rig;
        QVERIFY(rig.connectTo(sim.link));
        if (file.isEmpty()) {
            rig.dialogs.fileNames.enqueue(QString());
        } else {
            QVERIFY(writeFile(path, file));
            rig.dialogs.fileNames.enqueue(path);
        }
        control<QAction>(rig.w(), "MenuCompareProfile")->trigger();
        if (readsDevice) {
            QVERIFY(rig.compare() && rig.compare()->isVisible());
            if (untickAll)
                clickAt(control<QPushButton>(rig.compare(), "CompareTickNone"));
            else
                rig.dialogs.answers.enqueue(confirm);
            // Apply is offered only with something ticked; the handler says so too.
            QCOMPARE(rig.apply()->isEnabled(), !untickAll);
            if (untickAll)  // the request the button, disabled, would make
                emit rig.compare()->applyRequested();
            else
                clickAt(rig.apply());
        } else {
            QVERIFY(!rig.compare());
        }
        if (!message.isEmpty())
            QVERIFY2(
                rig.dialogs.last("message") && rig.dialogs.last("message")->text.contains(message),
                qPrintable(rig.dialogs.kinds().join(',')));
        // Let anything still on its way reach the device before its trace is read.
        QTest::qWait(200);
        QCOMPARE(sim.settingCommands(), QStringList());
        QFile trace(sim.trace);
        QVERIFY(trace.open(QIODevice::ReadOnly));
        QCOMPARE(trace.readAll().contains("setread"), readsDevice);
    }

    // The device is read again when Apply is clicked: the commands are made from what it holds
    // then. A change since the comparison (here typed on the command line in between) sends
    // nothing: the comparison is shown again with the ticks kept, the changed rows marked and
    // named, and only the next Apply sends, keeping the device's new values of the fields not
    // ticked.
    void applyReadsTheDeviceFirst_data() {
        QTest::addColumn<QString>("between");      // typed on the command line before Apply
        QTest::addColumn<QStringList>("changed");  // the rows changed since the comparison
        QTest::addColumn<QString>("shown");        // the device's value of the first of them then
        QTest::addColumn<QString>("sent");         // the command the apply sends in the end
        QTest::newRow("nothing changed")
            << QString() << QStringList() << QString() << R"(gprsapn="new.apn","","Hunter2pw")";
        QTest::newRow("GPRS user and password changed")
            << R"(gprsapn="internet","newuser","NEWPW99")"
            << QStringList{"GPRSAPN user", "GPRSAPN password"} << "\"newuser\""
            << R"(gprsapn="new.apn","newuser","NEWPW99")";
        QTest::newRow("a field not ticked changed")
            << "name=Other" << QStringList{"NAME"} << "\"Other\""
            << R"(gprsapn="new.apn","","Hunter2pw")";
        QTest::newRow("the ticked APN changed")
            << R"(gprsapn="apn.now","","Hunter2pw")" << QStringList{"GPRSAPN apn"} << "\"apn.now\""
            << R"(gprsapn="new.apn","","Hunter2pw")";
    }
    void applyReadsTheDeviceFirst() {
        QFETCH(QString, between);
        QFETCH(QStringList, changed);
        QFETCH(QString, shown);
        QFETCH(QString, sent);
        QTemporaryDir dir;
        Sim sim;
        QVERIFY2(sim.start(dir.path(), "dev", {}), qPrintable(sim.failure));
        const QString path = dir.filePath("p.json");
        QVERIFY(writeFile(path, apnProfile()));
        ProfileRig rig;
        QVERIFY(rig.connectTo(sim.link));
        QVERIFY(rig.sendFromConsole(sim, kHunterApn));
        rig.dialogs.fileNames.enqueue(path);
        control<QAction>(rig.w(), "MenuCompareProfile")->trigger();
        QVERIFY(rig.compare() && rig.compare()->isVisible());
        QCOMPARE(fieldsOf(rig.compare()->tickedRows()), QStringList{"GPRSAPN apn"});
        if (!between.isEmpty())
            QVERIFY(rig.sendFromConsole(sim, between));
        const qsizetype before = changes(sim).size();
        rig.dialogs.answers.enqueue(true);
        clickAt(rig.apply());
        if (!changed.isEmpty()) {
            // Read again, nothing sent, nothing asked; the user is told which rows changed.
            // The read after each of the two changes typed, the comparison, the read before Apply.
            QCOMPARE(settingsReads(sim), 4);
            QCOMPARE(rig.dialogs.count("question"), 0);
            QCOMPARE(changes(sim).mid(before), QStringList());
            QVERIFY2(
                rig.dialogs.last("message") &&
                    rig.dialogs.last("message")->text.startsWith(
                        "The device changed since the comparison: " + changed.join(", ") + ".\r\n"),
                qPrintable(rig.dialogs.kinds().join(',')));
            for (const CompareRow& row : rig.compare()->rows())
                QCOMPARE(rig.cell(row.field, CompareWindow::Result),
                         changed.contains(row.field) ? QStringLiteral("changed on the device")
                                                     : QString());
            // The comparison is the device's now; only what the user ticked is ticked.
            QCOMPARE(rig.cell(changed.first(), CompareWindow::Left), shown);
            QCOMPARE(fieldsOf(rig.compare()->tickedRows()), QStringList{"GPRSAPN apn"});
            clickAt(rig.apply());
        }
        QCOMPARE(rig.dialogs.count("question"), 1);
        QCOMPARE(rig.dialogs.last("question")->text,
                 QStringLiteral("Send 1 command(s) to the device on %1 to change 1 field(s)?")
                     .arg(sim.link));
        QCOMPARE(changes(sim).mid(before), QStringList{sent});
        QCOMPARE(rig.summary()->text(),
                 QStringLiteral("Sent 1 of 1 command(s). Read back: 1 of 1 field(s) applied and "
                                "confirmed."));
        // The read after each change typed, the comparison, a read before each Apply, the
        // read-back.
        QCOMPARE(settingsReads(sim), changed.isEmpty() ? 4 : 6);
        QCOMPARE(rig.dialogs.unexpected, 0);
    }

    // A device that does not answer the read before the apply: nothing is sent, and the window
    // says the configuration could not be read.
    void silentBeforeApply() {
        QTemporaryDir dir;
        Sim sim;
        QVERIFY2(sim.start(dir.path(), "dev", {}), qPrintable(sim.failure));
        const QString path = dir.filePath("p.json");
        QVERIFY(writeFile(path, apnProfile()));
        ProfileRig rig;
        QVERIFY(rig.connectTo(sim.link));
        QVERIFY(rig.sendFromConsole(sim, kHunterApn));
        rig.dialogs.fileNames.enqueue(path);
        control<QAction>(rig.w(), "MenuCompareProfile")->trigger();
        QVERIFY(rig.compare() && rig.compare()->isVisible());
        const qsizetype before = changes(sim).size();
        QCOMPARE(::kill(pid_t(sim.process.processId()), SIGSTOP), 0);
        rig.dialogs.answers.enqueue(true);
        clickAt(rig.apply());
        QCOMPARE(::kill(pid_t(sim.process.processId()), SIGCONT), 0);
        QVERIFY2(rig.dialogs.last("message") &&
                     rig.dialogs.last("message")->text.startsWith(
                         "The configuration could not be read. The device on ") &&
                     rig.dialogs.last("message")->text.contains("did not answer"),
                 qPrintable(rig.dialogs.kinds().join(',')));
        QCOMPARE(rig.dialogs.count("question"), 0);
        rig.dialogs.answers.clear();
        // What the window wrote while the device was stopped reaches it now: the reads only.
        // The read after the change typed, the comparison, the read before the apply.
        QVERIFY(waitFor([&] { return settingsReads(sim) == 4; }));
        QTest::qWait(200);
        QCOMPARE(changes(sim).mid(before), QStringList());
        for (const CompareRow& row : rig.compare()->rows())
            QCOMPARE(rig.cell(row.field, CompareWindow::Result), QString());
    }

    // A device that goes away while the commands go out: the window says how far it got and
    // confirms nothing; the link shows as lost. The simulator's line is slow (1200 baud) and it
    // vanishes 11 s after opening, after the comparison and the read before the apply (about 4 s
    // each), half-way through the commands.
    void deviceGoesAwayMidApply() {
        QTemporaryDir dir;
        Sim sim;
        QVERIFY2(sim.start(dir.path(), "dev", {"--baud", "1200", "--vanish-after", "11"}),
                 qPrintable(sim.failure));
        const QString path = dir.filePath("p.json");
        QVERIFY(writeFile(path, changedProfile()));
        ProfileRig rig;
        QVERIFY(rig.connectTo(sim.link));
        rig.dialogs.fileNames.enqueue(path);
        control<QAction>(rig.w(), "MenuCompareProfile")->trigger();
        QVERIFY(rig.compare() && rig.compare()->isVisible());
        rig.dialogs.answers.enqueue(true);
        clickAt(rig.apply());
        const QString summary = rig.summary()->text();
        QVERIFY2(summary.startsWith("Stopped: The device went away") &&
                     summary.contains("nothing is confirmed. The device answered: "),
                 qPrintable(summary));
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("Sent (\\d+) of %1 command").arg(kChangedCommands))
                .match(summary);
        QVERIFY2(m.hasMatch(), qPrintable(summary));
        const int sent = m.captured(1).toInt();
        QVERIFY2(sent > 0 && sent < kChangedCommands, qPrintable(summary));
        // Every command the link wrote counts as sent, the one in flight too (which the device
        // may have gone before reading).
        const qsizetype received = sim.settingCommands().size();
        QVERIFY2(received == sent || received == sent - 1,
                 qPrintable(QStringLiteral("sent %1, received %2").arg(sent).arg(received)));
        QVERIFY(!rig.w().session().link().isOpen());
        QCOMPARE(control<QLabel>(rig.w(), "Status")->text(),
                 QStringLiteral("Status: disconnected"));
        for (int r = 0; r < rig.table()->rowCount(); ++r)
            QCOMPARE(rig.table()->item(r, CompareWindow::Result)->text(), QString());
    }

    // A device that never answers: the read ends after two tries with a message, or at once and
    // without one by the progress box's Cancel, or when the user closes the window (which then
    // closes).
    void silentDevice_data() {
        QTest::addColumn<QString>("how");  // "wait", "cancel" or "close"
        QTest::addColumn<QString>("said");
        QTest::newRow("waited out") << "wait"
                                    << "did not answer \"setread\" and \"numread=1\"";
        QTest::newRow("Cancel") << "cancel" << QString();
        QTest::newRow("window closed") << "close" << QString();
    }
    void silentDevice() {
        QFETCH(QString, how);
        QFETCH(QString, said);
        QTemporaryDir dir;
        const QString path = dir.filePath("p.json");
        QVERIFY(writeFile(path, changedProfile()));
        ProfileRig rig;
        PtyPair& device = rig.device;
        QVERIFY(device.ok());
        QVERIFY(rig.connect());
        rig.dialogs.fileNames.enqueue(path);
        bool progressShown = false;
        QTimer::singleShot(500, [&] {
            auto* progress = rig.w().findChild<QProgressDialog*>("ProfileProgress");
            progressShown = progress && progress->isVisible();
            if (how == "cancel" && progress)
                QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
            if (how == "close")
                rig.w().close();
        });
        QElapsedTimer t;
        t.start();
        control<QAction>(rig.w(), "MenuCompareProfile")->trigger();
        QVERIFY(progressShown);
        if (said.isEmpty())
            QCOMPARE(rig.dialogs.count("message"), 0);
        else
            QVERIFY2(
                rig.dialogs.last("message") && rig.dialogs.last("message")->text.contains(said),
                qPrintable(rig.dialogs.kinds().join(',')));
        QVERIFY(!rig.compare());
        // One command at a time: the second waits for an answer to the first, and a stop drops it.
        QCOMPARE(device.read(), how == "wait"
                                    ? QByteArray("setread\r\nnumread=1\r\nsetread\r\nnumread=1\r\n")
                                    : QByteArray("setread\r\n"));
        if (how != "wait")
            QVERIFY2(t.elapsed() < ProfileJob::kReadMs, qPrintable(QString::number(t.elapsed())));
        QVERIFY(!rig.w().findChild<QProgressDialog*>("ProfileProgress"));
        QVERIFY(waitFor([&] { return rig.w().isVisible() == (how != "close"); }));
    }

    // A device that asks for its code when the read begins: the read ends without a box of its
    // own, the login box opens, and once logged in the comparison works.
    void loginAskedDuringARead() {
        QTemporaryDir dir;
        Sim sim;
        QVERIFY2(sim.start(dir.path(), "dev", {"--code", "1234"}), qPrintable(sim.failure));
        const QString path = dir.filePath("p.json");
        QVERIFY(writeFile(path, changedProfile()));
        ProfileRig rig;
        rig.dialogs.inputs.enqueue(std::nullopt);  // the greeting's login box: Cancel
        QVERIFY(rig.connectTo(sim.link));
        QVERIFY(waitFor([&] { return rig.dialogs.count("input") == 1; }));
        rig.dialogs.inputs.enqueue(QStringLiteral("1234"));  // the box the read's prompt brings
        rig.dialogs.fileNames.enqueue(path);
        control<QAction>(rig.w(), "MenuCompareProfile")->trigger();
        QVERIFY(!rig.compare());
        QCOMPARE(rig.dialogs.count("message"), 0);
        QVERIFY2(control<QStatusBar>(rig.w(), "StatusBar1")
                     ->currentMessage()
                     .contains("Log in with Login"),
                 qPrintable(control<QStatusBar>(rig.w(), "StatusBar1")->currentMessage()));
        QVERIFY(waitFor([&] { return rig.w().log().bytes().contains("LOGIN OK"); }));
        QCOMPARE(rig.dialogs.count("input"), 2);
        rig.dialogs.fileNames.enqueue(path);
        control<QAction>(rig.w(), "MenuCompareProfile")->trigger();
        QVERIFY(rig.compare() && rig.compare()->isVisible());
        QCOMPARE(rig.compare()->tickedRows().size(), kChangedItems);
        QCOMPARE(rig.dialogs.unexpected, 0);
    }

    // The rows name the fields as the pages do, the device's name of each in its tooltip. With
    // "Only fields that differ" ticked, the row just applied stays in view with its result while
    // the others that are the same stay hidden; every box of the apply stands over the
    // comparison window, so that it stays in front of the main window.
    void appliedRowsStayInViewNamedAsThePagesNameThem() {
        QTemporaryDir dir;
        Sim sim;
        QVERIFY2(sim.start(dir.path(), "sim", {"--seed", "1"}), qPrintable(sim.failure));
        const QString changed = dir.filePath("changed.json");
        QVERIFY(writeFile(changed, changedProfile()));
        ParentsSeen dialogs;
        AppWindow w(&dialogs);
        w.show();
        control<PortComboBox>(w, "ComBox")->setEditText(sim.link);
        control<QPushButton>(w, "OpenComBtn")->click();
        QVERIFY(w.session().isOpen());
        dialogs.fileNames.enqueue(changed);
        control<QAction>(w, "MenuCompareProfile")->trigger();
        CompareWindow* compare = w.compareWindow();
        QVERIFY(compare && compare->isVisible());
        auto* table = control<QTableWidget>(compare, "CompareTable");
        const QList<CompareRow>& rows = compare->rows();
        const auto rowOf = [&](const QString& field) {
            for (int r = 0; r < rows.size(); ++r)
                if (rows[r].field == field)
                    return r;
            return -1;
        };

        const QList<std::pair<QString, QString>> names{
            {"NAME", "General Settings > Device name"},
            {"GPRSAPN password", "GSM Settings > GPRS password"},
            {"INPD2D_UPDOWN", "Events Config > INP2D active by high state"},
            {"VIN_DOWN", "Events Config > Notification when VIN falls below"},
            {"INP3ADES_UP", "Events Config > Notification when INP3A rises above"},
            {"TIME", "Control Panel > Reboot delay"},
            {"number 2", "Number Settings > Telephone number 2"}};
        for (const auto& [field, shown] : names) {
            const int r = rowOf(field);
            QVERIFY2(r >= 0, qPrintable(field));
            QCOMPARE(table->item(r, CompareWindow::Field)->text(), shown);
            QCOMPARE(table->item(r, CompareWindow::Field)->toolTip(),
                     shown + "\nDevice field: " + field);
        }
        // Every row is named once, on a page whose tab the window shows.
        auto* pages = control<QTabWidget>(w, "PageControl");
        QStringList tabs;
        for (int i = 0; i < pages->count(); ++i)
            if (pages->isTabVisible(i))
                tabs.append(pages->tabText(i).remove(QLatin1Char('&')));
        QStringList seen;
        for (int r = 0; r < table->rowCount(); ++r) {
            const QString shown = table->item(r, CompareWindow::Field)->text();
            QVERIFY2(tabs.contains(shown.section(QStringLiteral(" > "), 0, 0)), qPrintable(shown));
            QVERIFY2(!seen.contains(shown), qPrintable(shown));
            seen.append(shown);
        }

        // NAME alone ticked (a click on its row, Space), only the differing fields in view.
        clickAt(control<QPushButton>(compare, "CompareTickNone"));
        compare->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(compare));
        const int nameRow = rowOf("NAME");
        table->scrollToItem(table->item(nameRow, CompareWindow::State));
        QTest::mouseClick(
            table->viewport(), Qt::LeftButton, {},
            table->visualItemRect(table->item(nameRow, CompareWindow::State)).center());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(compare->tickedRows().size(), 1);
        clickAt(control<QCheckBox>(compare, "CompareDiffOnly"));
        QVERIFY(control<QCheckBox>(compare, "CompareDiffOnly")->isChecked());
        const qsizetype boxesBefore = dialogs.parents.size();
        dialogs.answers.enqueue(true);
        clickAt(control<QPushButton>(compare, "BtApplyProfile"));
        QCOMPARE(sim.settingCommands(), QStringList{"name=Pump 7"});

        QCOMPARE(table->item(nameRow, CompareWindow::State)->text(), QStringLiteral("same"));
        QCOMPARE(table->item(nameRow, CompareWindow::Result)->text(),
                 QStringLiteral("applied and confirmed"));
        QVERIFY(!table->isRowHidden(nameRow));
        int hidden = 0;
        for (int r = 0; r < rows.size(); ++r) {
            const bool withResult = !table->item(r, CompareWindow::Result)->text().isEmpty();
            QCOMPARE(table->isRowHidden(r), !rows[r].differs && !withResult);
            hidden += table->isRowHidden(r) ? 1 : 0;
        }
        QVERIFY(hidden > 0);
        QVERIFY(dialogs.parents.size() > boxesBefore);
        for (qsizetype i = boxesBefore; i < dialogs.parents.size(); ++i)
            QCOMPARE(dialogs.parents[i], static_cast<QWidget*>(compare));
        QCOMPARE(dialogs.unexpected, 0);
    }

    // Two files side by side: no device needed, no Apply, secrets masked on both sides.
    void twoProfiles() {
        QTemporaryDir dir;
        const QString a = dir.filePath("a.json"), b = dir.filePath("b.json");
        QVERIFY(writeFile(a, R"({"formatVersion": 1, "settings": {"NAME": "Pump 1", "PIN": "1111",
                                 "CONFIRM": "1"}})"));
        QVERIFY(writeFile(b, R"({"formatVersion": 1, "settings": {"NAME": "Pump 2", "PIN": "2222",
                                 "CONFIRM": "1"}})"));
        ProfileRig rig;
        rig.dialogs.fileNames.enqueue(a);
        rig.dialogs.fileNames.enqueue(b);
        control<QAction>(rig.w(), "MenuCompareFiles")->trigger();
        QVERIFY(rig.compare() && rig.compare()->isVisible());
        QVERIFY(!rig.apply()->isVisible());
        QCOMPARE(rig.table()->horizontalHeaderItem(CompareWindow::Left)->text(),
                 QStringLiteral("First: a.json"));
        QCOMPARE(rig.cell("NAME", CompareWindow::State), QStringLiteral("differs"));
        QCOMPARE(rig.cell("CONFIRM", CompareWindow::State), QStringLiteral("same"));
        QCOMPARE(rig.cell("PIN", CompareWindow::Left), QStringLiteral("(secret)"));
        QCOMPARE(rig.cell("PIN", CompareWindow::Right), QStringLiteral("(secret)"));
        QCOMPARE(rig.cell("PIN", CompareWindow::Command), QStringLiteral("(holds a secret)"));
        QCOMPARE(rig.compare()->tickedRows().size(), 0);
        QCOMPARE(rig.summary()->text(), QStringLiteral("2 settable field(s) differ."));
        // Only the fields that differ, on request.
        control<QCheckBox>(rig.compare(), "CompareDiffOnly")->setChecked(true);
        QVERIFY(rig.table()->isRowHidden(rig.rowOf("CONFIRM")));
        QVERIFY(!rig.table()->isRowHidden(rig.rowOf("NAME")));
        QCOMPARE(rig.dialogs.unexpected, 0);
    }
};

QTEST_MAIN(ProfileWindowTest)
#include "test_profilewindow.moc"
