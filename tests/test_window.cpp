// The window as it starts: every page, control, caption, hint and initial state; closing; About.
#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <functional>

#include "app/helpwindow.h"
#include "protocol/contrast.h"
#include "protocol/fixedcommands.h"
#include "protocol/readings.h"
#include "support/appwindow.h"
#include "support/fixture.h"
#include "support/language.h"
#include "support/ptypair.h"
#include "support/scripteddialogs.h"
#include "widgets/checkgroup.h"
#include "widgets/listbox.h"
#include "widgets/logview.h"
#include "widgets/mnemonics.h"
#include "widgets/portcombobox.h"
#include "widgets/radiogroup.h"

class WindowTest : public QObject {
    Q_OBJECT
    ScriptedDialogs dialogs;
    // The window is built with a pointer to dialogs. Members are destroyed in reverse order of
    // declaration, so standing after dialogs makes the window go first.
    std::unique_ptr<AppWindow> w;

  private slots:
    // Runs before each test function and again before each data row, so no row sees what an
    // earlier one did. The dialogs are reset by assignment, which keeps their address; the
    // previous window is gone by then, because cleanup() has released it.
    void init() {
        dialogs = ScriptedDialogs();
        w = std::make_unique<AppWindow>(&dialogs);
        w->show();
        // Sizes, focus and visibility mean little until the window system has shown the window, so
        // a test starts only after this wait succeeds.
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }
    // Runs after a failed test as well as a passed one, so no old window stays on the screen to
    // take the focus from the next.
    void cleanup() { w.reset(); }

    // The state with no port opened yet. Pages are counted with the hidden one included: six tabs
    // show, yet the Console has index 6, because the hidden Scheduler sits at index 2 between
    // them.
    void frameAndPages() {
        QCOMPARE(w->windowTitle(), QStringLiteral("VelkorTools"));
        QCOMPARE(w->size(), QSize(952, 676));
        auto* pages = control<QTabWidget>(*w, "PageControl");
        QStringList tabs;
        // count() includes hidden tabs, hence the visibility test before a caption is collected.
        for (int i = 0; i < pages->count(); ++i)
            if (pages->isTabVisible(i))
                tabs.append(pages->tabText(i));
        QCOMPARE(tabs, (QStringList{"Control Panel", "Events Config", "General Settings",
                                    "GSM Settings", "Number Settings", "Console"}));
        QCOMPARE(pages->widget(2)->objectName(), QStringLiteral("Scheduler"));
        QCOMPARE(pages->indexOf(control(*w, "Console")), 6);
        QCOMPARE(pages->currentWidget(), control(*w, "Console"));
        // Creating and showing the window must not open the port by itself, even though the port
        // box already names one.
        QVERIFY(!w->session().link().isOpen());
        QCOMPARE(control<QLabel>(*w, "Status")->text(), QStringLiteral("Status: disconnected"));
        auto* port = control<PortComboBox>(*w, "ComBox");
        QCOMPARE(port->currentText(), QStringLiteral("/dev/ttyACM0"));
        QVERIFY(port->isEditable());
        QCOMPARE(control<QComboBox>(*w, "ComboBox")->currentText(), QString());
        auto* refresh = control<QTimer>(*w, "TimerAutoRefresh");
        // The timer has its interval of 1000 ms from the start but must not run, or readings would
        // be asked for before the user wants them.
        QVERIFY(!refresh->isActive());
        QCOMPARE(refresh->interval(), 1000);
    }

    // The window resizes: the pages keep their height and the log takes the room that comes or
    // goes. Its smallest size fits a 1024 x 600 laptop screen, and the 960 x 540 that a 1920 x
    // 1080 screen is at QT_SCALE_FACTOR=2, with the command line and SEND inside it.
    void resizesAroundTheLog() {
        QVERIFY(w->minimumSize() != w->maximumSize());
        // The limit of 500 is stricter than the 540 rows of the smaller screen, which leaves 40
        // rows over. The message gives the size found, since a bare failure would not tell how far
        // off it is.
        QVERIFY2(
            w->minimumSize().width() <= 960 && w->minimumSize().height() <= 500,
            qPrintable(QStringLiteral("%1 x %2").arg(w->minimumWidth()).arg(w->minimumHeight())));
        auto* pages = control<QTabWidget>(*w, "PageControl");
        auto* log = control<LogView>(*w, "Memo");
        const QSize pagesBefore = pages->size(), logBefore = log->size();
        w->resize(1200, 900);
        // The log takes the whole difference: 900 - 676 = 224 more rows here and 1200 - 952 = 248
        // more columns below. The comparison is retried because the new layout arrives through
        // events after resize() has returned. A change of the starting size in frameAndPages()
        // must be made in these sums too.
        QTRY_COMPARE(log->height(), logBefore.height() + 900 - 676);
        QCOMPARE(pages->height(), pagesBefore.height());
        QCOMPARE(log->width(), logBefore.width() + 1200 - 952);
        for (const QSize size : {QSize(1024, 600), w->minimumSize()}) {
            w->resize(size);
            QTRY_COMPARE(w->size(), size);
            QTest::qWait(20);  // laid out again
            for (const char* name : {"ComboBox", "SendBtn", "ClearBtn", "Memo", "OpenComBtn",
                                     "Status", "PageControl"}) {
                QWidget* c = control(*w, name);
                // A child's own position is relative to its parent, and these controls have
                // different parents, so the corner is mapped to the window before it is compared
                // with the window's rectangle. The test for an empty size is needed as well: a
                // control squeezed to nothing would otherwise lie within the window and pass.
                const QRect onWindow(c->mapTo(w.get(), QPoint(0, 0)), c->size());
                QVERIFY2(c->isVisible() && w->rect().contains(onWindow) && !c->size().isEmpty(),
                         name);
            }
        }
        w->showMaximized();
        QTRY_VERIFY(w->isMaximized());
    }

