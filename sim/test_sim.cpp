// Tests of the device simulator: the device model without a port, the output shaper, and the
// velkor-sim program itself on a real pseudo-terminal.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUtf8StringView>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "devicemodel.h"
#include "linesplitter.h"
#include "outputshaper.h"
#include "protocol/compose.h"
#include "protocol/profileapply.h"

using namespace velkorsim;

using Changes = QMap<int, QByteArray>;
// Lets the map serve as a column of the test tables. The key is a field's position in the block,
// the value the bytes expected there after the command.
Q_DECLARE_METATYPE(Changes)
using Capacities = QMap<int, int>;  // settings field -> bytes it keeps

// Positions of the fields in the blocks, as the tool reads them. Written out here rather than taken
// from the simulator, so that a field out of place in the simulator shows.
namespace at {
// Positions are zero-based and written out one by one, because some, such as 4 and 22, have no
// name here. Give a new entry its explicit number too, or it takes the one after its predecessor.
enum Settings : int {
    Version = 0,
    Code = 1,
    Pin = 2,
    Time = 3,
    AcNumber = 5,
    Name = 6,
    CallFunction = 7,
    MonitorOnOff = 8,
    Confirm = 9,
    AdcPrint = 10,
    Inp4Con = 11,
    Inpd1UpDown = 12,
    Inpd2UpDown = 13,
    Inpd3UpDown = 14,
    Inpd4UpDown = 15,
    VinMonitor = 16,
    VinCompare = 17,
    VinHis = 18,
    GprsApn = 19,
    HttpAutoSend = 20,
    HttpVer = 21,
    Inpd1DesH = 23,
    Inpd2DesL = 26,
    Inpd4DesL = 30,
    VinUp = 31,
    VinDown = 32,
    Pt100DesUp = 33,
    Inp3aDesDown = 40,
    HttpUrl = 41,
};
// VinAdc to Inp3aAdc, 0 to 4, are the converter values. The logic inputs INP1D to INP4D are at 20
// to 23 and the tests use those numbers directly. Output n is Out0 + n, so OUT4 is at 28, the last
// of the 29 fields.
enum Readings : int {
    VinAdc = 0,
    Inp3aAdc = 4,
    VinValue = 5,
    Pt1000Value = 6,
    Inp1aValue = 7,
    Inp2aValue = 8,
    Inp3aValue = 9,
    DhtTemperature = 10,
    DhtHumidity = 11,
    Ds1 = 12,
    Out0 = 24,
};
}  // namespace at

namespace {

const QByteArray kCrLf = "\r\n";

// Checks that `bytes` is exactly one framed block (start, fields separated by RS, the end
// character four times, "\r\n") and gives its fields.
bool splitBlock(const QByteArray& bytes, char start, char end, QByteArrayList* fields) {
    const QByteArray tail = QByteArray(4, end) + kCrLf;
    // 7 is the start character plus the 6 bytes of the tail. The size is tested first, so at(0) is
    // never called on an empty array and the start cannot overlap the tail.
    if (bytes.size() < 7 || bytes.at(0) != start || !bytes.endsWith(tail)) {
        return false;
    }
    // Takes off the start character and the tail. A block of 10 bytes, for example, has a body of
    // 10 - 1 - 6 = 3 bytes: two one-byte fields and the separator between them.
    const QByteArray body = bytes.mid(1, bytes.size() - 1 - tail.size());
    *fields = body.split(kFieldSeparator);
    return true;
}

// A command together with the start and end characters that frame the block it is answered with.
struct Request {
    QByteArray command;
    char start;
    char end;
};

// Maps a block request to its framing. Everything other than the two commands named here falls
// through to setread, so a mistyped request would silently fetch the settings block.
Request requestFor(const QByteArray& command) {
    if (command == "inpread") {
        return {command, '!', '@'};
    }
    if (command == "numread=1") {
        return {command, '^', '&'};
    }
    return {"setread", '*', '#'};
}

// Sends one line and gives the answers.
QByteArrayList send(DeviceModel& model, const QByteArray& command, qint64 nowMs = 0) {
    // `nowMs` is the simulated time handed to the model, which is how the tests cover minutes
    // without waiting. The default of 0 is for tests in which time plays no part.
    return model.receive(command + kCrLf, nowMs);
}

// Asks for a block and gives its fields; fails the current test when the answer is not one
// well-framed block.
QByteArrayList blockFields(DeviceModel& model, const QByteArray& command, qint64 nowMs = 0) {
    const Request request = requestFor(command);
    const QByteArrayList answers = send(model, request.command, nowMs);
    QByteArrayList fields;
    // An ERROR line or more than one answer is rejected here as well as bad framing, so a caller
    // never gets fields from a mixture of answers.
    if (answers.size() != 1 || !splitBlock(answers.at(0), request.start, request.end, &fields)) {
        qWarning() << "not a single block:" << answers;
        // The caller gets an empty list after the warning, so its own size check or its comparison
        // through value() is what turns this into a failure.
        return {};
    }
    return fields;
}

// True when the only line end is the final "\r\n": "a\r\n" passes, "a\r\nb\r\n" does not. The
// endsWith test has to come first because chopped(2) needs at least two bytes.
bool isOneLine(const QByteArray& answer) {
    return answer.endsWith(kCrLf) && !answer.chopped(2).contains('\r') &&
           !answer.chopped(2).contains('\n');
}

// --- the real program on a pseudo-terminal ---

class SimProcess {
  public:
    // Runs also when a failed check leaves the test early, so no simulator outlives its test.
    // kill() gives the program no chance to clean up, which is why the signal test ends its
    // process itself.
    ~SimProcess() {
        closePort();
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }

    // Starts the simulator and takes the first line of its stdout as the path of the serial end.
    // False means that it did not start, ended early, or printed no device path within the time
    // allowed.
    bool start(const QStringList& args) {
        process_.start(QStringLiteral(VELKOR_SIM_PATH), args);
        if (!process_.waitForStarted(10000)) {
            return false;
        }
        QElapsedTimer timer;
        timer.start();
        // Waits in steps of 100 ms so that the process state is looked at again each time; a
        // program that refuses its options ends the wait at once instead of using up the 10
        // seconds.
        while (!process_.canReadLine() && timer.elapsed() < 10000 &&
               process_.state() == QProcess::Running) {
            process_.waitForReadyRead(100);
        }
        if (!process_.canReadLine()) {
            return false;
        }
        path_ = process_.readLine().trimmed();
        return path_.startsWith("/dev/");
    }

    bool openPort() {
        // O_NOCTTY keeps the pseudo-terminal from becoming the controlling terminal of the test
        // program. O_NONBLOCK lets readUntil() get EAGAIN instead of hanging in read. An earlier
        // descriptor is overwritten, so call closePort() before opening again.
        fd_ = ::open(path_.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        return fd_ >= 0;
    }

    void closePort() {
        if (fd_ >= 0) {
            ::close(fd_);
            // Marks the port as closed, so the destructor can call this again after a test has
            // already done so.
            fd_ = -1;
        }
    }

    bool write(const QByteArray& bytes) {
        // A partial write counts as failure; nothing is retried, so the tests send short commands
        // that fit in one call.
        return ::write(fd_, bytes.constData(), size_t(bytes.size())) == bytes.size();
    }

    // Reads until `done` holds for everything read so far, the port hangs up, or 10 s pass.
    template <typename Done>
    QByteArray readUntil(Done done) {
        QByteArray received;
        QElapsedTimer timer;
        timer.start();
        // `done` is asked before the first read, so it must cope with an empty array. The result
        // is also returned on a timeout or a hang-up, so callers have to check what they got.
        while (!done(received) && timer.elapsed() < 10000) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 100) > 0) {
                char buffer[4096];
                const ssize_t n = ::read(fd_, buffer, sizeof buffer);
                if (n > 0) {
                    received.append(buffer, n);
                } else if (n == 0 || errno != EAGAIN) {
                    // End of file, or an error other than "nothing to read yet", means that the
                    // port has hung up. errno is looked at only when read returned a negative
                    // number.
                    break;
                }
            }
        }
        return received;
    }

    // Waits until the program's stderr holds `text` (it traces with --verbose).
    bool waitForTrace(const QByteArray& text) {
        QElapsedTimer timer;
        timer.start();
        // stderr_ collects the trace over the whole life of the process and is not cleared, so
        // text traced before this call satisfies it at once.
        while (!stderr_.contains(text) && timer.elapsed() < 10000) {
            process_.waitForReadyRead(100);
            stderr_ += process_.readAllStandardError();
        }
        return stderr_.contains(text);
    }

    // CPU time used by the simulator so far, user and system together, in clock ticks. -1 stands
    // for a process that could not be read, so callers check for it before taking a difference.
    long cpuTicks() const {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(process_.processId()));
        if (!stat.open(QIODevice::ReadOnly)) {
            return -1;
        }
        const QByteArray text = stat.readAll();
        // Fields after the command name in parentheses; utime and stime are the 14th and 15th.
        const QByteArrayList fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        // The text after ") " begins with field 3, the process state, so index 0 is field 3. That
        // puts utime, field 14, at index 11 and stime, field 15, at index 12.
        return fields.size() > 12 ? fields.at(11).toLong() + fields.at(12).toLong() : -1;
    }

    QProcess& process() { return process_; }
    const QByteArray& path() const { return path_; }
    int fd() const { return fd_; }

  private:
    QProcess process_;
    QByteArray path_;
    QByteArray stderr_;
    int fd_ = -1;
};

