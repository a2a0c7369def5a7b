#include "pages/page.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "device/devicesession.h"
#include "pages/connectionguard.h"
#include "protocol/commandline.h"
#include "protocol/contrast.h"
#include "protocol/fieldroom.h"
#include "protocol/fixedcommands.h"
#include "protocol/numbertext.h"
#include "protocol/settings.h"
#include "widgets/checkgroup.h"
#include "widgets/devicevalue.h"
#include "widgets/named.h"
#include "widgets/radiogroup.h"
#include "widgets/taborder.h"

namespace {

// An error answer belongs to the command that went out last before it, so only the page that
// sent that command shows it.
QPointer<Page> lastSender;

// Where a bound control keeps the device's value, once reported.
const char kDeviceValue[] = "velkorDeviceValue";

// How long after a command the device's error answer is taken for its answer.
constexpr qint64 kErrorAnswerMs = 1000;

// A line of text above a page's controls, hidden until it has something to say.
QLabel* noteLine(QWidget* parent, const QString& name) {
    auto* line = new QLabel(parent);
    line->setObjectName(name);
    line->setTextFormat(Qt::PlainText);
    line->setWordWrap(true);
    line->setTextInteractionFlags(Qt::TextSelectableByMouse);
    line->setContentsMargins(8, 4, 8, 0);
    line->hide();
    return line;
}

}  // namespace

