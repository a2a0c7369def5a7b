// The device state on its own, without widgets or a link: what a script of lines written, blocks
// and answer lines read, opens and closes makes of each field, of the phone numbers and of who
// the device is.
#include <QSignalSpy>
#include <QTest>

#include "device/devicestate.h"
#include "protocol/fields.h"
#include "protocol/frames.h"
#include "support/blockbuilder.h"

namespace {

using Status = DeviceState::Status;

// Runs one step of a script on `state`:
//   ">LINE"           LINE and "\r\n" written to the device ("\\r" in LINE: a lone CR ends it)
//   "*F=V;F=V"        a whole settings block, the fields named set to the values given
//   "^N1;N2"          a number list, slot 1 first
//   "<TEXT"           a line from the device
//   "open PATH [SERIAL]", "close"
void run(DeviceState& state, const QString& step) {
    // Each step becomes UTF-8 bytes once, then its first characters pick the branch. Nothing is
    // trimmed, so a stray space before the prefix ends in the qFatal below.
    const QByteArray s = step.toUtf8();
    if (s.startsWith('>')) {
        const QByteArray line = s.mid(1);
        // In the script "\\r" is two characters, a backslash and an r, so both are chopped before
        // one real CR goes on: ">vinset=12.5\\r" is written as "vinset=12.5" plus CR, and without
        // the mark as "vinset=12.5" plus CR LF.
        state.written(line.endsWith("\\r") ? line.chopped(2) + '\r' : line + "\r\n");
    } else if (s.startsWith('*')) {
        QMap<int, QByteArray> values;
        // Pairs are split at every ';' with no escape, so a value in a script cannot hold one, and
        // a space after ';' would become part of the next field's name.
        for (const QByteArray& pair : s.mid(1).split(';')) {
            const qsizetype eq = pair.indexOf('=');
            // Splits at the first '=', so a value may hold more of them. A pair without '=' or
            // with nothing before it is skipped, which lets a bare "*" stand for a block with no
            // field set by the script.
            if (eq > 0)
                values.insert(protocol::settingsFieldIndex(pair.left(eq)), pair.mid(eq + 1));
        }
        // Fields the script leaves out still get a value from the builder: the upinpd rows below
        // read f13 and f14, which no step sets.
        state.takeSettings(settingsFields(values).join(protocol::kFieldSeparator));
    } else if (s.startsWith('^')) {
        // An empty slot is written as a single space: "^+481; ;+483" gives three slots, the second
        // holding " ".
        state.takeNumbers(s.mid(1).split(';'));
    } else if (s.startsWith('<')) {
        state.takeLine(s.mid(1));
    } else if (s.startsWith("open ")) {
        // The path ends at the first space, so a test path cannot contain one. Without a second
        // word the serial number is passed as a null string, the case of a port that reports none.
        const QList<QByteArray> words = s.mid(5).split(' ');
        state.linkOpened(QString::fromUtf8(words[0]),
                         words.size() > 1 ? QString::fromUtf8(words[1]) : QString());
    } else if (s == "close") {
        state.linkClosed();
    } else {
        // A mistyped step aborts the whole run; skipping it would let a row pass without testing
        // what its name says.
        qFatal("no such step: %s", s.constData());
    }
}

// Steps run strictly in order on the same state. The order is often the very thing tested, such as
// a read asked for before or after a change.
void runAll(DeviceState& state, const QStringList& script) {
    for (const QString& step : script)
        run(state, step);
}

}  // namespace

// QTest's data columns and QFETCH carry Status through Qt's meta-type system. The macro has to
// stand at global scope, outside the unnamed namespace, and before the first use of the type
// there.
Q_DECLARE_METATYPE(DeviceState::Status)

