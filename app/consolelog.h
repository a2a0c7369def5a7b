#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <vector>

// Everything the device sent since the log was last emptied, byte for byte, with the start of
// each line indexed ("\r\n", "\n" and a lone "\r" each end a line). Appending costs what arrived.
class ConsoleLog {
  public:
    void append(QByteArrayView bytes);
    void clear();

    const QByteArray& bytes() const { return bytes_; }
    qsizetype size() const { return bytes_.size(); }
    bool isEmpty() const { return bytes_.isEmpty(); }

    // Line starts: lineStart(0) is 0; a line ends where the next starts (minus its line end).
    qsizetype lineCount() const { return static_cast<qsizetype>(lineStarts_.size()); }
    qsizetype lineStart(qsizetype line) const { return lineStarts_[line]; }

  private:
    QByteArray bytes_;
    std::vector<qsizetype> lineStarts_{0};
};
