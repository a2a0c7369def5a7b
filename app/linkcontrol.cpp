// Opening and closing the link, the connection guard, and the receive path.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>

#include "widgets/dialogs.h"
#include "app/formprogram.h"
#include "link/seriallink.h"
#include "widgets/logview.h"
#include "widgets/portcombobox.h"

void TFormProgram::OpenComBtnClick(QObject*) {
    codeJustSent_ = false;  // a new connection starts with the plain login prompt
    if (LazSerial->isOpen()) {
        const qint64 unsent = LazSerial->waiting();
        LazSerial->close();
        setStatus(false);
        if (unsent > 0)
            StatusBar1->showMessage(
                QStringLiteral("Closed with %1 bytes the device had not read; they were not sent.")
                    .arg(unsent));
        return;
    }
    LazSerial->setPath(ComBox->currentText());
    LazSerial->open();  // throws when it fails; the label stays as it is
    setStatus(true);
    rememberPort(LazSerial->path());
}

namespace {
// The user's configuration file of the program.
QSettings portSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("velkortools"),
                     QStringLiteral("velkortools"));
}
const QString kRecentPortsKey = QStringLiteral("ports/recent");
}  // namespace

void TFormProgram::loadPortMemory() {
    ComBox->setRecent(portSettings().value(kRecentPortsKey).toStringList());
    ComBox->setEditText(ComBox->recent().isEmpty() ? QStringLiteral("/dev/ttyACM0")
                                                   : ComBox->recent().first());
}

void TFormProgram::rememberPort(const QString& path) {
    ComBox->remember(path);
    portSettings().setValue(kRecentPortsKey, ComBox->recent());
}

bool TFormProgram::ConnectionGuard() {
    while (!LazSerial->isOpen()) {
        if (!dialogs_->question(this, Dialogs::Icon::Warning, QStringLiteral("Warning"),
                                QStringLiteral("Velkor not connected. Do You like establish "
                                               "conection?")))
            return false;
        // The same open as the button's; a failure ends the calling handler as well.
        OpenComBtnClick(OpenComBtn);
    }
    return true;
}

bool TFormProgram::send(const QByteArray& line) {
    codeJustSent_ = false;
    // The link was lost while the handler waited in a box of its own: ask as the guard does.
    if (!LazSerial->isOpen() && !ConnectionGuard())
        return false;
    if (LazSerial->write(line) >= 0)
        return LazSerial->isOpen();
    throw VelkorError(QStringLiteral("The device is not reading: %1 bytes are still waiting to be "
                                     "sent to it. This command (%2 bytes) was not sent; try again "
                                     "once the device has taken what is waiting.")
                          .arg(LazSerial->waiting())
                          .arg(line.size()));
}

void TFormProgram::deviceVanished(const QString& reason) {
    setStatus(false);
    QString text =
        QStringLiteral("The connection to %1 was lost. %2").arg(LazSerial->path(), reason);
    if (AutoRefresh->isChecked()) {
        AutoRefresh->setChecked(false);  // its handler stops the timer; switching off needs no link
        text += QStringLiteral(" Auto Refresh was switched off.");
    }
    // Shown in the window, never as a box of its own: a modal box open now stays usable.
    Status->setToolTip(text);
    StatusBar1->showMessage(text);
}

void TFormProgram::writeStalled(qint64 waiting) {
    StatusBar1->showMessage(
        QStringLiteral("The device is not reading; %1 bytes waiting.").arg(waiting));
}

void TFormProgram::writeResumed() {
    StatusBar1->clearMessage();
}

bool TFormProgram::singleLine(std::initializer_list<QString> values) {
    for (const QString& value : values) {
        if (value.contains(QLatin1Char('\r')) || value.contains(QLatin1Char('\n'))) {
            dialogs_->message(this, QStringLiteral("The value must be a single line."));
            return false;
        }
    }
    return true;
}

void TFormProgram::LazSerialRxData(const QByteArray& data) {
    logReceived(data);
    MemoChange(Memo);
}