Page::Page(const PageContext& context, const char* name, QWidget* parent)
    : QWidget(parent),
      session_(context.session),
      dialogs_(context.dialogs),
      guard_(context.guard),
      body_(new QWidget) {
    setObjectName(QString::fromLatin1(name));
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(body_);
    // The keys move between the controls; the area follows the focus by itself.
    scroll->setFocusPolicy(Qt::NoFocus);
    // The page's own background, not the scroll area's.
    scroll->viewport()->setAutoFillBackground(false);
    body_->setAutoFillBackground(false);
    errorLine_ = noteLine(this, objectName() + QLatin1String("Error"));
    //: Accessible name of the line that shows the device's error answer on a page.
    errorLine_->setAccessibleName(tr("Device error"));
    // The error in red, made dark or light enough to read on the page's background.
    QPalette p = errorLine_->palette();
    p.setColor(
        QPalette::WindowText,
        QColor::fromRgb(colour::readableOn(
            0xd00000, palette().color(QPalette::Window).rgb() & 0xffffff, colour::kTextContrast)));
    errorLine_->setPalette(p);
    lastReadLine_ = noteLine(this, objectName() + QLatin1String("LastRead"));
    //: Accessible name of the line that says when a page's values were read.
    lastReadLine_->setAccessibleName(tr("Values last read"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(errorLine_);
    column->addWidget(lastReadLine_);
    column->addWidget(scroll, 1);

    connect(
        &session_, &DeviceSession::settingsReceived, this,
        [this](const protocol::DeviceSettings& settings, const protocol::SettingsDecode& decode) {
            guarded([&] { takeSettings(settings, decode); });
        });
    connect(&session_, &DeviceSession::linkLost, this, &Page::linkGone);
    connect(&session_.link(), &Link::closed, this, &Page::linkGone);
    connect(&session_, &DeviceSession::errorReceived, this, &Page::takeError);
}

void Page::entered() {
    errorLine_->hide();
    errorLine_->clear();
    readOnEntry();
}

bool Page::send(const QByteArray& line) {
    // A new command: the answer to the one before it is no longer news.
    errorLine_->hide();
    errorLine_->clear();
    lastSender = this;
    sentLast_.start();
    return guard_.send(line);
}

void Page::takeError(const QByteArray& line) {
    if (lastSender != this || !sentLast_.isValid() || sentLast_.elapsed() > kErrorAnswerMs)
        return;
    //: %1 is the device's error line as it sent it.
    errorLine_->setText(tr("The device answered: %1").arg(QString::fromUtf8(line)));
    errorLine_->show();
}

DeviceValue* Page::deviceValue(const char* name, const QString& setting) {
    auto* value = named(new DeviceValue(setting, body_), name);
    filled_.append(value);
    return value;
}

void Page::takeSettings(const protocol::DeviceSettings& settings,
                        const protocol::SettingsDecode& decode) {
    // A block cut short leaves what is shown as it was.
    if (decode.fieldsSet != protocol::kSettingsFieldCount)
        return;
    settingsRead_ = QTime::currentTime();
    for (QWidget* control : filled_)
        devicemark::setStale(control, false);
    lastReadLine_->hide();
    showSettings(settings);
}

void Page::linkGone() {
    if (!settingsKnown() || filled_.isEmpty())
        return;  // nothing shown came from the device
    const QString time = settingsRead_.toString(QStringLiteral("HH:mm:ss"));
    for (QWidget* control : filled_)
        devicemark::setStale(control, true, time);
    //: %1 is the time the page's values were read from the device, HH:MM:SS.
    lastReadLine_->setText(tr("Not connected: the values shown were last read at %1.").arg(time));
    lastReadLine_->show();
}

void Page::showEvent(QShowEvent* event) {
    if (!tabsChained_) {
        chainTabsInLayoutOrder(body_->layout());
        tabsChained_ = true;
    }
    QWidget::showEvent(event);
}

QSize Page::sizeHint() const {
    return body_->sizeHint();
}

QString Page::fixedCommandCaption(const protocol::FixedCommand& command) {
    // A caption that is the command itself has no translation and comes back as it is.
    return QCoreApplication::translate("FixedCommands", command.caption);
}

QString Page::fixedCommandHint(const protocol::FixedCommand& command) {
    if (!command.hint)
        return QString();
    // Translated as written in the table, with its "\r\n" line breaks; a tooltip breaks at "\n".
    return QCoreApplication::translate("FixedCommands", command.hint)
        .replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

QPushButton* Page::fixedCommandButton(const char* name) {
    const protocol::FixedCommand* command = protocol::findFixedCommand(name);
    Q_ASSERT(command);
    auto* button = named(new QPushButton(fixedCommandCaption(*command), body_), name);
    if (command->hint)
        button->setToolTip(fixedCommandHint(*command));
    const QByteArray line = command->line;
    onClick(button, [this, line] {
        if (guard_.ensureOpen())
            send(line);
    });
    return button;
}

void Page::readSettings() {
    if (guard_.ensureOpen())
        send(protocol::commandLine("setread"));
}

std::optional<QString> Page::askValue(const char* keyword, const QString& prompt,
                                      const QString& initial, bool masked, const QString& caption) {
    QString shown = initial;
    for (;;) {
        const std::optional<QString> value = dialogs_.input(this, caption, prompt, shown, masked);
        if (!value)
            return std::nullopt;
        shown = *value;
        if (!guard_.singleLine({*value}))
            continue;
        const protocol::FieldRoom room =
            protocol::fieldRoom(protocol::setCommand(keyword, value->toUtf8()));
        if (room.fits())
            return value;
        dialogs_.message(this, room.message());
    }
}

std::optional<QString> Page::askNumber(const char* keyword, const QString& prompt,
                                       const QString& initial, const QString& caption) {
    QString shown = initial;
    for (;;) {
        const std::optional<QString> typed = askValue(keyword, prompt, shown, false, caption);
        if (!typed)
            return std::nullopt;
        const protocol::NumberText number = protocol::deviceNumber(*typed);
        if (number.refusal.isEmpty())
            return number.text;
        dialogs_.message(this, number.refusal);
        shown = *typed;
    }
}

QString Page::onOff(const QByteArray& flag) {
    if (flag == "1")
        //: A setting of the device that is switched on.
        return tr("on");
    if (flag == "0")
        //: A setting of the device that is switched off.
        return tr("off");
    return QString::fromUtf8(flag);
}

void Page::bindEdit(QLineEdit* edit) {
    fillsFromDevice(edit);
    connect(edit, &QLineEdit::textChanged, this, [this, edit] { markEdit(edit); });
}

void Page::showText(QLineEdit* edit, const QString& value) {
    edit->setProperty(kDeviceValue, value);
    if (!(edit->hasFocus() && edit->isModified()))
        edit->setText(value);  // not modified by the user any more
    markEdit(edit);
}

void Page::markEdit(QLineEdit* edit) {
    const QVariant device = edit->property(kDeviceValue);
    devicemark::setUnsaved(edit, device.isValid() && edit->text() != device.toString());
}

void Page::bindChecks(CheckGroup* group) {
    fillsFromDevice(group);
    for (int i = 0; i < group->count(); ++i)
        connect(group->item(i), &QCheckBox::toggled, this, [this, group] { markChecks(group); });
}

void Page::showChecks(CheckGroup* group, const QList<bool>& states) {
    QString mask;
    for (const bool on : states)
        mask.append(on ? QLatin1Char('1') : QLatin1Char('0'));
    group->setProperty(kDeviceValue, mask);
    for (int i = 0; i < group->count() && i < states.size(); ++i)
        group->setChecked(i, states[i]);  // raises no item click: nothing is sent
    markChecks(group);
}

void Page::markChecks(CheckGroup* group) {
    const QString device = group->property(kDeviceValue).toString();
    for (int i = 0; i < group->count(); ++i)
        devicemark::setUnsaved(
            group->item(i),
            i < device.size() && (device[i] == QLatin1Char('1')) != group->checked(i));
}

void Page::bindRadio(RadioGroup* group) {
    fillsFromDevice(group);
    connect(group, &RadioGroup::click, this, [this, group] { markChoice(group); });
}

void Page::showChoice(RadioGroup* group, int index) {
    group->setProperty(kDeviceValue, index);
    group->setItemIndex(index);  // raises no click
    markChoice(group);
}

void Page::markChoice(RadioGroup* group) {
    const QVariant device = group->property(kDeviceValue);
    for (int i = 0; QRadioButton* item = group->item(i); ++i)
        devicemark::setUnsaved(item,
                               device.isValid() && i == group->itemIndex() && i != device.toInt());
}
