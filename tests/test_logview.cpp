// The log model and its view: line index, display decoding, selection, copy, following the end.
#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <QDateTime>
#include <QRegularExpression>
#include <random>

#include "device/consolelog.h"
#include "device/indexruns.h"
#include "support/resident.h"
#include "widgets/logview.h"

namespace {
using Runs = QList<QPair<qsizetype, qsizetype>>;

// A view of `log`, 400 by 200, on screen.
bool shown(LogView& view, const ConsoleLog& log) {
    view.setLog(&log);
    view.resize(400, 200);
    view.show();
    view.activateWindow();
    return QTest::qWaitForWindowActive(&view);
}

// The view's "new data below" mark, shown while data arrived out of view.
bool markShown(const LogView& view) {
    const auto* mark = view.findChild<QWidget*>(QStringLiteral("NewDataMark"));
    return mark && mark->isVisible();
}

// Appends `count` numbered lines from `from` and lets the view take them in.
void feed(ConsoleLog& log, LogView& view, int from, int count) {
    for (int i = from; i < from + count; ++i)
        log.append("line " + QByteArray::number(i) + "\r\n");
    view.logChanged();
    QTest::qWait(50);  // one frame
}

// A left-button drag over the viewport from `a` to `b`, as the window system delivers it.
void drag(LogView& view, QPoint a, QPoint b) {
    QWidget* port = view.viewport();
    QTest::mousePress(port, Qt::LeftButton, {}, a);
    QMouseEvent move(QEvent::MouseMove, QPointF(b), port->mapToGlobal(QPointF(b)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(port, &move);
    QTest::mouseRelease(port, Qt::LeftButton, {}, b);
}
}  // namespace

class LogViewTest : public QObject {
    Q_OBJECT
  private slots:
    void lineIndex_data() {
        QTest::addColumn<QList<QByteArray>>("appends");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("crlf") << QList<QByteArray>{"a\r\nb"} << QStringList{"a", "b"};
        QTest::newRow("crlf split over appends")
            << QList<QByteArray>{"a\r", "\nb"} << QStringList{"a", "b"};
        QTest::newRow("lone cr then text")
            << QList<QByteArray>{"a\r", "b"} << QStringList{"a", "b"};
        QTest::newRow("lf only, trailing")
            << QList<QByteArray>{"a\nb\n"} << QStringList{"a", "b", ""};
        QTest::newRow("cr cr lf") << QList<QByteArray>{"a\r\r\nb"} << QStringList{"a", "", "b"};
        QTest::newRow("empty") << QList<QByteArray>{} << QStringList{""};
    }
    void lineIndex() {
        QFETCH(QList<QByteArray>, appends);
        QFETCH(QStringList, lines);
        ConsoleLog log;
        for (const QByteArray& a : appends)
            log.append(a);
        QStringList got;
        for (qsizetype i = 0; i < log.lineCount(); ++i)
            got.append(QString::fromUtf8(
                log.bytes().mid(log.lineStart(i), log.lineEnd(i) - log.lineStart(i))));
        QCOMPARE(got, lines);
        for (qsizetype i = 0; i < log.lineCount(); ++i)
            QCOMPARE(log.lineAt(log.lineStart(i)), i);
    }

    void displayDecoding_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("offsets");
        QTest::newRow("ascii") << QByteArray("ab") << QStringLiteral("ab") << QList<int>{0, 1, 2};
        QTest::newRow("two-byte") << QByteArray("\xc5\x82x") << QStringLiteral("łx")
                                  << QList<int>{0, 2, 3};
        QTest::newRow("four-byte: a surrogate pair")
            << QByteArray("\xf0\x9f\x98\x80") << QStringLiteral("\U0001F600")
            << QList<int>{0, 0, 4};
        QTest::newRow("invalid byte") << QByteArray(
                                             "\xff"
                                             "a")
                                      << QStringLiteral("\uFFFDa") << QList<int>{0, 1, 2};
        QTest::newRow("cut sequence at the end")
            << QByteArray("a\xc5") << QStringLiteral("a\uFFFD") << QList<int>{0, 1, 2};
        QTest::newRow("overlong") << QByteArray("\xc0\x80") << QStringLiteral("\uFFFD\uFFFD")
                                  << QList<int>{0, 1, 2};
        QTest::newRow("nul") << QByteArray("\0x", 2) << QStringLiteral("\uFFFDx")
                             << QList<int>{0, 1, 2};
    }
    void displayDecoding() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(QList<int>, offsets);
        std::vector<int> got;
        QCOMPARE(decodeForDisplay(bytes.constData(), bytes.size(), &got), text);
        QCOMPARE(QList<int>(got.begin(), got.end()), offsets);
    }

