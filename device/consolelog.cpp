#include "device/consolelog.h"

#include <QDateTime>
#include <algorithm>
#include <limits>

void ConsoleLog::append(QByteArrayView bytes, qint64 receivedAt) {
    if (bytes.isEmpty())
        return;
    const qsizetype base = bytes_.size();
    // Grow the buffer ourselves, doubling it: reserve() grows the block in place (realloc), where
    // an append that outgrows the block would have it copied whole into a new one, touching every
    // page of the copy. With a log of 64 MB that was one receive event of some 200 ms.
    const qsizetype needed = base + bytes.size();
    if (needed > bytes_.capacity())
        bytes_.reserve(std::max(needed, 2 * bytes_.capacity()));
    bytes_.append(bytes);
    const char* data = bytes_.constData();
    const qsizetype size = bytes_.size();
    for (qsizetype i = base; i < size; ++i) {
        const char c = data[i];
        if (c == '\n') {
            // "\r\n" is one line end: the line started after the "\r" now starts after the "\n".
            if (i > 0 && data[i - 1] == '\r' && lineStarts_.back() == i)
                lineStarts_.back() = i + 1;
            else
                lineStarts_.push_back(i + 1);
        } else if (c == '\r') {
            lineStarts_.push_back(i + 1);
        }
    }
    // One clock reading per read: every line whose first byte came in it began to arrive then.
    if (receivedAt < 0)
        receivedAt = QDateTime::currentMSecsSinceEpoch();
    if (lineTimes_.empty() && base == 0)
        timeBase_ = receivedAt;
    const auto stamp = static_cast<quint32>(
        std::clamp<qint64>(receivedAt - timeBase_, 0, std::numeric_limits<quint32>::max()));
    while (static_cast<qsizetype>(lineTimes_.size()) < lineCount() &&
           lineStarts_[lineTimes_.size()] < size)
        lineTimes_.push_back(stamp);
}

qint64 ConsoleLog::lineTime(qsizetype line) const {
    if (line < 0 || line >= static_cast<qsizetype>(lineTimes_.size()))
        return -1;
    return timeBase_ + lineTimes_[line];
}

void ConsoleLog::clear() {
    bytes_.clear();
    bytes_.squeeze();
    lineStarts_.assign(1, 0);
    lineStarts_.shrink_to_fit();
    lineTimes_.clear();
    lineTimes_.shrink_to_fit();
}

qsizetype ConsoleLog::lineEnd(qsizetype line) const {
    if (line + 1 >= lineCount())
        return bytes_.size();
    qsizetype end = lineStarts_[line + 1];
    if (end > lineStarts_[line] && bytes_[end - 1] == '\n')
        --end;
    if (end > lineStarts_[line] && bytes_[end - 1] == '\r')
        --end;
    return end;
}

qsizetype ConsoleLog::lineAt(qsizetype offset) const {
    const auto it = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset);
    return std::max<qsizetype>(0, (it - lineStarts_.begin()) - 1);
}
