#pragma once

#include <QByteArray>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <optional>

#include "widgets/dialogs.h"

class ConnectionGuard;
class DeviceSession;
namespace protocol {
struct FixedCommand;
}

// What a page works with: the conversation with the device, the boxes it shows, and the guard
// every command goes through.
struct PageContext {
    DeviceSession& session;
    Dialogs& dialogs;
    ConnectionGuard& guard;
};

// One page of the window. Its controls sit in a scrolling area, so a small window shows all of
// them; the page learns what the device reports from the session's signals.
class Page : public QWidget {
    Q_OBJECT
  public:
    // `name` is the page's objectName.
    Page(const PageContext& context, const char* name, QWidget* parent = nullptr);

    // The page came to the front: it asks the device for what it shows.
    virtual void entered() {}

    // The size that shows all of the page's controls without scrolling.
    QSize sizeHint() const override;

  protected:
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

    // The settings block, asked for behind the connection guard.
    void readSettings();
    // An input box; nothing after Cancel, or when the value is not one line (the user is told).
    std::optional<QString> askValue(const QString& prompt, const QString& initial = QString(),
                                    bool masked = false,
                                    const QString& caption = QStringLiteral("Velkor Tools"));
    // An input box for a number the device reads. A number written as the user's locale writes
    // it ("12,5") is sent as the device writes it ("12.5"); one that reads as a number in neither
    // way is refused with a message and the box comes back with it, to be mended.
    std::optional<QString> askNumber(const QString& prompt, const QString& initial = QString(),
                                     const QString& caption = QStringLiteral("Velkor Tools"));

    DeviceSession& session_;
    Dialogs& dialogs_;
    ConnectionGuard& guard_;

  private:
    QWidget* body_;
    bool tabsChained_ = false;
};

template <typename Handler>
void Page::onClick(QPushButton* button, Handler handler) {
    connect(button, &QAbstractButton::clicked, this, [this, handler] { guarded(handler); });
}