    void selectionByMouseAndKeyboard() {
        ConsoleLog log;
        LogView view;
        QVERIFY(shown(view, log));
        log.append("first line\r\nsecond line\r\nthird");
        view.logChanged();
        QTest::qWait(50);  // one frame: the view lays out and paints

        // Drag over the first line from its very left to far right.
        QWidget* port = view.viewport();
        const int y = 3 + view.fontMetrics().height() / 2;
        QTest::mousePress(port, Qt::LeftButton, {}, QPoint(1, y));
        QMouseEvent move(QEvent::MouseMove, QPointF(390, y), port->mapToGlobal(QPointF(390, y)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(port, &move);
        QTest::mouseRelease(port, Qt::LeftButton, {}, QPoint(390, y));
        QCOMPARE(view.selectedText(), QStringLiteral("first line"));

        // Down, then Shift+End selects the rest of the second line.
        QCOMPARE(QApplication::focusWidget(), &view);  // the click gave it the keyboard
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ShiftModifier);
        QCOMPARE(view.selectedText(), QStringLiteral("second line"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(view.selectedText(), QStringLiteral("second lin"));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("first line\nsecond line\nthird"));

        // Following the end drops the selection and puts the caret last.
        view.followEnd();
        QVERIFY(!view.hasSelection());
        QCOMPARE(view.caretPosition(), log.size());
    }

    void followsTheEndOfALongLog() {
        ConsoleLog log;
        LogView view;
        QVERIFY(shown(view, log));
        for (int i = 0; i < 5000; ++i)
            log.append("line " + QByteArray::number(i) + "\r\n");
        view.logChanged();
        view.followEnd();
        QTest::qWait(50);
        QScrollBar* bar = view.verticalScrollBar();
        QCOMPARE(bar->maximum(), 5001 - bar->pageStep());
        QCOMPARE(bar->value(), bar->maximum());
        // The user scrolls up: new lines do not pull the view down until it follows again.
        bar->setValue(10);
        log.append("more\r\n");
        view.logChanged();
        QTest::qWait(50);
        QCOMPARE(bar->value(), 10);
        view.followEnd();
        QTest::qWait(50);
        QCOMPARE(bar->value(), bar->maximum());
        // A megabyte without a line end is shown by its tail, and painting it is no trouble.
        log.append(QByteArray(1 << 20, 'x') + "TAIL");
        view.logChanged();
        QTest::qWait(50);
        const QImage shot = view.grab().toImage();
        QVERIFY(!shot.isNull());
        QVERIFY(view.plainText().endsWith(QStringLiteral("xTAIL")));
    }

    // While the user reads (scrolled up, or holding a selection) new data moves nothing and drops
    // nothing, and a mark says it is there; each way back to the end follows again.
    void readingHoldsTheView_data() {
        QTest::addColumn<QString>("hold");    // "wheel" up, or a "selection" at the end
        QTest::addColumn<QString>("resume");  // "scroll" to the end, "End", "Ctrl+End", "mark"
        for (const char* hold : {"wheel", "selection"})
            for (const char* resume : {"scroll", "End", "Ctrl+End", "mark"})
                QTest::addRow("%s, then %s", hold, resume) << hold << resume;
    }
    void readingHoldsTheView() {
        QFETCH(QString, hold);
        QFETCH(QString, resume);
        ConsoleLog log;
        LogView view;
        QVERIFY(shown(view, log));
        QScrollBar* bar = view.verticalScrollBar();
        feed(log, view, 0, 200);
        QVERIFY(view.following());
        QCOMPARE(bar->value(), bar->maximum());
        QVERIFY(!markShown(view));

        QWidget* port = view.viewport();
        QString selected;
        if (hold == QLatin1String("wheel")) {
            const QPointF at(50, 50);
            QWheelEvent wheel(at, port->mapToGlobal(at), QPoint(), QPoint(0, 360), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(port, &wheel);
            QVERIFY(bar->value() < bar->maximum());
        } else {
            const int y = port->height() / 2;
            drag(view, QPoint(1, y), QPoint(port->width() - 5, y + 30));
            selected = view.selectedText();
            QVERIFY(selected.startsWith(QStringLiteral("line ")));
        }
        const int held = bar->value();
        QVERIFY(!view.following());
        feed(log, view, 200, 100);
        QCOMPARE(bar->value(), held);
        QCOMPARE(view.selectedText(), selected);
        QVERIFY(markShown(view));

        if (resume == QLatin1String("scroll")) {
            bar->setValue(bar->maximum());
        } else if (resume == QLatin1String("mark")) {
            QTest::mouseClick(view.findChild<QWidget*>(QStringLiteral("NewDataMark")),
                              Qt::LeftButton);
        } else {
            view.setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_End,
                            resume == QLatin1String("End") ? Qt::NoModifier : Qt::ControlModifier);
        }
        QTest::qWait(50);
        QVERIFY(!markShown(view));
        if (hold == QLatin1String("selection") && resume == QLatin1String("scroll")) {
            // The selection is kept; with it the view stays put.
            QCOMPARE(view.selectedText(), selected);
            return;
        }
        QVERIFY(view.following());
        feed(log, view, 300, 10);
        QCOMPARE(bar->value(), bar->maximum());
        QVERIFY(!markShown(view));
        QVERIFY(view.plainText().endsWith(QStringLiteral("line 309\n")));
    }

    // The log grows in place: its bytes never move (so nothing is copied or remapped as it
    // grows), they stay exact, and only what it holds becomes resident.
    void logGrowsInPlace() {
        QByteArray chunk(1 << 20, 'x');
        std::mt19937 rng(3);
        for (qsizetype i = 0; i < chunk.size(); i += 1 + qsizetype(rng() % 97))
            chunk[i] = "\r\n\n"[rng() % 3];
        constexpr int kChunks = 96;
        const double before = residentMb();
        ConsoleLog log;
        log.append(chunk.left(1000));
        const char* const start = log.data();
        quint64 sum = 0, expected = 0;
        for (int i = 0; i < kChunks; ++i) {
            log.append(chunk);
            QVERIFY(log.data() == start);
            QVERIFY(log.bytes().constData() == start);
            // Every byte that came is there, once more at each read.
            sum += static_cast<quint64>(log.bytes()[log.size() - 1 - (i * 7919) % chunk.size()]);
            expected += static_cast<quint64>(chunk[chunk.size() - 1 - (i * 7919) % chunk.size()]);
        }
        QCOMPARE(sum, expected);
        QCOMPARE(log.size(), 1000 + qsizetype(kChunks) * chunk.size());
        QCOMPARE(log.bytes().size(), log.size());
        QVERIFY(log.bytes().startsWith(chunk.left(1000)));
        QVERIFY(log.view().endsWith(chunk));
        QCOMPARE(log.view().sliced(1000 + 40 * chunk.size(), chunk.size()), QByteArrayView(chunk));
        // The byte after the log reads as zero, as after a QByteArray's own bytes.
        QCOMPARE(log.data()[log.size()], '\0');
        if (before > 0) {
            const double grown = residentMb() - before;
            QVERIFY2(grown < kChunks * 1.25 + 32, qPrintable(QString::number(grown)));
        }
        // Emptied, the same range takes the next bytes; none of the old ones show through.
        log.clear();
        QVERIFY(log.isEmpty() && log.bytes().isEmpty());
        log.append("new\r\n");
        QVERIFY(log.data() == start);
        QCOMPARE(log.bytes(), QByteArray("new\r\n"));
        QCOMPARE(log.data()[log.size()], '\0');
        QCOMPARE(log.lineCount(), 2);
    }

    // The set of lines left out of the view, counted and stepped over.
    void indexRuns_data() {
        QTest::addColumn<Runs>("runs");
        QTest::addColumn<qsizetype>("upTo");  // indices 0 .. upTo - 1 are checked
        QTest::newRow("none") << Runs{} << qsizetype(10);
        QTest::newRow("one at the start") << Runs{{0, 3}} << qsizetype(10);
        QTest::newRow("adjacent runs merge") << Runs{{2, 4}, {4, 6}, {8, 9}} << qsizetype(12);
        QTest::newRow("an overlap is cut") << Runs{{2, 6}, {4, 8}, {8, 8}} << qsizetype(12);
        QTest::newRow("many singles") << Runs{{1, 2}, {3, 4}, {5, 6}, {7, 8}} << qsizetype(12);
    }
    void indexRuns() {
        QFETCH(Runs, runs);
        QFETCH(qsizetype, upTo);
        IndexRuns set;
        std::vector<bool> in(static_cast<size_t>(upTo), false);
        for (const auto& [first, end] : runs) {
            set.add(first, end);
            for (qsizetype i = first; i < end; ++i)
                in[static_cast<size_t>(i)] = true;
        }
        qsizetype hidden = 0;
        std::vector<qsizetype> outside;
        for (qsizetype i = 0; i < upTo; ++i) {
            QCOMPARE(set.countBefore(i), hidden);
            QCOMPARE(set.contains(i), bool(in[size_t(i)]));
            qsizetype next = i;
            while (next < upTo && in[size_t(next)])
                ++next;
            QCOMPARE(set.nextOutside(i), next);
            qsizetype previous = i;
            while (previous >= 0 && in[size_t(previous)])
                --previous;
            QCOMPARE(set.previousOutside(i), previous);
            if (in[size_t(i)])
                ++hidden;
            else
                outside.push_back(i);
        }
        QCOMPARE(set.total(), hidden);
        for (std::size_t n = 0; n < outside.size(); ++n)
            QCOMPARE(set.nthOutside(qsizetype(n)), outside[n]);
    }

    // The gutter gives each line the local time its first byte came, to the millisecond, and
    // has room for it.
    void gutterShowsMilliseconds_data() {
        QTest::addColumn<qint64>("ms");
        const qint64 noon = QDateTime(QDate(2026, 3, 9), QTime(12, 34, 56)).toMSecsSinceEpoch();
        QTest::newRow("whole second") << noon;
        QTest::newRow("7 ms") << noon + 7;
        QTest::newRow("999 ms") << noon + 999;
        QTest::newRow("the epoch") << qint64(0);
    }
    void gutterShowsMilliseconds() {
        QFETCH(qint64, ms);
        ConsoleLog log;
        log.append("first\r\n", ms);
        log.append("second\r\n", ms + 1001);
        LogView view;
        QVERIFY(shown(view, log));
        view.setTimestampsShown(true);
        const QString first = view.gutterText(log.lineTime(0));
        QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d{3}$"))
                    .match(first)
                    .hasMatch());
        QCOMPARE(first,
                 QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("HH:mm:ss.zzz")));
        QCOMPARE(
            view.gutterText(log.lineTime(1)),
            QDateTime::fromMSecsSinceEpoch(ms + 1001).toString(QStringLiteral("HH:mm:ss.zzz")));
        QCOMPARE(view.gutterText(log.lineTime(0)), first);  // again, after another second
        // The text starts right of the widest time.
        const QRect character = (QTest::qWait(50), view.characterRect(0));
        QVERIFY(!character.isEmpty());
        QVERIFY(character.left() >= view.fontMetrics().horizontalAdvance(first));
    }
};

QTEST_MAIN(LogViewTest)
#include "test_logview.moc"
