#include "pages/controlpanelpage.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "device/devicesession.h"
#include "pages/connectionguard.h"
#include "protocol/commandline.h"
#include "protocol/compose.h"
#include "protocol/readings.h"
#include "protocol/settings.h"
#include "widgets/checkgroup.h"
#include "widgets/devicevalue.h"
#include "widgets/named.h"

namespace {

using S = protocol::DeviceSettings;

constexpr int kGridRows = 13, kGridColumns = 6;

//: Heading of a column of the readings table: the sensors' names.
constexpr char kSensor[] = QT_TRANSLATE_NOOP("ControlPanelPage", "Sensor");
//: Heading of a column of the readings table: the readings.
constexpr char kValue[] = QT_TRANSLATE_NOOP("ControlPanelPage", "Value");

// A reading's name as the grid labels it: the trend window's name in the user's language, where
// it has one, and the unit of a measured value as the trend window writes it ("Vin (V)").
QString readingLabel(const protocol::ReadingField& f) {
    const QString name = QCoreApplication::translate("TrendSeries", f.name);
    const char* unit = protocol::readingUnit(f.kind);
    if (!unit)
        return name;  // a converter's count, or 0 and 1
    return QCoreApplication::translate("TrendWindow", "%1 (%2)")
        .arg(name, QCoreApplication::translate("TrendWindow", unit));
}

// The fixed texts: the headings, each reading's name left of its cell, "--" beside no reading.
QString gridText(int row, int column) {
    if (row == 0)
        return QCoreApplication::translate("ControlPanelPage", column % 2 == 0 ? kSensor : kValue);
    for (const protocol::ReadingField& f : protocol::kReadingFields) {
        if (f.cell.row == row && f.cell.column == column + 1)
            return readingLabel(f);
        if (f.cell.row == row && f.cell.column == column)
            return QString();
    }
    return column % 2 == 0 ? QStringLiteral("--") : QString();
}

// The readout grid: fixed texts in the first row and column, the readings in the value columns.
// It is as large as its cells, so every fixed text and every row shows whole.
QTableWidget* readoutGrid(QWidget* parent) {
    auto* grid = named(new QTableWidget(kGridRows, kGridColumns, parent), "StringGrid1");
    // Tab moves on to the next control; the arrows move between the cells.
    grid->setTabKeyNavigation(false);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A column is as wide as its widest fixed text with the cell's margins, and at least its
    // usual width. The style takes its text margin twice on either side (once laying out the
    // cell, once drawing the text), and the column's width includes the grid line.
    const int usualWidths[kGridColumns] = {101, 68, 43, 68, 60, 79};
    const int textMargin =
        grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    const int cellMargins = 4 * textMargin + 1;
    int width = 2 * grid->frameWidth();
    for (int c = 0; c < kGridColumns; ++c) {
        int column = usualWidths[c];
        for (int r = 0; r < kGridRows; ++r)
            column = std::max(column,
                              grid->fontMetrics().horizontalAdvance(gridText(r, c)) + cellMargins);
        grid->setColumnWidth(c, column);
        width += column;
    }
    // Rows of the usual 18 pixels, taller when the font needs it.
    const int rowHeight = std::max(18, grid->fontMetrics().height() + 2);
    grid->verticalHeader()->setMinimumSectionSize(rowHeight);
    for (int r = 0; r < kGridRows; ++r)
        grid->setRowHeight(r, rowHeight);
    grid->setFixedSize(width, 2 * grid->frameWidth() + kGridRows * rowHeight);
    const QBrush fixedBrush = grid->palette().brush(QPalette::Button);
    for (int r = 0; r < kGridRows; ++r) {
        for (int c = 0; c < kGridColumns; ++c) {
            auto* item = new QTableWidgetItem(gridText(r, c));
            if (r == 0 || c == 0) {
                // The fixed row and column look like headers and cannot be selected.
                item->setFlags(Qt::ItemIsEnabled);
                item->setBackground(fixedBrush);
            } else {
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            }
            grid->setItem(r, c, item);
        }
    }
    return grid;
}

// Whether the device counts pulses on INP4D, for the user.
std::optional<QString> pulseCountingText(const S& s) {
    if (s.INP4CON == "1")
        //: The device counts pulses on INP4D.
        return ControlPanelPage::tr("counting");
    if (s.INP4CON == "0")
        //: The device does not count pulses on INP4D.
        return ControlPanelPage::tr("not counting");
    return QString::fromUtf8(s.INP4CON);
}

// Whether the device keeps its outputs' states over a reboot, for the user.
std::optional<QString> remountsText(const S& s) {
    if (s.REMOUNTS == "1")
        //: The device keeps its outputs' states over a reboot.
        return ControlPanelPage::tr("remembered");
    if (s.REMOUNTS == "0")
        //: The device does not keep its outputs' states over a reboot.
        return ControlPanelPage::tr("not remembered");
    return QString::fromUtf8(s.REMOUNTS);
}

}  // namespace

