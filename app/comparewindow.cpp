#include "app/comparewindow.h"
#include "app/fieldnames.h"
#include "widgets/closekeys.h"
#include "widgets/dialogs.h"
#include "widgets/named.h"
#include "widgets/tablecell.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QString stateText(const protocol::CompareRow& row) {
    if (row.readOnly)
        //: The state of a field the device has but no command sets.
        return CompareWindow::tr("read only");
    if (row.differs)
        //: The state of a field: its two values are not the same.
        return CompareWindow::tr("differs");
    //: The state of a field: its two values are the same.
    return CompareWindow::tr("same");
}

}  // namespace

CompareWindow::CompareWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("FormCompare"));
    setWindowTitle(dialogTitle(tr("Compare Configuration")));
    resize(900, 560);
    closeOnKeys(this);

    sourceLabel_ = named(new QLabel(this), "CompareSource");
    sourceLabel_->setWordWrap(true);
    sourceLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    table_ = named(new QTableWidget(0, ColumnCount, this), "CompareTable");
    // The two value columns are headed by what is compared (showComparison).
    table_->setHorizontalHeaderLabels(
        {tr("Field"), QString(), QString(), tr("State"), tr("Command"), tr("Result")});
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every column as wide as its texts, the table scrolling sideways when they are wider than
    // the window: nothing is cut (each cell's whole text is its tooltip as well).
    table_->setWordWrap(false);
    table_->setTextElideMode(Qt::ElideNone);
    table_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);

    diffOnlyBox_ = named(new QCheckBox(tr("Only fields that differ"), this), "CompareDiffOnly");
    tickAllButton_ = named(new QPushButton(tr("Tick All"), this), "CompareTickAll");
    tickNoneButton_ = named(new QPushButton(tr("Tick None"), this), "CompareTickNone");
    applyButton_ = named(new QPushButton(tr("Apply Ticked\u2026"), this), "BtApplyProfile");
    closeButton_ = named(new QPushButton(tr("Close"), this), "CompareClose");
    summaryLabel_ = named(new QLabel(this), "CompareSummary");
    summaryLabel_->setWordWrap(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(diffOnlyBox_);
    buttons->addStretch(1);
    buttons->addWidget(tickAllButton_);
    buttons->addWidget(tickNoneButton_);
    buttons->addWidget(applyButton_);
    buttons->addWidget(closeButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sourceLabel_);
    layout->addWidget(table_, 1);
    layout->addWidget(summaryLabel_);
    layout->addLayout(buttons);

    table_->installEventFilter(this);
    connect(diffOnlyBox_, &QCheckBox::toggled, this, [this] { filterRows(); });
    connect(tickAllButton_, &QPushButton::clicked, this, [this] { tickAll(true); });
    connect(tickNoneButton_, &QPushButton::clicked, this, [this] { tickAll(false); });
    connect(applyButton_, &QPushButton::clicked, this, &CompareWindow::applyRequested);
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
    connect(table_, &QTableWidget::itemChanged, this, [this] {
        if (!filling_)
            updateSummary();
    });
}

bool CompareWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        toggleSelected();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void CompareWindow::toggleSelected() {
    const int current = table_->currentRow();
    const QTableWidgetItem* currentField = table_->item(current, Field);
    if (!currentField || !(currentField->flags() & Qt::ItemIsUserCheckable))
        return;
    const Qt::CheckState state =
        currentField->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked;
    filling_ = true;
    for (int r = 0; r < table_->rowCount(); ++r) {
        QTableWidgetItem* field = table_->item(r, Field);
        const bool selected = r == current || table_->selectionModel()->isRowSelected(r);
        if (selected && (field->flags() & Qt::ItemIsUserCheckable))
            field->setCheckState(state);
    }
    filling_ = false;
    updateSummary();
}

