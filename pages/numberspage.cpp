#include "pages/numberspage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "device/devicesession.h"
#include "pages/connectionguard.h"
#include "protocol/commandline.h"
#include "protocol/compose.h"
#include "protocol/frames.h"
#include "protocol/readings.h"
#include "protocol/settings.h"
#include "widgets/checkgroup.h"
#include "widgets/devicevalue.h"
#include "widgets/listbox.h"
#include "widgets/named.h"
#include "widgets/radiogroup.h"

namespace {

using S = protocol::DeviceSettings;

// The response for the user: "reboot OUT0, OUT2 after 3 s".
QString describe(const protocol::CallSetting& call) {
    QStringList outputs;
    for (int i = 0; i < call.outputs.size(); ++i)
        if (call.outputs[i])
            outputs.append(QStringLiteral("OUT%1").arg(i));
    const QString list = outputs.join(QLatin1String(", "));
    switch (static_cast<protocol::CallResponse>(call.response)) {
        case protocol::CallResponse::Reboot:
            //: Response to an incoming call: %1 lists outputs ("OUT0, OUT2"), %2 is seconds.
            return NumbersPage::tr("reboot %1 after %2 s").arg(list, call.delay);
        case protocol::CallResponse::On:
            //: Response to an incoming call: %1 lists outputs ("OUT0, OUT2").
            return NumbersPage::tr("switch on %1").arg(list);
        case protocol::CallResponse::Off:
            //: Response to an incoming call: %1 lists outputs ("OUT0, OUT2").
            return NumbersPage::tr("switch off %1").arg(list);
    }
    return QString();
}

}  // namespace

