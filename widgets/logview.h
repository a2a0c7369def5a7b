#pragma once

#include <QAbstractScrollArea>
#include <QString>
#include <QTextLayout>
#include <QTimer>
#include <memory>
#include <vector>

#include "device/indexruns.h"
#include "protocol/secrets.h"

class ConsoleLog;
class Transcript;
class QAction;
class QPainter;
class QTextLayout;
class QToolButton;

// Shows text decoded from UTF-8 bytes, with the byte offset of each UTF-16 unit (offsets has one
// more entry: the end). Bytes that are not UTF-8, and NUL, show as U+FFFD.
// With `symbols`, the text is for the eye instead: C0 control characters and DEL show as their
// control pictures (code 30 as U+241E), bytes that are not UTF-8 as two hex digits each, and
// `symbols` receives the (start, length) of each such run of UTF-16 units.
QString decodeForDisplay(const char* bytes, qsizetype size, std::vector<int>* offsets,
                         std::vector<std::pair<int, int>>* symbols = nullptr);

// The console log's view over the log model: lays out only the lines in view, so its cost does not
// grow with the log. Read-only; selection by mouse and keyboard, copy, select all, a context menu,
// and following the end. Changes of the log are painted at most once per frame.
//
// With a transcript, the commands sent ("> " and a colour of their own) and the link's opens and
// closes (dim) show as rows between the received lines, where they happened; they are not part
// of the log, so offsets, find and plainText stay those of the received bytes. A received line
// beginning with "ERROR" shows in an error colour. The authorization code, the SIM PIN and the
// GPRS password show as dots, in commands and in settings blocks, until setSecretsShown(true).
//
// The view follows the end only while it is at the end and holds no selection of the user's:
// scrolled up, or with text selected, new data neither moves the view nor drops the selection,
// and a small mark ("NewDataMark") says that new data is below. Scrolling back to the end, End /
// Ctrl+End, or a click on the mark follow the end again; a range that Find selected does not
// hold the view once the user is back at the end.
//
// With setAutomaticHidden(true), the commands the tool sent on its own (Auto Refresh) and the
// lines of their answers (ConsoleLog::automaticLines()) are left out of the view; they stay in
// the log and the transcript, and in everything saved from them.
class LogView : public QAbstractScrollArea {
    Q_OBJECT
    Q_PROPERTY(QString plainText READ plainText)
  public:
    explicit LogView(QWidget* parent = nullptr);
    ~LogView() override;

    void setLog(const ConsoleLog* log);
    // Rows to show between the log's lines; the view follows its changes.
    void setTranscript(const Transcript* transcript);
    void setSecretsShown(bool shown);
    bool secretsShown() const { return secretsShown_; }
    // The runs of the bytes [from, to) of the log that show as dots, in order, as offsets into
    // the log; none while the secrets are shown.
    protocol::SecretSpans maskedSpans(qsizetype from, qsizetype to) const;
    // Whether any of the bytes [from, to) of the log shows as dots.
    bool isMasked(qsizetype from, qsizetype to) const;
    // Puts the dots in `text`, decoded by decodeForDisplay() from the log's bytes at `base` with
    // `offsets`: each unit of a masked character becomes a dot (a second surrogate half, a
    // zero-width space), so offsets stay as they were.
    void maskUnits(qsizetype base, QString* text, const std::vector<int>& offsets) const;
    // Every row as shown, each followed by "\n": received lines, commands and markers, with
    // secrets masked as they are in view (decodes everything; for tests and checks).
    QString shownText() const;
    const ConsoleLog* log() const { return log_; }
    // Grows each time the log is replaced or emptied: offsets into it kept from before are void.
    quint64 logGeneration() const { return generation_; }
    // The model grew or was emptied; the view moves with it only while it follows the end.
    void logChanged();
    // Caret after the last character, no selection, and the last line in view.
    void followEnd();
    // Whether new data brings the view along: at the end, with no selection of the user's held.
    bool following() const { return following_ && !holdsSelection(); }
    // Whether data arrived that the user has not been shown (the mark is up).
    bool hasUnseenData() const;

    // The whole log as text, each line end as "\n" (for copying and tests; decodes everything).
    QString plainText() const;
    // The selection as shown: the rows of commands and markers within it included, secrets
    // masked while they are.
    QString selectedText() const;
    bool hasSelection() const { return anchor_ != caret_; }
    qsizetype caretPosition() const { return caret_; }
    void selectAll();
    void copy() const;
    bool isReadOnly() const { return true; }

    // Find, timestamps and the context menu's own entries (logviewtools.cpp).
    // Selects [from, to), brings it into view (a long line shown around it) and stops following
    // the end.
    void showRange(qsizetype from, qsizetype to);
    // Marks every match of `needle` in view; an empty needle marks nothing.
    void setFindMarks(const QByteArray& needle, bool caseSensitive);
    // A gutter with the wall clock time at which each line began to arrive.
    void setTimestampsShown(bool shown);
    bool timestampsShown() const { return timestamps_; }
    // What the gutter shows for `ms` (since the epoch): the local time, HH:MM:SS.mmm.
    QString gutterText(qint64 ms) const;
    // Leaves the automatic commands and their answers out of the view (see above).
    void setAutomaticHidden(bool hidden);
    bool automaticHidden() const { return automaticHidden_; }
    // Whether any of the bytes [from, to) of the log is on a line left out of the view.
    bool isLeftOut(qsizetype from, qsizetype to) const;
    // The number of rows the view shows: lines of the log and entries of the transcript.
    qsizetype shownRowCount() const { return rowCount(); }
    // Entries added to the context menu under Copy and Select All.
    void setMenuActions(const QList<QAction*>& actions) { menuActions_ = actions; }
    // The other end of the selection (the caret is one end).
    qsizetype selectionAnchor() const { return anchor_; }
    // Selects [anchor, caret) (nothing when they are equal) with the caret brought into view,
    // as the keyboard does.
    void select(qsizetype anchor, qsizetype caret);
    // Where the character at byte `offset` is painted, in the viewport; empty when it is not in
    // view.
    QRect characterRect(qsizetype offset) const;
    // The byte offset of the character at `pos` in the viewport.
    qsizetype offsetAt(const QPoint& pos) const { return hitTest(pos); }