void CompareWindow::showComparison(const QString& source, const QString& leftTitle,
                                   const QString& rightTitle,
                                   const QList<protocol::CompareRow>& rows, bool canApply) {
    rows_ = rows;
    canApply_ = canApply;
    reported_.clear();
    sourceLabel_->setText(source);
    table_->setHorizontalHeaderItem(Left, new QTableWidgetItem(leftTitle));
    table_->setHorizontalHeaderItem(Right, new QTableWidgetItem(rightTitle));
    filling_ = true;
    table_->setRowCount(int(rows.size()));
    const QColor dim = palette().color(QPalette::Disabled, QPalette::Text);
    for (int r = 0; r < rows.size(); ++r) {
        const protocol::CompareRow& row = rows[r];
        // Named as the pages name it; the device's own name of the field in its tooltip.
        QTableWidgetItem* field = readOnlyCell(fieldDisplayName(row.item));
        //: Under a field's name in its tooltip; %1 is the device's own name of it ("NAME").
        field->setToolTip(field->text() + QLatin1Char('\n') +
                          tr("Device field: %1").arg(row.field));
        if (canApply && row.toApply()) {
            field->setFlags(field->flags() | Qt::ItemIsUserCheckable);
            field->setCheckState(Qt::Checked);
        }
        table_->setItem(r, Field, field);
        table_->setItem(r, Left, readOnlyCell(protocol::shownValue(row.device, row.secret)));
        table_->setItem(r, Right, readOnlyCell(protocol::shownValue(row.profile, row.secret)));
        table_->setItem(r, State, readOnlyCell(stateText(row)));
        QString command;
        if (row.readOnly) {
            //: In the Command column: no command sets this field.
            command = tr("read only");
        } else if (row.toApply()) {
            command = protocol::commandText(row);
            if (!row.note.isEmpty())
                command += (command.isEmpty() ? QString() : QStringLiteral(" ")) +
                           QLatin1Char('(') + row.note + QLatin1Char(')');
        }
        table_->setItem(r, Command, readOnlyCell(command));
        table_->setItem(r, Result, readOnlyCell(QString()));
        if (row.readOnly || !row.differs)
            for (int c = Left; c <= State; ++c)
                table_->item(r, c)->setForeground(dim);
    }
    filling_ = false;
    // Sized to every row, also those the filter hides now.
    for (int r = 0; r < table_->rowCount(); ++r)
        table_->setRowHidden(r, false);
    fitColumns();
    tickAllButton_->setVisible(canApply);
    tickNoneButton_->setVisible(canApply);
    applyButton_->setVisible(canApply);
    filterRows();
    updateSummary();
}

QList<protocol::CompareRow> CompareWindow::tickedRows() const {
    QList<protocol::CompareRow> out;
    for (int r = 0; r < rows_.size() && r < table_->rowCount(); ++r) {
        const QTableWidgetItem* field = table_->item(r, Field);
        if (field && (field->flags() & Qt::ItemIsUserCheckable) &&
            field->checkState() == Qt::Checked)
            out.append(rows_[r]);
    }
    return out;
}

void CompareWindow::tickAll(bool on) {
    filling_ = true;
    for (int r = 0; r < table_->rowCount(); ++r) {
        QTableWidgetItem* field = table_->item(r, Field);
        if (field && (field->flags() & Qt::ItemIsUserCheckable))
            field->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    filling_ = false;
    updateSummary();
}

void CompareWindow::setTicked(const QList<protocol::ProfileItem>& items) {
    filling_ = true;
    for (int r = 0; r < rows_.size() && r < table_->rowCount(); ++r) {
        QTableWidgetItem* field = table_->item(r, Field);
        if (field && (field->flags() & Qt::ItemIsUserCheckable))
            field->setCheckState(items.contains(rows_[r].item) ? Qt::Checked : Qt::Unchecked);
    }
    filling_ = false;
    updateSummary();
}

void CompareWindow::showChanged(const QList<protocol::ProfileItem>& items) {
    for (int r = 0; r < rows_.size() && r < table_->rowCount(); ++r) {
        if (!items.contains(rows_[r].item))
            continue;
        QTableWidgetItem* result = table_->item(r, Result);
        //: The result of one field: the device's value is not the one the comparison before
        //: showed (it was changed meanwhile).
        result->setText(tr("changed on the device"));
        result->setToolTip(result->text());
        result->setForeground(QColor(Qt::red));
        reported_.append(rows_[r].item);
    }
    filterRows();
}

void CompareWindow::fitColumns() {
    // Sized to every row, also those the filter hides now; the last column takes what room is
    // left, and never less than its texts.
    table_->resizeColumnsToContents();
    int used = 0;
    for (int c = 0; c < ColumnCount; ++c)
        used += table_->columnWidth(c);
    const int room = table_->viewport()->width() - (used - table_->columnWidth(Result));
    table_->setColumnWidth(Result, std::max(table_->columnWidth(Result), room));
}

void CompareWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (table_->rowCount() > 0)
        fitColumns();
}

