#pragma once

#include <QComboBox>
#include <QStringList>
#include <functional>

// An editable combo box whose drop-down list offers the serial ports present on the machine,
// looked up afresh each time the list is opened, then the simulator's link when it exists, then
// the paths opened before. The typed text stays free and is kept; the whole of it is the tooltip.
class PortComboBox : public QComboBox {
    Q_OBJECT
  public:
    static constexpr int kRecentPorts = 5;

    explicit PortComboBox(QWidget* parent = nullptr);

    // Where the list comes from; by default the system's serial ports.
    void setPortSource(std::function<QStringList()> source) { source_ = std::move(source); }
    // The link the simulator makes; offered while it exists.
    void setSimulatorLink(const QString& path) { simulatorLink_ = path; }
    // The paths opened before, the last one first.
    void setRecent(const QStringList& paths);
    const QStringList& recent() const { return recent_; }
    // A path that opened: first among the recent ones, at most kRecentPorts kept.
    void remember(const QString& path);

    void refreshPorts();
    void showPopup() override;

  private:
    std::function<QStringList()> source_;
    QString simulatorLink_ = QStringLiteral("/tmp/velkor-sim");
    QStringList recent_;
};
