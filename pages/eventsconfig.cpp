// Events Config: VIN threshold and hysteresis, the notification texts, input levels and
// monitoring.

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "widgets/dialogs.h"
#include "app/formprogram.h"
#include "protocol/commandline.h"
#include "protocol/compose.h"
#include "widgets/checkgroup.h"
#include "widgets/listbox.h"
#include "widgets/radiogroup.h"

namespace {

// Notification texts of the logic inputs: [input][0 high, 1 low].
QByteArray protocol::TSettings::*const kInputTexts[4][2] = {
    {&protocol::TSettings::INPD1DES_H, &protocol::TSettings::INPD1DES_L},
    {&protocol::TSettings::INPD2DES_H, &protocol::TSettings::INPD2DES_L},
    {&protocol::TSettings::INPD3DES_H, &protocol::TSettings::INPD3DES_L},
    {&protocol::TSettings::INPD4DES_H, &protocol::TSettings::INPD4DES_L},
};

// The text box and its save button are switched as a pair. Clicking an input list unlocks them and
// a finished save locks them again, so each save has to start with a click on the list.
void setEditing(QPlainTextEdit* memo, QPushButton* save, bool on) {
    memo->setEnabled(on);
    save->setEnabled(on);
}

}  // namespace

// The connection is checked before the dialog opens, so no value is asked for when the guard
// refuses.
void TFormProgram::BtVINClick(QObject*) {
    if (!ConnectionGuard())
        return;
    const std::optional<QString> S =
        dialogs_->input(this, QStringLiteral("Velkor Tools"),
                        QStringLiteral("Enter value of voltage:"), QString(), false);
    // An empty optional means the dialog gave no value, and then nothing is sent. A given text
    // must also pass singleLine(), because it becomes part of one command.
    if (S && singleLine({*S}))
        send(protocol::setCommand("vinset", S->toUtf8()));
}

void TFormProgram::BtHisClick(QObject*) {
    if (!ConnectionGuard())
        return;
    const std::optional<QString> S =
        dialogs_->input(this, QStringLiteral("Velkor Tools"),
                        QStringLiteral("Enter value of histeresis:"), QString(), false);
    if (S && singleLine({*S}))
        send(protocol::setCommand("vinhis", S->toUtf8()));
}

void TFormProgram::ListBox1Click(QObject*) {
    setEditing(MemoDesanalog, BtDesanalog, true);
}

// Replaces whatever is in the box with the text held in SETTINGS: index 0 shows VIN_UP, index 1
// VIN_DOWN. Any other index leaves the box as it is.
void TFormProgram::RadioGroup1Click(QObject*) {
    switch (RadioGroup1->itemIndex()) {
        case 0:
            MemoDesanalog->setPlainText(QString::fromUtf8(SETTINGS.VIN_UP));
            break;
        case 1:
            MemoDesanalog->setPlainText(QString::fromUtf8(SETTINGS.VIN_DOWN));
            break;
        default:
            break;
    }
}

// An empty text is turned away before the connection is checked, so the message appears even with
// no link.
void TFormProgram::BtDesanalogClick(QObject*) {
    if (MemoDesanalog->toPlainText().isEmpty()) {
        dialogs_->message(this, QStringLiteral("You have not entered the content."));
        return;
    }
    if (!ConnectionGuard())
        return;
    // The command is built from the box, so this must come before clear(). The list row goes in
    // counted from zero, unlike in BtDesinpdClick.
    send(protocol::desanalogCommand(selectedRow(ListBox1), RadioGroup1->itemIndex(),
                                    MemoDesanalog->toPlainText().toUtf8()));
    MemoDesanalog->clear();
    setEditing(MemoDesanalog, BtDesanalog, false);
    ReadSettingsProtect();
}

void TFormProgram::ListBox2Click(QObject*) {
    setEditing(MemoDesinpd, BtDesinpd, true);
}

void TFormProgram::RadioGroup2Click(QObject*) {
    const int input = selectedRow(ListBox2);
    const int level = RadioGroup2->itemIndex();
    // Both indexes go straight into kInputTexts, which has four rows of two, so anything outside 0
    // to 3 and 0 to 1 would read past the table.
    if (input < 0 || input > 3 || level < 0 || level > 1)
        return;
    MemoDesinpd->setPlainText(QString::fromUtf8(SETTINGS.*kInputTexts[input][level]));
}

void TFormProgram::BtDesinpdClick(QObject*) {
    if (MemoDesinpd->toPlainText().isEmpty()) {
        dialogs_->message(this, QStringLiteral("No text."));
        return;
    }
    if (!ConnectionGuard())
        return;
    // Inputs are numbered from one in this command: row 0 is sent as 1.
    send(protocol::desinpdCommand(selectedRow(ListBox2) + 1, RadioGroup2->itemIndex(),
                                  MemoDesinpd->toPlainText().toUtf8()));
    MemoDesinpd->clear();
    setEditing(MemoDesinpd, BtDesinpd, false);
    ReadSettingsProtect();
}

// The ticks alone decide what is sent; SETTINGS is not consulted or changed here.
void TFormProgram::downinpdClick(QObject*) {
    if (!ConnectionGuard())
        return;
    for (const QByteArray& line :
         protocol::checkedPairCommands(UpDownPD->states(), "upinpd", "downinpd"))
        send(line);
}

void TFormProgram::Button1Click(QObject*) {
    if (!ConnectionGuard())
        return;
    for (const QByteArray& line :
         protocol::checkedPairCommands(CGmonitoron->states(), "monitoron", "monitoroff"))
        send(line);
}
