#pragma once

#include <QtGlobal>
#include <array>
#include <cstdint>
#include <deque>
#include <memory>

#include "protocol/readings.h"

namespace trend {

inline constexpr int kFields = protocol::kReadingsFieldCount;

// The smallest and largest value of a stretch of one series, and where they and its first and
// last values are (-1 everywhere for a stretch of gaps only).
struct Summary {
    float minV = 0, maxV = 0;
    qint64 minI = -1, maxI = -1, firstI = -1, lastI = -1;

    // Adds the value at `i`, which follows everything summarized; a gap (NaN, an infinity)
    // changes nothing.
    void add(float v, qint64 i);
    // Adds a summary of what follows everything summarized.
    void add(const Summary& later);
};

// Timestamped rows of one value per field, in fixed-size chunks: a row added never moves, and
// adding one copies nothing that is held (a new chunk is taken when the last one is full). Rows
// go only from the front. Each block of kBlock rows keeps a summary per field, so a summary over
// a long stretch reads a few of them instead of every row.
class Rows {
  public:
    static constexpr int kChunk = 128;  // rows a chunk holds
    static constexpr int kBlock = 64;   // rows a kept summary covers
    static_assert(kChunk % kBlock == 0 && kBlock < 255);
    using Values = std::array<float, kFields>;

    Rows() = default;
    Rows(const Rows&) = delete;
    Rows& operator=(const Rows&) = delete;

    qsizetype size() const { return size_; }
    bool empty() const { return size_ == 0; }
    qint64 time(qsizetype i) const {
        const std::size_t p = place(i);
        return chunks_[p / kChunk]->times[p % kChunk];
    }
    float value(int field, qsizetype i) const {
        const std::size_t p = place(i);
        return chunks_[p / kChunk]->values[field][p % kChunk];
    }

    void append(qint64 time, const Values& values);
    // Takes away the first `n` rows (all of them when `n` is size() or more).
    void dropFront(qsizetype n);
    void clear();

    // The summary of `field` over the rows [a, b).
    Summary summary(int field, qsizetype a, qsizetype b) const;
    // The first row at or after `ms` (size() when there is none); times never go back.
    qsizetype lowerBound(qint64 ms) const;
    // Bytes taken by the chunks held.
    std::size_t bytes() const;

  private:
    // A block's summary in the chunk: offsets in the block, kNone for none.
    struct Packed {
        float minV, maxV;
        std::uint8_t minO, maxO, firstO, lastO;
    };
    static constexpr std::uint8_t kNone = 255;
    struct Chunk {
        qint64 times[kChunk];
        float values[kFields][kChunk];
        Packed blocks[kFields][kChunk / kBlock];
    };
    std::size_t place(qsizetype i) const { return static_cast<std::size_t>(front_ + i); }

    std::deque<std::unique_ptr<Chunk>> chunks_;
    std::unique_ptr<Chunk> spare_;  // the last chunk emptied, taken again before a new one
    qsizetype front_ = 0;           // rows already gone from the first chunk
    qsizetype size_ = 0;
};

// The history of one device's readings: older rows thinned, then the rows in full detail, one
// sequence in time order to whoever reads it.
class History {
  public:
    using Values = Rows::Values;

    qsizetype size() const { return thinned_.size() + full_.size(); }
    qint64 time(qsizetype i) const {
        const qsizetype t = thinned_.size();
        return i < t ? thinned_.time(i) : full_.time(i - t);
    }
    float value(int field, qsizetype i) const {
        const qsizetype t = thinned_.size();
        return i < t ? thinned_.value(field, i) : full_.value(field, i - t);
    }
    // How many of the first rows are thinned ones.
    qsizetype thinnedRows() const { return thinned_.size(); }

    void append(qint64 time, const Values& values) { full_.append(time, values); }
    // Thins the rows in full detail older than `before`: each whole `stepMs` of them (counted
    // from the epoch) becomes at most two rows, at the times of its first and last row, holding
    // for each field its smallest and largest value in the order they came. A step of one or
    // two rows stays as it is. Looks at no more than `budget` rows, unless the first step alone
    // holds more; returns whether rows are left to thin.
    bool thin(qint64 before, qint64 stepMs, qsizetype budget);
    // Takes away the first `n` rows.
    void dropFront(qsizetype n);
    void clear();

    Summary summary(int field, qsizetype a, qsizetype b) const;
    qsizetype lowerBound(qint64 ms) const;
    std::size_t bytes() const { return thinned_.bytes() + full_.bytes(); }

  private:
    Rows thinned_, full_;
};

}  // namespace trend