NumbersPage::NumbersPage(const PageContext& context, QWidget* parent)
    : Page(context, "NumbersSettings", parent) {
    auto* listLabel = named(new QLabel(tr("Telephone numbers:"), body()), "Label2");
    numbers_ = named(new ListBox(body()), "ListBoxNumRead1");
    numbers_->setSelectionMode(QAbstractItemView::SingleSelection);
    numbers_->setMinimumWidth(200);
    listLabel->setBuddy(numbers_);
    numbers_->setAccessibleName(tr("Telephone numbers"));  // a list is not named by its buddy
    //: Copies the number chosen in the list into the edit beside, to be changed there.
    auto* editButton =
        named(new QPushButton(tr("Serial number from list to edit"), body()), "EdytujNumer");
    numberEdit_ = named(new QLineEdit(body()), "Edit1");
    numberEdit_->setAccessibleName(tr("Telephone number"));
    saveButton_ = named(new QPushButton(tr("Save"), body()), "ZapiszNumer");
    saveButton_->setEnabled(false);
    auto* countButton =
        named(new QPushButton(tr("Set how many numbers from the list receive SMS"), body()),
              "IloscNumerow");

    auto* callBox =
        named(new QGroupBox(tr("Set response to incoming call: "), body()), "GroupBox2");
    response_ =
        named(new RadioGroup(
                  QStringLiteral("call"),
                  {QStringLiteral("reboot"), QStringLiteral("on"), QStringLiteral("off")}, callBox),
              "call");
    responseOutputs_ = named(
        new CheckGroup(QStringLiteral("OUTx"),
                       {QStringLiteral("OUT0"), QStringLiteral("OUT1"), QStringLiteral("OUT2"),
                        QStringLiteral("OUT3"), QStringLiteral("OUT4")},
                       1, callBox),
        "OUTx");
    //: Sends the chosen response to an incoming call.
    responseButton_ = named(new QPushButton(tr("Set"), callBox), "Zastosuj");
    responseButton_->setEnabled(false);
    responseButton_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    responseButton_->setMinimumWidth(100);
    //: The device's setting: how many of the listed numbers receive its SMS.
    smsCount_ = deviceValue("AcnumberValue", tr("Numbers receiving SMS"), fieldsOf({&S::ACNUMBER}),
                            textOf(&S::ACNUMBER));
    //: The device's setting: what it does when it is called.
    callFunction_ = deviceValue(
        "CallValue", tr("Response to incoming call"), fieldsOf({&S::CALL_FUNCTION}),
        [](const S& s) -> std::optional<QString> {
            const protocol::CallSetting call = protocol::parseCallSetting(s.CALL_FUNCTION);
            // Shown as the device holds it when it reads as no response.
            if (call.response < 0)
                return QString::fromUtf8(s.CALL_FUNCTION);
            return describe(call);
        });
    // The choices show the device's response; one that reads as none leaves them as they are.
    bindRadio(response_, fieldsOf({&S::CALL_FUNCTION}),
              [](const S& s) { return protocol::parseCallSetting(s.CALL_FUNCTION).response; });
    bindChecks(responseOutputs_, fieldsOf({&S::CALL_FUNCTION}),
               [](const S& s) -> std::optional<QList<bool>> {
                   const protocol::CallSetting call = protocol::parseCallSetting(s.CALL_FUNCTION);
                   if (call.response < 0)
                       return std::nullopt;
                   return call.outputs;
               });
    auto* callRow = new QHBoxLayout;
    callRow->addWidget(response_);
    callRow->addWidget(responseOutputs_);
    callRow->addWidget(responseButton_);
    auto* callColumn = new QVBoxLayout(callBox);
    callColumn->addLayout(callRow);
    callColumn->addWidget(callFunction_);

    auto* editRow = new QHBoxLayout;
    editRow->addWidget(editButton);
    editRow->addWidget(numberEdit_, 1);
    editRow->addWidget(saveButton_);
    auto* right = new QVBoxLayout;
    right->addLayout(editRow);
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(countButton);
    countRow->addWidget(smsCount_);
    countRow->addStretch();
    right->addLayout(countRow);
    right->addWidget(callBox, 0, Qt::AlignLeft);
    right->addStretch();
    auto* left = new QVBoxLayout;
    left->addWidget(listLabel);
    left->addWidget(numbers_, 1);
    auto* columns = new QHBoxLayout(body());
    columns->setContentsMargins(8, 4, 8, 6);
    columns->setSpacing(12);
    columns->addLayout(left);
    columns->addLayout(right, 1);

    onClick(editButton, [this] { editSelected(); });
    onClick(saveButton_, [this] { saveNumber(); });
    onClick(countButton, [this] { askSmsCount(); });
    onClick(responseButton_, [this] { setCallResponse(); });
    connect(responseOutputs_, &CheckGroup::itemClick, this,
            [this] { responseButton_->setEnabled(true); });
    connect(&session_, &DeviceSession::numbersReceived, this,
            [this](const QList<QByteArray>& items, qsizetype count) {
                guarded([&] { takeNumbers(items, count); });
            });
    connect(&state(), &DeviceState::numbersChanged, this, &NumbersPage::showNumbers);
    // Enter in the number edit saves it.
    numberEdit_->installEventFilter(this);
}

void NumbersPage::readOnEntry() {
    if (guard_.ensureOpen())
        send(protocol::commandLine("numread=1"));
}

bool NumbersPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == numberEdit_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            guarded([&] {
                // The focus goes to the list whatever the save did, a failed open included.
                struct FocusList {
                    QListWidget* list;
                    ~FocusList() { list->setFocus(); }
                } focus{numbers_};
                saveNumber();
            });
        }
    }
    return Page::eventFilter(watched, event);
}

void NumbersPage::takeNumbers(const QList<QByteArray>& slotItems, qsizetype slotCount) {
    if (slotCount > slotItems.size())
        //: %1 is the number of slots the device reported, %2 the number the list shows.
        dialogs_.notice(this, tr("The number list from the device has %1 slots; only "
                                 "the first %2 are shown.")
                                  .arg(slotCount)
                                  .arg(slotItems.size()));
}

