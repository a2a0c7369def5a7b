#include "pages/generalpage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "device/devicesession.h"
#include "pages/connectionguard.h"
#include "protocol/commandline.h"
#include "protocol/contrast.h"
#include "protocol/fields.h"
#include "protocol/settings.h"
#include "widgets/devicevalue.h"
#include "widgets/named.h"

namespace {

using S = protocol::DeviceSettings;

// A button in a colour of its own, with whichever of black and white text reads better on it, so
// that it stays readable under a dark theme as under a light one.
void tint(QPushButton* button, const QColor& color) {
    QPalette p = button->palette();
    p.setColor(QPalette::Button, color);
    const colour::Rgb background = color.rgb() & 0xffffff;
    p.setColor(QPalette::ButtonText, colour::contrastRatio(0x000000, background) >=
                                             colour::contrastRatio(0xffffff, background)
                                         ? Qt::black
                                         : Qt::white);
    button->setPalette(p);
    button->setAutoFillBackground(true);
}

// The HTTP version the device's client uses: it holds 0 for version 1.0 and 1 for version 1.1.
std::optional<QString> httpVersionText(const S& s) {
    if (s.HTTPVER == "0")
        return QStringLiteral("HTTP 1.0");
    if (s.HTTPVER == "1")
        return QStringLiteral("HTTP 1.1");
    return QString::fromUtf8(s.HTTPVER);
}

// How often the device sends its data by itself, for the user.
std::optional<QString> sendIntervalText(const S& s) {
    if (s.HTTPAUTOSEND == "0")
        //: The automatic sending interval is 0: the device does not send by itself.
        return GeneralPage::tr("0 (off)");
    if (!s.HTTPAUTOSEND.isEmpty())
        //: An interval in seconds; %1 is the number as the device holds it.
        return GeneralPage::tr("%1 s").arg(QString::fromUtf8(s.HTTPAUTOSEND));
    return QString();
}

}  // namespace