class DeviceStateTest : public QObject {
    Q_OBJECT
  private slots:
    // What the device made of a value sent: waiting for its read, read as sent, kept otherwise,
    // refused; only a read asked for after the change answers it.
    void aFieldSent_data() {
        // The columns must keep the order in which the rows stream their values. `shown` is the
        // value to display and `read` the one last taken from the device; they differ while a
        // change is pending, as with 12.5 over 11.5.
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QString>("field");
        QTest::addColumn<Status>("status");
        QTest::addColumn<QByteArray>("shown");
        QTest::addColumn<QByteArray>("read");
        // Blocks in these rows repeat NAME=Garage because a block with a different NAME counts as
        // another device and empties the state, which would hide the result for VIN_COMPARE.
        const QStringList known = {"open /dev/a", "*VIN_COMPARE=11.5;NAME=Garage"};
        QTest::newRow("sent, not read back yet")
            << known + QStringList{">vinset=12.5"} << "VIN_COMPARE" << Status::Pending
            << QByteArray("12.5") << QByteArray("11.5");
        QTest::newRow("read back as sent")
            << known + QStringList{">vinset=12.5", ">setread", "*VIN_COMPARE=12.5;NAME=Garage"}
            << "VIN_COMPARE" << Status::Read << QByteArray("12.5") << QByteArray("12.5");
        // The read was asked for after the change and still brings 11.5, so the wait is over and
        // the value shown falls back from 12.5 to 11.5.
        QTest::newRow("the device kept its own")
            << known + QStringList{">vinset=12.5", ">setread", "*VIN_COMPARE=11.5;NAME=Garage"}
            << "VIN_COMPARE" << Status::Kept << QByteArray("11.5") << QByteArray("11.5");
        // The block answers a setread written before vinset, so its 11.5 may predate the change.
        // Taking it as an answer would wrongly report the value as kept.
        QTest::newRow("a read asked for before the change answers nothing of it")
            << known + QStringList{">setread", ">vinset=12.5", "*VIN_COMPARE=11.5;NAME=Garage"}
            << "VIN_COMPARE" << Status::Pending << QByteArray("12.5") << QByteArray("11.5");
        // Blocks are matched to reads in the order asked: the first block belongs to the setread
        // before the change and leaves it pending, the second to the one after it and settles it
        // with 12.5.
        QTest::newRow("the read after it does")
            << known + QStringList{">setread", ">vinset=12.5", ">setread",
                                   "*VIN_COMPARE=11.5;NAME=Garage", "*VIN_COMPARE=12.5;NAME=Garage"}
            << "VIN_COMPARE" << Status::Read << QByteArray("12.5") << QByteArray("12.5");
        QTest::newRow("a block nobody asked for shows what the device holds now")
            << known + QStringList{">vinset=12.5", "*VIN_COMPARE=12.5;NAME=Garage"} << "VIN_COMPARE"
            << Status::Read << QByteArray("12.5") << QByteArray("12.5");
        // A refusal drops the sent value at once, without a read: the display returns to 11.5, and
        // the device's line is kept as the answer.
        QTest::newRow("refused") << known + QStringList{">vinset=abc",
                                                        "<ERROR vinset: expected a number"}
                                 << "VIN_COMPARE" << Status::Refused << QByteArray("11.5")
                                 << QByteArray("11.5");
        // The block that follows brings 11.5, which on its own would look like Kept. The refusal
        // has to outlast it, or the reason would vanish as soon as the next read arrives.
        QTest::newRow("refused, and still after its read")
            << known + QStringList{">vinset=abc", ">setread", "<ERROR vinset: expected a number",
                                   "*VIN_COMPARE=11.5;NAME=Garage"}
            << "VIN_COMPARE" << Status::Refused << QByteArray("11.5") << QByteArray("11.5");
        QTest::newRow("OK confirms nothing: the read does")
            << known + QStringList{">vinset=12.5", "<OK vinset=12.5"} << "VIN_COMPARE"
            << Status::Pending << QByteArray("12.5") << QByteArray("11.5");
        // Neither line names vinset, so neither may end its wait, even though it is the only
        // change outstanding.
        QTest::newRow("another command's error")
            << known + QStringList{">vinset=12.5", "<ERROR setread: busy", "<ERROR unknown command"}
            << "VIN_COMPARE" << Status::Pending << QByteArray("12.5") << QByteArray("11.5");
        // Both commands are named vinset, so the error goes to the older one, abc. Given to the
        // newer one, it would mark 12.5 as refused while the device had accepted it.
        QTest::newRow("the error of the oldest command that names it")
            << known + QStringList{">vinset=abc", ">vinset=12.5", "<ERROR vinset: expected",
                                   "<OK vinset=12.5"}
            << "VIN_COMPARE" << Status::Pending << QByteArray("12.5") << QByteArray("11.5");
        QTest::newRow("the console's line")
            << known + QStringList{">vinset=12.5\\r"} << "VIN_COMPARE" << Status::Pending
            << QByteArray("12.5") << QByteArray("11.5");
        // One upinpd line sets a whole group of fields. Its numbers count from 0, so the 2 stands
        // for INPD3D, which now waits with "1" over the f14 read before.
        QTest::newRow("an input listed by upinpd")
            << known + QStringList{">upinpd=0,2"} << "INPD3D_UPDOWN" << Status::Pending
            << QByteArray("1") << QByteArray("f14");
        // Input 1 is missing from the list, yet its field is not taken as switched off: it stays
        // as read, with f13.
        QTest::newRow("an input upinpd does not list")
            << known + QStringList{">upinpd=0,2"} << "INPD2D_UPDOWN" << Status::Read
            << QByteArray("f13") << QByteArray("f13");
        // A change can be pending with no block read yet; the value shown is then the one sent,
        // and the value read stays empty.
        QTest::newRow("sent before anything was read")
            << QStringList{"open /dev/a", ">name=Pump"} << "NAME" << Status::Pending
            << QByteArray("Pump") << QByteArray();
        QTest::newRow("nothing read, nothing sent")
            << QStringList{"open /dev/a"} << "NAME" << Status::Unknown << QByteArray()
            << QByteArray();
        // The change itself survives closing and reopening the same port. The setread written on
        // the new link is the one this block answers, and its 11.5 settles the change as Kept.
        QTest::newRow("a read of the link closed since is not answered")
            << known + QStringList{">vinset=12.5", ">setread", "close",
                                   "open /dev/a",  ">setread", "*VIN_COMPARE=11.5;NAME=Garage"}
            << "VIN_COMPARE" << Status::Kept << QByteArray("11.5") << QByteArray("11.5");
    }
    void aFieldSent() {
        QFETCH(QStringList, script);
        QFETCH(QString, field);
        QFETCH(Status, status);
        QFETCH(QByteArray, shown);
        QFETCH(QByteArray, read);
        DeviceState state;
        runAll(state, script);
        // The same index serves field(), bit() and the kSettingsFields table, so the checks below
        // all look at one field.
        const int f = protocol::settingsFieldIndex(field.toLatin1());
        const DeviceState::Value v = state.field(f);
        QCOMPARE(v.status, status);
        QCOMPARE(v.shown(), shown);
        QCOMPARE(v.read, read);
        // The table's member pointer picks the field out of the whole settings struct, checking
        // that shownSettings() agrees with what field() gives for it.
        QCOMPARE(state.shownSettings().*protocol::kSettingsFields[size_t(f)].member, shown);
        if (status == Status::Refused)
            QCOMPARE(v.answer, QByteArray("ERROR vinset: expected a number"));
        // Only this field's bit is tested, since a line such as upinpd may leave others pending
        // too. Kept and Refused count as settled, not as pending.
        QCOMPARE(bool(state.pendingFields() & DeviceState::bit(f)), status == Status::Pending);
    }

