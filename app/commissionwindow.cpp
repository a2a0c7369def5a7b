/*
 * Builds the commissioning window and ties it to a Commissioning object, which runs the test while
 * this code shows its progress and passes on the installer's answers. Start checks the typed
 * ranges and the device, hands limits and notes to the test and starts it; the test reports back
 * through stepChanged, askChanged and finished. Row numbers are shared keys: a row of the steps'
 * table is a step's index, and a row of the ranges' table is a position in rangesOf. filling_
 * marks writes made by the code, so that the itemChanged handlers act on the installer's edits
 * alone. After a run, saveReport writes the report first and then logs it with the digest that the
 * save returned.
 */
#include "app/commissionwindow.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <exception>

#include "device/auditlog.h"
#include "device/devicesession.h"
#include "pages/connectionguard.h"
#include "pages/controlpanelpage.h"
#include "protocol/audit.h"
#include "protocol/confighash.h"
#include "trend/samples.h"
#include "trend/trendwindow.h"
#include "widgets/closekeys.h"
#include "widgets/dialogs.h"
#include "widgets/named.h"

namespace {

// These keys are read in the constructor and written in remember(). Renaming one makes the value
// already stored under the old name go unread.
const QString kSiteKey = QStringLiteral("commission/site");
const QString kCustomerKey = QStringLiteral("commission/customer");
const QString kInstallerKey = QStringLiteral("commission/installer");
const QString kRangesKey = QStringLiteral("commission/ranges");
const QString kInputSecondsKey = QStringLiteral("commission/inputSeconds");

// The rows of the ranges' table, in order: the supply, the analog inputs, PT1000, the DHT
// sensor's two readings, the DS18B20 sensors.
constexpr int kRangeRows = 1 + 3 + 1 + 2 + 8;

// Returns pointers into l, so the list is usable only while l lives, and writing through it
// changes l directly. The order is that of the table's rows: 0 is the supply, 1 to 3 the analog
// inputs, 4 PT1000, 5 and 6 the DHT pair, 7 to 14 the DS18B20 sensors. Loading, filling and
// checking the table all pair row r with entry r, so a new range needs a place here, in kRangeRows
// and in the constructor's names and units.
QList<Commissioning::Range*> rangesOf(Commissioning::Limits& l) {
    QList<Commissioning::Range*> out{&l.vin};
    for (auto& r : l.analog)
        out.append(&r);
    out << &l.pt1000 << &l.dhtTemperature << &l.dhtHumidity;
    for (auto& r : l.ds)
        out.append(&r);
    return out;
}

// Leaves out Qt::ItemIsEditable, which a new item has by default, so the table's edit triggers do
// nothing on such a cell.
QTableWidgetItem* fixedItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// The readings drawn in the report's picture: the supply, the outputs and the logic inputs.
QList<int> pictureFields() {
    // The outputs are taken as consecutive fields counted from kFirstOutputField, while the supply
    // and the inputs are looked up by name, INP1D to INP4D.
    QList<int> fields{protocol::readingIndex("VIN")};
    for (int i = 0; i < protocol::kOutputCount; ++i)
        fields.append(protocol::kFirstOutputField + i);
    for (int i = 1; i <= 4; ++i)
        fields.append(protocol::readingIndex(QByteArray("INP") + QByteArray::number(i) + "D"));
    return fields;
}

}  // namespace

