/*
 * Shows a growing log as wrapped text, with the entries of a transcript drawn as rows between its
 * lines, and handles caret, selection, keyboard and copying. Positions are byte offsets into the
 * log; a row number, which the scroll bar counts in, is mapped to a line or an entry by rowAt(),
 * past those left out. Changes only start a short timer, which sets the scroll range before asking
 * for a paint. paintEvent() lays out the rows in view and keeps them in rows_, and hitTest(),
 * characterRect() and ensureCaretVisible() read that last painted state. Secrets are turned into
 * dots after decoding, on screen and in copied text alike, unless they are set to be shown.
 */
#include "widgets/logview.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "device/consolelog.h"
#include "device/transcript.h"
#include "protocol/contrast.h"
#include "protocol/secrets.h"
#include "protocol/utf8.h"

namespace {

constexpr int kMargin = 3;
// A longer line is shown by its first (or, at the end of the log, its last) this many bytes, so a
// megabyte without a line end never stalls the view.
// More than a full window of text; laying out 32 KB of a line took tens of milliseconds a paint.
constexpr qsizetype kMaxLayoutBytes = 8 * 1024;
// At 16 ms a burst of changes leads to about sixty repaints a second at most.
constexpr int kFrameMs = 16;
// With more symbol runs than this in a row, layoutLine() leaves them in the text's colour.
constexpr std::size_t kMaxFormatRanges = 256;
// Secrets are looked for in the whole of a line up to this long; in a longer one, this far around
// the bytes asked about.
constexpr qsizetype kWholeLineSecrets = 64 * 1024;
// Far below kWholeLineSecrets, so the piece taken from the start of a longer line stays inside
// that line.
constexpr qsizetype kSecretsReach = 4096;

// The pair has to go first: replacing lone '\r' before it would make two line ends of one "\r\n".
// So "a\r\nb\rc" becomes "a\nb\nc".
QString normalizeLineEnds(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

}  // namespace

// Turns UTF-8 bytes into text, and into `offsets` the byte each UTF-16 unit came from, plus a
// closing entry equal to `size`. With `symbols`, control bytes become visible signs and invalid
// bytes two hex digits; without it, control bytes other than NUL stay as they are, and NUL and
// invalid bytes become U+FFFD. Both output pointers may be null.
QString decodeForDisplay(const char* bytes, qsizetype size, std::vector<int>* offsets,
                         std::vector<std::pair<int, int>>* symbols) {
    QString out;
    out.reserve(size);
    if (offsets) {
        offsets->clear();
        offsets->reserve(size + 1);
    }
    if (symbols)
        symbols->clear();
    // Text and offsets grow together here, which keeps one offset for each unit.
    auto put = [&](qsizetype at, char16_t unit) {
        out.append(QChar(unit));
        if (offsets)
            offsets->push_back(static_cast<int>(at));
    };
    // A byte shown by a symbol: one dim run, continued by the next symbol when adjacent.
    auto putSymbol = [&](qsizetype at, std::initializer_list<char16_t> units) {
        // Runs are counted in units of the output, not in bytes: the lone invalid byte 0xFF gives
        // "FF", a run of two units that share one offset.
        const int start = static_cast<int>(out.size());
        for (char16_t u : units)
            put(at, u);
        // Bytes 00 01 give one run (0, 2) rather than two runs of one, so the layout has fewer
        // formats to handle.
        if (!symbols->empty() && symbols->back().first + symbols->back().second == start)
            symbols->back().second += static_cast<int>(units.size());
        else
            symbols->emplace_back(start, static_cast<int>(units.size()));
    };
    static const char16_t kHex[] = u"0123456789ABCDEF";
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    qsizetype i = 0;
    while (i < size) {
        const unsigned char c = b[i];
        if (c < 0x80) {
            // The control pictures lie in the order of the control codes: 0x1B becomes U+241B. DEL
            // is outside that order and has its own sign.
            if (symbols && (c < 0x20 || c == 0x7F))
                putSymbol(i, {c == 0x7F ? u'\u2421' : char16_t(0x2400 + c)});
            else
                put(i, c == 0 ? u'\uFFFD' : char16_t(c));
            ++i;
            continue;
        }
        const Utf8Char ch = utf8CharAt(b, i, size);
        if (!ch.valid) {
            if (symbols)
                putSymbol(i, {kHex[c >> 4], kHex[c & 0xF]});
            else
                put(i, u'\uFFFD');
            // Just one byte is passed over, so a valid character right after a broken one is still
            // decoded.
            ++i;
            continue;
        }
        // Both halves of a surrogate pair get the offset of the character's first byte. An "a", a
        // four-byte character and a "b" give the offsets 0, 1, 1, 5 and the closing 6.
        if (ch.codePoint >= 0x10000) {
            put(i, QChar::highSurrogate(ch.codePoint));
            put(i, QChar::lowSurrogate(ch.codePoint));
        } else {
            put(i, char16_t(ch.codePoint));
        }
        i += ch.length;
    }
    // The closing entry lets a position after the last unit be mapped to a byte like the others.
    if (offsets)
        offsets->push_back(static_cast<int>(size));
    return out;
}

// One laid-out line of the log, as painted.
struct LogView::Row {
    qsizetype line = 0;       // -1 for a row of the transcript
    qsizetype entry = -1;     // the transcript's entry shown, or -1 for a line of the log
    qint64 time = -1;         // an entry's time
    qsizetype partStart = 0;  // log offset of the first byte shown
    // Zero for an entry, which stands at a place in the log but covers none of its bytes.
    qsizetype partSize = 0;
    QString text;
    std::vector<int> offsets;                  // byte offset (from partStart) of each UTF-16 unit
    std::vector<std::pair<int, int>> symbols;  // runs of units that stand for other bytes
    // Made from `text` by layoutText(); its unit positions index `offsets` as well.
    QTextLayout layout;
    // In viewport pixels, set by paintEvent(); negative when the row begins above the visible
    // area.
    int top = 0;
    int height = 0;
};

LogView::LogView(QWidget* parent) : QAbstractScrollArea(parent) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A bar that came and went would change the width of the viewport, and with it where lines
    // wrap.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    // The bar counts rows, so one step is one row and not one pixel.
    verticalScrollBar()->setSingleStep(1);
    repaint_.setSingleShot(true);
    repaint_.setInterval(kFrameMs);
    // The range comes first: the mark depends on atEnd(), which compares the bar's value with its
    // new maximum.
    connect(&repaint_, &QTimer::timeout, this, [this] {
        updateScrollRange();
        updateNewDataMark();
        viewport()->update();
    });
    // A child of the viewport, so it floats over the text and takes no room from it.
    newDataMark_ = new QToolButton(viewport());
    newDataMark_->setObjectName(QStringLiteral("NewDataMark"));
    newDataMark_->setText(tr("\u25BC New data below"));
    newDataMark_->setToolTip(tr("Show the end of the log and follow it"));
    newDataMark_->setCursor(Qt::ArrowCursor);
    // A click on the mark leaves the keyboard focus where it was.
    newDataMark_->setFocusPolicy(Qt::NoFocus);
    newDataMark_->hide();
    connect(newDataMark_, &QToolButton::clicked, this, &LogView::followEnd);
    accessibleUpdate_.setSingleShot(true);
    accessibleUpdate_.setInterval(kFrameMs);
    connect(&accessibleUpdate_, &QTimer::timeout, this, [this] {
        // Accessibility may have been switched off between the start of the timer and now.
        if (!QAccessible::isActive())
            return;
        // The view's interface is made now if no one asked for it yet, so that it hears of what
        // comes next.
        QAccessible::queryAccessibleInterface(this);
        emit accessibleUpdateDue();
    });
}