    // Which reads the changes sent since wait for.
    void readsDue_data() {
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<bool>("settings");
        QTest::addColumn<bool>("numbers");
        QTest::newRow("a setting") << QStringList{"open /a", ">vinset=1"} << true << false;
        // Writing setread is enough to clear the need; no block has to arrive first.
        QTest::newRow("a setting, then its read")
            << QStringList{"open /a", ">vinset=1", ">setread"} << false << false;
        // The read covers vinset but was written before vinhis, so another one is due.
        QTest::newRow("two settings, one read between")
            << QStringList{"open /a", ">vinset=1", ">setread", ">vinhis=0.5"} << true << false;
        QTest::newRow("a number") << QStringList{"open /a", ">number=2:+48"} << false << true;
        QTest::newRow("a number, then its read")
            << QStringList{"open /a", ">number=2:+48", ">numread=1"} << false << false;
        // These commands change neither settings nor numbers, so no read is due for them.
        QTest::newRow("no change")
            << QStringList{"open /a", ">outs", ">on=1", ">inpread"} << false << false;
        // The refused value never took effect, so the refusal withdraws the read that vinset had
        // made due.
        QTest::newRow("refused: nothing to read")
            << QStringList{"open /a", ">vinset=x", "<ERROR vinset: bad"} << false << false;
    }
    void readsDue() {
        QFETCH(QStringList, script);
        QFETCH(bool, settings);
        QFETCH(bool, numbers);
        DeviceState state;
        runAll(state, script);
        QCOMPARE(state.settingsReadDue(), settings);
        QCOMPARE(state.numbersReadDue(), numbers);
    }

