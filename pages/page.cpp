#include "pages/page.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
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
    // The line keeps its room while it has nothing to say, so the controls below it stay where
    // they are when an error comes or goes (a click aimed at a row lands on that row).
    QSizePolicy keep = errorLine_->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    errorLine_->setSizePolicy(keep);
    const QMargins margins = errorLine_->contentsMargins();
    errorLine_->setMinimumHeight(errorLine_->fontMetrics().height() + margins.top() +
                                 margins.bottom());
    lastReadLine_ = noteLine(this, objectName() + QLatin1String("LastRead"));
    //: Accessible name of the line that says when a page's values were read.
    lastReadLine_->setAccessibleName(tr("Values last read"));
    // Both notes share the one line at the top: the device's error, when there is one, stands
    // over the note on when the values were read, and neither moves the controls below.
    auto* column = new QGridLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(errorLine_, 0, 0);
    column->addWidget(lastReadLine_, 0, 0);
    column->addWidget(scroll, 1, 0);
    column->setRowStretch(1, 1);

    const DeviceState* deviceState = &session_.state();
    connect(deviceState, &DeviceState::settingsChanged, this,
            [this](DeviceState::FieldMask fields) { guarded([&] { showSettings(fields); }); });
    connect(deviceState, &DeviceState::connectionChanged, this, &Page::showStale);
    connect(&session_, &DeviceSession::linkOpened, this,
            [this] { guarded([&] { linkOpened(); }); });
    connect(&session_, &DeviceSession::errorReceived, this, &Page::takeError);
}

const DeviceState& Page::state() const {
    return session_.state();
}

bool Page::settingsKnown() const {
    return state().settingsKnown();
}

void Page::clearError() {
    errorLine_->hide();
    errorLine_->clear();
    lastReadLine_->setVisible(!lastReadLine_->text().isEmpty());
}

void Page::entered() {
    clearError();
    readShown();
}

void Page::readShown() {
    if (!readsOnEntry())
        return;
    if (!session_.isOpen()) {
        // One question, however many reads the page needs.
        const int opens = opens_;
        if (!guard_.ensureOpen())
            return;
        if (opens_ != opens && inFront_)
            return;  // opening the link has read what the page in front shows
    }
    readOnEntry();
}

void Page::linkOpened() {
    ++opens_;
    // The page in front shows what this connection's device holds, at once.
    if (inFront_)
        readOnEntry();
}

bool Page::send(const QByteArray& line) {
    // A new command: the answer to the one before it is no longer news.
    clearError();
    lastSender = this;
    sentLast_.start();
    return guard_.send(line);
}

void Page::takeError(const QByteArray& line) {
    if (lastSender != this || !sentLast_.isValid() || sentLast_.elapsed() > kErrorAnswerMs)
        return;
    //: %1 is the device's error line as it sent it.
    errorLine_->setText(tr("The device answered: %1").arg(QString::fromUtf8(line)));
    lastReadLine_->hide();
    errorLine_->show();
}

DeviceValue* Page::deviceValue(const char* name, const QString& setting,
                               DeviceState::FieldMask fields, TextOf text) {
    auto* value = named(new DeviceValue(setting, body_), name);
    filled_.append(value);
    bindings_.append(Binding{Binding::Value, value, fields, std::move(text), {}, {}});
    return value;
}

void Page::showStale() {
    // What is shown was read before the connection open now (or there is none).
    const bool stale = settingsKnown() && !state().settingsFresh() && !filled_.isEmpty();
    const QString time =
        stale ? state().settingsReadAt().toString(QStringLiteral("HH:mm:ss")) : QString();
    for (QWidget* control : filled_)
        devicemark::setStale(control, stale, time);
    if (!stale) {
        lastReadLine_->hide();
        lastReadLine_->clear();
        return;
    }
    if (state().connected())
        //: %1 is the time the page's values were read from the device, HH:MM:SS.
        lastReadLine_->setText(
            tr("The values shown were read at %1, before the link was opened again.").arg(time));
    else
        //: %1 is the time the page's values were read from the device, HH:MM:SS.
        lastReadLine_->setText(
            tr("Not connected: the values shown were last read at %1.").arg(time));
    lastReadLine_->setVisible(errorLine_->isHidden());
}

void Page::showSettings(DeviceState::FieldMask changed) {
    showStale();
    for (const Binding& b : std::as_const(bindings_))
        if (b.fields & changed)
            show(b);
}

