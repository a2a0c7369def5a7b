#pragma once

#include <QList>
#include <QWidget>

#include "protocol/profileapply.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;

// A configuration against a profile, field by field: both values (secrets masked), whether they
// differ, and the command that would change the field. The fields to change are ticked; Apply
// asks the owner to send them, and the read-back's verdict fills the Result column. Not modal;
// one instance, hidden when closed.
class CompareWindow : public QWidget {
    Q_OBJECT
  public:
    enum Column { Field, Left, Right, State, Command, Result, ColumnCount };

    explicit CompareWindow(QWidget* owner = nullptr);

    // Fills the table. `leftTitle` and `rightTitle` head the two value columns; with `canApply`
    // the fields that differ and that a command sets are ticked and Apply is offered.
    void showComparison(const QString& source, const QString& leftTitle, const QString& rightTitle,
                        const QList<protocol::CompareRow>& rows, bool canApply);
    // The verdict of the read-back after an apply, in the Result column and the summary.
    void showResults(const QList<protocol::ApplyCheck>& checks, int sent, int planned);
    // An apply that ended before the read-back: nothing is confirmed by it; `answered` lists the
    // commands the device answered, as shown (shownCommand); `unanswered` says which of those sent
    // may not have reached the device (ApplyFlow::unansweredNote), when any.
    void showStopped(const QString& why, int sent, int planned, const QStringList& answered,
                     const QString& unanswered = QString());

    // Ticks exactly the rows of `items` that can be ticked (fields still to change) and unticks
    // the others: the user's choice carried over to a comparison made again.
    void setTicked(const QList<protocol::ProfileItem>& items);
    // Marks the rows of `items` in the Result column as changed on the device since the
    // comparison before.
    void showChanged(const QList<protocol::ProfileItem>& items);

    const QList<protocol::CompareRow>& rows() const { return rows_; }
    // The rows ticked to apply, in table order.
    QList<protocol::CompareRow> tickedRows() const;

  signals:
    void applyRequested();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QLabel* sourceLabel_;
    QTableWidget* table_;
    QCheckBox* diffOnlyBox_;  // hides the fields that are the same
    QPushButton* tickAllButton_;
    QPushButton* tickNoneButton_;
    QPushButton* applyButton_;
    QPushButton* closeButton_;
    QLabel* summaryLabel_;
    void tickAll(bool on);
    // Space on the table: the selected rows take the tick the current row does not have.
    void toggleSelected();
    void filterRows();
    void updateSummary();
    // Every column as wide as its texts; the last one also takes the room left.
    void fitColumns();
    void resizeEvent(QResizeEvent* event) override;

    QList<protocol::CompareRow> rows_;
    QList<protocol::ProfileItem> reported_;  // the rows with a result, shown whatever the filter
    bool canApply_ = false;
    bool filling_ = false;
};
