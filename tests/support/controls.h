#pragma once

// Finding a window's controls as the tests' contract says: by objectName.

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QTabWidget>
#include <QWidget>
#include <QtGlobal>
#include <type_traits>

#include "protocol/contrast.h"

// The one object of kind T named `name` among the descendants of `root`. A missing control, one
// of another kind, or two of that name end the program with a message saying which: a test
// cannot go on without the control it means, nor with a different one.
template <typename T = QWidget>
T* control(const QObject& root, const QString& name) {
    static_assert(std::is_base_of_v<QObject, T>, "control<T>: T must be a QObject");
    const QList<T*> found = root.findChildren<T*>(name);
    if (found.size() == 1)
        return found.first();
    const QByteArray wanted = T::staticMetaObject.className();
    const QByteArray under =
        root.objectName().toUtf8() + " (" + root.metaObject()->className() + ")";
    if (found.size() > 1)
        qFatal("control: %d objects of kind %s are named \"%s\" under %s", int(found.size()),
               wanted.constData(), qPrintable(name), under.constData());
    if (const QObject* other = root.findChild<QObject*>(name))
        qFatal("control: \"%s\" under %s is a %s, not the %s wanted", qPrintable(name),
               under.constData(), other->metaObject()->className(), wanted.constData());
    qFatal("control: no %s named \"%s\" under %s", wanted.constData(), qPrintable(name),
           under.constData());
    return nullptr;
}

template <typename T = QWidget>
T* control(const QObject& root, const char* name) {
    return control<T>(root, QString::fromLatin1(name));
}

// The same under a window given by pointer, such as trendWindow() or aboutDialog(); a window not
// made yet (nullptr) ends the program too.
template <typename T = QWidget>
T* control(const QObject* root, const QString& name) {
    if (!root)
        qFatal("control: \"%s\" looked for in a window that does not exist (yet)",
               qPrintable(name));
    return control<T>(*root, name);
}

// Brings the page named `page` (ControlPanel, EventsConfig, Scheduler, Setting, GsmConfiguration,
// NumbersSettings or Console) to the front of the window's PageControl.
inline void selectPage(const QObject& window, const QString& page) {
    auto* pages = control<QTabWidget>(window, "PageControl");
    QWidget* wanted = control(window, page);
    if (pages->indexOf(wanted) < 0)
        qFatal("selectPage: \"%s\" is not a page of PageControl", qPrintable(page));
    pages->setCurrentWidget(wanted);
}

// Whether `shown` is the colour `meant` made readable on `background`: the same hue, and a
// contrast of at least 4.5:1 for text.
inline bool readsAs(const QColor& shown, const QColor& meant, const QColor& background) {
    const auto rgb = [](const QColor& c) { return c.rgb() & 0xffffffu; };
    return qAbs(shown.hsvHue() - meant.hsvHue()) <= 2 && shown.hsvSaturation() >= 200 &&
           colour::contrastRatio(rgb(shown), rgb(background)) >= colour::kTextContrast;
}
