// The configuration pages through the real window on a pseudo-terminal: outputs and the delayed
// reboot, the notification editors, input levels and monitoring, phone numbers and the
// incoming-call response, general and GSM settings. Every case is checked against the exact bytes
// the device receives and the boxes the user sees.
#include <sys/syscall.h>
#include <unistd.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <atomic>
#include <functional>
#include <mutex>

#include "link/seriallink.h"
#include "protocol/fields.h"
#include "protocol/frames.h"
#include "support/blocks.h"
#include "support/fixture.h"
#include "widgets/checkgroup.h"
#include "widgets/listbox.h"
#include "widgets/radiogroup.h"

// Where one write ended and the next began cannot be seen in the bytes that reach the device, so
// this executable puts its own write() before the C library's: it passes every call straight to
// the kernel and, while a WriteLog lives, keeps a copy of what goes to the device's terminal.
namespace {
// Read by write() before any lock is taken, so while no log is running a write costs one flag test
// and no terminal lookup. It is atomic because write() can be entered from any thread while a
// WriteLog raises or lowers it.
std::atomic<bool> keepingWrites{false};
// Guards keptDevice and keptWrites together: write() may append on one thread while a WriteLog
// resets or copies them on another.
std::mutex keptMutex;
// The terminal's path in the 8-bit form ttyname_r gives, so write() can compare the two directly.
QByteArray keptDevice;
// One entry for each write() that put bytes on keptDevice, in the order the calls took the mutex.
// The boundaries between entries are the information; joined together they are just the stream the
// device reads.
QList<QByteArray> keptWrites;
}  // namespace

// C linkage and the library's own signature are what make calls to write() bind here; change
// either and the log stays empty with nothing else to show for it. The kernel is called first and
// the copy made from its answer, so a partial write is kept as what really went out: 20 bytes
// asked for and 12 taken gives an entry of 12 bytes.
extern "C" ssize_t write(int fd, const void* buf, size_t count) {
    // Calling write() here would come straight back into this function, hence the raw system call.
    // It keeps the contract callers rely on: the byte count, or -1 with errno set.
    const auto done = static_cast<ssize_t>(::syscall(SYS_write, fd, buf, count));
    // A result of 0 or -1 put nothing on the terminal, so it adds no entry.
    if (done > 0 && keepingWrites.load()) {
        char name[128];
        // This succeeds only for a terminal, so files, pipes and sockets drop out here before the
        // mutex is touched. A path longer than the buffer also gives an error, and that write is
        // then not kept.
        if (::ttyname_r(fd, name, sizeof name) == 0) {
            std::lock_guard<std::mutex> lock(keptMutex);
            if (keptDevice == name)
                keptWrites.append(QByteArray(static_cast<const char*>(buf), done));
        }
    }
    return done;
}

namespace {

// Keeps, while it lives, each write() the tool makes on `device`.
class WriteLog {
  public:
    // The flag is raised last, after the name is set and the list emptied, so nothing is kept
    // against an earlier log's device. All logs share the one set of variables: a second WriteLog
    // would empty the first one's list and take over its device, so use one at a time.
    explicit WriteLog(const QString& device) {
        std::lock_guard<std::mutex> lock(keptMutex);
        keptDevice = device.toLocal8Bit();
        keptWrites.clear();
        keepingWrites = true;
    }
    // Only the copying stops; the entries stay in memory until the next WriteLog clears them.
    ~WriteLog() { keepingWrites = false; }
    // The object stands for the shared flag. A copy's destructor would lower it while the first
    // log was still in use.
    WriteLog(const WriteLog&) = delete;
    WriteLog& operator=(const WriteLog&) = delete;

    // Hands back a copy made under the lock, so the caller can compare it at leisure. Reading does
    // not empty the log; a second call returns the earlier entries again.
    QList<QByteArray> writes() const {
        std::lock_guard<std::mutex> lock(keptMutex);
        return keptWrites;
    }
};

// Settings fields by their place in the block.
using namespace protocol::field;

// A whole settings block; the notification texts of input n read "inN high" and "inN low".
QList<QByteArray> garageFields() {
    // Fields not set below keep the filler text made from "s". Some tests depend on it: inputBox
    // expects "s17" offered as the VIN threshold and "s20" as the sending interval, so giving
    // those two fields real values here means changing its rows as well.
    QList<QByteArray> f = settingsFields({}, "s");
    f[CODE] = "9999";
    f[PIN] = "1234";
    f[TIME] = "7";
    f[ACNUMBER] = "3";
    f[NAME] = "Garage";
    // The three quoted parts and their commas are a single field, in the same form that
    // linesFromEdits expects after "gprsapn=".
    f[GPRSAPN] = "\"internet\",\"bob\",\"pw\"";
    // Each input has two neighbouring fields, high first. For n = 3 the high text goes to
    // INPD1DES_H + 4 and the low text to INPD1DES_H + 5.
    for (int n = 1; n <= 4; ++n) {
        f[INPD1DES_H + 2 * (n - 1)] = "in" + QByteArray::number(n) + " high";
        f[INPD1DES_H + 2 * (n - 1) + 1] = "in" + QByteArray::number(n) + " low";
    }
    f[VIN_UP] = "above 14V";
    f[VIN_DOWN] = "below 11V";
    f[HTTPURL] = "http://example.com/x";
    return f;
}

// Frames the numbers as the phone list the window takes from the device. The place in the list is
// the slot, so a free slot has to be given as an empty entry and not left out: in {"+48111", "",
// "+48333"} the last number is in slot 3.
QByteArray numberList(const QList<QByteArray>& numbers) {
    return frame('^', numbers, '&');
}

// Clicks into an editor and types text, each key to the widget holding the focus; each line
// feed is the Enter key. With `replace`, Ctrl+A first selects what the editor holds.
void type(QWidget* editor, const QString& text, bool replace = false) {
    // A scrolling editor takes the mouse on its viewport but holds the focus itself, so the click
    // goes to one widget and the focus check below looks at the other.
    QWidget* target = editor;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(editor))
        target = area->viewport();
    // The point is 2 pixels in from the bottom right corner, (198, 22) in a target of 200 by 24.
    // For short content that is past the text, so the cursor lands at its end and typing adds to
    // what is there unless `replace` is set.
    QTest::mouseClick(target, Qt::LeftButton, {},
                      QPoint(target->width() - 2, target->height() - 2));
    // Catches an editor that is disabled or hidden, which would let the keys go elsewhere. By
    // default a failed QCOMPARE returns from this helper only: the failure is recorded, but the
    // calling test runs on.
    QCOMPARE(QApplication::focusWidget(), editor);
    if (replace)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    // The Return key is pressed between parts, not after them: "Power\nlow" gives two parts and
    // one Return, while an empty text gives one empty part and no key at all.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), lines[i]);
    }
}

// Presses `key` on the widget holding the focus.
void press(Qt::Key key) {
    // The focus is looked up on each call, so if one key moves it, the next key follows it there.
    QTest::keyClick(QApplication::focusWidget(), key);
}

// Checks the items of a check group whose place in `mask` holds '1', by clicking them.
void clickItems(CheckGroup* group, const QString& mask) {
    // A click toggles, so the items named in `mask` have to be clear beforehand: "0101" clicks
    // items 1 and 3, and one already checked would end up cleared. Real clicks are used because
    // setChecked does not run the window's click handlers.
    for (int i = 0; i < mask.size(); ++i)
        if (mask[i] == QLatin1Char('1'))
            group->item(i)->click();
}

// Brings a page to the front by its tab. What entering it asks of the device (or, with the link
// closed, the connection question, answered No) is left behind.
void showPage(WindowFixture& f, const QString& page) {
    selectPage(f.w(), page);
    // Takes the page's own request, such as "setread" for EventsConfig or "numread=1" for
    // NumbersSettings, out of the stream, so the test's next read holds only what its own action
    // sent.
    f.device.read();
    // Dialog checks look at shown[0], at the whole list of kinds and at the unexpected count, so
    // both records start afresh once the page is in front.
    f.dialogs.shown.clear();
    f.dialogs.unexpected = 0;
}

// The two notification editors of the Events Config page work alike.
struct Editor {
    // The struct only borrows the window's controls, so it must not be used after the
    // WindowFixture that owns the window is gone.
    QListWidget* list;
    RadioGroup* radio;
    QPlainTextEdit* memo;
    QPushButton* save;
    // The two editors refuse an empty memo in different words, so the text travels with the
    // controls.
    QString emptyMessage;
};

// 0 picks the analog editor and any other value the logic one, matching the `which` column of the
// data tables. The controls are found by object name, so renaming one in the window breaks the
// lookup here.
Editor editor(AppWindow& w, int which) {
    if (which == 0)
        return {control<ListBox>(w, "ListBox1"), control<RadioGroup>(w, "RadioGroup1"),
                control<QPlainTextEdit>(w, "MemoDesanalog"), control<QPushButton>(w, "BtDesanalog"),
                QStringLiteral("You have not entered the content.")};
    return {control<ListBox>(w, "ListBox2"), control<RadioGroup>(w, "RadioGroup2"),
            control<QPlainTextEdit>(w, "MemoDesinpd"), control<QPushButton>(w, "BtDesinpd"),
            QStringLiteral("No text.")};
}

}  // namespace

// QTest calls each test slot once for each row that the slot with the same name plus "_data" adds.
// The window tests follow one pattern: build a fresh WindowFixture, connect, bring a page forward,
// let f.say() play the device's lines, act on the controls, then compare the whole of
// f.device.read() and the boxes kept in f.dialogs. As the fixture is local to the call, no window
// state passes from one row to the next.
class PagesTest : public QObject {
    Q_OBJECT
  private slots:
    // ---- Control Panel ------------------------------------------------------------------------

    void switchingAnOutput_data() {
        // The item's place in the group is the output's number in the command, counted from 0.
        // `wasOn` decides the command because a click reverses the state: an item already checked
        // sends "off=", a clear one "on=". A read of the inputs follows either.
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("wasOn");
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("OUT2 on") << 2 << false << QByteArray("on=2\r\ninpread\r\n");
        QTest::newRow("OUT2 off") << 2 << true << QByteArray("off=2\r\ninpread\r\n");
        QTest::newRow("OUT0 on") << 0 << false << QByteArray("on=0\r\ninpread\r\n");
        QTest::newRow("OUT4 off") << 4 << true << QByteArray("off=4\r\ninpread\r\n");
    }
    void switchingAnOutput() {
        QFETCH(int, index);
        QFETCH(bool, wasOn);
        QFETCH(QByteArray, sent);
        WindowFixture f;
        QVERIFY(f.connect());
        if (wasOn) {
            // As a readout sets it: nothing is sent.
            control<CheckGroup>(f.w(), "CheckOUT")->setChecked(index, true);
            // Shows that setting the state by code is silent. Without this check a stray command
            // from setChecked would be blamed on the click below.
            QCOMPARE(f.device.read(100), QByteArray());
        }
        // From here the path is the user's: the click toggles the item and its handler sends the
        // command for the new state.
        control<CheckGroup>(f.w(), "CheckOUT")->item(index)->click();
        // The comparison covers everything the device got, so an additional command or a changed
        // order fails as surely as a wrong one.
        QCOMPARE(f.device.read(), sent);
        // The device has answered nothing at this point, so the new state shown comes from the
        // click alone.
        QCOMPARE(control<CheckGroup>(f.w(), "CheckOUT")->checked(index), !wasOn);
        QVERIFY(f.dialogs.shown.isEmpty());
    }

