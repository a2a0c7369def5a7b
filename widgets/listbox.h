#pragma once

#include <QListWidget>

// The row of the selected item of a single-selection list, or -1 when none is selected.
inline int selectedRow(const QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}