namespace {

// What the device made of a value sent, for a control that shows it.
struct ReadBackView {
    devicemark::ReadBack mark = devicemark::ReadBack::None;
    bool refused = false;
    QString note;
};

// Whether anything is known of the fields `fields`: read, or sent.
bool anyKnown(const DeviceState& state, DeviceState::FieldMask fields) {
    if (state.settingsKnown())
        return true;
    for (int f = 0; f < protocol::kSettingsFieldCount; ++f)
        if ((fields & DeviceState::bit(f)) && state.field(f).status != DeviceState::Status::Unknown)
            return true;
    return false;
}

// A control made of the fields `fields`, which the device holds as `read` and which were sent as
// `sent`.
ReadBackView readBackOf(const DeviceState& state, DeviceState::FieldMask fields,
                        const QString& read, const QString& sent, bool secret) {
    bool pending = false, refused = false;
    QByteArray answer;
    for (int f = 0; f < protocol::kSettingsFieldCount; ++f) {
        if (!(fields & DeviceState::bit(f)))
            continue;
        const DeviceState::Value v = state.field(f);
        pending |= v.status == DeviceState::Status::Pending;
        if (v.status == DeviceState::Status::Refused) {
            refused = true;
            answer = v.answer;
        }
    }
    if (pending)
        //: Note on a control: its value went to the device, whose read-back has not come yet.
        return {devicemark::ReadBack::Pending, false,
                Page::tr("Sent to the device; not read back yet.")};
    if (sent == read)
        return {};
    if (refused)
        return {
            devicemark::ReadBack::Differs, true,
            secret
                //: %1 is the device's error answer.
                ? Page::tr("The device refused the value sent: %1").arg(QString::fromUtf8(answer))
                //: %1 is the value sent, %2 the device's error answer.
                : Page::tr("The device refused %1: %2").arg(sent, QString::fromUtf8(answer))};
    return {devicemark::ReadBack::Differs, false,
            secret ? Page::tr("The device kept another value than the one sent.")
                   //: %1 is the value the device holds, %2 the value sent ("12.5 V").
                   : Page::tr("The device kept %1; %2 was sent.").arg(read, sent)};
}

}  // namespace

void Page::show(const Binding& b) {
    const DeviceState& st = state();
    const bool known = anyKnown(st, b.fields);
    const protocol::DeviceSettings shown = st.shownSettings();
    switch (b.kind) {
        case Binding::Value: {
            auto* value = static_cast<DeviceValue*>(b.control);
            if (!known) {
                value->clearValue();
                devicemark::setReadBack(value, devicemark::ReadBack::None);
                return;
            }
            const std::optional<QString> now = b.text(shown);
            if (!now)
                return;
            const QString read = st.settingsKnown() ? b.text(st.readSettings()).value_or(QString())
                                                    : DeviceValue::unknownText();
            const QString sent = b.text(st.sentSettings()).value_or(QString());
            const ReadBackView view = readBackOf(st, b.fields, read, sent, b.secret);
            if (view.mark == devicemark::ReadBack::Pending)
                //: A value sent to the device whose read-back has not come; %1 is the value.
                value->setValue(tr("%1 (sent, not read back yet)").arg(*now));
            else if (view.refused)
                //: %1 is the value the device holds, %2 the value it refused.
                value->setValue(tr("%1 (the device refused %2)").arg(read, sent));
            else if (view.mark == devicemark::ReadBack::Differs)
                //: %1 is the value the device holds although another value was sent.
                value->setValue(tr("The device kept %1").arg(read));
            else
                value->setValue(*now);
            devicemark::setReadBack(value, view.mark, view.note);
            return;
        }
        case Binding::Edit: {
            auto* edit = static_cast<QLineEdit*>(b.control);
            const std::optional<QString> now = known ? b.text(shown) : QString();
            if (!now)
                return;
            if (!(edit->hasFocus() && edit->isModified()))
                edit->setText(*now);  // not modified by the user any more
            break;
        }
        case Binding::Checks: {
            auto* group = static_cast<CheckGroup*>(b.control);
            const std::optional<QList<bool>> states =
                known ? b.states(shown) : QList<bool>(group->count(), false);
            if (!states)
                return;
            for (int i = 0; i < group->count() && i < states->size(); ++i)
                group->setChecked(i, (*states)[i]);  // raises no item click: nothing is sent
            break;
        }
        case Binding::Radio: {
            auto* group = static_cast<RadioGroup*>(b.control);
            const int index = known ? b.index(shown) : -1;
            if (known && index < 0)
                return;
            group->setItemIndex(index);  // raises no click
            break;
        }
    }
    mark(b);
}

