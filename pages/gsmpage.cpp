/*
 * Builds the page for the SIM PIN, SMS confirmation and GPRS access, and ties its controls to the
 * device session in both directions. Outgoing, a click makes sure the connection is open and sends
 * one command, made from a prompt or from the three edits. Incoming, a settings report updates the
 * confirmation value through showSettings, while a separate signal handler fills the GPRS edits
 * once the report has all its fields.
 */
#include "pages/gsmpage.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "device/devicesession.h"
#include "pages/connectionguard.h"
#include "protocol/commandline.h"
#include "protocol/compose.h"
#include "protocol/settings.h"
#include "widgets/devicevalue.h"
#include "widgets/named.h"

GsmPage::GsmPage(const PageContext& context, QWidget* parent)
    : Page(context, "GsmConfiguration", parent) {
    auto* pinButton = named(new QPushButton(tr("Set SIM card PIN"), body()), "WprowadzPIN");

    auto* access = named(new QGroupBox(tr("GPRS connecting configuration: "), body()), "GroupBox1");
    auto* fields = new QFormLayout;
    apnEdit_ = named(new QLineEdit(access), "EdAPN");
    passwordEdit_ = named(new QLineEdit(access), "EdPWD");
    // This masks only what is displayed; text() still returns the real password, which
    // setGprsAccess sends.
    passwordEdit_->setEchoMode(QLineEdit::Password);
    userEdit_ = named(new QLineEdit(access), "EdUser");
    //: The access point name of the GPRS connection.
    auto* apnLabel = named(new QLabel(tr("APN:"), access), "Label12");
    auto* passwordLabel = named(new QLabel(tr("Password:"), access), "Label14");
    auto* userLabel = named(new QLabel(tr("UserName:"), access), "Label13");
    // addRow gives a buddy only to labels it makes itself from a string, so these ready-made
    // labels get theirs here.
    apnLabel->setBuddy(apnEdit_);
    passwordLabel->setBuddy(passwordEdit_);
    userLabel->setBuddy(userEdit_);
    fields->addRow(apnLabel, apnEdit_);
    fields->addRow(passwordLabel, passwordEdit_);
    fields->addRow(userLabel, userEdit_);
    auto* accessButton = named(new QPushButton(tr("Set GPRS parameters"), access), "BtAPN");
    // Expanding vertically lets the button grow as tall as the three rows of edits beside it.
    accessButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto* accessRow = new QHBoxLayout(access);
    accessRow->addLayout(fields, 1);
    accessRow->addWidget(accessButton);

    auto* grid = new QGridLayout(body());
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setVerticalSpacing(8);
    grid->setHorizontalSpacing(16);
    grid->addWidget(pinButton, 0, 0);
    //: The device's setting: whether it confirms the commands reboot, on and off by SMS.
    confirmation_ = deviceValue("ConfirmValue", tr("SMS confirmation"));
    grid->addWidget(fixedCommandButton("BtConfirm"), 1, 0);
    grid->addWidget(fixedCommandButton("confirmoff"), 1, 1);
    grid->addWidget(confirmation_, 1, 2);
    grid->addWidget(fixedCommandButton("gprsstart"), 2, 0);
    grid->addWidget(fixedCommandButton("gprsstop"), 2, 1);
    grid->addWidget(access, 3, 0, 1, 2);
    // Row 4 holds nothing and takes the spare height, which keeps the controls at the top. A new
    // row of controls there would mean moving this stretch down.
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    // The list is a hidden child of the body and stays out of the grid, so it takes no space.
    gprsParts_ = named(new QListWidget(body()), "TempListBox");
    gprsParts_->hide();
    for (QLineEdit* edit : {apnEdit_, userEdit_, passwordEdit_})
        bindEdit(edit);

    onClick(pinButton, [this] { askPin(); });
    onClick(accessButton, [this] { setGprsAccess(); });
    connect(&session_, &DeviceSession::settingsReceived, this,
            [this](const protocol::DeviceSettings&, const protocol::SettingsDecode& result) {
                // A report with fewer fields leaves the edits and the hidden list as they were.
                if (result.fieldsSet == protocol::kSettingsFieldCount)
                    showGprs(result.gprsParts);
            });
}

void GsmPage::showSettings(const protocol::DeviceSettings& settings) {
    confirmation_->setValue(onOff(settings.CONFIRM));
}

void GsmPage::showGprs(const QList<QByteArray>& gprsParts) {
    // addItems appends, so without this the parts of earlier reports would pile up.
    gprsParts_->clear();
    QStringList texts;
    for (const QByteArray& part : gprsParts)
        texts.append(QString::fromUtf8(part));
    gprsParts_->addItems(texts);
    // The edits are set in order as far as the GPRS setting has parts.
    QLineEdit* const edits[3] = {apnEdit_, userEdit_, passwordEdit_};
    // With two parts, the access point and user are shown and the password edit is left alone; a
    // fourth part would appear only in the hidden list.
    for (int i = 0; i < 3 && i < texts.size(); ++i)
        showText(edits[i], texts[i]);
}

// The connection is checked before the prompt, so nobody types a PIN that cannot be sent.
void GsmPage::askPin() {
    if (!guard_.ensureOpen())
        return;
    if (const std::optional<QString> pin = askValue(
            "pin", tr("Enter PIN number:"), QString::fromUtf8(session_.settings().PIN), true))
        send(protocol::setCommand("pin", pin->toUtf8()));
}

void GsmPage::setGprsAccess() {
    // The texts are tested first, and || stops at the first failure: a refused text never gets as
    // far as ensureOpen.
    if (!guard_.singleLine({apnEdit_->text(), userEdit_->text(), passwordEdit_->text()}) ||
        !guard_.ensureOpen())
        return;
    send(protocol::gprsapnCommand(apnEdit_->text().toUtf8(), userEdit_->text().toUtf8(),
                                  passwordEdit_->text().toUtf8()));
}