// Defined here because destroying the rows needs the complete Row type.
LogView::~LogView() = default;

// The new generation keeps secrets remembered from the former log from being used for this one.
// With the known size at 0, logChanged() does not take a smaller log for an emptied one. Null is
// allowed and shows nothing.
void LogView::setLog(const ConsoleLog* log) {
    log_ = log;
    ++generation_;
    knownSize_ = 0;
    logChanged();
}

void LogView::setTranscript(const Transcript* transcript) {
    // Without this, changes of the former transcript would go on scheduling repaints.
    if (transcript_)
        disconnect(transcript_, nullptr, this, nullptr);
    transcript_ = transcript;
    if (transcript_)
        connect(transcript_, &Transcript::changed, this, [this] { scheduleRepaint(); });
    scheduleRepaint();
}

// Rows are decoded and masked anew at each paint, so a repaint is enough to apply the change.
void LogView::setSecretsShown(bool shown) {
    if (shown == secretsShown_)
        return;
    secretsShown_ = shown;
    viewport()->update();
    scheduleAccessibleUpdate();
    emit secretsShownChanged(shown);
}

// Gives an empty set when nothing is to be left out, so that the row arithmetic needs no separate
// case. The set is static because a reference to it is returned.
const IndexRuns& LogView::hiddenLines() const {
    static const IndexRuns none;
    return automaticHidden_ && log_ ? log_->automaticLines() : none;
}

const IndexRuns& LogView::hiddenEntries() const {
    static const IndexRuns none;
    return automaticHidden_ && transcript_ ? transcript_->automaticEntries() : none;
}

qsizetype LogView::entriesBefore(qsizetype line) const {
    // Only those shown.
    if (!transcript_)
        return 0;
    // Entries are in log order, so those above `line` are the entries 0 to all - 1. With 5 of them
    // and 2 left out, the result is 3.
    const qsizetype all = transcript_->countBefore(line);
    return all - hiddenEntries().countBefore(all);
}

qsizetype LogView::rowCount() const {
    // Without a log one row is counted.
    const qsizetype lines = log_ ? log_->lineCount() - hiddenLines().total() : 1;
    return lines + (transcript_ ? transcript_->count() - hiddenEntries().total() : 0);
}

qsizetype LogView::rowOfLine(qsizetype line) const {
    // A line left out gives the row of what is shown after it.
    return line - hiddenLines().countBefore(line) + entriesBefore(line);
}

qsizetype LogView::rowsBeforeEntry(qsizetype entry) const {
    const qsizetype line = transcript_->lineBefore(entry);
    return entry - hiddenEntries().countBefore(entry) + line - hiddenLines().countBefore(line);
}

