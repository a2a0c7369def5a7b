// Opening and closing the link, the connection guard, and the receive path.

#include <QComboBox>
#include <QPushButton>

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
    logReceived(data);
    MemoChange(Memo);  // its first step brings the view to the new end
}
