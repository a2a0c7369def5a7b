#pragma once

#include <QString>

// Gives a control (or any object) its name, the one tests and the geometry report find it by,
// and hands it back: `auto* b = named(new QPushButton(...), "OpenComBtn");`
template <typename W>
W* named(W* object, const char* name) {
    object->setObjectName(QString::fromLatin1(name));
    return object;
}
