// Tools over the console log: find, timestamps, control characters, hex view and recording.
#include <signal.h>
#include <sys/resource.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <limits>
#include <random>

#include "device/consolelog.h"
#include "device/logsearch.h"
#include "support/blockbuilder.h"
#include "support/fixture.h"
#include "widgets/findbar.h"
#include "widgets/hexview.h"
#include "widgets/logview.h"

namespace {

// The log of seekInSteps: its size, and where the far match stands.
constexpr qsizetype kFar = 3 << 20;
constexpr qsizetype kLogSize = kFar + 10;

// An unreadable file gives a text of its own and not an empty array, so a missing file cannot pass
// for an empty one in a comparison.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Every match, by walking next() from the start, and the count made in steps.
QList<qsizetype> allMatches(const LogSearch& search) {
    QList<qsizetype> out;
    // Going on one byte after each start, and not after the match's end, also finds matches that
    // overlap: "aa" in "aaaaa" gives 0, 1, 2 and 3. A negative result ends the walk.
    for (qsizetype at = search.next(0); at >= 0; at = search.next(at + 1))
        out.append(at);
    return out;
}

// A plain model of the log's lines, worked out from the whole text at once: the line starts in a
// vector and each line's time from the read that brought its first byte.
struct ReferenceLog {
    // The lowest value of the type, which no clock gives, so it can stand among the times. It has
    // to be recognised before a base time is added to it.
    static constexpr qint64 Clear = std::numeric_limits<qint64>::min();  // a clear() in a script

    QByteArray text;
    // Runs in step with readTimes and grows strictly, since empty reads are left out. timeAt()
    // needs that order for its binary search.
    QList<qsizetype> readEnds;  // where each read ended in text
    QList<qint64> readTimes;
    qint64 firstTime = 0;  // the time of the first read since the last clear

    void append(const QByteArray& bytes, qint64 time) {
        if (bytes.isEmpty())
            return;
        // Has to come before the bytes are added, as an empty text is what marks the first read
        // since the start or a clear.
        if (text.isEmpty())
            firstTime = time;
        text += bytes;
        readEnds.append(text.size());
        readTimes.append(time);
    }
    void clear() { *this = ReferenceLog(); }

    // The first line starts at 0 even in an empty text, so there is always one line. In "a\r\nb"
    // the CR at 1 takes the LF with it and the next start is 3. A CR at the very end counts as a
    // line end at once; if the next read begins with LF, that start moves on by one.
    QList<qsizetype> starts() const {
        QList<qsizetype> out{0};
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                out.append(++i + 1);
            else if (text[i] == '\r' || text[i] == '\n')
                out.append(i + 1);
        }
        return out;
    }
    // Stamps hold 0 to 2^32 - 1 ms after the first read: earlier and much later times are cut.
    qint64 timeAt(qsizetype offset) const {
        // A line that starts at the end of the text has no byte yet and so no time.
        if (offset >= text.size())
            return -1;
        // Finds the first read that ends after the offset. With reads ending at 3 and 7, byte 3
        // belongs to the second: its end, 7, is the first one above 3.
        const auto read =
            std::upper_bound(readEnds.begin(), readEnds.end(), offset) - readEnds.begin();
        // With the first read at 5000, a later one at 3000 counts as 5000, since the distance
        // cannot go below zero.
        return firstTime + std::clamp<qint64>(readTimes[read] - firstTime, 0, 0xffffffffLL);
    }
};

// Runs a script of reads (or clears) on a log and on the reference model alike.
void play(ConsoleLog& log, ReferenceLog& ref, const QByteArray& bytes, qint64 time) {
    // For a clear the bytes are ignored, so scripts put an empty array in that place to keep reads
    // and times the same length.
    if (time == ReferenceLog::Clear) {
        log.clear();
        ref.clear();
    } else {
        log.append(bytes, time);
        ref.append(bytes, time);
    }
}

// Compares every line of the log with the model, and lineAt on both sides of every line start and
// at `probes` more offsets picked by `rng`. Returns the first difference, or an empty string.
QString differences(const ConsoleLog& log, const ReferenceLog& ref, std::mt19937* rng = nullptr,
                    int probes = 0) {
    // Worked out once for each comparison, because starts() scans the whole text.
    const QList<qsizetype> starts = ref.starts();
    const auto lineAt = [&](qsizetype offset) {
        return qsizetype(std::upper_bound(starts.begin(), starts.end(), offset) - starts.begin() -
                         1);
    };
    if (log.bytes() != ref.text)
        return QStringLiteral("bytes differ");
    if (log.lineCount() != starts.size())
        return QStringLiteral("%1 lines, expected %2").arg(log.lineCount()).arg(starts.size());
    for (qsizetype line = 0; line < starts.size(); ++line) {
        const qsizetype start = starts[line];
        // A line's end leaves out its line end, LF first and then CR: "b\r\n" from 3 to 6 ends at
        // 4. The checks against start keep an empty line from ending before it begins.
        qsizetype end = line + 1 < starts.size() ? starts[line + 1] : ref.text.size();
        if (end > start && ref.text[end - 1] == '\n')
            --end;
        if (end > start && ref.text[end - 1] == '\r')
            --end;
        const QString at = QStringLiteral("line %1: ").arg(line);
        if (log.lineStart(line) != start)
            return at +
                   QStringLiteral("starts at %1, expected %2").arg(log.lineStart(line)).arg(start);
        if (log.lineEnd(line) != end)
            return at + QStringLiteral("ends at %1, expected %2").arg(log.lineEnd(line)).arg(end);
        if (log.lineTime(line) != ref.timeAt(start))
            return at + QStringLiteral("time %1, expected %2")
                            .arg(log.lineTime(line))
                            .arg(ref.timeAt(start));
        // An index that is off by one shows at the borders, so each start is tried with both
        // neighbours. The offset just past the last byte is allowed too and belongs to the last
        // line.
        for (const qsizetype offset : {start - 1, start, start + 1}) {
            if (offset >= 0 && offset <= ref.text.size() && log.lineAt(offset) != lineAt(offset))
                return at + QStringLiteral("lineAt(%1) is %2, expected %3")
                                .arg(offset)
                                .arg(log.lineAt(offset))
                                .arg(lineAt(offset));
        }
    }
    if (log.lineTime(-1) != -1 || log.lineTime(starts.size()) != -1)
        return QStringLiteral("a time for a line that is not there");
    // Without a generator there are no probes. The + 1 lets the end of the text be picked and
    // keeps the divisor above zero for an empty log.
    for (int i = 0; rng && i < probes; ++i) {
        const qsizetype offset = qsizetype((*rng)() % quint64(ref.text.size() + 1));
        if (log.lineAt(offset) != lineAt(offset))
            return QStringLiteral("lineAt(%1) is %2, expected %3")
                .arg(offset)
                .arg(log.lineAt(offset))
                .arg(lineAt(offset));
    }
    return {};
}

// Clicks into the log, as a user does before a shortcut; keys then go to the focus widget.
void clickLog(AppWindow& w) {
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // The click goes to the viewport, which is what receives the mouse in a scroll area. It lands
    // near the top left, so a search begun afterwards starts from the top of what is shown.
    QTest::mouseClick(control<LogView>(w, "Memo")->viewport(), Qt::LeftButton, {}, QPoint(20, 8));
}

// Goes to the widget that really has the focus, so a shortcut that moves the focus also decides
// where the next key lands.
void keyToFocus(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
    QTest::keyClick(QApplication::focusWidget(), key, mods);
}

// Whether the view shows the end of the log and brings new data along.
bool showsTheEnd(const LogView* view) {
    return view->following() && !view->hasUnseenData() &&
           view->verticalScrollBar()->value() == view->verticalScrollBar()->maximum();
}

// A readings block whose first field is `first`.
QByteArray readingsBlock(const QByteArray& first) {
    QList<QByteArray> fields(29, QByteArray("0"));
    fields[0] = first;
    return frame('!', fields, '@');
}

// How often `what` stands in `text`.
qsizetype occurrences(const QString& text, const QString& what) {
    return text.count(what);
}

}  // namespace