// The session, dialogs, guard and samples are held by reference and must outlive the window;
// controlPanel may be null, and its uses check for that. The test is a child of the window and is
// deleted with it.
CommissionWindow::CommissionWindow(DeviceSession& session, Dialogs& dialogs, ConnectionGuard& guard,
                                   trend::Samples& samples, ControlPanelPage* controlPanel,
                                   QWidget* owner)
    : QWidget(owner, Qt::Window),
      session_(session),
      dialogs_(dialogs),
      guard_(guard),
      samples_(samples),
      controlPanel_(controlPanel),
      test_(new Commissioning(session, this)) {
    setObjectName(QStringLiteral("FormCommission"));
    setWindowTitle(dialogTitle(tr("Commission Device")));
    resize(1000, 640);

    // Who and where: remembered for the next device.
    const QSettings settings(QStringLiteral("velkortools"), QStringLiteral("velkortools"));
    // The settings are opened under the same two names as in remember(); with different ones the
    // stored values would not be found.
    site_ = named(new QLineEdit(settings.value(kSiteKey).toString(), this), "EdSite");
    customer_ = named(new QLineEdit(settings.value(kCustomerKey).toString(), this), "EdCustomer");
    installer_ =
        named(new QLineEdit(settings.value(kInstallerKey).toString(), this), "EdInstaller");
    auto* who = named(new QGroupBox(tr("Report"), this), "GroupReport");
    auto* whoForm = new QFormLayout(who);
    whoForm->addRow(tr("&Site:"), site_);
    whoForm->addRow(tr("C&ustomer:"), customer_);
    whoForm->addRow(tr("&Installer:"), installer_);

    steps_ = named(new QTableWidget(0, ColumnCount, this), "CommissionSteps");
    steps_->setHorizontalHeaderLabels(
        {tr("Step"), tr("Result"), tr("Values"), tr("Time"), tr("Note")});
    steps_->verticalHeader()->setVisible(false);
    for (const Column c : {StepColumn, ResultColumn, TimeColumn})
        steps_->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    steps_->horizontalHeader()->setSectionResizeMode(ValuesColumn, QHeaderView::Stretch);
    steps_->horizontalHeader()->resizeSection(NoteColumn, 160);
    steps_->setWordWrap(true);
    steps_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // These triggers apply to the whole table, but just the note cells are editable, because the
    // other columns are filled with fixedItem.
    steps_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    // Rows are created once, in the plan's order, and are not sorted or moved here. stepChanged
    // and setNote rely on this when they use a row number as a step index.
    const QList<Commissioning::Step> plan = Commissioning::plan();
    steps_->setRowCount(int(plan.size()));
    for (int i = 0; i < plan.size(); ++i) {
        steps_->setItem(i, StepColumn, fixedItem(Commissioning::stepName(plan[i])));
        steps_->setItem(i, ResultColumn,
                        fixedItem(Commissioning::resultName(Commissioning::Result::NotRun)));
        steps_->setItem(i, ValuesColumn, fixedItem(QString()));
        steps_->setItem(i, TimeColumn, fixedItem(QString()));
        auto* note = new QTableWidgetItem;
        note->setToolTip(tr("The installer's note on this step: double-click or type to write."));
        steps_->setItem(i, NoteColumn, note);
    }
    // Connected after the rows are filled, so creating the cells does not send empty notes to the
    // test. From then on an edited note goes to the test at once, also while it runs.
    connect(steps_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!filling_ && item->column() == NoteColumn)
            test_->setNote(item->row(), item->text());
    });

    // The ranges the sensors must be within, and which are fitted.
    limits_ = named(new QTableWidget(kRangeRows, LimitColumnCount, this), "CommissionLimits");
    limits_->setHorizontalHeaderLabels(
        {tr("Reading"), tr("Fitted"), tr("Min"), tr("Max"), tr("Unit")});
    limits_->verticalHeader()->setVisible(false);
    const QString volt = QStringLiteral("V"), celsius = QStringLiteral("\u00b0C");
    // Seven names here and eight from the loop below make 15, the value of kRangeRows, and units
    // grows in step. The row loop indexes both lists without a check, so neither may be shorter.
    QStringList names{tr("Supply voltage (VIN)"), QStringLiteral("INP1A"),  QStringLiteral("INP2A"),
                      QStringLiteral("INP3A"),    QStringLiteral("PT1000"), tr("DHT temperature"),
                      tr("DHT humidity")};
    QStringList units{volt, volt, volt, volt, celsius, celsius, QStringLiteral("%")};
    for (int i = 1; i <= 8; ++i) {
        names.append(QStringLiteral("DS%1").arg(i));
        units.append(celsius);
    }
    for (int r = 0; r < kRangeRows; ++r) {
        limits_->setItem(r, ReadingColumn, fixedItem(names[r]));
        // The supply's tick cannot be changed: row 0 is neither enabled nor checkable, and
        // readLimits takes it as fitted whatever the cell holds. The tick itself appears when
        // fillLimits sets a check state.
        auto* fitted = new QTableWidgetItem;
        fitted->setFlags(r == 0
                             ? Qt::ItemIsSelectable
                             : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        limits_->setItem(r, FittedColumn, fitted);
        limits_->setItem(r, MinColumn, new QTableWidgetItem);
        limits_->setItem(r, MaxColumn, new QTableWidgetItem);
        limits_->setItem(r, UnitColumn, fixedItem(units[r]));
    }
    // Rows from kRangeRows - 8 = 7 on are the DS18B20 sensors. One change of a tick there by the
    // installer sets dsTouched_, and nothing in this code clears it, so from then on fitDsAsRead
    // leaves the ticks alone. The filling_ check keeps fillLimits from counting as such a change.
    connect(limits_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!filling_ && item->column() == FittedColumn && item->row() >= kRangeRows - 8)
            dsTouched_ = true;
    });
    Commissioning::Limits limits = Commissioning::defaultLimits();
    // The ranges as the installer left them.
    const QStringList saved = settings.value(kRangesKey).toStringList();
    QList<Commissioning::Range*> ranges = rangesOf(limits);
    // A saved entry is a minimum and a maximum with one space between, for example "4.5 30". An
    // entry that does not split into two numbers, or has them in falling order like "30 4.5", is
    // passed over and that row keeps its default. A saved list shorter than the table leaves the
    // remaining rows at their defaults too.
    for (int r = 0; r < kRangeRows && r < saved.size(); ++r) {
        const QStringList parts = saved[r].split(QLatin1Char(' '));
        bool a = false, b = false;
        if (parts.size() == 2) {
            const double low = parts[0].toDouble(&a), high = parts[1].toDouble(&b);
            if (a && b && low <= high) {
                ranges[r]->min = low;
                ranges[r]->max = high;
            }
        }
    }
    // A stored text that is no number converts to 0 and is raised to 1; 5000 is cut to 3600. The
    // bounds are those of the spin box below.
    limits.inputSeconds = std::clamp(settings.value(kInputSecondsKey, 30).toInt(), 1, 3600);
    // Has to come before the columns are sized, since the widths are taken from the texts. It
    // fills the table only; the spin box gets its seconds separately.
    fillLimits(limits);
    limits_->resizeColumnsToContents();
    inputSeconds_ = named(new QSpinBox(this), "SpinInputSeconds");
    // The range is set before the value because a spin box stops at 99 by default, and a stored
    // 300 would be cut to that.
    inputSeconds_->setRange(1, 3600);
    inputSeconds_->setSuffix(tr(" s"));
    inputSeconds_->setValue(limits.inputSeconds);
    auto* rangesBox = named(new QGroupBox(tr("Ranges"), this), "GroupRanges");
    auto* rangesColumn = new QVBoxLayout(rangesBox);
    rangesColumn->addWidget(limits_, 1);
    auto* secondsRow = new QFormLayout;
    secondsRow->addRow(tr("&Time to change each input:"), inputSeconds_);
    rangesColumn->addLayout(secondsRow);

    auto* split = named(new QSplitter(this), "CommissionSplitter");
    split->addWidget(steps_);
    split->addWidget(rangesBox);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    split->setSizes({680, 320});

    // The step that runs: what the installer is asked, and the answers.
    prompt_ =
        named(new QLabel(tr("Press Start Test to test the connected device step by step."), this),
              "CommissionPrompt");
    prompt_->setWordWrap(true);
    QFont bold = prompt_->font();
    bold.setBold(true);
    prompt_->setFont(bold);
    live_ = named(new QLabel(this), "CommissionLive");
    yes_ = named(new QPushButton(this), "BtCommissionYes");
    no_ = named(new QPushButton(this), "BtCommissionNo");
    notWired_ = named(new QPushButton(tr("&Not Wired"), this), "BtCommissionNotWired");
    moreTime_ = named(new QPushButton(tr("&More Time"), this), "BtCommissionMoreTime");
    skip_ = named(new QPushButton(tr("S&kip Step"), this), "BtCommissionSkip");
    auto* answers = new QHBoxLayout;
    for (QPushButton* b : {yes_, no_, notWired_, moreTime_, skip_})
        answers->addWidget(b);
    answers->addStretch();

    summary_ = named(new QLabel(this), "CommissionSummary");
    summary_->setWordWrap(true);
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    start_ = named(new QPushButton(tr("S&tart Test"), this), "BtCommissionStart");
    stop_ = named(new QPushButton(tr("St&op"), this), "BtCommissionStop");
    save_ = named(new QPushButton(tr("Save &Report\u2026"), this), "BtCommissionSaveReport");
    close_ = named(new QPushButton(tr("&Close"), this), "BtCommissionClose");
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    for (QPushButton* b : {start_, stop_, save_, close_})
        bottom->addWidget(b);

    auto* column = new QVBoxLayout(this);
    column->addWidget(who);
    column->addWidget(split, 1);
    column->addWidget(prompt_);
    column->addWidget(live_);
    column->addLayout(answers);
    column->addWidget(summary_);
    column->addLayout(bottom);

    connect(start_, &QPushButton::clicked, this,
            [this] { guarded(dialogs_, this, [&] { startTest(); }); });
    connect(stop_, &QPushButton::clicked, test_, &Commissioning::stop);
    connect(save_, &QPushButton::clicked, this,
            [this] { guarded(dialogs_, this, [&] { saveReport(); }); });
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    connect(yes_, &QPushButton::clicked, test_, [this] { test_->answer(true); });
    connect(no_, &QPushButton::clicked, test_, [this] { test_->answer(false); });
    connect(notWired_, &QPushButton::clicked, test_, &Commissioning::notWired);
    connect(moreTime_, &QPushButton::clicked, test_, &Commissioning::extend);
    connect(skip_, &QPushButton::clicked, test_, &Commissioning::skip);
    connect(test_, &Commissioning::stepChanged, this, &CommissionWindow::stepChanged);
    connect(test_, &Commissioning::askChanged, this, &CommissionWindow::askChanged);
    connect(test_, &Commissioning::finished, this, [this] {
        // Auto Refresh is resumed only if startTest paused it, so a refresh that was not paused
        // here is not switched on. Clearing the flag keeps a later finish from resuming it again.
        if (refreshPaused_ && controlPanel_)
            controlPanel_->resumeAutoRefresh();
        refreshPaused_ = false;
        // Which sensors the test took as fitted.
        fillLimits(test_->limits());
        showButtons();
    });
    // Every command of the test goes through the guard, as a page's do; an error it throws
    // ends the step, and the user reads why.
    test_->setSender([this](const QByteArray& line) {
        // The exception must not travel on into the test, which expects a bool. It gets false,
        // just as when the guard itself returns false; the notice is what tells the user the
        // difference.
        try {
            return guard_.send(line);
        } catch (const std::exception& e) {
            dialogs_.notice(this, QString::fromUtf8(e.what()));
            return false;
        }
    });
    for (QLineEdit* e : {site_, customer_, installer_})
        connect(e, &QLineEdit::editingFinished, this, &CommissionWindow::remember);
    connect(&session_.state(), &DeviceState::readingsChanged, this, &CommissionWindow::fitDsAsRead);
    closeOnKeys(this);
    // Readings that arrived before the window existed send no further signal for it, so they are
    // taken up once here.
    fitDsAsRead();
    showButtons();
}

