#include "widgets/listbox.h"

#include <QKeyEvent>

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
    connect(this, &QListWidget::itemClicked, this, &ListBox::click);
}

namespace {
bool isMoveKey(const QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return true;
        default:
            return false;
    }
}
}  // namespace

void ListBox::keyPressEvent(QKeyEvent* event) {
    const int currentBefore = currentRow();
    const int selectedBefore = selectedRow(this);
    QListWidget::keyPressEvent(event);
    // Focus by keyboard makes the first row current without selecting it; a move key with no
    // other row to go to selects the current one, so that a list of one row can be chosen.
    if (isMoveKey(event) && currentRow() >= 0 && selectedRow(this) != currentRow())
        setCurrentRow(currentRow(), QItemSelectionModel::ClearAndSelect);
    if (currentRow() >= 0 && (currentRow() != currentBefore || selectedRow(this) != selectedBefore))
        emit click();
}
