// Scripts from the command line, run as a user runs them (no display, the real program), against
// the real device simulator: each function of the API in a small script with what it prints and
// the exit status, the sandbox, the limits, a device that goes away, and the login.
#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "device/scriptengine.h"
#include "support/simprocess.h"
#include "support/toolprocess.h"

using Environment = QMap<QString, QString>;

namespace {

// Runs `text` as a script on `sim` with `args` after it, the way a shell would.
Outcome runScript(const QTemporaryDir& dir, const Sim& sim, const QByteArray& text,
                  const QStringList& args = {}, const QStringList& options = {},
                  const QMap<QString, QString>& env = {}) {
    // The script's name is part of the contract: the expected error texts begin with "s.lua:" and
    // a line number.
    const QString path = dir.filePath("s.lua");
    if (!writeFile(path, text))
        return {};
    // Options of the program itself go before the "--"; whatever follows it belongs to the script.
    QStringList all = QStringList{"--port", sim.link, "--script", path} + options;
    // Without arguments the "--" is left out too, so most rows also cover a command line that ends
    // with the options.
    if (!args.isEmpty())
        all += QStringList{"--"} + args;
    return tool(all, 30000, env);
}

// Two settings that differ from what the simulator starts with, hence the 2 planned, 2 sent and 2
// fields expected in applyReports.
const QByteArray kSiteProfile =
    "{\"formatVersion\": 1, \"settings\": {\"NAME\": \"Pump 2\", "
    "\"HTTPURL\": \"http://example.org/x\"}}";

// Applies the profile arg[1], adding to the audit log arg[2], and a file that is not there.
const QByteArray kApplyScript =
    "local r = apply(arg[1])\n"
    "print(r.ok, r.planned, r.sent, #r.problems, #r.fields, r.audit == arg[2])\n"
    "for _, f in ipairs(r.fields) do print(f.field, f.confirmed, f.device, f.profile) end\n"
    "local bad = apply(arg[1] .. '.missing')\n"
    "print(bad.ok, bad.sent, bad.error:find('site.json.missing', 1, true) ~= nil)\n";

// The status, all of stdout, and a part of stderr (empty: stderr is empty). Check
// QTest::currentTestFailed() after it.
void checkOutcome(const Outcome& o, int status, const QByteArray& out, const QString& err) {
    // The status is checked first, with all the output in the message, since a wrong status is
    // best explained by what was printed. A failing macro returns from this helper only and the
    // caller runs on, which is why callers must ask whether the test has failed.
    QVERIFY2(o.code == status, qPrintable(QString::number(o.code) + ": " + o.all()));
    QCOMPARE(o.out, out);
    if (err.isEmpty())
        QVERIFY2(o.err.isEmpty(), o.err.constData());
    else
        QVERIFY2(o.err.contains(err.toUtf8()), o.err.constData());
}

}  // namespace

// Each test, and each data row, starts its own simulator in a temporary directory, runs the
// program against it and compares status and output. Most then compare the setting commands the
// simulator received, which shows what really went out whatever the script printed.
class ScriptCliTest : public QObject {
    Q_OBJECT

  private slots:
    // The mask is inherited by the programs the tests start, so files get the same permissions
    // whatever shell the tests are run from.
    void initTestCase() { ::umask(022); }

