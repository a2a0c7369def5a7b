// The log model and its view: line index, display decoding, selection, copy, following the end.
#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>

#include "app/consolelog.h"
#include "widgets/logview.h"

namespace {
// A view of `log`, 400 by 200, on screen.
bool shown(LogView& view, const ConsoleLog& log) {
    view.setLog(&log);
    view.resize(400, 200);
    view.show();
    return QTest::qWaitForWindowExposed(&view);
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
        QTest::keyClick(&view, Qt::Key_Home);
        QTest::keyClick(&view, Qt::Key_Down);
        QTest::keyClick(&view, Qt::Key_End, Qt::ShiftModifier);
        QCOMPARE(view.selectedText(), QStringLiteral("second line"));
        QTest::keyClick(&view, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(view.selectedText(), QStringLiteral("second lin"));

        QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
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
};

QTEST_MAIN(LogViewTest)
#include "test_logview.moc"
