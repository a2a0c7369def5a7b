#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

// Puts the program's texts, and Qt's own (dialog buttons, context menus), into the user's
// language where the program ships a translation for it; any other language stays English, so
// a window never mixes two languages. Returns the language taken ("de", "pl"), or an empty text
// for English.
QString installTranslations(QCoreApplication* app, const QLocale& locale = QLocale());
