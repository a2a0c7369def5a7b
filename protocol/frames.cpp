#include "protocol/frames.h"

#include <QVarLengthArray>
#include <algorithm>
#include <cstring>

namespace protocol {

bool frameTest(QByteArrayView text, char end) {
    const qsizetype n = text.size();
    if (n < 6 || !isLineEndByte(text[n - 1]) || !isLineEndByte(text[n - 2]))
        return false;
    for (qsizetype i = n - 6; i < n - 2; ++i)
        if (text[i] != end)
            return false;
    return true;
}

bool promptTest(QByteArrayView text) {
    return text.endsWith("----");
}

QByteArray extractBody(QByteArrayView text, char start, char end) {
    if (!frameTest(text, end))
        return {};
    const qsizetype a = text.lastIndexOf(start);  // 0-based; -1 when absent
    if (a < 0)
        return {};
    // Body: from a + 1 up to, not including, the end marker at the last six bytes.
    const qsizetype first = a + 1;
    const qsizetype last = text.size() - 7;  // inclusive
    if (first > last)
        return {};
    return text.sliced(first, last - first + 1).toByteArray();
}

QList<QByteArray> splitBody(QByteArrayView body, qsizetype maxItems) {
    QList<QByteArray> items;
    qsizetype from = 0;
    for (;;) {
        if (maxItems > 0 && items.size() >= maxItems)
            return items;
        const qsizetype sep = body.indexOf(kFieldSeparator, from);
        if (sep < 0)
            break;
        if (sep == from)
            items.append(QByteArray(kEmptyItem));
        else
            items.append(body.sliced(from, sep - from).toByteArray());
        from = sep + 1;
    }
    items.append(body.sliced(from).toByteArray());
    return items;
}

namespace {

// The last `c` in [from, to), or -1.
qsizetype lastOf(const char* data, qsizetype from, qsizetype to, char c) {
    if (from >= to)
        return -1;
    const void* p = ::memrchr(data + from, c, static_cast<std::size_t>(to - from));
    return p ? static_cast<const char*>(p) - data : -1;
}

}  // namespace

QList<Frame> ReplyScanner::scan(QByteArrayView log, qsizetype oldSize) {
    QList<Frame> frames;
    if (oldSize < 0 || oldSize > log.size())
        oldSize = 0;
    const char* data = log.data();
    const qsizetype size = log.size();

    // Frame ends are rare in what a device sends: they are found by searching for their end
    // bytes, not by looking at every byte. An end completed by byte i (i >= oldSize) has its
    // marker at i-5 .. i-2, which may lie in bytes scanned before.
    struct End {
        qsizetype at;  // the byte that completes it
        std::size_t kind;
    };
    QVarLengthArray<End, 4> ends;
    const qsizetype from = std::max<qsizetype>(0, oldSize - 5);
    for (std::size_t k = 0; k < kFrameShapes.size(); ++k) {
        const char e = kFrameShapes[k].end;
        // Each end byte of the kind (memchr runs far faster than a loop over every byte) that
        // begins four of them followed by a line end of two bytes.
        for (qsizetype m = from; m + 5 < size;) {
            const void* hit = ::memchr(data + m, e, static_cast<std::size_t>(size - 5 - m));
            if (!hit)
                break;
            m = static_cast<const char*>(hit) - data;
            const qsizetype i = m + 5;
            if (i >= oldSize && data[m + 1] == e && data[m + 2] == e && data[m + 3] == e &&
                isLineEndByte(data[i - 1]) && isLineEndByte(data[i]))
                ends.append({i, k});
            ++m;
        }
    }
    std::sort(ends.begin(), ends.end(), [](const End& a, const End& b) { return a.at < b.at; });

    for (const End& end : ends) {
        const std::size_t k = end.kind;
        // The last start byte of the kind before the end, in the new bytes or before them.
        qsizetype start = lastOf(data, oldSize, end.at, kFrameShapes[k].start);
        if (start < 0)
            start = lastStart_[k];
        if (start < 0 || reportedStart_[k] == start)
            continue;  // no start since the log was emptied, or this start has had its frame
        reportedStart_[k] = start;
        const qsizetype first = start + 1;
        const qsizetype last = end.at - 6;
        Frame f{kFrameShapes[k].kind, {}, start, end.at + 1};
        if (first <= last)
            f.body = QByteArray(data + first, last - first + 1);
        frames.append(std::move(f));
    }
    for (std::size_t k = 0; k < kFrameShapes.size(); ++k)
        if (const qsizetype start = lastOf(data, oldSize, size, kFrameShapes[k].start); start >= 0)
            lastStart_[k] = start;
    return frames;
}

qsizetype fieldCount(QByteArrayView body) {
    return body.count(kFieldSeparator) + 1;
}

void ReplyScanner::reset() {
    lastStart_ = {{-1, -1, -1}};
    reportedStart_ = {{-2, -2, -2}};
}

}  // namespace protocol
