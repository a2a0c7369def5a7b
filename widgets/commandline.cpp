#include "widgets/commandline.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <climits>

CommandLine::CommandLine(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    // The line goes out exactly as typed: no completion from the history, no change of case. The
    // history is offered in the drop-down, and only picking an entry there (or Up and Down)
    // changes the text.
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setMaxCount(INT_MAX);
    // A pasted line goes out whole: no cut at the line edit's default 32767 characters.
    lineEdit()->setMaxLength(INT_MAX);

    // Typing, deleting, pasting or picking an entry makes the line the user's own again.
    connect(lineEdit(), &QLineEdit::textEdited, this, &CommandLine::stopBrowsing);
    connect(this, &QComboBox::activated, this, &CommandLine::stopBrowsing);
}

void CommandLine::addToHistory(const QString& line, bool secret) {
    stopBrowsing();
    if (line.isEmpty() || secret)
        return;
    addItem(line);
    if (history_.isEmpty() || history_.last() != line)
        history_.append(line);
}

void CommandLine::keyPressEvent(QKeyEvent* event) {
    // The combo box holds the focus and hands the keys to its line edit itself, so they are all
    // seen here first. The keypad's arrows count as the arrows.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Taken here: the combo box would otherwise act on it too.
            stopBrowsing();
            emit lineEntered(currentText());
            event->accept();
            return;
        case Qt::Key_Up:
        case Qt::Key_Down:
            // With Alt or Ctrl the combo box's own meaning stays (Alt+Down opens the drop-down).
            if (modifiers == Qt::NoModifier) {
                recall(event->key() == Qt::Key_Up);
                event->accept();
                return;
            }
            break;
        default:
            break;
    }
    QComboBox::keyPressEvent(event);
}

void CommandLine::recall(bool older) {
    // Changed since the last step in a way no edit signal tells (set from the program): the
    // line is the user's own again.
    if (browsing_ && currentText() != shown_)
        stopBrowsing();
    if (!browsing_) {
        // Down from the line being typed has nothing newer to go to.
        if (!older || history_.isEmpty())
            return;
        browsing_ = true;
        place_ = history_.size();
        typed_ = currentText();
    }
    const qsizetype next = place_ + (older ? -1 : 1);
    if (next < 0 || next > history_.size())
        return;  // at the oldest, or back at the line being typed: no wrap
    place_ = next;
    shown_ = place_ == history_.size() ? typed_ : history_.at(place_);
    setEditText(shown_);
}

SendButton::SendButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    // released() comes before clicked(): drawing is on again when the click's work runs, so a
    // box that it opens has the button drawn beneath it.
    connect(this, &QAbstractButton::released, this, [this] { setUpdatesEnabled(true); });
}

void SendButton::mouseReleaseEvent(QMouseEvent* event) {
    // The base class repaints the button released, then emits released() and clicked(): with
    // updates off the repaint is skipped, and released() turns them on again (an update, drawn
    // once the event loop is back).
    setUpdatesEnabled(false);
    QPushButton::mouseReleaseEvent(event);
    setUpdatesEnabled(true);
}
