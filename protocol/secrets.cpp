#include "protocol/secrets.h"

#include <algorithm>

#include "protocol/frames.h"
#include "protocol/profile.h"
#include "protocol/profileapply.h"
#include "protocol/settings.h"

namespace protocol {

namespace {

// The line without the line end that closes it.
qsizetype textEnd(QByteArrayView line) {
    qsizetype end = line.size();
    while (end > 0 && isLineEndByte(line[end - 1]))
        --end;
    return end;
}

void add(SecretSpans* spans, qsizetype from, qsizetype to) {
    if (to > from)
        spans->append({from, to});
}

void shift(SecretSpans* spans, const SecretSpans& more, qsizetype by) {
    for (const SecretSpan& s : more)
        spans->append({s.from + by, s.to + by});
}

}  // namespace

SecretSpans gprsSecrets(QByteArrayView value) {
    SecretSpans spans;
    if (splitGprs(value).size() != 3) {
        add(&spans, 0, value.size());
        return spans;
    }
    // The second comma of those splitGprs() splits at (it skips the first and the last byte).
    qsizetype comma = -1;
    for (qsizetype i = 1, seen = 0; i + 1 < value.size(); ++i) {
        if (value[i] == ',' && ++seen == 2) {
            comma = i;
            break;
        }
    }
    qsizetype from = comma + 1;
    qsizetype to = value.size();
    if (from < to && value[from] == '"')
        ++from;
    if (to > from && value[to - 1] == '"')
        --to;
    add(&spans, from, to);
    return spans;
}

namespace {

// The keyword of a command that carries a secret whole: "code", "pin".
bool isSecretWord(QByteArrayView word) {
    for (const SettingsField& f : kSettingsFields) {
        if (f.secret && f.word && word == QByteArrayView(f.word))
            return true;
    }
    return false;
}

}  // namespace

SecretSpans sentSecrets(QByteArrayView line, bool loginAnswer) {
    SecretSpans spans;
    const qsizetype end = textEnd(line);
    if (loginAnswer) {
        add(&spans, 0, end);
        return spans;
    }
    const QByteArrayView text = line.first(end);
    const qsizetype eq = text.indexOf('=');
    if (eq <= 0)
        return spans;
    const QByteArrayView word = text.first(eq);
    if (isSecretWord(word))
        add(&spans, eq + 1, end);
    else if (word == QByteArrayView(kSettingsFields[field::GPRSAPN].word))
        shift(&spans, gprsSecrets(text.sliced(eq + 1)), eq + 1);
    return spans;
}

SecretSpans receivedSecrets(QByteArrayView line) {
    SecretSpans spans;
    const qsizetype marker = line.indexOf("####");
    const QByteArrayView upToEnd = marker >= 0 ? line.first(marker) : line.first(textEnd(line));
    const qsizetype star = upToEnd.lastIndexOf('*');
    if (star < 0 || upToEnd.indexOf(kFieldSeparator, star) < 0)
        return spans;
    // Walk the fields after the "*": field p lies between separator p and separator p + 1.
    qsizetype fieldStart = star + 1;
    for (int p = 0; p < kSettingsFieldCount && fieldStart <= upToEnd.size(); ++p) {
        qsizetype fieldEnd = upToEnd.indexOf(kFieldSeparator, fieldStart);
        if (fieldEnd < 0)
            fieldEnd = upToEnd.size();
        if (kSettingsFields[p].secret)
            add(&spans, fieldStart, fieldEnd);
        else if (p == field::GPRSAPN)
            shift(&spans, gprsSecrets(upToEnd.sliced(fieldStart, fieldEnd - fieldStart)),
                  fieldStart);
        fieldStart = fieldEnd + 1;
    }
    return spans;
}

QString maskedText(QByteArrayView text, const SecretSpans& spans) {
    QString out;
    qsizetype at = 0;
    for (const SecretSpan& s : spans) {
        const qsizetype from = std::clamp(s.from, at, text.size());
        const qsizetype to = std::clamp(s.to, from, text.size());
        out += QString::fromUtf8(text.sliced(at, from - at));
        const QString secret = QString::fromUtf8(text.sliced(from, to - from));
        for (qsizetype i = 0; i < secret.size(); ++i) {
            if (!secret[i].isLowSurrogate())
                out += QChar(kMaskDot);
        }
        at = to;
    }
    out += QString::fromUtf8(text.sliced(at));
    return out;
}

}  // namespace protocol
