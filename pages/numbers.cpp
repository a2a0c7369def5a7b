// Number Settings: the phone numbers, how many receive SMS, and the response to an incoming call.

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "app/dialogs.h"
#include "app/formprogram.h"
#include "protocol/commandline.h"
#include "protocol/compose.h"
#include "widgets/checkgroup.h"
#include "widgets/listbox.h"
#include "widgets/radiogroup.h"

void TFormProgram::EdytujNumerClick(QObject*) {
    const int row = selectedRow(ListBoxNumRead1);
    if (row < 0)
        return;  // no row, nothing to copy
    Edit1->setText(ListBoxNumRead1->item(row)->text());
    ZapiszNumer->setEnabled(true);
    Edit1->setFocus();
}

void TFormProgram::ZapiszNumerClick(QObject* Sender) {
    if (Edit1->text().isEmpty()) {
        dialogs_->message(this, QStringLiteral("You have not entered the content."));
        return;
    }
    if (!ConnectionGuard())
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
    if (count)
        send(protocol::setCommand("acnumber", count->toUtf8()));
}

void TFormProgram::OUTxClick(QObject*) {}

void TFormProgram::OUTxItemClick(QObject*, int) {
    Zastosuj->setEnabled(true);
}

void TFormProgram::ZastosujClick(QObject*) {
    if (!ConnectionGuard())
        return;
    if (call->itemIndex() >= 0) {
        if (const std::optional<QByteArray> composed = protocol::callCommand(
                call->itemIndex(), protocol::indexList(OUTx->states()), EdTime1->text().toUtf8()))
            CALLSTR = *composed;
    }
    // With nothing new composed, the last command is sent again.
    if (!CALLSTR.isEmpty())
        send(protocol::commandLine(CALLSTR));
}