    // A phone number sent: waiting, read as sent, kept otherwise, refused.
    void aNumberSent_data() {
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<Status>("status");
        QTest::addColumn<QByteArray>("shown");
        QTest::addColumn<int>("rows");
        // Slot 2 starts out empty, held as " ", between two filled slots that must not be
        // disturbed.
        const QStringList known = {"open /a", "^+481; ;+483"};
        QTest::newRow("waiting") << known + QStringList{">number=2:+482"} << Status::Pending
                                 << QByteArray("+482") << 3;
        QTest::newRow("read as sent")
            << known + QStringList{">number=2:+482", ">numread=1", "^+481;+482;+483"}
            << Status::Read << QByteArray("+482") << 3;
        // The number is sent as an empty text but comes back as a single space. The two count as
        // equal; compared byte for byte, the slot would end up Kept.
        QTest::newRow("emptied as sent")
            << QStringList{"open /a", "^+481;+482", ">number=2:", ">numread=1", "^+481; "}
            << Status::Read << QByteArray(" ") << 2;
        QTest::newRow("kept") << known + QStringList{">number=2:+482", ">numread=1", "^+481; ;+483"}
                              << Status::Kept << QByteArray(" ") << 3;
        QTest::newRow("refused") << known + QStringList{">number=2:x", "<ERROR number: bad"}
                                 << Status::Refused << QByteArray(" ") << 3;
        // Three slots were read, and a number sent to slot 5 stretches the list to five rows
        // before any read confirms it. The status and text in this row are not compared; the
        // branch on five rows below checks slot 5 instead.
        QTest::newRow("a slot beyond the list read")
            << known + QStringList{">number=5:+485"} << Status::Unknown << QByteArray() << 5;
    }
    void aNumberSent() {
        QFETCH(QStringList, script);
        QFETCH(Status, status);
        QFETCH(QByteArray, shown);
        QFETCH(int, rows);
        DeviceState state;
        runAll(state, script);
        QCOMPARE(state.numberRows(), rows);
        if (rows == 5) {
            QCOMPARE(state.number(5).status, Status::Pending);
            QCOMPARE(state.number(5).shown(), QByteArray("+485"));
            return;
        }
        QCOMPARE(state.number(2).status, status);
        QCOMPARE(state.number(2).shown(), shown);
        // Slot 1 is not written to in these rows, so a change or refusal for slot 2 must leave it
        // as read.
        QCOMPARE(state.number(1).status, Status::Read);
    }