class ConsoleToolsTest : public QObject {
    Q_OBJECT
    QTemporaryDir config_;

  private slots:
    // QSettings::setPath() affects only settings objects made after it, so it has to run before
    // the first window is built. config_ is a member and keeps the folder for the whole run.
    void initTestCase() {
        // The timestamps option is remembered: in a configuration of this run only.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config_.path());
    }

    void searchTheLogBytes_data() {
        QTest::addColumn<QList<QByteArray>>("reads");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("caseSensitive");
        // Matches are byte offsets in the log, not character positions.
        QTest::addColumn<QList<qsizetype>>("matches");
        QTest::addColumn<qsizetype>("last");  // the last start found backwards from the end
        // The pictures for CR and LF stand for the bytes themselves, so only the "OK" at 2, with
        // READY on the next line, matches. The one at 13 ends the log's last line.
        QTest::newRow("across a line end, typed as control pictures")
            << QList<QByteArray>{"x OK\r\nREADY\r\nOK\r\n"} << QStringLiteral("OK\u240D\u240AREADY")
            << true << QList<qsizetype>{2} << qsizetype(2);
        // Together the reads are "abcdef abcdef". The match at 1 begins in the first read and ends
        // in the third.
        QTest::newRow("split over three reads")
            << QList<QByteArray>{"ab", "cd", "ef abcdef"} << QStringLiteral("bcde") << true
            << QList<qsizetype>{1, 8} << qsizetype(8);
        // The literals are split after \x1e because a hex escape takes every hex digit that
        // follows, and b and c are such digits.
        QTest::newRow("field separator by its picture")
            << QList<QByteArray>{"*a\x1e" "b\x1e" "c####\r\n"} << QStringLiteral("\u241E") << true
            << QList<qsizetype>{2, 4} << qsizetype(4);
        QTest::newRow("no match") << QList<QByteArray>{"hello\r\n"} << QStringLiteral("help")
                                  << true << QList<qsizetype>{} << qsizetype(-1);
        QTest::newRow("case sensitive") << QList<QByteArray>{"Vin vin VIN"} << QStringLiteral("vin")
                                        << true << QList<qsizetype>{4} << qsizetype(4);
        QTest::newRow("either case") << QList<QByteArray>{"Vin vin VIN"} << QStringLiteral("vIn")
                                     << false << QList<qsizetype>{0, 4, 8} << qsizetype(8);
        QTest::newRow("either case, found by the space inside")
            << QList<QByteArray>{"Signal 17 SIGNAL 20 signal"} << QStringLiteral("signal 2")
            << false << QList<qsizetype>{10} << qsizetype(10);
        QTest::newRow("overlapping matches each count")
            << QList<QByteArray>{"aaaaa"} << QStringLiteral("aa") << true
            << QList<qsizetype>{0, 1, 2, 3} << qsizetype(3);
        // The four Polish letters in the first word take two bytes each, so the match is at byte
        // 12, though it is the ninth character.
        QTest::newRow("non-ASCII text")
            << QList<QByteArray>{"zażółć gęślą"} << QStringLiteral("ęśl") << false
            << QList<qsizetype>{12} << qsizetype(12);
        // 700000 + 6 + 348570 bytes make exactly 1048576. The 8 added to the expected offset is
        // the line before it, "before\r\n".
        const QByteArray longLine = QByteArray(700000, 'x') + "NEEDLE" + QByteArray(348570, 'y');
        QTest::newRow("in a line of 1 MB")
            << QList<QByteArray>{"before\r\n", longLine, "\r\n"} << QStringLiteral("needle")
            << false << QList<qsizetype>{8 + 700000} << qsizetype(8 + 700000);
    }
    void searchTheLogBytes() {
        QFETCH(QList<QByteArray>, reads);
        QFETCH(QString, typed);
        QFETCH(bool, caseSensitive);
        QFETCH(QList<qsizetype>, matches);
        QFETCH(qsizetype, last);
        ConsoleLog log;
        for (const QByteArray& r : reads)
            log.append(r);
        LogSearch search(&log);
        // findNeedle() turns what was typed into the bytes to look for, so a picture typed in the
        // box finds the control character.
        search.setNeedle(findNeedle(typed), caseSensitive);
        QCOMPARE(allMatches(search), matches);
        // Backwards from the end gives the last; the count in small steps gives all.
        QCOMPARE(search.previous(log.size()), last);
        // Each call counts one part and tells whether more is left, so the loop runs until the
        // count is complete. ordinal() is asked only after that.
        while (search.countStep(0)) {
        }
        QCOMPARE(search.count(), matches.size());
        // Ordinals start at 1, as the find bar shows them.
        for (int i = 0; i < matches.size(); ++i)
            QCOMPARE(search.ordinal(matches[i]), i + 1);
    }

    void countingGoesOnAsTheLogGrowsAndStartsOverWhenCleared() {
        ConsoleLog log;
        LogSearch search(&log);
        search.setNeedle("OK", true);
        // The single O at the end is half a match and must not count yet.
        log.append("OK\r\nO");
        while (search.countStep(0)) {
        }
        QCOMPARE(search.count(), 1);
        // The log is now "OK\r\nOK\r\nOK" with matches at 0, 4 and 8. A count that went on exactly
        // at the old end would miss the one at 4, whose O had already been passed.
        log.append("K\r\nOK");  // one match spans the two reads
        // The growth alone makes the search unfinished again; the needle was not set anew.
        QVERIFY(search.counting());
        while (search.countStep(0)) {
        }
        QCOMPARE(search.count(), 3);
        log.clear();
        // Drops the three matches counted in the text that is gone before new bytes come, so the
        // new count begins at zero.
        search.restart();
        log.append("no");
        while (search.countStep(0)) {
        }
        QCOMPARE(search.count(), 0);
    }

    // The match to show is looked for in steps, each looking at part of the log: they find what
    // next() and previous() find, on from the top (forwards) or the bottom (backwards) past the
    // end, skip what is hidden, and take several steps over a long stretch without a match.
    void seekInSteps_data() {
        QTest::addColumn<qsizetype>("from");
        QTest::addColumn<bool>("forwards");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qsizetype>("found");
        QTest::addColumn<bool>("manySteps");
        // "OK" at 0 and 5, then 3 MB of x, "OK" at kFar, and a hidden "OK" at kFar + 4.
        const qsizetype far = kFar;
        QTest::newRow("forwards from the top")
            << qsizetype(0) << true << "OK" << qsizetype(0) << false;
        QTest::newRow("forwards from between")
            << qsizetype(1) << true << "OK" << qsizetype(5) << false;
        QTest::newRow("forwards across the long stretch")
            << qsizetype(6) << true << "OK" << far << true;
        QTest::newRow("forwards past the end, on from the top")
            << far + 1 << true << "OK" << qsizetype(0) << true;
        QTest::newRow("backwards from the end, the hidden one skipped")
            << kLogSize << false << "OK" << far << false;
        QTest::newRow("backwards across the long stretch")
            << far << false << "OK" << qsizetype(5) << true;
        QTest::newRow("backwards past the top, on from the bottom")
            << qsizetype(0) << false << "OK" << far << true;
        QTest::newRow("none, after all of it")
            << qsizetype(5) << true << "KO" << LogSearch::kNone << true;
    }
    void seekInSteps() {
        QFETCH(qsizetype, from);
        QFETCH(bool, forwards);
        QFETCH(QString, typed);
        QFETCH(qsizetype, found);
        QFETCH(bool, manySteps);
        ConsoleLog log;
        log.append("OK a OK b");
        log.append(QByteArray(kFar - log.size(), 'x'));
        log.append("OK  OK end");
        QCOMPARE(log.size(), kLogSize);
        LogSearch search(&log);
        search.setNeedle(findNeedle(typed), true);
        search.setHidden([](qsizetype a, qsizetype) { return a == kFar + 4; });
        search.seek(from, forwards);
        QVERIFY(search.seeking());
        int steps = 0;
        qsizetype at = LogSearch::kStillLooking;
        while (at == LogSearch::kStillLooking && steps < 1000) {
            at = search.seekStep(0);
            ++steps;
        }
        QCOMPARE(at, found);
        QVERIFY(!search.seeking());
        QCOMPARE(steps > 1, manySteps);
        // A new needle ends a seek under way.
        search.seek(from, forwards);
        search.setNeedle("x", true);
        QVERIFY(!search.seeking());
        QCOMPARE(search.seekStep(0), LogSearch::kNone);
    }

