// GSM Settings: SIM PIN, GPRS parameters, and operator service codes.

#include <QLineEdit>

#include "widgets/dialogs.h"
#include "app/formprogram.h"
#include "protocol/commandline.h"
#include "protocol/compose.h"

// The box starts with the PIN held in SETTINGS, so accepting it unchanged sends that same PIN
// again.
void TFormProgram::WprowadzPINClick(QObject*) {
    if (!ConnectionGuard())
        return;
    const std::optional<QString> pin =
        dialogs_->input(this, QStringLiteral("Velkor Tools"), QStringLiteral("Enter PIN number:"),
                        QString::fromUtf8(SETTINGS.PIN), true);
    if (pin && singleLine({*pin}))
        send(protocol::setCommand("pin", pin->toUtf8()));
}

// All three texts must pass before anything is sent, because they travel in one command. Its
// arguments go in the order access point, user, password.
void TFormProgram::BtAPNClick(QObject*) {
    if (!singleLine({EdAPN->text(), EdUser->text(), EdPWD->text()}) || !ConnectionGuard())
        return;
    const QByteArray APN = EdAPN->text().toUtf8();
    const QByteArray USER = EdUser->text().toUtf8();
    const QByteArray PWD = EdPWD->text().toUtf8();
    send(protocol::gprsapnCommand(APN, USER, PWD));
}

void TFormProgram::cudsClick(QObject*) {
    if (!ConnectionGuard())
        return;
    const std::optional<QString> code = dialogs_->input(
        this, QStringLiteral("Velkor Tools"), QStringLiteral("Enter SMS text:"), QString(), false);
    // An empty entry counts as a cancel here, unlike in the PIN box. The test for a value comes
    // first, as the later ones dereference it.
    if (!code || code->isEmpty() || !singleLine({*code}))
        return;
    send(protocol::setCommand("cusd", code->toUtf8()));
}
