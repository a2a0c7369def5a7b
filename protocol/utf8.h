#pragma once

#include <QtGlobal>

// Reading bytes as UTF-8, the same way wherever they are shown, read out or cut.

// A byte that continues a character (10xxxxxx), never the first of one.
inline bool isUtf8Continuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The character that begins at b[at] (at < size). A valid sequence takes `length` bytes and
// stands for `codePoint`; a byte that begins none is one byte, not `valid`. A sequence cut off by
// the end of the bytes is not valid either, and `cutShort`: what arrives next may complete it.
struct Utf8Char {
    int length;
    char32_t codePoint;
    bool valid;
    bool cutShort;
};

inline Utf8Char utf8CharAt(const unsigned char* b, qsizetype at, qsizetype size) {
    const unsigned char c = b[at];
    if (c < 0x80)
        return {1, c, true, false};
    int length = 0;
    char32_t cp = 0, min = 0;
    if ((c & 0xE0) == 0xC0)
        length = 2, cp = c & 0x1F, min = 0x80;
    else if ((c & 0xF0) == 0xE0)
        length = 3, cp = c & 0x0F, min = 0x800;
    else if ((c & 0xF8) == 0xF0)
        length = 4, cp = c & 0x07, min = 0x10000;
    else
        return {1, c, false, false};
    for (int k = 1; k < length; ++k) {
        if (at + k >= size)
            return {1, c, false, true};
        if (!isUtf8Continuation(b[at + k]))
            return {1, c, false, false};
        cp = (cp << 6) | (b[at + k] & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return {1, c, false, false};
    return {length, cp, true, false};
}
