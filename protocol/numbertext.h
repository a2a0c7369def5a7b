#pragma once

#include <QLocale>
#include <QString>

namespace protocol {

// A number typed by the user, as the device reads it: digits with a point before the decimals
// ("12.5"). What the device can read already goes as typed; a number written the way the
// user's locale writes it ("12,5" in German, "1,000" in English) is rewritten digit for digit;
// text that looks like a number but reads as one in neither way is refused, so that a comma
// never reaches the device in place of a point. Anything else (a word) goes as typed: the
// device answers it.
struct NumberText {
    QString text;     // what to send when `refusal` is empty
    QString refusal;  // why it cannot be sent, for the user
};
NumberText deviceNumber(const QString& typed, const QLocale& locale = QLocale());

}  // namespace protocol