// The stop condition for readUntil(). It looks at the end alone, so answers or chatter before the
// block do no harm, but the caller still has to find where the block starts.
bool endsWithSettingsBlock(const QByteArray& bytes) {
    return bytes.endsWith("####\r\n");
}

}  // namespace

// QTest runs the private slots in the order of declaration; a slot named X_data is not a test
// itself but fills the rows for X. The tests before the program group work on objects in this
// process with simulated time, those named program... start the built simulator.
class TestSim : public QObject {
    Q_OBJECT

  private slots:
    void lineSplitterEndsLines_data();
    void lineSplitterEndsLines();
    void overlongLineIsRefusedWhole();

    void blockFraming_data();
    void blockFraming();
    void setCommandShowsInNextBlock_data();
    void setCommandShowsInNextBlock();
    void everyFieldOfTheTableIsKept();
    void fieldsKeepTheRecordsCapacity_data();
    void fieldsKeepTheRecordsCapacity();
    void refusedCommandChangesNothing_data();
    void refusedCommandChangesNothing();
    void queryAnswersOneLine_data();
    void queryAnswersOneLine();
    void login_data();
    void login();
    void rebootSwitchesBackAfterDelay_data();
    void rebootSwitchesBackAfterDelay();
    void explicitSwitchCancelsPendingReboot();
    void stuckWiring_data();
    void stuckWiring();
    void steadyInputsChangeWhenTold();
    void adcprintRepeatsEveryTwoSeconds_data();
    void adcprintRepeatsEveryTwoSeconds();
    void readingsDriftRepeatably();
    void settingsresetRestoresDefaults();
    void restartAppliesResetFlag_data();
    void restartAppliesResetFlag();
    void garbageNeverBreaksTheDevice();

    void shaperCutsWithinBounds_data();
    void shaperCutsWithinBounds();
    void noiseOnlyBetweenAnswers();

    void programServesSettingsBlock_data();
    void programServesSettingsBlock();
    void programAsksForCodeOnEveryOpen();
    void programRemovesLinkOnSignal_data();
    void programRemovesLinkOnSignal();
    void programVanishes();
    void programKeepsASmallerField();
    void programHoldsWhatIsStuck();
    void programRefusesBadOptions_data();
    void programRefusesBadOptions();
};

// --- line ends ---

void TestSim::lineSplitterEndsLines_data() {
    // Each element of "reads" is passed to feed() on its own, so the borders between the elements
    // are part of the test.
    QTest::addColumn<QByteArrayList>("reads");
    QTest::addColumn<QByteArrayList>("lines");

    QTest::newRow("crlf") << QByteArrayList{"outs\r\nhelp\r\n"} << QByteArrayList{"outs", "help"};
    QTest::newRow("lone cr") << QByteArrayList{"outs\r"} << QByteArrayList{"outs"};
    QTest::newRow("lone lf") << QByteArrayList{"outs\n"} << QByteArrayList{"outs"};
    // The "\r" completes "outs" in the first read, before it is known whether a "\n" follows. The
    // splitter has to remember the "\r" and skip the "\n" that opens the second read, or an empty
    // line would appear.
    QTest::newRow("crlf split over reads")
        << QByteArrayList{"outs\r", "\nhelp\r"} << QByteArrayList{"outs", "help"};
    QTest::newRow("command split over reads")
        << QByteArrayList{"set", "re", "ad\r\n"} << QByteArrayList{"setread"};
    // An unfinished line is held back, not reported, so the expected list is empty.
    QTest::newRow("no line end yet") << QByteArrayList{"setread"} << QByteArrayList{};
    QTest::newRow("bare crlf is one empty line") << QByteArrayList{"\r\n"} << QByteArrayList{""};
    // The first "\r" ends "a", the second ends an empty line, and the "\n" belongs to the second:
    // two lines, not three.
    QTest::newRow("cr cr lf") << QByteArrayList{"a\r\r\n"} << QByteArrayList{"a", ""};
    QTest::newRow("lf lf") << QByteArrayList{"a\n\n"} << QByteArrayList{"a", ""};
    QTest::newRow("lf inside desinpd text")
        << QByteArrayList{"desinpd=1:0:Door\nopen\r\n"} << QByteArrayList{"desinpd=1:0:Door\nopen"};
    QTest::newRow("lf inside desanalog text, lone cr")
        << QByteArrayList{"desanalog=0:1:Power\nlow\rname?\r"}
        << QByteArrayList{"desanalog=0:1:Power\nlow", "name?"};
    // The "\n" at the end of the first read is text of the desinpd command and is kept. The one at
    // the start of the third read follows a "\r" and is skipped, although the line before it was a
    // desinpd line.
    QTest::newRow("desinpd text over reads")
        << QByteArrayList{"desinpd=2:1:a\n", "b\r", "\nsetread\r\n"}
        << QByteArrayList{"desinpd=2:1:a\nb", "setread"};
    QTest::newRow("lf ends other commands")
        << QByteArrayList{"name=a\nb\r\n"} << QByteArrayList{"name=a", "b"};
    // The command word is recognised in any case, so here too the bare "\n" stays in the text.
    QTest::newRow("keyword case") << QByteArrayList{"DESINPD=1:0:x\ny\r"}
                                  << QByteArrayList{"DESINPD=1:0:x\ny"};
}

void TestSim::lineSplitterEndsLines() {
    QFETCH(QByteArrayList, reads);
    QFETCH(QByteArrayList, lines);
    // One splitter takes all the reads of a row; a new one for each read would lose the partial
    // line and the remembered "\r".
    LineSplitter splitter;
    QByteArrayList got;
    for (const QByteArray& read : reads) {
        for (const LineSplitter::Line& line : splitter.feed(read)) {
            QVERIFY(!line.tooLong);
            got.append(line.text);
        }
    }
    QCOMPARE(got, lines);
}

void TestSim::overlongLineIsRefusedWhole() {
    DeviceModel model(DeviceConfig{});
    const QByteArray before = model.settingsBlock();

    // A desinpd text over the limit, with a line feed after the cut: the rest of the text must
    // not be taken for a command.
    const QByteArray text = QByteArray(LineSplitter::kMaxLineLength + 10, 'x') + "\nsettingsreset";
    // Two lines in one read: the name is short and is obeyed, the desinpd line exceeds the limit.
    // Exactly two answers show that the overlong line is reported once and that "settingsreset"
    // behind its line feed was not run.
    const QByteArrayList answers = model.receive("name=Other\r\ndesinpd=1:0:" + text + "\r\n", 0);
    QCOMPARE(answers.size(), 2);
    QVERIFY(answers.at(0).startsWith("OK"));
    QCOMPARE(answers.at(1), QByteArray("ERROR line too long\r\n"));
    // A reset would have put the default name back, so the name still being there shows again that
    // the tail of the long line was dropped.
    QCOMPARE(model.setting(at::Name), QByteArray("Other"));
    // Compared with a fresh model: the text must still be the default, not a shortened piece of
    // the overlong one.
    QCOMPARE(model.setting(at::Inpd1DesH), DeviceModel(DeviceConfig{}).setting(at::Inpd1DesH));

    // The next line is understood again.
    QCOMPARE(send(model, "name?"), QByteArrayList{"name=Other\r\n"});
    // The block must differ from the one taken at the start, because the name command was obeyed.
    QVERIFY(before != model.settingsBlock());
}

// --- blocks ---

void TestSim::blockFraming_data() {
    // The settings and readings blocks have a fixed number of fields; in the numbers block there
    // is one field for each slot, so the last column follows the slot count there.
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("slotCount");
    QTest::addColumn<int>("fieldCount");

    QTest::newRow("settings") << QByteArray("setread") << 5 << protocol::kSettingsFieldCount;
    QTest::newRow("readings") << QByteArray("inpread") << 5 << 29;
    QTest::newRow("numbers, 5 slots") << QByteArray("numread=1") << 5 << 5;
    QTest::newRow("numbers, 8 slots") << QByteArray("numread=1") << 8 << 8;
    QTest::newRow("numbers, 1 slot") << QByteArray("numread=1") << 1 << 1;
}

void TestSim::blockFraming() {
    QFETCH(QByteArray, request);
    QFETCH(int, slotCount);
    QFETCH(int, fieldCount);
    DeviceConfig config;
    config.numberSlots = slotCount;
    DeviceModel model(config);
    // Start characters in values must not leak into the block.
    send(model, "name=a*b");
    // The three setup commands put each of the three start characters into a stored value, and
    // between them they touch both the settings and the numbers block.
    send(model, "number=1:+1!2^3");
    send(model, "desinpd=1:0:x*y");

    const Request r = requestFor(request);
    const QByteArrayList answers = send(model, request);
    QCOMPARE(answers.size(), 1);
    const QByteArray& block = answers.at(0);
    QByteArrayList fields;
    QVERIFY2(splitBlock(block, r.start, r.end, &fields), block.constData());
    QCOMPARE(fields.size(), fieldCount);
    for (const char c : {'*', '!', '^'}) {
        // splitBlock() looks at the two ends of the block, so start characters in the middle have
        // to be counted here: one of the block's own kind, none of the other two.
        QCOMPARE(block.count(c), c == r.start ? 1 : 0);
    }
}