void NumbersPage::showNumbers() {
    const int rows = state().numberRows();
    // A list read is listed anew, as the device gave it. A number sent changes its row in
    // place, so the row chosen stays chosen.
    if (numbers_->count() != rows || listedAt_ != state().numbersReadAt()) {
        listedAt_ = state().numbersReadAt();
        numbers_->clear();
        for (int r = 0; r < rows; ++r)
            numbers_->addItem(QString());
    }
    for (int r = 0; r < rows; ++r) {
        const DeviceState::Value v = state().number(r + 1);
        QListWidgetItem* item = numbers_->item(r);
        item->setText(QString::fromUtf8(v.status == DeviceState::Status::Pending && v.sent.isEmpty()
                                            ? QByteArray(protocol::kEmptyItem)
                                            : v.shown()));
        QString note;
        const QString read = v.read == protocol::kEmptyItem ? QString() : QString::fromUtf8(v.read);
        const QString sent = QString::fromUtf8(v.sent);
        if (v.status == DeviceState::Status::Pending)
            //: Note on a control: its value went to the device, whose read-back has not come yet.
            note = Page::tr("Sent to the device; not read back yet.");
        else if (v.status == DeviceState::Status::Kept && read != sent)
            //: %1 is the value the device holds, %2 the value sent ("12.5 V").
            note = Page::tr("The device kept %1; %2 was sent.").arg(read, sent);
        else if (v.status == DeviceState::Status::Refused)
            //: %1 is the value sent, %2 the device's error answer.
            note = Page::tr("The device refused %1: %2").arg(sent, QString::fromUtf8(v.answer));
        QFont font = numbers_->font();
        font.setItalic(v.status == DeviceState::Status::Pending);
        font.setBold(!note.isEmpty() && v.status != DeviceState::Status::Pending);
        font.setUnderline(font.bold());
        item->setFont(font);
        item->setToolTip(note);
        item->setData(Qt::AccessibleDescriptionRole, note);
    }
}

void NumbersPage::editSelected() {
    const int row = selectedRow(numbers_);
    if (row < 0)
        return;  // no row, nothing to copy
    // A slot the device reports empty is listed as a lone space; its number starts empty.
    const QString text = numbers_->item(row)->text();
    numberEdit_->setText(text == QLatin1String(protocol::kEmptyItem) ? QString() : text);
    saveButton_->setEnabled(true);
    numberEdit_->setFocus();
}

void NumbersPage::saveNumber() {
    if (numberEdit_->text().isEmpty()) {
        dialogs_.message(this, tr("You have not entered the content."));
        return;
    }
    if (!guard_.singleLine({numberEdit_->text()}) || !guard_.ensureOpen())
        return;
    send(protocol::numberCommand(selectedRow(numbers_) + 1, numberEdit_->text().toUtf8()));
    readOnEntry();  // the number list again, also when the line set no slot
    numberEdit_->clear();
    saveButton_->setEnabled(false);
}

void NumbersPage::askSmsCount() {
    if (!guard_.ensureOpen())
        return;
    if (const std::optional<QString> count =
            askNumber("acnumber", tr("Enter the number of phone numbers (1 to 4):"),
                      QString::fromUtf8(state().shownSettings().ACNUMBER),
                      //: Title of the box that asks how many phone numbers get an SMS.
                      tr("Number of SMS recipients")))
        send(protocol::setCommand("acnumber", count->toUtf8()));
}

void NumbersPage::setCallResponse() {
    const int response = response_->itemIndex();
    const QByteArray outputs = protocol::indexList(responseOutputs_->states());
    const QByteArray delay = rebootDelay_.toUtf8();
    // Nothing older is ever sent in place of what the controls do not compose.
    const QStringList missing = protocol::callMissing(response, outputs, delay);
    if (!missing.isEmpty()) {
        dialogs_.message(this, missing.join(QLatin1String("\r\n")));
        return;
    }
    if (response == static_cast<int>(protocol::CallResponse::Reboot) &&
        !guard_.singleLine({rebootDelay_}))
        return;
    if (!guard_.ensureOpen())
        return;
    callCommand_ = *protocol::callCommand(response, outputs, delay);
    send(protocol::commandLine(callCommand_));
}
