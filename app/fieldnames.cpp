/*
 * Builds the translated text that names a profile item, a page title and a setting joined by " >
 * ". The item's kind picks the page and caption, pageTitle() words the page and named() joins the
 * two. Nothing is kept between calls, so a name follows the translators installed when it is asked
 * for.
 */
#include "app/fieldnames.h"

#include <QCoreApplication>

#include "protocol/settings.h"

namespace {

using protocol::PageOf;

// The tabs' own texts (the main window's), so that a row names the page as its tab does.
QString pageTitle(PageOf page) {
    switch (page) {
        case PageOf::ControlPanel:
            return QCoreApplication::translate("MainWindow", "Control Panel");
        case PageOf::Events:
            return QCoreApplication::translate("MainWindow", "Events Config");
        case PageOf::General:
            return QCoreApplication::translate("MainWindow", "General Settings");
        case PageOf::Gsm:
            return QCoreApplication::translate("MainWindow", "GSM Settings");
        case PageOf::Numbers:
            return QCoreApplication::translate("MainWindow", "Number Settings");
        case PageOf::Console:
            return QCoreApplication::translate("MainWindow", "Console");
    }
    // A page without a case gets an empty title, and named() still adds the separator and caption.
    return QString();
}

// Both parts go in through one arg() call, so a "%1" inside a caption is not taken for a
// placeholder.
QString named(PageOf page, const QString& caption) {
    //: A field of the configuration: %1 is the page (as its tab reads), %2 the setting.
    return QCoreApplication::translate("FieldNames", "%1 > %2").arg(pageTitle(page), caption);
}

}  // namespace

QString fieldDisplayName(const protocol::ProfileItem& item) {
    switch (item.kind) {
        case protocol::ProfileItem::Setting: {
            // Checked before the table is indexed; an index outside it gives an empty name.
            if (item.index < 0 || item.index >= protocol::kSettingsFieldCount)
                return QString();
            const protocol::SettingsField& f = protocol::kSettingsFields[size_t(item.index)];
            QString caption = QCoreApplication::translate("FieldNames", f.caption);
            // Filled in after translation, since the lookup key is the caption with its
            // placeholder.
            if (f.input)
                caption = caption.arg(QLatin1String(f.input));
            return named(f.page, caption);
        }
        case protocol::ProfileItem::GprsApn:
            return named(PageOf::Gsm, QCoreApplication::translate("FieldNames", "APN"));
        case protocol::ProfileItem::GprsUser:
            return named(PageOf::Gsm, QCoreApplication::translate("FieldNames", "GPRS user name"));
        case protocol::ProfileItem::GprsPassword:
            return named(PageOf::Gsm, QCoreApplication::translate("FieldNames", "GPRS password"));
        // The index is shown unchanged: 3 gives "Number Settings > Telephone number 3" when
        // untranslated.
        case protocol::ProfileItem::Number:
            //: %1 is the slot of the number list, from 1.
            return named(
                PageOf::Numbers,
                QCoreApplication::translate("FieldNames", "Telephone number %1").arg(item.index));
    }
    return QString();
}
