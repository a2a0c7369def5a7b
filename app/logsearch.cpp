/*
 * Finds a needle in a byte log, forwards, backwards and as a running count. findNeedle turns typed
 * text into bytes, setNeedle stores them and starts the count anew, and findBytes does the
 * matching for next, previous and countStep. Counting is spread over repeated countStep calls,
 * which resume at counted_ and collect the places that ordinal looks up.
 */
#include "app/logsearch.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstring>

#include "app/consolelog.h"

namespace {

// Beyond this many matches their places are not kept (8 MB): the count goes on alone.
constexpr std::size_t kMaxPlaces = 1 << 20;
constexpr qsizetype kStepBytes = 256 * 1024;

// Folds ASCII only: other bytes stay as they are, so accented letters in UTF-8 match in their
// exact case alone.
unsigned char fold(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}

}  // namespace

// The symbols picturing control characters become those characters, so a typed U+240D searches for
// byte 0x0D.
QByteArray findNeedle(const QString& typed) {
    QString text = typed;
    for (QChar& ch : text) {
        const char16_t u = ch.unicode();
        if (u >= 0x2400 && u <= 0x241F)
            ch = QChar(u - 0x2400);
        else if (u == 0x2421)
            ch = QChar(0x7F);
    }
    return text.toUtf8();
}

// A match must lie wholly inside [from, to). The result is an offset from `data`, not from `from`;
// -1 means no match or an empty needle.
qsizetype findBytes(const char* data, qsizetype from, qsizetype to, const QByteArray& needle,
                    bool caseSensitive) {
    const qsizetype n = needle.size();
    if (n == 0 || from < 0 || to - from < n)
        return -1;
    if (caseSensitive) {
        const void* hit = ::memmem(data + from, static_cast<size_t>(to - from), needle.constData(),
                                   static_cast<size_t>(n));
        return hit ? static_cast<const char*>(hit) - data : -1;
    }
    // Either case: candidates come from memchr on one byte of the needle that has no case, or
    // else on both cases of its first letter; each candidate is then compared folded.
    const auto* d = reinterpret_cast<const unsigned char*>(data);
    const auto* p = reinterpret_cast<const unsigned char*>(needle.constData());
    const auto isLetter = [](unsigned char c) {
        const unsigned char l = c | 0x20;
        return l >= 'a' && l <= 'z';
    };
    qsizetype anchor = 0;
    while (anchor < n && isLetter(p[anchor]))
        ++anchor;
    const bool caseless = anchor < n;
    if (!caseless)
        anchor = 0;
    const unsigned char lower = fold(p[anchor]);
    const unsigned char upper = caseless ? lower : static_cast<unsigned char>(lower - ('a' - 'A'));
    const auto matchesAt = [&](qsizetype at) {
        for (qsizetype k = 0; k < n; ++k)
            if (fold(d[at + k]) != fold(p[k]))
                return false;
        return true;
    };
    // Next place of each case of the anchor byte at or after `from`, or `end`.
    const unsigned char* const end = d + to - (n - 1 - anchor);
    // For the needle "ok:1" n is 4 and anchor 2, so `end` lies at to - 1: an anchor byte at to - 2
    // just leaves room for the last byte.
    const auto scan = [&](const unsigned char* from, unsigned char c) {
        if (from >= end)
            return end;
        const void* hit = std::memchr(from, c, static_cast<size_t>(end - from));
        return hit ? static_cast<const unsigned char*>(hit) : end;
    };
    const unsigned char* nextLower = scan(d + from + anchor, lower);
    const unsigned char* nextUpper = caseless ? end : scan(d + from + anchor, upper);
    while (true) {
        const unsigned char* hit = std::min(nextLower, nextUpper);
        if (hit >= end)
            return -1;
        const qsizetype at = (hit - d) - anchor;
        if (matchesAt(at))
            return at;
        // Only the pointer just used moves on; the other still marks its next candidate, so that
        // stretch is not scanned again.
        if (hit == nextLower)
            nextLower = scan(hit + 1, lower);
        else
            nextUpper = scan(hit + 1, upper);
    }
}

void LogSearch::setNeedle(const QByteArray& needle, bool caseSensitive) {
    needle_ = needle;
    caseSensitive_ = caseSensitive;
    restart();
}

// counted_ only moves forward, so a count holds only while the bytes before it stay unchanged;
// otherwise it must begin again here.
void LogSearch::restart() {
    counted_ = 0;
    count_ = 0;
    places_.clear();
    placesComplete_ = true;
}

// A match starting exactly at `from` is returned, so stepping on from a match needs its offset
// plus one.
qsizetype LogSearch::next(qsizetype from) const {
    return findBytes(log_->bytes().constData(), std::max<qsizetype>(0, from), log_->size(), needle_,
                     caseSensitive_);
}

qsizetype LogSearch::previous(qsizetype before) const {
    // Backwards in windows of growing size, keeping the last match found in the nearest window.
    const char* data = log_->bytes().constData();
    const qsizetype n = needle_.size();
    if (n == 0)
        return -1;
    // With `before` 10 and n 3 this is 12, so the last possible match starts at 9.
    qsizetype end = std::min(before + n - 1, log_->size());  // matches must start before `before`
    qsizetype window = 64 * 1024;
    while (end > 0) {
        const qsizetype start = std::max<qsizetype>(0, end - window);
        qsizetype last = -1;
        for (qsizetype at = findBytes(data, start, end, needle_, caseSensitive_); at >= 0;
             at = findBytes(data, at + 1, end, needle_, caseSensitive_))
            last = at;
        if (last >= 0)
            return last;
        if (start == 0)
            break;
        // The next window reaches n - 1 bytes into this one, to catch a match that straddles the
        // border.
        end = start + n - 1;
        window *= 2;
    }
    return -1;
}

// True while a needle still fits after counted_. With 5 needle bytes and a log of 1000 fully
// searched, counted_ is 996 and this is false until the log grows.
bool LogSearch::counting() const {
    return !needle_.isEmpty() && counted_ + needle_.size() <= log_->size();
}

bool LogSearch::countStep(int budgetMs) {
    QElapsedTimer clock;
    clock.start();
    const char* data = log_->bytes().constData();
    const qsizetype n = needle_.size();
    while (counting()) {
        const qsizetype limit = std::min(log_->size(), counted_ + kStepBytes);
        for (qsizetype at = findBytes(data, counted_, limit, needle_, caseSensitive_); at >= 0;
             at = findBytes(data, counted_, limit, needle_, caseSensitive_)) {
            ++count_;
            if (placesComplete_ && places_.size() < kMaxPlaces)
                places_.push_back(at);
            else
                placesComplete_ = false;
            // Skipping the whole match keeps counted matches from overlapping: "aa" in "aaaa"
            // counts 2, at 0 and 2.
            counted_ = at + n;
        }
        // A match that may still end past `limit` is looked for in the next step.
        counted_ = std::max(counted_, limit - n + 1);
        // The clock is read only after a slice, so a budget of 0 still searches one.
        if (limit == log_->size() || clock.elapsed() >= budgetMs)
            break;
    }
    return counting();
}

qsizetype LogSearch::ordinal(qsizetype offset) const {
    if (!placesComplete_ || offset >= counted_)
        return 0;
    // The binary search relies on places being added in ascending order. With places 4, 10 and 25,
    // offset 10 gives 2; 0 means no known number.
    const auto it = std::lower_bound(places_.begin(), places_.end(), offset);
    return (it != places_.end() && *it == offset) ? (it - places_.begin()) + 1 : 0;
}
