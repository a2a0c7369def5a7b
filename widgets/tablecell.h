#pragma once

#include <QString>
#include <QTableWidgetItem>

// A table cell that can be selected and copied but not edited, its whole text as its tooltip
// (a narrow column shows only the start of it).
inline QTableWidgetItem* readOnlyCell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setToolTip(text);
    return item;
}