void TestSim::setCommandShowsInNextBlock_data() {
    QTest::addColumn<QByteArrayList>("setup");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<Changes>("changes");

    const QByteArray settings = "setread";
    // `setup` holds commands that run before the first snapshot, for rows whose change would not
    // show from the defaults. `request` names the block to compare, the settings block unless a
    // row says otherwise.
    auto row = [&](const char* name, const QByteArray& command, const Changes& changes,
                   const QByteArrayList& setup = {}, const QByteArray& request = "setread") {
        QTest::newRow(name) << setup << command << request << changes;
    };
    row("name", "name=Velkor2", {{at::Name, "Velkor2"}});
    row("empty name", "name=", {{at::Name, ""}});
    // The three start characters and the field separator each become a space, so five letters
    // remain with four spaces. The literal is split after \x1e because a following "e" would be
    // read as another hex digit.
    row("name with start characters",
        QByteArray("name=a*b!c^d\x1e"
                   "e"),
        {{at::Name, "a b c d e"}});
    row("code", "code=4321", {{at::Code, "4321"}});
    row("pin", "pin=5678", {{at::Pin, "5678"}});
    row("long pin: the record keeps 4", "pin=123456", {{at::Pin, "1234"}});
    row("gprsapn", "gprsapn=\"apn.example\",\"user\",\"secret\"",
        {{at::GprsApn, "\"apn.example\",\"user\",\"secret\""}});
    row("httpurl", "httpurl=http://host/x?a=1&b=2", {{at::HttpUrl, "http://host/x?a=1&b=2"}});
    row("httpautosend", "httpautosend=60", {{at::HttpAutoSend, "60"}});
    row("vinset", "vinset=12.5", {{at::VinCompare, "12.5"}});
    row("vinhis", "vinhis=0.3", {{at::VinHis, "0.3"}});
    row("vinmon", "vinmon=1", {{at::VinMonitor, "1"}});
    row("desanalog vin up", "desanalog=0:0:Power up", {{at::VinUp, "Power up"}});
    row("desanalog vin down, two lines", "desanalog=0:1:Power\nlow", {{at::VinDown, "Power\nlow"}});
    // Only the first two colons separate the channel, the direction and the text; later ones
    // belong to the text.
    row("desanalog pt1000, colon in text", "desanalog=1:0:Hot: check",
        {{at::Pt100DesUp, "Hot: check"}});
    row("desanalog inp3a down", "desanalog=4:1:x", {{at::Inp3aDesDown, "x"}});
    row("desinpd 1 high", "desinpd=1:0:Door open", {{at::Inpd1DesH, "Door open"}});
    row("desinpd 2 low, two lines", "desinpd=2:1:Door\nclosed", {{at::Inpd2DesL, "Door\nclosed"}});
    row("desinpd 4 low", "desinpd=4:1:Low", {{at::Inpd4DesL, "Low"}});
    // upinpd and downinpd count the inputs from 0 while desinpd counts them from 1, so
    // downinpd=1,3 changes the fields of INPD2 and INPD4.
    row("downinpd", "downinpd=1,3", {{at::Inpd2UpDown, "0"}, {at::Inpd4UpDown, "0"}});
    row("upinpd", "upinpd=0,2", {{at::Inpd1UpDown, "1"}, {at::Inpd3UpDown, "1"}},
        {"downinpd=0,1,2,3"});
    // The field has one character per input, the first for input 0, so switching on 1 and 3 gives
    // "0101".
    row("monitoron", "monitoron=1,3", {{at::MonitorOnOff, "0101"}});
    // Starts from all four on; taking away 0 and 2 leaves the same "0101" that the row above
    // reaches from the other side.
    row("monitoroff", "monitoroff=0,2", {{at::MonitorOnOff, "0101"}}, {"monitoron=0,1,2,3"});
    row("acnumber", "acnumber=3", {{at::AcNumber, "3"}});
    row("call on", "call=on=0,2", {{at::CallFunction, "on=0,2"}});
    row("call off", "call=off=0,1,2,3,4", {{at::CallFunction, "off=0,1,2,3,4"}});
    row("call reboot", "call=reboot=1,3,t7", {{at::CallFunction, "reboot=1,3,t7"}});
    row("confirm", "confirm=1", {{at::Confirm, "1"}});
    row("inp4con", "inp4con=1", {{at::Inp4Con, "1"}});
    row("httpver", "httpver=0", {{at::HttpVer, "0"}});
    row("adcprint", "adcprint=2", {{at::AdcPrint, "2"}});
    row("on", "on=2", {{at::Out0 + 2, "1"}}, {}, "inpread");
    row("on, list", "on=0,4", {{at::Out0, "1"}, {at::Out0 + 4, "1"}}, {}, "inpread");
    row("off", "off=0", {{at::Out0, "0"}}, {"on=0,1,2,3,4"}, "inpread");
    // Read directly after the command: a reboot switches its outputs off first. They are switched
    // on in the setup, as the row would show no change otherwise.
    row("reboot", "reboot=1,3,t5", {{at::Out0 + 1, "0"}, {at::Out0 + 3, "0"}}, {"on=1,3"},
        "inpread");
    // Slots are numbered from 1 in the command and from 0 in the block, so slot 3 is field 2.
    row("number", "number=3:+48111222333", {{2, "+48111222333"}}, {}, "numread=1");
    row("number cleared", "number=1:", {{0, ""}}, {}, "numread=1");
    row("number, last slot, start character", "number=5:+1^2", {{4, "+1 2"}}, {}, "numread=1");
}

void TestSim::setCommandShowsInNextBlock() {
    QFETCH(QByteArrayList, setup);
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, request);
    QFETCH(Changes, changes);

    DeviceModel model(DeviceConfig{});
    for (const QByteArray& s : setup) {
        // value(0) yields an empty array when there was no answer, so a silent device fails this
        // check instead of causing an access beyond the end of the list.
        QVERIFY(send(model, s).value(0).startsWith("OK"));
    }
    const QByteArrayList before = blockFields(model, request);
    QVERIFY(!before.isEmpty());
    for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
        // Guards the table itself: if a field already held the expected value, the row would pass
        // even when the command did nothing.
        QVERIFY2(before.at(it.key()) != it.value(), "the row must change the field");
    }

    const QByteArrayList answers = send(model, command);
    QCOMPARE(answers.size(), 1);
    QVERIFY2(answers.at(0).startsWith("OK ") && isOneLine(answers.at(0)), answers.at(0));

    const QByteArrayList after = blockFields(model, request);
    QCOMPARE(after.size(), before.size());
    for (int i = 0; i < after.size(); ++i) {
        // A field named in `changes` must have its new value, any other its value from `before`,
        // so an unwanted side effect on another field fails as well.
        QCOMPARE(after.at(i), changes.value(i, before.at(i)));
    }
}

// A value longer than its field is stored cut, as the device's record keeps it, and the settings
// block reports the cut value. The cut never leaves part of a UTF-8 character.
// Every field a command of the tool sets, composed as the tool composes it, is taken and shows in
// the next settings block as the field table says the device then holds it.
void TestSim::everyFieldOfTheTableIsKept() {
    using namespace protocol;
    DeviceModel model(DeviceConfig{});
    // Two copies of the device's state are kept in step: `device` holds the fields by index, as
    // planApply() needs them, and `now` holds them as members, as settingChanges() needs them.
    Profile device;
    DeviceSettings now;
    const QByteArrayList before = blockFields(model, "setread");
    QCOMPARE(before.size(), kSettingsFieldCount);
    for (int i = 0; i < kSettingsFieldCount; ++i) {
        device.settings[i] = before[i];
        now.*kSettingsFields[i].member = before[i];
    }
    // Values the device takes for the fields that it checks.
    const QMap<int, QByteArray> checked = {
        {field::CODE, "4321"},
        {field::PIN, "8765"},
        {field::ACNUMBER, "2"},
        {field::VIN_COMPARE, "12.5"},
        {field::VINHIS, "0.7"},
        {field::HTTPAUTOSEND, "60"},
        {field::CALL_FUNCTION, "on=1,3"},
        {field::MONITOR_ONOFF, "1010"},
    };
    for (int i = 0; i < kSettingsFieldCount; ++i) {
        const SettingsField& f = kSettingsFields[i];
        // Read-only fields have no command to test. The GPRS field is set through gprsapnCommand()
        // and is checked separately after the loop.
        if (f.kind == ApplyKind::ReadOnly || f.kind == ApplyKind::Gprs) {
            continue;
        }
        // Fields that the device does not check get "v" followed by their own name, so a value
        // that lands in the wrong field is noticed.
        QByteArray value = checked.value(i, QByteArray("v") + f.name);
        if (f.kind == ApplyKind::Flag || f.kind == ApplyKind::UpDown) {
            // Flags take only 0 and 1, so the opposite of the current value is used. An unchanged
            // value might leave the plan without a command.
            value = before[i] == "1" ? "0" : "1";
        }
        // Cut to the field's size beforehand, so that the value must come back exactly; cutting by
        // the device is the subject of fieldsKeepTheRecordsCapacity().
        value.truncate(f.capacity);
        Profile profile;
        profile.settings[i] = value;
        const ApplyPlan plan = planApply(device, profile, {{ProfileItem::Setting, i}});
        QVERIFY2(!plan.lines.isEmpty(), f.name);
        for (const QByteArray& line : plan.lines) {
            const QByteArrayList answers = model.receive(line, 0);
            QVERIFY2(answers.value(0).startsWith("OK"),
                     (f.name + (": " + answers.value(0))).constData());
            // Records what the tool's own table says this line changes. The prediction is compared
            // with the device only after the whole plan has been sent.
            for (const SettingChange& c : settingChanges(line, now)) {
                now.*kSettingsFields[c.field].member = c.value;
            }
        }
        // First the prediction must agree with the value asked for, then the device's block must
        // agree with the prediction in all fields. The first failing check tells whether the table
        // or the simulator is wrong.
        QCOMPARE(now.*f.member, value);
        const QByteArrayList after = blockFields(model, "setread");
        for (int k = 0; k < kSettingsFieldCount; ++k) {
            QCOMPARE(after.value(k), now.*kSettingsFields[k].member);
            // The next plan starts from what the device really reports, not from the values at the
            // start of the test.
            device.settings[k] = after.value(k);
        }
    }
    const QByteArray gprs = gprsapnCommand("iot", "u", "p");
    QVERIFY(model.receive(gprs, 0).value(0).startsWith("OK"));
    QCOMPARE(blockFields(model, "setread").value(field::GPRSAPN),
             settingChanges(gprs, now).value(0).value);
}