    // A key in the find bar over a long log returns before the search is done: the match shows
    // once the search, going on between events, finds it, and the count follows it.
    void findGoesOnBetweenEvents() {
        LogView view;
        ConsoleLog log;
        log.append("boot MATCH\r\n");
        const QByteArray chunk(1 << 20, 'x');
        for (int i = 0; i < 64; ++i)
            log.append(chunk);
        view.setLog(&log);
        view.resize(400, 200);
        view.show();
        view.followEnd();
        FindBar bar(&view, &log);
        bar.open();
        auto* edit = control<QLineEdit>(bar, "FindEdit");
        // From the end backwards, past 64 MB without a match: not done when the key returns.
        edit->setText(QStringLiteral("match"));
        QVERIFY(bar.search().seeking());
        QCOMPARE(bar.currentMatch(), -1);
        // A new key: the search starts over for the new text.
        edit->setText(QStringLiteral("matc"));
        QVERIFY(bar.search().seeking());
        QVERIFY(waitFor([&] { return bar.currentMatch() == 5; }, 60000));
        QCOMPARE(view.selectedText(), QStringLiteral("MATC"));
        QVERIFY(waitFor([&] { return !bar.search().counting(); }, 60000));
        QCOMPARE(control<QLabel>(bar, "FindCount")->text(), QStringLiteral("1 of 1"));
    }

    void findBarInTheWindow() {
        WindowFixture f;
        FindBar* bar = control<FindBar>(f.w(), "FindBar1");
        LogView* memo = control<LogView>(f.w(), "Memo");
        QVERIFY(f.connect());
        f.say("boot\r\nsignal 17\r\nSIGNAL 20\r\nuptime 5\r\nsignal 22\r\n");
        clickLog(f.w());
        keyToFocus(Qt::Key_F, Qt::ControlModifier);
        QVERIFY(bar->isVisible());
        QCOMPARE(QApplication::focusWidget(), control<QLineEdit>(bar, "FindEdit"));
        // The caret was put at the top by the click: typing finds from there, either case.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("signal"));
        QCOMPARE(memo->selectedText(), QStringLiteral("signal"));
        // "boot\r\n" takes bytes 0 to 5, so the first "signal" is at 6.
        QCOMPARE(bar->currentMatch(), 6);
        // The total is counted in steps while the event loop runs, so the label is complete only
        // once the search has stopped counting.
        QVERIFY(waitFor([&] { return !bar->search().counting(); }));
        QCOMPARE(control<QLabel>(bar, "FindCount")->text(), QStringLiteral("1 of 3"));
        keyToFocus(Qt::Key_Return);
        QCOMPARE(memo->selectedText(), QStringLiteral("SIGNAL"));
        QCOMPARE(control<QLabel>(bar, "FindCount")->text(), QStringLiteral("2 of 3"));
        keyToFocus(Qt::Key_F3);
        QCOMPARE(control<QLabel>(bar, "FindCount")->text(), QStringLiteral("3 of 3"));
        keyToFocus(Qt::Key_F3);  // on from the top
        QCOMPARE(control<QLabel>(bar, "FindCount")->text(), QStringLiteral("1 of 3"));
        keyToFocus(Qt::Key_Return, Qt::ShiftModifier);  // back past the top to the last
        QCOMPARE(control<QLabel>(bar, "FindCount")->text(), QStringLiteral("3 of 3"));
        keyToFocus(Qt::Key_F3, Qt::ShiftModifier);
        QCOMPARE(control<QLabel>(bar, "FindCount")->text(), QStringLiteral("2 of 3"));
        // The device goes on talking: the view stays on the match and keeps it selected.
        const int top = memo->verticalScrollBar()->value();
        // Sixty more lines would scroll away a view that follows its end, and the match with it.
        for (int i = 0; i < 60; ++i)
            f.say("adc " + QByteArray::number(i) + "\r\n");
        QTest::qWait(50);  // a frame of the view
        QCOMPARE(memo->selectedText(), QStringLiteral("SIGNAL"));
        QCOMPARE(memo->verticalScrollBar()->value(), top);
        // Match case: only the two in lower case.
        control<QCheckBox>(bar, "FindCase")->click();
        // Changing the case option counts again from the start; "SIGNAL" drops out and two matches
        // are left.
        QVERIFY(waitFor([&] { return !bar->search().counting(); }));
        QCOMPARE(bar->search().count(), 2);
        control<QLineEdit>(bar, "FindEdit")->setFocus();
        // No received line has an x, so a needle that contains one finds nothing.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x"));
        QVERIFY(waitFor([&] { return !bar->search().counting(); }));
        QCOMPARE(control<QLabel>(bar, "FindCount")->text(), QStringLiteral("No matches"));
        keyToFocus(Qt::Key_Escape);
        QVERIFY(!bar->isVisible());
        // Escape has to return the focus to the log, or the next key would go to a hidden box.
        QCOMPARE(QApplication::focusWidget(), memo);
        // Nothing of it reached the device or the log.
        QCOMPARE(f.device.read(), QByteArray());
        QCOMPARE(f.dialogs.unexpected, 0);
    }

