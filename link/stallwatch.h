#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

// Watches a write queue for a device that stopped taking bytes: a queue that has not moved for
// the stall time is stalled, reported again each time its count changes while it stays so, and
// the first move after that ends the stall.
class StallWatch {
  public:
    enum class Change { None, Stalled, Resumed };

    // Bytes went out (or a write started the queue).
    void moved() { lastMove_.start(); }
    // Forgets a stall, as a new connection does.
    void reset() { stalledAt_ = -1; }
    // What changed, given the bytes waiting now; Stalled is raised with `waiting` as its count.
    Change check(qint64 waiting, qint64 stallMs) {
        if (waiting > 0 && lastMove_.elapsed() >= stallMs) {
            if (stalledAt_ == waiting)
                return Change::None;
            stalledAt_ = waiting;
            return Change::Stalled;
        }
        if (stalledAt_ < 0)
            return Change::None;
        stalledAt_ = -1;
        return Change::Resumed;
    }

  private:
    QElapsedTimer lastMove_;
    qint64 stalledAt_ = -1;  // the count last reported stalled; -1: not stalled
};