void Page::mark(const Binding& b) {
    const DeviceState& st = state();
    const protocol::DeviceSettings shown = st.shownSettings();
    const protocol::DeviceSettings read = st.readSettings();
    const protocol::DeviceSettings sent = st.sentSettings();
    const bool known = anyKnown(st, b.fields);
    switch (b.kind) {
        case Binding::Value:
            return;
        case Binding::Edit: {
            auto* edit = static_cast<QLineEdit*>(b.control);
            const std::optional<QString> now = b.text(shown);
            devicemark::setUnsaved(edit, known && now && edit->text() != *now);
            const ReadBackView view =
                known ? readBackOf(st, b.fields, b.text(read).value_or(QString()),
                                   b.text(sent).value_or(QString()), b.secret)
                      : ReadBackView{};
            devicemark::setReadBack(edit, view.mark, view.note);
            return;
        }
        case Binding::Checks: {
            auto* group = static_cast<CheckGroup*>(b.control);
            const QList<bool> nowStates = b.states(shown).value_or(QList<bool>());
            const QList<bool> readStates = b.states(read).value_or(QList<bool>());
            const QList<bool> sentStates = b.states(sent).value_or(QList<bool>());
            for (int i = 0; i < group->count(); ++i) {
                QWidget* item = group->item(i);
                const bool have = known && i < nowStates.size();
                devicemark::setUnsaved(item, have && nowStates[i] != group->checked(i));
                // An item is marked where what was sent for it differs from what was read.
                ReadBackView view;
                if (have && i < readStates.size() && i < sentStates.size() &&
                    sentStates[i] != readStates[i]) {
                    const auto onOffText = [](bool on) { return on ? tr("on") : tr("off"); };
                    view = readBackOf(st, b.fields, onOffText(readStates[i]),
                                      onOffText(sentStates[i]), false);
                }
                devicemark::setReadBack(item, view.mark, view.note);
            }
            return;
        }
        case Binding::Radio: {
            auto* group = static_cast<RadioGroup*>(b.control);
            const int device = known ? b.index(shown) : -1;
            for (int i = 0; QRadioButton* item = group->item(i); ++i)
                devicemark::setUnsaved(item, device >= 0 && i == group->itemIndex() && i != device);
            return;
        }
    }
}

const Page::Binding* Page::bindingOf(const QWidget* control) const {
    for (const Binding& b : bindings_)
        if (b.control == control)
            return &b;
    return nullptr;
}

DeviceState::FieldMask Page::fieldsOf(
    std::initializer_list<QByteArray protocol::DeviceSettings::*> members) {
    DeviceState::FieldMask mask = 0;
    for (const auto member : members)
        mask |= DeviceState::bit(DeviceState::fieldOf(member));
    return mask;
}

Page::TextOf Page::textOf(QByteArray protocol::DeviceSettings::*member) {
    return [member](const protocol::DeviceSettings& s) -> std::optional<QString> {
        return QString::fromUtf8(s.*member);
    };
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
    return fixedCommandButton(name, QString(), QString());
}

QPushButton* Page::fixedCommandButton(const char* name, const QString& title,
                                      const QString& consequence) {
    const protocol::FixedCommand* command = protocol::findFixedCommand(name);
    Q_ASSERT(command);
    auto* button = named(new QPushButton(fixedCommandCaption(*command), body_), name);
    if (command->hint)
        button->setToolTip(fixedCommandHint(*command));
    const QByteArray line = command->line;
    onClick(button, [this, line, title, consequence] {
        if (!guard_.ensureOpen())
            return;
        if (!consequence.isEmpty() && !confirmStop(title, consequence))
            return;
        send(line);
    });
    return button;
}

bool Page::confirmStop(const QString& title, const QString& consequence) {
    // A stray Enter never stops the device.
    return dialogs_.question(this, Dialogs::Icon::Warning, title, consequence,
                             Dialogs::Default::No);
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

void Page::bindEdit(QLineEdit* edit, DeviceState::FieldMask fields, TextOf text, bool secret) {
    fillsFromDevice(edit);
    bindings_.append(Binding{Binding::Edit, edit, fields, std::move(text), {}, {}, secret});
    connect(edit, &QLineEdit::textChanged, this, [this, edit] {
        if (const Binding* b = bindingOf(edit))
            mark(*b);
    });
}

void Page::bindChecks(CheckGroup* group, DeviceState::FieldMask fields, StatesOf states) {
    fillsFromDevice(group);
    bindings_.append(Binding{Binding::Checks, group, fields, {}, std::move(states), {}});
    for (int i = 0; i < group->count(); ++i)
        connect(group->item(i), &QCheckBox::toggled, this, [this, group] {
            if (const Binding* b = bindingOf(group))
                mark(*b);
        });
}

void Page::bindRadio(RadioGroup* group, DeviceState::FieldMask fields, IndexOf index) {
    fillsFromDevice(group);
    bindings_.append(Binding{Binding::Radio, group, fields, {}, {}, std::move(index)});
    connect(group, &RadioGroup::click, this, [this, group] {
        if (const Binding* b = bindingOf(group))
            mark(*b);
    });
}
