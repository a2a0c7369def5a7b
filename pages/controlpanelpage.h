#pragma once

#include <QList>
#include <array>
#include <optional>

#include "pages/page.h"
#include "protocol/readings.h"

class CheckGroup;
class DeviceValue;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;
class QTimer;

// Control Panel: the outputs, the delayed reboot, the pulse counter, and the live readout with
// its automatic refresh.
class ControlPanelPage : public Page {
    Q_OBJECT
  public:
    explicit ControlPanelPage(const PageContext& context, QWidget* parent = nullptr);

    // The delay typed for a reboot, in seconds (also the delay of a "reboot" call response).
    QString rebootDelay() const;
    // Stops automatic refresh for a while (its tick stays); true when it was running.
    bool pauseAutoRefresh();
    // Starts it again after pauseAutoRefresh(), if it is still ticked and the link is open.
    void resumeAutoRefresh();
    // Unticks Auto Refresh; true when it was ticked.
    bool switchOffAutoRefresh();

  protected:
    // Asks for the settings and the readings.
    void readOnEntry() override;

  signals:
    void trendsRequested();
    void autoRefreshSwitched(bool on);
    void rebootDelayEdited(const QString& seconds);

  private:
    void switchOutput(int index);
    void rebootWithDelay();
    void refresh();
    void autoRefreshToggled();
    void autoRefreshTick();
    // A readings block arrived: an incomplete one is reported.
    void takeReadings(const QList<QByteArray>& fields);
    void readingsChanged();
    void showReadout();
    // The readout greys out while it was not read on the connection open now, and says when it
    // was read.
    void showReadoutStale();

    CheckGroup* outputs_;
    QLineEdit* delayEdit_;
    QPushButton* refreshButton_;
    QCheckBox* autoRefresh_;
    QTableWidget* readoutGrid_;
    QLabel* readoutRead_;  // when the readings shown were read, while the link is gone
    DeviceValue* pulseCounting_;
    DeviceValue* remembersOutputs_;
    QPlainTextEdit* readingsList_;  // the last readings block, a field a line (hidden)
    QTimer* autoRefreshTimer_;
    bool tickAsking_ = false;
    bool readoutDue_ = false;  // readings came that the grid does not show yet
    bool outputsDue_ = false;  // and output states the marks do not show yet
    QTimer* readoutFrame_;
};
