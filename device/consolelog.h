#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

#include "device/compactsequence.h"
#include "device/indexruns.h"

// Everything the device sent since the log was last emptied, byte for byte, with the start of
// each line indexed: "\r\n", "\n" and a lone "\r" each end one line. Appending costs what arrived;
// nothing ever reads the whole log back.
//
// The bytes live in one range of address space reserved when the first byte arrives and made
// usable a step at a time as the log grows, so they never move: an append never copies or remaps
// what is held, whatever the log's size, and the bytes before size() never change until clear().
// A reader on another thread may read [0, n) of data() for an n it was given, while appends go on.
class ConsoleLog {
  public:
    ConsoleLog();
    ~ConsoleLog();
    ConsoleLog(const ConsoleLog&) = delete;
    ConsoleLog& operator=(const ConsoleLog&) = delete;

    // `receivedAt` is the wall clock of the read, in ms since the epoch (now when omitted).
    void append(QByteArrayView bytes, qint64 receivedAt = -1);
    void clear();

    // The bytes, without a copy. A copy of the QByteArray shares them (it does not own them):
    // keep it no longer than the log, and not across clear().
    const QByteArray& bytes() const { return view_; }
    const char* data() const { return view_.constData(); }
    QByteArrayView view() const { return QByteArrayView(view_.constData(), size_); }
    qsizetype size() const { return size_; }
    bool isEmpty() const { return size_ == 0; }

    // Lines: there is always at least one (possibly empty) line; the last one has no line end yet.
    qsizetype lineCount() const { return lineStarts_.size(); }
    qsizetype lineStart(qsizetype line) const { return lineStarts_[line]; }
    // Where the line's text ends, before its line end.
    qsizetype lineEnd(qsizetype line) const;
    // The line holding byte `offset` (the last line for offset == size()).
    qsizetype lineAt(qsizetype offset) const;
    // When the first byte of the line arrived (ms since the epoch); -1 while it has none yet.
    qint64 lineTime(qsizetype line) const;

    // The bytes [from, to) answer a command the tool sent on its own (Auto Refresh): the lines
    // they fill whole are marked so (a line that also holds other bytes is not). The bytes stay
    // as they are; a view may leave the marked lines out.
    void markAutomatic(qsizetype from, qsizetype to);
    const IndexRuns& automaticLines() const { return automaticLines_; }

    // The most address space one log reserves; a log that outgrows it moves once to a range
    // twice as large.
    static qsizetype reservationLimit();

  private:
    void reserve(qsizetype needed);
    void commit(qsizetype needed);

    char* base_ = nullptr;
    qsizetype reserved_ = 0;   // bytes of address space at base_
    qsizetype committed_ = 0;  // of them readable and writable, from base_
    qsizetype populated_ = 0;  // of them with their pages made present ahead of the appends
    qsizetype size_ = 0;
    QByteArray view_;  // [base_, base_ + size_), not owned
    // Two bytes a line for typical output, and no copy of what is held when the log grows.
    CompactSequence lineStarts_;
    // Arrival of each line's first byte, in ms after timeBase_ (0 to 2^32 - 1): one entry per line
    // that has a byte, so the last line may have none yet.
    CompactSequence lineTimes_;
    qint64 timeBase_ = 0;
    IndexRuns automaticLines_;
};
