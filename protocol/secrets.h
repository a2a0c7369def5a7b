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

// The secret bytes of what the tool writes (its line end may follow), each of its lines read as
// the device reads a command: the keyword in any case, with spaces around it. The value of a
// secret field's command (code=, pin=), the password of the GPRS setting's (gprsapn=; the whole
// value when it is not the three parts); and, when the write answers the device's login prompt,
// all of it.
SecretSpans sentSecrets(QByteArrayView line, bool loginAnswer);

// The secret bytes of one line of received text: those of a settings block in it and those of
// an answer (below), in order.
SecretSpans receivedSecrets(QByteArrayView line);

// The secret bytes of a settings block in a line of received text, or of the first part of one
// still arriving: the secret fields and the password of the GPRS field. The block starts at the
// last "*" before its end marker, as the decoder takes it; a line without a field separator
// after its "*" holds none. Any part of a line may be looked at: a block is found where it is.
SecretSpans blockSecrets(QByteArrayView line);

// The secret bytes of a line of received text that is one of the device's answers, from the
// line's start: its confirmation of a command, "OK " and the command ("OK pin=4321"), and its
// answer to a question, the keyword, "=" and the value ("code=0000", "gprsapn=..."), hold what
// the same command would hold sent; its answer to "gprsstart" ("GPRS started, APN " and the
// GPRS setting) holds the password.
SecretSpans answerSecrets(QByteArrayView line);

// Where the password lies in a GPRS setting ("apn","user","password"), without its quotes; the
// whole value when it is not three parts; nothing when the password is empty.
SecretSpans gprsSecrets(QByteArrayView value);

// `text` with each character (not byte) inside `spans` shown as one dot: what a view shows of it.
// Invalid UTF-8 shows as U+FFFD, as in the log view.
QString maskedText(QByteArrayView text, const SecretSpans& spans);

// The dot a masked character shows as.
inline constexpr char16_t kMaskDot = u'\u2022';

}  // namespace protocol