ControlPanelPage::ControlPanelPage(const PageContext& context, QWidget* parent)
    : Page(context, "ControlPanel", parent) {
    // Left: the outputs and the commands about them.
    auto* left = named(new QWidget(body()), "PanelCPleft");
    const QStringList outputNames = {QStringLiteral("OUT0"), QStringLiteral("OUT1"),
                                     QStringLiteral("OUT2"), QStringLiteral("OUT3"),
                                     QStringLiteral("OUT4")};
    //: Title of the outputs' check boxes: ticking one switches that output on, unticking off.
    outputs_ = named(new CheckGroup(tr("Outputs \u2013 a tick switches the output at once"),
                                    outputNames, 5, left),
                     "CheckOUT");
    //: "Do with delay" is the caption of the button below the outputs.
    described(outputs_, tr("Ticking an output switches it on at once, and unticking it switches it "
                           "off. \"Do with delay\" then reboots the outputs that are ticked: off, "
                           "and on again after the delay t."));
    //: Label before the edit of the reboot delay, in seconds.
    auto* delayLabel = named(new QLabel(tr("Delay t="), left), "Label9");
    delayEdit_ = named(new QLineEdit(QStringLiteral("3"), left), "EdTime1");
    delayEdit_->setMaximumWidth(delayEdit_->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 8 +
                                16);
    delayLabel->setBuddy(delayEdit_);
    //: Unit of the reboot delay: seconds.
    auto* unitLabel = named(new QLabel(tr("[s]"), left), "Label10");
    //: Reboots the ticked outputs after the delay.
    auto* rebootButton = named(new QPushButton(tr("Do with delay"), left), "BtReboot");
    described(
        rebootButton,
        tr("Reboots the ticked outputs: off, and on again after the delay t. Ticking an output "
           "has already switched it."));
    auto* delayRow = new QHBoxLayout;
    delayRow->addWidget(delayLabel);
    delayRow->addWidget(delayEdit_);
    delayRow->addWidget(unitLabel);
    delayRow->addWidget(rebootButton, 1);
    auto* leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    leftColumn->addWidget(outputs_);
    leftColumn->addLayout(delayRow);
    //: The device's setting: whether it counts pulses on INP4D.
    pulseCounting_ = deviceValue("Inp4conValue", tr("Pulse counting on INP4D"),
                                 fieldsOf({&S::INP4CON}), pulseCountingText);
    auto* countingRow = new QHBoxLayout;
    countingRow->addWidget(fixedCommandButton("BtINP4CON"), 1);
    countingRow->addWidget(pulseCounting_);
    leftColumn->addLayout(countingRow);
    leftColumn->addWidget(fixedCommandButton("inp4conReset"));
    // These two have no action: the device's command for them is not known. They stay, disabled
    // and saying why, beside the state the device reports.
    auto* rememberOn =
        named(new QPushButton(tr("Remember output states after reboot"), left), "remountson");
    leftColumn->addWidget(rememberOn);
    //: The device's setting: whether it keeps the outputs' states over a reboot.
    remembersOutputs_ = deviceValue("RemountsValue", tr("Output states kept after reboot"),
                                    fieldsOf({&S::REMOUNTS}), remountsText);
    auto* rememberOff = named(
        new QPushButton(tr("Don't remember output states after reboot"), left), "remountsoff");
    for (QPushButton* button : {rememberOn, rememberOff}) {
        button->setEnabled(false);
        button->setToolTip(
            tr("The device's command for this is not known, so the tool cannot "
               "send it. What the device holds is shown beside."));
    }
    auto* remountsRow = new QHBoxLayout;
    remountsRow->addWidget(rememberOff, 1);
    remountsRow->addWidget(remembersOutputs_);
    leftColumn->addLayout(remountsRow);
    leftColumn->addStretch();

    // Right: the readout.
    auto* right = new QVBoxLayout;
    refreshButton_ = named(new QPushButton(tr("Refresh"), body()), "odswiez");
    autoRefresh_ = named(new QCheckBox(tr("Auto Refresh"), body()), "AutoRefresh");
    auto* trendsButton = named(new QPushButton(tr("Trends\u2026"), body()), "BtTrends");
    auto* readoutBar = new QHBoxLayout;
    readoutBar->addWidget(refreshButton_);
    readoutBar->addWidget(autoRefresh_);
    readoutBar->addStretch();
    readoutBar->addWidget(trendsButton);
    auto* gridPanel = named(new QWidget(body()), "Panel5");
    readoutGrid_ = readoutGrid(gridPanel);
    readoutGrid_->setAccessibleName(tr("Readings"));
    readoutRead_ = named(new QLabel(gridPanel), "ReadoutLastRead");
    readoutRead_->setTextFormat(Qt::PlainText);
    readoutRead_->setWordWrap(true);
    //: Accessible name of the line that says when the readings were read.
    readoutRead_->setAccessibleName(tr("Readings last read"));
    readoutRead_->hide();
    auto* gridLayout = new QVBoxLayout(gridPanel);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->addWidget(readoutGrid_);
    gridLayout->addWidget(readoutRead_);
    right->addLayout(readoutBar);
    right->addWidget(gridPanel);
    right->addStretch();

    auto* columns = new QHBoxLayout(body());
    columns->setContentsMargins(8, 6, 8, 6);
    columns->setSpacing(16);
    columns->addWidget(left, 1);
    columns->addLayout(right);
    // On a wide window the commands keep a readable width and the readout stays beside them.
    left->setMaximumWidth(std::max(left->sizeHint().width(), 560));
    columns->addStretch(0);

    readingsList_ = named(new QPlainTextEdit(body()), "MemoInpRead");
    readingsList_->setPlainText(QStringLiteral("MemoInpRead"));
    readingsList_->hide();
    autoRefreshTimer_ = named(new QTimer(this), "TimerAutoRefresh");
    autoRefreshTimer_->setInterval(1000);
    readoutFrame_ = new QTimer(this);
    readoutFrame_->setSingleShot(true);
    readoutFrame_->setInterval(16);

    connect(outputs_, &CheckGroup::itemClick, this,
            [this](int i) { guarded([&] { switchOutput(i); }); });
    onClick(rebootButton, [this] { rebootWithDelay(); });
    onClick(refreshButton_, [this] { refresh(); });
    connect(trendsButton, &QPushButton::clicked, this, &ControlPanelPage::trendsRequested);
    connect(autoRefresh_, &QCheckBox::toggled, this,
            [this] { guarded([&] { autoRefreshToggled(); }); });
    connect(autoRefreshTimer_, &QTimer::timeout, this,
            [this] { guarded([&] { autoRefreshTick(); }); });
    connect(readoutFrame_, &QTimer::timeout, this, &ControlPanelPage::showReadout);
    connect(delayEdit_, &QLineEdit::textChanged, this, &ControlPanelPage::rebootDelayEdited);
    // The delay shows the device's once a block is whole, GPRS setting included.
    bindEdit(delayEdit_, fieldsOf({&S::TIME, &S::GPRSAPN}),
             [](const S& s) -> std::optional<QString> {
                 if (protocol::splitGprs(s.GPRSAPN).size() < 3)
                     return std::nullopt;
                 return QString::fromUtf8(s.TIME);
             });
    connect(&session_, &DeviceSession::readingsReceived, this,
            [this](const QList<QByteArray>& fields) { guarded([&] { takeReadings(fields); }); });
    connect(&state(), &DeviceState::readingsChanged, this, &ControlPanelPage::readingsChanged);
    connect(&state(), &DeviceState::connectionChanged, this, &ControlPanelPage::showReadoutStale);
}