    // No text is cut short: every caption has the room it asks for, on every page, with the
    // usual font and with one half as large again, at the window's smallest size.
    void noTextClips_data() {
        // An empty locale marks a row in the language the tests normally run in. Long German
        // captions and the larger font are also combined, as a layout may hold with either one and
        // still fail with both.
        QTest::addColumn<double>("scale");
        QTest::addColumn<QString>("locale");
        QTest::newRow("usual font") << 1.0 << "";
        QTest::newRow("font 1.5 times as large") << 1.5 << "";
        QTest::newRow("German") << 1.0 << "de_DE";
        QTest::newRow("Polish") << 1.0 << "pl_PL";
        QTest::newRow("German, font 1.5 times as large") << 1.5 << "de_DE";
    }
    void noTextClips() {
        QFETCH(double, scale);
        QFETCH(QString, locale);
        // Declared before the window, so the language is in place when the captions are made, and
        // it lasts until the window has been destroyed.
        const Language language(locale);
        // A row that names a locale has to have taken effect; otherwise it would measure the usual
        // captions once more and pass without testing anything.
        QVERIFY(locale.isEmpty() || !language.taken.isEmpty());
        const QFont usual = QApplication::font();
        QFont larger = usual;
        larger.setPointSizeF(usual.pointSizeF() * scale);
        // The application font is set before the window is built, so that the minimum size is
        // worked out with it. At a scale of 1.5 a 10 point font becomes 15 point.
        QApplication::setFont(larger);
        // A failing QVERIFY returns from the method at once, so the usual font is put back by a
        // destructor and not by a last statement. Being declared before the window, it acts after
        // the window is gone.
        struct Restore {
            QFont font;
            ~Restore() { QApplication::setFont(font); }
        } restore{usual};
        AppWindow window(&dialogs);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.resize(window.minimumSize());
        auto* pages = control<QTabWidget>(window, "PageControl");
        QStringList clipped;
        for (int i = 0; i < pages->count(); ++i) {
            if (!pages->isTabVisible(i))
                continue;
            // Blocks the tab widget's own signals alone. The tab bar inside it still reports the
            // change, so the page does turn, but listeners to the tab widget do not hear of it.
            pages->blockSignals(true);  // no reads asked for
            pages->setCurrentIndex(i);
            pages->blockSignals(false);
            QTest::qWait(20);
            // Searches the whole window, not just the page in front, so the top bar and the
            // command bar are measured too. Controls on the other pages drop out through
            // isVisible(), and unnamed widgets, such as Qt's inner parts, through their empty
            // name.
            for (QWidget* c : window.findChildren<QWidget*>()) {
                const bool text = qobject_cast<QAbstractButton*>(c) || qobject_cast<QLabel*>(c) ||
                                  qobject_cast<QGroupBox*>(c);
                if (!text || !c->isVisible() || c->objectName().isEmpty())
                    continue;
                // For captions, minimumSizeHint() follows the text and the font. A control smaller
                // than that in either direction is noted with both sizes, and the loop goes on so
                // that one run lists them all.
                const QSize need = c->minimumSizeHint();
                if (c->width() < need.width() || c->height() < need.height())
                    clipped.append(QStringLiteral("%1 %2x%3 < %4x%5")
                                       .arg(c->objectName())
                                       .arg(c->width())
                                       .arg(c->height())
                                       .arg(need.width())
                                       .arg(need.height()));
            }
        }
        // Controls outside the pages are visible whichever page is in front and are thus measured
        // once per page; the same entry is kept once.
        clipped.removeDuplicates();
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral(", "))));
    }

    // The window's size and the place of the bar between the pages and the log are those it had
    // when it was last closed.
    void sizeAndSplitterRemembered() {
        auto* splitter = control<QSplitter>(*w, "Panel4");
        w->resize(1111, 777);
        QTRY_COMPARE(w->size(), QSize(1111, 777));
        splitter->setSizes({400, 300});
        // The splitter scales the sizes it is given to the room it has, so 400 and 300 may come
        // out different. What it really settled on is read back and serves as the expected value.
        const QList<int> sizes = splitter->sizes();
        // The size is kept from the closing, so the window has to be closed before the second one
        // is constructed; built earlier, the second would start from older values.
        w->close();
        AppWindow again(&dialogs);
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QTRY_COMPARE(again.size(), QSize(1111, 777));
        QCOMPARE(control<QSplitter>(again, "Panel4")->sizes(), sizes);
        // The next window starts as a first one does.
        QSettings(QStringLiteral("velkortools"), QStringLiteral("velkortools")).remove("window");
    }

    // Every documented control exists under its name, with its kind and caption.
    void controlsByName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("caption");
        auto row = [](const char* n, const char* k, const QString& c) {
            QTest::newRow(n) << QString::fromLatin1(n) << QString::fromLatin1(k) << c;
        };
        row("Label1", "QLabel", "Enter COM port number:");
        row("OpenComBtn", "QPushButton", "OPEN/CLOSE COM port");
        row("zaloguj", "QPushButton", "Login");
        row("cuds", "QPushButton", "Operator codes");
        row("Button2", "QPushButton", "Exit");
        row("SendBtn", "QPushButton", "SEND");
        row("ClearBtn", "QPushButton", "CLEAR MEMO");
        row("CheckOUT", "CheckGroup",
            QStringLiteral("Outputs \u2013 a tick switches the output at once"));
        row("Label9", "QLabel", "Delay t=");
        row("Label10", "QLabel", "[s]");
        row("BtReboot", "QPushButton", "Do with delay");
        row("remountson", "QPushButton", "Remember output states after reboot");
        row("remountsoff", "QPushButton", "Don't remember output states after reboot");
        row("odswiez", "QPushButton", "Refresh");
        row("AutoRefresh", "QCheckBox", "Auto Refresh");
        row("BtVIN", "QPushButton", "Set VINset");
        row("BtHis", "QPushButton", "Set VINhis");
        row("desanalog", "QGroupBox", "desanalog- content of notification from analog inputs");
        row("RadioGroup1", "RadioGroup", "Content of message if: ");
        row("BtDesanalog", "QPushButton", "Save");
        row("desinpd", "QGroupBox",
            QStringLiteral("desinpd \u2013 content of notification from logic inputs: "));
        row("RadioGroup2", "RadioGroup", "Content of message if state changes: ");
        row("BtDesinpd", "QPushButton", "Save");
        row("UpDownPD", "CheckGroup", "upinpd/downinpd- active by high state: ");
        row("downinpd", "QPushButton", "Select logical inputs");
        row("CGmonitoron", "CheckGroup", "monitor on- logical inputs monitoring: ");
        row("Button1", "QPushButton", "Turn checked");
        row("ZmienKodAutoryzacji", "QPushButton", "Change authorization code");
        row("ZmienNazwe", "QPushButton", "Change device name");
        row("Label15", "QLabel", "HttpUrl:");
        row("UstawURL", "QPushButton", "Set URL");
        row("Bthttpautosend", "QPushButton", "httpautosend");
        row("BtUpgrade", "QPushButton",
            QStringLiteral("Switch to UPGRADE mode \u2013 necessary Velkor3_upgrade.exe software"));
        row("WprowadzPIN", "QPushButton", "Set SIM card PIN");
        row("GroupBox1", "QGroupBox", "GPRS connecting configuration: ");
        row("Label12", "QLabel", "APN:");
        row("Label14", "QLabel", "Password:");
        row("Label13", "QLabel", "UserName:");
        row("BtAPN", "QPushButton", "Set GPRS parameters");
        row("Label2", "QLabel", "Telephone numbers:");
        row("EdytujNumer", "QPushButton", "Serial number from list to edit");
        row("ZapiszNumer", "QPushButton", "Save");
        row("IloscNumerow", "QPushButton", "Set how many numbers from the list receive SMS");
        row("GroupBox2", "QGroupBox", "Set response to incoming call: ");
        row("call", "RadioGroup", "call");
        row("OUTx", "CheckGroup", "OUTx");
        row("Zastosuj", "QPushButton", "Set");
        for (const protocol::FixedCommand& c : protocol::kFixedCommands)
            row(c.button, "QPushButton", QString::fromLatin1(c.caption));
    }
    void controlsByName() {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, caption);
        QList<QWidget*> found = w->findChildren<QWidget*>(name);
        QCOMPARE(found.size(), 1);
        QWidget* c = found.first();
        QCOMPARE(QString::fromLatin1(c->metaObject()->className()), kind);
        QString text;
        if (auto* b = qobject_cast<QAbstractButton*>(c))
            text = b->text();
        else if (auto* l = qobject_cast<QLabel*>(c))
            text = l->text();
        else if (auto* g = qobject_cast<QGroupBox*>(c))
            text = g->title();
        QCOMPARE(QString(text).remove(QLatin1Char('&')), caption);  // its mnemonic aside
    }

    // What the user finds before anything has been read from a device: edits empty but for the
    // delay, nothing ticked or chosen, and the edits and buttons that save a text or number
    // disabled until there is something to save to.
    void initialStates() {
        QCOMPARE(control<QLineEdit>(*w, "EdTime1")->text(), QStringLiteral("3"));
        for (const char* edit : {"EdURL", "EdAPN", "EdUser", "EdPWD", "Edit1"})
            QCOMPARE(control<QLineEdit>(*w, edit)->text(), QString());
        QCOMPARE(control<QLineEdit>(*w, "EdPWD")->echoMode(), QLineEdit::Password);
        for (const char* name : {"MemoDesanalog", "BtDesanalog", "MemoDesinpd", "BtDesinpd",
                                 "ZapiszNumer", "Zastosuj"})
            QVERIFY2(!control(*w, name)->isEnabled(), name);
        for (const char* name : {"CheckOUT", "UpDownPD", "CGmonitoron", "OUTx"})
            QVERIFY(!control<CheckGroup>(*w, name)->states().contains(true));
        QCOMPARE(control<CheckGroup>(*w, "CheckOUT")->count(), 5);
        QCOMPARE(control<CheckGroup>(*w, "OUTx")->count(), 5);
        QCOMPARE(control<CheckGroup>(*w, "UpDownPD")->count(), 4);
        // An index of -1 means that no radio button is chosen. A preset choice would look like a
        // setting read from the device.
        for (const char* name : {"RadioGroup1", "RadioGroup2", "call"})
            QCOMPARE(control<RadioGroup>(*w, name)->itemIndex(), -1);
        QCOMPARE(control<RadioGroup>(*w, "call")->item(2)->text(), QStringLiteral("off"));
        for (const char* name : {"ListBox1", "ListBox2", "ListBoxNumRead1"})
            QVERIFY(control<ListBox>(*w, name)->selectedItems().isEmpty());
        QCOMPARE(control<ListBox>(*w, "ListBox1")->count(), 1);
        QCOMPARE(control<ListBox>(*w, "ListBox1")->item(0)->text(), QStringLiteral("1 - Vin"));
        QCOMPARE(control<ListBox>(*w, "ListBox2")->count(), 4);
        QCOMPARE(control<ListBox>(*w, "ListBoxNumRead1")->count(), 0);
        // Hidden lists of the decoders
        QVERIFY(control<QListWidget>(*w, "TempListBox")->isHidden());
        QVERIFY(control<QListWidget>(*w, "ListBoxSettings")->isHidden());
        QVERIFY(control<QPlainTextEdit>(*w, "MemoInpRead")->isHidden());
        QCOMPARE(control<QPlainTextEdit>(*w, "MemoInpRead")->toPlainText(),
                 QStringLiteral("MemoInpRead"));
        // The console log's look
        auto* memo = control<LogView>(*w, "Memo");
        QCOMPARE(memo->palette().color(QPalette::Base), QColor(Qt::black));
        QCOMPARE(memo->palette().color(QPalette::Text), QColor(0, 255, 0));
        // QFont::family() returns the family that was asked for and not the one the system found,
        // so this holds on a machine without Arial too. pixelSize() would be -1 had the font been
        // set in points.
        QCOMPARE(memo->font().family(), QStringLiteral("Arial"));
        QCOMPARE(memo->font().pixelSize(), 11);
        QVERIFY(memo->isReadOnly());
        QCOMPARE(memo->property("plainText").toString(), QString());
    }

    void readoutGrid() {
        QTableWidget* g = control<QTableWidget>(*w, "StringGrid1");
        QCOMPARE(g->rowCount(), 13);
        QCOMPARE(g->columnCount(), 6);
        // Every fixed text shows whole, the columns are at least their usual widths, and the
        // grid shows them all within the window.
        const int widths[] = {101, 68, 43, 68, 60, 79};
        // The style's text margins (taken twice on either side) and the grid line, all within
        // the column's width.
        const int margins =
            4 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1) + 1;
        int total = 0;
        for (int c = 0; c < 6; ++c) {
            QVERIFY(g->columnWidth(c) >= widths[c]);
            total += g->columnWidth(c);
            for (int r = 0; r < 13; ++r) {
                const QString text = g->item(r, c)->text();
                QVERIFY2(g->fontMetrics().horizontalAdvance(text) + margins <= g->columnWidth(c),
                         qPrintable(text));
            }
        }
        control<QTabWidget>(*w, "PageControl")->setCurrentWidget(control(*w, "ControlPanel"));
        QVERIFY(total <= g->viewport()->width());
        QVERIFY(!g->horizontalScrollBar()->isVisible());
        const QRect onWindow(g->mapTo(w.get(), QPoint(0, 0)), g->size());
        QVERIFY(w->rect().contains(onWindow));
        QCOMPARE(g->rowHeight(12), 18);
        QCOMPARE(g->item(0, 3)->text(), QStringLiteral("Value"));
        QCOMPARE(g->item(1, 0)->text(), QStringLiteral("Vin (ADC)"));
        QCOMPARE(g->item(8, 2)->text(), QStringLiteral("DS8 (\u00b0C)"));
        QCOMPARE(g->item(5, 4)->text(), QStringLiteral("--"));
        QCOMPARE(g->item(10, 4)->text(), QStringLiteral("OUT4"));
        QCOMPARE(g->item(12, 0)->text(), QStringLiteral("DHT h (%RH)"));
        for (int r = 1; r < 13; ++r)
            for (int c : {1, 3, 5})
                QCOMPARE(g->item(r, c)->text(), QString());
    }

    // Controls whose caption is the device's command name keep it, and say in plain words what
    // they do, to the eye (tooltip) and to a screen reader (accessible description) alike. The
    // outputs' group says that a tick switches at once, and the button that reboots them so.
    void plainDescriptions_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");  // empty: not checked
        QTest::addColumn<QString>("says");     // a part of the description
        QTest::newRow("desanalog") << "desanalog"
                                   << "desanalog- content of notification from analog inputs"
                                   << "analog input";
        QTest::newRow("desinpd")
            << "desinpd"
            << QStringLiteral("desinpd \u2013 content of notification from logic inputs: ")
            << "logic input";
        QTest::newRow("upinpd/downinpd") << "UpDownPD"
                                         << "upinpd/downinpd- active by high state: "
                                         << "high";
        QTest::newRow("monitor on") << "CGmonitoron"
                                    << "monitor on- logical inputs monitoring: "
                                    << "reports";
        QTest::newRow("httpautosend") << "Bthttpautosend"
                                      << "httpautosend"
                                      << "seconds";
        QTest::newRow("outputs") << "CheckOUT" << QString() << "at once";
        QTest::newRow("Do with delay") << "BtReboot"
                                       << "Do with delay"
                                       << "already switched";
    }
    void plainDescriptions() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, says);
        QWidget* c = control<QWidget>(*w, name);
        if (!caption.isEmpty()) {
            if (auto* b = qobject_cast<QAbstractButton*>(c))
                QCOMPARE(b->text().remove(QLatin1Char('&')), caption);  // its access key aside
            else
                QCOMPARE(static_cast<QGroupBox*>(c)->title(), caption);
        }
        QVERIFY2(c->toolTip().contains(says), qPrintable(c->toolTip()));
        QCOMPARE(c->accessibleDescription(), c->toolTip());
        // Plain words, not the caption again.
        if (!caption.isEmpty())
            QVERIFY(!c->toolTip().contains(caption));
    }

    // The readings grid labels each measured value with its unit, as the trend window does;
    // converter counts and states have none.
    void gridLabelsGiveUnits_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("label");
        const auto row = [](const char* key, const QString& label) {
            QTest::newRow(key) << protocol::readingIndex(key) << label;
        };
        row("VIN", QStringLiteral("Vin (V)"));
        row("INP2A", QStringLiteral("INP2A (V)"));
        row("PT1000", QStringLiteral("PT100 (\u00b0C)"));
        row("DS8", QStringLiteral("DS8 (\u00b0C)"));
        row("DHT_T", QStringLiteral("DHT t (\u00b0C)"));
        row("DHT_H", QStringLiteral("DHT h (%RH)"));
        row("VIN_ADC", QStringLiteral("Vin (ADC)"));
        row("INP3D", QStringLiteral("INP3D"));
        row("OUT0", QStringLiteral("OUT0"));
    }
    void gridLabelsGiveUnits() {
        QFETCH(int, field);
        QFETCH(QString, label);
        QVERIFY(field >= 0);
        const protocol::GridCell cell = protocol::kReadingFields[size_t(field)].cell;
        auto* g = control<QTableWidget>(*w, "StringGrid1");
        QCOMPARE(g->item(cell.row, cell.column - 1)->text(), label);
    }

    // Every fixed command with a hint shows it on its button; the other buttons with a hint are
    // these.
    void hints() {
        QStringList others;
        for (QPushButton* b : w->findChildren<QPushButton*>()) {
            const protocol::FixedCommand* c =
                protocol::findFixedCommand(b->objectName().toLatin1().constData());
            if (c && c->hint)
                QVERIFY2(!b->toolTip().isEmpty(), c->button);
            else if (!b->toolTip().isEmpty())
                others.append(b->objectName());
        }
        others.sort();
        // Login, the two whose command is not known (saying so), the reboot of the outputs and
        // the interval whose caption is the device's command (saying what they do).
        QCOMPARE(others, (QStringList{"BtReboot", "Bthttpautosend", "remountsoff", "remountson",
                                      "zaloguj"}));
        QCOMPARE(control<QPushButton>(*w, "zaloguj")->toolTip(),
                 QStringLiteral("Sends authorization code to device"));
        QCOMPARE(control<QPushButton>(*w, "gprsstop")->toolTip(),
                 QStringLiteral("Stops GPRS connection"));
        QCOMPARE(control<QPushButton>(*w, "confirm")->toolTip(),
                 QStringLiteral(
                     "Displays settings of SMS confirmation after commands:\nreboot, on, off"));
        QCOMPARE(control<LogView>(*w, "Memo")->toolTip(), QString());  // no placeholder hint
    }

    // Places are compared with one another and not with fixed coordinates, so margins and spacing
    // may change. Equal y means the same row and equal x the same column.
    void consoleGridPlaces() {
        // Seven columns and eight rows of equal 119 by 25 buttons.
        auto button = [&](const char* name) { return control<QPushButton>(*w, name); };
        QCOMPARE(button("adcprint1")->size(), QSize(119, 25));
        QCOMPARE(button("adcprint1")->y(), button("adcprint0")->y());
        QVERIFY(button("adcprint1")->x() < button("adcprint2")->x());
        QCOMPARE(button("BtCode")->x(), button("settingsreset")->x());
        QCOMPARE(button("inpd")->x(), button("adcprint1")->x());
        QVERIFY(button("Time")->y() > button("monitoron")->y());
        // Seven by eight gives 56 places, and the panel holds 37 buttons, so the grid is not
        // filled.
        QCOMPARE(control(*w, "Panel3")->findChildren<QPushButton*>().size(), 37);
    }

    // An ampersand in a text marks the letter that is used with Alt. These marks are written out
    // because they are fixed, unlike those of the captions that the mnemonic choice hands out.
    void menu() {
        QCOMPARE(control<QMenu>(*w, "MenuItem1")->title(), QStringLiteral("&File"));
        QCOMPARE(control<QAction>(*w, "MenuItem5")->text(), QStringLiteral("&Exit"));
        QCOMPARE(control<QAction>(*w, "MenuItem5")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
        QCOMPARE(control<QMenu>(*w, "MenuItem6")->title(), QStringLiteral("&Memo"));
        QCOMPARE(control<QAction>(*w, "MenuItem7")->text(), QStringLiteral("&Clear"));
        QCOMPARE(control<QAction>(*w, "MenuItem8")->text(), QStringLiteral("&Save"));
        QCOMPARE(control<QAction>(*w, "MenuItem9")->text(), QStringLiteral("&About"));
        // About is a plain entry that acts when it is picked; with a submenu attached, triggering
        // it would open that instead.
        QVERIFY(!control<QAction>(*w, "MenuItem9")->menu());
    }

    // The characters captions take as mnemonics: a word's first letter, else another free one,
    // no two alike, moving an earlier caption where that lets a later one have one too.
    void mnemonicChoice_data() {
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QString>("taken");
        QTest::addColumn<QStringList>("marked");
        QTest::newRow("first letters")
            << QStringList{"Refresh", "Set URL"} << "" << QStringList{"&Refresh", "&Set URL"};
        // "Save" takes the s, so "Set URL" cannot use its first letter and goes to the first
        // letter of its next word, the u.
        QTest::newRow("next word")
            << QStringList{"Save", "Set URL"} << "" << QStringList{"&Save", "Set &URL"};
        QTest::newRow("taken around") << QStringList{"OPEN"} << "o" << QStringList{"O&PEN"};
        // The letters of "adcprint" are used up by captions elsewhere, which leaves the digit as
        // the one free character.
        QTest::newRow("digit") << QStringList{"adcprint=1"} << "adcprint"
                               << QStringList{"adcprint=&1"};
        // Taken in order, "ab" would claim the a and leave "a" with nothing. Giving "ab" its b
        // serves both, so the choice has to be a matching over the whole list and not one caption
        // after another.
        QTest::newRow("an earlier one moves")
            << QStringList{"ab", "a"} << "" << QStringList{"a&b", "&a"};
        // Three captions share two letters, so one must go without. The earlier ones are served,
        // and the last comes back unmarked.
        QTest::newRow("none left")
            << QStringList{"ab", "ba", "a"} << "" << QStringList{"&ab", "&ba", "a"};
        // A mark already in the caption stays where it is: the first keeps its x, and the second
        // is then free to take the e.
        QTest::newRow("kept") << QStringList{"E&xit", "Exit"} << ""
                              << QStringList{"E&xit", "&Exit"};
        // A doubled ampersand stands for a visible one and marks nothing. With the a taken, the b
        // is what remains.
        QTest::newRow("plain ampersand") << QStringList{"A && B"} << "a" << QStringList{"A && &B"};
    }
    void mnemonicChoice() {
        QFETCH(QStringList, captions);
        QFETCH(QString, taken);
        QFETCH(QStringList, marked);
        // The result is a position for each caption, in the captions' order. The table's column
        // hides the function of the same name, hence the leading :: where the positions are turned
        // back into marked texts.
        const QList<int> places = matchMnemonics(captions, taken);
        QStringList got;
        for (int k = 0; k < captions.size(); ++k)
            got.append(::marked(captions[k], places[k]));
        QCOMPARE(got, marked);
    }

    // Captions always in view choose so that every page can still give each of its own one.
    void sharedMnemonicsLeaveRoom() {
        // The first argument holds the captions in view on every page, the second the captions of
        // each page, the third whether that page must be served in full. The result has the shared
        // captions' positions at index 0 and those of the pages from index 1 on.
        const QList<QList<int>> chosen =
            chooseMnemonics({"Login"}, {{"GPRS start", "GPRS stop", "Set GPRS"}}, {true});
        QCOMPARE(::marked("Login", chosen[0][0]), QStringLiteral("&Login"));
        QVERIFY(!chosen[1].contains(-1));
        // Without room for all, the page that must fit still does; the other takes what is left.
        const QList<QList<int>> tight =
            chooseMnemonics({"ab"}, {{"a"}, {"b", "ab"}}, {true, false});
        // The first page's "a" has no other letter, so the shared "ab" gives way and takes the b,
        // at position 1. That costs the second page's "b" its only letter, which its false flag
        // allows.
        QCOMPARE(tight[0][0], 1);  // "a&b": the first page needs the a
        QCOMPARE(tight[1][0], 0);
    }

    // Every menu title, every button of the top and command bars and of each page (the Console's
    // as far as letters go) and Auto Refresh has an Alt mnemonic, a labelled edit where a letter
    // is left; no two in view at once share one.
    void mnemonicsDoNotCollide_data() {
        QTest::addColumn<QString>("locale");
        QTest::newRow("English") << "";
        QTest::newRow("German") << "de_DE";
        QTest::newRow("Polish") << "pl_PL";
    }
    // Collects what can be seen together with each page, checks that no two of those texts share a
    // letter, and then that those which need a mnemonic have got one. The two checks are separate:
    // a label without a letter is fine, a label that repeats one is not.
    void mnemonicsDoNotCollide() {
        QFETCH(QString, locale);
        const Language language(locale);
        if (!locale.isEmpty()) {
            QVERIFY(!language.taken.isEmpty());
            // The window from init() was built before the language changed and still has the
            // former captions, so a new one takes its place.
            w = std::make_unique<AppWindow>(&dialogs);
            w->show();
        }
        // Gives the marked character in lower case, as Alt does not tell S from s, and a null
        // character for a text without a mark.
        const auto letter = [](const QString& text) {
            const int at = mnemonicAt(text);
            return at >= 0 ? text[at].toLower() : QChar();
        };
        // Texts in view whichever page is in front. Those in the first list must have a mnemonic;
        // the labels of edits are kept apart because they take part in the check for doubles
        // alone.
        QStringList always, labels;
        for (QAction* title : w->menuBar()->actions())
            always.append(title->text());
        for (const char* name : {"Panel2", "Panel1"}) {
            for (QWidget* c : control(*w, name)->findChildren<QWidget*>()) {
                if (auto* b = qobject_cast<QAbstractButton*>(c))
                    always.append(b->text());
                else if (auto* l = qobject_cast<QLabel*>(c); l && l->buddy())
                    labels.append(l->text());  // where a letter is left
            }
        }
        auto* pages = control<QTabWidget>(*w, "PageControl");
        QStringList missing;
        for (int i = 0; i < pages->count(); ++i) {
            // Started afresh for every page, since two pages are not in view together and may use
            // the same letter. The hidden page is walked too, as its visibility is not asked for.
            QStringList inView = always + labels;
            for (QWidget* c : pages->widget(i)->findChildren<QWidget*>()) {
                QString text;
                bool needsOne = true;
                if (auto* b = qobject_cast<QPushButton*>(c))
                    text = b->text();
                else if (auto* l = qobject_cast<QLabel*>(c); l && l->buddy())
                    text = l->text(), needsOne = false;  // where a letter is left
                else if (c->objectName() == QLatin1String("AutoRefresh"))
                    text = static_cast<QAbstractButton*>(c)->text();
                else
                    continue;
                inView.append(text);
                // The Console page has more commands than there are letters and digits.
                if (needsOne && letter(text).isNull() &&
                    pages->widget(i)->objectName() != "Console")
                    missing.append(c->objectName());
            }
            QString seen;
            for (const QString& text : inView) {
                const QChar c = letter(text);
                if (c.isNull())
                    continue;
                QVERIFY2(!seen.contains(c), qPrintable(QStringLiteral("%1: '%2' twice (%3)")
                                                           .arg(pages->widget(i)->objectName())
                                                           .arg(c)
                                                           .arg(text)));
                seen += c;
            }
        }
        // The shared texts are the same for every page, so whether they have a mnemonic is asked
        // once, after the loop.
        for (const QString& text : always)
            if (letter(text).isNull())
                missing.append(text);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    }

    // The drop-down offers the ports present, the simulator's link while it exists, and the paths
    // opened before, each once, looked up afresh at each opening; the typed text stays.
    void portDropDown_data() {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<bool>("simulator");
        QTest::addColumn<QStringList>("recent");
        QTest::addColumn<QStringList>("items");  // "SIM" stands for the simulator's link
        const QString acm = QStringLiteral("/dev/ttyACM0"), usb = QStringLiteral("/dev/ttyUSB3");
        QTest::newRow("ports present")
            << QStringList{acm, usb} << false << QStringList{} << QStringList{acm, usb};
        QTest::newRow("with the simulator") << QStringList{"/dev/ttyS0"} << true << QStringList{}
                                            << QStringList{"/dev/ttyS0", "SIM"};
        // The recent list repeats a port that is present. It keeps its place among the present
        // ones, and just the other recent path is added after it.
        QTest::newRow("recent ones after, each once")
            << QStringList{acm} << false << QStringList{"/dev/pts/7", acm}
            << QStringList{acm, "/dev/pts/7"};
        // The link exists and was opened before too. It is offered once, in the simulator's place,
        // ahead of the other recent path.
        QTest::newRow("simulator also among the recent")
            << QStringList{} << true << QStringList{"SIM", "/dev/pts/7"}
            << QStringList{"SIM", "/dev/pts/7"};
    }
    void portDropDown() {
        QFETCH(QStringList, present);
        QFETCH(bool, simulator);
        QFETCH(QStringList, recent);
        QFETCH(QStringList, items);
        // A directory of its own for each row, so a simulator that happens to run on this machine
        // can neither lend its link to the test nor lose it.
        QTemporaryDir dir;
        const QString link = dir.filePath(QStringLiteral("velkor-sim"));
        // The link points at /dev/null because a link to a file that is not there would count as
        // absent to a check that follows links.
        if (simulator)
            QVERIFY(QFile::link(QStringLiteral("/dev/null"), link));
        // The link's path is known only now, so the table's placeholder is exchanged for it in
        // both the input and the expected list. These are the row's fetched copies; the table
        // itself stays unchanged.
        recent.replaceInStrings(QStringLiteral("SIM"), link);
        items.replaceInStrings(QStringLiteral("SIM"), link);
        PortComboBox* box = control<PortComboBox>(*w, "ComBox");
        // Captures by reference, so clearing the list further down changes what the next opening
        // finds. For the same reason this source is good only while this method runs.
        box->setPortSource([&] {
            QList<PortEntry> ports;
            for (const QString& path : present)
                ports.append({path, {}, {}, {}, {}});
            return ports;
        });
        box->setSimulatorLink(link);
        box->setRecent(recent);
        const QString typed = QStringLiteral("/dev/serial/by-id/usb-Velkor_GSM_IO_0123456789-if00");
        box->setEditText(typed);
        QCOMPARE(box->toolTip(), typed);  // the whole path, where the box shows only a part
        box->showPopup();
        QStringList got;
        for (int i = 0; i < box->count(); ++i)
            got.append(box->itemText(i));
        QCOMPARE(got, items);
        // Filling the list again must not disturb the edit: a combo box may otherwise select one
        // of its new items and overwrite what was typed.
        QCOMPARE(box->currentText(), typed);
        for (const QString& item : items)
            QVERIFY(box->view()->viewport()->width() >= box->fontMetrics().horizontalAdvance(item));
        box->hidePopup();
        // Looked up again at the next opening.
        present.clear();
        QFile::remove(link);
        box->showPopup();
        // With no port present and the link removed, just the recent paths are left. They are
        // offered without regard to whether they exist: in the last row both stay, the removed
        // link among them.
        QCOMPARE(box->count(), static_cast<int>(recent.size()));
        box->hidePopup();
    }

    // A USB port shows what its device says of itself beside its path and is offered under its
    // stable name too; an item picked puts its path, only, into the edit.
    void portDropDownDescribesUsbDevices() {
        const QString acm = QStringLiteral("/dev/ttyACM0");
        const QString byId = QStringLiteral("/dev/serial/by-id/usb-Velkor_GSM_IO_V1234-if00");
        PortComboBox* box = control<PortComboBox>(*w, "ComBox");
        // The first port has a description and a stable name and so yields two items; the second
        // has nothing but its path and yields one, without a label.
        box->setPortSource([&] {
            return QList<PortEntry>{{acm, byId, "Velkor", "GSM IO", "V1234"},
                                    {"/dev/ttyS0", {}, {}, {}, {}}};
        });
        box->setSimulatorLink(QString());
        box->setRecent({});
        // A path that is not in the list, so the comparison at the end can hold only if the click
        // really put the picked item into the edit.
        box->setEditText(QStringLiteral("/dev/ttyUSB9"));
        box->showPopup();
        QStringList paths, labels;
        for (int i = 0; i < box->count(); ++i) {
            // The item's text is the bare path, which is what goes into the edit and is opened;
            // the description travels beside it under LabelRole and is used for drawing.
            paths.append(box->itemText(i));
            labels.append(box->itemData(i, PortComboBox::LabelRole).toString());
        }
        QCOMPARE(paths, (QStringList{acm, byId, "/dev/ttyS0"}));
        QCOMPARE(labels,
                 (QStringList{acm + "  —  Velkor GSM IO, serial V1234",
                              byId + "  —  stable name of " + acm + ", Velkor GSM IO, serial V1234",
                              QString()}));
        // The line drawn is the whole label, and the drop-down is wide enough for it.
        QAbstractItemView* view = box->view();
        // Only the first two items have a label. The label is longer than the path, so a width
        // worked out from the item's text would cut it off.
        for (int i = 0; i < 2; ++i) {
            const int wide = box->fontMetrics().horizontalAdvance(labels[i]);
            QVERIFY(view->sizeHintForIndex(box->model()->index(i, 0)).width() >= wide);
            QVERIFY(view->viewport()->width() >= wide);
        }
        // Row 1 is the stable name. It has to come back as the path alone, without the words shown
        // after it.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(box->model()->index(1, 0)).center());
        QCOMPARE(box->currentText(), byId);
        box->hidePopup();
    }

    // Ctrl+X is Cut: in the readings grid it does nothing, in an edit it cuts the selection.
    // Ctrl+Q quits.
    void ctrlXCutsCtrlQQuits() {
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        selectPage(*w, "ControlPanel");
        auto* grid = control<QTableWidget>(*w, "StringGrid1");
        // visualItemRect() is relative to the viewport, which starts below the top edge of the
        // grid if a header or frame is there. Its y is added to turn the point into one of the
        // grid itself.
        clickAt(grid,
                grid->visualItemRect(grid->item(3, 1)).center() + QPoint(0, grid->viewport()->y()));
        QCOMPARE(QApplication::focusWidget(), grid);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::ControlModifier);
        QVERIFY(w->isVisible());
        auto* delay = control<QLineEdit>(*w, "EdTime1");
        clickAt(delay);
        QCOMPARE(QApplication::focusWidget(), delay);
        // The edit starts with "3" in it. Selecting everything and cutting must leave it empty and
        // put that text on the clipboard, while the window stays open.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::ControlModifier);
        QVERIFY(w->isVisible());
        QCOMPARE(delay->text(), QString());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("3"));
        // The focus is still in the edit, so this also shows that the shortcut reaches the window
        // from within a control.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!w->isVisible());
    }

    void keyboardOrder() {
        // Tab walks the page in front from top left to bottom right, then the log and the
        // command bar; every button of the page is on the way.
        auto* pages = control<QTabWidget>(*w, "PageControl");
        pages->blockSignals(true);
        pages->setCurrentWidget(control(*w, "NumbersSettings"));
        pages->blockSignals(false);
        w->activateWindow();
        control<ListBox>(*w, "ListBoxNumRead1")->setFocus();
        QStringList visited;
        // Stops at nine names or after 40 key presses, whichever comes first, so a focus that is
        // stuck ends the loop instead of hanging the test. Unnamed stops and a name repeated at
        // once are left out, as a control may have inner parts that take the focus.
        for (int i = 0; i < 40 && visited.size() < 9; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            const QString name = QApplication::focusWidget()->objectName();
            if (!name.isEmpty() && (visited.isEmpty() || visited.last() != name))
                visited.append(name);
        }
        QCOMPARE(visited.mid(0, 3), (QStringList{"EdytujNumer", "Edit1", "IloscNumerow"}));
        QVERIFY2(visited.contains(QStringLiteral("Memo")), qPrintable(visited.join(',')));
        // indexOf() gives -1 for a name that was not reached. As the log is known to be in the
        // list, this also fails if the walk did not come as far as the SEND button.
        QVERIFY(visited.indexOf(QStringLiteral("Memo")) <
                visited.indexOf(QStringLiteral("SendBtn")));
    }

    // On every page Tab goes through the controls as they are read: along a row left to right,
    // rows from top to bottom, a column to the right only after the one on its left; every
    // control the page shows is on the way, nothing keeps the focus (a table passes it on), and
    // the walk leaves the page for the log.
    void tabOrderFollowsReading_data() {
        QTest::addColumn<QString>("page");
        for (const char* page : {"ControlPanel", "EventsConfig", "Setting", "GsmConfiguration",
                                 "NumbersSettings", "Console"})
            QTest::newRow(page) << QString::fromLatin1(page);
    }
    void tabOrderFollowsReading() {
        QFETCH(QString, page);
        selectPage(*w, page);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QWidget* body = control(*w, page);
        auto* pages = control<QTabWidget>(*w, "PageControl");
        // The tab bar comes just before the page's own controls, so the first Tab enters the page
        // at its first stop.
        pages->tabBar()->setFocus();

        // Controls sit in group boxes and panels of their own; mapping them to the window makes
        // their places comparable.
        auto place = [&](QWidget* c) { return QRect(c->mapTo(w.get(), QPoint(0, 0)), c->size()); };
        QList<QWidget*> walk;
        // Ends when the focus leaves the page. A control met twice means the focus is caught or
        // goes in a circle, which fails by name; 120 is merely an upper bound.
        for (int i = 0; i < 120; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            if (!body->isAncestorOf(now))
                break;
            QVERIFY2(!walk.contains(now),
                     qPrintable(QStringLiteral("the focus stays in %1").arg(now->objectName())));
            walk.append(now);
        }
        QVERIFY(!walk.isEmpty());
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Memo"));

        for (int i = 1; i < walk.size(); ++i) {
            const QRect a = place(walk[i - 1]);
            const QRect b = place(walk[i]);
            const QString step = QStringLiteral("%1 (%2,%3) -> %4 (%5,%6)")
                                     .arg(walk[i - 1]->objectName())
                                     .arg(a.x())
                                     .arg(a.y())
                                     .arg(walk[i]->objectName())
                                     .arg(b.x())
                                     .arg(b.y());
            // "Up" means that the next control ends above the top of the one before. From one at y
            // 100 to 124 to one at y 50 to 74 is a step up, allowed only if the new one begins
            // right of the old one's right edge, which is a new column.
            const bool up = b.bottom() < a.top();
            // Two controls share a row when their vertical extents overlap by at least one pixel,
            // so a label or edit slightly lower than its neighbour still counts as beside it.
            const bool sameRow = !up && b.top() <= a.bottom() && a.top() <= b.bottom();
            const bool nextColumn = b.left() > a.right();
            QVERIFY2(!up || nextColumn, qPrintable(QStringLiteral("back up: ") + step));
            // Going left within an overlap is accepted if the next control starts below the middle
            // of the one before. After a tall list from y 100 to 200, a button starting at 160
            // reads as the next line and not as a step back.
            QVERIFY2(!sameRow || b.left() >= a.left() || b.top() > a.center().y(),
                     qPrintable(QStringLiteral("right to left: ") + step));
        }

        // Every control the page shows can be reached.
        for (QWidget* c : body->findChildren<QWidget*>()) {
            // Looks for controls that can take Tab but were not met. Disabled and hidden ones
            // cannot be reached, and names beginning with qt_ belong to Qt's own inner widgets.
            if (!c->isVisibleTo(body) || !c->isEnabled() || !(c->focusPolicy() & Qt::TabFocus) ||
                c->objectName().startsWith(QLatin1String("qt_")))
                continue;
            bool reached = walk.contains(c);
            // One button of a radio group is a stop: arrows move within it.
            if (auto* radio = qobject_cast<QRadioButton*>(c))
                for (QWidget* other : walk)
                    reached = reached || other->parent() == radio->parent();
            // An inner part, such as the edit within a combo box, counts as reached when something
            // that contains it was. The search for parents ends at the page, which is never itself
            // a stop.
            for (QWidget* p = c->parentWidget(); p && p != body; p = p->parentWidget())
                reached = reached || walk.contains(p);  // a part of a reached control
            QVERIFY2(reached, qPrintable(QStringLiteral("not reached: %1 (%2) %3")
                                             .arg(c->objectName(), c->metaObject()->className(),
                                                  QString::number(place(c).y()))));
        }
    }

    // The device's command for these is not known: they are disabled and say so.
    void buttonsWithoutActionDoNothing() {
        for (const char* name : {"remountson", "remountsoff"}) {
            auto* button = control<QPushButton>(*w, name);
            QVERIFY2(!button->isEnabled(), name);
            QVERIFY2(button->toolTip().contains(QStringLiteral("not known")), name);
            button->click();
        }
        QVERIFY(dialogs.shown.isEmpty());
    }

    // The window shows the program's own icon: the dark green tile of data/velkortools.svg.
    void ownIcon() {
        // The points below are places in a picture 64 pixels wide. rgb() leaves the transparency
        // out, so only the corner is tested for it, through alpha().
        const QImage image = w->windowIcon().pixmap(64).toImage();
        QVERIFY(!image.isNull());
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);  // round corners
        QCOMPARE(image.pixelColor(32, 12).rgb(), QColor(0x1d, 0x3b, 0x2a).rgb());
        QCOMPARE(image.pixelColor(46, 50).rgb(), QColor(0x5d, 0xf0, 0x7a).rgb());  // the mast
    }

    // Ctrl+Tab / Ctrl+Shift+Tab and Ctrl+PgDown / Ctrl+PgUp turn the pages from anywhere, round
    // the end and past the hidden page.
    void pageKeysFromAnywhere() {
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        auto* pages = control<QTabWidget>(*w, "PageControl");
        clickAt(control(*w, "Memo"));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Memo"));
        // The steps build on one another: each starts from the page the former one left. The
        // Console is in front at first and is the last page, so one step forward wraps to the
        // first.
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char* page;
        } steps[] = {
            {Qt::Key_Tab, Qt::ControlModifier, "ControlPanel"},  // round the end
            {Qt::Key_Tab, Qt::ControlModifier, "EventsConfig"},
            {Qt::Key_PageDown, Qt::ControlModifier, "Setting"},  // past the hidden Scheduler
            {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, "EventsConfig"},
            {Qt::Key_PageUp, Qt::ControlModifier, "ControlPanel"},
            {Qt::Key_PageUp, Qt::ControlModifier, "Console"},
        };
        for (const auto& step : steps) {
            QTest::keyClick(QApplication::focusWidget(), step.key, step.modifiers);
            QCOMPARE(pages->currentWidget()->objectName(), QString::fromLatin1(step.page));
        }
        // Turning pages must leave the focus in the log. Had a page drawn it to itself, the later
        // keys would have been sent from there and not from where the walk began.
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Memo"));
    }

    // Enter in the port box opens the port typed there; Enter again leaves it open.
    void enterInThePortBoxOpens() {
        // Opening needs a port that answers, so this test works with the fixture's window and
        // leaves the one from init() alone.
        WindowFixture f;
        auto* box = control<PortComboBox>(f.w(), "ComBox");
        clickAt(box);
        QCOMPARE(QApplication::focusWidget(), box);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(f.w().session().isOpen());
        QCOMPARE(control<QLabel>(f.w(), "Status")->text(), QStringLiteral("Status: connected"));
        // The keypad's Enter is a key code of its own, so both are covered. The second press would
        // close the port if it merely did what a toggling button does.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        QVERIFY(f.w().session().isOpen());
    }

    // Escape and Ctrl+W close the windows of their own: hex view, comparison, About.
    void closeKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::newRow("Ctrl+W") << int(Qt::Key_W) << int(Qt::ControlModifier);
    }
    void closeKeys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        CompareWindow compare;
        // Each function opens one window and returns it, so the same steps can be run on all three
        // however they are opened: by a menu entry or by showing the window directly.
        const std::function<QWidget*()> openers[] = {
            [&] {
                control<QAction>(*w, "MenuHexView")->trigger();
                return control(*w, "HexDialog");
            },
            [&] {
                compare.show();
                return static_cast<QWidget*>(&compare);
            },
            [&] {
                control<QAction>(*w, "MenuItem9")->trigger();
                return static_cast<QWidget*>(w->aboutDialog());
            },
        };
        for (const auto& open : openers) {
            QWidget* window = open();
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window));
            // The window system makes the window just shown the active one.
            QApplication::setActiveWindow(window);
            QTRY_COMPARE(QApplication::activeWindow(), window);
            // A window in which no control has the focus still has to close by key, so the key
            // then goes to the window itself.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window,
                            Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
        }
    }

    // Under a dark theme the status and the coloured buttons stay readable (4.5:1); the log is
    // green on black unless the user asks for the theme's colours, which are remembered.
    void darkTheme() {
        const QPalette usual = QApplication::palette();
        QPalette dark = usual;
        dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
        dark.setColor(QPalette::WindowText, QColor(0xe0, 0xe0, 0xe0));
        dark.setColor(QPalette::Base, QColor(0x18, 0x18, 0x18));
        dark.setColor(QPalette::Text, QColor(0xe8, 0xe8, 0xe8));
        dark.setColor(QPalette::Button, QColor(0x30, 0x30, 0x30));
        dark.setColor(QPalette::ButtonText, QColor(0xe0, 0xe0, 0xe0));
        // Set before the window is built, so its colours are chosen against the dark background
        // from the start.
        QApplication::setPalette(dark);
        // As in noTextClips(), the destructor restores the palette even when a check fails and
        // returns early, and it runs after the windows declared further down are gone.
        struct Restore {
            QPalette palette;
            ~Restore() { QApplication::setPalette(palette); }
        } restore{usual};
        // rgb() carries full opacity in its top byte. The mask leaves the 24 bits of colour that
        // contrastRatio() is given: 0xff202020 becomes 0x202020.
        const auto contrast = [](const QColor& a, const QColor& b) {
            return colour::contrastRatio(a.rgb() & 0xffffff, b.rgb() & 0xffffff);
        };
        AppWindow window(&dialogs);
        window.show();
        auto* status = control<QLabel>(window, "Status");
        QVERIFY(contrast(status->palette().color(QPalette::WindowText),
                         window.palette().color(QPalette::Window)) >= 4.5);
        for (const char* name : {"reseton", "resetoff"}) {
            const QPalette p = control<QPushButton>(window, name)->palette();
            QVERIFY2(contrast(p.color(QPalette::ButtonText), p.color(QPalette::Button)) >= 4.5,
                     name);
        }
        auto* log = control<LogView>(window, "Memo");
        QCOMPARE(log->palette().color(QPalette::Base), QColor(Qt::black));
        QCOMPARE(log->palette().color(QPalette::Text), QColor(0, 255, 0));
        control<QAction>(window, "MenuLogTheme")->trigger();
        QCOMPARE(log->palette().color(QPalette::Base), dark.color(QPalette::Base));
        QCOMPARE(log->palette().color(QPalette::Text), dark.color(QPalette::Text));
        // The first window is still open here, so the choice must have been stored when the entry
        // was triggered and not when a window closes.
        AppWindow next(&dialogs);
        QVERIFY(control<QAction>(next, "MenuLogTheme")->isChecked());
        QCOMPARE(control<LogView>(next, "Memo")->palette().color(QPalette::Base),
                 dark.color(QPalette::Base));
        // Checks the way back and at the same time leaves the stored choice as it was, as later
        // windows read it too.
        control<QAction>(next, "MenuLogTheme")->trigger();  // back to green on black
        QCOMPARE(control<LogView>(next, "Memo")->palette().color(QPalette::Base),
                 QColor(Qt::black));
    }

    // The first size fits the screen the window opens on, at any scale: the design's 952 x 676
    // where the screen's available area has the room, else that area; the command line, SEND
    // and the status bar on the screen without a maximise. Where the screen has 960 x 540
    // logical pixels or more, in every language, the contents need no scrolling.
    void firstSizeFitsTheScreen_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("designSize");  // 952 x 676 fits
        QTest::addColumn<bool>("noScrolling");
        QTest::newRow("1920 x 1080") << "Desk"
                                     << "" << true << true;
        QTest::newRow("1024 x 600") << "Laptop"
                                    << "" << false << true;
        QTest::newRow("1366 x 768") << "Small"
                                    << "" << true << true;
        QTest::newRow("1920 x 1080 at scale 2") << "Scaled"
                                                << "" << false << true;
        QTest::newRow("1920 x 1080 at scale 2, German") << "Scaled"
                                                        << "de_DE" << false << true;
        QTest::newRow("1920 x 1080 at scale 2, Polish") << "Scaled"
                                                        << "pl_PL" << false << true;
        QTest::newRow("2560 x 1440 at scale 2") << "LargeScaled"
                                                << "" << true << true;
        QTest::newRow("1366 x 768 at scale 2") << "SmallScaled"
                                               << "" << false << false;
    }
    void firstSizeFitsTheScreen() {
        QFETCH(QString, screen);
        QFETCH(QString, locale);
        QFETCH(bool, designSize);
        QFETCH(bool, noScrolling);
        QScreen* on = nullptr;
        for (QScreen* s : QGuiApplication::screens())
            if (s->name() == screen)
                on = s;
        if (!on)
            QSKIP(
                "the platform has not the screens this test needs (support/tempconfig.cpp "
                "gives them to the offscreen one)");
        const Language language(locale);
        w.reset();
        QSettings(QStringLiteral("velkortools"), QStringLiteral("velkortools")).remove("window");
        AppWindow window(&dialogs);
        window.setScreen(on);
        window.move(on->availableGeometry().topLeft());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect room = on->availableGeometry();
        QTRY_VERIFY2(room.contains(window.frameGeometry()),
                     qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6")
                                    .arg(window.frameGeometry().x())
                                    .arg(window.frameGeometry().y())
                                    .arg(window.frameGeometry().width())
                                    .arg(window.frameGeometry().height())
                                    .arg(room.width())
                                    .arg(room.height())));
        QCOMPARE(window.size() == QSize(952, 676), designSize);
        QTest::qWait(20);  // laid out at that size
        for (const char* name : {"ComboBox", "SendBtn", "StatusBar1", "OpenComBtn"}) {
            QWidget* c = control(window, name);
            const QRect global(c->mapToGlobal(QPoint(0, 0)), c->size());
            QVERIFY2(c->isVisible() && room.contains(global), name);
        }
        // Connected too: the link's longer state text takes no room the screen has not.
        PtyPair device;
        control<PortComboBox>(window, "ComBox")->setEditText(device.slavePath());
        control<QPushButton>(window, "OpenComBtn")->click();
        QVERIFY(window.session().isOpen());
        QTest::qWait(20);
        auto* scroll = control<QScrollArea>(window, "FormProgramScroll");
        QCOMPARE(!scroll->verticalScrollBar()->isVisible() &&
                     !scroll->horizontalScrollBar()->isVisible(),
                 noScrolling);
        if (noScrolling) {
            // Its smallest size fits too: the user can make it no larger than the screen.
            QVERIFY(window.minimumSize().width() <= room.width() &&
                    window.minimumSize().height() <= room.height());
        }
    }

    // File > New Window opens a second main window in the same program, with a port, a link, a
    // log and pages of its own: each sends to its own device only, and each starts next time
    // with its own port and size. The first window's Exit closes both.
    void newWindowsAreIndependent() {
        PtyPair first, second;
        QVERIFY(first.ok() && second.ok());
        const auto otherWindow = [this](QWidget* than) -> AppWindow* {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top != than && top->isVisible() &&
                    top->objectName() == QLatin1String("FormProgram"))
                    return qobject_cast<AppWindow*>(top);
            return nullptr;
        };
        QAction* newWindow = control<QAction>(*w, "MenuNewWindow");
        QCOMPARE(newWindow->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
        newWindow->trigger();
        QPointer<AppWindow> b = otherWindow(w.get());
        QVERIFY(b);
        QVERIFY(QTest::qWaitForWindowExposed(b.data()));
        QVERIFY(&b->session() != &w->session());
        const auto connectTo = [](AppWindow& window, const QString& path) {
            control<PortComboBox>(window, "ComBox")->setEditText(path);
            control<QPushButton>(window, "OpenComBtn")->click();
            return window.session().link().isOpen() && window.session().link().path() == path;
        };
        QVERIFY(connectTo(*w, first.slavePath()));
        QVERIFY(connectTo(*b, second.slavePath()));
        const auto send = [](AppWindow& window, const QString& line) {
            control<QComboBox>(window, "ComboBox")->setEditText(line);
            control<QPushButton>(window, "SendBtn")->click();
        };
        send(*w, QStringLiteral("ver"));
        QCOMPARE(first.read(), QByteArray("ver\r"));
        QCOMPARE(second.read(), QByteArray());
        send(*b, QStringLiteral("name?"));
        QCOMPARE(second.read(), QByteArray("name?\r"));
        QCOMPARE(first.read(), QByteArray());
        // What one device says is in its own window's log only.
        second.write("OUT0=1\r\n");
        QTRY_VERIFY(b->log().size() > 0);
        QCOMPARE(w->log().size(), 0);
        // Each window's size is its own too.
        b->resize(1000, 640);
        QTRY_COMPARE(b->size(), QSize(1000, 640));
        control<QAction>(*w, "MenuItem5")->trigger();  // Exit: every window closes
        QTRY_VERIFY(!b);                               // the second deleted itself
        QVERIFY(!w->isVisible());
        w.reset();

        // The next start: each window, by the order it was opened in, with its own port.
        w = std::make_unique<AppWindow>(&dialogs);
        w->show();
        QCOMPARE(control<PortComboBox>(*w, "ComBox")->currentText(), first.slavePath());
        control<QAction>(*w, "MenuNewWindow")->trigger();
        b = otherWindow(w.get());
        QVERIFY(b);
        QCOMPARE(control<PortComboBox>(*b, "ComBox")->currentText(), second.slavePath());
        QTRY_COMPARE(b->size(), QSize(1000, 640));
        QCOMPARE(w->size(), QSize(952, 676));
        // Closing one window leaves the other as it was; closing the last ends the program.
        const auto windowsShown = [] {
            int shown = 0;
            for (QWidget* top : QApplication::topLevelWidgets())
                shown += top->isVisible() ? 1 : 0;
            return shown;
        };
        b->close();
        QTRY_VERIFY(!b);
        QVERIFY(w->isVisible());
        QCOMPARE(windowsShown(), 1);
        w->close();
        QCOMPARE(windowsShown(), 0);
        QVERIFY(QGuiApplication::quitOnLastWindowClosed());
        QSettings(QStringLiteral("velkortools"), QStringLiteral("velkortools")).clear();
    }

    // Exit with unsaved edits of a profile in another window asks there; Cancel keeps every
    // window open, Discard closes them all.
    void exitAsksForUnsavedEditsInAnyWindow() {
        control<QAction>(*w, "MenuNewWindow")->trigger();
        QPointer<AppWindow> b;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != w.get() && top->isVisible() &&
                top->objectName() == QLatin1String("FormProgram"))
                b = qobject_cast<AppWindow*>(top);
        QVERIFY(b);
        control<QAction>(*b, "MenuNewProfile")->trigger();
        selectPage(*b, "ControlPanel");
        control<QPushButton>(*b, "BtINP4CON")->click();  // edits the profile
        QCOMPARE(dialogs.count(QStringLiteral("question")), 0);
        dialogs.saveChoices.enqueue(Dialogs::SaveChoice::Cancel);
        control<QAction>(*w, "MenuItem5")->trigger();
        QCOMPARE(dialogs.count(QStringLiteral("unsaved")), 1);
        QVERIFY(b && b->isVisible());
        QVERIFY(w->isVisible());
        dialogs.saveChoices.enqueue(Dialogs::SaveChoice::Discard);
        control<QPushButton>(*w, "Button2")->click();  // the top bar's Exit, the same
        QTRY_VERIFY(!b);
        QVERIFY(!w->isVisible());
        QCOMPARE(dialogs.unexpected, 0);
    }

    // F1 opens the manual in a window of its own at the section of the page in front, from
    // whichever control of the page has the focus; the manual lists every key of the menus.
    void helpOnF1_data() {
        QTest::addColumn<QString>("page");
        for (const char* page : {"ControlPanel", "EventsConfig", "Setting", "GsmConfiguration",
                                 "NumbersSettings", "Console"})
            QTest::newRow(page) << QString::fromLatin1(page);
    }
    void helpOnF1() {
        QFETCH(QString, page);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        auto* pages = control<QTabWidget>(*w, "PageControl");
        pages->blockSignals(true);  // no reads asked for
        selectPage(*w, page);
        pages->blockSignals(false);
        QWidget* front = pages->currentWidget();
        QWidget* focus = nullptr;
        for (QWidget* c : front->findChildren<QWidget*>())
            if (c->isVisible() && c->focusPolicy() & Qt::TabFocus && !focus)
                focus = c;
        QVERIFY(focus);
        focus->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), focus);
        QTest::keyClick(focus, Qt::Key_F1);
        HelpWindow* help = w->helpWindow();
        QVERIFY(help);
        QTRY_VERIFY(help->isVisible());
        auto* text = control<QTextBrowser>(help, "HelpText");
        // The section's title, the page's tab caption, is at the top of the view.
        QTRY_COMPARE(text->cursorForPosition(QPoint(4, 4)).block().text(),
                     pages->tabText(pages->indexOf(front)));
        QCOMPARE(control<QMenu>(*w, "MenuHelp")->title(), QStringLiteral("&Help"));
        // The keys of every menu entry are in the manual's list of keys.
        const QString manual = text->toPlainText();
        const QString keys = manual.mid(manual.lastIndexOf(QStringLiteral("Keys")));
        QStringList missing;
        for (QAction* action : w->findChildren<QAction*>())
            for (const QKeySequence& shortcut : action->shortcuts()) {
                const QString named = shortcut.toString(QKeySequence::NativeText);
                if (!keys.contains(named))
                    missing.append(named + QLatin1Char(' ') + action->objectName());
            }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
        // Help > Keys shows the list of keys.
        control<QAction>(*w, "MenuKeys")->trigger();
        // The last section: its title in view (the end of the manual cannot scroll to the top).
        const auto titleInView = [text](const QString& title) {
            for (QTextBlock b = text->document()->begin(); b.isValid(); b = b.next())
                if (b.text() == title) {
                    const QRectF at = text->document()->documentLayout()->blockBoundingRect(b);
                    const int top = int(at.top()) - text->verticalScrollBar()->value();
                    return top >= 0 && top + int(at.height()) <= text->viewport()->height();
                }
            return false;
        };
        QTRY_VERIFY(titleInView(QStringLiteral("Keys")));
        QVERIFY(text->verticalScrollBar()->value() > 0);
        // Escape closes it; closing the main window takes it along.
        QVERIFY(QTest::qWaitForWindowActive(help));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!help->isVisible());
        control<QAction>(*w, "MenuManual")->trigger();
        QVERIFY(help->isVisible());
        w->close();
        QVERIFY(!help->isVisible());
    }

    // The manual is in the user's language where it is translated, in English otherwise.
    void manualInTheUsersLanguage() {
        QCOMPARE(HelpWindow::manualFor(QLocale(QStringLiteral("en_GB"))),
                 QStringLiteral(":/help/manual.html"));
        QCOMPARE(HelpWindow::manualFor(QLocale(QStringLiteral("fr_FR"))),
                 QStringLiteral(":/help/manual.html"));
        for (const char* locale : {"de_DE", "pl_PL"}) {
            const QString translated =
                QStringLiteral(":/help/manual_%1.html").arg(QString::fromLatin1(locale).left(2));
            QCOMPARE(HelpWindow::manualFor(QLocale(QString::fromLatin1(locale))),
                     QFile::exists(translated) ? translated : QStringLiteral(":/help/manual.html"));
        }
        // Each translation has the English manual's sections, so F1 finds each page's there too.
        const auto anchors = [](const QString& path) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                return QStringList{QStringLiteral("(unreadable)")};
            QStringList found;
            const QString text = QString::fromUtf8(file.readAll());
            for (const QRegularExpressionMatch& m :
                 QRegularExpression(QStringLiteral("id=\"([^\"]+)\"")).globalMatch(text))
                found.append(m.captured(1));
            return found;
        };
        const QStringList sections = anchors(QStringLiteral(":/help/manual.html"));
        QVERIFY(sections.contains(QStringLiteral("keys")) &&
                sections.contains(QStringLiteral("Console")));
        for (const QString& page : QDir(QStringLiteral(":/help")).entryList())
            QCOMPARE(anchors(QStringLiteral(":/help/") + page), sections);
    }

    // The port box shows the whole port, its front included, in every style, at the window's
    // first and smallest sizes; one too long for it shows its beginning and end around an
    // ellipsis, and its tooltip and accessible description give it whole.
    void portBoxShowsThePort_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("port");
        QTest::addColumn<bool>("wholeAtSmallest");  // else at the first size only
        for (const QString& style : QStyleFactory::keys())
            for (const auto& [port, whole] :
                 {std::pair{"/tmp/velkor/simA", false},
                  std::pair{"rfc2217://127.0.0.1:27201", false}, std::pair{"/dev/ttyACM0", true},
                  std::pair{"/tmp/velkor-sim", false}})
                QTest::newRow(qPrintable(style + QLatin1Char(' ') + QLatin1String(port)))
                    << style << QString::fromLatin1(port) << whole;
    }
    void portBoxShowsThePort() {
        QFETCH(QString, style);
        QFETCH(QString, port);
        QFETCH(bool, wholeAtSmallest);
        std::unique_ptr<QStyle> own(QStyleFactory::create(style));
        QVERIFY(own);
        auto* box = control<PortComboBox>(*w, "ComBox");
        box->setStyle(own.get());
        box->setEditText(port);
        control(*w, "ComboBox")->setFocus();  // the port box is not being edited
        QTRY_VERIFY(!box->lineEdit()->hasFocus());
        for (const bool smallest : {false, true}) {
            QTest::qWait(20);  // the smallest size as the style makes it
            const QSize size = smallest ? w->minimumSize() : QSize(952, 676);
            w->resize(size);
            QTRY_COMPARE(w->size(), size);
            QTest::qWait(20);
            const int room = box->lineEdit()->width();
            const bool whole = box->shownText() == port;
            QVERIFY2(whole || (smallest && !wholeAtSmallest),
                     qPrintable(QStringLiteral("%1 shown in %2 px at %3 x %4")
                                    .arg(box->shownText())
                                    .arg(room)
                                    .arg(size.width())
                                    .arg(size.height())));
            if (whole)
                QVERIFY(room >= box->lineEdit()->fontMetrics().horizontalAdvance(port));
            else  // both ends, never one cut off
                QVERIFY(box->shownText().startsWith(port.left(4)) &&
                        box->shownText().endsWith(port.right(2)));
        }
        QCOMPARE(box->toolTip(), port);
        QCOMPARE(box->accessibleDescription(), port);
        // Too long for the box: both ends show, the middle is left out, and only while the box
        // is not being edited.
        const QString longPort =
            QStringLiteral("/dev/serial/by-id/usb-Velkor_GSM_IO_Controller_0123456789ABCDEF-if00");
        box->setEditText(longPort);
        const QString shown = box->shownText();
        QVERIFY2(shown.contains(QChar(0x2026)) && shown.startsWith(QStringLiteral("/dev/")) &&
                     shown.endsWith(QStringLiteral("-if00")),
                 qPrintable(shown));
        QCOMPARE(box->currentText(), longPort);
        QCOMPARE(box->toolTip(), longPort);
        QCOMPARE(box->lineEdit()->accessibleDescription(), longPort);
        box->setStyle(nullptr);
    }

    // A first start offers a port that is there: the one opened last while it exists, a USB
    // port present, the simulator's link, and /dev/ttyACM0 only when nothing else is known.
    void defaultPort_data() {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<bool>("simulator");
        QTest::addColumn<QString>("recent");  // "PTY": a path that exists
        QTest::addColumn<QString>("offered");
        const QString acm = QStringLiteral("/dev/ttyACM1");
        QTest::newRow("nothing known") << QStringList{} << false << ""
                                       << "/dev/ttyACM0";
        QTest::newRow("only the simulator") << QStringList{} << true << ""
                                            << "SIM";
        QTest::newRow("a board's own port is not the device")
            << QStringList{"/dev/ttyS0"} << true << ""
            << "SIM";
        QTest::newRow("a USB port before the simulator")
            << QStringList{"/dev/ttyS0", acm} << true << "" << acm;
        QTest::newRow("the last one opened, while it exists") << QStringList{acm} << true << "PTY"
                                                              << "PTY";
        QTest::newRow("the last one gone: a port that is there")
            << QStringList{acm} << false << "/dev/ttyUSB9" << acm;
        QTest::newRow("the last one gone and nothing there")
            << QStringList{} << false << "/dev/ttyUSB9"
            << "/dev/ttyUSB9";
        QTest::newRow("a network port as it was left")
            << QStringList{acm} << false << "rfc2217://10.0.0.5:4001"
            << "rfc2217://10.0.0.5:4001";
    }
    void defaultPort() {
        QFETCH(QStringList, present);
        QFETCH(bool, simulator);
        QFETCH(QString, recent);
        QFETCH(QString, offered);
        QTemporaryDir dir;
        const QString link = dir.filePath(QStringLiteral("velkor-sim"));
        if (simulator)
            QVERIFY(QFile::link(QStringLiteral("/dev/null"), link));
        const QString existing = dir.filePath(QStringLiteral("pty"));
        QFile touch(existing);
        QVERIFY(touch.open(QIODevice::WriteOnly));
        for (QString* s : {&recent, &offered}) {
            s->replace(QStringLiteral("SIM"), link);
            s->replace(QStringLiteral("PTY"), existing);
        }
        PortComboBox box;
        box.setPortSource([&] {
            QList<PortEntry> ports;
            for (const QString& path : present)
                ports.append({path, {}, {}, {}, {}});
            return ports;
        });
        box.setSimulatorLink(link);
        box.setRecent(recent.isEmpty() ? QStringList{} : QStringList{recent});
        QCOMPARE(box.defaultPort(), offered);
    }

    // Enter with another port while connected switches to it: the old link closes, the new one
    // opens, nothing is asked when nothing is lost. Until then the box says which port is open.
    void enterSwitchesThePort() {
        WindowFixture f;
        PtyPair other;
        QVERIFY(other.ok());
        QVERIFY(f.connect());
        auto* box = control<PortComboBox>(f.w(), "ComBox");
        clickAt(box);
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), other.slavePath());
        QCOMPARE(box->currentText(), other.slavePath());
        QVERIFY2(box->toolTip().contains(f.device.slavePath()), qPrintable(box->toolTip()));
        QVERIFY(box->accessibleDescription().contains(f.device.slavePath()));
        QVERIFY(control<QStatusBar>(f.w(), "StatusBar1")
                    ->currentMessage()
                    .contains(f.device.slavePath()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(f.w().session().isOpen());
        QCOMPARE(f.w().session().link().path(), other.slavePath());
        QCOMPARE(f.dialogs.count(QStringLiteral("question")), 0);
        QCOMPARE(box->toolTip(), other.slavePath());
        // The command line goes to the new port only.
        control<QComboBox>(f.w(), "ComboBox")->setEditText(QStringLiteral("outs"));
        control<QPushButton>(f.w(), "SendBtn")->click();
        QCOMPARE(other.read(), QByteArray("outs\r"));
        // Enter on the port that is open leaves it open.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(f.w().session().isOpen());
        QCOMPARE(f.w().session().link().path(), other.slavePath());

        // A script running would be stopped: the switch asks first, No keeps both.
        QTemporaryDir dir;
        const QString script = dir.filePath(QStringLiteral("wait.lua"));
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("expect('never')\n") > 0);
        file.close();
        f.dialogs.fileNames.enqueue(script);
        f.dialogs.inputs.enqueue(QString());
        control<QAction>(f.w(), "MenuRunScript")->trigger();
        QVERIFY(control<QAction>(f.w(), "MenuStopScript")->isEnabled());
        clickAt(box);
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), f.device.slavePath());
        f.dialogs.answers.enqueue(false);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(f.dialogs.count(QStringLiteral("question")), 1);
        QVERIFY2(
            f.dialogs.last(QStringLiteral("question"))->text.contains(QStringLiteral("script")),
            qPrintable(f.dialogs.last(QStringLiteral("question"))->text));
        QCOMPARE(f.w().session().link().path(), other.slavePath());
        QVERIFY(control<QAction>(f.w(), "MenuStopScript")->isEnabled());
        // Yes stops the script and switches.
        f.dialogs.answers.enqueue(true);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(f.dialogs.count(QStringLiteral("question")), 2);
        QTRY_VERIFY(!control<QAction>(f.w(), "MenuStopScript")->isEnabled());
        QVERIFY(f.w().session().isOpen());
        QCOMPARE(f.w().session().link().path(), f.device.slavePath());
        QCOMPARE(f.dialogs.unexpected, 0);
    }

    void aboutWindow() {
        QWidget* about = w->aboutDialog();
        QVERIFY(about);
        QVERIFY(!about->isVisible());
        control<QAction>(*w, "MenuItem9")->trigger();
        QVERIFY(about->isVisible());
        QVERIFY(!about->isModal());
        QCOMPARE(about->windowTitle(), dialogTitle(QStringLiteral("About")));
        auto* aboutPages = control<QTabWidget>(about, "PageControl1");
        QCOMPARE(aboutPages->currentWidget(), control(about, "TabSheet1"));
        QCOMPARE(control<QPlainTextEdit>(about, "MemoBiblioteki")->toPlainText().split('\n').size(),
                 9);
        QCOMPARE(control<QLabel>(about, "Label7")->text(), QStringLiteral("Version: 1.0"));
        // A second "About" shows the same one window.
        control<QAction>(*w, "MenuItem9")->trigger();
        int shown = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            shown += (top->metaObject() == about->metaObject() && top->isVisible()) ? 1 : 0;
        QCOMPARE(shown, 1);
        // Closed and shown again, it keeps its page.
        aboutPages->setCurrentWidget(control(about, "TabSheet2"));
        control<QPushButton>(about, "BtnZamknijBiblioteki")->click();
        QVERIFY(!about->isVisible());
        control<QAction>(*w, "MenuItem9")->trigger();
        QVERIFY(about->isVisible());
        QCOMPARE(aboutPages->currentWidget(), control(about, "TabSheet2"));
        // Escape closes it too.
        QVERIFY(QTest::qWaitForWindowActive(about));
        QTest::mouseClick(aboutPages->tabBar(), Qt::LeftButton, {},
                          aboutPages->tabBar()->tabRect(1).center());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!about->isVisible());
        control<QAction>(*w, "MenuItem9")->trigger();
        QVERIFY(about->isVisible());
        // The main window goes on working meanwhile.
        control<QComboBox>(*w, "ComboBox")->setEditText(QStringLiteral("x"));
        QVERIFY(control<QComboBox>(*w, "ComboBox")->isEnabled());
        // Closing the main window takes it along.
        w->close();
        QVERIFY(!about->isVisible());
    }
};

// Supplies main() with a QApplication and runs the slots. The class is declared in a source file
// and not in a header, so the code that moc generates for it has to be included after it.
QTEST_MAIN(WindowTest)
#include "test_window.moc"
