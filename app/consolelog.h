#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <deque>

// Everything the device sent since the log was last emptied, byte for byte, with the start of
// each line indexed: "\r\n", "\n" and a lone "\r" each end one line. Appending costs what arrived;
// nothing ever reads the whole log back.
class ConsoleLog {
  public:
    void append(QByteArrayView bytes);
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

  private:
    QByteArray bytes_;
    // A deque grows without copying what it holds: no stall when a long log passes a doubling.
    std::deque<qsizetype> lineStarts_{0};
};