    // Values of another device never pass for this one's: a new port, another USB serial number,
    // or another NAME empties the state first; the same device again keeps what was read, as
    // read before this connection.
    void anotherDevice_data() {
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<bool>("other");
        QTest::addColumn<QByteArray>("name");  // NAME known afterwards
        const QStringList garage = {"open /dev/a", "*NAME=Garage", "close"};
        // With no serial number on either open, the port alone says it is the same device.
        QTest::newRow("the same port again")
            << garage + QStringList{"open /dev/a"} << false << QByteArray("Garage");
        QTest::newRow("another port")
            << garage + QStringList{"open /dev/b"} << true << QByteArray();
        // A matching serial number outweighs a different port, as when the device is plugged in
        // elsewhere.
        QTest::newRow("the same serial number on another port")
            << QStringList{"open /dev/a S1", "*NAME=Garage", "close", "open /dev/b S1"} << false
            << QByteArray("Garage");
        QTest::newRow("another serial number on the same port")
            << QStringList{"open /dev/a S1", "*NAME=Garage", "close", "open /dev/a S2"} << true
            << QByteArray();
        // No name was sent, so a block saying Shed must come from another device. The state is
        // emptied, then filled from that same block, which is why Shed is known afterwards.
        QTest::newRow("another name on the same port")
            << QStringList{"open /dev/a", "*NAME=Garage", "*NAME=Shed"} << true
            << QByteArray("Shed");
        QTest::newRow("the name changed as sent")
            << QStringList{"open /dev/a", "*NAME=Garage", ">name=Shed", ">setread", "*NAME=Shed"}
            << false << QByteArray("Shed");
        // The device answers She to Sheds, a shortened form of what was sent. That still counts as
        // its own renaming, not as another device.
        QTest::newRow("the name sent, cut by the device")
            << QStringList{"open /dev/a", "*NAME=Garage", ">name=Sheds", ">setread", "*NAME=She"}
            << false << QByteArray("She");
        // The profile puts Tank on show without reading it. The next block has to be compared with
        // the name last read, Garage, or it would look like a change of device.
        QTest::newRow("a name from a profile shown is no device's")
            << QStringList{"open /dev/a", "*NAME=Garage", "profile Tank", "*NAME=Garage"} << false
            << QByteArray("Garage");
    }
    void anotherDevice() {
        QFETCH(QStringList, script);
        QFETCH(bool, other);
        QFETCH(QByteArray, name);
        DeviceState state;
        QSignalSpy changed(&state, &DeviceState::deviceChanged);
        // The "profile" step exists only here, so the loop handles it itself; passed to run() it
        // would end in qFatal.
        for (const QString& step : script) {
            if (step.startsWith(QLatin1String("profile "))) {
                protocol::DeviceSettings profile;
                profile.NAME = step.mid(8).toUtf8();
                state.showValues(profile, {});
                continue;
            }
            run(state, step);
        }
        // The first open of an empty state is not a change of device, so rows that stay with one
        // device expect no signal at all.
        QCOMPARE(changed.count(), other ? 1 : 0);
        QCOMPARE(state.identity().name, name);
        QCOMPARE(state.settingsKnown(), !name.isEmpty());
        if (!name.isEmpty())
            QCOMPARE(state.readSettings().NAME, name);
        // The same device again: what was read is shown as read before this connection.
        if (!other && script.last().startsWith(QLatin1String("open ")))
            QVERIFY(state.connected() && !state.settingsFresh());
    }

    // Another name empties everything known of the last device before the new block shows:
    // its readings, its numbers, what was sent to it.
    void anotherNameEmptiesEverything() {
        // Fills each kind of state first: settings, numbers, a pending field, a pending number and
        // readings, so that anything left over shows up below.
        DeviceState state;
        runAll(state, {"open /dev/a", "*NAME=Garage;VIN_COMPARE=11.5", "^+481", ">vinset=12.5",
                       ">number=1:+49"});
        state.takeReadings(QList<QByteArray>(protocol::kReadingsFieldCount, "1"));
        QVERIFY(state.readingsKnown() && state.outputs());
        QList<DeviceState::FieldMask> settingsSignals;
        // Starts false, so the test also fails if deviceChanged never comes. The lambda looks at
        // the state while the signal is being sent, before the new block is filled in.
        bool emptiedFirst = false;
        connect(&state, &DeviceState::deviceChanged, this,
                [&] { emptiedFirst = !state.settingsKnown() && !state.numbersKnown(); });
        // Connected only after the setup, so the list holds just the signals that the Shed block
        // causes.
        connect(&state, &DeviceState::settingsChanged, this,
                [&](DeviceState::FieldMask m) { settingsSignals.append(m); });
        run(state, "*NAME=Shed");
        QVERIFY(emptiedFirst);
        QCOMPARE(state.readSettings().NAME, QByteArray("Shed"));
        // The 12.5 sent to Garage must not hang over Shed's value as a pending change.
        QCOMPARE(state.field(protocol::field::VIN_COMPARE).status, Status::Read);
        QCOMPARE(state.pendingFields(), DeviceState::FieldMask(0));
        QVERIFY(!state.readingsKnown() && !state.outputs());
        QVERIFY(!state.numbersKnown());
        QCOMPARE(state.numberRows(), 0);
        // The pages were told twice: emptied, then filled.
        QCOMPARE(settingsSignals,
                 (QList<DeviceState::FieldMask>{DeviceState::kAllFields, DeviceState::kAllFields}));
    }

