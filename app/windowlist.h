#pragma once

#include <QList>

class QWidget;

// The main windows open in the program, each talking to a device of its own. Each has a number,
// the lowest not taken by another open window: its remembered port, size and place are kept
// under that number, so the second window opens on the port the second window used last.
namespace windowlist {

// Takes the lowest free number for `window` (1 for the first); given back by release().
int take(QWidget* window);
void release(QWidget* window);
// The main windows, in the order they were opened.
QList<QWidget*> windows();

// Closes every main window, each as its close button would (a window with unsaved edits asks);
// false when one of them stayed open.
bool closeAll();

}  // namespace windowlist
