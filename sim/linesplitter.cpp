/*
 * Feeds received bytes one at a time into pending_, and each line end moves the collected text
 * into the returned list. Text after the last line end stays in pending_, and the flags stay with
 * it, so a command may arrive split over several feed() calls.
 */
#include "linesplitter.h"

namespace velkorsim {

namespace {

// Only `text` is lowered, so `prefix` must be given in lower case.
bool startsWithNoCase(const QByteArray& text, const char* prefix) {
    const QByteArray p(prefix);
    return text.size() >= p.size() && text.left(p.size()).toLower() == p;
}

}  // namespace

bool LineSplitter::textMayHoldLineFeeds() const {
    return startsWithNoCase(pending_, "desanalog=") || startsWithNoCase(pending_, "desinpd=");
}

QList<LineSplitter::Line> LineSplitter::feed(const QByteArray& bytes) {
    QList<Line> lines;
    auto endLine = [&] {
        Line line;
        line.tooLong = overflow_;
        if (!overflow_) {
            line.text = pending_;
        }
        lines.append(line);
        pending_.clear();
        overflow_ = false;
    };

    for (const char c : bytes) {
        const bool wasAfterCr = afterCr_;
        afterCr_ = false;
        if (c == '\r') {
            endLine();
            afterCr_ = true;
            continue;
        }
        if (c == '\n') {
            if (wasAfterCr) {
                continue;  // second half of "\r\n"
            }
            // Once a line has overflowed, pending_ no longer holds its start, so the decision
            // saved at that moment is used.
            const bool keepLineFeed = overflow_ ? overflowKeepsLineFeeds_ : textMayHoldLineFeeds();
            if (!keepLineFeed) {
                endLine();
                continue;
            }
        }
        if (overflow_) {
            continue;
        }
        // 4096 bytes still fit; the 4097th drops the line. The prefix must be tested before
        // pending_ is cleared.
        if (pending_.size() >= kMaxLineLength) {
            overflow_ = true;
            overflowKeepsLineFeeds_ = textMayHoldLineFeeds();
            pending_.clear();
            continue;
        }
        pending_.append(c);
    }
    return lines;
}

void LineSplitter::reset() {
    pending_.clear();
    afterCr_ = false;
    overflow_ = false;
    overflowKeepsLineFeeds_ = false;
}

}  // namespace velkorsim
