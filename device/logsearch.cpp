#include "device/logsearch.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstring>
#include <vector>

#include "device/consolelog.h"

namespace {

// Beyond this many matches their places are not kept (8 MB): the count goes on alone.
constexpr std::size_t kMaxPlaces = 1 << 20;
constexpr qsizetype kStepBytes = 256 * 1024;
constexpr qsizetype kFoldBlock = 64 * 1024;

unsigned char fold(unsigned char c) {
    // Branch-free, so the folding loop is vectorised.
    return static_cast<unsigned char>(c | ((static_cast<unsigned char>(c - 'A') < 26) << 5));
}

}  // namespace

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
    // Either case: the log is folded a block at a time into a buffer and searched there for the
    // folded needle, so the cost is that of two passes whatever the needle is.
    QByteArray folded(needle);
    for (char& c : folded)
        c = static_cast<char>(fold(static_cast<unsigned char>(c)));
    static thread_local std::vector<unsigned char> buffer(kFoldBlock + 4096);
    const auto* d = reinterpret_cast<const unsigned char*>(data);
    // Blocks grow from small, so a match close by costs little and a far one no more than twice.
    qsizetype block = 256;
    for (qsizetype start = from; to - start >= n;
         start += block, block = std::min(2 * block, kFoldBlock)) {
        // Each block reaches n - 1 bytes into the next, for a match across their border.
        const qsizetype size = std::min<qsizetype>(to - start, block + n - 1);
        if (buffer.size() < static_cast<std::size_t>(size))
            buffer.resize(size);
        unsigned char* out = buffer.data();
        for (qsizetype k = 0; k < size; ++k)
            out[k] = fold(d[start + k]);
        const void* hit =
            ::memmem(out, static_cast<size_t>(size), folded.constData(), static_cast<size_t>(n));
        if (hit)
            return start + (static_cast<const unsigned char*>(hit) - out);
    }
    return -1;
}

void LogSearch::setNeedle(const QByteArray& needle, bool caseSensitive) {
    needle_ = needle;
    caseSensitive_ = caseSensitive;
    restart();
}

void LogSearch::setHidden(std::function<bool(qsizetype, qsizetype)> hidden) {
    hidden_ = std::move(hidden);
    restart();
}

void LogSearch::restart() {
    seek_.active = false;
    counted_ = 0;
    count_ = 0;
    places_.clear();
    placesComplete_ = true;
}

qsizetype LogSearch::next(qsizetype from) const {
    qsizetype at = std::max<qsizetype>(0, from);
    while ((at = findBytes(log_->data(), at, log_->size(), needle_, caseSensitive_)) >= 0 &&
           isHidden(at))
        ++at;
    return at;
}

qsizetype LogSearch::lastShownIn(qsizetype from, qsizetype end) const {
    // Hidden matches are rare, and telling them costs: only the last ones are asked about.
    const char* data = log_->data();
    std::vector<qsizetype> found;
    for (qsizetype at = findBytes(data, from, end, needle_, caseSensitive_); at >= 0;
         at = findBytes(data, at + 1, end, needle_, caseSensitive_))
        found.push_back(at);
    for (auto it = found.rbegin(); it != found.rend(); ++it)
        if (!isHidden(*it))
            return *it;
    return -1;
}

qsizetype LogSearch::previous(qsizetype before) const {
    // Backwards in windows of growing size, keeping the last match found in the nearest window.
    const qsizetype n = needle_.size();
    if (n == 0)
        return -1;
    qsizetype end = std::min(before + n - 1, log_->size());  // matches must start before `before`
    qsizetype window = 64 * 1024;
    while (end > 0) {
        const qsizetype start = std::max<qsizetype>(0, end - window);
        if (const qsizetype last = lastShownIn(start, end); last >= 0)
            return last;
        if (start == 0)
            break;
        end = start + n - 1;
        window *= 2;
    }
    return -1;
}

void LogSearch::seek(qsizetype from, bool forwards) {
    seek_ = Seek{!needle_.isEmpty(), forwards, false, 0, 0};
    seek_.origin = seek_.at = std::clamp<qsizetype>(from, 0, log_->size());
}

qsizetype LogSearch::seekStep(int budgetMs) {
    if (!seek_.active)
        return kNone;
    QElapsedTimer clock;
    clock.start();
    const char* data = log_->data();
    const qsizetype n = needle_.size();
    for (;;) {
        const qsizetype size = log_->size();
        if (seek_.forwards) {
            // Up to the end, then from the top up to where it began.
            const qsizetype stop = seek_.wrapped ? std::min(seek_.origin, size) : size;
            const qsizetype limit = std::min(stop, seek_.at + kStepBytes);
            const qsizetype end = std::min(size, limit + n - 1);
            for (qsizetype at = findBytes(data, seek_.at, end, needle_, caseSensitive_);
                 at >= 0 && at < limit;
                 at = findBytes(data, at + 1, end, needle_, caseSensitive_)) {
                if (!isHidden(at)) {
                    seek_.active = false;
                    return at;
                }
            }
            seek_.at = limit;
            if (limit >= stop) {
                if (seek_.wrapped || seek_.origin == 0) {
                    seek_.active = false;
                    return kNone;
                }
                seek_.wrapped = true;
                seek_.at = 0;
            }
        } else {
            // Down to the top, then from the end down to where it began.
            const qsizetype stop = seek_.wrapped ? seek_.origin : 0;
            const qsizetype start = std::max(stop, seek_.at - kStepBytes);
            if (start < seek_.at) {
                const qsizetype last = lastShownIn(start, std::min(size, seek_.at + n - 1));
                if (last >= 0) {
                    seek_.active = false;
                    return last;
                }
            }
            seek_.at = start;
            if (start <= stop) {
                if (seek_.wrapped || seek_.origin >= size) {
                    seek_.active = false;
                    return kNone;
                }
                seek_.wrapped = true;
                seek_.at = size;
            }
        }
        if (clock.elapsed() >= budgetMs)
            return kStillLooking;
    }
}

bool LogSearch::counting() const {
    return !needle_.isEmpty() && counted_ + needle_.size() <= log_->size();
}

bool LogSearch::countStep(int budgetMs) {
    QElapsedTimer clock;
    clock.start();
    const char* data = log_->data();
    const qsizetype n = needle_.size();
    while (counting()) {
        const qsizetype limit = std::min(log_->size(), counted_ + kStepBytes);
        int sinceClock = 0;
        for (qsizetype at = findBytes(data, counted_, limit, needle_, caseSensitive_); at >= 0;
             at = findBytes(data, counted_, limit, needle_, caseSensitive_)) {
            // Very many matches in a step (and each asked whether it is hidden) take long: the
            // step ends within its budget all the same, and goes on from here next time.
            if (++sinceClock == 4096) {
                sinceClock = 0;
                if (clock.elapsed() >= budgetMs)
                    return counting();
            }
            counted_ = at + 1;
            if (isHidden(at))
                continue;
            ++count_;
            if (placesComplete_ && places_.size() < kMaxPlaces)
                places_.push_back(at);
            else
                placesComplete_ = false;
        }
        // A match that may still end past `limit` is looked for in the next step.
        counted_ = std::max(counted_, limit - n + 1);
        if (limit == log_->size() || clock.elapsed() >= budgetMs)
            break;
    }
    return counting();
}

qsizetype LogSearch::ordinal(qsizetype offset) const {
    if (!placesComplete_ || offset >= counted_)
        return 0;
    const auto it = std::lower_bound(places_.begin(), places_.end(), offset);
    return (it != places_.end() && *it == offset) ? (it - places_.begin()) + 1 : 0;
}
