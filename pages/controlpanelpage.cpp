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
#include "protocol/settings.h"
#include "widgets/checkgroup.h"
#include "widgets/devicevalue.h"
#include "widgets/named.h"

namespace {

constexpr int kGridRows = 13, kGridColumns = 6;

//: Heading of a column of the readings table: the sensors' names.
constexpr char kSensor[] = QT_TRANSLATE_NOOP("ControlPanelPage", "Sensor");
//: Heading of a column of the readings table: the readings.
constexpr char kValue[] = QT_TRANSLATE_NOOP("ControlPanelPage", "Value");

// The fixed texts; the signal names are the device's own and are shown as they are.
const char* const kGridTexts[kGridRows][kGridColumns] = {
    {kSensor, kValue, kSensor, kValue, kSensor, kValue},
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
    //: Row of the readings table: the temperature of the DHT sensor; keep it short.
    {QT_TRANSLATE_NOOP("ControlPanelPage", "DTH t"), "", "--", "", "--", ""},
    //: Row of the readings table: the humidity of the DHT sensor; keep it short.
    {QT_TRANSLATE_NOOP("ControlPanelPage", "DTH w"), "", "--", "", "--", ""},
};

// A fixed text as shown: those marked above in the user's language, the others (signal names,
// empty cells) as they are.
QString gridText(int row, int column) {
    return QCoreApplication::translate("ControlPanelPage", kGridTexts[row][column]);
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

}  // namespace

ControlPanelPage::ControlPanelPage(const PageContext& context, QWidget* parent)
    : Page(context, "ControlPanel", parent) {
    // Left: the outputs and the commands about them.
    auto* left = named(new QWidget(body()), "PanelCPleft");
    const QStringList outputNames = {QStringLiteral("OUT0"), QStringLiteral("OUT1"),
                                     QStringLiteral("OUT2"), QStringLiteral("OUT3"),
                                     QStringLiteral("OUT4")};
    outputs_ = named(new CheckGroup(QStringLiteral("reboot"), outputNames, 5, left), "CheckOUT");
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
    pulseCounting_ = deviceValue("Inp4conValue", tr("Pulse counting on INP4D"));
    auto* countingRow = new QHBoxLayout;
    countingRow->addWidget(fixedCommandButton("BtINP4CON"), 1);
    countingRow->addWidget(pulseCounting_);
    leftColumn->addLayout(countingRow);
    leftColumn->addWidget(fixedCommandButton("inp4conReset"));
    // These two have no action.
    leftColumn->addWidget(
        named(new QPushButton(tr("Remember output states after reboot"), left), "remountson"));
    //: The device's setting: whether it keeps the outputs' states over a reboot.
    remembersOutputs_ = deviceValue("RemountsValue", tr("Output states kept after reboot"));
    auto* remountsRow = new QHBoxLayout;
    remountsRow->addWidget(
        named(new QPushButton(tr("Don't remember output states after reboot"), left),
              "remountsoff"),
        1);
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
    bindEdit(delayEdit_);
    connect(
        &session_, &DeviceSession::settingsReceived, this,
        [this](const protocol::DeviceSettings& settings, const protocol::SettingsDecode& result) {
            // The delay shows the device's once the block is whole, GPRS setting included.
            if (result.complete())
                showText(delayEdit_, QString::fromUtf8(settings.TIME));
        });
    connect(&session_, &DeviceSession::readingsReceived, this,
            [this](const QList<QByteArray>& fields) { guarded([&] { takeReadings(fields); }); });
    connect(&session_, &DeviceSession::linkLost, this, &ControlPanelPage::readoutGone);
    connect(&session_.link(), &Link::closed, this, &ControlPanelPage::readoutGone);
}

void ControlPanelPage::showSettings(const protocol::DeviceSettings& settings) {
    if (settings.INP4CON == "1")
        //: The device counts pulses on INP4D.
        pulseCounting_->setValue(tr("counting"));
    else if (settings.INP4CON == "0")
        //: The device does not count pulses on INP4D.
        pulseCounting_->setValue(tr("not counting"));
    else
        pulseCounting_->setValue(QString::fromUtf8(settings.INP4CON));
    if (settings.REMOUNTS == "1")
        //: The device keeps its outputs' states over a reboot.
        remembersOutputs_->setValue(tr("remembered"));
    else if (settings.REMOUNTS == "0")
        //: The device does not keep its outputs' states over a reboot.
        remembersOutputs_->setValue(tr("not remembered"));
    else
        remembersOutputs_->setValue(QString::fromUtf8(settings.REMOUNTS));
}

void ControlPanelPage::readoutGone() {
    if (!readingsAt_.isValid())
        return;  // nothing shown was read
    const QString time = readingsAt_.toString(QStringLiteral("HH:mm:ss"));
    devicemark::setStale(readoutGrid_, true, time);
    devicemark::setStale(outputs_, true, time);
    //: %1 is the time the readings shown were read from the device, HH:MM:SS.
    readoutRead_->setText(tr("Not connected: readings last read at %1.").arg(time));
    readoutRead_->show();
}

void ControlPanelPage::readoutFresh() {
    readingsAt_ = QTime::currentTime();
    devicemark::setStale(readoutGrid_, false);
    devicemark::setStale(outputs_, false);
    readoutRead_->hide();
}

QString ControlPanelPage::rebootDelay() const {
    return delayEdit_->text();
}

void ControlPanelPage::readOnEntry() {
    // Each read applies the guard by itself.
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
    if (!autoRefresh_->isChecked() || !inFront_)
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
    readoutFresh();
    readout_.fields = fields;
    const int available =
        static_cast<int>(std::min<qsizetype>(fields.size(), protocol::kReadingsFieldCount));
    for (int p = 0; p < available; ++p)
        readout_.cells[p] = fields[p];
    if (available < protocol::kReadingsFieldCount) {
        //: %1 is the number of fields received, %2 the number a whole block has.
        dialogs_.notice(this, tr("The readings block from the device is incomplete: "
                                 "it has %1 of %2 fields. Only the first %1 "
                                 "readings were updated.")
                                  .arg(fields.size())
                                  .arg(protocol::kReadingsFieldCount));
    } else {
        std::array<bool, protocol::kOutputCount> on{};
        for (int j = 0; j < protocol::kOutputCount; ++j)
            on[j] = protocol::outputIsOn(fields[protocol::kFirstOutputField + j]);
        readout_.outputs = on;
    }
    // A block that comes alone is shown at once. Blocks that come faster than the screen can show
    // them are shown together at the next frame, the latest value of each cell winning, so a
    // flood of readings does not repaint the window, nor lay out the hidden list, once per block.
    if (!readoutFrame_->isActive())
        showReadout();
}

void ControlPanelPage::showReadout() {
    bool changed = false;
    if (readout_.fields) {
        QStringList lines;
        lines.reserve(readout_.fields->size());
        for (const QByteArray& f : std::as_const(*readout_.fields))
            lines.append(QString::fromUtf8(f));
        readingsList_->setPlainText(lines.join(QLatin1Char('\n')));
        readout_.fields.reset();
        changed = true;
    }
    for (int p = 0; p < protocol::kReadingsFieldCount; ++p) {
        if (!readout_.cells[p])
            continue;
        const protocol::GridCell cell = protocol::kReadingCells[p];
        readoutGrid_->item(cell.row, cell.column)->setText(QString::fromUtf8(*readout_.cells[p]));
        readout_.cells[p].reset();
        changed = true;
    }
    if (readout_.outputs) {
        // Setting the marks is not a click: nothing is sent.
        for (int j = 0; j < protocol::kOutputCount; ++j)
            outputs_->setChecked(j, (*readout_.outputs)[j]);
        readout_.outputs.reset();
        changed = true;
    }
    if (changed)
        readoutFrame_->start();
}