    // Freshness: values read on the connection open now, or before it.
    void freshness() {
        DeviceState state;
        // The spy is set up before the first open, so that the open is counted too.
        QSignalSpy connection(&state, &DeviceState::connectionChanged);
        runAll(state, {"open /dev/a", "*NAME=Garage", "^+48"});
        state.takeReadings({"1"});
        QVERIFY(state.settingsFresh() && state.numbersFresh() && state.readingsFresh());
        const QDateTime readAt = state.settingsReadAt();
        run(state, "close");
        QVERIFY(!state.settingsFresh() && !state.numbersFresh() && !state.readingsFresh());
        QVERIFY(state.settingsKnown() && state.numbersKnown() && state.readingsKnown());
        QCOMPARE(state.settingsReadAt(), readAt);
        run(state, "open /dev/a");
        QVERIFY(!state.settingsFresh());
        // Each kind of value becomes fresh by its own read: this block renews the settings, while
        // the numbers still date from before the connection.
        run(state, "*NAME=Garage");
        QVERIFY(state.settingsFresh() && !state.numbersFresh());
        // Open, close and open again make three signals; the second, at index 1, carries false.
        QCOMPARE(connection.count(), 3);
        QCOMPARE(connection.at(1).at(0).toBool(), false);
    }

    // A block cut short shows nothing: what was read stays, the snapshot takes what it has.
    void aShortBlockIsNoRead() {
        DeviceState state;
        runAll(state, {"open /dev/a", "*NAME=Garage;VIN_COMPARE=11.5", ">vinset=12.5"});
        // Built as a full block holding the very value that was sent, then cut by its last field,
        // so that only its length can keep it from counting as a read.
        QList<QByteArray> fields = settingsFields(
            {{protocol::field::NAME, "Garage"}, {protocol::field::VIN_COMPARE, "12.5"}});
        fields.removeLast();
        const protocol::SettingsDecode decode =
            state.takeSettings(fields.join(protocol::kFieldSeparator));
        QCOMPARE(decode.fieldsSet, protocol::kSettingsFieldCount - 1);
        // The two copies part here: the snapshot takes 12.5 from the short block, while the
        // settings read keep 11.5 and the change goes on waiting.
        QCOMPARE(state.snapshot().VIN_COMPARE, QByteArray("12.5"));
        QCOMPARE(state.readSettings().VIN_COMPARE, QByteArray("11.5"));
        QCOMPARE(state.field(protocol::field::VIN_COMPARE).status, Status::Pending);
    }

    // The identity: the port and serial number from the open, the name and version from the
    // device's blocks, and a signal each time it changes.
    void identity() {
        DeviceState state;
        QSignalSpy changed(&state, &DeviceState::identityChanged);
        run(state, "open /dev/a S7");
        QCOMPARE(state.identity().port, QStringLiteral("/dev/a"));
        QCOMPARE(state.identity().usbSerial, QStringLiteral("S7"));
        QCOMPARE(state.identity().name, QByteArray());
        // How many signals the open sends is left free beyond at least one, so later counts are
        // measured from here.
        const int opened = int(changed.count());
        QVERIFY(opened >= 1);
        run(state, "*NAME=Garage;VERSION=FW 2.07");
        QCOMPARE(state.identity().name, QByteArray("Garage"));
        QCOMPARE(state.identity().version, QByteArray("FW 2.07"));
        // Name and version both change in this block but are announced with one signal.
        QCOMPARE(changed.count(), opened + 1);
        run(state, "*NAME=Garage;VERSION=FW 2.07");
        QCOMPARE(changed.count(), opened + 1);  // nothing new
    }
};

// Supplies main() and runs the private slots as tests. The .moc include has to come after the
// class, because the code generated for Q_OBJECT needs its full definition.
QTEST_MAIN(DeviceStateTest)
#include "test_devicestate.moc"
