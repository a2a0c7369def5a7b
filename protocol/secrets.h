#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace protocol {

// A run of bytes [from, to) that holds a secret.
struct SecretSpan {
    qsizetype from = 0;
    qsizetype to = 0;
    bool operator==(const SecretSpan& o) const { return from == o.from && to == o.to; }
};
using SecretSpans = QList<SecretSpan>;

// The secret bytes of a command line the tool sends (its line end may follow): the value of code=
// and pin=, the password of gprsapn= (the whole value when it is not the three parts, as
// shownCommand() masks it), and, when the line answers the device's login prompt, all of it.
SecretSpans sentSecrets(QByteArrayView line, bool loginAnswer);

// The secret bytes of one line of received text that holds a settings block, or the first part of
// one still arriving: the CODE and PIN fields and the password of the GPRS field. The block starts
// at the last "*" before its end marker, as the decoder takes it; a line without a field separator
// after its "*" holds none.
SecretSpans receivedSecrets(QByteArrayView line);

// Where the password lies in a GPRS setting ("apn","user","password"), without its quotes; the
// whole value when it is not three parts; nothing when the password is empty.
SecretSpans gprsSecrets(QByteArrayView value);

// `text` with each character (not byte) inside `spans` shown as one dot: what a view shows of it.
// Invalid UTF-8 shows as U+FFFD, as in the log view.
QString maskedText(QByteArrayView text, const SecretSpans& spans);

// The dot a masked character shows as.
inline constexpr char16_t kMaskDot = u'\u2022';

}  // namespace protocol