void CommissionWindow::showWindow() {
    show();
    raise();
    activateWindow();
}

// Writes ranges and ticks to the table without the itemChanged handler taking them for the
// installer's. The copy is needed because rangesOf hands out writable pointers and limits is
// const. QString::number keeps six significant digits, so a typed 12.3456789 reads 12.3457 after a
// refill.
void CommissionWindow::fillLimits(const Commissioning::Limits& limits) {
    filling_ = true;
    Commissioning::Limits copy = limits;
    const QList<Commissioning::Range*> ranges = rangesOf(copy);
    for (int r = 0; r < kRangeRows; ++r) {
        limits_->item(r, FittedColumn)
            ->setCheckState(ranges[r]->fitted ? Qt::Checked : Qt::Unchecked);
        limits_->item(r, MinColumn)->setText(QString::number(ranges[r]->min));
        limits_->item(r, MaxColumn)->setText(QString::number(ranges[r]->max));
    }
    filling_ = false;
}

// Starts from the defaults and overwrites them row by row, so on false limits holds a mix of typed
// and default ranges and the callers drop it. Numbers are parsed with a decimal point whatever the
// system's locale: "1.5" is accepted and "1,5" is not. Equal bounds are allowed.
bool CommissionWindow::readLimits(Commissioning::Limits& limits, bool tell) {
    limits = Commissioning::defaultLimits();
    const QList<Commissioning::Range*> ranges = rangesOf(limits);
    for (int r = 0; r < kRangeRows; ++r) {
        bool a = false, b = false;
        const double low = limits_->item(r, MinColumn)->text().trimmed().toDouble(&a);
        const double high = limits_->item(r, MaxColumn)->text().trimmed().toDouble(&b);
        if (!a || !b || low > high) {
            if (!tell)
                return false;
            //: %1 is the reading ("PT1000").
            dialogs_.message(this, tr("The range of %1 must be two numbers, the first not above "
                                      "the second.")
                                       .arg(limits_->item(r, ReadingColumn)->text()));
            return false;
        }
        ranges[r]->min = low;
        ranges[r]->max = high;
        ranges[r]->fitted = r == 0 || limits_->item(r, FittedColumn)->checkState() == Qt::Checked;
    }
    limits.inputSeconds = inputSeconds_->value();
    return true;
}

