#pragma once

#include <QtGlobal>
#include <algorithm>
#include <deque>

// A set of indices (lines of the log, entries of the transcript) kept as runs [first, end) that
// are added in rising order, as the log grows: a run starts at or after the end of the last one.
// Counting and stepping over them is O(log runs); adding never moves what is held.
class IndexRuns {
  public:
    // Adds [first, end); a run that starts before the end of the last one is cut to start there.
    void add(qsizetype first, qsizetype end) {
        if (!runs_.empty())
            first = std::max(first, runs_.back().end);
        if (end <= first)
            return;
        if (!runs_.empty() && runs_.back().end == first) {
            runs_.back().end = end;
        } else {
            const qsizetype before = runs_.empty() ? 0 : runs_.back().before + runs_.back().size();
            runs_.push_back({first, end, before});
        }
    }
    void clear() { std::deque<Run>().swap(runs_); }
    bool empty() const { return runs_.empty(); }
    // How many indices are in the set.
    qsizetype total() const {
        return runs_.empty() ? 0 : runs_.back().before + runs_.back().size();
    }

    // How many indices below `i` are in the set.
    qsizetype countBefore(qsizetype i) const {
        const auto it = runAfter(i);
        if (it == runs_.begin())
            return 0;
        const Run& r = *(it - 1);
        return r.before + std::min(i, r.end) - r.first;
    }
    bool contains(qsizetype i) const {
        const auto it = runAfter(i);
        return it != runs_.begin() && i < (it - 1)->end;
    }
    // The first index at or after `i` that is not in the set.
    qsizetype nextOutside(qsizetype i) const {
        const auto it = runAfter(i);
        return it != runs_.begin() && i < (it - 1)->end ? (it - 1)->end : i;
    }
    // The last index at or before `i` that is not in the set; -1 when there is none.
    qsizetype previousOutside(qsizetype i) const {
        const auto it = runAfter(i);
        return it != runs_.begin() && i < (it - 1)->end ? (it - 1)->first - 1 : i;
    }
    // The index of the `n`-th (from 0) index that is not in the set.
    qsizetype nthOutside(qsizetype n) const {
        // The runs that start before the answer are those whose first index, less the indices in
        // the set before them, is at most n.
        const auto it =
            std::upper_bound(runs_.begin(), runs_.end(), n,
                             [](qsizetype v, const Run& r) { return v < r.first - r.before; });
        if (it == runs_.begin())
            return n;
        const Run& r = *(it - 1);
        return n + r.before + r.size();
    }

  private:
    struct Run {
        qsizetype first;
        qsizetype end;
        qsizetype before;  // indices in the set before this run
        qsizetype size() const { return end - first; }
    };
    // The first run that starts after `i`.
    std::deque<Run>::const_iterator runAfter(qsizetype i) const {
        return std::upper_bound(runs_.begin(), runs_.end(), i,
                                [](qsizetype v, const Run& r) { return v < r.first; });
    }

    std::deque<Run> runs_;
};
