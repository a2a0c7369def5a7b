#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include "protocol/audit.h"

class QLabel;
class QLineEdit;
class QTableWidget;

// The audit log as a table, newest entry first: when, who, which port and device, which profile,
// how many fields changed and the result. A line edit keeps only the entries of devices whose
// name or port holds its text. Below it, the fields of the selected apply: each one's value
// before, the value sent and the value read back (of a secret only whether it changed and
// whether it was confirmed). Not modal; one instance, read again each time it is shown.
class AuditWindow : public QWidget {
    Q_OBJECT
  public:
    enum Column { Time, User, Port, Device, Profile, Changed, Result, ColumnCount };
    // The columns of the selected apply's fields.
    enum FieldColumn { FieldName, Before, Sent, ReadBack, FieldResult, FieldColumnCount };

    explicit AuditWindow(QWidget* owner = nullptr);

    // Reads the log at `path` and shows it.
    void load(const QString& path);

  private:
    void filterRows();
    // Shows the fields of the entry in the table's row `row` (none for -1).
    void showFields(int row);

    QLabel* sourceLabel_;
    QLineEdit* filterEdit_;
    QTableWidget* table_;
    QTableWidget* fieldsTable_;
    QLabel* summaryLabel_;
    QList<protocol::AuditSummary> entries_;
};