    void findShowsAMatchDeepInALongLine() {
        WindowFixture f;
        QVERIFY(f.connect());
        const QByteArray line = QByteArray(1 << 20, 'x');
        // MARK replaces four x's, so the line keeps its length of 1048576 bytes and the match is
        // at exactly 600000.
        f.say(line.left(600000) + "MARK" + line.mid(600004) + "\r\nend\r\n");
        clickLog(f.w());
        keyToFocus(Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("MARK"));
        QCOMPARE(control<FindBar>(f.w(), "FindBar1")->currentMatch(), 600000);
        QTest::qWait(50);  // a frame: the view lays out what it shows
        // What the view shows of the line starts shortly before the match, not at its start: a
        // click at the left of the match's row (the connection's marker may stand above it).
        auto* view = control<LogView>(f.w(), "Memo");
        const QRect match = view->characterRect(600000);
        // Asked only after the view had time to lay out its rows. An empty rectangle means the
        // match is not in view.
        QVERIFY(!match.isEmpty());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(4, match.top() + 2));
        const qsizetype top = view->caretPosition();
        // The caret lands on the first byte of the match's row. That has to lie within 1024 bytes
        // before the match; a view that showed the line from its beginning would give a far lower
        // number.
        QVERIFY2(top > 600000 - 1024 && top <= 600000, qPrintable(QString::number(top)));
    }

    // The line index against the plain model, on the cases where a compact index can go wrong:
    // values that do not fit a short step (long lines, time jumps, the clock stepping back), block
    // boundaries (blocks of 256 lines), a line end split over two reads, and clear().
    void lineIndexMatchesThePlainModel_data() {
        QTest::addColumn<QList<QByteArray>>("reads");
        QTest::addColumn<QList<qint64>>("times");  // ms after the test's start; Clear: clear()
        QTest::addColumn<qsizetype>("lines");
        const qint64 Clear = ReferenceLog::Clear;
        // Text made here ends with a line end, after which the log counts one more line, still
        // empty. Ten lines made here are therefore eleven in the log.
        const auto lines = [](int n, const QByteArray& end = "\r\n") {
            QByteArray out;
            for (int i = 0; i < n; ++i)
                out += "line " + QByteArray::number(i) + end;
            return out;
        };
        // One read a line, a second apart: each line has a time of its own.
        const auto timedLines = [](int n, qint64 step) {
            QList<QByteArray> reads;
            QList<qint64> times;
            for (int i = 0; i < n; ++i) {
                reads.append("l" + QByteArray::number(i) + "\n");
                times.append(i * step);
            }
            return std::pair(reads, times);
        };
        const QByteArray longLine(70000, 'x');
        // Four lines: "a", the long one, "b" and "c", where "c" has no line end yet.
        QTest::newRow("a line longer than 65535 bytes")
            << QList<QByteArray>{"a\r\n" + longLine + "\r\nb\n", "c"} << QList<qint64>{0, 10}
            << qsizetype(4);
        // The first read ends 151 lines. The second has no line end: its 140000 bytes wait for the
        // CR of the third, which then ends 200 more. That makes 352 line ends and 353 lines.
        QTest::newRow("long lines between short ones in one block")
            << QList<QByteArray>{lines(100) + longLine + "\n" + lines(50), longLine + longLine,
                                 "\r" + lines(200, "\n")}
            << QList<qint64>{0, 1, 2} << qsizetype(353);
        // Lines of 65535 bytes with their line end, one after the other and after a long one,
        // then one of 65534.
        QTest::newRow("lines of 65535 and 65534 bytes")
            << QList<QByteArray>{QByteArray(65534, 'x') + "\n" + QByteArray(65534, 'y') + "\n" +
                                 longLine + "\n" + QByteArray(65534, 'w') + "\n" +
                                 QByteArray(65533, 'z') + "\r"}
            << QList<qint64>{0} << qsizetype(6);
        // After the first read the second line starts at 65534. The LF that follows belongs to the
        // same line end and moves the start to 65535, so a distance already stored has to change.
        // The last two reads repeat this after a short line.
        QTest::newRow("CR and LF in two reads move a start past 65534")
            << QList<QByteArray>{QByteArray(65533, 'x') + "\r", "\nnext", "\r", "\n"}
            << QList<qint64>{0, 70000, 70001, 70002} << qsizetype(3);
        // The steps are 65535, 1, 134464 and 1 ms, so the largest 16-bit value, a far larger one
        // and the smallest all occur.
        QTest::newRow("time jumps by more than 65 s")
            << QList<QByteArray>{"a\n", "b\n", "c\n", "d\n", "e"}
            << QList<qint64>{0, 65535, 65536, 200000, 200001} << qsizetype(5);
        // The reads at 3000 and 3001 come before the first one and are cut to 5000. 8999 is a step
        // back that stays above it and has to be kept as it is.
        QTest::newRow("the clock steps back")
            << QList<QByteArray>{"a\n", "b\n", "c\n", "d\n", "e\n", "f"}
            << QList<qint64>{5000, 3000, 3001, 9000, 8999, 9100} << qsizetype(6);
        QTest::newRow("the clock jumps, steps back, then on by 65535 ms")
            << QList<QByteArray>{"a\n", "b\n", "c\n", "d"}
            << QList<qint64>{0, 70000, 69000, 69000 + 65535} << qsizetype(4);
        // Both -100000 and 4999 are cut to the first read's 5000, while 5001 between them keeps
        // its own time.
        QTest::newRow("the clock steps back before the first read")
            << QList<QByteArray>{"a\n", "b\n", "c\n", "d"}
            << QList<qint64>{5000, -100000, 5001, 4999} << qsizetype(4);
        // The second line gets the highest time a stamp can hold, 2^32 - 1 ms after the first. The
        // third is back at 7, so a time that was cut must not hold back the ones after it.
        QTest::newRow("the clock jumps past 2^32 ms")
            << QList<QByteArray>{"a\n", "b\n", "c\n"} << QList<qint64>{0, 0x100000000LL + 5, 7}
            << qsizetype(4);
        // Sizes just below, at and above one and two blocks. With 255 line ends there are 256
        // lines, which fill a block; the next line end opens a new one.
        for (const int n : {255, 256, 257, 511, 512, 513}) {
            auto [reads, times] = timedLines(n, 1000);
            QTest::addRow("%d lines a second apart", n) << reads << times << qsizetype(n + 1);
        }
        {
            // Lines 70 s apart: every time is a jump, at the block's first place and elsewhere.
            auto [reads, times] = timedLines(600, 70000);
            QTest::newRow("600 lines 70 s apart") << reads << times << qsizetype(601);
        }
        {
            // The clock steps back right at the block boundaries.
            auto [reads, times] = timedLines(520, 10);
            // There is one read for each line, so times[i] is the time of line i. 255 and 511 are
            // the last places of their blocks, 256 and 512 the first of the next; -5 is cut to the
            // first read's time.
            times[255] = 0;
            times[256] = -5;
            times[257] = 100;
            times[511] = 3;
            times[512] = 2;
            QTest::newRow("the clock steps back at block boundaries")
                << reads << times << qsizetype(521);
        }
        QTest::newRow("CR and LF in two reads across a block boundary")
            << QList<QByteArray>{lines(254) + "x\r", "\n", "y\r", "\nz"}
            << QList<qint64>{0, 1, 2, 3} << qsizetype(257);
        // The first read has five line ends: CR, LF, CR, CR and CR LF. The single CR of the second
        // is not joined by the CR after it, so it is the sixth; CR LF and LF make eight, and nine
        // lines.
        QTest::newRow("lone CR, LF CR and CR CR LF each end lines")
            << QList<QByteArray>{"a\rb\n\rc\r\r\n", "\r", "\r\n\n"} << QList<qint64>{0, 1, 2}
            << qsizetype(9);
        // After the clear the first read is the one at 50, so the one at 20 is cut to 50. Nothing
        // may remain of the long line or of the earlier times.
        QTest::newRow("cleared, then appended")
            << QList<QByteArray>{lines(300) + longLine + "\n", "late\n", {}, "a\r", "\nb\n"}
            << QList<qint64>{10000, 900000, Clear, 50, 20} << qsizetype(3);
        // The read at 0 would be cut to 100000 if the first time outlived the clear.
        QTest::newRow("cleared twice, then appended before the old times")
            << QList<QByteArray>{"a\nb", {}, {}, "c\n"} << QList<qint64>{100000, Clear, Clear, 0}
            << qsizetype(2);
    }
    void lineIndexMatchesThePlainModel() {
        QFETCH(QList<QByteArray>, reads);
        QFETCH(QList<qint64>, times);
        QFETCH(qsizetype, lines);
        ConsoleLog log;
        ReferenceLog ref;
        const qint64 base = QDateTime::currentMSecsSinceEpoch();
        for (int i = 0; i < reads.size(); ++i) {
            // The mark for a clear is handed on unchanged: with the base added, play() would take
            // it for a time.
            play(log, ref, reads[i], times[i] == ReferenceLog::Clear ? times[i] : base + times[i]);
            // Compared after each read, so that states between reads are checked too, such as a CR
            // whose LF has not come, and a failure names the read that caused it.
            const QString diff = differences(log, ref);
            QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("after read %1: ").arg(i) + diff));
        }
        // The count written in the row is a check apart from the model, for a mistake that the
        // model and the log might share.
        QCOMPARE(log.lineCount(), lines);
    }

    // Many random reads, clock steps and clears, compared with the plain model as they go.
    void lineIndexMatchesThePlainModelOverRandomReads_data() {
        QTest::addColumn<uint>("seed");
        for (const uint seed : {1u, 2u, 3u, 4u})
            QTest::addRow("seed %u", seed) << seed;
    }
    void lineIndexMatchesThePlainModelOverRandomReads() {
        QFETCH(uint, seed);
        // The standard fixes the numbers this generator gives for a seed, so a failing seed fails
        // again in the same way.
        std::mt19937 rng(seed);
        const auto chance = [&](int percent) { return int(rng() % 100) < percent; };
        ConsoleLog log;
        ReferenceLog ref;
        qint64 time = QDateTime::currentMSecsSinceEpoch();
        for (int read = 0; read < 3000; ++read) {
            QByteArray bytes;
            if (chance(1)) {
                // 65000 to 66999 bytes without a line end, on both sides of 65535. They extend the
                // line the last read left open.
                bytes = QByteArray(65000 + int(rng() % 2000), 'x');  // about the step's limit
            } else {
                const int n = 1 + int(rng() % 300);
                for (int i = 0; i < n; ++i) {
                    const uint r = rng() % 100;
                    // Out of a hundred bytes about five are CR, five LF and two NUL. Lines stay
                    // short, and a CR often ends one read where the next may begin with LF.
                    bytes += r < 5 ? '\r' : r < 10 ? '\n' : r < 12 ? '\0' : char('a' + r % 26);
                }
            }
            // About one read in fifty steps back by up to 100 s, and some of the others jump by 60
            // to 80 s, on both sides of 65535 ms. The rest move on by less than 50 ms.
            if (chance(2))
                time -= qint64(rng() % 100000);  // the clock steps back
            else if (chance(3))
                time += 60000 + qint64(rng() % 20000);
            else
                time += qint64(rng() % 50);
            // Clears at reads 999 and 1999 only. The last thousand reads stay, so the final
            // comparison has a large log to work on.
            const bool clear = read % 1000 == 999 && read < 2500;
            play(log, ref, bytes, clear ? ReferenceLog::Clear : time);
            // The model scans its whole text for each comparison, so only every hundredth read is
            // compared, besides the last one before a clear and the clear itself.
            if (read % 100 == 0 || read % 1000 == 998 || read % 1000 == 999) {
                const QString diff = differences(log, ref, &rng, 200);
                QVERIFY2(diff.isEmpty(),
                         qPrintable(QStringLiteral("after read %1: ").arg(read) + diff));
            }
        }
        const QString diff = differences(log, ref, &rng, 1000);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        // Makes sure the reads really built a large index, well past one block, and the
        // comparisons did not pass on a nearly empty log.
        QVERIFY(log.lineCount() > 1000);
    }

    void lineTimes_data() {
        QTest::addColumn<QList<QByteArray>>("reads");
        QTest::addColumn<QList<qint64>>("times");  // one per line, -1: no byte yet
        QTest::newRow("lines in one read share its time")
            << QList<QByteArray>{"a\r\nb\r\n"} << QList<qint64>{1000, 1000, -1};
        // The second line begins with "b" at 2000 and keeps that time, though its end comes only
        // with the read at 3000.
        QTest::newRow("a line begins when its first byte comes")
            << QList<QByteArray>{"a\r\n", "b", "c\r\nd"} << QList<qint64>{1000, 2000, 3000};
        // The LF at 2000 still belongs to the first line's end, so it neither starts a line nor
        // changes the first line's time.
        QTest::newRow("CR and LF in two reads end one line")
            << QList<QByteArray>{"a\r", "\nb"} << QList<qint64>{1000, 2000};
        QTest::newRow("empty lines have the time of their line end")
            << QList<QByteArray>{"a\n", "\n\n"} << QList<qint64>{1000, 2000, 2000, -1};
    }
    void lineTimes() {
        QFETCH(QList<QByteArray>, reads);
        QFETCH(QList<qint64>, times);
        ConsoleLog log;
        const qint64 base = QDateTime::currentMSecsSinceEpoch();
        // Read i comes i seconds after the base.
        for (int i = 0; i < reads.size(); ++i)
            log.append(reads[i], base + 1000 * (i + 1) - 1000);
        QList<qint64> got;
        for (qsizetype line = 0; line < log.lineCount(); ++line) {
            const qint64 t = log.lineTime(line);
            // The times are moved so that the first read is 1000, as the rows write it; -1 is kept
            // apart for a line without a byte.
            got.append(t < 0 ? -1 : t - base + 1000);
        }
        QCOMPARE(got, times);
        log.clear();
        QCOMPARE(log.lineTime(0), -1);
    }

    void timestampsShownRememberedAndExported() {
        QTemporaryDir dir;
        const QByteArray said = "first\r\nsecond\x1e\n\r\nlast";
        {
            // This window goes at the end of the block, so the one built after it can know the
            // option only from the stored settings.
            WindowFixture f;
            QVERIFY(!control<LogView>(f.w(), "Memo")->timestampsShown());
            QVERIFY(f.connect());
            const qint64 before = QDateTime::currentMSecsSinceEpoch();
            // Nine bytes are the first line and "se", so "second" comes in two reads and still has
            // to get one stamp.
            f.say(said.left(9));
            f.say(said.mid(9));
            const qint64 after = QDateTime::currentMSecsSinceEpoch();
            control<QAction>(f.w(), "MenuTimestamps")->trigger();
            QVERIFY(control<LogView>(f.w(), "Memo")->timestampsShown());

            const QString path = dir.filePath(QStringLiteral("stamped.txt"));
            f.dialogs.fileNames.enqueue(path);
            control<QAction>(f.w(), "MenuSaveTimestamps")->trigger();
            const QByteArray saved = readFile(path);
            // Each line after its time and "<" (received), then exactly its bytes with its own
            // line end.
            const QRegularExpression stamp(
                QStringLiteral("^(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}) < "));
            QByteArray rest;
            int lines = 0;
            // Takes the file apart without the log's own index. A date and time of 23 characters
            // and " < " make 26, and what follows up to and with the LF is the line. The last line
            // has no LF and runs to the end of the file.
            for (qsizetype at = 0; at < saved.size(); ++lines) {
                const QRegularExpressionMatch m =
                    stamp.match(QString::fromLatin1(saved.mid(at, 26)));
                QVERIFY2(m.hasMatch(), saved.mid(at, 40).constData());
                const QDateTime t =
                    QDateTime::fromString(m.captured(1), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
                // The stamp has to be the time of the read, so it lies between the clock values
                // taken around the two reads, not at the moment of saving.
                QVERIFY(t.toMSecsSinceEpoch() >= before && t.toMSecsSinceEpoch() <= after);
                at += 26;
                qsizetype next = saved.indexOf("\n", at);
                next = next < 0 ? saved.size() : next + 1;
                rest += saved.mid(at, next - at);
                at = next;
            }
            QCOMPARE(lines, 4);  // first, second␞, the empty line, last
            QCOMPARE(rest, said);
            // Memo > Save is unchanged: the bytes alone.
            const QString plain = dir.filePath(QStringLiteral("plain.txt"));
            f.dialogs.fileNames.enqueue(plain);
            control<QAction>(f.w(), "MenuItem8")->trigger();
            QCOMPARE(readFile(plain), said);
        }
        // The option is remembered by the next window.
        WindowFixture again;
        QVERIFY(control<LogView>(again.w(), "Memo")->timestampsShown());
        QVERIFY(control<QAction>(again.w(), "MenuTimestamps")->isChecked());
        // Turned off again to check that this is stored as well. It also leaves the setting off
        // for the tests that follow.
        control<QAction>(again.w(), "MenuTimestamps")->trigger();
        QVERIFY(!QSettings(QStringLiteral("velkortools"), QStringLiteral("velkortools"))
                     .value(QStringLiteral("console/timestamps"))
                     .toBool());
    }

    // Each way of writing the log out offers the device's name and the day, in the folder last
    // saved to, and a name typed without a suffix gets ".log"; a name with one keeps it.
    void logFilesNamedAndSuffixed_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("Save") << "MenuItem8"
                              << "session"
                              << "session.log";
        QTest::newRow("Save with Timestamps") << "MenuSaveTimestamps"
                                              << "stamped"
                                              << "stamped.log";
        QTest::newRow("Save Transcript") << "SaveTranscript"
                                         << "transcript"
                                         << "transcript.log";
        QTest::newRow("Record") << "MenuRecord"
                                << "recording"
                                << "recording.log";
        QTest::newRow("own suffix kept") << "MenuItem8"
                                         << "notes.txt"
                                         << "notes.txt";
    }
    void logFilesNamedAndSuffixed() {
        QFETCH(QString, action);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QTemporaryDir dir;
        WindowFixture f;
        QVERIFY(f.connect());
        f.say("*Pump-7 hall####\r\nhello\r\n");
        f.dialogs.fileNames.enqueue(dir.filePath(typed));
        control<QAction>(f.w(), action)->trigger();
        // A recording holds only what comes after its start, so it needs bytes of its own and a
        // stop before the file is looked at.
        if (action == QLatin1String("MenuRecord")) {
            f.say("more\r\n");
            control<QAction>(f.w(), "MenuStopRecording")->trigger();
        }
        QVERIFY2(QFileInfo(dir.filePath(written)).isFile(), qPrintable(written));
        // The name as typed must not exist beside the one with the suffix, except where both are
        // the same.
        QVERIFY(!QFileInfo::exists(dir.filePath(typed)) || typed == written);
        QVERIFY(readFile(dir.filePath(written)).contains("hello") ||
                action == QLatin1String("MenuRecord"));
        // The next save opens where this one went, offering the day's name.
        f.dialogs.fileNames.enqueue(QString());
        control<QAction>(f.w(), "MenuItem8")->trigger();
        const QString offered = f.dialogs.last(QStringLiteral("save"))->initial;
        QCOMPARE(QFileInfo(offered).absolutePath(),
                 QFileInfo(dir.filePath(written)).absolutePath());
        QVERIFY2(QFileInfo(offered).fileName().endsWith(QDate::currentDate().toString(Qt::ISODate) +
                                                        QStringLiteral(".log")),
                 qPrintable(offered));
    }

    void controlCharactersShown_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("dim");  // 'd' under each unit drawn dim
        QTest::addColumn<QString>("copied");
        QTest::newRow("field separator") << QByteArray(
                                                "a\x1e"
                                                "b")
                                         << QStringLiteral("a\u241Eb") << QStringLiteral(".d.")
                                         << QStringLiteral(
                                                "a\x1e"
                                                "b");
        QTest::newRow("SOH, tab, ESC, DEL")
            << QByteArray("\x01\t\x1b\x7f") << QStringLiteral("\u2401\u2409\u241B\u2421")
            << QStringLiteral("dddd") << QStringLiteral("\x01\t\x1b\x7f");
        // The length is given because a text literal alone would end at the NUL. The clipboard
        // gets the replacement character in its place.
        QTest::newRow("NUL") << QByteArray("\0z", 2) << QStringLiteral("\u2400z")
                             << QStringLiteral("d.") << QStringLiteral("\uFFFDz");
        // An invalid byte takes two places on the screen, both dim, but is copied as one
        // replacement character. So positions shown and characters copied do not run in step.
        QTest::newRow("invalid byte as hex")
            << QByteArray(
                   "x\xff"
                   "y")
            << QStringLiteral("xFFy") << QStringLiteral(".dd.") << QStringLiteral("x\uFFFDy");
        // C5 opens a two-byte UTF-8 sequence that 1E cannot complete. Only C5 is shown as hex, and
        // 1E keeps its own symbol and is not swallowed.
        QTest::newRow("cut sequence as hex, then a symbol")
            << QByteArray("\xc5\x1e") << QStringLiteral("C5\u241E") << QStringLiteral("ddd")
            << QStringLiteral("\uFFFD\x1e");
        QTest::newRow("text as it is") << QByteArray("ł\xe2\x82\xac") << QStringLiteral("ł€")
                                       << QStringLiteral("..") << QStringLiteral("ł€");
    }
    void controlCharactersShown() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        QFETCH(QString, dim);
        QFETCH(QString, copied);
        std::vector<int> offsets;
        std::vector<std::pair<int, int>> symbols;
        QCOMPARE(decodeForDisplay(bytes.constData(), bytes.size(), &offsets, &symbols), shown);
        // Each symbol is a start and a length in units of the shown text. Painting them as d over
        // dots gives one string to compare, with gaps and wrong lengths in plain sight.
        QString marks(shown.size(), QLatin1Char('.'));
        for (const auto& [from, length] : symbols)
            marks.replace(from, length, QString(length, QLatin1Char('d')));
        QCOMPARE(marks, dim);
        // The offsets end with one for the end of the text, equal to the number of bytes, so a
        // position after the last character also leads back to a byte.
        QCOMPARE(offsets.back(), bytes.size());

        // In the window: copy gives the characters, Save the bytes.
        WindowFixture f;
        QVERIFY(f.connect());
        f.say(bytes);
        control<LogView>(f.w(), "Memo")->selectAll();
        control<LogView>(f.w(), "Memo")->copy();
        QCOMPARE(QApplication::clipboard()->text(), copied);
        QTemporaryDir dir;
        f.dialogs.fileNames.enqueue(dir.filePath(QStringLiteral("log.txt")));
        control<QAction>(f.w(), "MenuItem8")->trigger();
        QCOMPARE(readFile(dir.filePath(QStringLiteral("log.txt"))), bytes);
    }

    void hexRows_data() {
        QTest::addColumn<qsizetype>("offset");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("masked");  // bits of the bytes shown as dots
        QTest::newRow("full row") << qsizetype(0x10)
                                  << QByteArray(
                                         "OK\r\n*a\x1e"
                                         "b\x00\xff\x7f"
                                         "0123z",
                                         16)
                                  << QStringLiteral(
                                         "00000010  4F 4B 0D 0A 2A 61 1E 62  00 FF 7F 30 "
                                         "31 32 33 7A  OK..*a.b...0123z")
                                  << 0;
        QTest::newRow("short last row") << qsizetype(0x1234560) << QByteArray("ab")
                                        << QStringLiteral("01234560  61 62") +
                                               QString(45, QLatin1Char(' ')) + QStringLiteral("ab")
                                        << 0;
        QTest::newRow("secrets as dots, across the middle and at the end")
            << qsizetype(0) << QByteArray("pin=43210000000x")
            << QStringLiteral(
                   "00000000  70 69 6E 3D \u2022\u2022 \u2022\u2022 \u2022\u2022 \u2022\u2022  "
                   "\u2022\u2022 30 30 30 30 30 30 \u2022\u2022  "
                   "pin=\u2022\u2022\u2022\u2022\u2022000000\u2022")
            << 0x81f0;
    }
    void hexRows() {
        QFETCH(qsizetype, offset);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, row);
        QFETCH(int, masked);
        QCOMPARE(HexView::formatRow(offset, bytes.constData(), static_cast<int>(bytes.size()),
                                    quint16(masked)),
                 row);
    }

    void hexViewOfSelectionOrWholeLog() {
        WindowFixture f;
        QVERIFY(f.connect());
        f.say("abc\r\ndef\r\n");
        control<QAction>(f.w(), "MenuHexView")->trigger();
        QVERIFY(control<QDialog>(f.w(), "HexDialog")->isVisible());
        HexView* hex = control<HexView>(f.w(), "HexView1");
        // Without a selection the range is the whole log, here 10 bytes, and it grows as bytes
        // come in.
        QCOMPARE(hex->rangeFrom(), 0);
        QCOMPARE(hex->rangeTo(), 10);
        f.say("more");  // the whole log grows in view
        QCOMPARE(hex->rangeTo(), 14);
        // Selects "def", bytes 5 to 7; the end of a range is the first byte after it.
        control<LogView>(f.w(), "Memo")->showRange(5, 8);
        control<QAction>(f.w(), "MenuHexView")->trigger();
        QCOMPARE(hex->rangeFrom(), 5);
        QCOMPARE(hex->rangeTo(), 8);
        control<QAction>(f.w(), "MenuItem7")->trigger();  // emptied: nothing left to show
        QCOMPARE(hex->rangeTo(), 0);
        // grab() paints the view, so this goes through the drawing code with an empty range.
        QVERIFY(!hex->grab().isNull());
    }

    void recordingHoldsEveryByteAcrossClearAndUnplug() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("rec.log"));
        WindowFixture f;
        QVERIFY(f.connect());
        f.say("before recording\r\n");
        f.dialogs.fileNames.enqueue(path);
        control<QAction>(f.w(), "MenuRecord")->trigger();
        QVERIFY(f.w().recorder().active());
        QVERIFY(control<QLabel>(f.w(), "RecordStatus")->isVisible());
        QVERIFY(control<QLabel>(f.w(), "RecordStatus")->text().contains(path));

        // Starts empty, as the bytes received before the recording must not be in the file.
        QByteArray expected;
        const auto say = [&](const QByteArray& b) {
            f.say(b);
            expected += b;
            // Written at once: the file holds it without any flush or stop.
            QCOMPARE(readFile(path), expected);
        };
        say("one\r\n*a\x1e"
            "b\xff\r\n");
        // Memo > Clear empties the log, not the recording.
        control<QAction>(f.w(), "MenuItem7")->trigger();
        QCOMPARE(f.w().log().size(), 0);
        // CR and LF come in two reads with a write to the file after each; nothing may be added,
        // joined or changed between them.
        say("two\r");
        say("\nthree");
        // Closing the other end of the pseudo-terminal is what the program sees as the device
        // going away. The wait is needed because it notices this only in its event loop.
        f.device.closeMaster();  // unplugged
        QVERIFY(waitFor([&] { return !f.w().session().link().isOpen(); }, 5000));
        QVERIFY(f.w().recorder().active());
        // A new pair with a path of its own, so the recording has to go on over a different port
        // than the one it began with.
        PtyPair replugged;
        control<PortComboBox>(f.w(), "ComBox")->setEditText(replugged.slavePath());
        control<QPushButton>(f.w(), "OpenComBtn")->click();
        QVERIFY(f.w().session().link().isOpen());
        replugged.write("four\r\n");
        // These bytes are written straight to the new device, so the test waits until they are in
        // the log before it looks further.
        QVERIFY(waitFor([&] { return f.w().log().bytes().endsWith("four\r\n"); }));
        expected += "four\r\n";
        control<QAction>(f.w(), "MenuStopRecording")->trigger();
        QVERIFY(!f.w().recorder().active());
        QVERIFY(!control<QLabel>(f.w(), "RecordStatus")->isVisible());
        f.say("");  // nothing more is recorded
        replugged.write("five");
        // "five" in the log proves that the bytes did arrive, so their absence from the file is
        // due to the stop.
        QVERIFY(waitFor([&] { return f.w().log().bytes().endsWith("five"); }));
        QCOMPARE(readFile(path), expected);
    }

    void recordingFileThatBecomesUnwritable_data() {
        // The file reaches the largest size the system lets this process write (RLIMIT_FSIZE).
        QTest::addColumn<QByteArray>("already");  // in the file before recording starts
        QTest::addColumn<qint64>("sizeLimit");
        QTest::addColumn<QByteArray>("kept");  // in the file afterwards
        // The file already has the three bytes the limit allows, so the first write fails outright
        // and its old content stays.
        QTest::newRow("full before the first byte")
            << QByteArray("old") << qint64(3) << QByteArray("old");
        // Three old bytes and a limit of 13 leave room for ten of the eighteen that come. The
        // write succeeds in part, and those ten stay in the file.
        QTest::newRow("full in the middle of a read")
            << QByteArray("old") << qint64(13) << QByteArray("old0123456789");
    }
    void recordingFileThatBecomesUnwritable() {
        QFETCH(QByteArray, already);
        QFETCH(qint64, sizeLimit);
        QFETCH(QByteArray, kept);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("rec.log"));
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(already);
        }
        WindowFixture f;
        QVERIFY(f.connect());
        f.dialogs.fileNames.enqueue(path);
        control<QAction>(f.w(), "MenuRecord")->trigger();
        QVERIFY(f.w().recorder().active());
        // By default the system ends a process that writes past this limit with SIGXFSZ. With the
        // signal ignored the write fails with an error, which is the case the recorder has to
        // handle.
        rlimit old{};
        ::getrlimit(RLIMIT_FSIZE, &old);
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit lower = old;
        // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft
        // one again without special rights.
        lower.rlim_cur = static_cast<rlim_t>(sizeLimit);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &lower), 0);
        // The limit holds for the whole process, so it is in force for this one read only and is
        // lifted before anything else has to write a file.
        f.say("0123456789abcdef\r\n");
        ::setrlimit(RLIMIT_FSIZE, &old);
        QVERIFY(!f.w().recorder().active());
        QVERIFY(!control<QLabel>(f.w(), "RecordStatus")->isVisible());
        QVERIFY(!control<QAction>(f.w(), "MenuStopRecording")->isEnabled());
        const auto* notice = f.dialogs.last(QStringLiteral("notice"));
        QVERIFY(notice);
        QVERIFY2(notice->text.startsWith(QStringLiteral("Recording to \"%1\" stopped: ").arg(path)),
                 qPrintable(notice->text));
        // The link goes on, and so does the log.
        QVERIFY(f.w().session().link().isOpen());
        f.say("still here");
        QCOMPARE(f.w().log().bytes(), QByteArray("0123456789abcdef\r\nstill here"));
        QCOMPARE(readFile(path), kept);
        // The read after the failure must not bring a second notice, since the recording has
        // ended.
        QCOMPARE(f.dialogs.count(QStringLiteral("notice")), 1);
    }

    // The log view shows the whole conversation, the code as dots; Memo > Save still writes the
    // device's bytes alone, while the transcript holds both directions and the markers, secrets
    // as they were sent.
    void transcriptBesideTheReceivedBytes() {
        QTemporaryDir dir;
        WindowFixture f;
        auto* view = control<LogView>(f.w(), "Memo");
        QVERIFY(f.connect());
        // Queued before the prompt arrives, because the box opens and takes its answer while the
        // prompt is handled.
        f.dialogs.inputs.enqueue(QStringLiteral("4321"));  // the login box the prompt opens
        f.say("OK ready\r\n----");
        QCOMPARE(f.device.read(), QByteArray("4321\r\n"));
        f.say("\r\nOK\r\n");
        control<QComboBox>(f.w(), "ComboBox")->setEditText(QStringLiteral("outs"));
        control<QPushButton>(f.w(), "SendBtn")->click();
        // The command line ends its lines with CR alone, the login with CR LF. Both show as
        // ordinary lines in the view and in the transcript.
        QCOMPARE(f.device.read(), QByteArray("outs\r"));
        f.say("ERROR bad\r\n");
        QCOMPARE(control<QStatusBar>(f.w(), "StatusBar1")->currentMessage(),
                 QStringLiteral("ERROR bad"));
        const QByteArray received = "OK ready\r\n----\r\nOK\r\nERROR bad\r\n";
        QCOMPARE(f.w().log().bytes(), received);

        // One dot for each of the four characters of the code.
        const QString dots(4, QChar(0x2022));
        QString shown = view->shownText();
        // Only the end is compared, since the marker for the connection stands above it.
        QVERIFY2(shown.endsWith("OK ready\n----\n> " + dots + "\nOK\n> outs\nERROR bad\n"),
                 qPrintable(shown));
        QVERIFY(!shown.contains(QStringLiteral("4321")));
        auto* showSecrets = control<QAction>(f.w(), "ShowSecrets");
        QVERIFY(showSecrets->isCheckable() && !showSecrets->isChecked());
        showSecrets->trigger();
        // The code was hidden only in the display, so switching the option also reveals what was
        // sent before.
        QVERIFY(view->shownText().contains(QStringLiteral("\n> 4321\n")));

        const QString plain = dir.filePath(QStringLiteral("plain.log"));
        f.dialogs.fileNames.enqueue(plain);
        control<QAction>(f.w(), "MenuItem8")->trigger();
        QCOMPARE(readFile(plain), received);

        const QString transcript = dir.filePath(QStringLiteral("both.log"));
        f.dialogs.fileNames.enqueue(transcript);
        control<QAction>(f.w(), "SaveTranscript")->trigger();
        // Split at LF only, so a CR stays at the end of its record and can be checked.
        QList<QByteArray> records = readFile(transcript).split('\n');
        QCOMPARE(records.takeLast(), QByteArray());  // the last line's own end
        const QRegularExpression time(
            QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} $"));
        QList<QByteArray> rest;
        for (const QByteArray& record : records) {
            // A date and time of 23 characters and one space make 24; the sign for the direction
            // comes after them.
            QVERIFY2(time.match(QString::fromLatin1(record.left(24))).hasMatch(),
                     record.constData());
            rest.append(record.mid(24));
        }
        // The prompt had no line end when the code went out, yet it forms one record, placed
        // before the code. The CR LF that came later completes that record and does not make an
        // empty one after "> 4321".
        const QList<QByteArray> expected{"* Connected to " + f.device.slavePath().toUtf8(),
                                         "< OK ready\r",
                                         "< ----\r",
                                         "> 4321\r",
                                         "< OK\r",
                                         "> outs\r",
                                         "< ERROR bad\r"};
        QCOMPARE(rest, expected);

        // Clear empties the commands and markers too.
        control<QAction>(f.w(), "MenuItem7")->trigger();
        QCOMPARE(view->shownText(), QString());
    }

    // After a Find has brought an old line into view, the log follows its end again as soon as
    // the user goes back there, by any way, or a new connection starts.
    void followingResumesAfterFind_data() {
        QTest::addColumn<QString>("way");
        for (const char* way : {"End key", "scroll to the bottom", "New data below",
                                "closing the Find bar", "a new connection"})
            QTest::newRow(way) << QString::fromLatin1(way);
    }
    void followingResumesAfterFind() {
        QFETCH(QString, way);
        WindowFixture f;
        auto* view = control<LogView>(f.w(), "Memo");
        auto* bar = control<FindBar>(f.w(), "FindBar1");
        QVERIFY(f.connect());
        QByteArray lines = "boot OLDLINE\r\n";
        for (int i = 0; i < 200; ++i)
            lines += "adc " + QByteArray::number(i) + "\r\n";
        f.say(lines);
        QVERIFY(waitFor([&] { return showsTheEnd(view); }));
        clickLog(f.w());
        keyToFocus(Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("OLDLINE"));
        QCOMPARE(bar->currentMatch(), 5);
        QTest::qWait(50);  // a frame
        QVERIFY(!view->following());
        QVERIFY(view->verticalScrollBar()->value() < view->verticalScrollBar()->maximum());

        if (way == QLatin1String("End key")) {
            view->setFocus();
            keyToFocus(Qt::Key_End);
        } else if (way == QLatin1String("scroll to the bottom")) {
            view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
        } else if (way == QLatin1String("New data below")) {
            f.say("more\r\n");
            auto* mark = view->findChild<QToolButton*>(QStringLiteral("NewDataMark"));
            QVERIFY(waitFor([&] { return mark->isVisible(); }));
            mark->click();
        } else if (way == QLatin1String("closing the Find bar")) {
            keyToFocus(Qt::Key_Escape);
            QVERIFY(!bar->isVisible());
        } else {
            control<QPushButton>(f.w(), "OpenComBtn")->click();
            QVERIFY(!f.w().session().link().isOpen());
            QVERIFY(f.connect());
        }
        for (int i = 0; i < 50; ++i)
            f.say("new " + QByteArray::number(i) + "\r\n");
        QVERIFY2(waitFor([&] { return showsTheEnd(view); }), qPrintable(way));
        QCOMPARE(f.dialogs.unexpected, 0);
    }

    // Auto Refresh marks its reads, and the session the blocks that answer them: the view can
    // leave both out, while the log, the transcript and every file keep them.
    void automaticReadsLeftOutOfTheViewOnly() {
        QTemporaryDir dir;
        WindowFixture f;
        auto* view = control<LogView>(f.w(), "Memo");
        auto* hide = control<QAction>(f.w(), "MenuHideAutomatic");
        QVERIFY(hide->isCheckable() && !hide->isChecked());
        QVERIFY(f.connect());
        const QString recorded = dir.filePath(QStringLiteral("recorded.log"));
        f.dialogs.fileNames.enqueue(recorded);
        control<QAction>(f.w(), "MenuRecord")->trigger();
        // Entering the page reads what it shows: the user's doing, shown.
        selectPage(f.w(), QStringLiteral("ControlPanel"));
        QCOMPARE(f.device.read(), QByteArray("setread\r\ninpread\r\n"));
        f.say(settingsBlock(settingsFields()) + readingsBlock("ENTRY"));
        // One tick of Auto Refresh, and its answer.
        control<QCheckBox>(f.w(), "AutoRefresh")->click();
        auto* timer = control<QTimer>(f.w(), "TimerAutoRefresh");
        timer->stop();  // the ticks are the test's
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
        QCOMPARE(f.device.read(), QByteArray("inpread\r\n"));
        f.say("signal 17\r\n" + readingsBlock("AUTO") + "OK between\r\n");
        // The user's own refresh, and a block nobody asked for.
        control<QPushButton>(f.w(), "odswiez")->click();
        QCOMPARE(f.device.read(), QByteArray("inpread\r\n"));
        f.say(readingsBlock("MANUAL") + readingsBlock("UNASKED") + "OK after\r\n");
        const QByteArray all = f.w().log().bytes();
        QVERIFY(all.contains("AUTO"));

        const QString before = view->shownText();
        const qsizetype rowsBefore = view->shownRowCount();
        QCOMPARE(occurrences(before, QStringLiteral("> inpread")), 3);
        QVERIFY(before.contains(QStringLiteral("AUTO")));
        hide->trigger();
        QVERIFY(view->automaticHidden());
        const QString after = view->shownText();
        QCOMPARE(occurrences(after, QStringLiteral("> inpread")), 2);
        QVERIFY2(!after.contains(QStringLiteral("AUTO")), qPrintable(after));
        for (const char* kept :
             {"ENTRY", "MANUAL", "UNASKED", "signal 17", "OK between", "OK after"})
            QVERIFY2(after.contains(QLatin1String(kept)), kept);
        QCOMPARE(view->shownRowCount(), rowsBefore - 2);  // the command and its block's line
        // The caret steps over the line left out, both ways.
        const ConsoleLog& log = f.w().log();
        const auto lineText = [&](qsizetype offset) {
            const qsizetype line = log.lineAt(offset);
            return log.bytes().mid(log.lineStart(line), log.lineEnd(line) - log.lineStart(line));
        };
        view->select(all.indexOf("signal 17"), all.indexOf("signal 17"));
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Down);
        QCOMPARE(lineText(view->caretPosition()), QByteArray("OK between"));
        QTest::keyClick(view, Qt::Key_Up);
        QCOMPARE(lineText(view->caretPosition()), QByteArray("signal 17"));
        // What is left out is not found either.
        clickLog(f.w());
        keyToFocus(Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("AUTO"));
        auto* bar = control<FindBar>(f.w(), "FindBar1");
        QVERIFY(waitFor([&] { return !bar->search().counting() && !bar->search().seeking(); }));
        QCOMPARE(bar->search().count(), 0);
        QCOMPARE(bar->currentMatch(), -1);
        keyToFocus(Qt::Key_Escape);

        // Everything saved keeps every byte and every command.
        QCOMPARE(f.w().log().bytes(), all);
        const QString plain = dir.filePath(QStringLiteral("plain.log"));
        f.dialogs.fileNames.enqueue(plain);
        control<QAction>(f.w(), "MenuItem8")->trigger();
        QCOMPARE(readFile(plain), all);
        const QString transcript = dir.filePath(QStringLiteral("both.log"));
        f.dialogs.fileNames.enqueue(transcript);
        control<QAction>(f.w(), "SaveTranscript")->trigger();
        const QByteArray saved = readFile(transcript);
        QCOMPARE(saved.count("> inpread\r\n"), 3);
        QVERIFY(saved.contains("AUTO"));
        control<QAction>(f.w(), "MenuStopRecording")->trigger();
        QCOMPARE(readFile(recorded), all);
        control<QAction>(f.w(), "MenuHexView")->trigger();
        auto* hex = control<HexView>(f.w(), "HexView1");
        QCOMPARE(hex->rangeFrom(), 0);
        QCOMPARE(hex->rangeTo(), all.size());
        control<QDialog>(f.w(), "HexDialog")->close();

        // Shown again at once, and the choice is remembered.
        hide->trigger();
        QCOMPARE(view->shownText(), before);
        hide->trigger();
        WindowFixture again;
        QVERIFY(control<QAction>(again.w(), "MenuHideAutomatic")->isChecked());
        QVERIFY(control<LogView>(again.w(), "Memo")->automaticHidden());
        control<QAction>(again.w(), "MenuHideAutomatic")->trigger();
        QCOMPARE(f.dialogs.unexpected, 0);
    }
};

QTEST_MAIN(ConsoleToolsTest)
#include "test_consoletools.moc"