LogView::RowRef LogView::rowAt(qsizetype row) const {
    // The rows before entry k's place grow with k: the first entry whose place is at or after
    // `row` tells whether the row is an entry (the first shown from there on, if its place is
    // the row), and how many shown entries are above it.
    const qsizetype count = transcript_ ? transcript_->count() : 0;
    // A binary search, so finding a row stays quick however many entries there are.
    qsizetype lo = 0, hi = count;
    while (lo < hi) {
        const qsizetype mid = (lo + hi) / 2;
        if (rowsBeforeEntry(mid) < row)
            lo = mid + 1;
        else
            hi = mid;
    }
    // The entry found may be one left out; a shown one at the same place in the log has the same
    // row number, so the next shown entry is the one to compare.
    const qsizetype shown = count > 0 ? hiddenEntries().nextOutside(lo) : lo;
    if (shown < count && rowsBeforeEntry(shown) == row)
        return {transcript_->lineBefore(shown), shown};
    // Taking the entries above off the row number leaves an index, from 0, among the shown lines
    // alone.
    const qsizetype entriesAbove = lo - hiddenEntries().countBefore(lo);
    return {hiddenLines().nthOutside(row - entriesAbove), -1};
}

// True when at least one line touched by [from, to) is left out: the count of such lines then
// rises between the first line and the one after the last. The last byte is looked up by to - 1,
// so a range that stops at a line's start does not touch that line.
bool LogView::isLeftOut(qsizetype from, qsizetype to) const {
    const IndexRuns& hidden = hiddenLines();
    if (!log_ || hidden.empty() || to <= from)
        return false;
    const qsizetype first = log_->lineAt(from);
    return hidden.countBefore(log_->lineAt(to - 1) + 1) > hidden.countBefore(first);
}

void LogView::setAutomaticHidden(bool hidden) {
    if (hidden == automaticHidden_)
        return;
    automaticHidden_ = hidden;
    // Hiding or showing changes the number of rows, so the range is set before the repaint uses
    // it.
    updateScrollRange();
    viewport()->update();
    scheduleAccessibleUpdate();
    emit automaticHiddenChanged(hidden);
}

// Gives the secrets of one line as offsets into the log. They are not cut to [from, to): for a
// line of ordinary length all of its secrets come back, and maskedSpans() does the cutting.
std::vector<std::pair<qsizetype, qsizetype>> LogView::lineSecrets(qsizetype line, qsizetype from,
                                                                  qsizetype to) const {
    const qsizetype start = log_->lineStart(line);
    const qsizetype end = log_->lineEnd(line);
    const char* data = log_->bytes().constData();
    const auto spansIn = [&](const protocol::SecretSpans& spans, qsizetype base,
                             std::vector<std::pair<qsizetype, qsizetype>>* out) {
        for (const protocol::SecretSpan& span : spans)
            out->emplace_back(base + span.from, base + span.to);
    };
    if (end - start > kWholeLineSecrets) {
        // A settings block is short: in a very long line only the bytes around the range are
        // looked at, so a line of megabytes costs no more than a short one. An answer of the
        // device is a line of its own, never this long: only its start can begin one.
        std::vector<std::pair<qsizetype, qsizetype>> out;
        spansIn(protocol::answerSecrets(QByteArrayView(data + start, kSecretsReach)), start, &out);
        // For bytes 500000 to 500100 of a line that starts at 0 and is a million long, bytes
        // 495904 to 504196 are looked at.
        const qsizetype a = std::max(start, from - kSecretsReach);
        const qsizetype b = std::min(end, to + kSecretsReach);
        spansIn(protocol::blockSecrets(QByteArrayView(data + a, b - a)), a, &out);
        // Two searches filled the list one after the other, so it is put into log order here.
        std::sort(out.begin(), out.end());
        return out;
    }
    // One line's result is remembered, since painting and copying ask for the same line
    // repeatedly. The end is part of the key because the last line can grow, and the generation
    // because an emptied or replaced log can have the same line number and end again.
    if (line != secretsLine_ || end != secretsLineEnd_ || generation_ != secretsGeneration_) {
        secretsLine_ = line;
        secretsLineEnd_ = end;
        secretsGeneration_ = generation_;
        secretsOfLine_.clear();
        spansIn(protocol::receivedSecrets(QByteArrayView(data + start, end - start)), start,
                &secretsOfLine_);
    }
    return secretsOfLine_;
}

// Gives the parts of [from, to) to be shown as dots, as offsets into the log; nothing while
// secrets are shown. A secret at [100, 120) asked for with [110, 200) gives [110, 120).
protocol::SecretSpans LogView::maskedSpans(qsizetype from, qsizetype to) const {
    protocol::SecretSpans out;
    if (secretsShown_ || !log_)
        return out;
    to = std::min(to, log_->size());
    if (to <= from)
        return out;
    const qsizetype last = log_->lineAt(to - 1);
    for (qsizetype line = log_->lineAt(from); line <= last; ++line) {
        for (const auto& [a, b] : lineSecrets(line, from, to)) {
            if (a < to && b > from)
                out.append({std::max(a, from), std::min(b, to)});
        }
    }
    return out;
}

bool LogView::isMasked(qsizetype from, qsizetype to) const {
    return !maskedSpans(from, to).isEmpty();
}

