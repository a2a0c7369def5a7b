// The console's command line on its own: Enter hands the line on as typed, the lines sent are
// recalled with Up and Down as in a shell, and the drop-down offers them too. Every key goes to
// the widget holding the focus, after a click gave it the focus.
#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <iterator>

#include "support/click.h"
#include "widgets/commandline.h"

namespace {
// A window holding a command line, whose sent lines are taken as the main window takes them:
// each is noted, added to the history, and the line is emptied.
struct Console {
    QWidget window;
    // The window is the line's parent and deletes it, so nothing here frees it. The initializer
    // passes &window, which is why window has to be declared first.
    CommandLine* line = new CommandLine(&window);
    QStringList sent;

    Console() {
        auto* column = new QVBoxLayout(&window);
        column->addWidget(line);
        // The line itself is the context object, so the connection ends with it. The lambda keeps
        // a pointer to this Console, which therefore has to stay where it was built.
        QObject::connect(line, &CommandLine::lineEntered, line, [this](const QString& text) {
            sent.append(text);
            // Noted in sent without any filter, while addToHistory() decides for itself what to
            // keep. The rows about empty and repeated lines depend on that difference: there sent
            // holds more than the history does.
            line->addToHistory(text);
            line->setEditText(QString());
        });
        window.resize(400, 80);
    }

    // Shows the window and clicks into the line a few pixels from its left edge, where the
    // window system delivers the click.
    bool focusByClick() {
        window.show();
        // QApplication::focusWidget() is null while no window of the program is active, and the
        // steps send their keys to whatever it returns. So the window has to be active before the
        // click.
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        clickAt(line);
        // An editable combo box is the focus proxy of the line edit inside it, so a click on the
        // text leaves the focus on the combo box. Keys sent there pass through its own key
        // handling before they reach the text.
        return QApplication::focusWidget() == line;
    }

    QStringList items() const {
        QStringList all;
        for (int i = 0; i < line->count(); ++i)
            all.append(line->itemText(i));
        return all;
    }

    // Opens the drop-down and clicks its row `row`.
    bool pick(int row) {
        line->showPopup();
        QAbstractItemView* list = line->view();
        // The drop-down is a top-level window of its own. Until it is exposed its rows may have no
        // final place, and the click below could miss.
        if (!QTest::qWaitForWindowExposed(list->window()))
            return false;
        // visualRect() is in viewport coordinates, so the click has to go to the viewport and not
        // to the list or its window.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(row, 0)).center());
        // Choosing a row closes the drop-down. One that is still open means the click chose
        // nothing, and the step fails.
        return !list->window()->isVisible();
    }
};

// A key as a step names it: "<KpUp>" is looked up as "KpUp". Names have to differ, since the
// lookup takes the first match.
struct Key {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
// The keypad's arrows have the same key codes as the others and differ only in the modifier, while
// its Enter has a code of its own. A handler that compares modifiers exactly would miss the keypad
// rows.
const Key kKeys[] = {
    {"Up", Qt::Key_Up, Qt::NoModifier},
    {"Down", Qt::Key_Down, Qt::NoModifier},
    {"KpUp", Qt::Key_Up, Qt::KeypadModifier},
    {"KpDown", Qt::Key_Down, Qt::KeypadModifier},
    {"Return", Qt::Key_Return, Qt::NoModifier},
    {"Enter", Qt::Key_Enter, Qt::KeypadModifier},
    {"Backspace", Qt::Key_Backspace, Qt::NoModifier},
    {"Left", Qt::Key_Left, Qt::NoModifier},
    {"Home", Qt::Key_Home, Qt::NoModifier},
};
}  // namespace

// Each row of keys_data() runs keys() once with a new Console, so no history passes from one case
// to the next.
class CommandLineTest : public QObject {
    Q_OBJECT
  private slots:
    // What keeps the line exactly as typed.
    void settings() {
        CommandLine line;
        QVERIFY(line.isEditable());
        // The completer an editable combo box has by default completes inline and ignores case.
        // Typing "ver" after "VERSION" was sent could then send something other than what was
        // typed.
        QCOMPARE(line.completer(), nullptr);
        // With another policy Return would make the combo box insert the text by itself, on top of
        // the row that addToHistory() adds.
        QCOMPARE(line.insertPolicy(), QComboBox::NoInsert);
        // A combo box drops rows past maxCount, so a lower limit would lose sent lines without a
        // word.
        QCOMPARE(line.maxCount(), INT_MAX);
        // A line edit cuts text at 32767 characters unless told otherwise. lineEdit() is null for
        // a combo box that cannot be edited, so isEditable() is checked first.
        QCOMPARE(line.lineEdit()->maxLength(), INT_MAX);
    }

