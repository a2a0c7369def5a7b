/*
 * Stores timestamped rows in chunks and answers range summaries and time searches over them. New
 * rows enter the full-detail store; thinning condenses its oldest whole steps, appends the result
 * to the thinned store and then drops the originals. Both stores are read as one index space with
 * the thinned rows first, so thinning or dropping rows shifts the indexes of those behind them.
 * The searches rely on rows being appended in time order.
 */
#include "trend/history.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace trend {

void Summary::add(float v, qint64 i) {
    if (!std::isfinite(v))
        return;
    if (firstI < 0) {
        *this = Summary{v, v, i, i, i, i};
        return;
    }
    // Strict comparisons here and below keep the earliest index when a value repeats.
    if (v < minV) {
        minV = v;
        minI = i;
    }
    if (v > maxV) {
        maxV = v;
        maxI = i;
    }
    lastI = i;
}

void Summary::add(const Summary& later) {
    if (later.firstI < 0)
        return;
    if (firstI < 0) {
        *this = later;
        return;
    }
    if (later.minV < minV) {
        minV = later.minV;
        minI = later.minI;
    }
    if (later.maxV > maxV) {
        maxV = later.maxV;
        maxI = later.maxI;
    }
    lastI = later.lastI;
}

void Rows::append(qint64 time, const Values& values) {
    // The position counts rows already dropped from the first chunk: with front_ 10 and size_ 118
    // it is 128, the first row of the second chunk.
    const std::size_t p = place(size_);
    if (p / kChunk == chunks_.size())
        chunks_.push_back(spare_ ? std::move(spare_) : std::make_unique<Chunk>());
    Chunk& c = *chunks_[p / kChunk];
    const std::size_t r = p % kChunk;
    const std::size_t b = r / kBlock;
    const auto o = static_cast<std::uint8_t>(r % kBlock);
    c.times[r] = time;
    for (int f = 0; f < kFields; ++f) {
        const float v = values[static_cast<std::size_t>(f)];
        c.values[f][r] = v;
        Packed& s = c.blocks[f][b];
        // A reused chunk still holds its old summaries, and a new one is zeroed, which would read
        // as a value at offset 0, so each block is reset at its first row.
        if (o == 0)
            s = Packed{0, 0, kNone, kNone, kNone, kNone};
        if (!std::isfinite(v))
            continue;
        if (s.firstO == kNone) {
            s = Packed{v, v, o, o, o, o};
            continue;
        }
        if (v < s.minV) {
            s.minV = v;
            s.minO = o;
        }
        if (v > s.maxV) {
            s.maxV = v;
            s.maxO = o;
        }
        s.lastO = o;
    }
    ++size_;
}

void Rows::dropFront(qsizetype n) {
    if (n >= size_) {
        clear();
        return;
    }
    if (n <= 0)
        return;
    front_ += n;
    size_ -= n;
    // Memory is released by whole chunks: front_ 100 plus 60 dropped rows gives 160, so one chunk
    // goes and front_ becomes 32.
    while (front_ >= kChunk) {
        spare_ = std::move(chunks_.front());
        chunks_.pop_front();
        front_ -= kChunk;
    }
}

void Rows::clear() {
    chunks_.clear();
    spare_.reset();
    front_ = 0;
    size_ = 0;
}

Summary Rows::summary(int field, qsizetype a, qsizetype b) const {
    Summary s;
    a = std::max<qsizetype>(a, 0);
    b = std::min(b, size_);
    qsizetype p = front_ + a;
    const qsizetype end = front_ + b;
    while (p < end) {
        const Chunk& c = *chunks_[static_cast<std::size_t>(p / kChunk)];
        const qsizetype r = p % kChunk;
        // Blocks align with positions, not row indexes. With front_ 10, rows [0, 200) are
        // positions 10 to 209: 10 to 63 are read singly, two blocks by summary, then 192 to 209
        // singly. Thus dropped rows in a block never count.
        if (p % kBlock == 0 && p + kBlock <= end) {
            // A whole block: its summary stands for its rows.
            const Packed& k = c.blocks[field][r / kBlock];
            if (k.firstO != kNone) {
                const qint64 at = p - front_;
                s.add(
                    Summary{k.minV, k.maxV, at + k.minO, at + k.maxO, at + k.firstO, at + k.lastO});
            }
            p += kBlock;
            continue;
        }
        // Row by row to the end of the block or of the stretch.
        const qsizetype stop = std::min(end, p - r % kBlock + kBlock);
        for (; p < stop; ++p)
            s.add(c.values[field][p % kChunk], p - front_);
    }
    return s;
}

