#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

class ConsoleLog;

// What the user typed in the find bar, as the bytes to look for: UTF-8, with each control
// picture (U+2400..U+241F, U+2421) standing for the control character it shows, so a line end
// can be found as "␍␊" and the field separator as "␞".
QByteArray findNeedle(const QString& typed);

// The first match of `needle` that starts at or after `from` and ends at or before `to`, or -1.
// Without `caseSensitive`, ASCII letters match either case.
qsizetype findBytes(const char* data, qsizetype from, qsizetype to, const QByteArray& needle,
                    bool caseSensitive);

// Searching the log's bytes. A match is found where it stands, whatever reads or line ends it
// spans. Counting runs in steps, so a long log is counted without holding up the window, and it
// goes on as the log grows. Every place the text starts at counts, also where two overlap, so
// going forwards, backwards and counting all see the same matches.
class LogSearch {
  public:
    explicit LogSearch(const ConsoleLog* log) : log_(log) {}

    void setNeedle(const QByteArray& needle, bool caseSensitive);
    // Matches for which `hidden(from, to)` holds are not found (text shown masked); the count
    // starts over.
    void setHidden(std::function<bool(qsizetype, qsizetype)> hidden);
    const QByteArray& needle() const { return needle_; }
    bool caseSensitive() const { return caseSensitive_; }
    // The log was emptied: counting starts over.
    void restart();

    // The first match starting at or after `from`, or -1.
    qsizetype next(qsizetype from) const;
    // The last match starting before `before`, or -1.
    qsizetype previous(qsizetype before) const;

    // Looking for the match to show, in steps, so that a long log never holds up the caller:
    // forwards from `from` to the end and on from the top, or backwards from before `from` to
    // the top and on from the end. Each step looks for about `budgetMs` and returns the match
    // found (then the seek is over), or kStillLooking, or kNone once all of the log was looked at.
    // A new needle, hidden test or restart() ends the seek.
    static constexpr qsizetype kStillLooking = -1;
    static constexpr qsizetype kNone = -2;
    void seek(qsizetype from, bool forwards);
    qsizetype seekStep(int budgetMs);
    bool seeking() const { return seek_.active; }
    void stopSeeking() { seek_.active = false; }

    // Counts on over at most about `budgetMs` of work; true while part of the log is uncounted.
    bool countStep(int budgetMs);
    bool counting() const;
    qsizetype count() const { return count_; }
    // The 1-based place of the match starting at `offset` among all counted, or 0 when that is
    // not known (not counted yet, not a counted match, or too many matches to keep their places).
    qsizetype ordinal(qsizetype offset) const;

  private:
    bool isHidden(qsizetype at) const { return hidden_ && hidden_(at, at + needle_.size()); }

    // The last match that is not hidden among those starting in [from, to) (ending by `end`).
    qsizetype lastShownIn(qsizetype from, qsizetype end) const;

    struct Seek {
        bool active = false;
        bool forwards = true;
        bool wrapped = false;
        qsizetype origin = 0;  // where it began
        qsizetype at = 0;      // forwards: matches from here on are still to look at;
                               // backwards: those before here
    };

    const ConsoleLog* log_;
    Seek seek_;
    std::function<bool(qsizetype, qsizetype)> hidden_;
    QByteArray needle_;
    bool caseSensitive_ = true;
    qsizetype counted_ = 0;  // matches starting before this are counted
    qsizetype count_ = 0;
    std::vector<qsizetype> places_;  // starts of the counted matches, while there are few enough
    bool placesComplete_ = true;
};