    // The command lists the places of the checked items, then "t" and the delay: "01010" with "3"
    // gives "reboot=1,3,t3". With an empty delay the ",t" part goes as a whole, leaving
    // "reboot=1,3". With no item checked there is no command, whatever the delay says.
    void delayedReboot_data() {
        QTest::addColumn<QString>("outputs");  // '1' for each checked item, OUT0 first
        QTest::addColumn<QString>("delay");
        QTest::addColumn<QByteArray>("sent");  // empty: "Nothing to do." instead
        QTest::newRow("none checked") << "00000" << QStringLiteral("3") << QByteArray();
        QTest::newRow("one") << "00001" << QStringLiteral("3") << QByteArray("reboot=4,t3\r\n");
        QTest::newRow("all") << "11111" << QStringLiteral("3")
                             << QByteArray("reboot=0,1,2,3,4,t3\r\n");
        QTest::newRow("two") << "01010" << QStringLiteral("3") << QByteArray("reboot=1,3,t3\r\n");
        QTest::newRow("no delay") << "01010" << QStringLiteral("") << QByteArray("reboot=1,3\r\n");
        QTest::newRow("first only, no delay")
            << "10000" << QStringLiteral("") << QByteArray("reboot=0\r\n");
        // The delay is passed on as text, neither parsed nor trimmed, as this row and the next one
        // show with letters and a leading space.
        QTest::newRow("delay abc")
            << "01000" << QStringLiteral("abc") << QByteArray("reboot=1,tabc\r\n");
        QTest::newRow("delay with a space")
            << "01000" << QStringLiteral(" 5") << QByteArray("reboot=1,t 5\r\n");
    }
    void delayedReboot() {
        QFETCH(QString, outputs);
        QFETCH(QString, delay);
        QFETCH(QByteArray, sent);
        WindowFixture f;
        QVERIFY(f.connect());
        // The outputs are set by code and not clicked, since each click would send its own "on="
        // command ahead of the reboot line.
        for (int i = 0; i < outputs.size(); ++i)
            control<CheckGroup>(f.w(), "CheckOUT")->setChecked(i, outputs[i] == QLatin1Char('1'));
        control<QLineEdit>(f.w(), "EdTime1")->setText(delay);
        control<QPushButton>(f.w(), "BtReboot")->click();
        // An empty `sent` marks the refusal rows: one message box and not a byte to the device.
        if (sent.isEmpty()) {
            QCOMPARE(f.dialogs.kinds(), QStringList{QStringLiteral("message")});
            QCOMPARE(f.dialogs.shown[0].text, QStringLiteral("Nothing to do."));
            QCOMPARE(f.device.read(100), QByteArray());
        } else {
            // The reboot line stands alone. Unlike switching an output, it is not followed by a
            // read of the inputs.
            QCOMPARE(f.device.read(), sent);
            QVERIFY(f.dialogs.shown.isEmpty());
        }
    }

    // ---- Events Config: notification editors -------------------------------------------------

    void editorSave_data() {
        // The two commands number their source differently. "desanalog" carries the selected row
        // as it is, so no selection gives -1; "desinpd" carries the row plus 1, so row 1 gives 2
        // and no selection gives 0. In both the second part is the index of the chosen radio item,
        // or -1 when none is chosen.
        QTest::addColumn<int>("which");  // 0 analog, 1 logic
        QTest::addColumn<int>("row");    // -1: the row clicked, then deselected with Ctrl
        QTest::addColumn<int>("level");  // -1: no radio item chosen
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("analog rises above")
            << 0 << 0 << 0 << "Power high" << QByteArray("desanalog=0:0:Power high\r\n");
        QTest::newRow("analog falls below")
            << 0 << 0 << 1 << "Power low" << QByteArray("desanalog=0:1:Power low\r\n");
        QTest::newRow("analog no condition")
            << 0 << 0 << -1 << "x" << QByteArray("desanalog=0:-1:x\r\n");
        QTest::newRow("analog no source")
            << 0 << -1 << 1 << "x" << QByteArray("desanalog=-1:1:x\r\n");
        // Line feeds belong to a notification text and go out inside the command. The one-line
        // values in multiLineValue are refused for the same character.
        QTest::newRow("analog two lines")
            << 0 << 0 << 0 << "Power\nlow" << QByteArray("desanalog=0:0:Power\nlow\r\n");
        // Spaces count as content. The refusal of an empty memo applies to one holding no
        // characters at all, so the text is not trimmed first.
        QTest::newRow("analog only spaces")
            << 0 << 0 << 1 << "   " << QByteArray("desanalog=0:1:   \r\n");
        QTest::newRow("logic INP2D low")
            << 1 << 1 << 1 << "Door open" << QByteArray("desinpd=2:1:Door open\r\n");
        QTest::newRow("logic INP4D no level")
            << 1 << 3 << -1 << "x" << QByteArray("desinpd=4:-1:x\r\n");
        QTest::newRow("logic INP1D two lines")
            << 1 << 0 << 0 << "Door\nopen" << QByteArray("desinpd=1:0:Door\nopen\r\n");
        QTest::newRow("logic only spaces")
            << 1 << 2 << 1 << "  " << QByteArray("desinpd=3:1:  \r\n");
        QTest::newRow("logic no input") << 1 << -1 << 0 << "x" << QByteArray("desinpd=0:0:x\r\n");
    }
    void editorSave() {
        QFETCH(int, which);
        QFETCH(int, row);
        QFETCH(int, level);
        QFETCH(QString, text);
        QFETCH(QByteArray, line);
        WindowFixture f;
        QVERIFY(f.connect());
        showPage(f, "EventsConfig");
        const Editor e = editor(f.w(), which);
        // The row is clicked even when the test wants none selected, because a list click is what
        // unlocks the memo. The Ctrl click then takes the selection away and leaves the memo
        // usable.
        clickRow(e.list, row < 0 ? 0 : row);
        if (row < 0)
            clickRow(e.list, 0, Qt::ControlModifier);
        QCOMPARE(selectedRow(e.list), row);
        // The level is chosen before any typing, since a radio click can overwrite the memo with
        // the stored text.
        if (level >= 0)
            e.radio->item(level)->click();
        type(e.memo, text);
        // Checked before Save empties the memo: it shows that the Return key arrived as a line
        // feed and that no key was lost.
        QCOMPARE(e.memo->toPlainText(), text);

        // Started only now, so that it holds nothing but the writes made by Save. The path given
        // is that of the terminal end the tool writes to.
        const WriteLog log(f.device.slavePath());
        e.save->click();
        // The text goes out in one write, line feeds and all, and the settings read after it.
        QCOMPARE(f.device.read(), line + "setread\r\n");
        // The stream compared above would look the same if "Door\nopen" had gone out one line at a
        // time; only the log tells the two apart.
        QCOMPARE(log.writes(), (QList<QByteArray>{line, "setread\r\n"}));
        QCOMPARE(e.memo->toPlainText(), QString());
        QVERIFY(!e.memo->isEnabled());
        QVERIFY(!e.save->isEnabled());
        // Row and level outlive the save, so the radio still shows a choice while the memo is
        // empty and locked. editorRefilledOnlyOnRadioChange follows what that leads to.
        QCOMPARE(selectedRow(e.list), row);
        QCOMPARE(e.radio->itemIndex(), level);
        QVERIFY(f.dialogs.shown.isEmpty());
    }

    void editorEmptyMemoRefusedBeforeTheGuard_data() {
        QTest::addColumn<int>("which");
        QTest::newRow("analog") << 0;
        QTest::newRow("logic") << 1;
    }
    // Leaving the link closed is what shows the order of the checks. If the connection guard came
    // first, the box would be a "question"; a single "message" means the empty memo was refused
    // before the link was looked at.
    void editorEmptyMemoRefusedBeforeTheGuard() {
        QFETCH(int, which);
        WindowFixture f;  // link closed
        showPage(f, "EventsConfig");
        const Editor e = editor(f.w(), which);
        clickRow(e.list, 0);
        // The list click alone enables Save, with no text typed yet, so the handler has to deal
        // with an empty memo itself.
        QVERIFY(e.save->isEnabled());
        e.save->click();
        QCOMPARE(f.dialogs.kinds(), QStringList{QStringLiteral("message")});
        QCOMPARE(f.dialogs.shown[0].text, e.emptyMessage);
        QVERIFY(!f.w().session().link().isOpen());
        QCOMPARE(f.device.read(100), QByteArray());
        // A refusal leaves the editor open for typing, whereas a save locks it.
        QVERIFY(e.memo->isEnabled());
        QVERIFY(e.save->isEnabled());
    }

    void radioFillsTheMemo_data() {
        // The analog text depends on the level alone: item 0 shows VIN_UP, item 1 VIN_DOWN, with
        // or without a selected row. The logic text needs a row as well: row 2 with level 1 is
        // field INPD1DES_H + 5, "in3 low". In neither editor does the radio unlock the memo; that
        // takes a list click, so `editing` is true just where a row is clicked.
        QTest::addColumn<int>("which");
        QTest::addColumn<bool>("settings");  // a settings block has arrived
        QTest::addColumn<int>("row");        // -1: no row clicked
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("memo");  // expected text; the memo held "old" before
        QTest::addColumn<bool>("editing");
        QTest::newRow("analog rises above before any list click")
            << 0 << true << -1 << 0 << "above 14V" << false;
        QTest::newRow("analog falls below") << 0 << true << 0 << 1 << "below 11V" << true;
        // With no settings block there is no stored text to show, so "old" is replaced by an empty
        // memo.
        QTest::newRow("analog before any settings block") << 0 << false << -1 << 0 << "" << false;
        // With no input selected there is no pair of fields to choose from, and the logic editor
        // leaves "old" standing where the analog one would fill in a text.
        QTest::newRow("logic high before any input") << 1 << true << -1 << 0 << "old" << false;
        QTest::newRow("logic INP3D low") << 1 << true << 2 << 1 << "in3 low" << true;
        QTest::newRow("logic INP4D high") << 1 << true << 3 << 0 << "in4 high" << true;
        QTest::newRow("logic before any settings block") << 1 << false << 0 << 1 << "" << true;
    }
    void radioFillsTheMemo() {
        QFETCH(int, which);
        QFETCH(bool, settings);
        QFETCH(int, row);
        QFETCH(int, level);
        QFETCH(QString, memo);
        QFETCH(bool, editing);
        WindowFixture f;
        QVERIFY(f.connect());
        showPage(f, "EventsConfig");
        if (settings)
            f.say(settingsBlock(garageFields()));
        const Editor e = editor(f.w(), which);
        // A marker text, so that a memo left alone ("old") can be told from one filled with an
        // empty text.
        e.memo->setPlainText(QStringLiteral("old"));
        if (row >= 0)
            clickRow(e.list, row);
        e.radio->item(level)->click();
        QCOMPARE(e.memo->toPlainText(), memo);
        QCOMPARE(e.memo->isEnabled(), editing);
        QCOMPARE(e.save->isEnabled(), editing);
        // The texts come from the settings block already received; choosing an item asks nothing
        // of the device.
        QCOMPARE(f.device.read(100), QByteArray());
        QVERIFY(f.dialogs.shown.isEmpty());
    }