  signals:
    void secretsShownChanged(bool shown);
    void automaticHiddenChanged(bool hidden);
    // At most once a frame while assistive technology listens: the text grew or was emptied, or
    // the caret or the selection moved (see installAccessibleInterfaces()).
    void accessibleUpdateDue();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

  private:
    struct Row;
    // A row of the view: a line of the log, or an entry of the transcript (entry >= 0).
    struct RowRef {
        qsizetype line = 0;
        qsizetype entry = -1;
    };
    qsizetype rowCount() const;
    // The lines and the transcript's entries left out (empty unless automaticHidden()).
    const IndexRuns& hiddenLines() const;
    const IndexRuns& hiddenEntries() const;
    // Rows shown before transcript entry `entry`'s place (its row, when it is shown).
    qsizetype rowsBeforeEntry(qsizetype entry) const;
    // Whether the selection is the user's own, not a range Find brought into view.
    bool holdsSelection() const {
        return hasSelection() && !(anchor_ == shownFrom_ && caret_ == shownTo_);
    }
    RowRef rowAt(qsizetype row) const;
    qsizetype rowOfLine(qsizetype line) const;
    qsizetype entriesBefore(qsizetype line) const;
    // The log's bytes [from, to) as shown, with the commands and markers between its lines.
    QString shownRange(qsizetype from, qsizetype to) const;
    // The secret spans of log line `line` near the bytes [from, to), as offsets into the log
    // (a short line's are kept for the last line asked about).
    std::vector<std::pair<qsizetype, qsizetype>> lineSecrets(qsizetype line, qsizetype from,
                                                             qsizetype to) const;
    std::unique_ptr<Row> layoutRow(RowRef ref, bool tail) const;
    enum class RowColour { Sent, Marker, Error };
    QColor rowColour(RowColour which) const;
    void scheduleRepaint();
    // Assistive technology is told of new text, caret and selection at most once a frame, and
    // only while it listens.
    void scheduleAccessibleUpdate();
    void updateScrollRange();
    bool atEnd() const;
    void updateNewDataMark();
    void placeNewDataMark();
    qsizetype hitTest(const QPoint& pos) const;
    void moveCaret(qsizetype to, bool extend);
    void ensureCaretVisible();
    qsizetype stepCharacter(qsizetype from, int direction) const;
    std::unique_ptr<Row> layoutLine(qsizetype line, bool tail) const;
    std::unique_ptr<Row> layoutEntry(qsizetype entry) const;
    // logviewtools.cpp
    int textLeft() const;
    int gutterWidth() const;
    // Control pictures, hex of bytes that are not UTF-8, and the timestamps: dimmer than text.
    QColor symbolColour() const;
    // The clock of `ms` (since the epoch; nothing when negative) beside the row at `top`.
    void paintGutter(QPainter& painter, qint64 ms, int top) const;
    bool focusedPart(qsizetype start, qsizetype end, bool tail, qsizetype* partStart,
                     qsizetype* partEnd) const;
    void addFindMarks(qsizetype partStart, qsizetype partSize, const std::vector<int>& offsets,
                      QList<QTextLayout::FormatRange>* ranges) const;
    void layoutText(Row* row, const QList<QTextLayout::FormatRange>& formats) const;

    const ConsoleLog* log_ = nullptr;
    const Transcript* transcript_ = nullptr;
    bool secretsShown_ = false;
    mutable qsizetype secretsLine_ = -1;  // the line lineSecrets() last looked at
    mutable qsizetype secretsLineEnd_ = -1;
    mutable quint64 secretsGeneration_ = 0;
    mutable std::vector<std::pair<qsizetype, qsizetype>> secretsOfLine_;
    QTimer repaint_;
    QTimer accessibleUpdate_;
    quint64 generation_ = 0;
    qsizetype knownSize_ = 0;  // the log's size when last told of a change
    qsizetype anchor_ = 0;     // selection: byte offsets into the log
    qsizetype caret_ = 0;
    bool following_ = true;
    bool settingScroll_ = false;
    qsizetype seenSize_ = 0;  // the log's size when its end was last in view
    QToolButton* newDataMark_ = nullptr;
    std::vector<std::unique_ptr<Row>> rows_;  // what the last paint laid out, top to bottom
    QByteArray findNeedle_;
    bool findCaseSensitive_ = true;
    qsizetype shownFrom_ = -1, shownTo_ = -1;  // the range showRange() brought into view
    bool timestamps_ = false;
    bool automaticHidden_ = false;
    mutable qint64 gutterSecond_ = -1;  // the second whose local time gutterClock_ holds
    mutable QString gutterClock_;
    QList<QAction*> menuActions_;
};
