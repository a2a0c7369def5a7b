#pragma once

#include <QListWidget>

// The row of the selected item of a single-selection list, or -1 when none is selected.
inline int selectedRow(const QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

// A list whose click is what the user does to it: a mouse click on a row (the selected one too)
// or a keyboard move of the current row (arrows, Home/End, page keys, typing a row's start).
// Changes made by code (filling, clearing, selecting) are no click.
class ListBox : public QListWidget {
    Q_OBJECT
  public:
    explicit ListBox(QWidget* parent = nullptr);

  signals:
    void click();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};
