#include "protocol/frames.h"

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

QList<Frame> ReplyScanner::scan(QByteArrayView log, qsizetype oldSize) {
    QList<Frame> frames;
    if (oldSize < 0 || oldSize > log.size())
        oldSize = 0;
    const char* data = log.data();
    for (qsizetype i = oldSize; i < log.size(); ++i) {
        const char c = data[i];
        for (std::size_t k = 0; k < kFrameShapes.size(); ++k) {
            if (c == kFrameShapes[k].start)
                lastStart_[k] = i;
        }
        // Does the log cut after byte i end with a frame? Bytes i-5 .. i-2 are the end marker,
        // bytes i-1 and i its line end.
        if (i < 5 || !isLineEndByte(c) || !isLineEndByte(data[i - 1]))
            continue;
        const char e = data[i - 2];
        if (e != '#' && e != '@' && e != '&')
            continue;
        if (data[i - 3] != e || data[i - 4] != e || data[i - 5] != e)
            continue;
        for (std::size_t k = 0; k < kFrameShapes.size(); ++k) {
            if (kFrameShapes[k].end != e)
                continue;
            if (lastStart_[k] < 0 || reportedStart_[k] == lastStart_[k])
                break;  // no start since the log was emptied, or this start has had its frame
            reportedStart_[k] = lastStart_[k];
            const qsizetype first = lastStart_[k] + 1;
            const qsizetype last = i - 6;
            Frame f{kFrameShapes[k].kind, {}};
            if (first <= last)
                f.body = QByteArray(data + first, last - first + 1);
            frames.append(std::move(f));
            break;
        }
    }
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