// Stores the ranges as typed, even if they are no numbers; the constructor checks them when it
// loads them. The Fitted ticks are not stored, so they start from the defaults and the readings in
// a new window.
void CommissionWindow::remember() const {
    QSettings settings(QStringLiteral("velkortools"), QStringLiteral("velkortools"));
    settings.setValue(kSiteKey, site_->text());
    settings.setValue(kCustomerKey, customer_->text());
    settings.setValue(kInstallerKey, installer_->text());
    QStringList ranges;
    for (int r = 0; r < kRangeRows; ++r)
        ranges.append(limits_->item(r, MinColumn)->text().trimmed() + QLatin1Char(' ') +
                      limits_->item(r, MaxColumn)->text().trimmed());
    settings.setValue(kRangesKey, ranges);
    settings.setValue(kInputSecondsKey, inputSeconds_->value());
}

void CommissionWindow::fitDsAsRead() {
    // Which DS18B20 sensors are fitted, until the installer says: those the device reads.
    if (dsTouched_ || test_->running() || !session_.state().readingsKnown())
        return;
    Commissioning::Limits limits;
    // Asks quietly because this runs whenever readings change, possibly while a range is half
    // typed; a message then would interrupt the typing. Giving up also leaves the unfinished text
    // in place, which the refill below would overwrite.
    if (!readLimits(limits, false))
        return;
    // Relies on DS1 to DS8 being eight consecutive readings. A sensor counts as fitted when its
    // reading is a number: "21.5" ticks the row, while an empty reading or a word unticks it.
    for (int i = 0; i < 8; ++i) {
        const QByteArray v =
            session_.state().readings()[size_t(protocol::readingIndex("DS1") + i)].trimmed();
        bool number = false;
        v.toDouble(&number);
        limits.ds[size_t(i)].fitted = number;
    }
    fillLimits(limits);
}

