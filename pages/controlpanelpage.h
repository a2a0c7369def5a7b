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

    // The page is the one in front: automatic refresh asks only then.
    void setInFront(bool front) { inFront_ = front; }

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
    void showSettings(const protocol::DeviceSettings& settings) override;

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
    void showSettings();
    void takeReadings(const QList<QByteArray>& fields);
    void showReadout();
    // The readout greys out while the link is gone, and says when it was read.
    void readoutGone();
    void readoutFresh();

    CheckGroup* outputs_;
    QLineEdit* delayEdit_;
    QPushButton* refreshButton_;
    QCheckBox* autoRefresh_;
    QTableWidget* readoutGrid_;
    QLabel* readoutRead_;  // when the readings shown were read, while the link is gone
    QTime readingsAt_;     // when the last readings block arrived
    DeviceValue* pulseCounting_;
    DeviceValue* remembersOutputs_;
    QPlainTextEdit* readingsList_;  // the last readings block, a field a line (hidden)
    QTimer* autoRefreshTimer_;
    bool inFront_ = false;
    bool tickAsking_ = false;

    // Readings decoded but not yet shown in the grid, the output marks and the hidden list (see
    // takeReadings).
    struct PendingReadout {
        std::array<std::optional<QByteArray>, protocol::kReadingsFieldCount> cells;
        std::optional<std::array<bool, protocol::kOutputCount>> outputs;
        std::optional<QList<QByteArray>> fields;  // the last block whole
    } readout_;
    QTimer* readoutFrame_;
};
