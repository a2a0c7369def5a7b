#pragma once

#include <QComboBox>
#include <QStringList>
#include <functional>

// An editable combo box whose drop-down list offers the serial ports present on the machine,
// looked up afresh each time the list is opened. The typed text stays free and is kept.
class PortComboBox : public QComboBox {
    Q_OBJECT
  public:
    explicit PortComboBox(QWidget* parent = nullptr);

    // Where the list comes from; by default the system's serial ports.
    void setPortSource(std::function<QStringList()> source) { source_ = std::move(source); }
    void refreshPorts();
    void showPopup() override;

  private:
    std::function<QStringList()> source_;
};
