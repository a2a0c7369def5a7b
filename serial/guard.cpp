// Opening and closing the link, the connection guard, and the receive path.

#include <QComboBox>
#include <QPushButton>
#include <QSettings>

#include "app/dialogs.h"
#include "app/formprogram.h"
#include "serial/lazserial.h"
#include "widgets/logview.h"
#include "widgets/portcombobox.h"

void TFormProgram::OpenComBtnClick(QObject*) {
    if (LazSerial->Active()) {
        LazSerial->Close();
        setStatus(false);
        return;
    }
    LazSerial->Device = ComBox->currentText();
    LazSerial->Open();  // throws when it fails; the label stays as it is
    setStatus(true);
    rememberPort(LazSerial->Device);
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
    while (!LazSerial->Active()) {
        if (!dialogs_->question(this, Dialogs::Icon::Warning, QStringLiteral("Warning"),
                                QStringLiteral("Velkor not connected. Do You like establish "
                                               "conection?")))
            return false;
        // The same open as the button's; a failure ends the calling handler as well.
        OpenComBtnClick(OpenComBtn);
    }
    return true;
}

void TFormProgram::send(const QByteArray& line) {
    LazSerial->WriteData(line);
}

void TFormProgram::LazSerialRxData(QObject*) {
    if (!LazSerial->Active())
        return;
    const QByteArray data = LazSerial->ReadData();
    if (data.isEmpty())
        return;
    log_.append(data);
    MemoChange(Memo);  // its first step tells the view of the new data
}
