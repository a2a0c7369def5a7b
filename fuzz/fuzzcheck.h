// Shared by the fuzz targets: a check that stops the run, and a strict UTF-8 reader written apart
// from the code under test.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

// Stops the run with the failed condition when an invariant does not hold; libFuzzer keeps the
// input that caused it.
#define FUZZ_CHECK(cond)                                                                  \
    do {                                                                                  \
        if (!(cond)) {                                                                    \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
            std::abort();                                                                 \
        }                                                                                 \
    } while (0)

namespace fuzzcheck {

// The byte that separates the fields of a framed answer.
inline constexpr char kRS = 30;

inline bool inRange(unsigned char c, unsigned char lo, unsigned char hi) {
    return c >= lo && c <= hi;
}

// Length of the well-formed UTF-8 character at `at` (1 to 4 bytes), or 0 when the bytes there do
// not begin one: the table of well-formed byte sequences, so overlong forms, surrogates and code
// points above U+10FFFF are refused. NUL counts as a character of one byte.
inline int charLength(QByteArrayView text, qsizetype at) {
    const qsizetype left = text.size() - at;
    if (left <= 0)
        return 0;
    auto b = [&](qsizetype k) { return static_cast<unsigned char>(text[at + k]); };
    const unsigned char c = b(0);
    if (c <= 0x7F)
        return 1;
    unsigned char lo = 0x80, hi = 0xBF;  // the range of the second byte
    int length = 0;
    if (inRange(c, 0xC2, 0xDF)) {
        length = 2;
    } else if (c == 0xE0) {
        length = 3, lo = 0xA0;
    } else if (inRange(c, 0xE1, 0xEC) || inRange(c, 0xEE, 0xEF)) {
        length = 3;
    } else if (c == 0xED) {
        length = 3, hi = 0x9F;
    } else if (c == 0xF0) {
        length = 4, lo = 0x90;
    } else if (inRange(c, 0xF1, 0xF3)) {
        length = 4;
    } else if (c == 0xF4) {
        length = 4, hi = 0x8F;
    } else {
        return 0;
    }
    if (left < length || !inRange(b(1), lo, hi))
        return 0;
    for (int k = 2; k < length; ++k)
        if (!inRange(b(k), 0x80, 0xBF))
            return 0;
    return length;
}

// The code point of the well-formed character of `length` bytes at `at` (see charLength).
inline char32_t codePoint(QByteArrayView text, qsizetype at, int length) {
    static constexpr unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t cp = static_cast<unsigned char>(text[at]) & kLeadBits[length];
    for (int k = 1; k < length; ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(text[at + k]) & 0x3F);
    return cp;
}

inline bool isUtf8(QByteArrayView text) {
    for (qsizetype i = 0; i < text.size();) {
        const int n = charLength(text, i);
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

inline bool isContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

inline bool isLead(char c) {
    return static_cast<unsigned char>(c) >= 0xC0;
}

inline qsizetype countOf(QByteArrayView text, char c) {
    qsizetype n = 0;
    for (char x : text)
        n += x == c;
    return n;
}

// True when bytes from..to (inclusive) are all UTF-8 continuation bytes.
inline bool allContinuation(QByteArrayView text, qsizetype from, qsizetype to) {
    for (qsizetype i = from; i <= to; ++i)
        if (!isContinuation(text[i]))
            return false;
    return true;
}

// `cut` is what cutting `value` to `capacity` bytes gave. It must be the value itself when that
// fits, and otherwise the first `capacity` bytes, backed off (by at most three bytes) to the lead
// byte of a character that the cut would split, and only then. A valid UTF-8 value (the caller
// says whether it is one) gives a valid UTF-8 cut.
inline void checkCut(QByteArrayView value, bool valueIsUtf8, qsizetype capacity,
                     QByteArrayView cut) {
    if (capacity <= 0) {
        FUZZ_CHECK(cut.isEmpty());
        return;
    }
    FUZZ_CHECK(value.startsWith(cut));
    FUZZ_CHECK(cut.size() <= capacity);
    if (value.size() <= capacity) {
        FUZZ_CHECK(cut.size() == value.size());
        return;
    }
    const qsizetype k = cut.size();
    if (k < capacity) {
        FUZZ_CHECK(capacity - k <= 3);
        FUZZ_CHECK(isLead(value[k]));
        FUZZ_CHECK(allContinuation(value, k + 1, capacity));
    } else {
        for (qsizetype j = std::max<qsizetype>(0, capacity - 3); j < capacity; ++j)
            FUZZ_CHECK(!(isLead(value[j]) && allContinuation(value, j + 1, capacity)));
    }
    if (valueIsUtf8)
        FUZZ_CHECK(isUtf8(cut));
}

// `items` is what splitting `body` at each separator gave: one item per field (n separators, n + 1
// items), the field itself, except that an empty field before a separator becomes " ".
inline void checkSplit(QByteArrayView body, const QList<QByteArray>& items) {
    FUZZ_CHECK(items.size() == countOf(body, kRS) + 1);
    const QList<QByteArray> fields = body.toByteArray().split(kRS);
    FUZZ_CHECK(fields.size() == items.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        const bool last = i + 1 == items.size();
        FUZZ_CHECK(items[i] == (!last && fields[i].isEmpty() ? QByteArray(" ") : fields[i]));
    }
}

}  // namespace fuzzcheck
