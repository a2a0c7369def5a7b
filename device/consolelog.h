#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

#include "device/compactsequence.h"

// Everything the device sent since the log was last emptied, byte for byte, with the start of
// each line indexed: "\r\n", "\n" and a lone "\r" each end one line. Appending costs what arrived;
// nothing ever reads the whole log back.
class ConsoleLog {
  public:
    ConsoleLog();

    // `receivedAt` is the wall clock of the read, in ms since the epoch (now when omitted).
    void append(QByteArrayView bytes, qint64 receivedAt = -1);
    void clear();

    const QByteArray& bytes() const { return bytes_; }
    qsizetype size() const { return bytes_.size(); }
    bool isEmpty() const { return bytes_.isEmpty(); }

    // Lines: there is always at least one (possibly empty) line; the last one has no line end yet.
    qsizetype lineCount() const { return lineStarts_.size(); }
    qsizetype lineStart(qsizetype line) const { return lineStarts_[line]; }
    // Where the line's text ends, before its line end.
    qsizetype lineEnd(qsizetype line) const;
    // The line holding byte `offset` (the last line for offset == size()).
    qsizetype lineAt(qsizetype offset) const;
    // When the first byte of the line arrived (ms since the epoch); -1 while it has none yet.
    qint64 lineTime(qsizetype line) const;

  private:
    void populateAhead();

    QByteArray bytes_;
    // Where the pages of bytes_ stop being populated ahead of the appends (an offset in the block
    // at populatedData_).
    const char* populatedData_ = nullptr;
    qsizetype populatedEnd_ = 0;
    // Two bytes a line for typical output, and no copy of what is held when the log grows.
    CompactSequence lineStarts_;
    // Arrival of each line's first byte, in ms after timeBase_ (0 to 2^32 - 1): one entry per line
    // that has a byte, so the last line may have none yet.
    CompactSequence lineTimes_;
    qint64 timeBase_ = 0;
};
