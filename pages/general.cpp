// General Settings: authorization code, name, HTTP client, upgrade mode.

#include <QLineEdit>

#include "widgets/dialogs.h"
#include "app/formprogram.h"
#include "protocol/commandline.h"

// The code is asked for twice and sent only when both entries agree. Cancelling either box leaves
// the device untouched, since no command goes out before the last check.
void TFormProgram::ZmienKodAutoryzacjiClick(QObject*) {
    if (!ConnectionGuard())
        return;
    const QString caption = QStringLiteral("Velkor Tools");
    const std::optional<QString> S =
        dialogs_->input(this, caption, QStringLiteral("Enter new code:"), QString(), true);
    if (!S)
        return;
    const std::optional<QString> P =
        dialogs_->input(this, caption, QStringLiteral("Enter new code again:"), QString(), true);
    if (!P)
        return;
    // The comparison is exact, case and spaces included: "Ab1" and "ab1" do not match. There is no
    // retry loop, so the user has to click the button again.
    if (*S != *P) {
        dialogs_->message(this, QStringLiteral("Change failed\r\nPlease try again"));
        return;
    }
    // Checking one entry is enough here, because the two are known to be equal by now.
    if (!singleLine({*S}))
        return;
    // The device may have gone while the boxes were open: ask again rather than say "sent".
    if (!ConnectionGuard())
        return;
    // The result is tested because a message follows; the other handlers here end with their send
    // and have nothing more to say.
    if (!send(protocol::setCommand("code", S->toUtf8())))
        return;  // the user has been told of the loss
    // Whether the device took the code shows only in its answer.
    dialogs_->message(this, QStringLiteral("The new code was sent to the device.\r\n"
                                           "Its answer is shown in the console log."));
}

void TFormProgram::ZmienNazweClick(QObject*) {
    if (!ConnectionGuard())
        return;
    const std::optional<QString> name =
        dialogs_->input(this, QStringLiteral("Velkor Tools"), QStringLiteral("Enter new name:"),
                        QString::fromUtf8(SETTINGS.NAME), false);
    if (name && singleLine({*name}))
        send(protocol::setCommand("name", name->toUtf8()));
}

// The URL comes from the page's edit rather than a box. Its text is checked first, so a refused
// text ends the click before the connection is looked at.
void TFormProgram::UstawURLClick(QObject*) {
    if (!singleLine({EdURL->text()}) || !ConnectionGuard())
        return;
    send(protocol::setCommand("httpurl", EdURL->text().toUtf8()));
}

void TFormProgram::BthttpautosendClick(QObject*) {
    if (!ConnectionGuard())
        return;
    const std::optional<QString> interval =
        dialogs_->input(this, QStringLiteral("Velkor Tools"),
                        QStringLiteral("Enter time interval at which data will be sent.\r\n"
                                       "Number 0 cancel automatic sending:"),
                        QString(), false);
    // The interval goes out as the text typed, without conversion to a number: entering 0 sends
    // the character "0". A cancelled box holds no value and must be ruled out before the
    // dereference.
    if (interval && singleLine({*interval}))
        send(protocol::setCommand("httpautosend", interval->toUtf8()));
}

void TFormProgram::BtUpgradeClick(QObject*) {
    if (!ConnectionGuard())
        return;
    send(protocol::commandLine("upgrade"));
}
