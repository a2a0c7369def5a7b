#pragma once

#include <QDateTime>

#include "pages/page.h"

class CheckGroup;
class DeviceValue;
class ListBox;
class QLineEdit;
class RadioGroup;

// Number Settings: the phone numbers, how many of them receive SMS, and the response to an
// incoming call.
class NumbersPage : public Page {
    Q_OBJECT
  public:
    explicit NumbersPage(const PageContext& context, QWidget* parent = nullptr);

    // The delay of a "reboot" response, in seconds: the one typed for the delayed reboot.
    void setRebootDelay(const QString& seconds) { rebootDelay_ = seconds; }
    // The last incoming-call command composed.
    const QByteArray& callCommand() const { return callCommand_; }

  protected:
    // Asks for the number list.
    void readOnEntry() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The list shows the state's numbers, each marked while it waits for its read-back or where
    // the device holds another number than was sent.
    void showNumbers();
    // A number-list block arrived: one longer than the list holds is reported.
    void takeNumbers(const QList<QByteArray>& slotItems, qsizetype slotCount);
    void editSelected();
    void saveNumber();
    void askSmsCount();
    void setCallResponse();

    ListBox* numbers_;
    QLineEdit* numberEdit_;
    QPushButton* saveButton_;
    RadioGroup* response_;
    CheckGroup* responseOutputs_;
    QPushButton* responseButton_;
    DeviceValue* smsCount_;
    DeviceValue* callFunction_;
    QDateTime listedAt_;  // when the list shown was read
    QString rebootDelay_;
    QByteArray callCommand_;
};
