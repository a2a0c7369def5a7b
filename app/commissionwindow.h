#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include "app/commissionreport.h"
#include "device/commissioning.h"

class ConnectionGuard;
class ControlPanelPage;
class DeviceSession;
class Dialogs;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
namespace trend {
class Samples;
}

// Tools > Commission Device…: walks the installer through the test of the connected device, a
// row a step, and saves the report for the customer. Not modal: the main window and its log go
// on while the test runs, and nothing here waits in a loop of its own.
class CommissionWindow : public QWidget {
    Q_OBJECT
  public:
    // The columns of the steps' table (CommissionSteps).
    enum Column { StepColumn, ResultColumn, ValuesColumn, TimeColumn, NoteColumn, ColumnCount };
    // The rows of the ranges' table (CommissionLimits), and its columns.
    enum LimitColumn {
        ReadingColumn,
        FittedColumn,
        MinColumn,
        MaxColumn,
        UnitColumn,
        LimitColumnCount
    };

    CommissionWindow(DeviceSession& session, Dialogs& dialogs, ConnectionGuard& guard,
                     trend::Samples& samples, ControlPanelPage* controlPanel,
                     QWidget* owner = nullptr);

    // Shows the window and brings it to the front.
    void showWindow();
    Commissioning& commissioning() { return *test_; }
    // What Save Report… writes now.
    CommissionReport report();
    // The picture of the trends over the test: the supply and the outputs' and inputs' states.
    QImage trendsPicture();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void startTest();
    void saveReport();
    void stepChanged(int index);
    void askChanged();
    void showButtons();
    // The ranges typed into the table; false (and the user told, when `tell`) when one is not
    // a number.
    bool readLimits(Commissioning::Limits& limits, bool tell = true);
    void fitDsAsRead();
    void fillLimits(const Commissioning::Limits& limits);
    void remember() const;

    DeviceSession& session_;
    Dialogs& dialogs_;
    ConnectionGuard& guard_;
    trend::Samples& samples_;
    ControlPanelPage* controlPanel_;
    Commissioning* test_;
    bool refreshPaused_ = false;
    bool dsTouched_ = false;  // the installer said which DS18B20 sensors are fitted
    bool filling_ = false;

    QLineEdit* site_;
    QLineEdit* customer_;
    QLineEdit* installer_;
    QTableWidget* steps_;
    QTableWidget* limits_;
    QSpinBox* inputSeconds_;
    QLabel* prompt_;
    QLabel* live_;
    QLabel* summary_;
    QPushButton* yes_;
    QPushButton* no_;
    QPushButton* notWired_;
    QPushButton* moreTime_;
    QPushButton* skip_;
    QPushButton* start_;
    QPushButton* stop_;
    QPushButton* save_;
    QPushButton* close_;
};
