// The window description: every control with its name, caption, place and initial state.
// Behaviour is wired in formprogram.cpp; nothing here reacts to anything.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "app/formprogram.h"
#include "protocol/fixedcommands.h"
#include "link/seriallink.h"
#include "widgets/checkgroup.h"
#include "widgets/listbox.h"
#include "widgets/logview.h"
#include "widgets/named.h"
#include "widgets/portcombobox.h"
#include "widgets/radiogroup.h"

namespace {

// Creates a push button as a child of the given parent, which then owns it under Qt's rules, and
// places it in that parent's own coordinates. The helpers here use fixed pixel positions, so a
// control made this way keeps its place when its neighbours change, and anyone adding one has to
// work out the free space by hand.
QPushButton* button(QWidget* parent, const char* name, const QString& caption, int x, int y, int w,
                    int h = 25) {
    auto* b = named(new QPushButton(caption, parent), name);
    b->setGeometry(x, y, w, h);
    return b;
}

// The default height of 22 is paired with the 24 of edit(): a label placed one pixel lower than
// its field shares the field's centre line. Label9 at y 66 and EdTime1 at y 65 both centre on 77.
QLabel* label(QWidget* parent, const char* name, const QString& caption, int x, int y, int w,
              int h = 22) {
    auto* l = named(new QLabel(caption, parent), name);
    l->setGeometry(x, y, w, h);
    return l;
}

QLineEdit* edit(QWidget* parent, const char* name, int x, int y, int w, int h = 24) {
    auto* e = named(new QLineEdit(parent), name);
    e->setGeometry(x, y, w, h);
    return e;
}

// Unlike button(), label() and edit(), this sets no geometry, so each caller has to place the list
// itself. An empty item list is allowed, as for ListBoxNumRead1, which starts without rows.
ListBox* listBox(QWidget* parent, const char* name, const QStringList& items) {
    auto* l = named(new ListBox(parent), name);
    l->addItems(items);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    return l;
}

QPlainTextEdit* memo(QWidget* parent, const char* name) {
    auto* m = named(new QPlainTextEdit(parent), name);
    // Without this a Tab key press would insert a tab character into the text and keyboard users
    // could not leave the memo with it.
    m->setTabChangesFocus(true);
    return m;
}

// Works on a copy of the button's palette, so the colour takes effect only once the copy is set
// back. The other palette roles, such as the text colour, stay as they were.
void tint(QPushButton* b, const QColor& color) {
    QPalette p = b->palette();
    p.setColor(QPalette::Button, color);
    b->setPalette(p);
    // Has Qt fill the button's rectangle with the palette's colour before the style paints, so the
    // tint does not depend on the style's own drawing alone.
    b->setAutoFillBackground(true);
}

// Place of each Console button in its grid: row and column, both from 1.
struct GridPlace {
    // A pointer to member rather than to a button, because the table is a constant that exists
    // apart from any form. setupLayout() resolves it against its own object when it creates the
    // button.
    QPushButton* TFormProgram::*member;
    // Serves twice in setupLayout(): as the widget's object name and as the key passed to
    // findFixedCommand().
    const char* name;
    int row;
    int column;
};

// Builds the member pointer and the string from one token, so the two cannot drift apart. Renaming
// a member in the table therefore also changes the key used to look up its command.
#define VELKOR_PLACE(name, row, column)         \
    GridPlace {                                 \
        &TFormProgram::name, #name, row, column \
    }

// The order of entries is the order in which the buttons are created, and so their default Tab
// order. Time stands last, and the keyboard chain at the end of setupLayout() continues from it; a
// new last entry needs that call changed too. Cells may stay empty, like row 3, column 3, but
// nothing checks for two entries with the same cell, which would lie on top of each other.
const GridPlace kConsoleGrid[] = {
    VELKOR_PLACE(adcprint1, 1, 4),    VELKOR_PLACE(adcprint2, 1, 5),
    VELKOR_PLACE(adcprint3, 1, 6),    VELKOR_PLACE(adcprint0, 1, 7),
    VELKOR_PLACE(BtCode, 2, 1),       VELKOR_PLACE(name1, 2, 2),
    VELKOR_PLACE(uptime, 2, 3),       VELKOR_PLACE(httpsend, 2, 4),
    VELKOR_PLACE(httpurl, 2, 5),      VELKOR_PLACE(httpver, 2, 6),
    VELKOR_PLACE(httpautosend, 2, 7), VELKOR_PLACE(version, 3, 1),
    VELKOR_PLACE(help, 3, 2),         VELKOR_PLACE(dthtread, 3, 4),
    VELKOR_PLACE(dthhread, 3, 5),     VELKOR_PLACE(ptread, 3, 6),
    VELKOR_PLACE(dsread, 3, 7),       VELKOR_PLACE(gprsapn, 4, 1),
    VELKOR_PLACE(signal, 4, 2),       VELKOR_PLACE(pin, 4, 3),
    VELKOR_PLACE(inp4con, 4, 4),      VELKOR_PLACE(inp4count, 4, 5),
    VELKOR_PLACE(confirm, 5, 1),      VELKOR_PLACE(acnumber, 5, 2),
    VELKOR_PLACE(vinread, 5, 4),      VELKOR_PLACE(vinset, 5, 5),
    VELKOR_PLACE(vinhis, 5, 6),       VELKOR_PLACE(settingsreset, 6, 1),
    VELKOR_PLACE(restart, 6, 2),      VELKOR_PLACE(inp1aread, 6, 4),
    VELKOR_PLACE(inp2aread, 6, 5),    VELKOR_PLACE(inp3aread, 6, 6),
    VELKOR_PLACE(monitoron, 7, 4),    VELKOR_PLACE(upinpd, 7, 5),
    VELKOR_PLACE(inpd, 8, 4),         VELKOR_PLACE(outs, 8, 5),
    VELKOR_PLACE(Time, 8, 6),
};

#undef VELKOR_PLACE

// Starting texts of StringGrid1. Columns 0, 2 and 4 hold names and the column to the right of each
// holds its value, empty at first; "--" fills name cells that have no entry. The size of 13 by 6
// is repeated in the table's constructor and in the loops that measure and fill it, so all of them
// change together. The strings are read as Latin-1.
const char* const kGridTexts[13][6] = {
    {"Sensor", "Value", "Sensor", "Value", "Sensor", "Value"},
    {"Vin (ADC)", "", "DS1", "", "INP1D", ""},
    {"PT1000 (ADC)", "", "DS2", "", "INP2D", ""},
    {"INP1A (ADC)", "", "DS3", "", "INP3D", ""},
    {"INP2A (ADC)", "", "DS4", "", "INP4D", ""},
    {"INP3A (ADC)", "", "DS5", "", "--", ""},
    {"Vin", "", "DS6", "", "OUT0", ""},
    {"PT100", "", "DS7", "", "OUT1", ""},
    {"INP1A", "", "DS8", "", "OUT2", ""},
    {"INP2A", "", "--", "", "OUT3", ""},
    {"INP3A", "", "--", "", "OUT4", ""},
    {"DTH t", "", "--", "", "--", ""},
    {"DTH w", "", "--", "", "--", ""},
};

}  // namespace