void TestSim::fieldsKeepTheRecordsCapacity_data() {
    QTest::addColumn<Capacities>("capacities");  // in place of the record's
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<int>("field");
    QTest::addColumn<QByteArray>("kept");
    const Capacities record;
    // 32 letters and the 8 of "overflow" make 40 bytes, of which the first 32 are kept.
    QTest::newRow("name: 32 of 40") << record << "name=" + QByteArray(32, 'n') + "overflow"
                                    << int(at::Name) << QByteArray(32, 'n');
    QTest::newRow("name at capacity")
        << record << "name=" + QByteArray(32, 'n') << int(at::Name) << QByteArray(32, 'n');
    // 31 letters and a two-byte character make 33 bytes. A plain cut at 32 would keep half of the
    // character, so all of it is dropped and 31 bytes remain.
    QTest::newRow("name: a character across the cut")
        << record << "name=" + QByteArray(31, 'n') + "\xc5\x82" << int(at::Name)
        << QByteArray(31, 'n');
    // The whole value has 34 bytes and the field keeps 30. The cut takes no notice of the quotes,
    // so the last part loses "ret" and its closing quote.
    QTest::newRow("gprs: the password loses its end")
        << record << QByteArray("gprsapn=\"iot.provider\",\"pumpuser\",\"s3cret\"")
        << int(at::GprsApn) << QByteArray("\"iot.provider\",\"pumpuser\",\"s3c");
    QTest::newRow("vinhis: 3") << record << QByteArray("vinhis=0.55") << int(at::VinHis)
                               << QByteArray("0.5");
    QTest::newRow("desinpd text: 100") << record << "desinpd=2:1:" + QByteArray(150, 't')
                                       << int(at::Inpd2DesL) << QByteArray(100, 't');
    QTest::newRow("httpurl: 200") << record << "httpurl=http://" + QByteArray(250, 'u')
                                  << int(at::HttpUrl) << "http://" + QByteArray(193, 'u');
    // Overrides the size of one field: of "Pump station north" the first 16 bytes stay.
    QTest::newRow("a smaller record: name 16")
        << Capacities{{int(at::Name), 16}} << QByteArray("name=Pump station north") << int(at::Name)
        << QByteArray("Pump station nor");
}

void TestSim::fieldsKeepTheRecordsCapacity() {
    QFETCH(Capacities, capacities);
    QFETCH(QByteArray, command);
    QFETCH(int, field);
    QFETCH(QByteArray, kept);
    DeviceConfig config;
    for (auto it = capacities.cbegin(); it != capacities.cend(); ++it) {
        // Only the fields listed in the row are changed; the others keep the sizes that
        // DeviceConfig starts with.
        config.capacities[it.key()] = it.value();
    }
    DeviceModel model(config);
    QVERIFY(send(model, command).value(0).startsWith("OK"));
    QCOMPARE(model.setting(field), kept);
    // The cut value must be seen both through setting() and in the block, so cutting it only while
    // the block is written would not be enough.
    QCOMPARE(blockFields(model, "setread").value(field), kept);
}

void TestSim::refusedCommandChangesNothing_data() {
    QTest::addColumn<QByteArray>("command");
    // One bad element refuses a whole list, as in "off=1," or "monitoron=0,,1". The rows also try
    // both sides of a range, such as slots 0 and 6 of five. "httpsend" is well formed but refused
    // because GPRS has not been started.
    for (const char* command : {"on=5",
                                "on=x",
                                "on=",
                                "off=1,",
                                "off=-1",
                                "reboot=",
                                "reboot=9",
                                "reboot=1,tabc",
                                "reboot=1,t 5",
                                "reboot=t3",
                                "code=12",
                                "code=abcd",
                                "code=",
                                "pin=12",
                                "pin=12ab",
                                "httpautosend=",
                                "httpautosend=x",
                                "vinset=abc",
                                "vinset=",
                                "vinhis=1,5",
                                "vinmon=2",
                                "confirm=yes",
                                "httpver=2",
                                "inp4con=",
                                "desanalog=0:-1:x",
                                "desanalog=5:0:x",
                                "desanalog=0:0",
                                "desanalog=:0:x",
                                "desinpd=0:0:x",
                                "desinpd=5:1:x",
                                "desinpd=1:2:x",
                                "desinpd=1",
                                "upinpd=4",
                                "downinpd=",
                                "monitoron=0,,1",
                                "monitoroff=a",
                                "number=0:+1",
                                "number=6:+1",
                                "number=1",
                                "number=x:+1",
                                "acnumber=7",
                                "acnumber=0",
                                "acnumber=",
                                "call=blink=1",
                                "call=on=",
                                "call=on=5",
                                "call=reboot=1,tx",
                                "call=",
                                "adcprint=4",
                                "settingsreset=2",
                                "numread=2",
                                "cusd=",
                                "cusd=abc",
                                "settingsseret",
                                "foo",
                                "=1",
                                "httpsend"}) {
        QTest::newRow(command) << QByteArray(command);
    }
}

void TestSim::refusedCommandChangesNothing() {
    QFETCH(QByteArray, command);
    DeviceModel model(DeviceConfig{});
    // Three snapshots, one for each kind of block. Simulated time does not move between them and
    // the comparison, so the readings have no reason to drift.
    const QByteArray settings = model.settingsBlock();
    const QByteArray readings = model.readingsBlock();
    const QByteArray numbers = model.numbersBlock();

    const QByteArrayList answers = send(model, command);
    QCOMPARE(answers.size(), 1);
    // Exactly one ERROR line is wanted: silence or a second answer would be as wrong as obeying
    // the command.
    QVERIFY2(answers.at(0).startsWith("ERROR") && isOneLine(answers.at(0)), answers.at(0));
    QCOMPARE(model.settingsBlock(), settings);
    QCOMPARE(model.readingsBlock(), readings);
    QCOMPARE(model.numbersBlock(), numbers);
}

void TestSim::queryAnswersOneLine_data() {
    QTest::addColumn<QByteArray>("setup");
    QTest::addColumn<QByteArray>("query");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<int>("readingField");  // when >= 0 the answer holds this reading

    // `expected` only has to occur somewhere in the answer. With a reading field given, it must be
    // followed directly by the value that the readings block shows.
    auto row = [](const char* name, const QByteArray& setup, const QByteArray& query,
                  const QByteArray& expected, int readingField = -1) {
        QTest::newRow(name) << setup << query << expected << readingField;
    };
    row("name?", "name=Foo", "name?", "name=Foo");
    row("name without ?", "name=Foo", "name", "name=Foo");
    row("code?", "code=4321", "code?", "code=4321");
    row("pin?", "pin=5678", "pin?", "pin=5678");
    // No setup, so this is the default delay in seconds, the one that a reboot without ",t" uses
    // in rebootSwitchesBackAfterDelay().
    row("time?", "", "time?", "time=3");
    row("vinset?", "vinset=12.5", "vinset?", "vinset=12.5");
    row("vinhis?", "vinhis=0.3", "vinhis?", "vinhis=0.3");
    row("gprsapn?", "gprsapn=\"a\",\"b\",\"c\"", "gprsapn?", "gprsapn=\"a\",\"b\",\"c\"");
    row("httpurl?", "httpurl=http://x/y", "httpurl?", "httpurl=http://x/y");
    row("httpver? 1.0", "httpver=0", "httpver?", "httpver=1.0");
    row("httpver? 1.1", "httpver=1", "httpver?", "httpver=1.1");
    row("httpautosend?", "httpautosend=30", "httpautosend?", "httpautosend=30");
    row("inp4con?", "inp4con=1", "inp4con?", "inp4con=1");
    row("inp4count?", "inp4con=0", "inp4count?", "inp4count=0");
    row("confirm?", "confirm=1", "confirm?", "confirm=1");
    row("acnumber?", "acnumber=4", "acnumber?", "acnumber=4");
    row("monitoron?", "monitoron=1,3", "monitoron?", "monitoron=1,3");
    // The answer lists the inputs still set to "up": with 1 and 3 taken away from the default, 0
    // and 2 remain.
    row("upinpd?", "downinpd=1,3", "upinpd?", "upinpd=0,2");
    row("outs", "on=3", "outs", "OUT3=1");
    row("outs, any case", "on=1", "OUTS", "OUT1=1");
    row("inpd", "", "inpd", "INP1D=");
    // The expected text comes from a fresh model, so a new version string needs no change here.
    row("version", "", "version", DeviceModel(DeviceConfig{}).setting(at::Version));
    row("help", "", "help", "setread");
    row("uptime", "", "uptime", "uptime=0d 00:00:00");
    row("signal", "", "signal", "signal=");
    row("signal?", "", "signal?", "signal=");
    row("vinread", "", "vinread", "vin=", at::VinValue);
    row("inp1aread", "", "inp1aread", "inp1a=", at::Inp1aValue);
    row("inp2aread", "", "inp2aread", "inp2a=", at::Inp2aValue);
    row("inp3aread", "", "inp3aread", "inp3a=", at::Inp3aValue);
    row("dthtread", "", "dthtread", "dtht=", at::DhtTemperature);
    row("dthhread", "", "dthhread", "dthh=", at::DhtHumidity);
    row("ptread?", "", "ptread?", "pt1000=", at::Pt1000Value);
    row("dsread", "", "dsread", "DS1=", at::Ds1);
    row("gprsstart", "", "gprsstart", "GPRS started");
    row("gprsstop", "gprsstart", "gprsstop", "GPRS stopped");
    // Needs gprsstart first; without it the same command is among the refused ones.
    row("httpsend", "gprsstart", "httpsend", "http://example.com/velkor?id=1");
    row("cusd", "", "cusd=*101#", "+CUSD:");
    row("upgrade", "", "upgrade", "UPGRADE");
    row("settingsreset", "name=Foo", "settingsreset", "OK");
    // A device without a code also answers a line of four digits with LOGIN OK instead of an
    // unknown-command error.
    row("code line", "", "0000", "LOGIN OK");
}