    // One script each, with what it prints on stdout (exactly), what stderr holds, the exit
    // status, and the setting commands the device received.
    void api_data() {
        // The values of each row must follow the order and the types of these columns, because
        // addColumn and the streamed values are matched by position when the test runs.
        QTest::addColumn<QStringList>("simArgs");
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QStringList>("args");  // after --
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QString>("err");  // a part of stderr; empty: stderr is empty
        QTest::addColumn<QStringList>("commands");
        // Serves for three columns: no simulator options, no script arguments and no setting
        // commands expected.
        const QStringList none;

        // The script's path lies in a random directory, so only its ending is matched. "-c" must
        // reach the script and not be taken for an option of the program, and both #arg and the
        // count of "..." are 2.
        QTest::newRow("print and arg")
            << none
            << QByteArray(
                   "print('hi', 1, nil, true)\n"
                   "print(#arg, arg[0]:match('s%.lua$'), arg[1], arg[2], select('#', ...))")
            << QStringList{"a b", "-c"} << 0
            << QByteArray("hi\t1\tnil\ttrue\n2\ts.lua\ta b\t-c\t2\n") << QString() << none;
        QTest::newRow("exit ends with its status")
            << none << QByteArray("print('x') exit(7) print('not')") << none << 7
            << QByteArray("x\n") << QString() << none;
        // os.exit(false) means status 1. The empty output shows that neither the print around
        // pcall nor the one after it ran, so the exit cannot be caught.
        QTest::newRow("os.exit is exit, and pcall does not hold it")
            << none << QByteArray("print(pcall(os.exit, false)) print('not')") << none << 1
            << QByteArray() << QString() << none;
        // Each capture comes back as a value of its own: the name, then the carriage return, which
        // print separates with a tab.
        QTest::newRow("send and expect, captures")
            << none << QByteArray("print(send('name?')) print(expect('name=(%w+)(\\r)', 5000))")
            << none << 0 << QByteArray("true\nVelkor\t\r\n") << QString() << none;
        QTest::newRow("expect without captures gives the match")
            << none << QByteArray("send('outs') print(expect('OUT%d=%d', 5000))") << none << 0
            << QByteArray("OUT0=0\n") << QString() << none;
        // Each expect continues after the text the previous one matched. Two answers satisfy two
        // calls, and the third finds nothing left and gives nil after its 300 ms.
        QTest::newRow("two expects wait for two answers")
            << none
            << QByteArray(
                   "send('version') send('version')\n"
                   "print(expect('simulator', 5000), expect('simulator', 5000), "
                   "expect('simulator', 300))")
            << none << 0 << QByteArray("simulator\tsimulator\tnil\n") << QString() << none;
        QTest::newRow("expect times out with nil")
            << none << QByteArray("print(expect('never', 200))") << none << 0 << QByteArray("nil\n")
            << QString() << none;
        QTest::newRow("expect with a malformed pattern")
            << none << QByteArray("\nexpect('%', 100)") << none << 2 << QByteArray()
            << "s.lua:2: expect: malformed pattern" << none;
        // write adds no line end, so one command can be sent in two pieces and the script has to
        // supply the "\r\n" itself.
        QTest::newRow("write sends the bytes as given")
            << none << QByteArray("write('ou') write('ts\\r\\n') print(expect('(OUT1=%d)', 5000))")
            << none << 0 << QByteArray("OUT1=0\n") << QString() << none;
        // The first command hides a second one after a line break, and the second has a name of 33
        // bytes, one over the limit. Both give false and a message without ending the script, and
        // nothing is sent.
        QTest::newRow("send checks as the pages do")
            << none
            << QByteArray(
                   "print(send('name=a\\r\\nsetread'))\n"
                   "print(send('name=' .. string.rep('x', 33)))")
            << none << 0
            << QByteArray(
                   "false\tThe command must be a single line.\n"
                   "false\tThe device name may be at most 32 bytes; the value given has 33 "
                   "bytes.\n")
            << QString() << none;
        // In Lua 0/0 is NaN, which compares false with everything. Negative and NaN times must end
        // the wait at once and neither hang nor raise an error.
        QTest::newRow("sleep, and times that are no times")
            << none
            << QByteArray("sleep(50) sleep(-5) sleep(0/0) print('woke', expect('never', 0/0))")
            << none << 0 << QByteArray("woke\tnil\n") << QString() << none;
        QTest::newRow("settings by name")
            << none << QByteArray("local s = settings() print(s.NAME, s.ACNUMBER, s.TIME, s.CODE)")
            << none << 0 << QByteArray("Velkor\t1\t3\t0000\n") << QString() << none;
        // A name that is not among the readings gives nil, as in any Lua table, and no error.
        QTest::newRow("readings by name")
            << none
            << QByteArray("local r = readings() print(r.OUT2, r.INP1D, r.VIN, r.DS4, r.NOPE)")
            << none << 0 << QByteArray("0\t1\t12.05\tn/c\tnil\n") << QString() << none;
        // Waiting for "OK" before numbers() makes sure the change was made before the list is
        // read. The list has length 5 although only slot 3 was written, and slot 1 keeps its
        // number.
        QTest::newRow("numbers by slot") << none
                                         << QByteArray(
                                                "send('number=3:+48111') expect('OK', 5000)\n"
                                                "local n = numbers() print(#n, n[1], n[3])")
                                         << none << 0 << QByteArray("5\t+15550100001\t+48111\n")
                                         << QString() << QStringList{"number=3:+48111"};
        QTest::newRow("set, confirmed by the read-back")
            << none << QByteArray("print(set('NAME', 'Tank 7')) print(settings().NAME)") << none
            << 0 << QByteArray("true\nTank 7\n") << QString() << QStringList{"name=Tank 7"};
        // One field goes out as two commands. Positions count from 0, so "1010" has ones at 0 and
        // 2 and zeros at 1 and 3, which gives "monitoron=0,2" and "monitoroff=1,3".
        QTest::newRow("set of a field sent with others")
            << none << QByteArray("print(set('MONITOR_ONOFF', '1010'), settings().MONITOR_ONOFF)")
            << none << 0 << QByteArray("true\t1010\n") << QString()
            << QStringList{"monitoron=0,2", "monitoroff=1,3"};
        // The value already matches, so set reports success with an empty list of commands.
        QTest::newRow("set of what the device holds sends nothing")
            << none << QByteArray("print(set('NAME', 'Velkor'))") << none << 0
            << QByteArray("true\n") << QString() << none;
        QTest::newRow("set, too long")
            << none << QByteArray("print(set('NAME', string.rep('x', 33)))") << none << 0
            << QByteArray("false\tNAME: 33 bytes, over the field's capacity of 32 bytes.\n")
            << QString() << none;
        QTest::newRow("set, out of range")
            << none << QByteArray("print(set('HTTPAUTOSEND', '99999999'))") << none << 0
            << QByteArray(
                   "false\tThe automatic sending interval must be a whole number from 0 to "
                   "86400.\n")
            << QString() << none;
        // Unlike the two rows before, this value passes the program's own checks: the command is
        // sent, and the false comes from the device's ERROR answer.
        QTest::newRow("set, refused by the device")
            << none << QByteArray("print(set('VINHIS', 'abc'))") << none << 0
            << QByteArray("false\trefused: ERROR vinhis: expected a number such as 12.5\n")
            << QString() << QStringList{"vinhis=abc"};
        // The simulator keeps 8 bytes of the name, so "Tankfarm-12" is stored as "Tankfarm". Only
        // reading the value back reveals that; the command itself was accepted.
        QTest::newRow("set, kept different")
            << QStringList{"--capacity", "NAME=8"}
            << QByteArray("print(set('NAME', 'Tankfarm-12'))") << none << 0
            << QByteArray("false\tkept different: NAME holds \"Tankfarm\"\n") << QString()
            << QStringList{"name=Tankfarm-12"};
        QTest::newRow("set, read only")
            << none << QByteArray("print(set('VERSION', 'x'))") << none << 0
            << QByteArray("false\tVERSION is read only: no command of the tool sets it.\n")
            << QString() << none;
        // A misspelt name is a mistake in the script and ends it with status 2, whereas a value or
        // field that cannot be set gives false and lets it go on.
        QTest::newRow("set of a setting nobody has")
            << none << QByteArray("set('NAMES', 'x')") << none << 2 << QByteArray()
            << "s.lua:1: set: there is no setting named \"NAMES\"" << none;
        // The answers to on=1 and off=1 make n 2 and leave "off" as the last word seen. The first
        // off(h) removes the handler and gives true, the second finds nothing and gives false, and
        // on=2 no longer counts.
        QTest::newRow("on counts lines, off removes")
            << none
            << QByteArray(
                   "local n, seen = 0, nil\n"
                   "local h = on('^OK (%a+)=', function(w) n = n + 1 seen = w end)\n"
                   "send('on=1') send('off=1') expect('OK off=1\\r\\n', 5000)\n"
                   "print(n, seen, off(h), off(h))\n"
                   "send('on=2') expect('OK on=2\\r\\n', 5000) print(n)")
            << none << 0 << QByteArray("2\toff\ttrue\tfalse\n2\n") << QString()
            << QStringList{"on=1", "off=1", "on=2"};
        // Handlers run while the body waits in expect. Sending from one is allowed, and the answer
        // it causes can satisfy that same expect.
        QTest::newRow("an automatic answer from a handler")
            << none
            << QByteArray(
                   "on('^uptime=', function() send('version') end)\n"
                   "send('uptime') print(expect('%(simulator%)', 5000))")
            << none << 0 << QByteArray("(simulator)\n") << QString() << none;
        // The handler runs inside the body's sleep(10000). Its own sleep is refused, and the error
        // ends the script at once without waiting out the ten seconds. The command that triggered
        // it has already gone.
        QTest::newRow("a handler that waits is an error")
            << none
            << QByteArray(
                   "on('^OK', function() sleep(1) end)\n"
                   "send('on=1') sleep(10000)")
            << none << 2 << QByteArray()
            << "s.lua:1: sleep waits for the device, which only the script's body does"
            << QStringList{"on=1"};
        QTest::newRow("an error in a handler ends the script")
            << none
            << QByteArray(
                   "on('^OK', function() error('bad answer') end)\n"
                   "send('on=1') sleep(10000) print('not')")
            << none << 2 << QByteArray() << "s.lua:1: bad answer" << QStringList{"on=1"};
        // A coroutine is not the script's body either, so waiting in one is refused in the same
        // way as in a handler.
        QTest::newRow("a coroutine does not wait")
            << none << QByteArray("local co = coroutine.wrap(function() sleep(1) end)\nco()")
            << none << 2 << QByteArray() << "only the script's body" << none;
        QTest::newRow("syntax error") << none << QByteArray("print('a'\n") << none << 2
                                      << QByteArray() << "s.lua:2: ')' expected" << none;
        // What was printed before the error must still reach stdout; the error goes to stderr
        // alone.
        QTest::newRow("run-time error")
            << none << QByteArray("print('one')\nlocal t\nprint(t.x)") << none << 2
            << QByteArray("one\n") << "s.lua:3: attempt to index a nil value (local 't')" << none;
        QTest::newRow("no processes, no native code")
            << none
            << QByteArray(
                   "print(os.execute, io.popen, package.loadlib, debug.sethook)\n"
                   "print(load(string.dump(function() end)))\n"
                   "print((select(2, pcall(require, 'lpeg')):match('not found')))\n"
                   "os.execute('true')")
            << none << 2
            << QByteArray(
                   "nil\tnil\tnil\tnil\nnil\tattempt to load a binary chunk (mode is "
                   "'t')\nnot found\n")
            << "s.lua:4: attempt to call a nil value (field 'execute')" << none;
        // The script opens itself through arg[0] and prints its own first line, so the expected
        // output repeats that line word for word.
        QTest::newRow("files and modules in Lua stay")
            << none
            << QByteArray(
                   "local f = assert(io.open(arg[0])) print(f:read('l')) f:close()\n"
                   "print(type(os.time()), type(string.format), type(require))")
            << none << 0
            << QByteArray(
                   "local f = assert(io.open(arg[0])) print(f:read('l')) "
                   "f:close()\nnumber\tfunction\tfunction\n")
            << QString() << none;
        // Every string takes about 4 KiB, so roughly 65,000 turns of the loop reach 256 MiB, long
        // before its end. The message names the script but no line.
        QTest::newRow("memory is limited")
            << none
            << QByteArray("local t = {}\nfor i = 1, 1e9 do t[i] = string.rep('x', 4096) .. i end")
            << none << 2 << QByteArray() << "s.lua: the script took more than 256 MiB" << none;
    }
    void api() {
        QFETCH(QStringList, simArgs);
        QFETCH(QByteArray, script);
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QByteArray, out);
        QFETCH(QString, err);
        QFETCH(QStringList, commands);
        QTemporaryDir dir;
        Sim sim;
        QVERIFY2(sim.start(dir.path(), "dev", simArgs), qPrintable(sim.failure));
        checkOutcome(runScript(dir, sim, script, args), status, out, err);
        // A failed check in checkOutcome does not leave this function; without the return, the
        // commands would be compared as well and add a second, misleading failure.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(sim.settingCommands(), commands);
    }

    // The examples shipped with the package, on the simulator. FILE in the arguments is a file
    // of the row's text, made readable by its owner only.
    void examples_data() {
        QTest::addColumn<QString>("example");
        QTest::addColumn<QStringList>("simArgs");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QStringList>("commands");
        // The file mixes what the script must cope with: a heading, a remark, a CRLF line end,
        // spaces around values and an empty line. "5," has no number and still sends a command,
        // which empties slot 5, so three numbers are counted.
        QTest::newRow("the numbers of a site")
            << "site-numbers.lua" << QStringList()
            << QByteArray("slot,number\n# pump house\n1,+48100200300\r\n3, +48100200303 \n\n5,\n")
            << QStringList{"FILE", "2"} << 0
            << QByteArray(
                   "ACNUMBER is 2\nslot 1: +48100200300\nslot 3: +48100200303\nslot 5: \n"
                   "3 of 3 numbers set, 0 refused\n")
            << QStringList{"number=1:+48100200300", "number=3:+48100200303",
                           "number=5:", "acnumber=2"};
        // Both commands go out. The refusal shows only when the slot is read back, and one refused
        // number is enough for status 1.
        QTest::newRow("a slot the device does not have")
            << "site-numbers.lua" << QStringList() << QByteArray("1,+1\n9,+9\n")
            << QStringList{"FILE"} << 1
            << QByteArray(
                   "slot 1: +1\nslot 9: the device holds \"(no slot)\", not \"+9\"\n"
                   "1 of 2 numbers set, 1 refused\n")
            << QStringList{"number=1:+1", "number=9:+9"};
        // The separator is wrong, so the file is rejected with its line number before anything is
        // sent.
        QTest::newRow("a file that is not CSV")
            << "site-numbers.lua" << QStringList() << QByteArray("1;+1\n") << QStringList{"FILE"}
            << 2 << QByteArray("FILE:1: expected SLOT,NUMBER\n") << QStringList();
        // Two rounds of on and off for five outputs make 2 x 2 x 5 = 20 commands, grouped by
        // output.
        QTest::newRow("a soak of the outputs")
            << "soak-outputs.lua" << QStringList() << QByteArray() << QStringList{"2"} << 0
            << QByteArray(
                   "output  on  off  state\n"
                   "OUT0     2    2  0\nOUT1     2    2  0\nOUT2     2    2  0\n"
                   "OUT3     2    2  0\nOUT4     2    2  0\n"
                   "20 commands, 0 not answered in time, 0 errors, 0 output(s) not off\n")
            << QStringList{"on=0",  "off=0", "on=0",  "off=0", "on=1",  "off=1", "on=1",
                           "off=1", "on=2",  "off=2", "on=2",  "off=2", "on=3",  "off=3",
                           "on=3",  "off=3", "on=4",  "off=4", "on=4",  "off=4"};
        QTest::newRow("the login from a code file")
            << "login-from-file.lua" << QStringList{"--code", "2468"} << QByteArray("2468\n")
            << QStringList{"FILE", "1"} << 0
            << QByteArray(
                   "answered the login prompt\nanswered the login prompt\n"
                   "2 prompt(s) answered\n")
            << QStringList();
        // The script gives up after three answers, with a status of its own, and does not go on
        // answering the prompt for ever.
        QTest::newRow("a wrong code in the file")
            << "login-from-file.lua" << QStringList{"--code", "2468"} << QByteArray("1111\n")
            << QStringList{"FILE", "15"} << 3
            << QByteArray(
                   "answered the login prompt\nanswered the login prompt\n"
                   "answered the login prompt\nthe device keeps asking for the code: is "
                   "the code in FILE right?\n")
            << QStringList();
    }
    void examples() {
        QFETCH(QString, example);
        QFETCH(QStringList, simArgs);
        QFETCH(QByteArray, file);
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QByteArray, out);
        QFETCH(QStringList, commands);
        QTemporaryDir dir;
        Sim sim;
        QVERIFY2(sim.start(dir.path(), "dev", simArgs), qPrintable(sim.failure));
        const QString path = dir.filePath("data");
        QVERIFY(writeFile(path, file));
        // The file holds a login code in some rows, so it is restricted to its owner before any
        // script reads it.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        // The anchors limit the replacement to an argument that is exactly FILE, leaving the other
        // arguments untouched.
        args.replaceInStrings(QRegularExpression("^FILE$"), path);
        // The directory comes from the build as a string literal, which the preprocessor joins
        // with the slash. The shipped script is run in place, so runScript, which writes its own,
        // does not fit here.
        const QString script = QStringLiteral(VELKOR_EXAMPLES_DIR "/") + example;
        checkOutcome(tool(QStringList{"--port", sim.link, "--script", script, "--"} + args), status,
                     out.replace("FILE", path.toUtf8()), QString());
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(sim.settingCommands(), commands);
    }

    // apply() reports as --apply-config does, and adds the apply to the audit log.
    void applyReports() {
        QTemporaryDir dir;
        Sim sim;
        QVERIFY2(sim.start(dir.path(), "dev", {}), qPrintable(sim.failure));
        const QString profile = dir.filePath("site.json");
        QVERIFY(writeFile(profile, kSiteProfile));
        const QString audit = dir.filePath("audit.jsonl");
        // The same path is given twice, as the program's --audit option and as arg[2], so the
        // script can check that r.audit names the log in use.
        const Outcome o = runScript(dir, sim, kApplyScript, {profile, audit}, {"--audit", audit});
        QVERIFY2(o.code == 0, qPrintable(o.all()));
        // The first line reads: applied, 2 planned, 2 sent, 0 problems, 2 fields, audit path as
        // given. The last line is the missing profile, which yields a result with ok false and an
        // error naming the file, and does not end the script.
        QCOMPARE(o.out, QByteArray("true\t2\t2\t0\t2\ttrue\n"
                                   "NAME\ttrue\tPump 2\tPump 2\n"
                                   "HTTPURL\ttrue\thttp://example.org/x\thttp://example.org/x\n"
                                   "false\t0\ttrue\n"));
        QCOMPARE(sim.settingCommands(),
                 (QStringList{"name=Pump 2", "httpurl=http://example.org/x"}));
        QFile log(audit);
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray entry = log.readAll();
        QVERIFY2(entry.contains("\"script\"") && entry.contains("confirmed"), entry.constData());
    }

    // A script that computes without waiting is stopped at the limit, whatever it catches; the
    // device is left as it was, and the next script on it runs.
    void endlessLoopStopped() {
        QTemporaryDir dir;
        Sim sim;
        QVERIFY2(sim.start(dir.path(), "dev", {}), qPrintable(sim.failure));
        // The inner loop sits in a pcall that is itself repeated for ever. If the stop were an
        // ordinary error, pcall would catch it and the script would go on.
        const Outcome o = runScript(dir, sim,
                                    "send('on=2') expect('OK', 5000)\n"
                                    "while true do pcall(function() while true do end end) end");
        QVERIFY2(o.code == 2, qPrintable(o.all()));
        // The seconds are computed from the engine's own limit, so changing that limit does not
        // break this test.
        QVERIFY2(
            o.err.contains(QStringLiteral("s.lua:2: the script ran for %1 s without waiting on "
                                          "the device, and was stopped")
                               .arg(ScriptEngine::kRunLimitMs / 1000)
                               .toUtf8()),
            o.err.constData());
        // OUT2 still reads 1 from the first script: stopping a script undoes nothing it has sent.
        // That this second run works at all shows the port was given up.
        const Outcome next = runScript(dir, sim, "print(readings().OUT2)");
        QVERIFY2(next.code == 0, qPrintable(next.all()));
        QCOMPARE(next.out, QByteArray("1\n"));
    }

    // The device goes away while the script waits: status 4, said where.
    void deviceLost() {
        QTemporaryDir dir;
        Sim sim;
        // Makes the simulator disappear by itself while the script below is in its loop.
        QVERIFY2(sim.start(dir.path(), "dev", {"--vanish-after", "1"}), qPrintable(sim.failure));
        const Outcome o =
            runScript(dir, sim, "print('up')\nwhile true do send('uptime') sleep(100) end");
        QVERIFY2(o.code == 4, qPrintable(o.all()));
        QCOMPARE(o.out, QByteArray("up\n"));
        QVERIFY2(o.err.contains("s.lua:2: The device went away"), o.err.constData());
    }

    // What cannot run sends nothing: a missing script, no port, an option of another action.
    void refusedBeforeTheDevice_data() {
        // SIM and SCRIPT are replaced at run time, because both paths are known only once the
        // directory and the simulator exist.
        QTest::addColumn<QStringList>("args");  // SIM: the simulator's port; SCRIPT: a script
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("err");
        // The statuses differ by cause: 2 for a script that cannot be read, 1 for a wrong command
        // line, 4 for a port that cannot be opened.
        QTest::newRow("no such script") << QStringList{"--port", "SIM", "--script", "missing.lua"}
                                        << 2 << "cannot read missing.lua";
        QTest::newRow("with --read-config")
            << QStringList{"--port", "SIM", "--script", "SCRIPT", "--read-config", "x.json"} << 1
            << "--read-config does not go with --script";
        QTest::newRow("no port") << QStringList{"--script", "SCRIPT"} << 1
                                 << "--port PATH names the device's serial line";
        QTest::newRow("an unreadable port")
            << QStringList{"--port", "/nonexistent/tty", "--script", "SCRIPT"} << 4
            << "Could not open device /nonexistent/tty";
    }
    void refusedBeforeTheDevice() {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, err);
        QTemporaryDir dir;
        Sim sim;
        // The simulator runs even for rows that do not name its port, so the final check always
        // has a device to ask.
        QVERIFY2(sim.start(dir.path(), "dev", {}), qPrintable(sim.failure));
        const QString path = dir.filePath("s.lua");
        // The script would switch an output on if it ran, so an empty list of commands proves that
        // it never started.
        QVERIFY(writeFile(path, "send('on=1')"));
        args.replaceInStrings(QRegularExpression("^SIM$"), sim.link);
        args.replaceInStrings(QRegularExpression("^SCRIPT$"), path);
        const Outcome o = tool(args);
        QVERIFY2(o.code == status, qPrintable(o.all()));
        QVERIFY2(o.err.contains(err.toUtf8()), o.err.constData());
        QVERIFY(o.out.isEmpty());
        QCOMPARE(sim.settingCommands(), QStringList());
    }

    // The login as for the other actions: the code given answers the prompt and what the prompt
    // refused goes again; a wrong code ends with status 4; a script may answer it itself.
    void login_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<Environment>("env");
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QString>("err");
        // The first command meets the login prompt, so the "outs" answer can arrive only if the
        // command is sent again after the login. The second read shows that the session stays
        // usable.
        const QByteArray reads =
            "send('outs') print(expect('OUT4=%d', 3000)) print(settings().NAME)";
        QTest::newRow("VELKOR_CODE") << QStringList() << Environment{{"VELKOR_CODE", "2468"}}
                                     << reads << 0 << QByteArray("OUT4=0\nVelkor\n") << QString();
        QTest::newRow("--code-file") << QStringList{"--code-file", "code"} << Environment() << reads
                                     << 0 << QByteArray("OUT4=0\nVelkor\n") << QString();
        QTest::newRow("a wrong code")
            << QStringList() << Environment{{"VELKOR_CODE", "1111"}} << reads << 4 << QByteArray()
            << "The device did not accept the code.";
        // In a Lua pattern a hyphen is special, so each one is escaped with "%". The script waits
        // for "LOGIN OK" before the reads, because nobody repeats refused commands when the script
        // answers the prompt itself.
        QTest::newRow("no code, no terminal: the script's own answer")
            << QStringList() << Environment()
            << QByteArray(
                   "on('^%-%-%-%-$', function() send('2468') end)\n"
                   "send('version') expect('LOGIN OK', 3000)\n" +
                   reads)
            << 0 << QByteArray("OUT4=0\nVelkor\n") << QString();
        // With no source for a code and no handler in the script, the run must fail with advice on
        // how to supply one and must not wait for input.
        QTest::newRow("no code, no terminal, no answer")
            << QStringList() << Environment() << QByteArray("print(settings().NAME)") << 4
            << QByteArray() << "give it with --code-file FILE or VELKOR_CODE";
    }
    void login() {
        QFETCH(QStringList, options);
        // The alias is needed here: QFETCH is a macro, and the comma in QMap<QString, QString>
        // would split the type into two arguments.
        QFETCH(Environment, env);
        QFETCH(QByteArray, script);
        QFETCH(int, status);
        QFETCH(QByteArray, out);
        QFETCH(QString, err);
        QTemporaryDir dir;
        Sim sim;
        QVERIFY2(sim.start(dir.path(), "dev", {"--code", "2468"}), qPrintable(sim.failure));
        const QString codeFile = dir.filePath("code");
        // Written for every row, but only the --code-file row refers to it. The line end after the
        // code must not be taken as part of it.
        QVERIFY(writeFile(codeFile, "2468\n"));
        QVERIFY(QFile::setPermissions(codeFile, QFile::ReadOwner | QFile::WriteOwner));
        options.replaceInStrings(QRegularExpression("^code$"), codeFile);
        checkOutcome(runScript(dir, sim, script, {}, options, env), status, out, err);
    }
};

// Creates an application object without a GUI, so the tests run where there is no display; the
// program under test is a separate process.
QTEST_GUILESS_MAIN(ScriptCliTest)
#include "test_scriptcli.moc"