// Builds the window from the outside in: the menu, then a central column of top bar, page area and
// command bar, then the status bar. Layouts arrange that outer frame, while the controls inside
// the pages sit at fixed coordinates, which works because the window size is fixed. Each control
// is stored in a member of the form for the handlers to use, so none of those members may be used
// before this has run. Parents are created before their children, and the keyboard order comes
// near the end because it needs both ends of each pair to exist.
void TFormProgram::setupLayout() {
    setObjectName(QStringLiteral("FormProgram"));
    setWindowTitle(QStringLiteral("VelkorTools"));
    setFixedSize(952, 676);  // a fixed border: the user cannot resize it

    // Main menu
    MainMenu = named(new QMenuBar(this), "MainMenu");
    setMenuBar(MainMenu);
    MenuItem1 = named(MainMenu->addMenu(QStringLiteral("File")), "MenuItem1");
    MenuSaveConfig = named(MenuItem1->addAction(QStringLiteral("Save Device Configuration\u2026")),
                           "MenuSaveConfig");
    MenuCompareProfile =
        named(MenuItem1->addAction(QStringLiteral("Compare and Apply Profile\u2026")),
              "MenuCompareProfile");
    MenuCompareFiles = named(MenuItem1->addAction(QStringLiteral("Compare Two Profiles\u2026")),
                             "MenuCompareFiles");
    MenuItem1->addSeparator();
    MenuItem5 = named(MenuItem1->addAction(QStringLiteral("Exit")), "MenuItem5");
    MenuItem5->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    MenuItem6 = named(MainMenu->addMenu(QStringLiteral("Memo")), "MenuItem6");
    MenuItem7 = named(MenuItem6->addAction(QStringLiteral("Clear")), "MenuItem7");
    MenuItem8 = named(MenuItem6->addAction(QStringLiteral("Save")), "MenuItem8");
    MenuItem9 = named(MainMenu->addAction(QStringLiteral("About")), "MenuItem9");
    MenuItemTrends = named(new QAction(QStringLiteral("Trends\u2026"), this), "MenuItemTrends");
    // Inserting before MenuItem9 puts Trends between Memo and About; addAction() would have
    // appended it after About. The action is created with the window as its parent, since
    // inserting an action into a menu bar does not transfer ownership.
    MainMenu->insertAction(MenuItem9, MenuItemTrends);

    auto* central = named(new QWidget(this), "FormProgramClient");
    setCentralWidget(central);
    auto* column = new QVBoxLayout(central);
    // With no margins or spacing the three panels touch each other and the window's edges; the
    // inner bars bring their own margins.
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // Top bar
    Panel2 = named(new QWidget(central), "Panel2");
    Panel2->setFixedHeight(40);
    auto* top = new QHBoxLayout(Panel2);
    top->setContentsMargins(8, 6, 8, 6);
    top->setSpacing(8);
    Label1 = named(new QLabel(QStringLiteral("Enter COM port number:"), Panel2), "Label1");
    ComBox = named(new PortComboBox(Panel2), "ComBox");
    ComBox->setFixedWidth(120);
    OpenComBtn =
        named(new QPushButton(QStringLiteral("OPEN/CLOSE COM port"), Panel2), "OpenComBtn");
    zaloguj = named(new QPushButton(QStringLiteral("Login"), Panel2), "zaloguj");
    cuds = named(new QPushButton(QStringLiteral("Operator code's"), Panel2), "cuds");
    Status = named(new QLabel(QStringLiteral("Status: disconnected"), Panel2), "Status");
    QFont bold = Status->font();
    bold.setBold(true);
    Status->setFont(bold);
    setStatus(false);  // red: disconnected
    Button2 = named(new QPushButton(QStringLiteral("Exit"), Panel2), "Button2");
    // The order of this list is the order on screen from left to right. The casts give the braced
    // list a single element type, which the compiler cannot deduce from different widget classes.
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(ComBox),
                       static_cast<QWidget*>(OpenComBtn), static_cast<QWidget*>(zaloguj),
                       static_cast<QWidget*>(cuds), static_cast<QWidget*>(Status)})
        top->addWidget(w);
    // The stretch takes up the spare width, which pushes Button2 to the right edge. That is why
    // the button is left out of the loop above.
    top->addStretch();
    top->addWidget(Button2);
    column->addWidget(Panel2);

    // Page area: the pages, the console log under them, and a hidden list of the decoder
    Panel4 = named(new QWidget(central), "Panel4");
    auto* pageArea = new QVBoxLayout(Panel4);
    pageArea->setContentsMargins(0, 0, 0, 0);
    pageArea->setSpacing(0);
    PageControl = named(new QTabWidget(Panel4), "PageControl");
    // The pages place their controls by coordinates, so their height must not vary. The two
    // full-page panels are 305 high, which leaves 30 of the 335 for the tab bar and frame; the
    // height left over in Panel4 goes to Memo through its stretch factor of 1.
    PageControl->setFixedHeight(335);
    Memo = named(new LogView(Panel4), "Memo");
    // The view is given the address of the form's own log, so log_ has to stay alive as long as
    // Memo uses it.
    Memo->setLog(&log_);
    QPalette logColours = Memo->palette();
    logColours.setColor(QPalette::Base, Qt::black);
    logColours.setColor(QPalette::Text, QColor(0, 255, 0));
    Memo->setPalette(logColours);
    QFont logFont(QStringLiteral("Arial"));
    // A size in pixels keeps the text the same height whatever the screen's point scaling, to
    // match the fixed pixel layout around it.
    logFont.setPixelSize(11);
    logFont.setStyleHint(QFont::SansSerif);
    Memo->setFont(logFont);
    Memo->setToolTip(QStringLiteral("Ala ma kota"));
    TempListBox = named(new QListWidget(Panel4), "TempListBox");
    // The list is a child of Panel4 but not part of its layout, so if shown it would lie at the
    // panel's top left corner, over the tabs.
    TempListBox->hide();
    pageArea->addWidget(PageControl);
    pageArea->addWidget(Memo, 1);
    column->addWidget(Panel4, 1);

    // A page's index is the order of these calls, counted from 0: ControlPanel is 0, Scheduler 2
    // and Console 6. The constants PageScheduler and PageConsole used below must agree with that
    // order, so a page that is inserted or moved means checking them.
    auto page = [this](const char* name, const QString& caption) {
        auto* w = named(new QWidget(PageControl), name);
        PageControl->addTab(w, caption);
        return w;
    };
    ControlPanel = page("ControlPanel", QStringLiteral("Control Panel"));
    EventsConfig = page("EventsConfig", QStringLiteral("Events Config"));
    Scheduler = page("Scheduler", QStringLiteral("Scheduler"));
    Setting = page("Setting", QStringLiteral("General Settings"));
    GsmConfiguration = page("GsmConfiguration", QStringLiteral("GSM Settings"));
    NumbersSettings = page("NumbersSettings", QStringLiteral("Number Settings"));
    Console = page("Console", QStringLiteral("Console"));
    // The tab is hidden rather than removed, so the pages after it keep their indexes and Console
    // remains at 6.
    PageControl->setTabVisible(PageScheduler, false);

    // Control Panel
    PanelCPleft = named(new QWidget(ControlPanel), "PanelCPleft");
    PanelCPleft->setGeometry(0, 0, 946, 305);
    QWidget* cp = PanelCPleft;
    // Shared by CheckOUT here and OUTx on the Number Settings page, so position n means OUTn in
    // both groups.
    const QStringList outputs = {QStringLiteral("OUT0"), QStringLiteral("OUT1"),
                                 QStringLiteral("OUT2"), QStringLiteral("OUT3"),
                                 QStringLiteral("OUT4")};
    CheckOUT = named(new CheckGroup(QStringLiteral("reboot"), outputs, 5, cp), "CheckOUT");
    CheckOUT->setGeometry(8, 6, 410, 52);
    Label9 = label(cp, "Label9", QStringLiteral("Delay t="), 8, 66, 60);
    EdTime1 = edit(cp, "EdTime1", 70, 65, 70);
    EdTime1->setText(QStringLiteral("3"));
    Label10 = label(cp, "Label10", QStringLiteral("[s]"), 146, 66, 24);
    BtReboot = button(cp, "BtReboot", QStringLiteral("Do width delay"), 178, 64, 240, 27);
    BtINP4CON =
        button(cp, "BtINP4CON", QStringLiteral("Start couting pulses on INP4D"), 8, 102, 410, 27);
    inp4conReset =
        button(cp, "inp4conReset", QStringLiteral("Reset INP4D counter"), 8, 136, 410, 27);
    remountson = button(cp, "remountson", QStringLiteral("Remember output states after reboot"), 8,
                        170, 410, 27);
    remountsoff =
        button(cp, "remountsoff", QStringLiteral("Don't remember output states after reboot"), 8,
               204, 410, 27);
    odswiez = button(cp, "odswiez", QStringLiteral("Refresh"), 440, 8, 110, 27);
    AutoRefresh = named(new QCheckBox(QStringLiteral("Auto Refresh"), cp), "AutoRefresh");
    AutoRefresh->setGeometry(564, 10, 160, 24);
    BtTrends = button(cp, "BtTrends", QStringLiteral("Trends\u2026"), 755, 8, 110, 27);
    Panel5 = named(new QWidget(cp), "Panel5");
    Panel5->setGeometry(440, 42, 425, 240);
    StringGrid1 = named(new QTableWidget(13, 6, Panel5), "StringGrid1");
    StringGrid1->setGeometry(0, 0, 425, 240);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    // Stops the user from typing into cells. Code can still change them through their items.
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A column is as wide as its widest fixed text with the cell's margins, and at least its
    // usual width; the grid is as wide as its columns, so every fixed text shows whole.
    const int widths[6] = {101, 68, 43, 68, 60, 79};
    // The style takes its text margin twice on either side (once laying out the cell, once
    // drawing the text), and the column's width includes the grid line.
    const int textMargin =
        StringGrid1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, StringGrid1) + 1;
    // Follows from the doubled margin on both sides plus one pixel of grid line. With a style
    // metric of 2, textMargin is 3 and a cell needs 4 * 3 + 1 = 13 pixels beyond its text.
    const int cellMargins = 4 * textMargin + 1;
    // Starts with the frame on both sides, because the column widths added in the loop cover the
    // inside of the table alone.
    int gridWidth = 2 * StringGrid1->frameWidth();
    for (int c = 0; c < 6; ++c) {
        int width = widths[c];
        // Measures the starting texts, headings included. In the value columns the heading is the
        // one text that counts, so readings filled in later do not widen a column.
        for (int r = 0; r < 13; ++r)
            width = std::max(width, StringGrid1->fontMetrics().horizontalAdvance(
                                        QString::fromLatin1(kGridTexts[r][c])) +
                                        cellMargins);
        StringGrid1->setColumnWidth(c, width);
        gridWidth += width;
    }
    // The usual widths add up to 419, so with a frame of 1 gridWidth is 421 and the panel stays at
    // 425, its right edge level with BtTrends at 865. A wider font makes the panel grow instead of
    // cutting texts off. The table copies the panel's size, so the panel has to be resized first.
    Panel5->resize(std::max(425, gridWidth), 240);
    StringGrid1->resize(Panel5->size());
    // Must come before the row heights are set: a header does not make a section smaller than its
    // minimum, and the style's default minimum can exceed 18. Thirteen rows of 18 take 234, which
    // fits the height of 240 without scrolling as long as the frame is no thicker than 3.
    StringGrid1->verticalHeader()->setMinimumSectionSize(18);
    for (int r = 0; r < 13; ++r)
        StringGrid1->setRowHeight(r, 18);
    const QBrush fixedBrush = StringGrid1->palette().brush(QPalette::Button);
    for (int r = 0; r < 13; ++r) {
        for (int c = 0; c < 6; ++c) {
            // Blank cells get an item as well. A QTableWidget returns null for a cell without one,
            // so code that writes values later finds an item in each cell set here.
            auto* item = new QTableWidgetItem(QString::fromLatin1(kGridTexts[r][c]));
            if (r == 0 || c == 0) {
                // The fixed row and column look like headers and cannot be selected.
                item->setFlags(Qt::ItemIsEnabled);
                item->setBackground(fixedBrush);
            } else {
                // Name cells in columns 2 and 4 come through here too, so they can be selected
                // like the values; just the top row and the first column are treated as fixed.
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            }
            // The table takes ownership of the item and deletes it, so it must not be deleted or
            // placed in a second cell.
            StringGrid1->setItem(r, c, item);
        }
    }

    // Events Config
    QWidget* ev = EventsConfig;
    BtVIN = button(ev, "BtVIN", QStringLiteral("Set VINset"), 8, 6, 150);
    BtHis = button(ev, "BtHis", QStringLiteral("Set VINhis"), 166, 6, 150);
    vinmonon = button(ev, "vinmonon", QStringLiteral("Start monitoring VIN"), 324, 6, 190);
    vinmonoff = button(ev, "vinmonoff", QStringLiteral("Stop monitoring VIN"), 522, 6, 190);
    // The two notification editors: a list, a radio group, and the memo above its Save button.
    struct Editor {
        // These pointers do not own anything: the group box owns the other four controls, and the
        // Events page owns the box. The struct merely carries them out of the lambda.
        QGroupBox* box;
        ListBox* list;
        RadioGroup* radio;
        QPlainTextEdit* memo;
        QPushButton* save;
    };
    // Builds one complete editor at height y and returns its parts, so both editors share the same
    // inner geometry. Each box is 92 high: the first runs from 34 to 126, the second from 128 to
    // 220, and the check groups start at 222. A taller box means moving everything below it.
    auto editor = [ev](const char* boxName, const QString& title, int y, const char* listName,
                       const QStringList& items, const char* radioName, const QString& radioTitle,
                       const QStringList& choices, const char* memoName, const char* saveName) {
        Editor e;
        e.box = named(new QGroupBox(title, ev), boxName);
        e.box->setGeometry(8, y, 930, 92);
        e.list = listBox(e.box, listName, items);
        e.list->setGeometry(8, 20, 130, 64);
        e.radio = named(new RadioGroup(radioTitle, choices, e.box), radioName);
        e.radio->setGeometry(146, 14, 220, 72);
        e.memo = memo(e.box, memoName);
        e.memo->setGeometry(376, 18, 544, 40);
        // The memo and its Save button start disabled and nothing in this method enables them, so
        // that is left to the handlers.
        e.memo->setEnabled(false);
        e.save = button(e.box, saveName, QStringLiteral("Save"), 376, 61, 90, 25);
        e.save->setEnabled(false);
        return e;
    };
    const Editor analog =
        editor("desanalog", QStringLiteral("desanalog- content of notification from analog inputs"),
               34, "ListBox1", {QStringLiteral("1 - Vin")}, "RadioGroup1",
               QStringLiteral("Content of message if: "),
               {QStringLiteral("rises above"), QStringLiteral("falls below")}, "MemoDesanalog",
               "BtDesanalog");
    // The struct is local to this method, so its pointers are copied into the form's members,
    // through which the rest of the class reaches the controls. The second editor is unpacked the
    // same way.
    desanalog = analog.box;
    ListBox1 = analog.list;
    RadioGroup1 = analog.radio;
    MemoDesanalog = analog.memo;
    BtDesanalog = analog.save;
    // One list feeds ListBox2, UpDownPD and CGmonitoron, so index 0 is INP1D and index 3 is INP4D
    // in all three. Reordering it changes what a position means in each.
    const QStringList inputs = {QStringLiteral("INP1D"), QStringLiteral("INP2D"),
                                QStringLiteral("INP3D"), QStringLiteral("INP4D")};
    const Editor logic = editor(
        "desinpd", QStringLiteral("desinpd \u2013 content of notification from logic inputs: "),
        128, "ListBox2", inputs, "RadioGroup2", QStringLiteral("Content of mess if state change: "),
        {QStringLiteral("high"), QStringLiteral("low")}, "MemoDesinpd", "BtDesinpd");
    desinpd = logic.box;
    ListBox2 = logic.list;
    RadioGroup2 = logic.radio;
    MemoDesinpd = logic.memo;
    BtDesinpd = logic.save;
    UpDownPD = named(
        new CheckGroup(QStringLiteral("upinpd/downinpd- active by high state: "), inputs, 4, ev),
        "UpDownPD");
    UpDownPD->setGeometry(8, 222, 460, 46);
    downinpd = button(ev, "downinpd", QStringLiteral("Select logical inputs"), 8, 272, 200);
    CGmonitoron = named(
        new CheckGroup(QStringLiteral("monitor on- logical inputs monitoring: "), inputs, 4, ev),
        "CGmonitoron");
    CGmonitoron->setGeometry(478, 222, 460, 46);
    Button1 = button(ev, "Button1", QStringLiteral("Turn checked"), 478, 272, 200);

    // General Settings
    QWidget* gs = Setting;
    ZmienKodAutoryzacji = button(gs, "ZmienKodAutoryzacji",
                                 QStringLiteral("Change autorization code"), 8, 10, 455, 28);
    ZmienNazwe = button(gs, "ZmienNazwe", QStringLiteral("Change device name"), 478, 10, 455, 28);
    httpver10 =
        button(gs, "httpver10", QStringLiteral("Set HTTP protocol in version 1.0"), 8, 46, 455, 28);
    httpver11 = button(gs, "httpver11", QStringLiteral("Set HTTP protocol in version 1.1"), 478, 46,
                       455, 28);
    Label15 = label(gs, "Label15", QStringLiteral("HttpUrl:"), 8, 86, 70);
    // The page is laid out in two columns of 455, starting at 8 and 478. Full-width controls end
    // on the same right edge of 933: this field is 80 + 853, and BtUpgrade is 8 + 925.
    EdURL = edit(gs, "EdURL", 80, 85, 853);
    UstawURL = button(gs, "UstawURL", QStringLiteral("Set URL"), 8, 118, 455, 28);
    Bthttpautosend =
        button(gs, "Bthttpautosend", QStringLiteral("httpautosend"), 478, 118, 455, 28);
    reseton = button(gs, "reseton", QStringLiteral("RESET to default after reboot counter"), 8, 160,
                     455, 28);
    tint(reseton, QColor(0x4c, 0xc0, 0x4c));
    resetoff = button(gs, "resetoff", QStringLiteral("Don't RESET to default after reboot counter"),
                      478, 160, 455, 28);
    tint(resetoff, QColor(0xe0, 0x50, 0x50));
    BtUpgrade = button(gs, "BtUpgrade",
                       QStringLiteral("Switch to UPGRADE mode \u2013 necessary Velkor3_upgrade.exe "
                                      "software"),
                       8, 202, 925, 28);

    // GSM Settings
    QWidget* gsm = GsmConfiguration;
    WprowadzPIN = button(gsm, "WprowadzPIN", QStringLiteral("Set SIM card PIN"), 8, 8, 300, 28);
    BtConfirm = button(gsm, "BtConfirm",
                       QStringLiteral("Enable confirmation SMS after commands: reboot, on, off"), 8,
                       44, 455, 28);
    confirmoff =
        button(gsm, "confirmoff", QStringLiteral("Disable confirmation SMS"), 478, 44, 455, 28);
    gprsstart = button(gsm, "gprsstart", QStringLiteral("GPRS start"), 8, 80, 455, 28);
    gprsstop = button(gsm, "gprsstop", QStringLiteral("GPRS stop"), 478, 80, 455, 28);
    GroupBox1 =
        named(new QGroupBox(QStringLiteral("GPRS connecting configuration: "), gsm), "GroupBox1");
    GroupBox1->setGeometry(8, 118, 620, 130);
    Label12 = label(GroupBox1, "Label12", QStringLiteral("APN:"), 10, 26, 90);
    EdAPN = edit(GroupBox1, "EdAPN", 100, 25, 320);
    Label14 = label(GroupBox1, "Label14", QStringLiteral("Password:"), 10, 60, 90);
    EdPWD = edit(GroupBox1, "EdPWD", 100, 59, 320);
    // Masks the display alone; text() still returns the password as it was typed.
    EdPWD->setEchoMode(QLineEdit::Password);
    Label13 = label(GroupBox1, "Label13", QStringLiteral("UserName:"), 10, 94, 90);
    EdUser = edit(GroupBox1, "EdUser", 100, 93, 320);
    // Spans the three fields beside it: it starts at 25 with EdAPN and ends at 117, where EdUser
    // ends.
    BtAPN = button(GroupBox1, "BtAPN", QStringLiteral("Set GPRS parameters"), 436, 25, 172, 92);

    // Number Settings
    QWidget* ns = NumbersSettings;
    Label2 = label(ns, "Label2", QStringLiteral("Telephone numbers:"), 8, 4, 250);
    ListBoxNumRead1 = listBox(ns, "ListBoxNumRead1", {});
    ListBoxNumRead1->setGeometry(8, 26, 250, 270);
    EdytujNumer =
        button(ns, "EdytujNumer", QStringLiteral("Serial number from list to edit"), 270, 26, 260);
    Edit1 = edit(ns, "Edit1", 538, 26, 220, 25);
    ZapiszNumer = button(ns, "ZapiszNumer", QStringLiteral("Save"), 766, 26, 90);
    // Disabled at the start, as is Zastosuj further down; this method does not enable either of
    // them.
    ZapiszNumer->setEnabled(false);
    IloscNumerow =
        button(ns, "IloscNumerow", QStringLiteral("Set how many numbers from lists receive SMS "),
               270, 62, 360);
    GroupBox2 =
        named(new QGroupBox(QStringLiteral("Set response to incoming call: "), ns), "GroupBox2");
    GroupBox2->setGeometry(270, 98, 440, 198);
    // The choices are numbered in the order given: reboot is 0, on is 1 and off is 2. Code that
    // works with the index depends on this order.
    call = named(
        new RadioGroup(QStringLiteral("call"),
                       {QStringLiteral("reboot"), QStringLiteral("on"), QStringLiteral("off")},
                       GroupBox2),
        "call");
    call->setGeometry(10, 22, 130, 166);
    OUTx = named(new CheckGroup(QStringLiteral("OUTx"), outputs, 1, GroupBox2), "OUTx");
    OUTx->setGeometry(150, 22, 130, 166);
    Zastosuj = button(GroupBox2, "Zastosuj", QStringLiteral("Set"), 290, 28, 136, 160);
    Zastosuj->setEnabled(false);

    // Console page: the command buttons in their grid
    Panel3 = named(new QWidget(Console), "Panel3");
    Panel3->setGeometry(0, 0, 946, 305);
    for (const GridPlace& place : kConsoleGrid) {
        // The caption comes from the fixed command table, not from the grid. The result is used
        // without a test, so each name in kConsoleGrid needs an entry in that table.
        const protocol::FixedCommand* command = protocol::findFixedCommand(place.name);
        // Stores the new button in the member the entry points to. Rows and columns count from 1,
        // hence the subtraction: adcprint1 in row 1, column 4 lands at x 8 + 3 * 131 = 401, y 8,
        // and Time in row 8, column 6 at x 663, y 239. The steps of 131 and 33 leave gaps of 12
        // and 8 between buttons of 119 by 25.
        this->*place.member =
            button(Panel3, place.name, QString::fromLatin1(command->caption),
                   8 + (place.column - 1) * 131, 8 + (place.row - 1) * 33, 119, 25);
    }

    // Command bar
    Panel1 = named(new QWidget(central), "Panel1");
    Panel1->setFixedHeight(40);
    auto* bottom = new QHBoxLayout(Panel1);
    bottom->setContentsMargins(8, 6, 8, 6);
    bottom->setSpacing(8);
    ComboBox = named(new QComboBox(Panel1), "ComboBox");
    // Has to come before the completer and line edit settings below. A combo box that is not
    // editable has no line edit, so lineEdit() would return null, and making it editable installs
    // the default completer that is then removed.
    ComboBox->setEditable(true);
    ComboBox->setFixedWidth(704);
    // The line goes out exactly as typed: no completion from the history, no change of case. The
    // history is offered in the drop-down, and only picking an entry there changes the text.
    ComboBox->setInsertPolicy(QComboBox::NoInsert);
    ComboBox->setCompleter(nullptr);
    ComboBox->setMaxCount(INT_MAX);
    // A pasted line goes out whole: no cut at the line edit's default 32767 characters.
    ComboBox->lineEdit()->setMaxLength(INT_MAX);
    SendBtn = named(new QPushButton(QStringLiteral("SEND"), Panel1), "SendBtn");
    ClearBtn = named(new QPushButton(QStringLiteral("CLEAR MEMO"), Panel1), "ClearBtn");
    bottom->addWidget(ComboBox);
    // Equal stretch factors share what the fixed combo box leaves over: 952 minus 16 for margins,
    // 16 for spacing and 704 for the box is 216, about 108 for each button.
    bottom->addWidget(SendBtn, 1);
    bottom->addWidget(ClearBtn, 1);
    column->addWidget(Panel1);

    StatusBar1 = named(new QStatusBar(this), "StatusBar1");
    StatusBar1->setFixedHeight(21);
    StatusBar1->setSizeGripEnabled(false);
    setStatusBar(StatusBar1);

    // Hidden lists used by the decoders, directly on the window
    ListBoxSettings = named(new QListWidget(central), "ListBoxSettings");
    ListBoxSettings->hide();
    MemoInpRead = named(new QPlainTextEdit(central), "MemoInpRead");
    MemoInpRead->setPlainText(QStringLiteral("MemoInpRead"));
    MemoInpRead->hide();

    // Non-visual components
    LazSerial = named(&session_.link(), "LazSerial");
    TimerAutoRefresh = named(new QTimer(this), "TimerAutoRefresh");
    // One tick per second, in milliseconds. The timer is set up but not started here.
    TimerAutoRefresh->setInterval(1000);

    // Keyboard order: the top bar, the tabs, the page in front, the log, then the command bar.
    setTabOrder(Time, Memo);
    setTabOrder(Memo, ComboBox);
    setTabOrder(ComboBox, SendBtn);
    setTabOrder(SendBtn, ClearBtn);

    // Adding the first tab made ControlPanel the current page, so the Console page has to be
    // chosen explicitly, once all the tabs exist.
    PageControl->setCurrentIndex(PageConsole);
}