void TestSim::queryAnswersOneLine() {
    QFETCH(QByteArray, setup);
    QFETCH(QByteArray, query);
    QFETCH(QByteArray, expected);
    QFETCH(int, readingField);

    DeviceModel model(DeviceConfig{});
    if (!setup.isEmpty()) {
        // Tests for "not ERROR" rather than for "OK", because gprsstart answers with a text of its
        // own.
        QVERIFY(!send(model, setup).value(0).startsWith("ERROR"));
    }
    const QByteArrayList answers = send(model, query);
    QCOMPARE(answers.size(), 1);
    const QByteArray& answer = answers.at(0);
    QVERIFY2(isOneLine(answer), answer.constData());
    QVERIFY2(answer.contains(expected), answer.constData());
    if (readingField >= 0) {
        // Both requests are made at simulated time 0, so the reading cannot have moved between the
        // answer and the block.
        const QByteArray value = blockFields(model, "inpread").value(readingField);
        QVERIFY(!value.isEmpty());
        QVERIFY2(answer.contains(expected + value), answer.constData());
    }
}

// --- login ---

void TestSim::login_data() {
    QTest::addColumn<QByteArray>("code");
    // Pairs of (what happens, the exact answers). "<open>" and "<close>" stand for the client
    // opening and closing the port; "<settings>" for a settings block.
    QTest::addColumn<QByteArrayList>("script");

    const QByteArray version = DeviceModel(DeviceConfig{}).setting(at::Version);
    QTest::newRow("right code") << QByteArray("1234")
                                << QByteArrayList{"<open>",       "----",        "1234\r\n",
                                                  "LOGIN OK\r\n", "setread\r\n", "<settings>"};
    // Before the login a command is neither obeyed nor reported as an error. The final "outs"
    // shows OUT1=0, so the earlier "on=1" had no effect.
    QTest::newRow("commands before login get only the prompt")
        << QByteArray("1234")
        << QByteArrayList{"<open>",      "----",
                          "setread\r\n", "----",
                          "on=1\r\n",    "----",
                          "1234\r\n",    "LOGIN OK\r\n",
                          "outs\r\n",    "OUT0=0 OUT1=0 OUT2=0 OUT3=0 OUT4=0\r\n"};
    // The code must match exactly: a leading space is enough to be refused. An empty line also
    // gets a new prompt, and a lone "\r" is enough to finish the right code.
    QTest::newRow("wrong, empty and padded codes")
        << QByteArray("1234")
        << QByteArrayList{"<open>", "----",      "9999\r\n", "----",   "\r\n",
                          "----",   " 1234\r\n", "----",     "1234\r", "LOGIN OK\r\n"};
    // The first half gets no answer at all; the device waits for the line end before it judges the
    // code.
    QTest::newRow("code split over reads")
        << QByteArray("1234")
        << QByteArrayList{"<open>", "----", "12", "", "34\r\n", "LOGIN OK\r\n"};
    QTest::newRow("closing the port forgets the login")
        << QByteArray("1234")
        << QByteArrayList{"<open>", "----",   "1234\r\n", "LOGIN OK\r\n", "<close>",
                          "",       "<open>", "----",     "setread\r\n",  "----"};
    // A new code is stored at once but asked for only after the restart. The restart also ends the
    // login: its answer closes with a prompt, the old code fails and the new one works.
    QTest::newRow("changed code counts after restart")
        << QByteArray("1234")
        << QByteArrayList{"<open>",        "----",
                          "1234\r\n",      "LOGIN OK\r\n",
                          "code=4321\r\n", "OK code=4321\r\n",
                          "restart\r\n",   "RESTARTING\r\n" + version + "\r\n----",
                          "1234\r\n",      "----",
                          "4321\r\n",      "LOGIN OK\r\n"};
    QTest::newRow("no code, no prompt")
        << QByteArray() << QByteArrayList{"<open>", "", "setread\r\n", "<settings>"};
}

void TestSim::login() {
    QFETCH(QByteArray, code);
    QFETCH(QByteArrayList, script);
    // The loop takes the entries two at a time, so an odd count would read beyond the end of the
    // list.
    QVERIFY(script.size() % 2 == 0);

    DeviceConfig config;
    config.code = code;
    DeviceModel model(config);
    for (int i = 0; i < script.size(); i += 2) {
        const QByteArray& input = script.at(i);
        QByteArrayList answers;
        if (input == "<open>") {
            answers = model.open(0);
        } else if (input == "<close>") {
            model.close();
        } else {
            answers = model.receive(input, 0);
        }
        // The answers are joined, so the script fixes the bytes and their order but not how the
        // model divides them into answers. Closing gives no answers, which joins to an empty
        // array.
        const QByteArray got = answers.join();
        // The settings block is taken from the same model after the step, so it includes changes
        // made earlier in the script.
        const QByteArray expected =
            script.at(i + 1) == "<settings>" ? model.settingsBlock() : script.at(i + 1);
        QVERIFY2(got == expected,
                 qPrintable(QStringLiteral("step %1 (%2): got %3")
                                .arg(i / 2)
                                .arg(QString::fromLatin1(input.toPercentEncoding()),
                                     QString::fromLatin1(got.toPercentEncoding()))));
    }
}

// --- time ---

void TestSim::rebootSwitchesBackAfterDelay_data() {
    QTest::addColumn<QByteArray>("setup");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QList<int>>("outputs");
    QTest::addColumn<int>("delayMs");

    QTest::newRow("outputs that were on")
        << QByteArray("on=1,3") << QByteArray("reboot=1,3,t5") << QList<int>{1, 3} << 5000;
    // No delay in the command, so the stored one of 3 seconds applies. The output was not switched
    // on before, yet it has to be on afterwards.
    QTest::newRow("stored delay when none given")
        << QByteArray() << QByteArray("reboot=0") << QList<int>{0} << 3000;
    QTest::newRow("zero delay") << QByteArray() << QByteArray("reboot=4,t0") << QList<int>{4} << 0;
    QTest::newRow("all") << QByteArray("on=0,1,2,3,4") << QByteArray("reboot=0,1,2,3,4,t12")
                         << QList<int>{0, 1, 2, 3, 4} << 12000;
}

void TestSim::rebootSwitchesBackAfterDelay() {
    QFETCH(QByteArray, setup);
    QFETCH(QByteArray, command);
    QFETCH(QList<int>, outputs);
    QFETCH(int, delayMs);

    DeviceModel model(DeviceConfig{});
    if (!setup.isEmpty()) {
        send(model, setup);
    }
    // Remembers all outputs before the reboot; those that the command does not name must come out
    // unchanged.
    std::array<bool, 5> others{};
    for (int i = 0; i < 5; ++i) {
        others[i] = model.output(i);
    }
    // Starts at 1000 rather than 0, so a delay counted from time 0 instead of from the command
    // would end early and be caught.
    const qint64 t0 = 1000;
    QVERIFY(send(model, command, t0).value(0).startsWith("OK"));
    for (int i : outputs) {
        QVERIFY(!model.output(i));
    }
    // With a delay of 0 there is no moment between the command and the end of the delay to look
    // at, and t0 - 1 would lie before the command.
    if (delayMs > 0) {
        model.advance(t0 + delayMs - 1);
        for (int i : outputs) {
            QVERIFY2(!model.output(i), "switched back too early");
        }
    }
    model.advance(t0 + delayMs);
    for (int i = 0; i < 5; ++i) {
        // A rebooted output ends up on whatever its state was before; the others must match the
        // snapshot.
        QCOMPARE(model.output(i), outputs.contains(i) ? true : others[i]);
    }
}

