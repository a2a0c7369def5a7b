/*
 * Builds the translated "page > setting" label for one item of a device profile. A record setting
 * is looked up by its index in a table that gives its page and caption, and a caption with a "%1"
 * gets the input's name, worked out from the same index; the other kinds have their page and
 * caption fixed in the switch. Both ways end in named(), which joins the two texts. The table rows
 * and the positions in inputOf must both follow the record's order, or a label names the wrong
 * field or input. Nothing is cached, so a label follows the language in force at the call.
 */
#include "app/fieldnames.h"

#include <QCoreApplication>
#include <array>

#include "protocol/settings.h"

namespace {

// A new page needs a case in pageTitle too, or its labels begin with an empty title.
enum class PageOf { ControlPanel, Events, General, Gsm, Numbers, Console };

// The tabs' own texts (the main window's), so that a row names the page as its tab does.
QString pageTitle(PageOf page) {
    // The context and the English text are the lookup key, so both must match the main window's
    // strings exactly; on a mismatch the English text is shown. Without a default case the
    // compiler can point out a page that was left out.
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
    return QString();
}

// One row of the table below. A row too many does not compile, but a missing one is filled with
// zeros and leaves a null caption at the end.
struct FieldName {
    PageOf page;
    // The English source text: QT_TRANSLATE_NOOP only marks it for extraction, because the table
    // is set up before a translator can be installed. fieldDisplayName translates it at each call.
    const char* caption;
};

// In record order, one per settings field. %1 is the input's name where the caption has one.
const std::array<FieldName, protocol::kSettingsFieldCount> kFieldNames = {{
    {PageOf::Console, QT_TRANSLATE_NOOP("FieldNames", "Firmware version")},
    {PageOf::General, QT_TRANSLATE_NOOP("FieldNames", "Authorization code")},
    {PageOf::Gsm, QT_TRANSLATE_NOOP("FieldNames", "SIM card PIN")},
    {PageOf::ControlPanel, QT_TRANSLATE_NOOP("FieldNames", "Reboot delay")},
    {PageOf::ControlPanel, QT_TRANSLATE_NOOP("FieldNames", "Remember output states after reboot")},
    {PageOf::Numbers, QT_TRANSLATE_NOOP("FieldNames", "Numbers that receive SMS")},
    {PageOf::General, QT_TRANSLATE_NOOP("FieldNames", "Device name")},
    {PageOf::Numbers, QT_TRANSLATE_NOOP("FieldNames", "Response to incoming call")},
    {PageOf::Events, QT_TRANSLATE_NOOP("FieldNames", "Logical inputs monitoring")},
    {PageOf::Gsm, QT_TRANSLATE_NOOP("FieldNames", "SMS confirmation")},
    {PageOf::Console, QT_TRANSLATE_NOOP("FieldNames", "Automatic display of analog values")},
    {PageOf::ControlPanel, QT_TRANSLATE_NOOP("FieldNames", "Pulse counting on INP4D")},
    {PageOf::Events, QT_TRANSLATE_NOOP("FieldNames", "%1 active by high state")},
    {PageOf::Events, QT_TRANSLATE_NOOP("FieldNames", "%1 active by high state")},
    {PageOf::Events, QT_TRANSLATE_NOOP("FieldNames", "%1 active by high state")},
    {PageOf::Events, QT_TRANSLATE_NOOP("FieldNames", "%1 active by high state")},
    {PageOf::Events, QT_TRANSLATE_NOOP("FieldNames", "VIN monitoring")},
    {PageOf::Events, QT_TRANSLATE_NOOP("FieldNames", "VIN threshold")},
    {PageOf::Events, QT_TRANSLATE_NOOP("FieldNames", "VIN hysteresis")},
    {PageOf::Gsm, QT_TRANSLATE_NOOP("FieldNames", "GPRS parameters")},
    {PageOf::General, QT_TRANSLATE_NOOP("FieldNames", "Automatic sending interval")},
    {PageOf::General, QT_TRANSLATE_NOOP("FieldNames", "HTTP version")},
    {PageOf::Console, QT_TRANSLATE_NOOP("FieldNames", "Modem debugging")},
    {PageOf::Events, QT_TRANSLATE_NOOP("FieldNames", "Notification when %1 goes high")},
    {PageOf::Events, QT_TRANSLATE_NOOP("FieldNames", "Notification when %1 goes low")},
    {PageOf::Events, QT_TRANSLATE_NOOP("FieldNames", "Notification when %1 goes high")},
    {PageOf::Events, QT_TRANSLATE_NOOP("FieldNames", "Notification when %1 goes low")},
    {PageOf::Events, QT_TRANSLATE_NOOP("FieldNames", "Notification when %1 goes high")},
    {PageOf::Events, QT_TRANSLATE_NOOP("FieldNames", "Notification when %1 goes low")},
    {PageOf::Events, QT_TRANSLATE_NOOP("FieldNames", "Notification when %1 goes high")},
    {PageOf::Events, QT_TRANSLATE_NOOP("FieldNames", "Notification when %1 goes low")},
    {PageOf::Events, QT_TRANSLATE_NOOP("FieldNames", "Notification when %1 rises above")},
    {PageOf::Events, QT_TRANSLATE_NOOP("FieldNames", "Notification when %1 falls below")},
    {PageOf::Events, QT_TRANSLATE_NOOP("FieldNames", "Notification when %1 rises above")},
    {PageOf::Events, QT_TRANSLATE_NOOP("FieldNames", "Notification when %1 falls below")},
    {PageOf::Events, QT_TRANSLATE_NOOP("FieldNames", "Notification when %1 rises above")},
    {PageOf::Events, QT_TRANSLATE_NOOP("FieldNames", "Notification when %1 falls below")},
    {PageOf::Events, QT_TRANSLATE_NOOP("FieldNames", "Notification when %1 rises above")},
    {PageOf::Events, QT_TRANSLATE_NOOP("FieldNames", "Notification when %1 falls below")},
    {PageOf::Events, QT_TRANSLATE_NOOP("FieldNames", "Notification when %1 rises above")},
    {PageOf::Events, QT_TRANSLATE_NOOP("FieldNames", "Notification when %1 falls below")},
    {PageOf::General, QT_TRANSLATE_NOOP("FieldNames", "HTTP URL")},
}};

// The input a field of the record is about, for the captions that name one ("%1").
QString inputOf(int position) {
    // Four fields in a row, one per digital input: 12 gives INP1D and 15 gives INP4D.
    if (position >= 12 && position <= 15)
        return QStringLiteral("INP%1D").arg(position - 11);
    // Here each input has two neighbouring fields, high then low, so the integer division maps a
    // pair to one input: 23 and 24 give INP1D, 29 and 30 give INP4D.
    if (position >= 23 && position <= 30)
        return QStringLiteral("INP%1D").arg((position - 23) / 2 + 1);
    // In the order of the record's rise and fall pairs: 31 and 32 give VIN, 33 and 34 PT1000, 39
    // and 40 INP3A.
    static const char* const analog[] = {"VIN", "PT1000", "INP1A", "INP2A", "INP3A"};
    if (position >= 31 && position <= 40)
        return QLatin1String(analog[(position - 31) / 2]);
    // No caption outside the ranges above holds "%1"; one added elsewhere would show a gap until
    // its position is handled here.
    return QString();
}

// Takes a caption that is already translated. Both texts go into a single arg() call, which
// replaces in one pass, so a "%" sequence inside the title or the caption is not taken for a place
// marker.
QString named(PageOf page, const QString& caption) {
    //: A field of the configuration: %1 is the page (as its tab reads), %2 the setting.
    return QCoreApplication::translate("FieldNames", "%1 > %2").arg(pageTitle(page), caption);
}

}  // namespace