// The checks that can turn the start down come before anything is changed, so a refused start
// leaves the settings, the test's limits and Auto Refresh as they were.
void CommissionWindow::startTest() {
    if (test_->running())
        return;
    if (guard_.editingProfile()) {
        dialogs_.message(this, tr("A profile is open for editing. Close it (File > Close "
                                  "Profile) to test the device itself."));
        return;
    }
    Commissioning::Limits limits;
    if (!readLimits(limits))
        return;
    if (!guard_.ensureDevice())
        return;
    remember();
    // True until the installer changes a DS18B20 tick. The finished handler later shows the limits
    // the test ended with, which may therefore differ from the ones set here.
    limits.dsAsFound = !dsTouched_;
    test_->setLimits(limits);
    // The test reads what it needs itself; Auto Refresh would only mix into its answers.
    refreshPaused_ = controlPanel_ && controlPanel_->pauseAutoRefresh();
    filling_ = true;
    // Hands over the notes as they stand in the table, so those typed before the start or left
    // from an earlier run belong to this run as well.
    for (int i = 0; i < steps_->rowCount(); ++i)
        test_->setNote(i, steps_->item(i, NoteColumn)->text());
    filling_ = false;
    summary_->clear();
    test_->start();
    showButtons();
}

// Redraws one row from the test's step of the same index; an index outside the table is ignored.
// The note cell is not touched, so a note being typed outlasts the step's progress.
void CommissionWindow::stepChanged(int index) {
    if (index < 0 || index >= steps_->rowCount())
        return;
    const Commissioning::Step& step = test_->steps()[index];
    filling_ = true;
    steps_->item(index, ResultColumn)->setText(Commissioning::resultName(step.result));
    QString values = step.values;
    // The reason goes on a line of its own below the values, or stands alone when there are none.
    // This can change the height the row needs, hence the resize at the end.
    if (!step.reason.isEmpty())
        values += (values.isEmpty() ? QString() : QStringLiteral("\n")) + step.reason;
    steps_->item(index, ValuesColumn)->setText(values);
    steps_->item(index, ValuesColumn)->setToolTip(values);
    steps_->item(index, TimeColumn)
        ->setText(step.time.isValid() ? step.time.toString(QStringLiteral("HH:mm:ss")) : QString());
    QFont font = steps_->item(index, ResultColumn)->font();
    // Bold is worked out anew on each change, so a step that goes from running to passed loses it
    // and one that fails keeps it.
    font.setBold(step.result == Commissioning::Result::Failed ||
                 step.result == Commissioning::Result::Running);
    steps_->item(index, ResultColumn)->setFont(font);
    filling_ = false;
    if (step.result == Commissioning::Result::Running)
        steps_->scrollToItem(steps_->item(index, StepColumn));
    steps_->resizeRowToContents(index);
}