void ControlPanelPage::showReadoutStale() {
    const bool stale = state().readingsKnown() && !state().readingsFresh();
    const QString time =
        stale ? state().readingsReadAt().toString(QStringLiteral("HH:mm:ss")) : QString();
    devicemark::setStale(readoutGrid_, stale, time);
    devicemark::setStale(outputs_, stale, time);
    if (!stale) {
        readoutRead_->hide();
        return;
    }
    if (state().connected())
        //: %1 is the time the readings shown were read from the device, HH:MM:SS.
        readoutRead_->setText(
            tr("Readings read at %1, before the link was opened again.").arg(time));
    else
        //: %1 is the time the readings shown were read from the device, HH:MM:SS.
        readoutRead_->setText(tr("Not connected: readings last read at %1.").arg(time));
    readoutRead_->show();
}

QString ControlPanelPage::rebootDelay() const {
    return delayEdit_->text();
}

void ControlPanelPage::readOnEntry() {
    readSettings();
    refresh();
}

void ControlPanelPage::switchOutput(int index) {
    if (!guard_.ensureOpen())
        return;
    send(protocol::setCommand(outputs_->checked(index) ? "on" : "off", QByteArray::number(index)));
    refresh();
}

void ControlPanelPage::rebootWithDelay() {
    if (!guard_.singleLine({delayEdit_->text()}) || !guard_.ensureOpen())
        return;
    const QByteArray outputs = protocol::indexList(outputs_->states());
    if (outputs.isEmpty()) {
        dialogs_.message(this, tr("Nothing to do."));
        return;
    }
    send(protocol::rebootCommand(outputs, delayEdit_->text().toUtf8()));
}