// Replaces the units of `text` that come from secret bytes, where `base` is the log offset of its
// first byte. It needs the offsets made by decodeForDisplay(), closing entry included, and leaves
// the text alone if their number does not match.
void LogView::maskUnits(qsizetype base, QString* text, const std::vector<int>& offsets) const {
    if (secretsShown_ || !log_ || text->isEmpty() ||
        offsets.size() != std::size_t(text->size()) + 1)
        return;
    const auto units = offsets.begin();
    // The closing entry stands for no unit, so the search stops before it and `u` cannot index
    // past the text.
    const auto unitsEnd = offsets.end() - 1;
    for (const protocol::SecretSpan& span :
         maskedSpans(base + offsets.front(), base + offsets.back())) {
        // One dot a character; the second half of a surrogate pair shows nothing.
        auto u = std::lower_bound(units, unitsEnd, static_cast<int>(span.from - base));
        const auto uEnd = std::lower_bound(units, unitsEnd, static_cast<int>(span.to - base));
        for (; u != uEnd; ++u) {
            QChar& c = (*text)[u - units];
            // One unit replaces one unit: the text keeps its length, and the offsets and symbol
            // runs still fit it.
            c = c.isLowSurrogate() ? QChar(0x200B) : QChar(protocol::kMaskDot);
        }
    }
}

// Worked out from the current palette at each call, so the colours follow a change between a light
// and a dark theme.
QColor LogView::rowColour(RowColour which) const {
    // Each a colour of its own, made dark or light enough to read on the log's background.
    const QColor base = palette().color(QPalette::Base);
    colour::Rgb wanted = 0;
    switch (which) {
        case RowColour::Sent:
            wanted = 0x40c0ff;  // light blue
            break;
        case RowColour::Marker:
            wanted = 0x9a9a9a;  // grey
            break;
        case RowColour::Error:
            wanted = 0xff5050;  // red
            break;
    }
    // rgb() carries alpha in its top byte; the mask leaves the plain red, green and blue.
    return QColor::fromRgb(
        colour::readableOn(wanted, base.rgb() & 0xffffffu, colour::kTextContrast));
}

void LogView::logChanged() {
    const qsizetype size = log_ ? log_->size() : 0;
    // A log smaller than before has been emptied, and its offsets may soon stand for other bytes;
    // the new generation drops the secrets remembered for them.
    if (size < knownSize_)
        ++generation_;  // emptied
    knownSize_ = size;
    // Both ends of the selection must stay within the log, because later code looks up lines and
    // bytes by them.
    anchor_ = std::min(anchor_, size);
    caret_ = std::min(caret_, size);
    // An empty log has no place to stay at, so the view goes back to following the end.
    if (size == 0) {
        following_ = true;
        seenSize_ = 0;
    }
    scheduleRepaint();
}

// seenSize_ is the log's size when its end was last in view, so data beyond it has come in since.
bool LogView::hasUnseenData() const {
    return log_ && log_->size() > seenSize_;
}

void LogView::updateNewDataMark() {
    if (!log_ || following() || atEnd())
        seenSize_ = log_ ? log_->size() : 0;
    const bool show = hasUnseenData();
    if (show == newDataMark_->isVisible())
        return;
    // Placed before it is shown, so that it does not appear for a moment at an old position.
    if (show)
        placeNewDataMark();
    newDataMark_->setVisible(show);
}

void LogView::placeNewDataMark() {
    newDataMark_->adjustSize();
    const QSize port = viewport()->size();
    newDataMark_->move(port.width() - newDataMark_->width() - kMargin,
                       port.height() - newDataMark_->height() - kMargin);
}

// A timer already running is left alone: restarting it at each change would put off the paint for
// as long as data keeps coming.
void LogView::scheduleRepaint() {
    // However many changes come in, the view is laid out and painted once per frame.
    if (!repaint_.isActive())
        repaint_.start();
    scheduleAccessibleUpdate();
}

void LogView::scheduleAccessibleUpdate() {
    if (QAccessible::isActive() && !accessibleUpdate_.isActive())
        accessibleUpdate_.start();
}

// Drops the selection and puts the caret at the end. The scrolling itself happens when the timer
// runs updateScrollRange(), which goes to the maximum while following.
void LogView::followEnd() {
    const qsizetype size = log_ ? log_->size() : 0;
    anchor_ = caret_ = size;
    following_ = true;
    scheduleRepaint();
}

void LogView::updateScrollRange() {
    QScrollBar* bar = verticalScrollBar();
    const int lines = static_cast<int>(std::min<qsizetype>(rowCount(), INT_MAX));
    const int lineHeight = std::max(1, fontMetrics().lineSpacing());
    // Changing the range or value calls scrollContentsBy() at once. The flag marks this as not the
    // user's doing; otherwise a maximum that grew past the value would end the following.
    settingScroll_ = true;
    // Counts unwrapped rows: a viewport 400 pixels high with lines of 16 has a page of 25, so 100
    // rows give the range 0 to 75.
    const int page = std::max(1, viewport()->height() / lineHeight);
    bar->setPageStep(page);
    // At the maximum the view shows the end, laid out from the last line upwards, so wrapped lines
    // never hide the end.
    bar->setRange(0, std::max(0, lines - page));
    if (following())
        bar->setValue(bar->maximum());
    settingScroll_ = false;
}

// Also true when the maximum is 0, which is when the rows fit on one page.
bool LogView::atEnd() const {
    return verticalScrollBar()->value() >= verticalScrollBar()->maximum();
}

void LogView::scrollContentsBy(int, int) {
    if (!settingScroll_) {
        // A scroll by the user decides whether to follow: away from the end stops it, back to the
        // end resumes it.
        following_ = atEnd();
        updateNewDataMark();
    }
    viewport()->update();
}

