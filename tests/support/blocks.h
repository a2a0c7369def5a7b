#pragma once

#include <QByteArray>
#include <QList>
#include <QListWidget>
#include <QStringList>

#include "support/blockbuilder.h"

// The texts of a list box's rows, top to bottom.
inline QStringList items(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->item(i)->text());
    return out;
}
