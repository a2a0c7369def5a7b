#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>
#include <deque>

// Everything the device sent since the log was last emptied, byte for byte, with the start of
// each line indexed: "\r\n", "\n" and a lone "\r" each end one line. Appending costs what arrived;
// nothing ever reads the whole log back.
class ConsoleLog {
  public:
    // `receivedAt` is the wall clock of the read, in ms since the epoch (now when omitted).
    void append(QByteArrayView bytes, qint64 receivedAt = -1);
    void clear();

    const QByteArray& bytes() const { return bytes_; }
    qsizetype size() const { return bytes_.size(); }
    bool isEmpty() const { return bytes_.isEmpty(); }

    // Lines: there is always at least one (possibly empty) line; the last one has no line end yet.
    qsizetype lineCount() const { return static_cast<qsizetype>(lineStarts_.size()); }
    qsizetype lineStart(qsizetype line) const { return lineStarts_[line]; }
    // Where the line's text ends, before its line end.
    qsizetype lineEnd(qsizetype line) const;
    // The line holding byte `offset` (the last line for offset == size()).
    qsizetype lineAt(qsizetype offset) const;
    // When the first byte of the line arrived (ms since the epoch); -1 while it has none yet.
    qint64 lineTime(qsizetype line) const;

  private:
    QByteArray bytes_;
    // A deque grows without copying what it holds: no stall when a long log passes a doubling.
    std::deque<qsizetype> lineStarts_{0};
    // Arrival of each line's first byte, in ms after timeBase_: one entry per line that has a
    // byte, so the last line may have none yet. Four bytes a line.
    std::deque<quint32> lineTimes_;
    qint64 timeBase_ = 0;
};