// Decodes, masks, colours and wraps one line of the log. `tail` chooses which end of an overlong
// line is shown: the last bytes when the view is laid out from the bottom, the first ones
// otherwise.
std::unique_ptr<LogView::Row> LogView::layoutLine(qsizetype line, bool tail) const {
    auto row = std::make_unique<Row>();
    row->line = line;
    qsizetype start = log_->lineStart(line);
    qsizetype end = log_->lineEnd(line);
    const char* data = log_->bytes().constData();
    if (focusedPart(start, end, tail, &start, &end)) {
        // A found range deep in a long line is shown with a little of what comes before it.
    } else if (end - start > kMaxLayoutBytes) {
        if (tail) {
            start = end - kMaxLayoutBytes;
            // The cut may fall inside a character. UTF-8 has at most three continuation bytes in
            // one, so three steps reach the next character's start.
            for (int k = 0; k < 3 && start < end && isUtf8Continuation(data[start]); ++k)
                ++start;
        } else {
            end = start + kMaxLayoutBytes;
            // data[end] is the first byte left out. If it continues a character, the cut moves
            // back to that character's first byte, so that the character is left out whole.
            for (int k = 0; k < 3 && end > start && isUtf8Continuation(data[end]); ++k)
                --end;
        }
    }
    row->partStart = start;
    row->partSize = end - start;
    row->text = decodeForDisplay(data + start, end - start, &row->offsets, &row->symbols);
    // Masking comes after decoding because it needs the offset of each unit.
    maskUnits(start, &row->text, row->offsets);
    // Dim symbols and find marks are formats of the layout: drawn in one pass with the text (each
    // range given to draw() instead is a pass over the whole row of its own).
    QList<QTextLayout::FormatRange> formats;
    // Tests the real start of the line, not the part shown, so the tail of a very long error line
    // is coloured too.
    if (QByteArrayView(data + log_->lineStart(line), log_->lineEnd(line) - log_->lineStart(line))
            .startsWith("ERROR")) {
        QTextCharFormat error;
        error.setForeground(rowColour(RowColour::Error));
        formats.append({0, static_cast<int>(row->text.size()), error});
    }
    QTextCharFormat symbol;
    symbol.setForeground(symbolColour());
    // Each range costs the layout a run of its own: a row with very many symbols shows them in
    // the text's colour rather than take tens of milliseconds a frame.
    if (row->symbols.size() <= kMaxFormatRanges) {
        for (const auto& [from, length] : row->symbols)
            formats.append({from, length, symbol});
    }
    addFindMarks(row->partStart, row->partSize, row->offsets, &formats);
    layoutText(row.get(), formats);
    return row;
}

// Lays out one transcript entry. It covers no bytes of the log, so it takes no part in the
// selection painted over the lines.
std::unique_ptr<LogView::Row> LogView::layoutEntry(qsizetype entry) const {
    auto row = std::make_unique<Row>();
    row->line = -1;
    row->entry = entry;
    row->time = transcript_->entry(entry).time;
    // Where it stands in the log: a click on it puts the caret there.
    const qsizetype before = transcript_->lineBefore(entry);
    // An entry after the last line has no line to stand before; the end of the log is its place.
    row->partStart = before < log_->lineCount() ? log_->lineStart(before) : log_->size();
    row->partSize = 0;
    row->text = transcript_->text(entry, secretsShown_);
    // With zero for each unit, a click at every point of the text leads to the same place,
    // partStart.
    row->offsets.assign(row->text.size() + 1, 0);
    QTextCharFormat format;
    format.setForeground(rowColour(transcript_->entry(entry).kind == Transcript::Kind::Sent
                                       ? RowColour::Sent
                                       : RowColour::Marker));
    layoutText(row.get(), {{0, static_cast<int>(row->text.size()), format}});
    return row;
}

std::unique_ptr<LogView::Row> LogView::layoutRow(RowRef ref, bool tail) const {
    return ref.entry >= 0 ? layoutEntry(ref.entry) : layoutLine(ref.line, tail);
}

void LogView::layoutText(Row* row, const QList<QTextLayout::FormatRange>& formats) const {
    row->layout.setText(row->text);
    row->layout.setFont(font());
    row->layout.setFormats(formats);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    row->layout.setTextOption(option);
    // Keeps the result of the layout after endLayout(), as the row is drawn right away and may be
    // asked for cursor positions later.
    row->layout.setCacheEnabled(true);
    // The lower bound keeps a width to wrap at even when the viewport is narrower than the gutter
    // and margins.
    const qreal width = std::max(10, viewport()->width() - textLeft() - kMargin);
    qreal height = 0;
    row->layout.beginLayout();
    // Lines are stacked by their own heights until createLine() finds no text left.
    for (;;) {
        QTextLine l = row->layout.createLine();
        if (!l.isValid())
            break;
        l.setLineWidth(width);
        l.setPosition(QPointF(0, height));
        height += l.height();
    }
    row->layout.endLayout();
    // Rounded up, so that the row below does not overlap a fraction of a pixel.
    row->height = static_cast<int>(std::ceil(height));
}

// Wrapping, drawing and hit testing share this value; if they differed, a click would land on the
// wrong character.
int LogView::textLeft() const {
    return kMargin + gutterWidth();
}

