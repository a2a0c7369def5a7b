#pragma once

#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>

// The entries of the audit log at `path`, oldest first; `bad` counts the lines that are not an
// entry.
inline QList<QJsonObject> auditEntries(const QString& path, int* bad = nullptr) {
    QFile f(path);
    QList<QJsonObject> out;
    if (!f.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        const QJsonDocument doc = QJsonDocument::fromJson(line);
        if (doc.isObject())
            out.append(doc.object());
        else if (bad)
            ++*bad;
    }
    return out;
}
