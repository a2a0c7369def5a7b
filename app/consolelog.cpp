#include "app/consolelog.h"

void ConsoleLog::append(QByteArrayView bytes) {
    const qsizetype base = bytes_.size();
    bytes_.append(bytes);
    const char* data = bytes_.constData();
    // A "\r" that ended the previous append was a line end of its own unless "\n" follows now.
    if (base > 0 && base < bytes_.size() && data[base - 1] == '\r' && data[base] != '\n')
        lineStarts_.push_back(base);
    for (qsizetype i = base; i < bytes_.size(); ++i) {
        const char c = data[i];
        if (c == '\n') {
            lineStarts_.push_back(i + 1);
        } else if (c == '\r') {
            // "\r\n" ends one line at its "\n"; a "\r" not followed by "\n" ends a line itself.
            // A "\r" that ends this append is settled when the next byte arrives.
            if (i + 1 < bytes_.size() && data[i + 1] == '\n')
                continue;
            if (i + 1 < bytes_.size())
                lineStarts_.push_back(i + 1);
        }
    }
}

void ConsoleLog::clear() {
    bytes_.clear();
    lineStarts_.assign(1, 0);
}