// Builds rows_ anew from the log, laying out just the rows that reach into the viewport, then
// draws them with the selection on top.
void LogView::paintEvent(QPaintEvent*) {
    rows_.clear();
    if (!log_)
        return;
    const int viewHeight = viewport()->height();
    if (following() || atEnd()) {
        // From the last line upwards; when all lines fit, they start at the top.
        int y = viewHeight - kMargin;
        // In a view 100 pixels high with rows of 40, y starts at 97 and the tops become 57, 17 and
        // -23; the topmost row is cut off, not the newest one.
        for (qsizetype r = rowCount() - 1; r >= 0 && y > 0; --r) {
            std::unique_ptr<Row> row = layoutRow(rowAt(r), true);
            y -= row->height;
            row->top = y;
            rows_.insert(rows_.begin(), std::move(row));
        }
        // With room left above, the rows move up together: a single row of 40 in that view goes
        // from 57 by 54 to the margin, 3.
        if (y > kMargin) {
            const int shift = y - kMargin;
            for (auto& row : rows_)
                row->top -= shift;
        }
    } else {
        int y = kMargin;
        const qsizetype rows = rowCount();
        // Away from the end the bar's value is the first row shown, and new data below does not
        // move it.
        for (qsizetype r = verticalScrollBar()->value(); r < rows && y < viewHeight; ++r) {
            std::unique_ptr<Row> row = layoutRow(rowAt(r), false);
            row->top = y;
            y += row->height;
            rows_.push_back(std::move(row));
        }
    }

    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Text));
    // The caret may lie before the anchor, after a drag upwards for instance.
    const qsizetype selFrom = std::min(anchor_, caret_);
    const qsizetype selTo = std::max(anchor_, caret_);
    QTextCharFormat selected;
    selected.setBackground(palette().brush(QPalette::Highlight));
    selected.setForeground(palette().brush(QPalette::HighlightedText));
    for (const auto& row : rows_) {
        QList<QTextLayout::FormatRange> ranges;
        paintGutter(painter, row->entry >= 0 ? row->time : log_->lineTime(row->line), row->top);
        const qsizetype rowEnd = row->partStart + row->partSize;
        if (row->entry < 0 && selFrom < selTo && selFrom < rowEnd && selTo > row->partStart) {
            const auto unitAt = [&](qsizetype offset) {
                const int rel = static_cast<int>(
                    std::clamp<qsizetype>(offset - row->partStart, 0, row->partSize));
                // The offsets never decrease, so a binary search works. Both halves of a surrogate
                // pair have the same offset and the first is found, so a pair is selected or left
                // out whole.
                return static_cast<int>(
                    std::lower_bound(row->offsets.begin(), row->offsets.end(), rel) -
                    row->offsets.begin());
            };
            const int from = unitAt(selFrom);
            const int to = unitAt(selTo);
            if (to > from)
                ranges.append({from, to - from, selected});
        }
        row->layout.draw(&painter, QPointF(textLeft(), row->top), ranges);
    }
}

void LogView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // A new height changes the page, and with it the maximum; the wrapping to the new width
    // follows at the next paint.
    updateScrollRange();
    placeNewDataMark();
}

// Turns a viewport position into a log offset by the rows of the last paint. Before a first paint,
// it gives the end of the log.
qsizetype LogView::hitTest(const QPoint& pos) const {
    if (!log_ || rows_.empty())
        return log_ ? log_->size() : 0;
    const Row* row = rows_.front().get();
    // Ends with the last row that starts at or above the point, so a click below the text counts
    // for the last row.
    for (const auto& r : rows_) {
        if (pos.y() >= r->top)
            row = r.get();
    }
    if (pos.y() < rows_.front()->top)
        return row->partStart;
    const qreal y = pos.y() - row->top;
    for (int i = 0; i < row->layout.lineCount(); ++i) {
        const QTextLine l = row->layout.lineAt(i);
        // The last wrapped line also takes what lies below it.
        if (y < l.y() + l.height() || i + 1 == row->layout.lineCount()) {
            // The cursor position can be one past the last unit, which the closing entry of the
            // offsets covers.
            const int unit = std::clamp(l.xToCursor(pos.x() - textLeft()), 0,
                                        static_cast<int>(row->offsets.size()) - 1);
            return row->partStart + row->offsets[unit];
        }
    }
    // Reached only when the layout has no lines.
    return row->partStart + row->partSize;
}

// Keeps the caret within the log and, unless extending, moves the anchor along, which empties the
// selection. It does not scroll; callers that need that use ensureCaretVisible().
void LogView::moveCaret(qsizetype to, bool extend) {
    caret_ = std::clamp<qsizetype>(to, 0, log_ ? log_->size() : 0);
    if (!extend)
        anchor_ = caret_;
    viewport()->update();
    scheduleAccessibleUpdate();
}

void LogView::select(qsizetype anchor, qsizetype caret) {
    if (!log_)
        return;
    // The anchor is set first, since moveCaret() leaves it alone when extending.
    anchor_ = std::clamp<qsizetype>(anchor, 0, log_->size());
    moveCaret(caret, true);
    ensureCaretVisible();
}

