#include "app/translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

QString installTranslations(QCoreApplication* app, const QLocale& locale) {
    auto* own = new QTranslator(app);
    if (!own->load(locale, QStringLiteral("velkortools"), QStringLiteral("_"),
                   QStringLiteral(":/i18n"))) {
        delete own;
        return {};
    }
    QCoreApplication::installTranslator(own);

    // Qt's own texts in the same language, when the system has them (qt6-translations-l10n).
    auto* qt = new QTranslator(app);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;

    // The file taken is velkortools_<language>[_<territory>].qm.
    return QFileInfo(own->filePath()).completeBaseName().section(QLatin1Char('_'), 1, 1);
}
