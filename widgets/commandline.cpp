#include "widgets/commandline.h"

#include <QKeyEvent>
#include <QLineEdit>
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

void CommandLine::addToHistory(const QString& line) {
    stopBrowsing();
    if (line.isEmpty())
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