// Gives the place of a character in viewport pixels, or an empty rectangle when it is not in a row
// of the last paint.
QRect LogView::characterRect(qsizetype offset) const {
    for (const auto& row : rows_) {
        // An offset right at the end of a row counts only where the line itself ends. If the row
        // shows just a part of a long line, the character at that offset is not on screen.
        if (row->entry >= 0 || offset < row->partStart || offset > row->partStart + row->partSize ||
            (offset == row->partStart + row->partSize && offset < log_->lineEnd(row->line)))
            continue;
        const int unit = static_cast<int>(
            std::lower_bound(row->offsets.begin(), row->offsets.end(), offset - row->partStart) -
            row->offsets.begin());
        const QTextLine line = row->layout.lineForTextPosition(unit);
        if (!line.isValid())
            return {};
        const qreal x = line.cursorToX(unit);
        // At the end of the text there is no next character, so the width comes out as 0 and is
        // raised to one pixel below.
        const qreal next = unit < row->text.size() ? line.cursorToX(unit + 1) : x;
        const int width = std::max(1, static_cast<int>(std::ceil(next - x)));
        return QRect(textLeft() + static_cast<int>(x), row->top + static_cast<int>(line.y()), width,
                     static_cast<int>(std::ceil(line.height())));
    }
    return {};
}

void LogView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QAbstractScrollArea::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
    // With Shift the anchor stays, so the click extends the selection from where it began.
    moveCaret(hitTest(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
}

void LogView::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton)
        moveCaret(hitTest(event->position().toPoint()), true);
}

void LogView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!log_ || event->button() != Qt::LeftButton)
        return;
    // On a transcript entry the click gives the start of the line it stands before, so that line
    // is selected.
    const qsizetype line = log_->lineAt(hitTest(event->position().toPoint()));
    anchor_ = log_->lineStart(line);
    caret_ = log_->lineEnd(line);
    viewport()->update();
    scheduleAccessibleUpdate();
}

// Moves by one character, not one byte. With a two-byte character at 1, a step right from 1 passes
// the continuation byte at 2 and stops at 3, and a step left from 3 ends at 1. The log must be
// set.
qsizetype LogView::stepCharacter(qsizetype from, int direction) const {
    const QByteArray& b = log_->bytes();
    qsizetype at = from + direction;
    for (int k = 0; k < 3 && at > 0 && at < b.size() && isUtf8Continuation(b[at]); ++k)
        at += direction;
    // Never stop between the two bytes of "\r\n".
    if (at > 0 && at < b.size() && b[at - 1] == '\r' && b[at] == '\n')
        at += direction;
    // A step left from 0 gives -1, which becomes 0 again.
    return std::clamp<qsizetype>(at, 0, b.size());
}

void LogView::ensureCaretVisible() {
    const qsizetype line = log_->lineAt(caret_);
    QScrollBar* bar = verticalScrollBar();
    // A row counts as shown only when all of it is inside the viewport; one cut off at an edge is
    // scrolled to.
    const bool shown = std::any_of(rows_.begin(), rows_.end(), [&](const auto& r) {
        return r->line == line && r->top >= 0 && r->top + r->height <= viewport()->height();
    });
    if (shown)
        return;
    const qsizetype row = rowOfLine(line);
    // Scrolls no further than needed: a row above becomes the first of the page, one below the
    // last. Row 50 with a page of 20 gives the value 31, so rows 31 to 50 are in view.
    if (row <= bar->value())
        bar->setValue(static_cast<int>(std::min<qsizetype>(row, INT_MAX)));
    else
        bar->setValue(
            static_cast<int>(std::clamp<qsizetype>(row - bar->pageStep() + 1, 0, INT_MAX)));
}

void LogView::keyPressEvent(QKeyEvent* event) {
    if (!log_)
        return QAbstractScrollArea::keyPressEvent(event);
    if (event == QKeySequence::Copy) {
        copy();
        return;
    }
    if (event == QKeySequence::SelectAll) {
        selectAll();
        return;
    }
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    const bool control = event->modifiers() & Qt::ControlModifier;
    const qsizetype line = log_->lineAt(caret_);
    // The column is counted in bytes. A shorter target line gives its end, and a position inside a
    // character moves back to its first byte.
    auto sameColumn = [&](qsizetype target) {
        const qsizetype column = caret_ - log_->lineStart(line);
        qsizetype at = std::min(log_->lineStart(target) + column, log_->lineEnd(target));
        for (int k = 0;
             k < 3 && at > log_->lineStart(target) && isUtf8Continuation(log_->bytes()[at]); ++k)
            --at;
        return at;
    };
    switch (event->key()) {
        case Qt::Key_Left:
            moveCaret(stepCharacter(caret_, -1), extend);
            break;
        case Qt::Key_Right:
            moveCaret(stepCharacter(caret_, +1), extend);
            break;
        case Qt::Key_Up: {
            // To the line shown above, past those left out.
            const qsizetype above = line > 0 ? hiddenLines().previousOutside(line - 1) : -1;
            // From the first shown line, Up goes to the start of the log.
            moveCaret(above >= 0 ? sameColumn(above) : 0, extend);
            break;
        }
        case Qt::Key_Down: {
            const qsizetype below = hiddenLines().nextOutside(line + 1);
            // From the last shown line, Down goes to the end of the log.
            moveCaret(below < log_->lineCount() ? sameColumn(below) : log_->size(), extend);
            break;
        }
        case Qt::Key_PageUp:
            moveCaret(sameColumn(std::max<qsizetype>(0, line - verticalScrollBar()->pageStep())),
                      extend);
            break;
        case Qt::Key_PageDown:
            // The page is counted in lines of the log here and stops at its last line.
            moveCaret(sameColumn(std::min<qsizetype>(log_->lineCount() - 1,
                                                     line + verticalScrollBar()->pageStep())),
                      extend);
            break;
        case Qt::Key_Home:
            moveCaret(control ? 0 : log_->lineStart(line), extend);
            break;
        case Qt::Key_End:
            if (!extend) {
                followEnd();  // End and Ctrl+End: to the end of the log, and follow it again
                return;
            }
            moveCaret(control ? log_->size() : log_->lineEnd(line), extend);
            break;
        default:
            return QAbstractScrollArea::keyPressEvent(event);
    }
    // Keys that moved the caret come here; copying, selecting all and the plain End key have
    // returned before.
    ensureCaretVisible();
}