GeneralPage::GeneralPage(const PageContext& context, QWidget* parent)
    : Page(context, "Setting", parent) {
    auto button = [this](const char* name, const QString& caption) {
        return named(new QPushButton(caption, body()), name);
    };
    auto* codeButton = button("ZmienKodAutoryzacji", tr("Change authorization code"));
    auto* nameButton = button("ZmienNazwe", tr("Change device name"));
    //: Label of the edit of the URL the device's HTTP client sends to.
    auto* urlLabel = named(new QLabel(tr("HttpUrl:"), body()), "Label15");
    urlEdit_ = named(new QLineEdit(body()), "EdURL");
    urlLabel->setBuddy(urlEdit_);
    auto* urlButton = button("UstawURL", tr("Set URL"));
    // The caption is the device's command; what it sets, in plain words.
    auto* intervalButton = described(
        button("Bthttpautosend", QStringLiteral("httpautosend")),
        tr("Sets how often, in seconds, the device sends its data to the URL by itself; 0 stops "
           "it."));
    QPushButton* resetOn = fixedCommandButton(
        "reseton", tr("RESET to default after reboot"),
        tr("At its next restart the device will reset every setting to its factory default: the "
           "configuration it holds now will be lost.\r\nSend the reset?"));
    tint(resetOn, QColor(0x4c, 0xc0, 0x4c));
    QPushButton* resetOff = fixedCommandButton("resetoff");
    tint(resetOff, QColor(0xe0, 0x50, 0x50));
    auto* upgradeButton =
        button("BtUpgrade",
               //: "UPGRADE" is the device's mode; Velkor3_upgrade.exe is the name of a program.
               tr("Switch to UPGRADE mode \u2013 necessary Velkor3_upgrade.exe software"));

    auto* grid = new QGridLayout(body());
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setVerticalSpacing(8);
    grid->setHorizontalSpacing(16);
    // The device's values stand in a third column, beside the buttons that change them.
    //: The device's setting: its name.
    name_ = deviceValue("NameValue", tr("Device name"), fieldsOf({&S::NAME}), textOf(&S::NAME));
    //: The device's setting: the HTTP protocol version its client uses.
    httpVersion_ =
        deviceValue("HttpverValue", tr("HTTP version"), fieldsOf({&S::HTTPVER}), httpVersionText);
    //: The device's setting: how often it sends its data automatically.
    sendInterval_ = deviceValue("HttpautosendValue", tr("Automatic sending interval"),
                                fieldsOf({&S::HTTPAUTOSEND}), sendIntervalText);
    grid->addWidget(codeButton, 0, 0);
    grid->addWidget(nameButton, 0, 1);
    grid->addWidget(name_, 0, 2);
    grid->addWidget(fixedCommandButton("httpver10"), 1, 0);
    grid->addWidget(fixedCommandButton("httpver11"), 1, 1);
    grid->addWidget(httpVersion_, 1, 2);
    auto* urlRow = new QHBoxLayout;
    urlRow->addWidget(urlLabel);
    urlRow->addWidget(urlEdit_, 1);
    grid->addLayout(urlRow, 2, 0, 1, 2);
    grid->addWidget(urlButton, 3, 0);
    grid->addWidget(intervalButton, 3, 1);
    grid->addWidget(sendInterval_, 3, 2);
    grid->addWidget(resetOn, 4, 0);
    grid->addWidget(resetOff, 4, 1);
    grid->addWidget(upgradeButton, 5, 0, 1, 2);
    grid->setRowStretch(6, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    // The URL shows the device's once a block is whole, GPRS setting included.
    bindEdit(urlEdit_, fieldsOf({&S::HTTPURL, &S::GPRSAPN}),
             [](const S& s) -> std::optional<QString> {
                 if (protocol::splitGprs(s.GPRSAPN).size() < 3)
                     return std::nullopt;
                 return QString::fromUtf8(s.HTTPURL);
             });

    onClick(codeButton, [this] { changeCode(); });
    onClick(nameButton, [this] { changeName(); });
    onClick(urlButton, [this] { setUrl(); });
    // Enter in the URL's edit sets it, as the button beside it does.
    connect(urlEdit_, &QLineEdit::returnPressed, urlButton, &QPushButton::click);
    onClick(intervalButton, [this] { askSendInterval(); });
    onClick(upgradeButton, [this] { startUpgradeMode(); });

    // How long the box waits for the device's answer to a new code.
    codeAnswer_ = new QTimer(this);
    codeAnswer_->setSingleShot(true);
    codeAnswer_->setInterval(10000);
    connect(codeAnswer_, &QTimer::timeout, this, [this] {
        dialogs_.notice(this, tr("The device has not answered the new code. Whatever it answers "
                                 "later shows in the console log."));
    });
    connect(&session_, &DeviceSession::okReceived, this,
            [this](const QByteArray& line) { takeCodeAnswer(line, false); });
    connect(&session_, &DeviceSession::errorReceived, this,
            [this](const QByteArray& line) { takeCodeAnswer(line, true); });
    connect(&session_.state(), &DeviceState::connectionChanged, codeAnswer_, &QTimer::stop);
}

void GeneralPage::changeCode() {
    if (!guard_.ensureOpen())
        return;
    const QString caption = tr("Change authorization code");
    const std::optional<QString> code =
        dialogs_.input(this, caption, tr("Enter new code:"), QString(), true);
    if (!code)
        return;
    const std::optional<QString> again =
        dialogs_.input(this, caption, tr("Enter new code again:"), QString(), true);
    if (!again)
        return;
    if (*code != *again) {
        dialogs_.message(this, tr("Change failed\r\nPlease try again"));
        return;
    }
    if (!guard_.singleLine({*code}))
        return;
    // The device may have gone while the boxes were open: ask again rather than say "sent".
    if (!guard_.ensureOpen())
        return;
    if (!send(protocol::setCommand("code", code->toUtf8())))
        return;  // the user has been told of the loss
    if (guard_.editingProfile())
        return;  // the profile holds it now; no device was asked
    // Whether the device took the code shows only in its answer: the box says so when it comes.
    // (It does not block: the answer is read while it shows.)
    codeAnswer_->start();
    dialogs_.notice(this, tr("The new code was sent to the device.\r\n"
                             "Its answer shows here when it comes."));
}

void GeneralPage::takeCodeAnswer(const QByteArray& line, bool refused) {
    if (!codeAnswer_->isActive() || DeviceState::answeredKeyword(line) != "code")
        return;
    codeAnswer_->stop();
    // An error names what was wrong; a confirmation may echo the code, which is never shown.
    if (refused)
        //: %1 is the device's error line as it sent it.
        dialogs_.notice(this,
                        tr("The device refused the new code: %1").arg(QString::fromUtf8(line)));
    else
        dialogs_.notice(this, tr("The device took the new code."));
}

void GeneralPage::changeName() {
    if (!guard_.ensureOpen())
        return;
    if (const std::optional<QString> name =
            askValue("name", tr("Enter new name:"), QString::fromUtf8(state().shownSettings().NAME),
                     false, tr("Change device name")))
        send(protocol::setCommand("name", name->toUtf8()));
}

void GeneralPage::setUrl() {
    if (!guard_.singleLine({urlEdit_->text()}) || !guard_.ensureOpen())
        return;
    send(protocol::setCommand("httpurl", urlEdit_->text().toUtf8()));
}

void GeneralPage::askSendInterval() {
    if (!guard_.ensureOpen())
        return;
    // The range the device takes, as the field table gives it (the value is checked against it).
    const protocol::SettingsField& field = protocol::kSettingsFields[protocol::field::HTTPAUTOSEND];
    //: %1 and %2 are the shortest and the longest interval the device takes, in seconds.
    const QString prompt = tr("Enter time interval in seconds (%1-%2) at which data will be "
                              "sent.\r\nNumber 0 cancels automatic sending:")
                               .arg(field.min)
                               .arg(field.max);
    if (const std::optional<QString> interval = askNumber(
            "httpautosend", prompt, QString::fromUtf8(state().shownSettings().HTTPAUTOSEND),
            tr("Automatic sending interval")))
        send(protocol::setCommand("httpautosend", interval->toUtf8()));
}

void GeneralPage::startUpgradeMode() {
    if (!guard_.ensureOpen())
        return;
    //: "UPGRADE" is the device's mode; Velkor3_upgrade.exe is the name of a program.
    if (!confirmStop(tr("Switch to UPGRADE mode"),
                     tr("The device will stop its work and wait for the upgrade program "
                        "(Velkor3_upgrade.exe) until it is upgraded or restarted.\r\nSwitch it "
                        "to UPGRADE mode?")))
        return;
    send(protocol::commandLine("upgrade"));
}