void TestSim::explicitSwitchCancelsPendingReboot() {
    DeviceModel model(DeviceConfig{});
    send(model, "reboot=1,2,t5", 0);
    // Arrives while output 2 is waiting to be switched back at 5000. It cancels that for output 2
    // alone; output 1 still has to come back on.
    send(model, "off=2", 1000);
    model.advance(6000);
    QVERIFY(model.output(1));
    QVERIFY(!model.output(2));
}

// --- wiring faults and the installer's side ---

void TestSim::stuckWiring_data() {
    QTest::addColumn<QByteArray>("stuck");  // as --stuck names it
    QTest::addColumn<QByteArrayList>("commands");
    QTest::addColumn<int>("field");        // of the readings block
    QTest::addColumn<QByteArray>("free");  // the field afterwards, nothing stuck
    QTest::addColumn<QByteArray>("held");  // and with `stuck` held

    QTest::newRow("output switched on") << QByteArray("OUT2") << QByteArrayList{"on=2"}
                                        << at::Out0 + 2 << QByteArray("1") << QByteArray("0");
    // Uses a lower-case name, so the lookup must ignore case. Both results are 0, as the commands
    // end with "off".
    QTest::newRow("output held on") << QByteArray("out1") << QByteArrayList{"on=1", "off=1"}
                                    << at::Out0 + 1 << QByteArray("0") << QByteArray("0");
    // The delay of 0 brings the output back at once when it is free; a stuck one stays at the 0 it
    // started with.
    QTest::newRow("output rebooted") << QByteArray("OUT4") << QByteArrayList{"reboot=4,t0"}
                                     << at::Out0 + 4 << QByteArray("1") << QByteArray("0");
    // INP3D is the third logic input, so its field is 20 + 2 = 22. It starts at 0 and a free input
    // follows the command to 1.
    QTest::newRow("input changed by the installer")
        << QByteArray("INP3D") << QByteArrayList{"siminput=3:1"} << 22 << QByteArray("1")
        << QByteArray("0");
    // INP1D starts at 1, so the held input shows 1 although the last command asked for 0.
    QTest::newRow("input opened, closed, opened")
        << QByteArray("INP1D") << QByteArrayList{"siminput=1:0", "siminput=1:1", "siminput=1:0"}
        << 20 << QByteArray("0") << QByteArray("1");
}

void TestSim::stuckWiring() {
    QFETCH(QByteArray, stuck);
    QFETCH(QByteArrayList, commands);
    QFETCH(int, field);
    QFETCH(QByteArray, free);
    QFETCH(QByteArray, held);

    // Every row runs twice, free and stuck. The free run proves that the commands do change the
    // field, without which the stuck run would show nothing.
    for (const bool isStuck : {false, true}) {
        DeviceConfig config;
        // Keeps the logic inputs from changing by themselves, so a difference can only come from
        // the commands.
        config.steadyInputs = true;
        if (isStuck) {
            const int output = outputNamed(stuck), input = inputNamed(stuck);
            QVERIFY(output >= 0 || input >= 0);
            if (output >= 0) {
                config.stuckOutputs[output] = true;
            } else {
                config.stuckInputs[input] = true;
            }
        }
        DeviceModel model(config);
        qint64 now = 0;
        for (const QByteArray& command : commands) {
            // The device answers as it always does: the fault is in the wiring.
            QVERIFY2(send(model, command, now).value(0).startsWith("OK"), command);
            now += 10;
        }
        // Time moves on after the last command so that a pending reboot can finish before the
        // field is read.
        model.advance(now + 100);
        QCOMPARE(blockFields(model, "inpread", now + 100).value(field), isStuck ? held : free);
    }
}

void TestSim::steadyInputsChangeWhenTold() {
    DeviceConfig config;
    config.steadyInputs = true;
    DeviceModel model(config);
    // Pulse counting has to be on first; otherwise a count of 0 after ten minutes would prove
    // nothing.
    QVERIFY(send(model, "inp4con=1").value(0).startsWith("OK"));
    const QByteArrayList before = blockFields(model, "inpread", 0);
    // Ten minutes without anything done: no input changed, no pulse counted.
    model.advance(600000);
    // Fields 20 to 23 are the four logic inputs; the analog readings are left out because they may
    // drift even with steady inputs.
    QCOMPARE(blockFields(model, "inpread", 600000).mid(20, 4), before.mid(20, 4));
    QCOMPARE(model.pulseCount(), 0u);
    // Each rising edge of INP4D is a pulse; a level given twice is one edge.
    for (const char* c :
         {"siminput=4:0", "siminput=4:1", "siminput=4:1", "siminput=4:0", "siminput=4:1"}) {
        QVERIFY(send(model, c, 600000).value(0).startsWith("OK"));
    }
    // Of the five commands the second and the fifth raise the input from 0 to 1. The third repeats
    // a level that is already there and does not count.
    QCOMPARE(model.pulseCount(), 2u);
    QCOMPARE(send(model, "inp4count", 600000).value(0), QByteArray("inp4count=2\r\n"));
    // Counting off: edges are not counted.
    send(model, "inp4con=0", 600000);
    send(model, "siminput=4:0", 600000);
    send(model, "siminput=4:1", 600000);
    // The count was 2 before, so 0 means that switching the counting off also cleared it, and that
    // the edge after it added nothing.
    QCOMPARE(model.pulseCount(), 0u);
    for (const char* bad : {"siminput=5:1", "siminput=0:1", "siminput=2:x", "siminput=2"}) {
        QVERIFY2(send(model, bad).value(0).startsWith("ERROR siminput"), bad);
    }
}

void TestSim::adcprintRepeatsEveryTwoSeconds_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("token");
    QTest::newRow("1: converted values") << 1 << QByteArray("DTHH=");
    QTest::newRow("2: converter values") << 2 << QByteArray("ADC VIN=");
    QTest::newRow("3: DS18B20") << 3 << QByteArray("DS8=");
}

void TestSim::adcprintRepeatsEveryTwoSeconds() {
    QFETCH(int, mode);
    QFETCH(QByteArray, token);

    DeviceModel model(DeviceConfig{});
    QVERIFY(send(model, "adcprint=" + QByteArray::number(mode), 0).value(0).startsWith("OK"));
    // One millisecond before the period ends there must be no line, at the full 2 seconds exactly
    // one.
    QVERIFY(model.advance(1999).isEmpty());
    QByteArrayList lines = model.advance(2000);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(isOneLine(lines.at(0)) && lines.at(0).contains(token), lines.at(0));
    QVERIFY(model.advance(3999).isEmpty());
    QCOMPARE(model.advance(4000).size(), 1);
    // After a long pause one line, not a burst of the missed ones.
    QCOMPARE(model.advance(20000).size(), 1);
    // After the late line at 20000 the next one is due 2 seconds later, so 21000 is still silent
    // and 22000 gives one line.
    QVERIFY(model.advance(21000).isEmpty());
    QCOMPARE(model.advance(22000).size(), 1);

    QVERIFY(send(model, "adcprint=0", 22500).value(0).startsWith("OK"));
    // With mode 0 a pause of 7.5 seconds, long enough for three periods, must stay silent.
    QVERIFY(model.advance(30000).isEmpty());
}

void TestSim::readingsDriftRepeatably() {
    DeviceConfig config;
    config.seed = 7;
    // `a` and `b` share seed 7 and must agree at every step; `other` has seed 8 and has to differ
    // from them at some point.
    DeviceModel a(config);
    DeviceModel b(config);
    config.seed = 8;
    DeviceModel other(config);

    const QByteArrayList first = blockFields(a, "inpread", 0);
    bool moved = false;
    bool differs = false;
    for (qint64 t = 1000; t <= 60000; t += 1000) {
        a.advance(t);
        b.advance(t);
        other.advance(t);
        const QByteArrayList fields = blockFields(a, "inpread", t);
        QCOMPARE(fields.size(), 29);
        QCOMPARE(a.readingsBlock(), b.readingsBlock());
        // Collected over all steps: two seeds may give the same block now and then, but not for
        // the whole minute.
        differs = differs || a.readingsBlock() != other.readingsBlock();
        for (int i = at::VinAdc; i <= at::Inp3aAdc; ++i) {
            const int raw = fields.at(i).toInt();
            // Converter values must stay within the 12-bit range 0..4095 however far they drift.
            QVERIFY(raw >= 0 && raw <= 4095);
            moved = moved || fields.at(i) != first.at(i);
        }
        // The converted supply voltage follows its converter value.
        QCOMPARE(fields.at(at::VinValue),
                 QByteArray::number(fields.at(at::VinAdc).toInt() / 200.0, 'f', 2));
    }
    QVERIFY2(moved, "the readings never changed");
    QVERIFY2(differs, "another seed gave the same readings");
}

