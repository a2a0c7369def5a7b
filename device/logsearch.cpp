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
    counted_ = 0;
    count_ = 0;
    places_.clear();
    placesComplete_ = true;
}

qsizetype LogSearch::next(qsizetype from) const {
    qsizetype at = std::max<qsizetype>(0, from);
    while ((at = findBytes(log_->bytes().constData(), at, log_->size(), needle_, caseSensitive_)) >=
               0 &&
           isHidden(at))
        ++at;
    return at;
}

qsizetype LogSearch::previous(qsizetype before) const {
    // Backwards in windows of growing size, keeping the last match found in the nearest window.
    const char* data = log_->bytes().constData();
    const qsizetype n = needle_.size();
    if (n == 0)
        return -1;
    qsizetype end = std::min(before + n - 1, log_->size());  // matches must start before `before`
    qsizetype window = 64 * 1024;
    while (end > 0) {
        const qsizetype start = std::max<qsizetype>(0, end - window);
        qsizetype last = -1;
        for (qsizetype at = findBytes(data, start, end, needle_, caseSensitive_); at >= 0;
             at = findBytes(data, at + 1, end, needle_, caseSensitive_)) {
            if (!isHidden(at))
                last = at;
        }
        if (last >= 0)
            return last;
        if (start == 0)
            break;
        end = start + n - 1;
        window *= 2;
    }
    return -1;
}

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
