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
// name or port holds its text. Not modal; one instance, read again each time it is shown.
class AuditWindow : public QWidget {
    Q_OBJECT
  public:
    enum Column { Time, User, Port, Device, Profile, Changed, Result, ColumnCount };

    explicit AuditWindow(QWidget* owner = nullptr);

    // Reads the log at `path` and shows it.
    void load(const QString& path);

  private:
    void filterRows();

    QLabel* sourceLabel_;
    QLineEdit* filterEdit_;
    QTableWidget* table_;
    QLabel* summaryLabel_;
    QList<protocol::AuditSummary> entries_;
};
