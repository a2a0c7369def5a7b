#include "device/consolelog.h"

#include <sys/mman.h>
#include <unistd.h>

#include <QDateTime>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <limits>
#include <new>

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

namespace {

// The address space a log asks for first: far beyond any log a session gathers (a day of a
// device sending at full line speed is about 1 GB), and costing nothing until it is used. Where
// the system gives less (a limit on address space), the most it gives.
constexpr qsizetype kReservation = qsizetype(64) << 30;
constexpr qsizetype kSmallestReservation = qsizetype(64) << 20;

// How far ahead of the appends the bytes are made usable and their pages present, and in what
// steps. A first write to a fresh page costs a page fault; one madvise for a megabyte of them
// costs about half of their faults. Never more than a step ahead: the rest of the reservation
// stays untouched, neither resident nor counted as committed memory.
constexpr qsizetype kStep = qsizetype(1) << 20;

// Cleared when the kernel does not know MADV_POPULATE_WRITE (before Linux 5.14).
std::atomic<bool> populateKnown{true};

qsizetype pageSize() {
    static const auto page = static_cast<qsizetype>(sysconf(_SC_PAGESIZE));
    return page;
}

qsizetype roundUp(qsizetype n, qsizetype to) {
    return (n + to - 1) / to * to;
}

// An inaccessible range of at least `wanted` bytes (halved down to `least` where the system
// refuses more); null when not even `least` is given.
char* reserveRange(qsizetype wanted, qsizetype least, qsizetype* got) {
    for (qsizetype size = wanted; size >= least; size /= 2) {
        void* p = ::mmap(nullptr, static_cast<size_t>(size), PROT_NONE,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (p != MAP_FAILED) {
            *got = size;
            return static_cast<char*>(p);
        }
    }
    return nullptr;
}

}  // namespace

qsizetype ConsoleLog::reservationLimit() {
    return kReservation;
}

ConsoleLog::ConsoleLog() {
    lineStarts_.push_back(0);
}

ConsoleLog::~ConsoleLog() {
    if (base_)
        ::munmap(base_, static_cast<size_t>(reserved_));
}

void ConsoleLog::reserve(qsizetype needed) {
    // One byte more than the bytes: a zero after them, as a QByteArray has.
    const qsizetype least = roundUp(needed + 1, pageSize());
    if (least <= reserved_)
        return;
    qsizetype got = 0;
    char* range = reserveRange(std::max(kReservation, 2 * reserved_),
                               std::max(kSmallestReservation, least), &got);
    if (!range)
        range = reserveRange(least, least, &got);
    if (!range)
        throw std::bad_alloc();
    if (base_) {
        // Only a log beyond its whole reservation gets here: the one move in its life.
        if (::mprotect(range, static_cast<size_t>(committed_), PROT_READ | PROT_WRITE) != 0) {
            ::munmap(range, static_cast<size_t>(got));
            throw std::bad_alloc();
        }
        std::memcpy(range, base_, static_cast<size_t>(size_));
        ::munmap(base_, static_cast<size_t>(reserved_));
    }
    base_ = range;
    reserved_ = got;
    populated_ = std::min(populated_, size_);
}

void ConsoleLog::commit(qsizetype needed) {
    // Usable up to a step beyond what is needed, in whole steps, so that most appends change
    // nothing here and the next step is ready before the bytes reach it.
    if (needed + 1 + kStep / 2 > committed_) {
        const qsizetype to =
            std::min(reserved_, std::max(roundUp(needed + 1 + kStep, kStep), committed_));
        if (to > committed_) {
            if (::mprotect(base_ + committed_, static_cast<size_t>(to - committed_),
                           PROT_READ | PROT_WRITE) != 0)
                throw std::bad_alloc();
            committed_ = to;
        }
    }
    if (committed_ < needed + 1)
        throw std::bad_alloc();
    // The pages of the next step are made present in one call rather than faulted in one by
    // one by the appends; the page holding the end of the bytes is present already.
    if (populated_ - needed >= kStep / 2 || !populateKnown.load(std::memory_order_relaxed))
        return;
    const qsizetype from = roundUp(std::max(populated_, needed), pageSize());
    const qsizetype to = std::min(committed_, from + kStep);
    populated_ = to;
    if (to > from &&
        ::madvise(base_ + from, static_cast<size_t>(to - from), MADV_POPULATE_WRITE) != 0 &&
        errno == EINVAL)
        populateKnown.store(false, std::memory_order_relaxed);
}

void ConsoleLog::append(QByteArrayView bytes, qint64 receivedAt) {
    if (bytes.isEmpty())
        return;
    const qsizetype base = size_;
    const qsizetype size = base + bytes.size();
    reserve(size);
    commit(size);
    std::memcpy(base_ + base, bytes.data(), static_cast<size_t>(bytes.size()));
    size_ = size;
    view_ = QByteArray::fromRawData(base_, size_);
    const char* data = base_;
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

qint64 ConsoleLog::lineTime(qsizetype line) const {
    if (line < 0 || line >= lineTimes_.size())
        return -1;
    return timeBase_ + lineTimes_[line];
}

void ConsoleLog::clear() {
    // The pages go back to the system and read as zeros; the range stays for what comes next.
    if (base_ && committed_ > 0)
        ::madvise(base_, static_cast<size_t>(committed_), MADV_DONTNEED);
    size_ = 0;
    populated_ = 0;
    view_ = QByteArray();
    lineStarts_.clear();
    lineStarts_.push_back(0);
    lineTimes_.clear();
    automaticLines_.clear();
}

qsizetype ConsoleLog::lineEnd(qsizetype line) const {
    if (line + 1 >= lineCount())
        return size_;
    const qsizetype start = lineStarts_[line];
    qsizetype end = lineStarts_[line + 1];
    if (end > start && base_[end - 1] == '\n')
        --end;
    if (end > start && base_[end - 1] == '\r')
        --end;
    return end;
}

qsizetype ConsoleLog::lineAt(qsizetype offset) const {
    return std::max<qsizetype>(0, lineStarts_.upperBound(offset) - 1);
}

void ConsoleLog::markAutomatic(qsizetype from, qsizetype to) {
    from = std::clamp<qsizetype>(from, 0, size_);
    to = std::clamp<qsizetype>(to, from, size_);
    if (to <= from)
        return;
    qsizetype first = lineAt(from);
    if (lineStart(first) < from)
        ++first;  // the line begins with other bytes: it stays as it is
    // The lines that end by `to`: those before the line holding it.
    automaticLines_.add(first, lineAt(to));
}
