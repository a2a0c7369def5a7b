// What assistive technology finds in the window, through Qt's accessibility interfaces: a name for
// every control a user operates on every page, the console log's text, and nothing of the hidden
// Scheduler page.
#include <QAccessible>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRandomGenerator>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "device/consolelog.h"
#include "support/fixture.h"
#include "widgets/findbar.h"
#include "widgets/logview.h"
#include "widgets/logviewaccessible.h"

namespace {

// The roles of what a user operates: buttons, edits, boxes, lists, tables, tabs, menu entries.
bool operated(QAccessible::Role role) {
    switch (role) {
        case QAccessible::PushButton:
        case QAccessible::ButtonMenu:
        case QAccessible::ButtonDropDown:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::ComboBox:
        case QAccessible::EditableText:
        case QAccessible::SpinBox:
        case QAccessible::List:
        case QAccessible::Table:
        case QAccessible::Tree:
        case QAccessible::PageTab:
        case QAccessible::MenuItem:
            return true;
        default:
            return false;
    }
}

// The name a screen reader says for a control: its own, or where it has none, that of the label
// that labels it. On Linux Qt gives a combo box its current text as its name and names it through
// the label relation instead, so a name that is only the value shown is no name.
QString spokenName(QAccessibleInterface* iface) {
    QString name = iface->text(QAccessible::Name).trimmed();
    if (iface->role() == QAccessible::ComboBox && name == iface->text(QAccessible::Value).trimmed())
        name.clear();
    if (name.isEmpty()) {
        for (const auto& [label, relation] : iface->relations(QAccessible::Label)) {
            Q_UNUSED(relation);
            if (label && !(name = label->text(QAccessible::Name).trimmed()).isEmpty())
                break;
        }
    }
    return name;
}

// The control for a message: its objectName, or its owner's with its place.
QString describe(QAccessibleInterface* iface) {
    QStringList path;
    for (QAccessibleInterface* i = iface; i && path.size() < 4; i = i->parent()) {
        if (QObject* o = i->object(); o && !o->objectName().isEmpty()) {
            path.prepend(o->objectName());
            break;
        }
        path.prepend(i->object() ? QString::fromLatin1(i->object()->metaObject()->className())
                                 : QStringLiteral("(item)"));
    }
    return QStringLiteral("%1 [role 0x%2]")
        .arg(path.join(QLatin1Char('/')))
        .arg(int(iface->role()), 0, 16);
}

// Everything shown from `iface` down, as the accessibility tree has it.
void collectShown(QAccessibleInterface* iface, QList<QAccessibleInterface*>* out) {
    if (!iface || iface->state().invisible)
        return;
    out->append(iface);
    for (int i = 0; i < iface->childCount(); ++i)
        collectShown(iface->child(i), out);
}

QAccessibleTextInterface* logText(QWidget* log) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(log);
    return iface ? iface->textInterface() : nullptr;
}

