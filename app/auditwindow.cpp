#include "app/auditwindow.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include "device/auditlog.h"
#include "widgets/closekeys.h"
#include "widgets/dialogs.h"
#include "widgets/named.h"
#include "widgets/tablecell.h"

namespace {

QTableWidgetItem* cell(const QString& text) {
    // Values from a file may hold control characters: shown escaped.
    return readOnlyCell(protocol::escapedControls(text, false));
}

}  // namespace

AuditWindow::AuditWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("FormAuditLog"));
    setWindowTitle(dialogTitle(tr("Audit Log")));
    resize(900, 480);
    closeOnKeys(this);

    sourceLabel_ = named(new QLabel(this), "AuditSource");
    sourceLabel_->setWordWrap(true);
    sourceLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    filterEdit_ = named(new QLineEdit(this), "AuditFilter");
    //: The filter of the audit log: a part of a device's name or port.
    filterEdit_->setPlaceholderText(tr("Device or port"));
    filterEdit_->setClearButtonEnabled(true);
    //: The label of the filter; the & marks its access key.
    auto* filterLabel = new QLabel(tr("&Device:"), this);
    filterLabel->setBuddy(filterEdit_);

    table_ = named(new QTableWidget(0, ColumnCount, this), "AuditTable");
    table_->setHorizontalHeaderLabels({tr("Time"), tr("User"), tr("Port"), tr("Device"),
                                       tr("Profile"), tr("Fields changed"), tr("Result")});
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setWordWrap(false);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);

    fieldsTable_ = named(new QTableWidget(0, FieldColumnCount, this), "AuditFields");
    fieldsTable_->setHorizontalHeaderLabels(
        //: Columns of the fields of one apply: the value before it, the value sent, the value
        //: the device reported when read back, and whether that is the one sent.
        {tr("Field"), tr("Before"), tr("Sent"), tr("Read back"), tr("Result")});
    //: Accessible name of the table of the selected apply's fields.
    fieldsTable_->setAccessibleName(tr("Fields of the selected apply"));
    fieldsTable_->verticalHeader()->hide();
    fieldsTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
    fieldsTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fieldsTable_->setWordWrap(false);
    fieldsTable_->horizontalHeader()->setStretchLastSection(true);
    fieldsTable_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    auto* split = named(new QSplitter(Qt::Vertical, this), "AuditSplit");
    split->setChildrenCollapsible(false);
    split->addWidget(table_);
    split->addWidget(fieldsTable_);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);

    summaryLabel_ = named(new QLabel(this), "AuditSummary");
    summaryLabel_->setWordWrap(true);
    auto* closeButton = named(new QPushButton(tr("Close"), this), "AuditClose");

    auto* top = new QHBoxLayout;
    top->addWidget(filterLabel);
    top->addWidget(filterEdit_, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(summaryLabel_, 1);
    bottom->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sourceLabel_);
    layout->addLayout(top);
    layout->addWidget(split, 1);
    layout->addLayout(bottom);

    connect(filterEdit_, &QLineEdit::textChanged, this, [this] { filterRows(); });
    connect(table_, &QTableWidget::currentCellChanged, this,
            [this](int row) { showFields(table_->isRowHidden(row) ? -1 : row); });
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
}