qsizetype Rows::lowerBound(qint64 ms) const {
    qsizetype lo = 0, hi = size_;
    while (lo < hi) {
        const qsizetype mid = lo + (hi - lo) / 2;
        if (time(mid) < ms)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

std::size_t Rows::bytes() const {
    return (chunks_.size() + (spare_ ? 1 : 0)) * sizeof(Chunk);
}

namespace {

// Rounds toward minus infinity, so times before the epoch fall in the right step: -1 over 60000
// gives -1, not 0.
qint64 floorDiv(qint64 a, qint64 b) {
    return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0);
}

}  // namespace

bool History::thin(qint64 before, qint64 stepMs, qsizetype budget) {
    qsizetype looked = 0;
    while (!full_.empty()) {
        const qint64 stepEnd = (floorDiv(full_.time(0), stepMs) + 1) * stepMs;
        // A step is thinned only once it has ended by `before`, so it is never condensed in two
        // parts.
        if (stepEnd > before)
            return false;
        const qsizetype n = full_.lowerBound(stepEnd);
        // Checking `looked` first guarantees progress even when one step exceeds the budget.
        if (looked > 0 && looked + n > budget)
            return true;
        if (n <= 2) {
            Values row;
            for (qsizetype i = 0; i < n; ++i) {
                for (int f = 0; f < kFields; ++f)
                    row[static_cast<std::size_t>(f)] = full_.value(f, i);
                thinned_.append(full_.time(i), row);
            }
        } else {
            // The first row gets each field's extreme that came first, the second the other.
            Values first, second;
            for (int f = 0; f < kFields; ++f) {
                const Summary s = full_.summary(f, 0, n);
                const auto u = static_cast<std::size_t>(f);
                if (s.firstI < 0) {
                    first[u] = second[u] = std::numeric_limits<float>::quiet_NaN();
                } else if (s.minI <= s.maxI) {
                    first[u] = s.minV;
                    second[u] = s.maxV;
                } else {
                    first[u] = s.maxV;
                    second[u] = s.minV;
                }
            }
            // The rows take the step's outer times, not those of the extremes, which differ by
            // field; this keeps times ascending.
            thinned_.append(full_.time(0), first);
            thinned_.append(full_.time(n - 1), second);
        }
        full_.dropFront(n);
        looked += n;
    }
    return false;
}

void History::dropFront(qsizetype n) {
    const qsizetype t = thinned_.size();
    if (n <= t) {
        thinned_.dropFront(n);
        return;
    }
    thinned_.clear();
    full_.dropFront(n - t);
}

void History::clear() {
    thinned_.clear();
    full_.clear();
}

Summary History::summary(int field, qsizetype a, qsizetype b) const {
    const qsizetype t = thinned_.size();
    Summary s;
    if (a < t)
        s = thinned_.summary(field, a, std::min(b, t));
    if (b > t) {
        Summary later = full_.summary(field, std::max(a, t) - t, b - t);
        // An empty summary must keep its -1 indexes; shifted by t they would pass for real rows.
        if (later.firstI >= 0) {
            later.minI += t;
            later.maxI += t;
            later.firstI += t;
            later.lastI += t;
        }
        s.add(later);
    }
    return s;
}

qsizetype History::lowerBound(qint64 ms) const {
    const qsizetype t = thinned_.size();
    // With >=, a time shared by the last thinned and first full row finds the thinned one; if all
    // thinned rows are earlier, the result is t, the first full row.
    if (t > 0 && (full_.empty() || full_.time(0) >= ms))
        return thinned_.lowerBound(ms);
    return t + full_.lowerBound(ms);
}

}  // namespace trend