void CommissionWindow::askChanged() {
    prompt_->setText(test_->prompt());
    live_->setText(test_->live());
    showButtons();
}

// Derives the buttons from what the test asks and whether it runs, keeping no state of its own, so
// it can be called at any time. A load question shows the two answers and Not Wired, an input
// question shows Not Wired and More Time, and a manual check shows the two answers as Passed and
// Failed. With no question these are hidden.
void CommissionWindow::showButtons() {
    const Commissioning::Ask ask = test_->asking();
    const bool running = test_->running();
    if (ask == Commissioning::Ask::Manual) {
        yes_->setText(tr("&Passed"));
        no_->setText(tr("&Failed"));
    } else {
        yes_->setText(tr("&Load Switched"));
        no_->setText(tr("&Did Not Switch"));
    }
    yes_->setVisible(ask == Commissioning::Ask::LoadSwitched || ask == Commissioning::Ask::Manual);
    // isVisibleTo tells whether the button would show once the window does. isVisible would be
    // false as long as the window is hidden, and the No button would then stay hidden beside a Yes
    // button that appears.
    no_->setVisible(yes_->isVisibleTo(this));
    notWired_->setVisible(ask == Commissioning::Ask::LoadSwitched ||
                          ask == Commissioning::Ask::ChangeInput);
    moreTime_->setVisible(ask == Commissioning::Ask::ChangeInput);
    skip_->setEnabled(running);
    start_->setEnabled(!running);
    stop_->setEnabled(running);
    // A report can be saved once a test has ended, and not while another one runs.
    save_->setEnabled(!running && test_->ended());
    // The finished handler refills the table from the test's limits, so ranges typed during a run
    // would be lost. The casts give the list one element type.
    for (QWidget* w : {static_cast<QWidget*>(limits_), static_cast<QWidget*>(inputSeconds_)})
        w->setEnabled(!running);
}

// Returns a null image when no test was started or there are no samples. For a test that has not
// ended, the picture runs up to the present moment.
QImage CommissionWindow::trendsPicture() {
    if (!test_->startedAt().isValid() || samples_.size() == 0)
        return QImage();
    const qint64 from = test_->startedAt().toMSecsSinceEpoch();
    const qint64 to = (test_->endedAt().isValid() ? test_->endedAt() : QDateTime::currentDateTime())
                          .toMSecsSinceEpoch();
    // A window of its own, never shown: its chart drawn over the time of the test.
    TrendWindow chart(&samples_, &dialogs_, nullptr);
    chart.setAttribute(Qt::WA_DontShowOnScreen);
    chart.resize(1100, 520);
    chart.showSeries(pictureFields());
    // The whole test with a little room at either end.
    const qint64 margin = std::max<qint64>(1000, (to - from) / 40);
    chart.setView(to + margin, to - from + 2 * margin);
    // Its controls placed at that size, as a window shown would have them.
    chart.layout()->activate();
    return chart.picture();
}

