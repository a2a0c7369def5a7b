#pragma once

#include "pages/page.h"

class DeviceValue;
class QLineEdit;
class QTimer;

// General Settings: the authorization code, the device's name, the HTTP client and its URL,
// resetting after the reboot counter, and upgrade mode.
class GeneralPage : public Page {
    Q_OBJECT
  public:
    explicit GeneralPage(const PageContext& context, QWidget* parent = nullptr);

  protected:
    // Asks for the settings.
    void readOnEntry() override { readSettings(); }

  private:
    void changeCode();
    void changeName();
    void setUrl();
    void askSendInterval();
    void startUpgradeMode();
    // The device's answer to a new code, told in the box that said it was sent.
    void takeCodeAnswer(const QByteArray& line, bool refused);

    QLineEdit* urlEdit_;
    DeviceValue* name_;
    DeviceValue* httpVersion_;
    DeviceValue* sendInterval_;
    QTimer* codeAnswer_;  // runs while the answer to a new code is awaited
};
