#pragma once

#include <QByteArray>
#include <QList>
#include <QListWidget>
#include <QStringList>

#include "protocol/frames.h"

// A framed answer as the device sends it: start byte, fields joined by the separator, the end
// byte four times, "\r\n".
inline QByteArray frame(char start, const QList<QByteArray>& fields, char end) {
    return QByteArray(1, start) + fields.join(protocol::kFieldSeparator) + QByteArray(4, end) +
           "\r\n";
}

// The texts of a list box's rows, top to bottom.
inline QStringList items(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->item(i)->text());
    return out;
}
