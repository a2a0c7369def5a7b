// Control Panel: switching outputs and the delayed reboot.

#include <QLineEdit>

#include "widgets/dialogs.h"
#include "app/formprogram.h"
#include "protocol/commandline.h"
#include "protocol/compose.h"
#include "widgets/checkgroup.h"

void TFormProgram::CheckOUTItemClick(QObject* Sender, int Index) {
    if (!ConnectionGuard())
        return;
    // The box's state picks the command: with box 2 ticked, "on" goes out with index 2.
    send(protocol::setCommand(CheckOUT->checked(Index) ? "on" : "off", QByteArray::number(Index)));
    odswiezClick(Sender);
}

void TFormProgram::BtRebootClick(QObject*) {
    // The delay is checked first, so a value with a line break is turned down before the link is
    // looked at.
    if (!singleLine({EdTime1->text()}) || !ConnectionGuard())
        return;
    // An empty list ends the handler before anything is sent.
    const QByteArray S = protocol::indexList(CheckOUT->states());
    if (S.isEmpty()) {
        dialogs_->message(this, QStringLiteral("Nothing to do."));
        return;
    }
    send(protocol::rebootCommand(S, EdTime1->text().toUtf8()));
}