void AuditWindow::load(const QString& path) {
    const auditlog::Read read = auditlog::read(path);
    entries_ = read.entries;
    //: %1 is the audit log's path.
    QString source = tr("The applies recorded in %1.").arg(path);
    if (!read.error.isEmpty())
        //: %1 is the audit log's path, %2 why it cannot be read.
        source = tr("The audit log %1 cannot be read: %2").arg(path, read.error);
    if (read.truncated)
        //: %1 is a size in megabytes.
        source += QLatin1Char(' ') + tr("The log is long: only its last %1 MB are shown.")
                                         .arg(auditlog::kReadLimit / (1024 * 1024));
    if (read.skipped > 0)
        source += QLatin1Char(' ') +
                  tr("%n line(s) that are not entries were skipped.", nullptr, read.skipped);
    sourceLabel_->setText(source);

    table_->setRowCount(0);
    table_->setRowCount(int(entries_.size()));
    for (qsizetype i = 0; i < entries_.size(); ++i) {
        // Newest first.
        const protocol::AuditSummary& e = entries_[entries_.size() - 1 - i];
        const int row = int(i);
        table_->setItem(row, Time,
                        cell(e.time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
        table_->setItem(row, User,
                        cell(e.host.isEmpty() ? e.user : e.user + QLatin1Char('@') + e.host));
        table_->setItem(row, Port, cell(e.port));
        table_->setItem(row, Device, cell(e.device));
        table_->setItem(row, Profile, cell(e.profileFile));
        //: The fields the read-back confirmed, %2 the fields that were to change.
        // A commissioning test changes no field.
        table_->setItem(row, Changed,
                        cell(e.steps ? QStringLiteral("\u2013")
                                     : tr("%1 of %2").arg(e.fieldsChanged).arg(e.fields)));
        QString result;
        if (e.steps)
            //: The result of a commissioning test, as its report's summary line says it.
            result = tr("commissioned: %1 passed, %2 failed, %3 skipped")
                         .arg(e.steps->passed)
                         .arg(e.steps->failed)
                         .arg(e.steps->skipped);
        else if (e.result == QLatin1String("confirmed"))
            //: The result of an apply: every field confirmed by reading back.
            result = tr("confirmed");
        else if (e.result == QLatin1String("differs"))
            //: The result of an apply: some field still differs after it.
            result = tr("differs");
        else
            //: The result of an apply that stopped; %1 says why (may be empty).
            result = tr("failed %1").arg(e.error).trimmed();
        table_->setItem(row, Result, cell(result));
    }
    table_->resizeColumnsToContents();
    filterRows();
    // The newest apply's fields, until another is chosen.
    table_->setCurrentCell(-1, -1);
    for (int row = 0; row < table_->rowCount(); ++row)
        if (!table_->isRowHidden(row)) {
            table_->setCurrentCell(row, Time);
            break;
        }
    showFields(table_->currentRow());
}

void AuditWindow::showFields(int row) {
    fieldsTable_->setRowCount(0);
    if (row < 0 || row >= entries_.size())
        return;
    const protocol::AuditSummary& e = entries_[entries_.size() - 1 - row];
    fieldsTable_->setRowCount(int(e.details.size()));
    const auto shown = [](const std::optional<QString>& value) {
        return protocol::shownValue(value ? std::optional(value->toUtf8()) : std::nullopt, false);
    };
    const QString secret = protocol::shownValue(QByteArray(), true);
    for (int r = 0; r < e.details.size(); ++r) {
        const protocol::AuditSummary::Field& f = e.details[r];
        QString before, sent, readBack, result;
        if (f.secret) {
            // Nothing of a secret's value: whether the apply changed it, and whether the
            // read-back confirmed it.
            before = secret;
            readBack = secret;
            sent = !f.changed ? secret
                   : *f.changed
                       //: A secret sent in an apply was not the value the device held before.
                       ? tr("%1, changed").arg(secret)
                       //: A secret sent in an apply was the value the device held already.
                       : tr("%1, the same as before").arg(secret);
        } else {
            before = shown(f.before);
            sent = shown(f.sent);
            readBack = shown(f.readBack);
        }
        if (f.confirmed)
            //: The result of one field: the read-back shows the value sent.
            result = tr("confirmed");
        else if (!f.secret && !f.readBack)
            //: The result of one field: the device was not read again after the apply.
            result = tr("not read back");
        else
            //: The result of one field: the read-back shows another value than the one sent.
            result = tr("not confirmed");
        // The field's name as the entry has it; values already shown escaped.
        fieldsTable_->setItem(r, FieldName, cell(f.field));
        fieldsTable_->setItem(r, Before, readOnlyCell(before));
        fieldsTable_->setItem(r, Sent, readOnlyCell(sent));
        fieldsTable_->setItem(r, ReadBack, readOnlyCell(readBack));
        fieldsTable_->setItem(r, FieldResult, readOnlyCell(result));
    }
    fieldsTable_->resizeColumnsToContents();
}

void AuditWindow::filterRows() {
    const QString text = filterEdit_->text().trimmed();
    int shown = 0;
    for (int row = 0; row < table_->rowCount(); ++row) {
        const bool match = text.isEmpty() ||
                           table_->item(row, Device)->text().contains(text, Qt::CaseInsensitive) ||
                           table_->item(row, Port)->text().contains(text, Qt::CaseInsensitive);
        table_->setRowHidden(row, !match);
        shown += match ? 1 : 0;
    }
    // The fields shown are those of an entry in view.
    const int current = table_->currentRow();
    showFields(current >= 0 && !table_->isRowHidden(current) ? current : -1);
    //: %1 is the number of entries shown, %n all entries read.
    summaryLabel_->setText(
        tr("%1 of %n entry(ies) shown.", nullptr, table_->rowCount()).arg(shown));
}
