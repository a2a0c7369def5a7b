#include "device/consolelog.h"

#include <sys/mman.h>
#include <unistd.h>

#include <QDateTime>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <limits>

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

namespace {

// How far ahead of the appends the buffer's pages are populated, and in what steps. A first write
// to a fresh page costs a page fault; one madvise for a megabyte of them costs about half of
// their faults. Never more than a step ahead: the untouched rest of a doubled buffer must stay
// unpopulated, or it would count as resident memory.
constexpr qsizetype PopulateStep = qsizetype(1) << 20;

// Cleared when the kernel does not know MADV_POPULATE_WRITE (before Linux 5.14).
std::atomic<bool> populateKnown{true};

}  // namespace

ConsoleLog::ConsoleLog() {
    lineStarts_.push_back(0);
}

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
    populateAhead();
    const char* data = bytes_.constData();
    const qsizetype size = bytes_.size();
    for (qsizetype i = base; i < size; ++i) {
        const char c = data[i];
        if (c == '\n') {
            // "\r\n" is one line end: the line started after the "\r" now starts after the "\n".
            if (i > 0 && data[i - 1] == '\r' && lineStarts_.back() == i)
                lineStarts_.setBack(i + 1);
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
    const auto stamp =
        std::clamp<qint64>(receivedAt - timeBase_, 0, std::numeric_limits<quint32>::max());
    // Line starts rise strictly, so only the last line can start at the end: it has no byte yet.
    const qsizetype withBytes = lineCount() - (lineStarts_.back() == size ? 1 : 0);
    while (lineTimes_.size() < withBytes)
        lineTimes_.push_back(stamp);
}

void ConsoleLog::populateAhead() {
    const char* data = bytes_.constData();
    const qsizetype size = bytes_.size();
    if (data != populatedData_) {
        // The block moved: count on nothing beyond the bytes (populating a page again is cheap).
        populatedData_ = data;
        populatedEnd_ = size;
    }
    populatedEnd_ = std::max(populatedEnd_, size);
    const qsizetype capacity = bytes_.capacity();
    if (capacity < 2 * PopulateStep || populatedEnd_ - size >= PopulateStep / 2 ||
        populatedEnd_ >= capacity || !populateKnown.load(std::memory_order_relaxed))
        return;
    const qsizetype end = std::min(capacity, populatedEnd_ + PopulateStep);
    static const auto page = static_cast<quintptr>(sysconf(_SC_PAGESIZE));
    // Whole pages inside the block only; the page holding the end of the bytes is touched already.
    const quintptr from =
        (reinterpret_cast<quintptr>(data) + populatedEnd_ + page - 1) & ~(page - 1);
    const quintptr to = (reinterpret_cast<quintptr>(data) + end) & ~(page - 1);
    populatedEnd_ = end;
    if (to <= from)
        return;
    // Where it fails the appends fault the pages in one by one, as without it.
    if (madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE) != 0 &&
        errno == EINVAL)
        populateKnown.store(false, std::memory_order_relaxed);
}

qint64 ConsoleLog::lineTime(qsizetype line) const {
    if (line < 0 || line >= lineTimes_.size())
        return -1;
    return timeBase_ + lineTimes_[line];
}

void ConsoleLog::clear() {
    bytes_.clear();
    bytes_.squeeze();
    populatedData_ = nullptr;
    populatedEnd_ = 0;
    lineStarts_.clear();
    lineStarts_.push_back(0);
    lineTimes_.clear();
}

qsizetype ConsoleLog::lineEnd(qsizetype line) const {
    if (line + 1 >= lineCount())
        return bytes_.size();
    const qsizetype start = lineStarts_[line];
    qsizetype end = lineStarts_[line + 1];
    if (end > start && bytes_[end - 1] == '\n')
        --end;
    if (end > start && bytes_[end - 1] == '\r')
        --end;
    return end;
}

qsizetype ConsoleLog::lineAt(qsizetype offset) const {
    return std::max<qsizetype>(0, lineStarts_.upperBound(offset) - 1);
}
