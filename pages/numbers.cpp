// Number Settings: the phone numbers, how many receive SMS, and the response to an incoming call.

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "widgets/dialogs.h"
#include "app/formprogram.h"
#include "protocol/commandline.h"
#include "protocol/compose.h"
#include "protocol/frames.h"
#include "widgets/checkgroup.h"
#include "widgets/listbox.h"
#include "widgets/radiogroup.h"

void TFormProgram::EdytujNumerClick(QObject*) {
    const int row = selectedRow(ListBoxNumRead1);
    if (row < 0)
        return;  // no row, nothing to copy
    // A slot the device reports empty is listed as a lone space; its number starts empty.
    const QString text = ListBoxNumRead1->item(row)->text();
    Edit1->setText(text == QLatin1String(protocol::kEmptyItem) ? QString() : text);
    ZapiszNumer->setEnabled(true);
    Edit1->setFocus();
}

void TFormProgram::ZapiszNumerClick(QObject* Sender) {
    if (Edit1->text().isEmpty()) {
        dialogs_->message(this, QStringLiteral("You have not entered the content."));
        return;
    }
    if (!singleLine({Edit1->text()}) || !ConnectionGuard())
        return;
    send(protocol::numberCommand(selectedRow(ListBoxNumRead1) + 1, Edit1->text().toUtf8()));
    PageControlChange(Sender);  // on this page: the number-list read
    Edit1->clear();
    ZapiszNumer->setEnabled(false);
}

void TFormProgram::Edit1KeyPress(QObject* Sender, char& Key) {
    if (Key != '\r')
        return;
    // The focus goes to the list whatever the save did, a failed open included.
    struct FocusList {
        QListWidget* list;
        ~FocusList() { list->setFocus(); }
    } focus{ListBoxNumRead1};
    ZapiszNumerClick(Sender);
}

void TFormProgram::IloscNumerowClick(QObject*) {
    if (!ConnectionGuard())
        return;
    const std::optional<QString> count =
        dialogs_->input(this, QStringLiteral("Velkor"),
                        QStringLiteral("Enter number of phone numbers in range 1.. 4:"),
                        QString::fromUtf8(SETTINGS.ACNUMBER), false);
    if (count && singleLine({*count}))
        send(protocol::setCommand("acnumber", count->toUtf8()));
}

void TFormProgram::OUTxClick(QObject*) {}

void TFormProgram::OUTxItemClick(QObject*, int) {
    Zastosuj->setEnabled(true);
}

void TFormProgram::ZastosujClick(QObject*) {
    const int response = call->itemIndex();
    const QByteArray outputs = protocol::indexList(OUTx->states());
    const QByteArray delay = EdTime1->text().toUtf8();
    // Nothing older is ever sent in place of what the controls do not compose.
    const QStringList missing = protocol::callMissing(response, outputs, delay);
    if (!missing.isEmpty()) {
        dialogs_->message(this, missing.join(QLatin1String("\r\n")));
        return;
    }
    if (response == static_cast<int>(protocol::CallResponse::Reboot) &&
        !singleLine({EdTime1->text()}))
        return;
    if (!ConnectionGuard())
        return;
    CALLSTR = *protocol::callCommand(response, outputs, delay);
    send(protocol::commandLine(CALLSTR));
}
