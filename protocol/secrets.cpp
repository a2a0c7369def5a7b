#include "protocol/secrets.h"

#include <algorithm>

#include "protocol/frames.h"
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

// The spaces the device trims from around a command's keyword.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Drops empty ranges, so an empty password or field yields no span at all.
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
    // For "a","b","pw" the second comma is at 7, so the range starts as [8, 12) and shrinks to [9,
    // 11) without the quotes.
    qsizetype from = comma + 1;
    qsizetype to = value.size();
    if (from < to && value[from] == '"')
        ++from;
    // The size test keeps a lone quote, already skipped as the opening one, from being taken again
    // as the closing one.
    if (to > from && value[to - 1] == '"')
        --to;
    add(&spans, from, to);
    return spans;
}

namespace {

// Where the secret lies in the value of a command "word=value", as the device reads the word:
// without the spaces around it, in any case. The value of a secret field's command (code=,
// pin=) is all secret; of the GPRS setting's command, its password.
SecretSpans assignmentSecrets(QByteArrayView text) {
    SecretSpans spans;
    const qsizetype eq = text.indexOf('=');
    if (eq <= 0)
        return spans;
    const QByteArrayView word = text.first(eq).trimmed();
    const QByteArrayView value = text.sliced(eq + 1);
    for (const SettingsField& f : kSettingsFields) {
        if (!f.word || word.compare(QByteArrayView(f.word), Qt::CaseInsensitive) != 0)
            continue;
        if (f.secret)
            add(&spans, eq + 1, text.size());
        else if (f.kind == ApplyKind::Gprs)
            shift(&spans, gprsSecrets(value), eq + 1);
    }
    return spans;
}

// The device's answer to "gprsstart": these words, then the GPRS setting it starts with.
constexpr QByteArrayView kGprsStarted("GPRS started, APN ");

// The spans in order, those that overlap or touch joined.
SecretSpans joined(SecretSpans spans) {
    std::sort(spans.begin(), spans.end(),
              [](const SecretSpan& a, const SecretSpan& b) { return a.from < b.from; });
    SecretSpans out;
    for (const SecretSpan& s : spans) {
        if (!out.isEmpty() && s.from <= out.last().to)
            out.last().to = std::max(out.last().to, s.to);
        else
            out.append(s);
    }
    return out;
}

}  // namespace

SecretSpans answerSecrets(QByteArrayView line) {
    const QByteArrayView text = line.first(textEnd(line));
    qsizetype at = 0;
    while (at < text.size() && isSpace(text[at]))
        ++at;
    SecretSpans spans;
    const QByteArrayView rest = text.sliced(at);
    if (rest.startsWith(kGprsStarted)) {
        shift(&spans, gprsSecrets(rest.sliced(kGprsStarted.size())), at + kGprsStarted.size());
        return spans;
    }
    // "OK " before a confirmation.
    if (rest.size() > 2 && rest.first(2).compare("OK", Qt::CaseInsensitive) == 0 &&
        isSpace(rest[2])) {
        const qsizetype after = at + 3;
        shift(&spans, assignmentSecrets(text.sliced(after)), after);
        if (!spans.isEmpty())
            return spans;
    }
    shift(&spans, assignmentSecrets(rest), at);
    return spans;
}

SecretSpans blockSecrets(QByteArrayView line) {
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
        else if (kSettingsFields[p].kind == ApplyKind::Gprs)
            shift(&spans, gprsSecrets(upToEnd.sliced(fieldStart, fieldEnd - fieldStart)),
                  fieldStart);
        fieldStart = fieldEnd + 1;
    }
    return spans;
}

SecretSpans sentSecrets(QByteArrayView line, bool loginAnswer) {
    SecretSpans spans;
    const qsizetype end = textEnd(line);
    if (loginAnswer) {
        add(&spans, 0, end);
        return spans;
    }
    // Each line of the write as the device takes it: a CR, an LF or both end one.
    for (qsizetype from = 0; from < end;) {
        qsizetype to = from;
        while (to < end && !isLineEndByte(line[to]))
            ++to;
        shift(&spans, assignmentSecrets(line.sliced(from, to - from)), from);
        from = to + 1;
    }
    return spans;
}

SecretSpans receivedSecrets(QByteArrayView line) {
    SecretSpans spans = blockSecrets(line);
    spans += answerSecrets(line);
    return joined(spans);
}

QString maskedText(QByteArrayView text, const SecretSpans& spans) {
    QString out;
    qsizetype at = 0;
    for (const SecretSpan& s : spans) {
        // Clamping to what is already written keeps overlapping or overlong spans from repeating
        // text or reading past the end.
        const qsizetype from = std::clamp(s.from, at, text.size());
        const qsizetype to = std::clamp(s.to, from, text.size());
        out += QString::fromUtf8(text.sliced(at, from - at));
        const QString secret = QString::fromUtf8(text.sliced(from, to - from));
        // A character outside the basic plane takes two UTF-16 units; skipping the low one gives
        // it a single dot.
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