    // The steps of a case, separated by "|": typed text, a key in angle brackets, "<Pick N>"
    // (row N of the drop-down clicked) or "<Set TEXT>" (the program puts TEXT in the line).
    // "STEP -> TEXT" also checks that the line then shows TEXT ("STEP ->": the empty line).
    void keys_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QStringList>("sent");
        // Kept apart from history because the two can differ: after a, b, b the drop-down has
        // three rows while Up and Down recall only a and b.
        QTest::addColumn<QStringList>("items");    // the drop-down
        QTest::addColumn<QStringList>("history");  // what Up and Down recall

        QTest::newRow("Up to the oldest and no further, Down to the empty line")
            << QStringLiteral(
                   "a | <Return> -> | b | <Return> -> | <Up> -> b | <Up> -> a | "
                   "<Up> -> a | <Down> -> b | <Down> -> | <Down> ->")
            << QStringList{"a", "b"} << QStringList{"a", "b"} << QStringList{"a", "b"};
        // The first Up has to put the unsent "x" aside, and Down past "b" brings it back. A
        // further Down changes nothing, and the next Up starts at "b" again.
        QTest::newRow("Down past the newest gives back the line being typed")
            << QStringLiteral(
                   "a | <Return> | b | <Return> | x | <Up> -> b | <Up> -> a | "
                   "<Down> -> b | <Down> -> x | <Down> -> x | <Up> -> b")
            << QStringList{"a", "b"} << QStringList{"a", "b"} << QStringList{"a", "b"};
        // Typing 2 on the recalled "b" makes "b2" the line being typed and drops the place in the
        // history. The next Up gives "c", the newest, and not "a", the one before "b"; going down
        // past "c" returns "b2".
        QTest::newRow("typing after Up starts again from the newest")
            << QStringLiteral(
                   "a | <Return> | b | <Return> | c | <Return> | <Up> -> c | <Up> -> b | "
                   "2 -> b2 | <Up> -> c | <Up> -> b | <Down> -> c | <Down> -> b2")
            << QStringList{"a", "b", "c"} << QStringList{"a", "b", "c"}
            << QStringList{"a", "b", "c"};
        QTest::newRow("deleting after Up starts again from the newest")
            << QStringLiteral(
                   "a | <Return> | b | <Return> | <Up> -> b | <Up> -> a | "
                   "<Backspace> -> | <Up> -> b | <Down> ->")
            << QStringList{"a", "b"} << QStringList{"a", "b"} << QStringList{"a", "b"};
        // The text is "b" again after the Backspace, just as it was recalled. Comparing texts
        // would therefore miss the edit: Up would give "a" where "c" is expected.
        QTest::newRow("an edit undone by hand still starts again from the newest")
            << QStringLiteral(
                   "a | <Return> | b | <Return> | c | <Return> | <Up> -> c | <Up> -> b | "
                   "x -> bx | <Backspace> -> b | <Up> -> c | <Down> -> b | <Down> -> b")
            << QStringList{"a", "b", "c"} << QStringList{"a", "b", "c"}
            << QStringList{"a", "b", "c"};
        // Left and Home leave the place in the history alone, so Up goes on from "b" to "a".
        QTest::newRow("moving the cursor is no edit")
            << QStringLiteral(
                   "a | <Return> | b | <Return> | c | <Return> | <Up> -> c | <Up> -> b | "
                   "<Left> -> b | <Home> -> b | <Up> -> a | <Down> -> b | <Down> -> c | "
                   "<Down> ->")
            << QStringList{"a", "b", "c"} << QStringList{"a", "b", "c"}
            << QStringList{"a", "b", "c"};
        QTest::newRow("sending a recalled line starts again from the newest")
            << QStringLiteral(
                   "a | <Return> | b | <Return> | <Up> -> b | <Up> -> a | <Return> -> | "
                   "<Up> -> a | <Up> -> b | <Up> -> a")
            << QStringList{"a", "b", "a"} << QStringList{"a", "b", "a"}
            << QStringList{"a", "b", "a"};
        // Three lines go out and three rows appear in the drop-down, but the second "b" equals the
        // newest entry and adds none to the history. Only a direct repeat is dropped: a, b, a in
        // the case above keeps all three.
        QTest::newRow("the same line twice in a row is recalled once")
            << QStringLiteral(
                   "a | <Return> | b | <Return> | b | <Return> | <Up> -> b | <Up> -> a | "
                   "<Up> -> a | <Down> -> b | <Down> ->")
            << QStringList{"a", "b", "b"} << QStringList{"a", "b", "b"} << QStringList{"a", "b"};
        QTest::newRow("a line recalled and sent again is kept once")
            << QStringLiteral("a | <Return> | <Up> -> a | <Return> | <Up> -> a | <Up> -> a")
            << QStringList{"a", "a"} << QStringList{"a", "a"} << QStringList{"a"};
        QTest::newRow("empty lines go out and are not kept")
            << QStringLiteral(
                   "<Return> -> | a | <Return> | <Return> | <Up> -> a | <Up> -> a | "
                   "<Down> ->")
            << QStringList{"", "a", ""} << QStringList{"a"} << QStringList{"a"};
        QTest::newRow("with no history Up and Down keep the line")
            << QStringLiteral("x | <Up> -> x | <Down> -> x") << QStringList{} << QStringList{}
            << QStringList{};
        QTest::newRow("Down while typing keeps the line")
            << QStringLiteral("a | <Return> | x | <Down> -> x | <Up> -> a | <Down> -> x")
            << QStringList{"a"} << QStringList{"a"} << QStringList{"a"};
        QTest::newRow("keypad Enter and the keypad's arrows")
            << QStringLiteral(
                   "a | <Enter> -> | b | <Enter> -> | <KpUp> -> b | <KpUp> -> a | "
                   "<KpDown> -> b | <KpDown> ->")
            << QStringList{"a", "b"} << QStringList{"a", "b"} << QStringList{"a", "b"};
        QTest::newRow("the line goes out as typed, a prefix of an earlier one too")
            << QStringLiteral(
                   "vinset=12.5 | <Return> | vinset=1 | <Return> -> | VERSION | "
                   "<Return> | ver | <Return> | <Up> -> ver | <Up> -> VERSION")
            << QStringList{"vinset=12.5", "vinset=1", "VERSION", "ver"}
            << QStringList{"vinset=12.5", "vinset=1", "VERSION", "ver"}
            << QStringList{"vinset=12.5", "vinset=1", "VERSION", "ver"};
        QTest::newRow("a line picked from the drop-down is the line being typed")
            << QStringLiteral(
                   "a | <Return> | b | <Return> | c | <Return> | <Up> -> c | <Up> -> b | "
                   "<Pick 0> -> a | <Up> -> c | <Up> -> b | <Down> -> c | <Down> -> a")
            << QStringList{"a", "b", "c"} << QStringList{"a", "b", "c"}
            << QStringList{"a", "b", "c"};
        // Row 1 is "b", which the line shows already, so picking it changes no text. A reset tied
        // to text changes alone would not happen, and Up would go on to "a".
        QTest::newRow("picking the line already shown starts again from the newest")
            << QStringLiteral(
                   "a | <Return> | b | <Return> | c | <Return> | <Up> -> c | <Up> -> b | "
                   "<Pick 1> -> b | <Up> -> c | <Down> -> b | <Down> -> b")
            << QStringList{"a", "b", "c"} << QStringList{"a", "b", "c"}
            << QStringList{"a", "b", "c"};
        QTest::newRow("a line set by the program is the line being typed")
            << QStringLiteral(
                   "a | <Return> | b | <Return> | <Up> -> b | <Up> -> a | <Set z> -> z | "
                   "<Up> -> b | <Down> -> z")
            << QStringList{"a", "b"} << QStringList{"a", "b"} << QStringList{"a", "b"};
        // Sending the picked "a" adds a third entry and leaves the old one in place, so Up gives
        // "a" and then "b".
        QTest::newRow("a picked line sent again")
            << QStringLiteral(
                   "a | <Return> | b | <Return> | <Pick 0> -> a | <Return> -> | "
                   "<Up> -> a | <Up> -> b")
            << QStringList{"a", "b", "a"} << QStringList{"a", "b", "a"}
            << QStringList{"a", "b", "a"};
    }
    void keys() {
        QFETCH(QString, steps);
        QFETCH(QStringList, sent);
        QFETCH(QStringList, items);
        QFETCH(QStringList, history);
        Console console;
        QVERIFY(console.focusByClick());
        // A step cannot contain "|", and trimming removes spaces at both ends, so typed text can
        // have spaces only inside.
        for (const QString& step : steps.split(QLatin1Char('|'))) {
            const QString action = step.section(QStringLiteral("->"), 0, 0).trimmed();
            const int before = console.sent.size();
            // The two forms with an argument are tested before the plain "<", which would
            // otherwise take "Pick 0" for the name of a key.
            if (action.startsWith(QLatin1String("<Pick "))) {
                // "<Pick " is six characters: from "<Pick 0>" mid(6) leaves "0>", and chopped(1)
                // leaves "0".
                const int row = action.mid(6).chopped(1).toInt();
                QVERIFY2(console.pick(row), qPrintable(step));
                QCOMPARE(console.sent.size(), before);  // picking sends nothing
            } else if (action.startsWith(QLatin1String("<Set "))) {
                console.line->setEditText(action.mid(5).chopped(1));
            } else if (action.startsWith(QLatin1Char('<'))) {
                const QString name = action.mid(1).chopped(1);
                const Key* key =
                    std::find_if(std::begin(kKeys), std::end(kKeys),
                                 [&](const Key& k) { return name == QLatin1String(k.name); });
                // A misspelt key name fails here with its step, before the end pointer could be
                // read.
                QVERIFY2(key != std::end(kKeys), qPrintable(step));
                QTest::keyClick(QApplication::focusWidget(), key->key, key->modifiers);
                const bool enter = key->key == Qt::Key_Return || key->key == Qt::Key_Enter;
                // Return and Enter send exactly one line each, an empty one too, and the other
                // keys send none.
                QCOMPARE(console.sent.size(), before + (enter ? 1 : 0));
            } else {
                QTest::keyClicks(QApplication::focusWidget(), action);
                QCOMPARE(console.sent.size(), before);
            }
            // Only steps with an arrow check the text. After "<Return> ->" the part behind the
            // arrow is empty, so the line has to be empty as well.
            if (step.contains(QLatin1String("->")))
                QCOMPARE(console.line->currentText(),
                         step.section(QStringLiteral("->"), 1).trimmed());
            // Checked after each step because the next one types into the focus widget, and a lost
            // focus would send its keys elsewhere.
            QCOMPARE(QApplication::focusWidget(), console.line);
        }
        QCOMPARE(console.sent, sent);
        QCOMPARE(console.items(), items);
        QCOMPARE(console.line->history(), history);
    }

    // Alt+Down still opens the drop-down, as in any combo box.
    void altDownOpensTheDropDown() {
        Console console;
        QVERIFY(console.focusByClick());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("a"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::AltModifier);
        QVERIFY(QTest::qWaitForWindowExposed(console.line->view()->window()));
        // Still empty: with Alt held, Down neither recalled "a" nor chose its row.
        QCOMPARE(console.line->currentText(), QString());
        console.line->hidePopup();
        QCOMPARE(console.sent, QStringList{"a"});
    }
};

QTEST_MAIN(CommandLineTest)
#include "test_commandline.moc"