void TestSim::settingsresetRestoresDefaults() {
    DeviceModel fresh(DeviceConfig{});
    DeviceModel model(DeviceConfig{});
    for (const char* c : {"name=Foo", "number=1:+1", "number=3:+3", "desinpd=1:0:x",
                          "gprsapn=\"a\",\"\",\"\"", "adcprint=1"}) {
        QVERIFY(send(model, c).value(0).startsWith("OK"));
    }
    // Makes sure that the commands did change both blocks; otherwise a reset that does nothing
    // would pass the comparisons below.
    QVERIFY(model.settingsBlock() != fresh.settingsBlock());
    QVERIFY(model.numbersBlock() != fresh.numbersBlock());
    QVERIFY(send(model, "settingsreset").value(0).startsWith("OK"));
    QCOMPARE(model.settingsBlock(), fresh.settingsBlock());
    QCOMPARE(model.numbersBlock(), fresh.numbersBlock());
    QVERIFY(model.advance(10000).isEmpty());  // adcprint stopped with the rest
}

void TestSim::restartAppliesResetFlag_data() {
    QTest::addColumn<QByteArray>("flag");
    QTest::addColumn<bool>("resets");
    QTest::newRow("settingsreset=1") << QByteArray("settingsreset=1") << true;
    QTest::newRow("settingsreset=0") << QByteArray("settingsreset=0") << false;
    // Two commands in one row: send() adds only the final line end, so the one in the middle is
    // written out.
    QTest::newRow("set, then cleared") << QByteArray("settingsreset=1\r\nsettingsreset=0") << false;
    QTest::newRow("no flag") << QByteArray() << false;
}

void TestSim::restartAppliesResetFlag() {
    QFETCH(QByteArray, flag);
    QFETCH(bool, resets);
    DeviceModel model(DeviceConfig{});
    send(model, "name=Foo");
    send(model, "on=0,2");
    if (!flag.isEmpty()) {
        send(model, flag);
    }
    // The flag by itself must not reset anything; the name stays until the restart.
    QCOMPARE(model.setting(at::Name), QByteArray("Foo"));
    const QByteArrayList answers = send(model, "restart", 5000);
    QVERIFY(!answers.isEmpty() && answers.at(0).startsWith("RESTARTING"));
    QCOMPARE(model.setting(at::Name), resets ? QByteArray("Velkor") : QByteArray("Foo"));
    // Both outputs were switched on above. A restart switches them off whether or not the settings
    // are reset.
    QVERIFY(!model.output(0) && !model.output(2));
    // Asked at the same simulated time as the restart, so the uptime must be counted from there
    // and not from the start of the model.
    QVERIFY(send(model, "uptime", 5000).value(0).contains("0d 00:00:00"));
}

void TestSim::garbageNeverBreaksTheDevice() {
    // Random mixtures of command words, separators, line ends and stray bytes, over simulated
    // time. Afterwards the device must still answer whole blocks.
    QByteArrayList words =
        QByteArray(
            "setread inpread numread= on= off= reboot= name= code= pin= desanalog= desinpd= "
            "number= call= reboot monitoron= upinpd= adcprint= settingsreset restart cusd= "
            "acnumber= vinset= t 0 1 4 9 -1 99999999999 : , = ? * ! ^ # @ & ----")
            .split(' ');
    words << "\r"
          << "\n"
          << "\r\n"
          << QByteArray("\x1e\xff\xfe\x00", 4) << QByteArray(5000, 'x');
    // A fixed seed, so that a failure comes back on the next run with the same mixture.
    std::mt19937 rng(42);
    // Both ends of this distribution are included, hence size - 1.
    std::uniform_int_distribution<int> pick(0, int(words.size()) - 1);
    DeviceModel model(DeviceConfig{});
    qint64 now = 0;
    for (int i = 0; i < 20000; ++i) {
        QByteArray bytes;
        for (int j = 0; j < 8; ++j) {
            bytes += words.at(pick(rng));
        }
        // 20000 rounds of 37 ms make 740 seconds of simulated time, so delayed reboots and
        // repeated adcprint lines also fall among the garbage.
        now += 37;
        model.receive(bytes, now);
    }
    // Without this the next command would be added to an unfinished line, perhaps to one already
    // being dropped as too long. The answer to it does not matter.
    model.receive("\r", now);  // end whatever line is open
    // Values may have changed, so the number of fields is compared: a stray separator in a stored
    // value would raise it.
    QCOMPARE(blockFields(model, "setread", now).size(), protocol::kSettingsFieldCount);
    QCOMPARE(blockFields(model, "inpread", now).size(), 29);
    QCOMPARE(blockFields(model, "numread=1", now).size(), 5);
}

// --- output shaping ---

void TestSim::shaperCutsWithinBounds_data() {
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::newRow("1:7") << 1 << 7;
    QTest::newRow("1:1") << 1 << 1;
    QTest::newRow("3:3") << 3 << 3;
    QTest::newRow("5:64") << 5 << 64;
}

void TestSim::shaperCutsWithinBounds() {
    QFETCH(int, low);
    QFETCH(int, high);
    const QByteArray answer = DeviceModel(DeviceConfig{}).settingsBlock();
    // Includes an input of one byte, which with 3:3 or 5:64 is shorter than the smallest piece,
    // and the login prompt, which has no line end.
    for (const QByteArray& input : {QByteArray("x"), QByteArray("----"), answer}) {
        OutputShaper shaper({low, high, false, 1});
        const QByteArrayList pieces = shaper.cut(input);
        QCOMPARE(pieces.join(), input);
        for (int i = 0; i < pieces.size(); ++i) {
            QVERIFY(pieces.at(i).size() <= high);
            QVERIFY(!pieces.at(i).isEmpty());
            // The lower bound holds for all pieces but the last, which takes what is left over.
            if (i + 1 < pieces.size()) {
                QVERIFY(pieces.at(i).size() >= low);
            }
        }
    }
    // The same seed cuts the same way; another seed differently (when there is a choice).
    OutputShaper a({low, high, false, 1});
    OutputShaper b({low, high, false, 1});
    OutputShaper c({low, high, false, 2});
    QCOMPARE(a.cut(answer), b.cut(answer));
    // With equal bounds, as in 3:3, there is nothing to choose and all seeds cut alike.
    if (low != high) {
        // Uses a new shaper with seed 1 because `a` has already made a cut and its random numbers
        // may have moved on.
        QVERIFY(OutputShaper({low, high, false, 1}).cut(answer) != c.cut(answer));
    }
    // Without chunking an answer stays whole.
    QCOMPARE(OutputShaper({0, 0, false, 1}).cut(answer), QByteArrayList{answer});
}

void TestSim::noiseOnlyBetweenAnswers() {
    for (const QByteArray& unit : OutputShaper::noiseUnits()) {
        // Chatter holding one of these could be taken for the start or end of a block or for part
        // of the "----" prompt.
        for (const char c : {'*', '!', '^', '#', '@', '&', '-'}) {
            QVERIFY2(!unit.contains(c), unit.constData());
        }
    }
    const bool someInvalidUtf8 =
        std::any_of(OutputShaper::noiseUnits().begin(), OutputShaper::noiseUnits().end(),
                    [](const QByteArray& u) { return !QUtf8StringView(u).isValidUtf8(); });
    QVERIFY(someInvalidUtf8);

    DeviceModel model(DeviceConfig{});
    QByteArrayList answers;
    for (int i = 0; i < 60; ++i) {
        // Takes turns between the two kinds of block and the prompt, 20 of each, so that chatter
        // gets many places to appear in.
        answers.append(i % 3 == 0 ? model.settingsBlock()
                                  : (i % 3 == 1 ? model.readingsBlock() : QByteArray("----")));
    }
    OutputShaper shaper({2, 5, true, 3});
    const QList<Piece> pieces = shaper.plan(answers);

    // `answer` and `offset` mark the next byte expected. Walking the pieces with them shows that
    // nothing is lost, repeated or reordered.
    int answer = 0;
    qsizetype offset = 0;
    int noise = 0;
    for (const Piece& piece : pieces) {
        QVERIFY(piece.pauseAfterMs >= 1 && piece.pauseAfterMs <= 3);
        if (piece.noise) {
            // An offset of 0 means that no answer is under way; any other value means that the
            // chatter split one.
            QVERIFY2(offset == 0, "chatter inside an answer");
            QVERIFY(OutputShaper::noiseUnits().contains(piece.bytes));
            ++noise;
            continue;
        }
        QVERIFY(answer < answers.size());
        QCOMPARE(piece.bytes, answers.at(answer).mid(offset, piece.bytes.size()));
        offset += piece.bytes.size();
        // The answer is complete, so the next real piece has to begin the following one; a piece
        // that ran over the border would fail the comparison above.
        if (offset == answers.at(answer).size()) {
            ++answer;
            offset = 0;
        }
    }
    QCOMPARE(answer, answers.size());
    // Without this the test would also pass for a shaper that puts in no chatter at all.
    QVERIFY(noise > 0);
}

// --- the program ---

void TestSim::programServesSettingsBlock_data() {
    QTest::addColumn<QStringList>("args");
    QTest::newRow("whole answers") << QStringList{};
    QTest::newRow("chunks 1:7") << QStringList{"--chunk", "1:7", "--seed", "1"};
    QTest::newRow("chunks and noise") << QStringList{"--chunk", "2:9", "--seed", "5", "--noise"};
}