void CompareWindow::filterRows() {
    // A row with a result stays in view: the fields just applied are the ones the user looks for.
    for (int r = 0; r < rows_.size() && r < table_->rowCount(); ++r)
        table_->setRowHidden(r, diffOnlyBox_->isChecked() && !rows_[r].differs &&
                                    !reported_.contains(rows_[r].item));
}

void CompareWindow::updateSummary() {
    const qsizetype differing = protocol::countToApply(rows_);
    const qsizetype ticked = tickedRows().size();
    if (!canApply_)
        summaryLabel_->setText(tr("%n settable field(s) differ.", nullptr, int(differing)));
    else
        //: %1 is how many of the differing fields are ticked.
        summaryLabel_->setText(
            tr("%n settable field(s) differ; %1 ticked to apply.", nullptr, int(differing))
                .arg(ticked));
    applyButton_->setEnabled(canApply_ && ticked > 0);
}

void CompareWindow::showResults(const QList<protocol::ApplyCheck>& checks, int sent, int planned) {
    int confirmed = 0;
    for (const protocol::ApplyCheck& check : checks) {
        confirmed += check.confirmed ? 1 : 0;
        for (int r = 0; r < rows_.size(); ++r) {
            if (!(rows_[r].item == check.row.item))
                continue;
            QTableWidgetItem* result = table_->item(r, Result);
            if (check.confirmed)
                //: The result of one field: the read-back shows the new value.
                result->setText(tr("applied and confirmed"));
            else
                //: The result of one field; %1 is the value the device reported back.
                result->setText(tr("still different: device %1")
                                    .arg(protocol::shownValue(check.now, check.row.secret)));
            result->setToolTip(result->text());
            result->setForeground(check.confirmed ? QColor(0, 128, 0) : QColor(Qt::red));
            reported_.append(rows_[r].item);
        }
    }
    filterRows();
    fitColumns();
    const qsizetype different = checks.size() - confirmed;
    if (different == 0)
        //: %1 commands sent of %2 planned; %3 fields confirmed of %4 checked.
        summaryLabel_->setText(
            tr("Sent %1 of %2 command(s). Read back: %3 of %4 field(s) applied and confirmed.")
                .arg(sent)
                .arg(planned)
                .arg(confirmed)
                .arg(checks.size()));
    else
        //: %1 commands sent of %2 planned; %3 fields confirmed of %4 checked, %5 not.
        summaryLabel_->setText(
            tr("Sent %1 of %2 command(s). Read back: %3 of %4 field(s) applied and confirmed, "
               "%5 still different.")
                .arg(sent)
                .arg(planned)
                .arg(confirmed)
                .arg(checks.size())
                .arg(different));
}

void CompareWindow::showStopped(const QString& why, int sent, int planned,
                                const QStringList& answered, const QString& unanswered) {
    //: %1 is why the apply stopped (a whole sentence); %2 commands sent of %3 planned.
    QString text = tr("Stopped: %1 Sent %2 of %3 command(s); nothing is confirmed.")
                       .arg(why)
                       .arg(sent)
                       .arg(planned);
    if (!answered.isEmpty())
        //: %1 lists the commands the device answered before the apply stopped, " ; " between.
        text += QLatin1Char(' ') +
                tr("The device answered: %1").arg(answered.join(QStringLiteral(" ; ")));
    if (!unanswered.isEmpty())
        text += QLatin1Char(' ') + unanswered;
    summaryLabel_->setText(text);
}
