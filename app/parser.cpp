// The response parser: what the device's answers do to the window.

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include "app/dialogs.h"
#include "app/formprogram.h"
#include "protocol/commandline.h"
#include "protocol/frames.h"
#include "protocol/settings.h"
#include "serial/lazserial.h"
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
    if (log_.isEmpty()) {
        scanner_.reset();
        parsedSize_ = 0;
        return;
    }
    // Only what arrived since the last change is looked at. Every frame it completes is decoded,
    // in order, even when more bytes follow it in the same piece.
    const qsizetype from = parsedSize_;
    parsedSize_ = log_.size();
    const QList<protocol::Frame> frames = scanner_.scan(log_.bytes(), from);
    for (const protocol::Frame& frame : frames) {
        switch (frame.kind) {
            case protocol::FrameKind::Settings:
                decodeSettings(frame.body);
                break;
            case protocol::FrameKind::Readings:
                decodeReadings(frame.body);
                break;
            case protocol::FrameKind::Numbers:
                decodeNumbers(frame.body);
                break;
        }
    }
    // The login prompt counts only at the very end of the log. Its box is modal, so it opens once
    // this change has been handled, outside the receive path: data arriving while it is open is
    // appended and parsed by the receive handler as it comes.
    if (protocol::promptTest(log_.bytes()))
        QMetaObject::invokeMethod(
            this, [this] { guarded([&] { zalogujClick(Memo); }); }, Qt::QueuedConnection);
}

void TFormProgram::decodeSettings(const QByteArray& body) {
    const protocol::SettingsDecode result = protocol::decodeSettingsBlock(body, SETTINGS);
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

void TFormProgram::decodeNumbers(const QByteArray& body) {
    fillList(ListBoxNumRead1, protocol::splitBody(body, protocol::kNumberListLimit));
    const qsizetype slotCount = protocol::fieldCount(body);
    if (slotCount > protocol::kNumberListLimit)
        dialogs_->notice(this, QStringLiteral("The number list from the device has %1 slots; only "
                                              "the first %2 are shown.")
                                   .arg(slotCount)
                                   .arg(protocol::kNumberListLimit));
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
