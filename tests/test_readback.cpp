// What the device's answers do to the window, and what the window asks on its own: framed
// answers, login prompt, live readout, page-entry reads.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "protocol/frames.h"
#include "support/blocks.h"
#include "support/fixture.h"
#include "widgets/checkgroup.h"
#include "widgets/listbox.h"

namespace {

// Builds the settings block that several tests start from. The GPRSAPN value is one field holding
// three quoted, comma-separated parts, and the tests expect it to be split over EdAPN, EdUser and
// EdPWD, so changing the quoting here changes what those edits must show.
QList<QByteArray> garageFields() {
    using namespace protocol::field;
    return settingsFields({{TIME, "7"},
                           {NAME, "Garage"},
                           {GPRSAPN, "\"internet\",\"bob\",\"pw\""},
                           {HTTPURL, "http://example.com/x"}},
                          "s");
}

// Gives 24 readings named after their own index, followed by the output states the caller passes.
// With five outputs the block has 29 fields, the number of lines the tests expect in MemoInpRead.
QList<QByteArray> readingsFields(const QList<QByteArray>& outputs) {
    QList<QByteArray> f;
    // Since each value carries its index, a grid cell tells which field landed in it: "r19" in row
    // 8 of column 3 can only be field 19.
    for (int i = 0; i < 24; ++i)
        f.append("r" + QByteArray::number(i));
    return f + outputs;
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for its
// namesake. Each test builds its own WindowFixture, so no window state, queued answer or dialog
// count carries over. In the fixture, say() plays the device's side and device.read() returns what
// the window sent.
class ReadbackTest : public QObject {
    Q_OBJECT
  private slots:
    void settingsBlockFillsSnapshotAndEdits() {
        WindowFixture f;
        QVERIFY(f.connect());
        // The text has to be there before the block arrives; only then does the later check on
        // EdURL prove that an answer from the device replaces what was typed.
        control<QLineEdit>(f.w(), "EdURL")->setText(QStringLiteral("typed by the user"));
        // The echoed command comes before the frame in the same read, so the block must be found
        // after ordinary console text.
        f.say("setread\r\n" + frame('*', garageFields(), '#'));
        AppWindow& w = f.w();
        QCOMPARE(w.settings().NAME, QByteArray("Garage"));
        QCOMPARE(control<QListWidget>(w, "ListBoxSettings")->count(),
                 protocol::kSettingsFieldCount);
        // The helper list holds the three GPRS parts with their quotes removed, in the order in
        // which the three edits below show them.
        QCOMPARE(items(control<QListWidget>(w, "TempListBox")),
                 (QStringList{"internet", "bob", "pw"}));
        QCOMPARE(control<QLineEdit>(w, "EdAPN")->text(), QStringLiteral("internet"));
        QCOMPARE(control<QLineEdit>(w, "EdUser")->text(), QStringLiteral("bob"));
        QCOMPARE(control<QLineEdit>(w, "EdPWD")->text(), QStringLiteral("pw"));
        QCOMPARE(control<QLineEdit>(w, "EdURL")->text(), QStringLiteral("http://example.com/x"));
        QCOMPARE(control<QLineEdit>(w, "EdTime1")->text(), QStringLiteral("7"));
        QCOMPARE(f.device.read(100), QByteArray());  // filling controls sends nothing
        QVERIFY(f.dialogs.shown.isEmpty());
    }

    void shortBlocksKeepWhatTheyCannotSet() {
        WindowFixture f;
        QVERIFY(f.connect());
        // A complete block first, so that the short ones that follow have known values to leave
        // alone.
        f.say(frame('*', garageFields(), '#'));
        // A block one field short: the fields it has change, the last one and the edits stay.
        QList<QByteArray> shorter = garageFields();
        // Changing NAME proves that the short block was applied at all; otherwise a block ignored
        // as a whole would also pass the checks for unchanged values.
        shorter[protocol::field::NAME] = "Shed";
        shorter.removeLast();
        // Taking the last entry of the table, and reading the snapshot through its member pointer,
        // keeps the test right when a field is added at the end.
        auto& lastField = protocol::kSettingsFields.back();
        f.say(frame('*', shorter, '#'));
        QCOMPARE(f.w().settings().NAME, QByteArray("Shed"));
        QCOMPARE(f.w().settings().*lastField.member, garageFields().last());
        QCOMPARE(control<QLineEdit>(f.w(), "EdURL")->text(),
                 QStringLiteral("http://example.com/x"));
        QCOMPARE(control<QLineEdit>(f.w(), "EdAPN")->text(), QStringLiteral("internet"));
        QCOMPARE(control<QListWidget>(f.w(), "ListBoxSettings")->count(),
                 protocol::kSettingsFieldCount - 1);
        // The notice count is cumulative over this test: one for each incomplete block, so 1 here,
        // then 2 and 3 below.
        QCOMPARE(f.dialogs.count(QStringLiteral("notice")), 1);
        // A GPRS setting of one part: EdAPN is set, the rest stays.
        QList<QByteArray> oneGprsPart = garageFields();
        oneGprsPart[19] = "\"other\"";
        // Field 3 changes in the same block, yet EdTime1 is expected to keep "7" below: a GPRS
        // setting without all its parts holds back that edit as well as EdUser.
        oneGprsPart[3] = "9";
        f.say(frame('*', oneGprsPart, '#'));
        QCOMPARE(control<QLineEdit>(f.w(), "EdAPN")->text(), QStringLiteral("other"));
        QCOMPARE(control<QLineEdit>(f.w(), "EdUser")->text(), QStringLiteral("bob"));
        QCOMPARE(control<QLineEdit>(f.w(), "EdTime1")->text(), QStringLiteral("7"));
        QCOMPARE(f.dialogs.count(QStringLiteral("notice")), 2);
        // A readings block of 10 fields: 10 cells, no marks.
        control<CheckGroup>(f.w(), "CheckOUT")->setChecked(1, true);
        // Rows count from 1, so the ten fields fill rows 1 to 10 of column 1 and "j", field 9,
        // ends in row 10. The block stops before the output states, which is why the mark set
        // above must survive.
        f.say(frame('!', {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}, '@'));
        QCOMPARE(control<QTableWidget>(f.w(), "StringGrid1")->item(10, 1)->text(),
                 QStringLiteral("j"));
        QCOMPARE(control<QTableWidget>(f.w(), "StringGrid1")->item(11, 1)->text(), QString());
        QVERIFY(control<CheckGroup>(f.w(), "CheckOUT")->checked(1));
        QCOMPARE(f.dialogs.count(QStringLiteral("notice")), 3);
        QCOMPARE(f.dialogs.count(QStringLiteral("error")), 0);
    }

    void readingsFillGridAndMarksWithoutSending() {
        WindowFixture f;
        QVERIFY(f.connect());
        // Only the exact text "1" marks an output. The third state is "1 " with a trailing space,
        // so the states expected below are true, false, false, true, false, although the grid
        // shows "1 " as received.
        QList<QByteArray> fields = readingsFields({"1", "0", "1 ", "1", ""});
        fields[13] = "";  // DS2 empty: shows a space
        f.say(frame('!', fields, '@'));
        QTableWidget* g = control<QTableWidget>(f.w(), "StringGrid1");
        QCOMPARE(g->item(1, 1)->text(), QStringLiteral("r0"));
        // Column 1 takes fields 0 to 11, column 3 continues with field 12 and column 5 with field
        // 20, each from row 1. Field 19 is therefore row 8 of column 3, and field 23 is row 4 of
        // column 5.
        QCOMPARE(g->item(12, 1)->text(), QStringLiteral("r11"));
        QCOMPARE(g->item(2, 3)->text(), QStringLiteral(" "));
        QCOMPARE(g->item(8, 3)->text(), QStringLiteral("r19"));
        QCOMPARE(g->item(4, 5)->text(), QStringLiteral("r23"));
        QCOMPARE(g->item(5, 5)->text(), QString());  // next to "--": never written
        // The output states resume below the skipped row: field 24 is in row 6 and field 28 in row
        // 10.
        QCOMPARE(g->item(6, 5)->text(), QStringLiteral("1"));
        QCOMPARE(g->item(8, 5)->text(), QStringLiteral("1 "));
        // Field 28 is empty and is the last of the block; it stays empty, unlike field 13, which
        // shows a space.
        QCOMPARE(g->item(10, 5)->text(), QString());
        QCOMPARE(control<CheckGroup>(f.w(), "CheckOUT")->states(),
                 (QList<bool>{true, false, false, true, false}));
        QCOMPARE(control<QPlainTextEdit>(f.w(), "MemoInpRead")->toPlainText().split('\n').size(),
                 29);
        // Marking outputs from a received block must not count as the user switching them, or each
        // reading would send commands back to the device.
        QCOMPARE(f.device.read(100), QByteArray());
    }

    void readingsFasterThanTheScreenShowTheLatest() {
        WindowFixture f;
        QVERIFY(f.connect());
        QList<QByteArray> first = readingsFields({"1", "1", "0", "0", "0"});
        QList<QByteArray> second = readingsFields({"0", "0", "0", "0", "1"});
        // This text must never be seen: by the time the grid is drawn again, the third block has
        // replaced it in the same cell.
        second[0] = "second";
        // The first block shows at once; the next ones within the same frame show together,
        // cell by cell as if each had been shown: the short third block changes only its cells.
        // The hidden list follows the grid, holding the last block whole.
        QTableWidget* g = control<QTableWidget>(f.w(), "StringGrid1");
        CheckGroup* outputs = control<CheckGroup>(f.w(), "CheckOUT");
        // All three blocks arrive in one read, so the second and third are already waiting when
        // the first is shown.
        f.say(frame('!', first, '@') + frame('!', second, '@') + frame('!', {"third"}, '@'));
        QCOMPARE(g->item(1, 1)->text(), QStringLiteral("r0"));
        QCOMPARE(outputs->states(), (QList<bool>{true, true, false, false, false}));
        QPlainTextEdit* list = control<QPlainTextEdit>(f.w(), "MemoInpRead");
        QCOMPARE(list->toPlainText().split('\n').size(), 29);
        QVERIFY(list->toPlainText().startsWith(QStringLiteral("r0\n")));
        // The later blocks are drawn from the event loop, so the test polls for them; checking at
        // once would still find "r0".
        QVERIFY(waitFor([&] { return g->item(1, 1)->text() == "third"; }, 500));
        QCOMPARE(list->toPlainText(), QStringLiteral("third"));
        QCOMPARE(g->item(2, 1)->text(), QStringLiteral("r1"));
        // These states come from the second block. The third has one field and no outputs, so a
        // version that drew only the latest block would still show the first block's marks.
        QCOMPARE(outputs->states(), (QList<bool>{false, false, false, false, true}));
        QCOMPARE(f.dialogs.count(QStringLiteral("notice")), 1);
        QCOMPARE(f.device.read(100), QByteArray());
    }

    void numberListFillsTheList() {
        WindowFixture f;
        QVERIFY(f.connect());
        f.say(frame('^', {"+48111", "", "+48333", ""}, '&'));
        // An empty entry inside the list becomes a space, while an empty last entry stays empty.
        QCOMPARE(items(control<ListBox>(f.w(), "ListBoxNumRead1")),
                 (QStringList{"+48111", " ", "+48333", ""}));
        // A shorter list replaces the earlier one entirely; none of the four old entries remains.
        f.say(frame('^', {"+1"}, '&'));
        QCOMPARE(items(control<ListBox>(f.w(), "ListBoxNumRead1")), QStringList{"+1"});
    }

    void framesInOneAppendAndInPieces() {
        WindowFixture f;
        QVERIFY(f.connect());
        // The answers to setread and inpread in one read, followed by more text.
        f.say(frame('*', garageFields(), '#') +
              frame('!', readingsFields({"0", "1", "0", "0", "0"}), '@') + "OK\r\n");
        QCOMPARE(f.w().settings().NAME, QByteArray("Garage"));
        QCOMPARE(control<CheckGroup>(f.w(), "CheckOUT")->states(),
                 (QList<bool>{false, true, false, false, false}));
        // A block that arrives one byte at a time is decoded once it is whole.
        const QByteArray numbers = frame('^', {"+48999", "+48888"}, '&');
        for (qsizetype i = 0; i < numbers.size(); ++i) {
            f.say(numbers.mid(i, 1));
            // Until the closing byte has arrived the list must stay empty, so no partly received
            // number is ever shown.
            if (i + 1 < numbers.size())
                QCOMPARE(control<ListBox>(f.w(), "ListBoxNumRead1")->count(), 0);
        }
        QCOMPARE(items(control<ListBox>(f.w(), "ListBoxNumRead1")),
                 (QStringList{"+48999", "+48888"}));
        QVERIFY(f.dialogs.shown.isEmpty());
    }

    void loginPromptOpensTheBox() {
        WindowFixture f;
        QVERIFY(f.connect());
        // A stored code gives the box something it could wrongly offer as its initial text, which
        // makes the check for an empty one meaningful.
        f.w().settings().CODE = "9999";
        // The spaces around the code must reach the device: the answer is sent as typed, with only
        // the line end added.
        f.dialogs.inputs.enqueue(QStringLiteral(" 1234 "));
        f.say("Velkor ready\r\n----");
        QCOMPARE(f.dialogs.count(QStringLiteral("input")), 1);
        const ScriptedDialogs::Shown* box = f.dialogs.last(QStringLiteral("input"));
        QCOMPARE(box->title, QStringLiteral("Login"));
        QCOMPARE(box->text, QStringLiteral("Enter code:"));
        QCOMPARE(box->initial, QString());  // never the stored code
        QVERIFY(box->masked);
        QCOMPARE(f.device.read(), QByteArray(" 1234 \r\n"));

        // Hyphens followed by a line end are not the prompt.
        f.say("----\r\n");
        QCOMPARE(f.dialogs.count(QStringLiteral("input")), 1);

        // Cancel sends nothing; OK on an empty edit sends the bare line end.
        f.dialogs.inputs.enqueue(std::nullopt);
        f.say("----");
        QCOMPARE(f.device.read(100), QByteArray());
        // A null QString still counts as OK with nothing typed; only std::nullopt stands for
        // Cancel.
        f.dialogs.inputs.enqueue(QString());
        control<QPushButton>(f.w(), "zaloguj")->click();
        QCOMPARE(f.device.read(), QByteArray("\r\n"));
        QCOMPARE(f.dialogs.unexpected, 0);
    }

    void loginDeclinedAtTheGuard() {
        WindowFixture f;
        f.dialogs.answers.enqueue(false);
        control<QPushButton>(f.w(), "zaloguj")->click();
        // The question is the only dialog: with the link closed and No as the answer, the code is
        // not even asked for.
        QCOMPARE(f.dialogs.kinds(), QStringList{QStringLiteral("question")});
        QCOMPARE(f.device.read(100), QByteArray());
    }

    void pageEntryReads_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QByteArray>("sent");
        // The control panel needs both reads and sends them in this order, settings first.
        QTest::newRow("Control Panel") << "ControlPanel" << QByteArray("setread\r\ninpread\r\n");
        QTest::newRow("Events Config") << "EventsConfig" << QByteArray("setread\r\n");
        QTest::newRow("General Settings") << "Setting" << QByteArray("setread\r\n");
        QTest::newRow("GSM Settings") << "GsmConfiguration" << QByteArray("setread\r\n");
        QTest::newRow("Number Settings") << "NumbersSettings" << QByteArray("numread=1\r\n");
    }
    void pageEntryReads() {
        QFETCH(QString, page);
        QFETCH(QByteArray, sent);
        WindowFixture f;
        QVERIFY(f.connect());
        selectPage(f.w(), page);
        QCOMPARE(f.device.read(), sent);
        selectPage(f.w(), "Console");
        QCOMPARE(f.device.read(100), QByteArray());
    }

    // One question for the entry, however many reads the page needs; No ends it.
    void pageEntryWithTheLinkClosed() {
        WindowFixture f;
        f.dialogs.answers.enqueue(false);
        selectPage(f.w(), "ControlPanel");
        QCOMPARE(f.dialogs.count(QStringLiteral("question")), 1);
        selectPage(f.w(), "Console");
        QCOMPARE(f.dialogs.count(QStringLiteral("question")), 1);
        QCOMPARE(f.dialogs.unexpected, 0);
        // Yes opens the link; both reads go out once, without a second question.
        f.dialogs.answers.enqueue(true);
        // Console was selected in between, so this is a new entry to the page and the question is
        // asked afresh.
        selectPage(f.w(), "ControlPanel");
        QCOMPARE(f.device.read(), QByteArray("setread\r\ninpread\r\n"));
        QCOMPARE(f.dialogs.count(QStringLiteral("question")), 2);
    }

    void autoRefresh() {
        WindowFixture f;
        QVERIFY(f.connect());
        selectPage(f.w(), "ControlPanel");
        // Takes the entry reads out of the way, so that the next "inpread" can only come from the
        // timer.
        QCOMPARE(f.device.read(), QByteArray("setread\r\ninpread\r\n"));
        control<QCheckBox>(f.w(), "AutoRefresh")->click();
        QVERIFY(control<QTimer>(f.w(), "TimerAutoRefresh")->isActive());
        QVERIFY(!control<QPushButton>(f.w(), "ClearBtn")->isEnabled());
        QByteArray got;
        QVERIFY(waitFor(
            [&] {
                // The bytes are collected over several polls because one command may arrive split
                // between two reads.
                got += f.device.read(50);
                return got.contains("inpread\r\n");
            },
            2500));
        // On another page the ticks send nothing.
        selectPage(f.w(), "NumbersSettings");
        QCOMPARE(f.device.read(), QByteArray("numread=1\r\n"));
        // The timer is still running here; the longer read gives it time to tick, so silence shows
        // that the page is what holds the command back.
        QCOMPARE(f.device.read(1300, 1500), QByteArray());
        selectPage(f.w(), "ControlPanel");
        control<QCheckBox>(f.w(), "AutoRefresh")->click();
        QVERIFY(!control<QTimer>(f.w(), "TimerAutoRefresh")->isActive());
        QVERIFY(control<QPushButton>(f.w(), "ClearBtn")->isEnabled());
        // Discards the entry reads, and any tick that came before the timer stopped, so the final
        // read can demand silence.
        f.device.read();
        QCOMPARE(f.device.read(1300, 1500), QByteArray());
    }

    void autoRefreshGuardDeclined() {
        WindowFixture f;
        // The link was never opened, so ticking the box asks the question, and this is its No.
        f.dialogs.answers.enqueue(false);
        control<QCheckBox>(f.w(), "AutoRefresh")->click();
        // The mark changes but the timer and the button do not.
        QVERIFY(control<QCheckBox>(f.w(), "AutoRefresh")->isChecked());
        QVERIFY(!control<QTimer>(f.w(), "TimerAutoRefresh")->isActive());
        QVERIFY(control<QPushButton>(f.w(), "ClearBtn")->isEnabled());
    }
};

// Creates the application object that widgets need. The moc file is included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(ReadbackTest)
#include "test_readback.moc"
