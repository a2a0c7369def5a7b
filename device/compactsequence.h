#pragma once

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <deque>

// A sequence of 64-bit values that mostly grow by small steps, held in about two bytes a value.
//
// Values sit in blocks of BlockSize. A block keeps its first value whole and every later value as
// a 16-bit step up from a reference: the block's first value, or the last value in the block
// that was kept whole before it. A value below its reference, or more than 65534 above it, is
// kept whole in a side list ordered by position (its step reads `Whole`) and becomes the
// reference for the values after it. So a block whose values stay within 65534 above its first
// (256 line starts of lines shorter than 256 bytes on average; times within a minute) costs two
// bytes a value and some 40 bytes for the block; each value kept whole costs 9 bytes more, and
// every value reads back exactly.
//
// Reading a value is O(1) in a block without whole values and O(log k) in one with k of them.
// Appending never moves what is held: blocks and whole values live in deques, so a long
// sequence passing a doubling costs no copy and no stall.
class CompactSequence {
  public:
    static constexpr qsizetype BlockSize = 256;

    CompactSequence() = default;
    CompactSequence(const CompactSequence&) = default;
    CompactSequence& operator=(const CompactSequence&) = default;

    qsizetype size() const { return size_; }
    bool empty() const { return size_ == 0; }

    qint64 operator[](qsizetype i) const {
        const Block& block = blocks_[static_cast<size_t>(i / BlockSize)];
        const auto pos = static_cast<int>(i % BlockSize);
        const quint16 step = block.steps[pos];
        if (step != Whole && !block.hasWhole)
            return block.first + step;
        // The last whole value at or before `pos` in this block, if any, is the reference.
        const auto from = wholePos_.begin() + block.firstWhole;
        const auto to = wholePos_.begin() + wholeEnd(i / BlockSize);
        const auto it = std::upper_bound(from, to, static_cast<quint8>(pos));
        if (it == from)
            return block.first + step;
        const qint64 reference = wholeValue_[static_cast<size_t>(it - 1 - wholePos_.begin())];
        return step == Whole ? reference : reference + step;
    }

    qint64 back() const { return back_; }

    void push_back(qint64 value) {
        const auto pos = static_cast<int>(size_ % BlockSize);
        if (pos == 0) {
            Block& block = blocks_.emplace_back();
            block.first = value;
            block.firstWhole = static_cast<qsizetype>(wholePos_.size());
            block.steps[0] = 0;
            reference_ = value;
        } else {
            store(blocks_.back(), pos, value);
        }
        back_ = value;
        ++size_;
    }

    // Replaces the last value.
    void setBack(qint64 value) {
        Block& block = blocks_.back();
        const auto pos = static_cast<int>((size_ - 1) % BlockSize);
        if (pos == 0) {
            block.first = value;
            reference_ = value;
        } else if (block.steps[pos] == Whole) {
            wholeValue_.back() = value;
            reference_ = value;
        } else {
            store(block, pos, value);
        }
        back_ = value;
    }

    // Empties the sequence and gives its memory back.
    void clear() {
        std::deque<Block>().swap(blocks_);
        std::deque<quint8>().swap(wholePos_);
        std::deque<qint64>().swap(wholeValue_);
        size_ = 0;
        back_ = 0;
        reference_ = 0;
    }

    // The first index whose value is greater than `value` (size() if none), for a sequence that
    // never falls.
    qsizetype upperBound(qint64 value) const {
        const auto block = std::upper_bound(blocks_.begin(), blocks_.end(), value,
                                            [](qint64 v, const Block& b) { return v < b.first; });
        if (block == blocks_.begin())
            return 0;
        qsizetype lo = (block - blocks_.begin() - 1) * BlockSize + 1;
        qsizetype hi = std::min(size_, lo - 1 + BlockSize);
        while (lo < hi) {
            const qsizetype mid = lo + (hi - lo) / 2;
            if ((*this)[mid] > value)
                hi = mid;
            else
                lo = mid + 1;
        }
        return lo;
    }

  private:
    static constexpr quint16 Whole = 0xffff;

    struct Block {
        qint64 first = 0;
        // Index in wholePos_/wholeValue_ of this block's first whole value.
        qsizetype firstWhole = 0;
        bool hasWhole = false;
        std::array<quint16, BlockSize> steps{};
    };

    qsizetype wholeEnd(qsizetype block) const {
        return block + 1 < static_cast<qsizetype>(blocks_.size())
                   ? blocks_[static_cast<size_t>(block + 1)].firstWhole
                   : static_cast<qsizetype>(wholePos_.size());
    }

    // Stores `value` at `pos` (> 0) of the last block, as a step from reference_ or whole.
    void store(Block& block, int pos, qint64 value) {
        // Compared unsigned: a value below the reference wraps to a large step and is kept whole.
        const quint64 step = static_cast<quint64>(value) - static_cast<quint64>(reference_);
        if (step < Whole) {
            block.steps[pos] = static_cast<quint16>(step);
            return;
        }
        block.steps[pos] = Whole;
        block.hasWhole = true;
        wholePos_.push_back(static_cast<quint8>(pos));
        wholeValue_.push_back(value);
        reference_ = value;
    }

    std::deque<Block> blocks_;
    std::deque<quint8> wholePos_;  // position in its block, ascending within a block
    std::deque<qint64> wholeValue_;
    qsizetype size_ = 0;
    qint64 back_ = 0;
    qint64 reference_ = 0;  // what the next value of the last block is a step from
};
