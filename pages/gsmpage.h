#pragma once

#include "pages/page.h"

class QLineEdit;
class QListWidget;

// GSM Settings: the SIM card's PIN, SMS confirmations, GPRS on and off, and the GPRS access
// point with its user and password.
class GsmPage : public Page {
    Q_OBJECT
  public:
    explicit GsmPage(const PageContext& context, QWidget* parent = nullptr);

    // Asks for the settings.
    void entered() override { readSettings(); }

  private:
    void askPin();
    void setGprsAccess();
    void showSettings(const QList<QByteArray>& gprsParts, bool whole);

    QLineEdit* apnEdit_;
    QLineEdit* passwordEdit_;
    QLineEdit* userEdit_;
    QListWidget* gprsParts_;  // the GPRS setting's parts as last reported (hidden)
};