// Brings `page` to the front as a user's click would, but with the tab widget's signals held, so
// the page asks the device for nothing.
void bringToFront(QTabWidget* pages, QWidget* page) {
    const QSignalBlocker hold(pages);
    pages->setCurrentWidget(page);
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

  private slots:
    void everyControlOfEveryPageIsNamed() {
        WindowFixture f;
        control<FindBar>(f.w(), "FindBar1")->open();
        auto* pages = control<QTabWidget>(f.w(), "PageControl");
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&f.w());
        QVERIFY(window);
        QStringList unnamed;
        QSet<QString> seen;
        int pagesWalked = 0;
        const auto check = [&](QAccessibleInterface* root) {
            QList<QAccessibleInterface*> shown;
            collectShown(root, &shown);
            for (QAccessibleInterface* iface : shown) {
                if (QObject* o = iface->object())
                    seen.insert(o->objectName());
                if (operated(iface->role()) && spokenName(iface).isEmpty() &&
                    !unnamed.contains(describe(iface)))
                    unnamed.append(describe(iface));
            }
            return shown.size();
        };
        for (int i = 0; i < pages->count(); ++i) {
            if (!pages->isTabVisible(i))
                continue;
            bringToFront(pages, pages->widget(i));
            QVERIFY(pages->widget(i)->isVisible());
            QVERIFY(check(window) > 20);
            QVERIFY2(seen.contains(pages->widget(i)->objectName()),
                     qPrintable(pages->widget(i)->objectName()));
            ++pagesWalked;
        }
        // The menus, each opened.
        for (QAction* entry : control<QMenuBar>(f.w(), "MainMenu")->actions()) {
            QMenu* menu = entry->menu();
            if (!menu)
                continue;
            menu->popup(f.w().mapToGlobal(QPoint(10, 10)));
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            QVERIFY(check(QAccessible::queryAccessibleInterface(menu)) > 1);
            menu->hide();
        }
        QCOMPARE(pagesWalked, 6);
        // The walk reached the controls that matter most, so an empty list means something.
        for (const char* name : {"ComBox", "OpenComBtn", "ComboBox", "SendBtn", "Memo",
                                 "StringGrid1", "AutoRefresh", "ListBox1", "MemoDesinpd", "EdURL",
                                 "EdAPN", "ListBoxNumRead1", "Edit1", "FindEdit", "FindNext"})
            QVERIFY2(seen.contains(QString::fromLatin1(name)), name);
        QVERIFY2(unnamed.isEmpty(), qPrintable(QStringLiteral("without a name: ") +
                                               unnamed.join(QStringLiteral("; "))));
    }

    void controlsAreNamedForWhatTheyAre() {
        WindowFixture f;
        const auto nameOf = [&](const char* objectName) {
            return spokenName(QAccessible::queryAccessibleInterface(control(f.w(), objectName)));
        };
        QCOMPARE(nameOf("Memo"), QStringLiteral("Console log"));
        QCOMPARE(nameOf("StringGrid1"), QStringLiteral("Readings"));
        // The port box and the command line: the boxes and the edits inside them, where the
        // typing happens and the keyboard focus is reported.
        for (const char* box : {"ComBox", "ComboBox"}) {
            auto* combo = control<QComboBox>(f.w(), box);
            QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(combo->lineEdit());
            QVERIFY(edit);
            QCOMPARE(edit->role(), QAccessible::EditableText);
            QVERIFY2(!spokenName(edit).isEmpty(), box);
            QVERIFY2(spokenName(edit) != combo->currentText(), box);
        }
        QCOMPARE(nameOf("ComBox"), QStringLiteral("Enter COM port number:"));
    }

    void theHiddenSchedulerPageIsNotShown() {
        WindowFixture f;
        auto* pages = control<QTabWidget>(f.w(), "PageControl");
        QWidget* scheduler = control(f.w(), "Scheduler");
        QVERIFY(!pages->isTabVisible(pages->indexOf(scheduler)));
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&f.w());
        auto* tabBar = pages->findChild<QTabBar*>();
        QVERIFY(tabBar);
        QAccessibleInterface* tabs = QAccessible::queryAccessibleInterface(tabBar);
        QVERIFY(tabs);
        for (int i = 0; i < pages->count(); ++i) {
            if (!pages->isTabVisible(i))
                continue;
            bringToFront(pages, pages->widget(i));
            QAccessibleInterface* page = QAccessible::queryAccessibleInterface(scheduler);
            QVERIFY(page);
            QVERIFY(page->state().invisible);
            QList<QAccessibleInterface*> shown;
            collectShown(window, &shown);
            QStringList pageTabs;
            for (QAccessibleInterface* iface : shown) {
                QVERIFY2(!iface->object() ||
                             (iface->object() != scheduler &&
                              !scheduler->isAncestorOf(qobject_cast<QWidget*>(iface->object()))),
                         qPrintable(describe(iface)));
                if (iface->role() == QAccessible::PageTab)
                    pageTabs.append(iface->text(QAccessible::Name));
            }
            // The tab list offers the six pages a user can reach, and only them.
            QCOMPARE(
                pageTabs,
                QStringList({QStringLiteral("Control Panel"), QStringLiteral("Events Config"),
                             QStringLiteral("General Settings"), QStringLiteral("GSM Settings"),
                             QStringLiteral("Number Settings"), QStringLiteral("Console")}));
            // Asked directly, the tab bar has no tab for it either.
            for (int k = 0; k < tabs->childCount(); ++k) {
                QAccessibleInterface* tab = tabs->child(k);
                QVERIFY(tab);
                if (tab->role() == QAccessible::PageTab)
                    QVERIFY2(tab->text(QAccessible::Name) != QLatin1String("Scheduler") ||
                                 tab->state().invisible,
                             "the Scheduler tab is offered");
            }
        }
        // Nor can its tab be pressed through assistive technology.
        QAccessibleInterface* hiddenTab = tabs->child(pages->indexOf(scheduler));
        QVERIFY(hiddenTab);
        QVERIFY(hiddenTab->actionInterface());
        const int before = pages->currentIndex();
        {
            const QSignalBlocker hold(pages);
            hiddenTab->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        }
        QCOMPARE(pages->currentIndex(), before);
        QVERIFY(!scheduler->isVisible());
    }

    void theLogReadsTheLastLineThatArrived() {
        WindowFixture f;
        QVERIFY(f.connect());
        auto* memo = control<LogView>(f.w(), "Memo");
        f.say("VERSION\r\nVelkor 3 firmware 2.17\r\n");
        QTest::qWait(50);  // one frame
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(memo);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::EditableText);
        QVERIFY(iface->state().readOnly);
        QVERIFY(iface->state().multiLine);
        QAccessibleTextInterface* text = logText(memo);
        QVERIFY(text);
        const int count = text->characterCount();
        QCOMPARE(count, int(memo->plainText().size()));
        QCOMPARE(text->text(0, count), memo->plainText());
        int start = -1, end = -1;
        QCOMPARE(text->textBeforeOffset(count, QAccessible::LineBoundary, &start, &end),
                 QStringLiteral("Velkor 3 firmware 2.17"));
        QCOMPARE(text->text(start, end), QStringLiteral("Velkor 3 firmware 2.17"));
        QCOMPARE(text->textAtOffset(count - 3, QAccessible::LineBoundary, &start, &end),
                 QStringLiteral("Velkor 3 firmware 2.17"));
        QCOMPARE(end, count - 1);

        // A line that arrives later is read as the last one, without its end yet.
        f.say("OK");
        QTest::qWait(50);
        QCOMPARE(text->characterCount(), count + 2);
        QCOMPARE(text->textAtOffset(count, QAccessible::LineBoundary, &start, &end),
                 QStringLiteral("OK"));
        QCOMPARE(start, count);
        QCOMPARE(end, count + 2);
    }

    // The text read out is the text the view shows, whatever bytes arrived and however split.
    void theLogTextIsTheViewsText_data() {
        QTest::addColumn<QList<QByteArray>>("reads");
        QTest::newRow("crlf split over reads") << QList<QByteArray>{"ab\r", "\ncd\r", "\n"};
        QTest::newRow("lone cr, cr cr lf, lf") << QList<QByteArray>{"a\rb\r\r\nc\nd\n\r"};
        QTest::newRow("utf-8 split over reads")
            << QList<QByteArray>{"za\xc5", "\xbc\xc3\xb3\xc5\x82\xc4", "\x87\r\n"};
        QTest::newRow("a surrogate pair, split")
            << QList<QByteArray>{"x\xf0\x9f", "\x98\x80y\xf0\x9f\x98\x80\r\n"};
        QTest::newRow("invalid bytes, nul, cut sequence")
            << QList<QByteArray>{QByteArray("\xff\x80\0\xc0\x80 \xe2\x82", 9), "\r\n\xe2"};
        QByteArray mixed;
        for (int i = 0; i < 3000; ++i)
            mixed +=
                "line " + QByteArray::number(i) + (i % 7 ? " zażółć\r\n" : " \xf0\x9f\x98\x80\n");
        QTest::newRow("many lines") << QList<QByteArray>{mixed.left(40001), mixed.mid(40001)};
        QTest::newRow("a long line")
            << QList<QByteArray>{"head\r\n", QByteArray(100000, 'x'), "\xc5\x82 tail"};
    }
    void theLogTextIsTheViewsText() {
        QFETCH(QList<QByteArray>, reads);
        installAccessibleInterfaces();  // as the window does before it builds its widgets
        ConsoleLog log;
        LogView view;
        view.setLog(&log);
        view.resize(400, 200);
        view.show();
        QAccessibleTextInterface* text = logText(&view);
        QVERIFY(text);
        for (const QByteArray& r : reads) {
            log.append(r);
            view.logChanged();
            // Asked after each read, as a screen reader may be.
            const QString shown = view.plainText();
            QCOMPARE(text->characterCount(), int(shown.size()));
            QCOMPARE(text->text(0, int(shown.size())), shown);
        }
        const QString shown = view.plainText();
        const int n = int(shown.size());
        // Every line, by its offsets.
        const QStringList lines = shown.split(QLatin1Char('\n'));
        int at = 0;
        for (const QString& line : lines) {
            int start = -1, end = -1;
            const QString got = text->textAtOffset(at, QAccessible::LineBoundary, &start, &end);
            if (line.size() <= 60000) {
                QCOMPARE(got, line);
                QCOMPARE(start, at);
                QCOMPARE(end, at + int(line.size()));
            } else {
                // A very long line is read by the part of it around the offset.
                QCOMPARE(start, at);
                QVERIFY(got.size() >= 30000 && got.size() < line.size());
                QCOMPARE(got, shown.mid(start, end - start));
                const int middle = at + int(line.size()) / 2;
                QCOMPARE(text->textAtOffset(middle, QAccessible::LineBoundary, &start, &end),
                         shown.mid(start, end - start));
                QVERIFY(start < middle && middle < end);
            }
            at += int(line.size()) + 1;
        }
        // Pieces at random places.
        QRandomGenerator random(7);
        for (int k = 0; k < 200; ++k) {
            const int a = random.bounded(n + 1);
            const int b = a + random.bounded(std::min(n - a, 300) + 1);
            QCOMPARE(text->text(a, b), shown.mid(a, b - a));
        }
        // Caret and selection, in the same offsets.
        view.selectAll();
        int start = -1, end = -1;
        QCOMPARE(text->selectionCount(), 1);
        text->selection(0, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, n);
        view.followEnd();
        QCOMPARE(text->selectionCount(), 0);
        QCOMPARE(text->cursorPosition(), n);
    }

    void selectionAndCaretFromAssistiveTechnology() {
        installAccessibleInterfaces();  // as the window does before it builds its widgets
        ConsoleLog log;
        LogView view;
        view.setLog(&log);
        view.resize(400, 200);
        view.show();
        log.append("first line\r\nsecond \xc5\x82ine\r\nthird");
        view.logChanged();
        QTest::qWait(50);
        QAccessibleTextInterface* text = logText(&view);
        QVERIFY(text);
        // "second łine" starts at 11.
        text->setSelection(0, 11, 18);
        QCOMPARE(view.selectedText(), QStringLiteral("second "));
        text->setSelection(0, 11, 22);
        QCOMPARE(view.selectedText(), QStringLiteral("second \u0142ine"));
        QVERIFY(!view.following());
        text->removeSelection(0);
        QVERIFY(!view.hasSelection());
        text->setCursorPosition(19);
        QCOMPARE(text->cursorPosition(), 19);
        QCOMPARE(view.caretPosition(), qsizetype(12 + 7 + 2));  // after "ł", two bytes
        int start = -1, end = -1;
        QCOMPARE(text->textAtOffset(19, QAccessible::WordBoundary, &start, &end),
                 QStringLiteral("\u0142ine"));
        QCOMPARE(start, 18);
        QCOMPARE(end, 22);
        QCOMPARE(text->textAtOffset(19, QAccessible::CharBoundary, &start, &end),
                 QStringLiteral("i"));
        QCOMPARE(text->textAfterOffset(19, QAccessible::LineBoundary, &start, &end),
                 QStringLiteral("third"));
        QCOMPARE(start, 23);
    }

    // A question about the end of a long log costs what the answer holds, not what the log does.
    void theLastLineOfALongLogIsCheap() {
        installAccessibleInterfaces();  // as the window does before it builds its widgets
        ConsoleLog log;
        LogView view;
        view.setLog(&log);
        view.resize(400, 200);
        view.show();
        QByteArray block;
        for (int i = 0; i < 1000; ++i)
            block +=
                "*inpread 12.5 0 1 0 1 \xc2\xb0"
                "C " +
                QByteArray::number(i) + "\r\n";
        while (log.size() < 48 * 1024 * 1024)
            log.append(block);
        view.logChanged();
        QAccessibleTextInterface* text = logText(&view);
        QVERIFY(text);
        QVERIFY(text->characterCount() > 0);  // the first question may look over the whole log

        QElapsedTimer t;
        t.start();
        const QString whole = view.plainText();
        const qint64 wholeNs = t.nsecsElapsed();

        log.append("LAST LINE\r\n");
        view.logChanged();
        t.restart();
        const int count = text->characterCount();
        int start = -1, end = -1;
        const QString last = text->textBeforeOffset(count, QAccessible::LineBoundary, &start, &end);
        const QString tail = text->text(count - 10, count);
        const qint64 askedNs = t.nsecsElapsed();
        QCOMPARE(last, QStringLiteral("LAST LINE"));
        QCOMPARE(tail, QStringLiteral("LAST LINE\n"));
        QCOMPARE(count, int(whole.size()) + 10);
        QVERIFY2(askedNs * 50 < wholeNs, qPrintable(QStringLiteral("%1 ns for the last line, %2 ns "
                                                                   "for the whole text")
                                                        .arg(askedNs)
                                                        .arg(wholeNs)));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
