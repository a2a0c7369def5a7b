#pragma once

#include "pages/page.h"

class QLineEdit;

// General Settings: the authorization code, the device's name, the HTTP client and its URL,
// resetting after the reboot counter, and upgrade mode.
class GeneralPage : public Page {
    Q_OBJECT
  public:
    explicit GeneralPage(const PageContext& context, QWidget* parent = nullptr);

    // Asks for the settings.
    void entered() override { readSettings(); }

  private:
    void changeCode();
    void changeName();
    void setUrl();
    void askSendInterval();
    void startUpgradeMode();

    QLineEdit* urlEdit_;
};