QString fieldDisplayName(const protocol::ProfileItem& item) {
    switch (item.kind) {
        case protocol::ProfileItem::Setting: {
            // An index outside the record gives an empty name instead of a read past the table; it
            // also makes the cast to size_t below valid.
            if (item.index < 0 || item.index >= protocol::kSettingsFieldCount)
                return QString();
            const FieldName& f = kFieldNames[size_t(item.index)];
            QString caption = QCoreApplication::translate("FieldNames", f.caption);
            // arg() warns when the text has no place marker, so captions without one skip it.
            // Index 24 has "Notification when %1 goes low" and inputOf gives INP1D, so the label
            // reads "Events Config > Notification when INP1D goes low".
            if (caption.contains(QLatin1String("%1")))
                caption = caption.arg(inputOf(item.index));
            return named(f.page, caption);
        }
        // The three GPRS kinds are told apart by kind alone; item.index is not read for them.
        case protocol::ProfileItem::GprsApn:
            return named(PageOf::Gsm, QCoreApplication::translate("FieldNames", "APN"));
        case protocol::ProfileItem::GprsUser:
            return named(PageOf::Gsm, QCoreApplication::translate("FieldNames", "GPRS user name"));
        case protocol::ProfileItem::GprsPassword:
            return named(PageOf::Gsm, QCoreApplication::translate("FieldNames", "GPRS password"));
        // The index is a slot here, not a record position, and is shown unchanged: 3 gives "Number
        // Settings > Telephone number 3".
        case protocol::ProfileItem::Number:
            //: %1 is the slot of the number list, from 1.
            return named(
                PageOf::Numbers,
                QCoreApplication::translate("FieldNames", "Telephone number %1").arg(item.index));
    }
    // Reached only by a kind without a case above; callers get an empty name, as for an index out
    // of range.
    return QString();
}