    void editorRefilledOnlyOnRadioChange_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("highField");  // the settings field the "high"/"rises" text is in
        QTest::addColumn<QString>("lowText");
        QTest::addColumn<QByteArray>("line");
        // The cast gives the cell exactly the column's type, int, which QTest requires of the
        // values streamed into a row.
        QTest::newRow("analog") << 0 << 0 << int(VIN_UP) << "below 11V"
                                << QByteArray("desanalog=0:0:new text\r\n");
        // Each input takes two fields, so the high text of INP2D is two places after that of
        // INP1D.
        QTest::newRow("logic INP2D")
            << 1 << 1 << int(INPD1DES_H) + 2 << "in2 low" << QByteArray("desinpd=2:0:new text\r\n");
    }
    void editorRefilledOnlyOnRadioChange() {
        QFETCH(int, which);
        QFETCH(int, row);
        QFETCH(int, highField);
        QFETCH(QString, lowText);
        QFETCH(QByteArray, line);
        WindowFixture f;
        QVERIFY(f.connect());
        showPage(f, "EventsConfig");
        // Held in a variable because it plays the device's memory: one field is changed after the
        // save and the whole block is sent again.
        QList<QByteArray> fields = garageFields();
        f.say(settingsBlock(fields));
        const Editor e = editor(f.w(), which);
        clickRow(e.list, row);
        e.radio->item(0)->click();
        QCOMPARE(e.memo->toPlainText(), QString::fromLatin1(fields[highField]));
        // The memo was just filled with the stored text, so `replace` is needed; otherwise the
        // line would carry the old text with "new text" added to it.
        type(e.memo, QStringLiteral("new text"), true);
        e.save->click();
        QCOMPARE(f.device.read(), line + "setread\r\n");

        // The device stores the text and reports it; the memo stays empty and locked.
        fields[highField] = "new text";
        f.say(settingsBlock(fields));
        // A new settings block does not touch the memo, even though the radio still shows the item
        // this text belongs to.
        QCOMPARE(e.memo->toPlainText(), QString());
        QVERIFY(!e.memo->isEnabled());
        // A list click unlocks it, still empty; choosing the chosen item again changes nothing.
        clickRow(e.list, row);
        QVERIFY(e.memo->isEnabled());
        QVERIFY(e.save->isEnabled());
        // The item is chosen already, so the choice does not change and no refill follows,
        // although the window now holds "new text" for it.
        e.radio->item(0)->click();
        QCOMPARE(e.memo->toPlainText(), QString());
        // Choosing the other item and back shows the stored texts.
        e.radio->item(1)->click();
        QCOMPARE(e.memo->toPlainText(), lowText);
        e.radio->item(0)->click();
        QCOMPARE(e.memo->toPlainText(), QStringLiteral("new text"));
        // Both texts shown after the switch came from the last block; nothing was read again from
        // the device.
        QCOMPARE(f.device.read(100), QByteArray());
        QVERIFY(f.dialogs.shown.isEmpty());
    }

    void logicTextStaysWhenAnotherInputIsSelected() {
        WindowFixture f;
        QVERIFY(f.connect());
        showPage(f, "EventsConfig");
        f.say(settingsBlock(garageFields()));
        AppWindow& w = f.w();
        clickRow(control<ListBox>(w, "ListBox2"), 0);
        control<RadioGroup>(w, "RadioGroup2")->item(0)->click();
        QCOMPARE(control<QPlainTextEdit>(w, "MemoDesinpd")->toPlainText(),
                 QStringLiteral("in1 high"));
        // A list click selects the input to save to and unlocks the memo, but does not fill it.
        // Only the radio does that.
        clickRow(control<ListBox>(w, "ListBox2"), 2);
        QCOMPARE(control<QPlainTextEdit>(w, "MemoDesinpd")->toPlainText(),
                 QStringLiteral("in1 high"));
        control<QPushButton>(w, "BtDesinpd")->click();
        // The input number is taken from the selection at the time of saving: row 2 gives 3, the
        // radio still stands at 0, and the text is the one loaded for input 1. Saving after a
        // change of row thus copies one input's text to another.
        QCOMPARE(f.device.read(), QByteArray("desinpd=3:0:in1 high\r\nsetread\r\n"));
    }

    // ---- Events Config: input levels and monitoring -------------------------------------------

    void checkGroupPairs_data() {
        // One button press sorts the four items into two commands, checked ones first: "1010"
        // gives "upinpd=0,2" and then "downinpd=1,3". A command whose list would be empty is left
        // out, so the "none" and "all" rows send a single line. Inputs count from 0 here, while
        // "desinpd" counts them from 1.
        QTest::addColumn<int>("which");  // 0 UpDownPD with downinpd, 1 CGmonitoron with Button1
        QTest::addColumn<QString>("checked");
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("levels none") << 0 << "0000" << QByteArray("downinpd=0,1,2,3\r\n");
        QTest::newRow("levels all") << 0 << "1111" << QByteArray("upinpd=0,1,2,3\r\n");
        QTest::newRow("levels INP1D INP3D")
            << 0 << "1010" << QByteArray("upinpd=0,2\r\ndowninpd=1,3\r\n");
        QTest::newRow("levels INP4D")
            << 0 << "0001" << QByteArray("upinpd=3\r\ndowninpd=0,1,2\r\n");
        QTest::newRow("monitoring none") << 1 << "0000" << QByteArray("monitoroff=0,1,2,3\r\n");
        QTest::newRow("monitoring all") << 1 << "1111" << QByteArray("monitoron=0,1,2,3\r\n");
        QTest::newRow("monitoring INP4D")
            << 1 << "0001" << QByteArray("monitoron=3\r\nmonitoroff=0,1,2\r\n");
        QTest::newRow("monitoring INP1D INP2D")
            << 1 << "1100" << QByteArray("monitoron=0,1\r\nmonitoroff=2,3\r\n");
    }
    void checkGroupPairs() {
        QFETCH(int, which);
        QFETCH(QString, checked);
        QFETCH(QByteArray, sent);
        WindowFixture f;
        QVERIFY(f.connect());
        // Each group has a single button for both of its commands: downinpd sends the "upinpd"
        // line as well as its own, and Button1 sends both monitoring lines.
        CheckGroup* group = which == 0 ? control<CheckGroup>(f.w(), "UpDownPD")
                                       : control<CheckGroup>(f.w(), "CGmonitoron");
        QPushButton* button = which == 0 ? control<QPushButton>(f.w(), "downinpd")
                                         : control<QPushButton>(f.w(), "Button1");
        clickItems(group, checked);
        button->click();
        // The item clicks sent nothing of their own; the pair of commands is followed by one
        // settings read.
        QCOMPARE(f.device.read(), sent + "setread\r\n");
        QVERIFY(f.dialogs.shown.isEmpty());
    }

    // ---- Number Settings ----------------------------------------------------------------------

    // A list's click is what the user does to it: a mouse click on any row (the selected one
    // too) or a keyboard move of the current row; filling, clearing and selecting by code are
    // none.
    void listClickIsWhatTheUserDoes() {
        // The list is tested by itself, with no application window, so the spy counts only what
        // this widget emits.
        ListBox list;
        list.setSelectionMode(QAbstractItemView::SingleSelection);
        list.addItems({"INP1D", "INP2D", "INP3D", "INP4D", "OUT0"});
        list.show();
        list.activateWindow();
        // Qt gives the keyboard focus only to an active window. Without this wait
        // QApplication::focusWidget() might be null when the key steps use it.
        QVERIFY(QTest::qWaitForWindowActive(&list));
        QSignalSpy clicks(&list, &ListBox::click);
        // The steps share one list and run in order, so `row` and `clicks` are running values: a
        // step added in the middle shifts the counts of those after it. "Home" goes from row 4 to
        // 0 and makes five clicks; "Up" then has nowhere to go and leaves both numbers alone.
        // Typing "I" on "OUT0" searches past the end and wraps round to "INP1D", a move made by
        // the user, so it counts as the seventh.
        const struct {
            const char* what;
            std::function<void()> act;
            int row;     // the current row after it
            int clicks;  // clicks so far
        } steps[] = {
            {"mouse on row 1", [&] { clickRow(&list, 1); }, 1, 1},
            {"mouse on the selected row", [&] { clickRow(&list, 1); }, 1, 2},
            {"Down", [] { press(Qt::Key_Down); }, 2, 3},
            {"End", [] { press(Qt::Key_End); }, 4, 4},
            {"End again: no move", [] { press(Qt::Key_End); }, 4, 4},
            {"Home", [] { press(Qt::Key_Home); }, 0, 5},
            {"Up at the top: no move", [] { press(Qt::Key_Up); }, 0, 5},
            {"PageDown", [] { press(Qt::Key_PageDown); }, 4, 6},
            {"typing a row's start", [] { QTest::keyClicks(QApplication::focusWidget(), "I"); }, 0,
             7},
            {"selected by code", [&] { list.setCurrentRow(3); }, 3, 7},
            {"refilled by code",
             [&] {
                 // Clearing drops the current row and selecting row 1 sets a new one. The current
                 // row changes under the widget's eyes here too, yet the count has to stay at 7.
                 list.clear();
                 list.addItems({"a", "b"});
                 list.setCurrentRow(1);
             },
             1, 7},
        };
        for (const auto& step : steps) {
            step.act();
            // The step's name goes into the failure text, because the source line reported is the
            // same for each step of the loop.
            QVERIFY2(list.currentRow() == step.row, step.what);
            QVERIFY2(clicks.count() == step.clicks, step.what);
            // The highlighted row has to agree with the current one, whichever way the step moved
            // it.
            QCOMPARE(selectedRow(&list), step.row);
        }
    }

    // The arrow keys in the three lists act like a click on the row they reach.
    void listsByKeyboard_data() {
        QTest::addColumn<int>("which");  // 0 analog, 1 logic, 2 numbers
        QTest::newRow("ListBox1") << 0;
        QTest::newRow("ListBox2") << 1;
        QTest::newRow("ListBoxNumRead1") << 2;
    }
    void listsByKeyboard() {
        QFETCH(int, which);
        WindowFixture f;
        AppWindow& w = f.w();
        QVERIFY(f.connect());
        // The phone list has no memo to unlock, so its selection is shown by what EdytujNumer
        // copies into Edit1.
        if (which == 2) {
            showPage(f, "NumbersSettings");
            f.say(numberList({"+48111", "+48222", "+48333"}));
            // The click gives the list the focus and a starting row, so that Down goes from row 0
            // to row 1.
            clickRow(control<ListBox>(w, "ListBoxNumRead1"), 0);
            press(Qt::Key_Down);
            QCOMPARE(selectedRow(control<ListBox>(w, "ListBoxNumRead1")), 1);
            control<QPushButton>(w, "EdytujNumer")->click();
            QCOMPARE(control<QLineEdit>(w, "Edit1")->text(), QStringLiteral("+48222"));
            return;
        }
        showPage(f, "EventsConfig");
        const Editor e = editor(w, which);
        // The memo has to be locked at the start, or the checks at the end would not show that the
        // key unlocked it.
        QVERIFY(!e.memo->isEnabled());
        // Reached with Tab, the list shows its first row as current, not selected; Down selects
        // the next row, or this one in a list of one row.
        e.list->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Down);
        // The expected row is 1, or 0 when the list holds a single row: min(1, 1 - 1) = 0.
        QCOMPARE(selectedRow(e.list), std::min(1, e.list->count() - 1));
        QVERIFY(e.memo->isEnabled());
        QVERIFY(e.save->isEnabled());
    }

    void saveNumber_data() {
        // The slot in the command is the selected row plus 1, or 0 with nothing selected, and is
        // worked out when the number is saved. The text comes from Edit1 alone: after row 0 is
        // edited and then deselected, "+48111" goes out as number 0. Enter in Edit1 saves even
        // while the Save button is disabled. After each save the list is read again with
        // "numread=1".
        QTest::addColumn<int>("row");        // the row clicked; -1 none
        QTest::addColumn<bool>("edit");      // EdytujNumer pressed after the click
        QTest::addColumn<bool>("deselect");  // then the row deselected with Ctrl
        QTest::addColumn<QString>("typed");  // replaces the edit's text; empty: left as it is
        QTest::addColumn<bool>("enter");     // Enter in Edit1 rather than the Save button
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("row 3 edited, Save")
            << 2 << true << false << "+48999" << false << QByteArray("number=3:+48999\r\n");
        QTest::newRow("row 1 unchanged, Save")
            << 0 << true << false << "" << false << QByteArray("number=1:+48111\r\n");
        QTest::newRow("row deselected, Save")
            << 0 << true << true << "" << false << QByteArray("number=0:+48111\r\n");
        QTest::newRow("row 3 edited, Enter")
            << 2 << true << false << "+48 999" << true << QByteArray("number=3:+48 999\r\n");
        QTest::newRow("no row, Enter")
            << -1 << false << false << "+48777" << true << QByteArray("number=0:+48777\r\n");
        QTest::newRow("row 2, Enter while Save is disabled")
            << 1 << false << false << "600" << true << QByteArray("number=2:600\r\n");
    }
    void saveNumber() {
        QFETCH(int, row);
        QFETCH(bool, edit);
        QFETCH(bool, deselect);
        QFETCH(QString, typed);
        QFETCH(bool, enter);
        QFETCH(QByteArray, line);
        WindowFixture f;
        AppWindow& w = f.w();
        QVERIFY(f.connect());
        showPage(f, "NumbersSettings");
        f.say(numberList({"+48111", "+48222", "+48333"}));
        if (row >= 0)
            clickRow(control<ListBox>(w, "ListBoxNumRead1"), row);
        if (edit) {
            control<QPushButton>(w, "EdytujNumer")->click();
            // EdytujNumer does three things at once: it copies the row's text, enables Save and
            // moves the focus into the edit, ready for typing.
            QCOMPARE(control<QLineEdit>(w, "Edit1")->text(),
                     control<ListBox>(w, "ListBoxNumRead1")->item(row)->text());
            QVERIFY(control<QPushButton>(w, "ZapiszNumer")->isEnabled());
            QCOMPARE(w.focusWidget(), control<QLineEdit>(w, "Edit1"));
        }
        // The Ctrl click removes the selection only; the copied text and the enabled Save button
        // remain.
        if (deselect)
            clickRow(control<ListBox>(w, "ListBoxNumRead1"), row, Qt::ControlModifier);
        if (!typed.isEmpty()) {
            // type() adds to what the edit holds, so the number copied by EdytujNumer has to go
            // first.
            control<QLineEdit>(w, "Edit1")->clear();
            type(control<QLineEdit>(w, "Edit1"), typed);
        }
        // Save depends on EdytujNumer having been pressed and not on the edit's content: a number
        // typed without it leaves the button disabled.
        QCOMPARE(control<QPushButton>(w, "ZapiszNumer")->isEnabled(), edit);
        if (enter) {
            // Return is sent to whatever holds the focus, so the edit is clicked first to make
            // sure it goes there.
            QTest::mouseClick(control<QLineEdit>(w, "Edit1"), Qt::LeftButton);
            press(Qt::Key_Return);
        } else {
            control<QPushButton>(w, "ZapiszNumer")->click();
        }
        QCOMPARE(f.device.read(), line + "numread=1\r\n");
        // A save ends the edit: the text goes and Save is disabled until EdytujNumer is pressed
        // again.
        QCOMPARE(control<QLineEdit>(w, "Edit1")->text(), QString());
        QVERIFY(!control<QPushButton>(w, "ZapiszNumer")->isEnabled());
        // After Enter the focus goes back to the list.
        if (enter)
            QCOMPARE(w.focusWidget(), control<ListBox>(w, "ListBoxNumRead1"));
        QVERIFY(f.dialogs.shown.isEmpty());

        // The device's new list replaces the old one, with no row selected.
        f.say(numberList({"+48111", "", "+48999"}));
        // The empty middle slot keeps its row, listed as a space, so that "+48999" stays in row 2
        // and its slot number stays 3.
        QCOMPARE(items(control<ListBox>(w, "ListBoxNumRead1")),
                 (QStringList{"+48111", " ", "+48999"}));
        QCOMPARE(selectedRow(control<ListBox>(w, "ListBoxNumRead1")), -1);
    }

    void emptyNumberRefusedWhileDisconnected_data() {
        QTest::addColumn<bool>("enter");
        QTest::newRow("Save") << false;
        QTest::newRow("Enter") << true;
    }
    void emptyNumberRefusedWhileDisconnected() {
        QFETCH(bool, enter);
        WindowFixture f;
        AppWindow& w = f.w();
        QVERIFY(f.connect());
        showPage(f, "NumbersSettings");
        f.say(numberList({"+48111", "+48222"}));
        // With the link open the same button closes it. The connection was needed only to get a
        // phone list into the window.
        control<QPushButton>(w, "OpenComBtn")->click();
        QVERIFY(!w.session().link().isOpen());
        clickRow(control<ListBox>(w, "ListBoxNumRead1"), 1);
        control<QPushButton>(w, "EdytujNumer")->click();
        control<QLineEdit>(w, "Edit1")->clear();
        if (enter)
            QTest::mouseClick(control<QLineEdit>(w, "Edit1"), Qt::LeftButton),
                press(Qt::Key_Return);
        else
            control<QPushButton>(w, "ZapiszNumer")->click();
        // A single "message" and no "question" shows that the empty edit is refused before the
        // connection guard runs.
        QCOMPARE(f.dialogs.kinds(), QStringList{QStringLiteral("message")});
        QCOMPARE(f.dialogs.shown[0].text, QStringLiteral("You have not entered the content."));
        QVERIFY(!w.session().link().isOpen());
        QCOMPARE(f.device.read(100), QByteArray());
        // The refusal does not end the edit: Save stays enabled and a number can still be typed.
        QVERIFY(control<QPushButton>(w, "ZapiszNumer")->isEnabled());
        // Enter moves the focus to the list even though the number was refused. With the button it
        // stays in Edit1, where EdytujNumer put it, because click() called from code takes no
        // focus.
        QCOMPARE(w.focusWidget(),
                 enter ? static_cast<QWidget*>(control<ListBox>(w, "ListBoxNumRead1"))
                       : static_cast<QWidget*>(control<QLineEdit>(w, "Edit1")));
    }

    // With no row selected EdytujNumer leaves everything alone: the text typed earlier is not
    // cleared, Save stays disabled and no box appears.
    void editNumberWithoutARow() {
        WindowFixture f;
        AppWindow& w = f.w();
        QVERIFY(f.connect());
        showPage(f, "NumbersSettings");
        f.say(numberList({"+48111", "+48222"}));
        type(control<QLineEdit>(w, "Edit1"), QStringLiteral("typed"));
        control<QPushButton>(w, "EdytujNumer")->click();
        QCOMPARE(control<QLineEdit>(w, "Edit1")->text(), QStringLiteral("typed"));
        QVERIFY(!control<QPushButton>(w, "ZapiszNumer")->isEnabled());
        QCOMPARE(f.device.read(100), QByteArray());
        QVERIFY(f.dialogs.shown.isEmpty());
    }

    void callResponse_data() {
        // The line is "call=" followed by the command the device is to run on a call: "on=0,2",
        // "off=2" or "reboot=1,3,t3". Outputs are numbered by their place in OUTx, and the reboot
        // delay is the one typed in EdTime1, which serves the Control Panel's reboot as well.
        QTest::addColumn<int>("response");  // 0 reboot, 1 on, 2 off; -1 none chosen
        QTest::addColumn<QString>("outputs");
        QTest::addColumn<QString>("delay");
        QTest::addColumn<bool>("composedBefore");  // "call=on=0" was composed and sent first
        QTest::addColumn<QByteArray>("sent");      // empty: nothing, and `message` says why
        QTest::addColumn<QString>("message");
        // The reasons are gathered and shown in one box, the output's first, joined by CR LF. With
        // no output and a reboot without a delay, the text is noOutput, a line break and noDelay.
        const QString noOutput = QStringLiteral("Choose at least one output.");
        const QString noResponse = QStringLiteral("Choose the response to a call.");
        // BtReboot accepts an empty delay and leaves out the "t" part. In a call response an empty
        // delay is refused.
        const QString noDelay = QStringLiteral("Enter the delay on the Control Panel page.");
        QTest::newRow("on 0,2") << 1 << "10100" << QStringLiteral("3") << false
                                << QByteArray("call=on=0,2\r\nsetread\r\n") << QString();
        QTest::newRow("off all") << 2 << "11111" << QStringLiteral("3") << false
                                 << QByteArray("call=off=0,1,2,3,4\r\nsetread\r\n") << QString();
        QTest::newRow("on 4") << 1 << "00001" << QStringLiteral("3") << false
                              << QByteArray("call=on=4\r\nsetread\r\n") << QString();
        QTest::newRow("on 3,4") << 1 << "00011" << QStringLiteral("3") << false
                                << QByteArray("call=on=3,4\r\nsetread\r\n") << QString();
        QTest::newRow("reboot 1,3") << 0 << "01010" << QStringLiteral("3") << false
                                    << QByteArray("call=reboot=1,3,t3\r\nsetread\r\n") << QString();
        // As with BtReboot, the delay is passed on as typed, the leading space and the letter
        // included.
        QTest::newRow("reboot delay as typed")
            << 0 << "10000" << QStringLiteral(" 5s") << false
            << QByteArray("call=reboot=0,t 5s\r\nsetread\r\n") << QString();
        QTest::newRow("off after on") << 2 << "00100" << QStringLiteral("3") << true
                                      << QByteArray("call=off=2\r\nsetread\r\n") << QString();
        // Nothing new composed: nothing goes out, the last command included.
        QTest::newRow("reboot, no delay, fresh")
            << 0 << "01010" << QStringLiteral("") << false << QByteArray() << noDelay;
        // The "again" rows run after a good "call=on=0". They would catch a handler that, having
        // refused the new choice, sent the earlier line once more.
        QTest::newRow("reboot, no delay, again")
            << 0 << "01010" << QStringLiteral("") << true << QByteArray() << noDelay;
        QTest::newRow("no output, fresh")
            << 1 << "00000" << QStringLiteral("3") << false << QByteArray() << noOutput;
        QTest::newRow("no output, again")
            << 2 << "00000" << QStringLiteral("3") << true << QByteArray() << noOutput;
        QTest::newRow("no output, reboot without delay, again")
            << 0 << "00000" << QStringLiteral("") << true << QByteArray()
            << noOutput + "\r\n" + noDelay;
        QTest::newRow("no response, fresh")
            << -1 << "01000" << QStringLiteral("3") << false << QByteArray() << noResponse;
        QTest::newRow("nothing chosen") << -1 << "00000" << QStringLiteral("3") << false
                                        << QByteArray() << noOutput + "\r\n" + noResponse;
    }
    void callResponse() {
        QFETCH(int, response);
        QFETCH(QString, outputs);
        QFETCH(QString, delay);
        QFETCH(bool, composedBefore);
        QFETCH(QByteArray, sent);
        QFETCH(QString, message);
        WindowFixture f;
        AppWindow& w = f.w();
        QVERIFY(f.connect());
        // Sends one valid command through the same controls, so that an earlier line exists when
        // the row's own choice is made.
        if (composedBefore) {
            control<QLineEdit>(w, "EdTime1")->setText(QStringLiteral("3"));
            control<RadioGroup>(w, "call")->item(1)->click();
            control<CheckGroup>(w, "OUTx")->item(0)->click();
            control<QPushButton>(w, "Zastosuj")->click();
            QCOMPARE(f.device.read(), QByteArray("call=on=0\r\nsetread\r\n"));
            // A second click on item 0 clears it again. The radio item stays chosen until the row
            // picks its own.
            control<CheckGroup>(w, "OUTx")->item(0)->click();
        }
        // Also replaces the "3" left by the earlier command, so a row with no delay really has
        // none.
        control<QLineEdit>(w, "EdTime1")->setText(delay);
        // Zastosuj is enabled by any item click; one there and back leaves the outputs clear.
        control<CheckGroup>(w, "OUTx")->item(0)->click();
        control<CheckGroup>(w, "OUTx")->item(0)->click();
        // clickItems toggles, so the `outputs` mask comes out right only if all five items are
        // clear at this point.
        QCOMPARE(control<CheckGroup>(w, "OUTx")->states(), QList<bool>(5, false));
        clickItems(control<CheckGroup>(w, "OUTx"), outputs);
        // Rows with -1 are fresh ones. After an earlier command the radio would still show item 1,
        // and "no response" could not be tested.
        if (response >= 0)
            control<RadioGroup>(w, "call")->item(response)->click();
        // The button is enabled even in rows with no output or response, so it is the handler that
        // has to refuse them.
        QVERIFY(control<QPushButton>(w, "Zastosuj")->isEnabled());
        control<QPushButton>(w, "Zastosuj")->click();
        if (sent.isEmpty()) {
            // Checks the wire before the message, as the point of these rows is that no line goes
            // out, neither the row's own nor an earlier one.
            QCOMPARE(f.device.read(100), QByteArray());
            QCOMPARE(f.dialogs.kinds(), QStringList{QStringLiteral("message")});
            QCOMPARE(f.dialogs.shown[0].text, message);
        } else {
            QCOMPARE(f.device.read(), sent);
            QVERIFY(f.dialogs.shown.isEmpty());
        }
    }

    void setEnabledOnlyByAnOutputItemClick() {
        WindowFixture f;
        AppWindow& w = f.w();
        // The link stays closed throughout. Choosing items raises no connection question, as the
        // last two checks show.
        QVERIFY(!control<QPushButton>(w, "Zastosuj")->isEnabled());
        control<RadioGroup>(w, "call")->item(1)->click();
        QVERIFY(!control<QPushButton>(w, "Zastosuj")->isEnabled());
        control<CheckGroup>(w, "OUTx")->setChecked(2, true);  // set from code, not a click
        QVERIFY(!control<QPushButton>(w, "Zastosuj")->isEnabled());
        control<CheckGroup>(w, "OUTx")->item(3)->click();
        QVERIFY(control<QPushButton>(w, "Zastosuj")->isEnabled());
        // Clearing the item again does not disable the button: it reacts to the click, not to
        // whether an output is still checked.
        control<CheckGroup>(w, "OUTx")->item(3)->click();
        QVERIFY(control<QPushButton>(w, "Zastosuj")->isEnabled());
        QVERIFY(f.dialogs.shown.isEmpty());
        QCOMPARE(f.device.read(100), QByteArray());
    }

    // ---- Input boxes of Events Config, Number, General and GSM Settings -----------------------

    void inputBox_data() {
        // Each row is one button, the box it opens and the line that follows. `initial` is what
        // the box offers: empty until a settings block has arrived, then the device's own value.
        // An empty `sent` means nothing goes out.
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("settings");  // a settings block arrived first
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("initial");
        QTest::addColumn<bool>("masked");
        QTest::addColumn<QByteArray>("sent");

        const QString voltage = QStringLiteral("Enter value of voltage (V):");
        QTest::newRow("VIN 12.5") << "BtVIN" << false << false << "12.5"
                                  << QStringLiteral("VIN threshold") << voltage << "" << false
                                  << QByteArray("vinset=12.5\r\nsetread\r\n");
        // The VIN field is one that garageFields leaves as filler, hence "s17". The answer "abc"
        // is sent as it is, since this box does not ask for a number.
        QTest::newRow("VIN abc, the device's value offered")
            << "BtVIN" << true << false << "abc" << QStringLiteral("VIN threshold") << voltage
            << "s17" << false << QByteArray("vinset=abc\r\nsetread\r\n");
        // An empty answer is still an answer: the command goes out with nothing after the equals
        // sign. The next row cancels the same box and sends nothing.
        QTest::newRow("VIN empty")
            << "BtVIN" << false << false << "" << QStringLiteral("VIN threshold") << voltage << ""
            << false << QByteArray("vinset=\r\nsetread\r\n");
        QTest::newRow("VIN cancel")
            << "BtVIN" << false << true << "" << QStringLiteral("VIN threshold") << voltage << ""
            << false << QByteArray();

        const QString hysteresis = QStringLiteral("Enter value of hysteresis (V):");
        QTest::newRow("hysteresis 0.5")
            << "BtHis" << false << false << "0.5" << QStringLiteral("VIN hysteresis") << hysteresis
            << "" << false << QByteArray("vinhis=0.5\r\nsetread\r\n");
        QTest::newRow("hysteresis empty")
            << "BtHis" << false << false << "" << QStringLiteral("VIN hysteresis") << hysteresis
            << "" << false << QByteArray("vinhis=\r\nsetread\r\n");
        QTest::newRow("hysteresis cancel")
            << "BtHis" << false << true << "" << QStringLiteral("VIN hysteresis") << hysteresis
            << "" << false << QByteArray();

        const QString count = QStringLiteral("Enter the number of phone numbers (1 to 4):");
        QTest::newRow("count 7, no settings yet")
            << "IloscNumerow" << false << false << "7" << QStringLiteral("Number of SMS recipients")
            << count << "" << false << QByteArray("acnumber=7\r\nsetread\r\n");
        // A value confirmed unchanged is sent all the same; the window does not compare it with
        // what the device reported.
        QTest::newRow("count kept")
            << "IloscNumerow" << true << false << "3" << QStringLiteral("Number of SMS recipients")
            << count << "3" << false << QByteArray("acnumber=3\r\nsetread\r\n");
        QTest::newRow("count empty")
            << "IloscNumerow" << true << false << "" << QStringLiteral("Number of SMS recipients")
            << count << "3" << false << QByteArray("acnumber=\r\nsetread\r\n");
        QTest::newRow("count cancel")
            << "IloscNumerow" << true << true << "" << QStringLiteral("Number of SMS recipients")
            << count << "3" << false << QByteArray();

        const QString name = QStringLiteral("Enter new name:");
        QTest::newRow("name, no settings yet")
            << "ZmienNazwe" << false << false << "Shed" << QStringLiteral("Change device name")
            << name << "" << false << QByteArray("name=Shed\r\nsetread\r\n");
        QTest::newRow("name kept")
            << "ZmienNazwe" << true << false << "Garage" << QStringLiteral("Change device name")
            << name << "Garage" << false << QByteArray("name=Garage\r\nsetread\r\n");
        QTest::newRow("name empty")
            << "ZmienNazwe" << true << false << "" << QStringLiteral("Change device name") << name
            << "Garage" << false << QByteArray("name=\r\nsetread\r\n");
        QTest::newRow("name cancel")
            << "ZmienNazwe" << true << true << "" << QStringLiteral("Change device name") << name
            << "Garage" << false << QByteArray();

        const QString interval = QStringLiteral(
            "Enter time interval in seconds (0-86400) at which data will be sent.\r\n"
            "Number 0 cancels automatic sending:");
        QTest::newRow("interval 0") << "Bthttpautosend" << false << false << "0"
                                    << QStringLiteral("Automatic sending interval") << interval
                                    << "" << false << QByteArray("httpautosend=0\r\nsetread\r\n");
        QTest::newRow("interval 60")
            << "Bthttpautosend" << true << false << "60"
            << QStringLiteral("Automatic sending interval") << interval << "s20" << false
            << QByteArray("httpautosend=60\r\nsetread\r\n");
        // An empty interval is not held to the range that rangeCheckedBeforeSending tests, so
        // "httpautosend=" goes out.
        QTest::newRow("interval empty")
            << "Bthttpautosend" << false << false << ""
            << QStringLiteral("Automatic sending interval") << interval << "" << false
            << QByteArray("httpautosend=\r\nsetread\r\n");
        QTest::newRow("interval cancel") << "Bthttpautosend" << false << true << ""
                                         << QStringLiteral("Automatic sending interval") << interval
                                         << "" << false << QByteArray();

        const QString pin = QStringLiteral("Enter PIN number:");
        // The PIN rows are the ones in this table with a masked box. Masking changes only how the
        // text is shown: `initial` still holds the stored value once a settings block has arrived.
        QTest::newRow("PIN, no settings yet")
            << "WprowadzPIN" << false << false << "4321" << QStringLiteral("Set SIM card PIN")
            << pin << "" << true << QByteArray("pin=4321\r\nsetread\r\n");
        QTest::newRow("PIN kept") << "WprowadzPIN" << true << false << "1234"
                                  << QStringLiteral("Set SIM card PIN") << pin << "1234" << true
                                  << QByteArray("pin=1234\r\nsetread\r\n");
        QTest::newRow("PIN empty")
            << "WprowadzPIN" << true << false << "" << QStringLiteral("Set SIM card PIN") << pin
            << "1234" << true << QByteArray("pin=\r\nsetread\r\n");
        QTest::newRow("PIN cancel")
            << "WprowadzPIN" << true << true << "" << QStringLiteral("Set SIM card PIN") << pin
            << "1234" << true << QByteArray();

        const QString ussd = QStringLiteral("Enter a USSD code for the operator, e.g. *100#:");
        // The button is called cuds, the command "cusd". It changes no setting, so no "setread"
        // follows, and an empty answer sends nothing, unlike the other boxes of this table.
        QTest::newRow("operator code")
            << "cuds" << false << false << "*100#" << QStringLiteral("Operator codes") << ussd << ""
            << false << QByteArray("cusd=*100#\r\n");
        QTest::newRow("operator code empty")
            << "cuds" << false << false << "" << QStringLiteral("Operator codes") << ussd << ""
            << false << QByteArray();
        QTest::newRow("operator code cancel")
            << "cuds" << false << true << "" << QStringLiteral("Operator codes") << ussd << ""
            << false << QByteArray();
    }
    void inputBox() {
        QFETCH(QString, button);
        QFETCH(bool, settings);
        QFETCH(bool, cancel);
        QFETCH(QString, answer);
        QFETCH(QString, caption);
        QFETCH(QString, prompt);
        QFETCH(QString, initial);
        QFETCH(bool, masked);
        QFETCH(QByteArray, sent);
        WindowFixture f;
        QVERIFY(f.connect());
        if (settings) {
            f.say(settingsBlock(garageFields()));
            QVERIFY(f.dialogs.shown.isEmpty());
        }
        auto* b = f.w().findChild<QPushButton*>(button);
        // Returns before the pointer is used if a row names a button the window does not have.
        QVERIFY(b);
        // The answer has to be queued before the click, because the box opens and is answered
        // while click() runs. std::nullopt is Cancel; an optional holding an empty string is OK
        // with nothing typed, and the two lead to different results.
        f.dialogs.inputs.enqueue(cancel ? std::nullopt : std::optional<QString>(answer));
        b->click();
        QCOMPARE(f.dialogs.kinds(), QStringList{QStringLiteral("input")});
        const ScriptedDialogs::Shown& box = f.dialogs.shown[0];
        QCOMPARE(box.title, caption);
        QCOMPARE(box.text, prompt);
        QCOMPARE(box.initial, initial);
        QCOMPARE(box.masked, masked);
        if (sent.isEmpty())
            QCOMPARE(f.device.read(100), QByteArray());
        else
            QCOMPARE(f.device.read(), sent);
        QCOMPARE(f.dialogs.unexpected, 0);
    }

    // A value with a range in the field table is checked before it is sent, as its length is:
    // the box names the table's range, a value outside it is refused with a message naming the
    // range and the box comes back with it; nothing goes out until a value fits.
    void rangeCheckedBeforeSending_data() {
        // The rows sit on both sides of each limit: -1 and 0, 86400 and 86401. "60.5" lies inside
        // the range and is refused for not being a whole number.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        QTest::newRow("above the range") << "99999" << true;
        QTest::newRow("just above") << "86401" << true;
        QTest::newRow("below") << "-1" << true;
        QTest::newRow("not a whole number") << "60.5" << true;
        QTest::newRow("the highest") << "86400" << false;
        QTest::newRow("the lowest") << "0" << false;
    }
    void rangeCheckedBeforeSending() {
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        // The limits in the expected texts are read from the field table, so those follow a change
        // of it. The typed values above are fixed, and would have to be moved by hand if the range
        // changed.
        const protocol::SettingsField& field =
            protocol::kSettingsFields[protocol::field::HTTPAUTOSEND];
        const QString range = QStringLiteral("%1-%2").arg(field.min).arg(field.max);
        WindowFixture f;
        QVERIFY(f.connect());
        f.dialogs.inputs.enqueue(typed);
        // A refused value brings the box back, so that case needs a second answer, while an
        // accepted one must not leave one over.
        if (refused)
            f.dialogs.inputs.enqueue(std::nullopt);  // Cancel on the box that comes back
        control<QPushButton>(f.w(), "Bthttpautosend")->click();
        // value(0) gives an empty entry when no box was shown, so a missing box fails the check
        // where shown[0] would read past the list.
        QVERIFY2(f.dialogs.shown.value(0).text.contains(range), qPrintable(range));
        if (!refused) {
            QCOMPARE(f.dialogs.kinds(), QStringList{QStringLiteral("input")});
            QCOMPARE(f.device.read(), "httpautosend=" + typed.toLatin1() + "\r\nsetread\r\n");
            return;
        }
        // The order counts as much as the kinds: asked, told why, asked again. The Cancel queued
        // above ends the round.
        QCOMPARE(f.dialogs.kinds(), (QStringList{"input", "message", "input"}));
        QCOMPARE(f.dialogs.shown[1].text,
                 QStringLiteral("The automatic sending interval must be a whole number from %1 "
                                "to %2.")
                     .arg(field.min)
                     .arg(field.max));
        QCOMPARE(f.dialogs.shown[2].initial, typed);
        QCOMPARE(f.device.read(100), QByteArray());
        QCOMPARE(f.dialogs.unexpected, 0);
    }

    void codeChange_data() {
        // The code is asked for twice and sent only if both answers are exactly equal, so "abcd"
        // and "ABCD" do not match, while two empty answers do. `boxes` counts the input boxes, and
        // a cancelled first one means the second does not open. `kind` and `message` describe the
        // box after them, if there is one.
        QTest::addColumn<bool>("cancelFirst");
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("cancelSecond");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<QString>("kind");     // of the box after them
        QTest::addColumn<QString>("message");  // empty: none
        QTest::addColumn<QByteArray>("sent");
        // The box that says it was sent does not block: the device's answer shows in it.
        const QString notice = QStringLiteral("notice"), message = QStringLiteral("message");
        const QString sentMessage = QStringLiteral(
            "The new code was sent to the device.\r\nIts answer shows here when it comes.");
        const QString failed = QStringLiteral("Change failed\r\nPlease try again");
        QTest::newRow("matching") << false << "1234" << false << "1234" << 2 << notice
                                  << sentMessage << QByteArray("code=1234\r\nsetread\r\n");
        QTest::newRow("matching empty") << false << "" << false << "" << 2 << notice << sentMessage
                                        << QByteArray("code=\r\nsetread\r\n");
        QTest::newRow("different")
            << false << "1234" << false << "1243" << 2 << message << failed << QByteArray();
        QTest::newRow("different case")
            << false << "abcd" << false << "ABCD" << 2 << message << failed << QByteArray();
        QTest::newRow("cancel in the second")
            << false << "1234" << true << "" << 2 << QString() << QString() << QByteArray();
        QTest::newRow("cancel in the first")
            << true << "" << false << "" << 1 << QString() << QString() << QByteArray();
    }
    void codeChange() {
        QFETCH(bool, cancelFirst);
        QFETCH(QString, first);
        QFETCH(bool, cancelSecond);
        QFETCH(QString, second);
        QFETCH(int, boxes);
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QFETCH(QByteArray, sent);
        WindowFixture f;
        QVERIFY(f.connect());
        f.say(settingsBlock(garageFields()));  // the stored code is never offered
        // Both answers are queued even when the first is Cancel. That the second stays unused is
        // shown by the count of input boxes, 1 in that row.
        f.dialogs.inputs.enqueue(cancelFirst ? std::nullopt : std::optional<QString>(first));
        f.dialogs.inputs.enqueue(cancelSecond ? std::nullopt : std::optional<QString>(second));
        control<QPushButton>(f.w(), "ZmienKodAutoryzacji")->click();
        QCOMPARE(f.dialogs.count(QStringLiteral("input")), boxes);
        const QStringList prompts = {QStringLiteral("Enter new code:"),
                                     QStringLiteral("Enter new code again:")};
        for (int i = 0; i < boxes; ++i) {
            const ScriptedDialogs::Shown& box = f.dialogs.shown[i];
            QCOMPARE(box.kind, QStringLiteral("input"));
            QCOMPARE(box.title, QStringLiteral("Change authorization code"));
            QCOMPARE(box.text, prompts[i]);
            // The settings block sent above holds the code "9999"; an empty `initial` in both
            // boxes shows that it is not filled in.
            QCOMPARE(box.initial, QString());
            QVERIFY(box.masked);
        }
        // After a Cancel there must be no further box at all, neither the notice nor the failure
        // message.
        if (message.isEmpty()) {
            QCOMPARE(f.dialogs.shown.size(), boxes);
        } else {
            QCOMPARE(f.dialogs.shown.size(), boxes + 1);
            QCOMPARE(f.dialogs.shown.last().kind, kind);
            QCOMPARE(f.dialogs.shown.last().text, message);
        }
        if (sent.isEmpty())
            QCOMPARE(f.device.read(100), QByteArray());
        else
            QCOMPARE(f.device.read(), sent);
    }

    // ---- Lines composed from edits, with no box ----------------------------------------------

    void linesFromEdits_data() {
        // The GPRS line takes EdAPN, EdUser and EdPWD in that order, each in its own quotes, and
        // empty ones keep their place: with only the APN filled in it ends in two empty pairs. The
        // fourth edit, EdURL, is used by UstawURL alone.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("edits");  // EdAPN, EdUser, EdPWD, EdURL
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("GPRS all empty") << "BtAPN" << QStringList{"", "", "", ""}
                                        << QByteArray("gprsapn=\"\",\"\",\"\"\r\nsetread\r\n");
        QTest::newRow("GPRS APN only")
            << "BtAPN" << QStringList{"internet", "", "", ""}
            << QByteArray("gprsapn=\"internet\",\"\",\"\"\r\nsetread\r\n");
        QTest::newRow("GPRS user before password")
            << "BtAPN" << QStringList{"apn", "user", "secret", ""}
            << QByteArray("gprsapn=\"apn\",\"user\",\"secret\"\r\nsetread\r\n");
        // Quotes and commas inside a value are neither escaped nor dropped: a"b is wrapped as it
        // stands, and a lone space is kept as the password.
        QTest::newRow("GPRS quote and comma as typed")
            << "BtAPN" << QStringList{"a\"b", "c,d", " ", ""}
            << QByteArray("gprsapn=\"a\"b\",\"c,d\",\" \"\r\nsetread\r\n");
        QTest::newRow("URL empty")
            << "UstawURL" << QStringList{"", "", "", ""} << QByteArray("httpurl=\r\nsetread\r\n");
        // The address goes out as typed, with no encoding: "&", "=" and the space reach the device
        // unchanged.
        QTest::newRow("URL") << "UstawURL" << QStringList{"", "", "", "http://h/p?a=1&b= 2"}
                             << QByteArray("httpurl=http://h/p?a=1&b= 2\r\nsetread\r\n");
    }
    void linesFromEdits() {
        QFETCH(QString, button);
        QFETCH(QStringList, edits);
        QFETCH(QByteArray, sent);
        WindowFixture f;
        AppWindow& w = f.w();
        QVERIFY(f.connect());
        // The order matches the `edits` column, entry i of the list going into fields[i].
        QLineEdit* const fields[4] = {
            control<QLineEdit>(w, "EdAPN"), control<QLineEdit>(w, "EdUser"),
            control<QLineEdit>(w, "EdPWD"), control<QLineEdit>(w, "EdURL")};
        for (int i = 0; i < 4; ++i)
            type(fields[i], edits[i]);
        control<QPushButton>(w, button)->click();
        QCOMPARE(f.device.read(), sent);
        QVERIFY(f.dialogs.shown.isEmpty());
        // The line went out over the link opened at the start, and sending it did not close that
        // link.
        QVERIFY(w.session().link().isOpen());
    }

    // ---- One value, one line ------------------------------------------------------------------

    // A value holding a line break would end its command and start another on the device. The
    // edits get the value by a paste, the input boxes as their answer.
    void multiLineValue_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("edit");  // the edit pasted into; empty: the input box's answer
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("sent");  // empty: refused, nothing sent
        // Three forms of break: a line feed in the middle, a lone carriage return at the end, and
        // CR LF after characters that are allowed. Looking for line feeds alone would let "12\r"
        // through.
        const QStringList breaks = {QStringLiteral("Garage\nrestart"), QStringLiteral("12\r"),
                                    QStringLiteral("A;B#C\r\nrestart")};
        // These are answered through an input box. The pairs below name a button first, then the
        // edit it reads.
        const char* const boxes[] = {"BtVIN",      "BtHis",       "IloscNumerow",
                                     "ZmienNazwe", "WprowadzPIN", "Bthttpautosend",
                                     "cuds",       "zaloguj",     "ZmienKodAutoryzacji"};
        const char* const edits[][2] = {{"UstawURL", "EdURL"},    {"BtAPN", "EdAPN"},
                                        {"BtAPN", "EdUser"},      {"BtAPN", "EdPWD"},
                                        {"ZapiszNumer", "Edit1"}, {"BtReboot", "EdTime1"},
                                        {"Zastosuj", "EdTime1"}};
        // One counter runs through both loops, so the three values take turns. The nine boxes use
        // each value three times, and the first edit, at n = 9, starts again with breaks[0].
        int n = 0;
        for (const char* b : boxes) {
            const QString value = breaks[n++ % breaks.size()];
            // Works on a copy, as replace() changes the string it is called on. The breaks are
            // spelled out as \r and \n to keep the row's name on one line in the test output.
            const QString shown = QString(value)
                                      .replace(QLatin1Char('\r'), QLatin1String("\\r"))
                                      .replace(QLatin1Char('\n'), QLatin1String("\\n"));
            QTest::addRow("%s: %s", b, qPrintable(shown))
                << b << QString() << value << QByteArray();
        }
        for (const auto& e : edits) {
            const QString value = breaks[n++ % breaks.size()];
            QTest::addRow("%s in %s", e[1], e[0]) << e[0] << e[1] << value << QByteArray();
        }
        // ";" and "#" are no line break: they go out as typed.
        QTest::newRow("name A;B#C")
            << "ZmienNazwe" << QString() << "A;B#C" << QByteArray("name=A;B#C\r\nsetread\r\n");
        // The login code goes out bare, with no command name before it and no "setread" after it.
        QTest::newRow("login code A;B#C")
            << "zaloguj" << QString() << "A;B#C" << QByteArray("A;B#C\r\n");
        QTest::newRow("new code 1;#2") << "ZmienKodAutoryzacji" << QString() << "1;#2"
                                       << QByteArray("code=1;#2\r\nsetread\r\n");
        QTest::newRow("URL with ; and #")
            << "UstawURL"
            << "EdURL"
            << "http://h/?a;b#c" << QByteArray("httpurl=http://h/?a;b#c\r\nsetread\r\n");
        QTest::newRow("number +48;1#")
            << "ZapiszNumer"
            << "Edit1"
            << "+48;1#" << QByteArray("number=1:+48;1#\r\nnumread=1\r\n");
        // "reboot=1,t" comes from the response and the output that multiLineValue sets up for
        // Zastosuj; only "5;#" is the value under test.
        QTest::newRow("delay 5;#") << "Zastosuj"
                                   << "EdTime1"
                                   << "5;#" << QByteArray("call=reboot=1,t5;#\r\nsetread\r\n");
        // The console's command line sends exactly what was typed, line breaks too.
        QTest::newRow("command line") << "SendBtn"
                                      << "ComboBox"
                                      << "outs\nrestart" << QByteArray("outs\nrestart\r");
    }
    void multiLineValue() {
        QFETCH(QString, button);
        QFETCH(QString, edit);
        QFETCH(QString, value);
        QFETCH(QByteArray, sent);
        WindowFixture f;
        AppWindow& w = f.w();
        // The rest of the test relies on clicks moving the focus and on keys following it, which
        // Qt does only for an active window.
        QVERIFY(f.activate());
        QVERIFY(f.connect());
        // What the command needs besides the value, set up as a user would.
        if (button == QLatin1String("ZapiszNumer")) {
            showPage(f, "NumbersSettings");
            f.say(numberList({"+48111"}));
            // EdytujNumer has to be pressed for Save to be enabled, and the row clicked here makes
            // the slot number 1.
            clickRow(control<ListBox>(w, "ListBoxNumRead1"), 0);
            control<QPushButton>(w, "EdytujNumer")->click();
        } else if (button == QLatin1String("BtReboot")) {
            // As a readout sets it: nothing is sent.
            control<CheckGroup>(w, "CheckOUT")->setChecked(1, true);
        } else if (button == QLatin1String("Zastosuj")) {
            // Item 0 is the reboot response, the one whose command contains the delay, so the
            // value in EdTime1 gets used.
            control<RadioGroup>(w, "call")->item(0)->click();
            control<CheckGroup>(w, "OUTx")->item(1)->click();
        }
        // Stays null in the rows answered through an input box. shown() goes through this pointer,
        // so it may be called only in the rows that name an edit.
        QWidget* target = nullptr;
        // The text the edit (or the combo box) shows.
        auto shown = [&] {
            // The command line is a combo box and the other targets are line edits; each is asked
            // for its text in its own way.
            if (auto* combo = qobject_cast<QComboBox*>(target))
                return combo->currentText();
            return qobject_cast<QLineEdit*>(target)->text();
        };
        if (edit.isEmpty()) {
            f.dialogs.inputs.enqueue(value);
            // Equal answers are needed here, or the comparison of the two codes would end the case
            // before the value itself was judged.
            if (button == QLatin1String("ZmienKodAutoryzacji"))
                f.dialogs.inputs.enqueue(value);  // the new code is asked twice
            else
                f.dialogs.inputs.enqueue(std::nullopt);  // a box that comes back is cancelled
        } else {
            target = w.findChild<QWidget*>(edit);
            QVERIFY(qobject_cast<QLineEdit*>(target) || qobject_cast<QComboBox*>(target));
            // The user sees the edit first: its page is brought to the front.
            auto* pages = control<QTabWidget>(w, "PageControl");
            // The page is found by asking which one contains the edit, so the rows need not name
            // it. The page already in front is not entered again, and a target outside all pages
            // leaves the loop without effect.
            for (int page = 0; page < pages->count(); ++page)
                if (pages->widget(page)->isAncestorOf(target) && pages->currentIndex() != page)
                    showPage(f, pages->widget(page)->objectName());
            clickAt(target);
            // Keys go where the click put the focus: a combo box holds it itself.
            QCOMPARE(QApplication::focusWidget(), target);
            // The paste then replaces what the edit holds, such as "+48111" copied from the list,
            // and does not add to it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            paste(value);
            // The line break must have survived the paste. If the edit had dropped it, the refusal
            // below would be tested with an ordinary value.
            QCOMPARE(shown(), value);
        }
        // From here the list holds only the boxes raised by the button, which the counts below
        // depend on.
        f.dialogs.shown.clear();
        control<QPushButton>(w, button)->click();

        QCOMPARE(f.dialogs.unexpected, 0);
        if (!sent.isEmpty()) {
            QCOMPARE(f.device.read(), sent);
            // The new code's box says it was sent; it does not block, so it is a notice.
            QCOMPARE(f.dialogs.count(QStringLiteral("notice")),
                     button == QLatin1String("ZmienKodAutoryzacji") ? 1 : 0);
            QCOMPARE(f.dialogs.count(QStringLiteral("message")), 0);
            return;
        }
        QCOMPARE(f.device.read(100), QByteArray());
        QCOMPARE(f.dialogs.count(QStringLiteral("message")), 1);
        // The message is not first where an input box came before it, so it is searched for. The
        // search has an end because the count above has just been checked to be 1.
        qsizetype said = 0;
        while (f.dialogs.shown[said].kind != QLatin1String("message"))
            ++said;
        QCOMPARE(f.dialogs.shown[said].text, QStringLiteral("The value must be a single line."));
        // An input box may come back after it, with the value kept to be mended.
        for (qsizetype i = said + 1; i < f.dialogs.shown.size(); ++i) {
            QCOMPARE(f.dialogs.shown[i].kind, QStringLiteral("input"));
            QCOMPARE(f.dialogs.shown[i].initial, value);
        }
        if (target)  // the value is kept for the user to mend
            QCOMPARE(shown(), value);
        // Save is still enabled after the refusal, so the mended number can be sent without
        // pressing EdytujNumer again.
        if (button == QLatin1String("ZapiszNumer"))
            QVERIFY(control<QPushButton>(w, "ZapiszNumer")->isEnabled());
    }

    // A slot the device reports empty is listed as a lone space; editing it starts empty, so the
    // number typed goes out without a space before it.
    void editingASlot_data() {
        // `row` plus 1 is the slot in the command. In the last row the edit starts with "+48111"
        // and the keys are added at its end, which gives "+48111+48222": EdytujNumer leaves the
        // cursor after the text, with nothing selected.
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("start");  // Edit1 after "Serial number from list to edit"
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("empty slot in the middle")
            << 1 << QString() << QByteArray("number=2:+48222\r\n");
        QTest::newRow("empty last slot") << 3 << QString() << QByteArray("number=4:+48222\r\n");
        QTest::newRow("slot with a number")
            << 0 << QStringLiteral("+48111") << QByteArray("number=1:+48111+48222\r\n");
    }
    void editingASlot() {
        QFETCH(int, row);
        QFETCH(QString, start);
        QFETCH(QByteArray, line);
        WindowFixture f;
        AppWindow& w = f.w();
        QVERIFY(f.activate());
        QVERIFY(f.connect());
        showPage(f, "NumbersSettings");
        f.say(numberList({"+48111", "", "+48333", ""}));
        // An empty slot in the middle is listed as a space but an empty last one as an empty
        // string. Both forms have to give an empty edit.
        QCOMPARE(items(control<ListBox>(w, "ListBoxNumRead1")),
                 (QStringList{"+48111", " ", "+48333", ""}));
        clickRow(control<ListBox>(w, "ListBoxNumRead1"), row);
        control<QPushButton>(w, "EdytujNumer")->click();
        QCOMPARE(control<QLineEdit>(w, "Edit1")->text(), start);
        QVERIFY(control<QPushButton>(w, "ZapiszNumer")->isEnabled());
        // The user types on where the focus now is.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("+48222"));
        control<QPushButton>(w, "ZapiszNumer")->click();
        // The line ends right after the number, so a space carried over from the list's text would
        // show up here as a mismatch.
        QCOMPARE(f.device.read(), line + "numread=1\r\n");
        QVERIFY(f.dialogs.shown.isEmpty());
    }

    // The box that said the new code was sent says what the device answered to it, when the
    // answer comes; an answer to another command is not the code's, and a confirmation's echo of
    // the code never shows.
    void codeChangeShowsTheAnswer_data() {
        // `answers` is what the device sends after the code, and `shown` the text of the second
        // notice. A refusal quotes the device's line without its line end; a success has a fixed
        // text.
        QTest::addColumn<QByteArray>("answers");
        QTest::addColumn<QString>("shown");  // the last notice
        QTest::newRow("taken") << QByteArray("OK code=4321\r\n")
                               << QStringLiteral("The device took the new code.");
        QTest::newRow("refused")
            << QByteArray("ERROR code: the code is 4 digits\r\n")
            << QStringLiteral("The device refused the new code: ERROR code: the code is 4 digits");
        // Both lines for "name" have to be passed over, the ERROR included. An answer is matched
        // by the command it names, not by being the next to arrive.
        QTest::newRow("another command's answer first")
            << QByteArray("OK name=Shed\r\nERROR name: busy\r\nOK code=4321\r\n")
            << QStringLiteral("The device took the new code.");
    }
    void codeChangeShowsTheAnswer() {
        QFETCH(QByteArray, answers);
        QFETCH(QString, shown);
        WindowFixture f;
        QVERIFY(f.connect());
        // The same code twice, as the second box only confirms the first.
        f.dialogs.inputs.enqueue(QStringLiteral("4321"));
        f.dialogs.inputs.enqueue(QStringLiteral("4321"));
        control<QPushButton>(f.w(), "ZmienKodAutoryzacji")->click();
        QCOMPARE(f.device.read(), QByteArray("code=4321\r\nsetread\r\n"));
        QCOMPARE(f.dialogs.count(QStringLiteral("notice")), 1);
        f.say(answers);
        // The first notice says the code was sent, so the answer is the second one. If it does not
        // come in time, the failure text lists the kinds of boxes that were shown.
        QVERIFY2(waitFor([&] { return f.dialogs.count(QStringLiteral("notice")) == 2; }),
                 qPrintable(f.dialogs.kinds().join(',')));
        QCOMPARE(f.dialogs.last("notice")->text, shown);
        QVERIFY(!f.dialogs.last("notice")->text.contains(QStringLiteral("4321")));
        // Later answers are not the code's any more.
        f.say("OK code=4321\r\n");
        // The count still at 2 shows that the wait for an answer ended with the first one that
        // matched.
        QCOMPARE(f.dialogs.count(QStringLiteral("notice")), 2);
        QCOMPARE(f.dialogs.unexpected, 0);
    }

    // "Sent" is said only of what was written. The device goes away while the second box is open.
    void codeChangeSaysSentOnlyWhenWritten_data() {
        // The three rows separate who finds out about the loss. If the link is seen to be closed
        // before the boxes end, the connection guard asks its question. If nobody has noticed, the
        // write itself fails: no question, no notice, only the status texts. The notice that the
        // code was sent appears only when the link was kept.
        QTest::addColumn<bool>("vanish");
        QTest::addColumn<bool>("noticed");  // the loss is noticed before the boxes close
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("link kept") << false << false << QStringList{"input", "input", "notice"};
        QTest::newRow("lost and noticed, reconnect declined")
            << true << true << QStringList{"input", "input", "question"};
        QTest::newRow("lost, found by the write") << true << false << QStringList{"input", "input"};
    }
    void codeChangeSaysSentOnlyWhenWritten() {
        QFETCH(bool, vanish);
        QFETCH(bool, noticed);
        QFETCH(QStringList, boxes);
        WindowFixture f;
        AppWindow& w = f.w();
        QVERIFY(f.connect());
        f.dialogs.inputs.enqueue(QStringLiteral("1234"));
        f.dialogs.inputs.enqueue(QStringLiteral("1234"));
        // Declines the connection question. Only the row where the loss is noticed uses it.
        f.dialogs.answers.enqueue(false);
        // The wait happens inside a callback, where a failed QVERIFY would leave the callback and
        // not the test. The result is kept and checked once the click has returned.
        bool waited = true;
        f.dialogs.whileOpen.enqueue([] {});  // the first box
        // The second entry belongs to the second box, so the device goes away after the first
        // answer and before the code is sent.
        f.dialogs.whileOpen.enqueue([&] {
            if (!vanish)
                return;
            // Closing the device's end hangs up the tool's end of the terminal pair.
            f.device.closeMaster();
            // Holds the box open until the tool's own link state says closed. Without the wait the
            // box is answered at once, and the write is the first to meet the loss.
            if (noticed)
                waited = waitFor([&] { return !w.session().link().isOpen(); }, 5000);
        });
        control<QPushButton>(w, "ZmienKodAutoryzacji")->click();
        QVERIFY(waited);
        QCOMPARE(f.dialogs.kinds(), boxes);
        if (!vanish) {
            QCOMPARE(f.device.read(), QByteArray("code=1234\r\nsetread\r\n"));
            QCOMPARE(f.dialogs.shown.last().text,
                     QStringLiteral("The new code was sent to the device.\r\n"
                                    "Its answer shows here when it comes."));
        } else {
            // However the loss was found, the window ends in the same state: link closed, the
            // label saying disconnected and the reason in the status bar.
            QVERIFY(!w.session().link().isOpen());
            QCOMPARE(control<QLabel>(w, "Status")->text(), QStringLiteral("Status: disconnected"));
            QVERIFY(control<QStatusBar>(w, "StatusBar1")
                        ->currentMessage()
                        .contains(QStringLiteral("was lost")));
        }
        // A lost link is reported in the status texts and not in an error box.
        QCOMPARE(f.dialogs.count(QStringLiteral("error")), 0);
    }

    // The device asks again after a code it did not take; the login box says so.
    void loginPromptAfterACode_data() {
        // The second box blames the code only if the prompt follows the code directly. A command
        // sent in between, a new connection or the user's own click on the login button gives the
        // plain text again.
        QTest::addColumn<QString>("between");  // what happens after the first code went out
        QTest::addColumn<bool>("refused");     // the second box says the code was not accepted
        QTest::newRow("prompt right after the code") << QString() << true;
        QTest::newRow("prompt after another command") << "command" << false;
        QTest::newRow("prompt on a new connection") << "reconnect" << false;
        QTest::newRow("Login clicked after the code") << "click" << false;
    }
    void loginPromptAfterACode() {
        QFETCH(QString, between);
        QFETCH(bool, refused);
        WindowFixture f;
        AppWindow& w = f.w();
        QVERIFY(f.connect());
        const QString prompt = QStringLiteral("Enter code:");
        // The first prompt of a connection is the plain one.
        f.dialogs.inputs.enqueue(QStringLiteral("1111"));
        // The four dashes are the prompt. Here they follow another line, and further down they
        // arrive by themselves.
        f.say("Velkor\r\n----");
        // The box opens once the prompt has been taken in, outside the receive path.
        QVERIFY(waitFor([&] { return f.dialogs.count(QStringLiteral("input")) == 1; }));
        QCOMPARE(f.dialogs.last(QStringLiteral("input"))->text, prompt);
        QCOMPARE(f.device.read(), QByteArray("1111\r\n"));
        if (between == QLatin1String("command")) {
            f.say("LOGIN OK\r\n");
            // Sending another command after the code is what sets this row apart; the prompt that
            // comes next is no longer an answer to the code.
            control<QPushButton>(w, "version")->click();
            QCOMPARE(f.device.read(), QByteArray("version\r\n"));
        } else if (between == QLatin1String("reconnect")) {
            // The first press closes the link and f.connect() opens it again, so the next prompt
            // is the first of its connection.
            control<QPushButton>(w, "OpenComBtn")->click();
            QVERIFY(f.connect());
        }
        // Queued before either trigger, the click or the prompt, since the box is answered as soon
        // as it opens.
        f.dialogs.inputs.enqueue(QStringLiteral("1234"));
        if (between == QLatin1String("click"))
            control<QPushButton>(w, "zaloguj")->click();
        else
            f.say("----");
        QCOMPARE(f.dialogs.count(QStringLiteral("input")), 2);
        const ScriptedDialogs::Shown* box = f.dialogs.last(QStringLiteral("input"));
        QCOMPARE(box->text, refused
                                ? QStringLiteral("The device did not accept the code.\r\n") + prompt
                                : prompt);
        QCOMPARE(box->title, QStringLiteral("Login"));
        QVERIFY(box->masked);
        // Whatever the wording of the box, the second code is sent in the same bare form as the
        // first.
        QCOMPARE(f.device.read(), QByteArray("1234\r\n"));
        QCOMPARE(f.dialogs.unexpected, 0);
    }

    // A prompt that comes again while the login box is open (the device repeats it, or a dash
    // more arrives) opens no second box over the first.
    void oneLoginBoxAtATime() {
        WindowFixture f;
        QVERIFY(f.connect());
        // Runs while the first box is open and plays both ways a prompt can repeat: the four
        // dashes again on a new line, then a single dash on top of them.
        f.dialogs.whileOpen.enqueue([&] {
            f.say("\r\n----");
            f.say("-");
        });
        // Only one answer is queued. A second box would find none and be caught by the checks on
        // the count and on unexpected boxes.
        f.dialogs.inputs.enqueue(std::nullopt);
        f.say("----");
        QVERIFY(waitFor([&] { return f.dialogs.count(QStringLiteral("input")) >= 1; }));
        QTest::qWait(100);  // a second box would be queued by now
        QCOMPARE(f.dialogs.count(QStringLiteral("input")), 1);
        QCOMPARE(f.dialogs.unexpected, 0);
        // Once the box is answered, the next prompt opens the next box.
        f.dialogs.inputs.enqueue(std::nullopt);
        f.say("\r\n----");
        QVERIFY(waitFor([&] { return f.dialogs.count(QStringLiteral("input")) == 2; }));
    }

    // ---- The connection guard ----------------------------------------------------------------

    void connectionGuard_data() {
        // `name` is the control the user acts on, which is not always a button: CheckOUT is a
        // group whose item 1 is clicked, and Edit1 is an edit in which Enter is pressed. `sent` is
        // everything the device receives from the opening of the link onwards.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("input");  // the answer to the handler's box, if it has one
        QTest::addColumn<QByteArray>("sent");
        // Declined: no box of the handler's own, nothing sent.
        for (const char* c : {"CheckOUT",
                              "BtReboot",
                              "BtVIN",
                              "BtHis",
                              "BtDesanalog",
                              "BtDesinpd",
                              "downinpd",
                              "Button1",
                              "ZapiszNumer",
                              "Edit1",
                              "IloscNumerow",
                              "Zastosuj",
                              "ZmienKodAutoryzacji",
                              "ZmienNazwe",
                              "UstawURL",
                              "Bthttpautosend",
                              "BtUpgrade",
                              "WprowadzPIN",
                              "BtAPN",
                              "cuds"})
            QTest::newRow(c) << QString::fromLatin1(c) << false << QString() << QByteArray();
        // Accepted: the link opens and the command goes out at once, with no second question.
        // Opening reads what the page in front shows first (nothing for the Console page).
        QTest::newRow("CheckOUT, Yes")
            << "CheckOUT" << true << QString() << QByteArray("on=1\r\ninpread\r\n");
        // The first "setread" comes from opening the link with EventsConfig in front, the second
        // from the save. In between, row 0 gives input 1 and the untouched radio gives -1.
        QTest::newRow("BtDesinpd, Yes")
            << "BtDesinpd" << true << QString()
            << QByteArray("setread\r\ndesinpd=1:-1:text\r\nsetread\r\n");
        // NumbersSettings is in front here, so the phone list is read on opening and once more
        // after the number is saved.
        QTest::newRow("Edit1, Yes") << "Edit1" << true << QString()
                                    << QByteArray("numread=1\r\nnumber=1:+48111\r\nnumread=1\r\n");
        QTest::newRow("Zastosuj, Yes")
            << "Zastosuj" << true << QString() << QByteArray("call=on=0\r\nsetread\r\n");
        QTest::newRow("BtAPN, Yes")
            << "BtAPN" << true << QString() << QByteArray("gprsapn=\"\",\"\",\"\"\r\nsetread\r\n");
        // The Yes row with a box of its own: the question comes first and the input box only after
        // the link has opened.
        QTest::newRow("cuds, Yes") << "cuds" << true << "*100#" << QByteArray("cusd=*100#\r\n");
    }
    void connectionGuard() {
        QFETCH(QString, name);
        QFETCH(bool, yes);
        QFETCH(QString, input);
        QFETCH(QByteArray, sent);
        WindowFixture f;
        AppWindow& w = f.w();
        // Everything a handler would need to send, set up as a user would.
        if (name == QLatin1String("BtDesanalog") || name == QLatin1String("BtDesinpd")) {
            showPage(f, "EventsConfig");
            const Editor e = editor(w, name == QLatin1String("BtDesanalog") ? 0 : 1);
            clickRow(e.list, 0);
            // Without a text the editor would refuse the empty memo first, and the connection
            // guard would not be reached.
            type(e.memo, QStringLiteral("text"));
        } else if (name == QLatin1String("ZapiszNumer") || name == QLatin1String("Edit1")) {
            // The list comes from the device; the link is closed again before the save.
            QVERIFY(f.connect());
            showPage(f, "NumbersSettings");
            f.say(numberList({"+48111"}));
            control<QPushButton>(w, "OpenComBtn")->click();
            QVERIFY(!w.session().link().isOpen());
            clickRow(control<ListBox>(w, "ListBoxNumRead1"), 0);
            // Puts "+48111" into Edit1 and enables Save, so that the only obstacle left is the
            // closed link.
            control<QPushButton>(w, "EdytujNumer")->click();
        } else if (name == QLatin1String("Zastosuj")) {
            // A response and an output are both needed, or the handler would have its own reasons
            // to refuse.
            control<RadioGroup>(w, "call")->item(1)->click();
            control<CheckGroup>(w, "OUTx")->item(0)->click();
        }
        // Of the controls tried here only UstawURL reads this edit; it is filled in for the other
        // rows as well.
        control<QLineEdit>(w, "EdURL")->setText(QStringLiteral("http://h"));
        f.dialogs.shown.clear();

        // Exactly one answer is queued, so a handler that asked again after the link had opened
        // would show up in the counts below.
        f.dialogs.answers.enqueue(yes);
        // A null string means the handler has no box to answer. The test is isNull and not
        // isEmpty, because an empty string could be a real answer.
        if (!input.isNull())
            f.dialogs.inputs.enqueue(input);
        if (name == QLatin1String("CheckOUT"))
            control<CheckGroup>(w, "CheckOUT")->item(1)->click();
        else if (name == QLatin1String("Edit1"))
            QTest::mouseClick(control<QLineEdit>(w, "Edit1"), Qt::LeftButton),
                press(Qt::Key_Return);
        else
            control<QPushButton>(w, name)->click();

        QCOMPARE(f.dialogs.count(QStringLiteral("question")), 1);
        QCOMPARE(f.dialogs.shown[0].kind, QStringLiteral("question"));
        QCOMPARE(f.dialogs.shown[0].title, QStringLiteral("Not connected"));
        QCOMPARE(f.dialogs.unexpected, 0);
        // The item keeps the state the click gave it, even when the question is declined and
        // nothing is sent. In the other rows it must still be clear.
        QVERIFY(control<CheckGroup>(w, "CheckOUT")->checked(1) ==
                (name == QLatin1String("CheckOUT")));
        if (yes) {
            // Two boxes are expected where the handler asks for input, the question and its own;
            // otherwise the question alone.
            QCOMPARE(f.dialogs.shown.size(), input.isNull() ? 1 : 2);
            QVERIFY(w.session().link().isOpen());
            QCOMPARE(f.device.read(), sent);
            return;
        }
        // After No the question must be the only box, so the handler stopped before opening one of
        // its own.
        QCOMPARE(f.dialogs.shown.size(), 1);
        QVERIFY(!w.session().link().isOpen());
        QCOMPARE(f.device.read(100), QByteArray());
        // What the handler would have changed stays as the user left it.
        if (name == QLatin1String("BtDesanalog")) {
            QCOMPARE(control<QPlainTextEdit>(w, "MemoDesanalog")->toPlainText(),
                     QStringLiteral("text"));
            // A save would have emptied and locked the memo; a declined one must leave it ready to
            // be sent again.
            QVERIFY(control<QPlainTextEdit>(w, "MemoDesanalog")->isEnabled() &&
                    control<QPushButton>(w, "BtDesanalog")->isEnabled());
        } else if (name == QLatin1String("BtDesinpd")) {
            QCOMPARE(control<QPlainTextEdit>(w, "MemoDesinpd")->toPlainText(),
                     QStringLiteral("text"));
            QVERIFY(control<QPlainTextEdit>(w, "MemoDesinpd")->isEnabled() &&
                    control<QPushButton>(w, "BtDesinpd")->isEnabled());
        } else if (name == QLatin1String("ZapiszNumer") || name == QLatin1String("Edit1")) {
            // The number and the enabled Save button are both still there, so the user can connect
            // and press Save without choosing the row again.
            QCOMPARE(control<QLineEdit>(w, "Edit1")->text(), QStringLiteral("+48111"));
            QVERIFY(control<QPushButton>(w, "ZapiszNumer")->isEnabled());
        }
    }
};

// Supplies main() with the QApplication that widgets need and runs the slots of PagesTest. The
// include after it brings in the moc output, which has to be compiled here because the Q_OBJECT
// class is declared in this source file and not in a header.
QTEST_MAIN(PagesTest)
#include "test_pages.moc"
