// What the device's answers do to the window: the session finds and decodes them.

#include <QLineEdit>
#include <QListWidget>

#include "widgets/dialogs.h"
#include "app/formprogram.h"
#include "protocol/commandline.h"
#include "protocol/settings.h"
#include "widgets/listbox.h"
#include "widgets/logview.h"

namespace {

void fillList(QListWidget* list, const QList<QByteArray>& items) {
    list->clear();
    QStringList texts;
    texts.reserve(items.size());
    for (const QByteArray& item : items)
        texts.append(QString::fromUtf8(item));
    list->addItems(texts);
}

}  // namespace

void TFormProgram::MemoChange(QObject*) {
    Memo->logChanged();  // the view follows the end only while the user is there
}

void TFormProgram::decodeSettings(const protocol::SettingsDecode& result) {
    fillList(ListBoxSettings, result.items);
    if (result.fieldsSet == protocol::kSettingsFieldCount) {
        fillList(TempListBox, result.gprsParts);
        // The edits are set in order as far as the GPRS setting has parts.
        QLineEdit* const gprsEdits[3] = {EdAPN, EdUser, EdPWD};
        for (int i = 0; i < 3 && i < result.gprsParts.size(); ++i)
            gprsEdits[i]->setText(QString::fromUtf8(result.gprsParts[i]));
        if (result.gprsParts.size() >= 3) {
            EdURL->setText(QString::fromUtf8(SETTINGS.HTTPURL));
            EdTime1->setText(QString::fromUtf8(SETTINGS.TIME));
        }
    }
    if (!result.problem.isEmpty())
        dialogs_->notice(this, result.problem);
}

void TFormProgram::decodeNumbers(const QList<QByteArray>& slotItems, qsizetype slotCount) {
    fillList(ListBoxNumRead1, slotItems);
    if (slotCount > slotItems.size())
        dialogs_->notice(this, QStringLiteral("The number list from the device has %1 slots; only "
                                              "the first %2 are shown.")
                                   .arg(slotCount)
                                   .arg(slotItems.size()));
}

void TFormProgram::zalogujClick(QObject* Sender) {
    // The prompt coming back in answer to a code (rather than a click on Login) is a refusal.
    const bool refused = codeJustSent_ && Sender == Memo;
    if (!ConnectionGuard())
        return;
    const QString prompt = QStringLiteral("Enter code:");
    const std::optional<QString> code = dialogs_->input(
        this, QStringLiteral("Velkor"),
        refused ? QStringLiteral("The device did not accept the code.\r\n") + prompt : prompt,
        QString(), true);
    if (!code || !singleLine({*code}))
        return;  // Cancel, or a code with a line break, sends nothing
    codeJustSent_ = send(protocol::commandLine(code->toUtf8()));
}
