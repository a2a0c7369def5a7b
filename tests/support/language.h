#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include "app/translations.h"

// The program's language for as long as this lives: the translations installTranslations()
// takes for `locale` (none for English), removed again at the end.
struct Language {
    QString taken;
    explicit Language(const QString& locale) {
        if (!locale.isEmpty())
            taken = installTranslations(qApp, QLocale(locale));
    }
    ~Language() { dropAll(); }
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;

    // Removes every translator installTranslations() put on the application.
    static void dropAll() {
        for (QTranslator* t : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
};
