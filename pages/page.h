#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QPushButton>
#include <QString>
#include <QTime>
#include <QWidget>
#include <optional>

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
// them; the page learns what the device reports from the session's signals.
//
// Above the controls a page has two lines that show only when they have something to say: the
// device's error answer to a command of this page, and, once the link is gone, when the values it
// shows were read.
class Page : public QWidget {
    Q_OBJECT
  public:
    // `name` is the page's objectName.
    Page(const PageContext& context, const char* name, QWidget* parent = nullptr);

    // The page came to the front: an error shown from before goes, and the page asks the device
    // for what it shows.
    void entered();

    // The size that shows all of the page's controls without scrolling.
    QSize sizeHint() const override;

  protected:
    // What entering the page asks of the device.
    virtual void readOnEntry() {}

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

    // A read-only value of the device's setting `setting` (named for the user), named `name`.
    // It shows a dash until a whole settings block has arrived; it greys out while the link is
    // gone.
    DeviceValue* deviceValue(const char* name, const QString& setting);
    // A control the page fills from the device's settings: it greys out while the link is gone,
    // until the next whole settings block.
    void fillsFromDevice(QWidget* control) { filled_.append(control); }
    // Controls that show a setting and that the user changes before sending it: each is marked
    // while it differs from what the device last reported, and greys out while the link is gone.
    void bindEdit(QLineEdit* edit);
    void bindChecks(CheckGroup* group);
    void bindRadio(RadioGroup* group);
    // Shows the device's value in a bound control and clears its mark. An edit the user is typing
    // in (it has the focus and was edited) keeps the typed text, marked while it differs.
    void showText(QLineEdit* edit, const QString& value);
    void showChecks(CheckGroup* group, const QList<bool>& states);
    void showChoice(RadioGroup* group, int index);

    // A whole settings block arrived: the page shows what it holds. Called after the values'
    // and the controls' greying has ended.
    virtual void showSettings(const protocol::DeviceSettings& settings) { Q_UNUSED(settings); }
    // A switch as the device holds it ("1" or "0") for the user: "on" or "off"; anything else as
    // it is.
    static QString onOff(const QByteArray& flag);
    // Whether a whole settings block has arrived since the page was made.
    bool settingsKnown() const { return settingsRead_.isValid(); }
    // An input box for the value of `keyword`'s command. A value of more than one line, or one
    // the device's field for it cannot hold, is refused with a message and the box comes back
    // with it, to be mended; nothing after Cancel.
    std::optional<QString> askValue(const char* keyword, const QString& prompt,
                                    const QString& initial = QString(), bool masked = false,
                                    const QString& caption = QStringLiteral("Velkor Tools"));
    // The same for a number the device reads. A number written as the user's locale writes it
    // ("12,5") is sent as the device writes it ("12.5"); one that reads as a number in neither
    // way is refused in the same way.
    std::optional<QString> askNumber(const char* keyword, const QString& prompt,
                                     const QString& initial = QString(),
                                     const QString& caption = QStringLiteral("Velkor Tools"));

    DeviceSession& session_;
    Dialogs& dialogs_;
    ConnectionGuard& guard_;

  private:
    void takeSettings(const protocol::DeviceSettings& settings,
                      const protocol::SettingsDecode& decode);
    void linkGone();
    void takeError(const QByteArray& line);
    void markEdit(QLineEdit* edit);
    void markChecks(CheckGroup* group);
    void markChoice(RadioGroup* group);

    QWidget* body_;
    bool tabsChained_ = false;
    QLabel* errorLine_;
    QLabel* lastReadLine_;
    QList<QWidget*> filled_;
    QTime settingsRead_;      // when the last whole settings block arrived
    QElapsedTimer sentLast_;  // since this page's last command went out
};

template <typename Handler>
void Page::onClick(QPushButton* button, Handler handler) {
    connect(button, &QAbstractButton::clicked, this, [this, handler] { guarded(handler); });
}
