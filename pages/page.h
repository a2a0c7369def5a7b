#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "device/devicestate.h"
#include "widgets/dialogs.h"

class CheckGroup;
class ConnectionGuard;
class DeviceSession;
class DeviceValue;
class QLabel;
class QLineEdit;
class RadioGroup;
namespace protocol {
struct DeviceSettings;
struct FixedCommand;
struct SettingsDecode;
}  // namespace protocol

// What a page works with: the conversation with the device, the boxes it shows, and the guard
// every command goes through.
struct PageContext {
    DeviceSession& session;
    Dialogs& dialogs;
    ConnectionGuard& guard;
};

// One page of the window. Its controls sit in a scrolling area, so a small window shows all of
// them; what they show of the device comes from the session's device state, which the page
// listens to: a control bound to settings fields (deviceValue(), bindEdit() ...) shows what the
// state holds whenever that changes, with its marks (sent and not read back yet, kept or refused
// by the device, changed by the user and not sent).
//
// Above the controls a page has two lines that show only when they have something to say: the
// device's error answer to a command of this page, and, while the values it shows were not read
// on the connection open now, when they were read.
class Page : public QWidget {
    Q_OBJECT
  public:
    // `name` is the page's objectName.
    Page(const PageContext& context, const char* name, QWidget* parent = nullptr);

    // The page came to the front: an error shown from before goes, and the page reads what it
    // shows (readShown()).
    void entered();
    // Asks the device for what the page shows. With the link closed the user is asked once
    // whether to connect; No ends it, and Yes opens the link, which reads it.
    void readShown();
    // Whether the page is the one in front: opening the link reads what that page shows.
    void setInFront(bool front) { inFront_ = front; }
    bool inFront() const { return inFront_; }

    // The size that shows all of the page's controls without scrolling.
    QSize sizeHint() const override;

  protected:
    // What entering the page asks of the device, with the link open; whether it asks anything.
    virtual void readOnEntry() {}
    virtual bool readsOnEntry() const { return true; }

    // The first time the page shows, Tab is set to walk its controls in reading order.
    void showEvent(QShowEvent* event) override;

    // The widget the page's controls are laid out on.
    QWidget* body() const { return body_; }

    // Runs `handler` when `button` is clicked; an error that escapes it is reported.
    template <typename Handler>
    void onClick(QPushButton* button, Handler handler);
    // A button named `name`, with its caption and hint, that sends its fixed command line when
    // clicked.
    QPushButton* fixedCommandButton(const char* name);
    // The same for a command that stops the device's work or wipes it later: the click asks
    // first, titled `title`, saying `consequence`, with No as the answer Enter gives.
    QPushButton* fixedCommandButton(const char* name, const QString& title,
                                    const QString& consequence);
    // Asks whether to go on with what stops the device's work or wipes it later; No is the
    // default.
    bool confirmStop(const QString& title, const QString& consequence);
    // A fixed command's caption and hint (empty for none) in the user's language, the hint's
    // line breaks as a tooltip wants them.
    static QString fixedCommandCaption(const protocol::FixedCommand& command);
    static QString fixedCommandHint(const protocol::FixedCommand& command);
    // Runs a handler; an error that escapes it is reported to the user, who may end the program.
    template <typename F>
    void guarded(F&& handler) {
        ::guarded(dialogs_, this, std::forward<F>(handler));
    }

    // Writes one command line of this page through the guard (see ConnectionGuard::send). An
    // error the device answers within a second is shown on this page.
    bool send(const QByteArray& line);
    // The settings block, asked for behind the connection guard.
    void readSettings();
    // What the device is known to hold.
    const DeviceState& state() const;

    // How a bound control reads a settings record: its text, the states of its items, its
    // chosen item. Nothing (nullopt, -1) when the record gives it no value: it keeps what it
    // shows.
    using TextOf = std::function<std::optional<QString>(const protocol::DeviceSettings&)>;
    using StatesOf = std::function<std::optional<QList<bool>>(const protocol::DeviceSettings&)>;
    using IndexOf = std::function<int(const protocol::DeviceSettings&)>;
    // A read-only value of the device's setting `setting` (named for the user), named `name`,
    // made of the settings `fields`. It shows a dash until a whole settings block has arrived.
    DeviceValue* deviceValue(const char* name, const QString& setting,
                             DeviceState::FieldMask fields, TextOf text);
    // Controls that show settings and that the user changes before sending them. Each shows the
    // state's value of `fields` (an edit the user is typing in, with the focus and edited, keeps
    // the typed text), and is marked while the user's value differs from it. A `secret` value
    // never shows in a note.
    void bindEdit(QLineEdit* edit, DeviceState::FieldMask fields, TextOf text, bool secret = false);
    void bindChecks(CheckGroup* group, DeviceState::FieldMask fields, StatesOf states);
    void bindRadio(RadioGroup* group, DeviceState::FieldMask fields, IndexOf index);
    // A control the page fills from the device by itself: it greys out while what it shows was
    // not read on the connection open now.
    void fillsFromDevice(QWidget* control) { filled_.append(control); }
    // The settings fields `members` as a mask.
    static DeviceState::FieldMask fieldsOf(
        std::initializer_list<QByteArray protocol::DeviceSettings::*> members);
    // A field's value as a control's text.
    static TextOf textOf(QByteArray protocol::DeviceSettings::*member);

    // A switch as the device holds it ("1" or "0") for the user: "on" or "off"; anything else as
    // it is.
    static QString onOff(const QByteArray& flag);
    // Whether a whole settings block of this device has been read.
    bool settingsKnown() const;
    // An input box titled `caption` (what it asks for; see dialogTitle()) for the value of
    // `keyword`'s command. A value of more than one line, or one the device's field for it
    // cannot hold (its size, or its range of numbers), is refused with a message and the box
    // comes back with it, to be mended; nothing after Cancel.
    std::optional<QString> askValue(const char* keyword, const QString& prompt,
                                    const QString& initial, bool masked, const QString& caption);
    // The same for a number the device reads. A number written as the user's locale writes it
    // ("12,5") is sent as the device writes it ("12.5"); one that reads as a number in neither
    // way is refused in the same way.
    std::optional<QString> askNumber(const char* keyword, const QString& prompt,
                                     const QString& initial, const QString& caption);

    DeviceSession& session_;
    Dialogs& dialogs_;
    ConnectionGuard& guard_;

  private:
    // A control bound to settings fields.
    struct Binding {
        enum Kind { Value, Edit, Checks, Radio } kind;
        QWidget* control;
        DeviceState::FieldMask fields;
        TextOf text;
        StatesOf states;
        IndexOf index;
        bool secret = false;
    };
    void showSettings(DeviceState::FieldMask changed);
    void show(const Binding& b);
    void mark(const Binding& b);
    const Binding* bindingOf(const QWidget* control) const;
    void showStale();
    void linkOpened();
    void takeError(const QByteArray& line);
    void clearError();

    QWidget* body_;
    bool tabsChained_ = false;
    bool inFront_ = false;
    int opens_ = 0;  // link opens seen
    QLabel* errorLine_;
    QLabel* lastReadLine_;
    QList<QWidget*> filled_;
    QList<Binding> bindings_;
    QElapsedTimer sentLast_;  // since this page's last command went out
};

template <typename Handler>
void Page::onClick(QPushButton* button, Handler handler) {
    connect(button, &QAbstractButton::clicked, this, [this, handler] { guarded(handler); });
}
