#pragma once

#include <QString>

// Gives a control (or any object) its name, the one tests and the geometry report find it by,
// and hands it back: `auto* b = named(new QPushButton(...), "OpenComBtn");`
template <typename W>
W* named(W* object, const char* name) {
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

// Gives a control a plain word on what it does, as its tooltip and as its description for a
// screen reader alike, and hands it back. For a caption that is the device's own command name.
template <typename W>
W* described(W* control, const QString& text) {
    control->setToolTip(text);
    control->setAccessibleDescription(text);
    return control;
}
