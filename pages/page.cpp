#include "pages/page.h"

#include <QCoreApplication>
#include <QScrollArea>
#include <QVBoxLayout>

#include "pages/connectionguard.h"
#include "protocol/commandline.h"
#include "protocol/fixedcommands.h"
#include "protocol/numbertext.h"
#include "widgets/named.h"
#include "widgets/taborder.h"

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
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(scroll);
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
            guard_.send(line);
    });
    return button;
}

void Page::readSettings() {
    if (guard_.ensureOpen())
        guard_.send(protocol::commandLine("setread"));
}

std::optional<QString> Page::askValue(const QString& prompt, const QString& initial, bool masked,
                                      const QString& caption) {
    const std::optional<QString> value = dialogs_.input(this, caption, prompt, initial, masked);
    if (!value || !guard_.singleLine({*value}))
        return std::nullopt;
    return value;
}

std::optional<QString> Page::askNumber(const QString& prompt, const QString& initial,
                                       const QString& caption) {
    QString shown = initial;
    for (;;) {
        const std::optional<QString> typed = askValue(prompt, shown, false, caption);
        if (!typed)
            return std::nullopt;
        const protocol::NumberText number = protocol::deviceNumber(*typed);
        if (number.refusal.isEmpty())
            return number.text;
        dialogs_.message(this, number.refusal);
        shown = *typed;
    }
}
