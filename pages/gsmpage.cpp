/*
 * Builds the page for the SIM PIN, SMS confirmation and GPRS access, and turns its buttons into
 * device commands. The constructor creates the widgets, binds the value display and the three
 * edits to fields of the device's settings, and connects the two buttons that need input of their
 * own. Data comes in through those bindings and through settingsReceived, which refills a hidden
 * list; it goes out through send() once the guard has let the action pass.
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
    // Has no parent until accessRow takes it in with addLayout; the rows' widgets belong to the
    // group box from the start.
    auto* fields = new QFormLayout;
    apnEdit_ = named(new QLineEdit(access), "EdAPN");
    passwordEdit_ = named(new QLineEdit(access), "EdPWD");
    passwordEdit_->setEchoMode(QLineEdit::Password);
    userEdit_ = named(new QLineEdit(access), "EdUser");
    //: The access point name of the GPRS connection.
    auto* apnLabel = named(new QLabel(tr("APN:"), access), "Label12");
    auto* passwordLabel = named(new QLabel(tr("Password:"), access), "Label14");
    auto* userLabel = named(new QLabel(tr("UserName:"), access), "Label13");
    apnLabel->setBuddy(apnEdit_);
    passwordLabel->setBuddy(passwordEdit_);
    userLabel->setBuddy(userEdit_);
    fields->addRow(apnLabel, apnEdit_);
    fields->addRow(passwordLabel, passwordEdit_);
    fields->addRow(userLabel, userEdit_);
    auto* accessButton = named(new QPushButton(tr("Set GPRS parameters"), access), "BtAPN");
    // Expanding vertically lets the button fill the height of the three edit rows beside it.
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
    confirmation_ = deviceValue("ConfirmValue", tr("SMS confirmation"),
                                fieldsOf({&protocol::DeviceSettings::CONFIRM}),
                                [](const protocol::DeviceSettings& s) -> std::optional<QString> {
                                    return onOff(s.CONFIRM);
                                });
    grid->addWidget(fixedCommandButton("BtConfirm"), 1, 0);
    grid->addWidget(fixedCommandButton("confirmoff"), 1, 1);
    grid->addWidget(confirmation_, 1, 2);
    grid->addWidget(fixedCommandButton("gprsstart"), 2, 0);
    grid->addWidget(fixedCommandButton("gprsstop"), 2, 1);
    grid->addWidget(access, 3, 0, 1, 2);
    // Row 4 holds nothing: it takes up the spare height, so the rows above stay together at the
    // top.
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    gprsParts_ = named(new QListWidget(body()), "TempListBox");
    gprsParts_->hide();
    // The edits show the GPRS setting's parts, as far as it has them; the password never shows
    // in a note.
    QLineEdit* const edits[3] = {apnEdit_, userEdit_, passwordEdit_};
    // The index in edits is also the index of the part, so the order APN, user, password matters
    // and differs from the order of the rows on screen. The lambda copies i because it is called
    // after the loop has ended.
    for (int i = 0; i < 3; ++i)
        bindEdit(
            edits[i], fieldsOf({&protocol::DeviceSettings::GPRSAPN}),
            [i](const protocol::DeviceSettings& s) -> std::optional<QString> {
                const QList<QByteArray> parts = protocol::splitGprs(s.GPRSAPN);
                // With two parts, i = 0 and i = 1 give their text and i = 2 gives no value, which
                // is distinct from a part that is present but empty.
                if (i >= parts.size())
                    return std::nullopt;
                return QString::fromUtf8(parts[i]);
            },
            edits[i] == passwordEdit_);

    onClick(pinButton, [this] { askPin(); });
    onClick(accessButton, [this] { setGprsAccess(); });
    connect(&session_, &DeviceSession::settingsReceived, this,
            [this](const protocol::DeviceSettings&, const protocol::SettingsDecode& result) {
                // A block that set fewer than all the fields leaves the list as it was.
                if (result.fieldsSet == protocol::kSettingsFieldCount)
                    listGprsParts(result.gprsParts);
            });
}

// Replaces the whole list, keeping the parts' order; an empty list of parts leaves it empty.
void GsmPage::listGprsParts(const QList<QByteArray>& gprsParts) {
    gprsParts_->clear();
    QStringList texts;
    for (const QByteArray& part : gprsParts)
        texts.append(QString::fromUtf8(part));
    gprsParts_->addItems(texts);
}

// The connection is checked before the question is put, and nothing is sent when askValue returns
// no value.
void GsmPage::askPin() {
    if (!guard_.ensureOpen())
        return;
    if (const std::optional<QString> pin =
            askValue("pin", tr("Enter PIN number:"), QString::fromUtf8(state().shownSettings().PIN),
                     true, tr("Set SIM card PIN")))
        send(protocol::setCommand("pin", pin->toUtf8()));
}

void GsmPage::setGprsAccess() {
    // The texts are checked first: if they fail, the short circuit skips the connection check and
    // nothing is sent.
    if (!guard_.singleLine({apnEdit_->text(), userEdit_->text(), passwordEdit_->text()}) ||
        !guard_.ensureOpen())
        return;
    send(protocol::gprsapnCommand(apnEdit_->text().toUtf8(), userEdit_->text().toUtf8(),
                                  passwordEdit_->text().toUtf8()));
}