void TestSim::programServesSettingsBlock() {
    QFETCH(QStringList, args);
    const bool noise = args.contains("--noise");
    // The program runs as another process but with the same defaults, so a model built here gives
    // the bytes to expect.
    const QByteArray expected = DeviceModel(DeviceConfig{}).settingsBlock();

    SimProcess sim;
    QVERIFY(sim.start(args + QStringList{"--verbose"}));
    for (int round = 0; round < 2; ++round) {
        // The second round proves that the port can be opened again after a close.
        QVERIFY2(sim.openPort(), sim.path().constData());
        QVERIFY(sim.write("setread\r\n"));
        const QByteArray got = sim.readUntil(endsWithSettingsBlock);
        if (noise) {
            // Chatter may come before the block but not inside it, so only the end of what was
            // read is compared.
            QVERIFY(got.endsWith(expected));
        } else {
            QCOMPARE(got, expected);
        }
        QByteArrayList fields;
        // Chatter and stored values hold no "*", so the last one found starts the block.
        QVERIFY(splitBlock(got.mid(got.lastIndexOf('*')), '*', '#', &fields));
        QCOMPARE(fields.size(), protocol::kSettingsFieldCount);
        sim.closePort();
        // Waits until the simulator has noticed the close, so that the next open counts as a new
        // client.
        QVERIFY(sim.waitForTrace("port closed"));
        if (round == 0) {
            // While nobody has the port open the simulator must sleep, not spin on the hang-up.
            const long before = sim.cpuTicks();
            QTest::qWait(1000);
            const long after = sim.cpuTicks();
            QVERIFY(before >= 0 && after >= 0);
            // At the usual 100 ticks a second a spinning loop would use about 100 in this time.
            // The limit of 30 leaves room for the slow polling timer and a busy machine.
            QVERIFY2(after - before < 30, qPrintable(QString::number(after - before)));
        }
    }
}

void TestSim::programAsksForCodeOnEveryOpen() {
    SimProcess sim;
    QVERIFY(sim.start({"--code", "1234", "--verbose"}));
    QVERIFY(sim.openPort());
    QCOMPARE(sim.readUntil([](const QByteArray& b) { return b.endsWith("----"); }),
             QByteArray("----"));
    // A wrong code must bring a new prompt and nothing else, so what is read after it is again
    // just "----".
    QVERIFY(sim.write("4321\r\n"));
    QCOMPARE(sim.readUntil([](const QByteArray& b) { return b.endsWith("----"); }),
             QByteArray("----"));
    QVERIFY(sim.write("1234\r\n"));
    QCOMPARE(sim.readUntil([](const QByteArray& b) { return b.endsWith("\r\n"); }),
             QByteArray("LOGIN OK\r\n"));
    QVERIFY(sim.write("name?\r"));
    QCOMPARE(sim.readUntil([](const QByteArray& b) { return b.endsWith("\r\n"); }),
             QByteArray("name=Velkor\r\n"));
    sim.closePort();
    // The simulator must have seen the close before the port is opened again; otherwise it could
    // take both opens for one client that is still logged in.
    QVERIFY(sim.waitForTrace("port closed"));

    QVERIFY(sim.openPort());
    QCOMPARE(sim.readUntil([](const QByteArray& b) { return b.endsWith("----"); }),
             QByteArray("----"));
}

void TestSim::programRemovesLinkOnSignal_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
}

void TestSim::programRemovesLinkOnSignal() {
    QFETCH(int, signal);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString link = dir.filePath(QStringLiteral("velkor"));

    SimProcess sim;
    QVERIFY(sim.start({"--link", link}));
    // start() returns once the path has been printed, and by then the link has to exist already.
    QCOMPARE(QFile::symLinkTarget(link).toLocal8Bit(), sim.path());

    // The link leads to the device.
    const int fd = ::open(QFile::encodeName(link).constData(), O_RDWR | O_NOCTTY);
    QVERIFY(fd >= 0);
    ::close(fd);

    ::kill(pid_t(sim.process().processId()), signal);
    QVERIFY(sim.process().waitForFinished(10000));
    // A normal exit with status 0 shows that the signal ended the event loop; a process killed by
    // the signal would be reported as crashed.
    QCOMPARE(sim.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(sim.process().exitCode(), 0);
    // Looks at the link itself: exists() follows links and would also say no for one left behind
    // with its target gone.
    QVERIFY(!QFileInfo(link).isSymLink());
}

void TestSim::programVanishes() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString link = dir.filePath(QStringLiteral("velkor"));

    SimProcess sim;
    // The 2 seconds leave the test time to open the port while the device is still there.
    QVERIFY(sim.start({"--vanish-after", "2", "--link", link}));
    QVERIFY(sim.openPort());
    QVERIFY(sim.process().waitForFinished(10000));
    QCOMPARE(sim.process().exitCode(), 0);
    QVERIFY(!QFileInfo(link).isSymLink());

    // The open serial end has hung up: reading gives end of file or an error, not "try again".
    pollfd p{sim.fd(), POLLIN, 0};
    QCOMPARE(::poll(&p, 1, 5000), 1);
    // poll reports POLLHUP without being asked for it, so POLLIN in the request is enough.
    QVERIFY(p.revents & POLLHUP);
    char byte = 0;
    const ssize_t n = ::read(sim.fd(), &byte, 1);
    QVERIFY(n == 0 || (n < 0 && errno != EAGAIN));
}

// --capacity gives the program a device whose record keeps fewer bytes in a field.
void TestSim::programKeepsASmallerField() {
    SimProcess sim;
    QVERIFY(sim.start({"--capacity", "NAME=16", "--capacity", "HTTPURL=10", "--verbose"}));
    QVERIFY2(sim.openPort(), sim.path().constData());
    // Three commands in one write: the two OK lines come before the block, which is why it is
    // looked up from its last "*".
    QVERIFY(sim.write("name=Pump station north\r\nhttpurl=http://a.example\r\nsetread\r\n"));
    const QByteArray got = sim.readUntil(endsWithSettingsBlock);
    QByteArrayList fields;
    QVERIFY2(splitBlock(got.mid(got.lastIndexOf('*')), '*', '#', &fields), got.constData());
    QCOMPARE(fields.value(at::Name), QByteArray("Pump station nor"));
    // The first 10 bytes of the address; the cut does not care where a host name ends.
    QCOMPARE(fields.value(at::HttpUrl), QByteArray("http://a.e"));
    QCOMPARE(fields.value(at::Pin), QByteArray("1111"));  // the other fields as before
}

void TestSim::programHoldsWhatIsStuck() {
    SimProcess sim;
    QVERIFY(sim.start({"--stuck", "OUT3", "--stuck", "INP2D", "--steady-inputs"}));
    QVERIFY2(sim.openPort(), sim.path().constData());
    QVERIFY(sim.write("on=3\r\non=1\r\nsiminput=2:0\r\nsiminput=3:1\r\ninpread\r\n"));
    const QByteArray got =
        sim.readUntil([](const QByteArray& b) { return b.endsWith("@@@@\r\n"); });
    QByteArrayList fields;
    QVERIFY2(splitBlock(got.mid(got.lastIndexOf('!')), '!', '@', &fields), got.constData());
    QCOMPARE(fields.mid(20, 4), (QByteArrayList{"1", "1", "1", "1"}));  // INP2D held, INP3D set
    // OUT1 was switched on and shows that commands work; OUT3 got the same command but stays at 0.
    QCOMPARE(fields.mid(at::Out0, 5), (QByteArrayList{"0", "1", "0", "0", "0"}));
}

void TestSim::programRefusesBadOptions_data() {
    QTest::addColumn<QStringList>("args");
    QTest::newRow("chunk reversed") << QStringList{"--chunk", "5:2"};
    QTest::newRow("chunk not numbers") << QStringList{"--chunk", "a:b"};
    QTest::newRow("chunk zero") << QStringList{"--chunk", "0:3"};
    QTest::newRow("slots zero") << QStringList{"--slots", "0"};
    QTest::newRow("seed negative") << QStringList{"--seed", "-1"};
    QTest::newRow("vanish zero") << QStringList{"--vanish-after", "0"};
    QTest::newRow("empty code") << QStringList{"--code", ""};
    QTest::newRow("code longer than its field") << QStringList{"--code", "12345"};
    QTest::newRow("capacity of no field") << QStringList{"--capacity", "COLOUR=3"};
    QTest::newRow("capacity zero") << QStringList{"--capacity", "NAME=0"};
    QTest::newRow("capacity without a size") << QStringList{"--capacity", "NAME"};
    QTest::newRow("stuck nothing") << QStringList{"--stuck", "OUT5"};
    QTest::newRow("stuck an analog input") << QStringList{"--stuck", "INP1A"};
    // This one is refused by the option parser itself, the values above by the checks in main.
    QTest::newRow("unknown option") << QStringList{"--bogus"};
    QTest::newRow("positional") << QStringList{"extra"};
}

void TestSim::programRefusesBadOptions() {
    QFETCH(QStringList, args);
    QProcess process;
    process.start(QStringLiteral(VELKOR_SIM_PATH), args);
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    // Any status but 0 will do, because the option parser and the program's own checks end with
    // different ones.
    QVERIFY(process.exitCode() != 0);
    // Callers take the first line on stdout for the device path, so a refused start must print
    // nothing there.
    QVERIFY(process.readAllStandardOutput().isEmpty());
    QVERIFY(!process.readAllStandardError().isEmpty());
}

// Sets up a QCoreApplication, which qWait and QProcess rely on, without needing a display.
QTEST_GUILESS_MAIN(TestSim)
#include "test_sim.moc"