// Combines two sources: the steps, times and configuration come from the test, while the identity
// and readings are what the session holds at this moment. If no readings are known, those fields
// keep their initial values.
CommissionReport CommissionWindow::report() {
    CommissionReport r;
    r.site = site_->text().trimmed();
    r.customer = customer_->text().trimmed();
    r.installer = installer_->text().trimmed();
    r.made = QDateTime::currentDateTime();
    const DeviceState& state = session_.state();
    r.identity = state.identity();
    if (test_->configuration()) {
        r.configuration = test_->configuration()->profile;
        r.configurationProblems = test_->configuration()->problems;
    }
    r.tested = test_->ended();
    r.steps = test_->steps();
    r.testStarted = test_->startedAt();
    r.testEnded = test_->endedAt();
    if (state.readingsKnown()) {
        r.readings = state.readings();
        r.readingsAt = state.readingsReadAt();
    }
    r.trendsPng = commissionTrendsPng(trendsPicture());
    return r;
}

// The order matters: the log record needs the digest, so the file is written first, and a
// cancelled dialog or a failed save ends here without a log entry. The same CommissionReport
// serves both, so they cannot describe different states.
void CommissionWindow::saveReport() {
    remember();
    const QString name = QString::fromUtf8(session_.state().identity().name).trimmed();
    const QString path =
        dialogs_.saveFile(this, SaveRequest{tr("Save Commissioning Report"),
                                            tr("PDF documents (*.pdf)") + QStringLiteral(";;") +
                                                tr("HTML pages (*.html *.htm)"),
                                            QStringLiteral("pdf"), name});
    if (path.isEmpty())
        return;
    const CommissionReport r = report();
    const ReportSave saved = saveCommissionReport(path, r);
    if (!saved.error.isEmpty()) {
        //: %1 is the file's path, %2 the reason.
        dialogs_.message(this, tr("Could not save the report to %1: %2").arg(path, saved.error));
        return;
    }
    // The commissioning in the audit log, with the report's digest: report and log match.
    protocol::AuditRecord record =
        auditlog::newRecord(QStringLiteral("commissioning"), r.identity.port,
                            r.configuration ? *r.configuration : protocol::Profile(), QString());
    // The serial number and name in the report's identity complete the record: the serial replaces
    // what newRecord set if it is not empty, and the name is used only where the record has none.
    if (!r.identity.usbSerial.isEmpty())
        record.usbSerial = r.identity.usbSerial;
    if (record.device.isEmpty())
        record.device = QString::fromUtf8(r.identity.name).trimmed();
    const Commissioning::Counts counts = test_->counts();
    // One failed step makes the whole result "failed". Skipped steps do not: 5 passed, 0 failed
    // and 3 skipped gives "passed", and the counts stored next to it show the skips.
    record.result = counts.failed > 0 ? QStringLiteral("failed") : QStringLiteral("passed");
    record.steps = protocol::AuditRecord::Steps{counts.passed, counts.failed, counts.skipped};
    record.report = QFileInfo(path).fileName();
    record.reportSha256 = saved.sha256;
    if (r.configuration)
        record.configurationSha256 = protocol::configurationSha256(*r.configuration);
    const QString why = auditlog::append(auditlog::path(), protocol::auditLine(record));
    //: %1 is the file's path, %2 its size in kilobytes, %3 its SHA-256.
    QString said = tr("Report saved to %1 (%2 kB, SHA-256 %3).")
                       .arg(path)
                       .arg((saved.size + 1023) / 1024)
                       .arg(saved.sha256);
    // The report stays saved when the log cannot be written. The problem is shown in a dialog and
    // also added to the summary, where it can still be read and copied afterwards.
    if (!why.isEmpty()) {
        //: %1 is the audit log's path, %2 the reason.
        const QString problem = tr("The commissioning could not be added to the audit log %1: %2")
                                    .arg(auditlog::path(), why);
        dialogs_.message(this, problem);
        said += QLatin1Char(' ') + problem;
    }
    summary_->setText(said);
}

// The Close button arrives here too, through QWidget::close. Declining the question ignores the
// event, so the window stays open and the test goes on; accepting it stops the test before the
// window closes.
void CommissionWindow::closeEvent(QCloseEvent* event) {
    if (test_->running()) {
        if (!dialogs_.question(this, Dialogs::Icon::Question, tr("Commission Device"),
                               tr("The test is running. Stop it and close the window? Outputs "
                                  "switched by the test are set back."),
                               Dialogs::Default::No)) {
            event->ignore();
            return;
        }
        test_->stop();
    }
    remember();
    event->accept();
}