void LogView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    QAction* copyAction = menu.addAction(tr("&Copy"), this, &LogView::copy);
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setEnabled(hasSelection());
    QAction* all = menu.addAction(tr("Select &All"), this, &LogView::selectAll);
    all->setShortcut(QKeySequence::SelectAll);
    all->setEnabled(log_ && !log_->isEmpty());
    if (!menuActions_.isEmpty()) {
        menu.addSeparator();
        // The menu shows these actions without owning them, so they outlive it.
        menu.addActions(menuActions_);
    }
    menu.exec(event->globalPos());
}

// Leaves the scroll position as it is, so selecting everything does not take the user away from
// what is in view.
void LogView::selectAll() {
    if (!log_)
        return;
    anchor_ = 0;
    caret_ = log_->size();
    viewport()->update();
    scheduleAccessibleUpdate();
}

// Gives the selection as it is shown: secrets as dots unless shown, lines left out missing, and
// entries between the lines included.
QString LogView::selectedText() const {
    if (!log_ || !hasSelection())
        return {};
    return shownRange(std::min(anchor_, caret_), std::max(anchor_, caret_));
}

QString LogView::shownRange(qsizetype from, qsizetype to) const {
    QString out;
    const char* data = log_->data();
    const qsizetype first = log_->lineAt(from);
    const qsizetype last = log_->lineAt(to);
    // Counts the entries left out too, because the result serves as an index into the transcript.
    const auto entriesUpTo = [&](qsizetype line) {
        return transcript_ ? transcript_->countBefore(line) : 0;
    };
    const auto addEntry = [&](qsizetype entry) {
        if (!hiddenEntries().contains(entry))
            out += transcript_->text(entry, secretsShown_) + QLatin1Char('\n');
    };
    // Starts after the entries above the first line: they lie outside the range.
    qsizetype entry = entriesUpTo(first);
    for (qsizetype line = first; line <= last; ++line) {
        // The commands and markers between two lines of the range, each as a line of its own.
        for (const qsizetype above = entriesUpTo(line); line > first && entry < above; ++entry)
            addEntry(entry);
        entry = std::max(entry, entriesUpTo(line));
        // Tested after the entries above the line were added, so a shown entry is kept even if the
        // line below it is left out.
        if (hiddenLines().contains(line))
            continue;
        const qsizetype start = std::max(from, log_->lineStart(line));
        // Goes up to the start of the next line, so the line's own end is copied with it. If `to`
        // is the start of the last line, nothing is taken from that line.
        const qsizetype end =
            std::min(to, line + 1 < log_->lineCount() ? log_->lineStart(line + 1) : log_->size());
        if (end <= start)
            continue;
        // The spans are offsets into the log, while maskedText() gets just the bytes from `start`
        // on, so they are shifted by it.
        protocol::SecretSpans spans = maskedSpans(start, end);
        for (protocol::SecretSpan& span : spans) {
            span.from -= start;
            span.to -= start;
        }
        out += normalizeLineEnds(
            spans.isEmpty()
                ? decodeForDisplay(data + start, end - start, nullptr)
                : protocol::maskedText(QByteArrayView(data + start, end - start), spans));
    }
    return out;
}

QString LogView::shownText() const {
    if (!log_)
        return {};
    QString out;
    // Entries before the first line, the log with those between its lines, those after it.
    const qsizetype before = transcript_ ? transcript_->countBefore(0) : 0;
    for (qsizetype entry = 0; entry < before; ++entry)
        if (!hiddenEntries().contains(entry))
            out += transcript_->text(entry, secretsShown_) + QLatin1Char('\n');
    out += shownRange(0, log_->size());
    // A last line still without its end gets one, so an entry after it starts on a line of its
    // own.
    if (!out.isEmpty() && !out.endsWith(QLatin1Char('\n')))
        out += QLatin1Char('\n');
    // The entries above the last line were added by shownRange(), so the rest begins at their
    // count.
    const qsizetype after = transcript_ ? transcript_->countBefore(log_->lineCount() - 1) : 0;
    for (qsizetype entry = after; transcript_ && entry < transcript_->count(); ++entry)
        if (!hiddenEntries().contains(entry))
            out += transcript_->text(entry, secretsShown_) + QLatin1Char('\n');
    return out;
}

void LogView::copy() const {
    // Without a selection the clipboard keeps what it holds.
    if (hasSelection())
        QApplication::clipboard()->setText(selectedText());
}

// The whole log as text: with the lines that are left out of the view, without transcript entries
// and without dots for secrets.
QString LogView::plainText() const {
    if (!log_)
        return {};
    return normalizeLineEnds(decodeForDisplay(log_->bytes().constData(), log_->size(), nullptr));
}