void ControlPanelPage::refresh() {
    if (guard_.ensureOpen())
        send(protocol::commandLine("inpread"));
}

void ControlPanelPage::autoRefreshToggled() {
    const bool on = autoRefresh_->isChecked();
    // Switching off sends nothing, so it needs no link.
    if (on && !guard_.ensureOpen())
        return;
    if (on)
        autoRefreshTimer_->start();
    else
        autoRefreshTimer_->stop();
    emit autoRefreshSwitched(on);
}

void ControlPanelPage::autoRefreshTick() {
    if (!autoRefresh_->isChecked() || !inFront())
        return;
    // With the link closed a tick asks to connect; ticks that come while that question is still
    // open do not ask again.
    if (tickAsking_)
        return;
    tickAsking_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{tickAsking_};
    // The read is the tool's own: a view of the log may leave it and its answer out.
    const DeviceSession::AutomaticWrites automatic(session_);
    refreshButton_->click();
}

bool ControlPanelPage::pauseAutoRefresh() {
    const bool running = autoRefreshTimer_->isActive();
    autoRefreshTimer_->stop();
    return running;
}

void ControlPanelPage::resumeAutoRefresh() {
    if (autoRefresh_->isChecked() && session_.isOpen())
        autoRefreshTimer_->start();
}

bool ControlPanelPage::switchOffAutoRefresh() {
    if (!autoRefresh_->isChecked())
        return false;
    autoRefresh_->setChecked(false);  // its handler stops the timer; switching off needs no link
    return true;
}

void ControlPanelPage::takeReadings(const QList<QByteArray>& fields) {
    if (fields.size() < protocol::kReadingsFieldCount)
        //: %1 is the number of fields received, %2 the number a whole block has.
        dialogs_.notice(this, tr("The readings block from the device is incomplete: "
                                 "it has %1 of %2 fields. Only the first %1 "
                                 "readings were updated.")
                                  .arg(fields.size())
                                  .arg(protocol::kReadingsFieldCount));
}

void ControlPanelPage::readingsChanged() {
    // Readings that come alone are shown at once. Blocks that come faster than the screen can
    // show them are shown together at the next frame, so a flood of readings does not repaint
    // the window, nor lay out the hidden list, once per block.
    readoutDue_ = true;
    // A block cut short leaves the output marks as they are.
    outputsDue_ |=
        state().lastReadings().size() >= protocol::kReadingsFieldCount || !state().readingsKnown();
    if (!readoutFrame_->isActive())
        showReadout();
}

void ControlPanelPage::showReadout() {
    if (!readoutDue_)
        return;
    readoutDue_ = false;
    showReadoutStale();
    QStringList lines;
    lines.reserve(state().lastReadings().size());
    for (const QByteArray& f : state().lastReadings())
        lines.append(QString::fromUtf8(f));
    readingsList_->setPlainText(lines.join(QLatin1Char('\n')));
    for (int p = 0; p < protocol::kReadingsFieldCount; ++p) {
        const protocol::GridCell cell = protocol::kReadingFields[p].cell;
        readoutGrid_->item(cell.row, cell.column)
            ->setText(QString::fromUtf8(state().readings()[p]));
    }
    if (outputsDue_) {
        // Setting the marks is not a click: nothing is sent.
        for (int j = 0; j < protocol::kOutputCount; ++j)
            outputs_->setChecked(j, state().outputs() && (*state().outputs())[j]);
        outputsDue_ = false;
    }
    readoutFrame_->start();
}
