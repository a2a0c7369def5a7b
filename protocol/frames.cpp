#include "protocol/frames.h"

namespace protocol {

bool frameTest(QByteArrayView text, char end) {
    const qsizetype n = text.size();
    if (n < 6)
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
    const qsizetype a = text.lastIndexOf(start);  // 0-based; -1 when absent
    const qsizetype b = text.lastIndexOf(end);
    if (a < 0 || b < 0)
        return {};
    // Body: from a + 1 up to, not including, the four bytes ending at b.
    const qsizetype first = a + 1;
    const qsizetype last = b - 4;  // inclusive
    if (first > last)
        return {};
    return text.sliced(first, last - first + 1).toByteArray();
}

QList<QByteArray> splitBody(QByteArrayView body) {
    QList<QByteArray> items;
    qsizetype from = 0;
    for (;;) {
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
        // Does the log cut after byte i end with a frame? Bytes i-5 .. i-2 are the end marker.
        if (i < 5)
            continue;
        const char e = data[i - 2];
        if (e != '#' && e != '@' && e != '&')
            continue;
        if (data[i - 3] != e || data[i - 4] != e || data[i - 5] != e)
            continue;
        for (std::size_t k = 0; k < kFrameShapes.size(); ++k) {
            if (kFrameShapes[k].end != e)
                continue;
            if (reportedStart_[k] == lastStart_[k])
                break;  // this start byte has had its frame
            reportedStart_[k] = lastStart_[k];
            // The last end byte of the cut text lies in its last two bytes or at i - 2.
            qsizetype b = i - 2;
            if (data[i] == e)
                b = i;
            else if (data[i - 1] == e)
                b = i - 1;
            const qsizetype first = lastStart_[k] + 1;
            const qsizetype last = b - 4;
            Frame f{kFrameShapes[k].kind, {}};
            if (lastStart_[k] >= 0 && first <= last)
                f.body = QByteArray(data + first, last - first + 1);
            frames.append(std::move(f));
            break;
        }
    }
    return frames;
}

void ReplyScanner::reset() {
    lastStart_ = {{-1, -1, -1}};
    reportedStart_ = {{-2, -2, -2}};
}

}  // namespace protocol
