#pragma once

#include "pages/page.h"

class DeviceValue;
class QLineEdit;
class QListWidget;

// GSM Settings: the SIM card's PIN, SMS confirmations, GPRS on and off, and the GPRS access
// point with its user and password.
class GsmPage : public Page {
    Q_OBJECT
  public:
    explicit GsmPage(const PageContext& context, QWidget* parent = nullptr);

  protected:
    // Asks for the settings.
    void readOnEntry() override { readSettings(); }

  private:
    void askPin();
    void setGprsAccess();
    // The hidden list of the GPRS setting's parts, as the last block gave them.
    void listGprsParts(const QList<QByteArray>& gprsParts);

    QLineEdit* apnEdit_;
    QLineEdit* passwordEdit_;
    QLineEdit* userEdit_;
    QListWidget* gprsParts_;
    DeviceValue* confirmation_;  // the GPRS setting's parts as last reported (hidden)
};
