// Scripts from the window's Tools menu against the real device simulator: run, stop, what they
// print in the log, what the pages show of what they change, errors that leave the window as it
// was, recent scripts, and a script that answers the login prompt itself.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "device/scriptengine.h"
#include "support/fixture.h"
#include "support/simprocess.h"
#include "widgets/logview.h"

namespace {

// The real window with scripted dialogs on a simulator.
struct ScriptRig : WindowFixture {
    QTemporaryDir dir;
    Sim sim;

    bool start(const QStringList& simArgs = {}) {
        if (!sim.start(dir.path(), "dev", simArgs)) {
            qWarning("%s", qPrintable(sim.failure));
            return false;
        }
        control<PortComboBox>(*window, "ComBox")->setEditText(sim.link);
        return connect();
    }
    QString script(const QString& name, const QByteArray& text) {
        const QString path = dir.filePath(name);
        return writeFile(path, text) ? path : QString();
    }
    QAction* action(const char* name) { return control<QAction>(*window, name); }
    bool running() { return action("MenuStopScript")->isEnabled(); }
    // Runs `path` from Tools > Run Script…, with `arguments` typed in the box that follows.
    void run(const QString& path, const QString& arguments = QString()) {
        dialogs.fileNames.enqueue(path);
        dialogs.inputs.enqueue(arguments);
        action("MenuRunScript")->trigger();
    }
    bool waitEnded(int ms = 15000) {
        return waitFor([&] { return !running(); }, ms);
    }
    // The texts of the marker rows the transcript holds, in order.
    QStringList notes() {
        QStringList out;
        const Transcript& t = window->session().transcript();
        for (qsizetype i = 0; i < t.count(); ++i)
            if (t.entry(i).kind == Transcript::Kind::Note)
                out.append(t.entry(i).note);
        return out;
    }
    QString statusText() { return control<QStatusBar>(*window, "StatusBar1")->currentMessage(); }
};

}  // namespace

class ScriptWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // A script that changes the device's name: its prints are marker rows, the page shows the
    // name the device holds now, the status bar says the script ran and then that it ended,
    // and the script is offered again with its arguments.
    void runChangesTheNameThePageShows() {
        ScriptRig rig;
        QVERIFY(rig.start());
        const QString path = rig.script("rename.lua", R"lua(
print("renaming to " .. arg[1])
local ok, why = set("NAME", arg[1])
print(ok)
sleep(300)
)lua");
        QLabel* status = control<QLabel>(rig.w(), "ScriptStatus");
        rig.run(path, QStringLiteral("\"Pump 9\""));
        QVERIFY(rig.running());
        QVERIFY(!rig.action("MenuRunScript")->isEnabled());
        QVERIFY(waitFor([&] { return rig.notes().contains("Script: true"); }, 10000));
        QVERIFY(status->isVisible());
        QVERIFY2(status->text().startsWith("Script rename.lua running, 0:0"),
                 qPrintable(status->text()));
        QVERIFY(rig.waitEnded());
        QVERIFY(!status->isVisible());
        QCOMPARE(rig.notes(),
                 (QStringList{"Script rename.lua started", "Script: renaming to Pump 9",
                              "Script: true", "Script rename.lua ended."}));
        QCOMPARE(rig.statusText(), QStringLiteral("Script rename.lua ended."));
        QVERIFY(rig.sim.settingCommands().contains("name=Pump 9"));
        QCOMPARE(control<QLabel>(rig.w(), "NameValue")->text(), QStringLiteral("Pump 9"));
        // The marker rows are in the log as it is shown.
        const QString shown = control<LogView>(rig.w(), "Memo")->shownText();
        QVERIFY2(shown.contains("Script: renaming to Pump 9\n"), qPrintable(shown));

        QAction* again = control<QAction>(rig.w(), "MenuRecentScript1");
        QCOMPARE(again->text(), QStringLiteral("&1 rename.lua \"Pump 9\""));
        QCOMPARE(again->toolTip(), path);
        again->trigger();
        QVERIFY(rig.waitEnded());
        QCOMPARE(rig.notes().count("Script: true"), 2);
        QCOMPARE(rig.dialogs.count("input"), 1);  // the recent entry asks nothing
        QCOMPARE(rig.dialogs.unexpected, 0);
    }

    // Escape stops a script that waits, and one that computes without waiting (the window
    // takes its events meanwhile); the link stays open and answers the console after each.
    void stopLeavesTheLinkUsable_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("simArgs");
        QTest::addColumn<QByteArray>("after");  // what the device has read before the stop
        QTest::newRow("waiting in expect")
            << QByteArray("print('waiting')\nexpect('never')\n") << QStringList() << QByteArray();
        QTest::newRow("computing")
            << QByteArray("print('waiting')\nwhile true do end\n") << QStringList() << QByteArray();
        // The read of set() on a line slow enough for the stop to come while it runs.
        QTest::newRow("in set()") << QByteArray("print('waiting')\nset('NAME', 'Slow')\n")
                                  << QStringList{"--baud", "2400"} << QByteArray("setread");
    }
    void stopLeavesTheLinkUsable() {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, simArgs);
        QFETCH(QByteArray, after);
        ScriptRig rig;
        QVERIFY(rig.start(simArgs));
        QVERIFY(rig.activate());
        // Escape once the script runs, through the window's events: for a script that
        // computes, those it takes while it computes.
        bool pressed = false;
        QTimer keys;
        keys.setInterval(20);
        QObject::connect(&keys, &QTimer::timeout, [&] {
            if (pressed || !rig.notes().contains("Script: waiting") ||
                !rig.sim.receivedEscaped().value_or(QByteArray()).contains(after))
                return;
            pressed = true;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        keys.start();
        rig.run(rig.script("stuck.lua", text));
        QVERIFY(rig.waitEnded(ScriptEngine::kRunLimitMs * 2));
        QVERIFY(pressed);
        QCOMPARE(rig.notes().last(), QStringLiteral("Script stuck.lua was stopped."));
        QCOMPARE(rig.dialogs.count("notice"), 0);
        QVERIFY(rig.w().session().isOpen());
        control<QComboBox>(rig.w(), "ComboBox")->setEditText("version");
        control<QPushButton>(rig.w(), "SendBtn")->click();
        // The answer to "version" as a line of its own (the settings block holds it too).
        QVERIFY(waitFor([&] { return rig.w().log().bytes().contains("(simulator)\r\n"); }, 15000));
        QVERIFY(!rig.sim.settingCommands().contains("name=Slow"));
        QCOMPARE(rig.dialogs.unexpected, 0);
    }

    // An error is reported and marked in the log; the window and the link go on, and the next
    // script runs.
    void errorsLeaveTheWindowAsItWas_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("said");
        QTest::newRow("run-time error") << QByteArray("print('one')\nlocal t = nil\nprint(t.x)\n")
                                        << "bad.lua:3: attempt to index a nil value (local 't')";
        QTest::newRow("refused library")
            << QByteArray("io.popen('ls')\n") << "bad.lua:1: attempt to call a nil value";
        QTest::newRow("syntax error") << QByteArray("print(\n") << "bad.lua:2:";
    }
    void errorsLeaveTheWindowAsItWas() {
        QFETCH(QByteArray, text);
        QFETCH(QString, said);
        ScriptRig rig;
        QVERIFY(rig.start());
        rig.run(rig.script("bad.lua", text));
        QVERIFY(rig.waitEnded());
        const bool loaded = !text.startsWith("print(\n");
        if (loaded) {
            QVERIFY2(rig.dialogs.last("notice") && rig.dialogs.last("notice")->text.contains(said),
                     qPrintable(rig.dialogs.kinds().join(',')));
            QVERIFY2(rig.notes().last().contains(said), qPrintable(rig.notes().join('\n')));
        } else {
            // Not started at all: said in a box, nothing marked.
            QVERIFY2(
                rig.dialogs.last("message") && rig.dialogs.last("message")->text.contains(said),
                qPrintable(rig.dialogs.kinds().join(',')));
            QVERIFY(rig.notes().isEmpty());
        }
        QVERIFY(rig.w().isVisible());
        QVERIFY(rig.w().session().isOpen());
        QVERIFY(rig.action("MenuRunScript")->isEnabled());
        rig.run(rig.script("good.lua", "print(settings().NAME)\n"));
        QVERIFY(rig.waitEnded());
        QVERIFY2(rig.notes().contains("Script: Velkor"), qPrintable(rig.notes().join('\n')));
        QCOMPARE(rig.dialogs.unexpected, 0);
    }

    // A script whose handler answers the login prompt takes it: the window's login box stays
    // shut, and the commands go on once the device took the code.
    void aScriptAnswersTheLoginPrompt() {
        ScriptRig rig;
        QVERIFY(rig.start({"--code", "2468"}));
        rig.run(rig.script("login.lua", R"lua(
on("^%-%-%-%-$", function() send("2468") end)
send("version")
print(expect("LOGIN OK", 3000))
send("version")
print(expect("%(simulator%)", 3000))
)lua"));
        QVERIFY(rig.waitEnded());
        QCOMPARE(rig.notes().mid(1, 2), (QStringList{"Script: LOGIN OK", "Script: (simulator)"}));
        QCOMPARE(rig.dialogs.count("input"), 1);  // the arguments' box only
        QCOMPARE(rig.dialogs.unexpected, 0);
    }

    // Closing the window stops the script that runs.
    void closingStopsTheScript() {
        ScriptRig rig;
        QVERIFY(rig.start());
        rig.run(rig.script("long.lua", "sleep(60000)\n"));
        QVERIFY(rig.running());
        rig.w().close();
        QVERIFY(rig.waitEnded());
        QVERIFY(!rig.w().session().isOpen());
    }
};

QTEST_MAIN(ScriptWindowTest)
#include "test_scriptwindow.moc"
