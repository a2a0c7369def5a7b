/*
 * Settles what to send for a typed number by trying readings in order: the device's own form
 * first, then the locale's form converted to it. Conversion is purely textual, so no digits are
 * lost to rounding through a double. Whatever fails both is refused if it resembles a number and
 * otherwise passes unchanged.
 */
#include "protocol/numbertext.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace protocol {

namespace {

bool readableByDevice(const QString& text) {
    // At least one digit is required on each side of the point, so ".5" and "5." fail, as does an
    // exponent.
    static const QRegularExpression number(QStringLiteral("^[+-]?[0-9]+(\\.[0-9]+)?$"));
    return number.match(text).hasMatch();
}

// The locale's way of writing `typed`, rewritten in the device's: group separators left out,
// the locale's decimal separator and signs in their plain forms, the digits untouched.
QString rewritten(const QString& typed, const QLocale& locale) {
    QString text;
    const QString group = locale.groupSeparator();
    const QString point = locale.decimalPoint();
    const QString minus = locale.negativeSign();
    const QString plus = locale.positiveSign();
    for (qsizetype i = 0; i < typed.size();) {
        const QStringView rest = QStringView(typed).mid(i);
        // The emptiness tests matter: every text starts with an empty string, so the loop would
        // never advance.
        if (!group.isEmpty() && rest.startsWith(group)) {
            i += group.size();
        } else if (!point.isEmpty() && rest.startsWith(point)) {
            text += QLatin1Char('.');
            i += point.size();
        } else if (!minus.isEmpty() && rest.startsWith(minus)) {
            text += QLatin1Char('-');
            i += minus.size();
        } else if (!plus.isEmpty() && rest.startsWith(plus)) {
            text += QLatin1Char('+');
            i += plus.size();
        } else {
            const QChar c = typed.at(i);
            // Digits of another script (Arabic-Indic, for example) as the device's 0-9.
            text += c.isDigit() ? QChar(u'0' + c.digitValue()) : c;
            ++i;
        }
    }
    return text;
}

}  // namespace

NumberText deviceNumber(const QString& typed, const QLocale& locale) {
    const QString trimmed = typed.trimmed();
    // This comes before the locale is asked, so "1.250" stays as typed even where the point groups
    // thousands.
    if (trimmed.isEmpty() || readableByDevice(trimmed))
        return {typed, {}};
    bool ok = false;
    locale.toDouble(trimmed, &ok);
    if (ok) {
        const QString text = rewritten(trimmed, locale);
        // The locale accepts more than the device: "1e5" parses but keeps its "e", so it falls
        // through and goes as typed.
        if (readableByDevice(text))
            return {text, {}};
    }
    // Needs at least one digit among only digits, signs, spaces and separators; a lone "-" is not
    // refused.
    static const QRegularExpression numberLike(
        QStringLiteral("^[+\\-\\p{Nd}\\s.,'\u00A0\u202F\u066B\u066C]*\\p{Nd}[+\\-\\p{Nd}\\s.,'"
                       "\u00A0\u202F\u066B\u066C]*$"));
    if (numberLike.match(trimmed).hasMatch())
        return {{},
                QCoreApplication::translate("NumberText",
                                            "\"%1\" is not a number the device can read. Write "
                                            "it with a point before the decimals and no "
                                            "thousands separator, as in 1250.5.")
                    .arg(trimmed)};
    return {typed, {}};
}

}  // namespace protocol
