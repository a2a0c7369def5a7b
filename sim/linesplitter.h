#pragma once

#include <QByteArray>
#include <QList>

namespace velkorsim {

// Cuts the byte stream received from the tool into command lines.
//
// Line-end rule:
//  - "\r" ends a line. A "\n" that comes right after a "\r" (also when it arrives in the next
//    read) belongs to that line end and is skipped, so "\r\n" is one line end, not two.
//  - A bare "\n" (not right after "\r") also ends a line, except in a line whose command is
//    "desanalog=" or "desinpd=": their notification text may span several memo lines, sent with
//    embedded "\n", so there a bare "\n" is kept as part of the text and only "\r" ends the line.
//  - Line ends are not part of the line. Empty lines are reported; the caller decides what they
//    mean.
//  - A line longer than kMaxLineLength bytes is not kept: its bytes are dropped up to its line end
//    and it is reported once, empty, with `tooLong` set.
class LineSplitter {
  public:
    static constexpr int kMaxLineLength = 4096;

    struct Line {
        QByteArray text;
        bool tooLong = false;
    };

    // Takes the next received bytes; returns the lines they complete, in order.
    QList<Line> feed(const QByteArray& bytes);

    // Forgets a partly received line (the port was closed).
    void reset();

  private:
    bool textMayHoldLineFeeds() const;

    QByteArray pending_;
    bool afterCr_ = false;
    bool overflow_ = false;
    bool overflowKeepsLineFeeds_ = false;  // the dropped line was a desanalog=/desinpd= line
};

}  // namespace velkorsim
