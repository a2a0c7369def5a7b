// The log view's find marks, its timestamp gutter and bringing a found range into view.
#include <QDateTime>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "device/consolelog.h"
#include "device/logsearch.h"
#include "protocol/utf8.h"
#include "widgets/logview.h"

namespace {

// A found range further than this into a long line is shown from a little before it.
constexpr qsizetype kFocusReach = 1024;
constexpr qsizetype kFocusBefore = 128;
// Context above a found line: up to this many lines, each shorter than kShortLine bytes.
constexpr int kContextLines = 3;
constexpr qsizetype kShortLine = 200;
constexpr qsizetype kMaxMarks = 512;
const QString kTimeFormat = QStringLiteral("HH:mm:ss");

}  // namespace

void LogView::showRange(qsizetype from, qsizetype to) {
    if (!log_)
        return;
    anchor_ = shownFrom_ = std::clamp<qsizetype>(from, 0, log_->size());
    caret_ = shownTo_ = std::clamp<qsizetype>(to, anchor_, log_->size());
    following_ = false;
    const qsizetype line = log_->lineAt(anchor_);
    qsizetype top = line;
    for (int k = 0; k < kContextLines && top > 0 &&
                    log_->lineEnd(top - 1) - log_->lineStart(top - 1) < kShortLine;
         ++k)
        --top;
    updateScrollRange();
    settingScroll_ = true;
    verticalScrollBar()->setValue(static_cast<int>(std::min<qsizetype>(rowOfLine(top), INT_MAX)));
    settingScroll_ = false;
    viewport()->update();
    scheduleAccessibleUpdate();
}

bool LogView::focusedPart(qsizetype start, qsizetype end, bool tail, qsizetype* partStart,
                          qsizetype* partEnd) const {
    // Only while the range shown is still the selection: the user's own moves take over.
    if (shownFrom_ < start || shownFrom_ > end || anchor_ != shownFrom_ || caret_ != shownTo_)
        return false;
    if ((tail ? end - shownFrom_ : shownFrom_ - start) <= kFocusReach)
        return false;
    const QByteArray& bytes = log_->bytes();
    const auto continuation = [&](qsizetype at) {
        return at < bytes.size() && isUtf8Continuation(bytes[at]);
    };
    qsizetype s = std::max(start, shownFrom_ - kFocusBefore);
    while (s < shownFrom_ && continuation(s))
        ++s;
    qsizetype e = std::min(end, shownTo_ + kFocusReach);
    while (e > shownTo_ && continuation(e))
        --e;
    *partStart = s;
    *partEnd = e;
    return true;
}

void LogView::setFindMarks(const QByteArray& needle, bool caseSensitive) {
    findNeedle_ = needle;
    findCaseSensitive_ = caseSensitive;
    viewport()->update();
}

void LogView::addFindMarks(qsizetype partStart, qsizetype partSize, const std::vector<int>& offsets,
                           QList<QTextLayout::FormatRange>* ranges) const {
    const qsizetype n = findNeedle_.size();
    if (!log_ || n == 0)
        return;
    QTextCharFormat mark, current;
    mark.setBackground(QColor(0x80, 0x60, 0x00));
    mark.setForeground(Qt::white);
    current.setBackground(QColor(0xff, 0xa0, 0x00));
    current.setForeground(Qt::black);
    const auto unitAt = [&](qsizetype offset) {
        const int rel = static_cast<int>(std::clamp<qsizetype>(offset - partStart, 0, partSize));
        return static_cast<int>(std::lower_bound(offsets.begin(), offsets.end(), rel) -
                                offsets.begin());
    };
    // Matches that overlap the part, also those that begin or end outside it.
    const char* data = log_->bytes().constData();
    const qsizetype to = std::min(log_->size(), partStart + partSize + n - 1);
    for (qsizetype at = findBytes(data, std::max<qsizetype>(0, partStart - n + 1), to, findNeedle_,
                                  findCaseSensitive_);
         at >= 0; at = findBytes(data, at + n, to, findNeedle_, findCaseSensitive_)) {
        if (isMasked(at, at + n))
            continue;  // a secret shown as dots
        const int from = unitAt(at);
        const int end = unitAt(at + n);
        if (end > from)
            ranges->append({from, end - from, at == shownFrom_ ? current : mark});
        if (ranges->size() >= kMaxMarks)
            break;  // each mark is a run of the layout: enough to see where they are
    }
}

void LogView::setTimestampsShown(bool shown) {
    timestamps_ = shown;
    viewport()->update();
}

int LogView::gutterWidth() const {
    return timestamps_ ? fontMetrics().horizontalAdvance(QStringLiteral("00:00:00.000")) + 8 : 0;
}

QString LogView::gutterText(qint64 ms) const {
    // Lines of one second share its local time, made once; the milliseconds are added to it.
    const qint64 second = ms >= 0 ? ms / 1000 : (ms - 999) / 1000;
    if (second != gutterSecond_) {
        gutterSecond_ = second;
        gutterClock_ = QDateTime::fromMSecsSinceEpoch(second * 1000).toString(kTimeFormat);
    }
    const int milliseconds = static_cast<int>(ms - second * 1000);
    return gutterClock_ + QLatin1Char('.') +
           QStringLiteral("%1").arg(milliseconds, 3, 10, QLatin1Char('0'));
}

void LogView::paintGutter(QPainter& painter, qint64 ms, int top) const {
    if (!timestamps_)
        return;
    if (ms < 0)
        return;
    painter.save();
    painter.setPen(symbolColour());
    painter.drawText(
        QRect(textLeft() - gutterWidth(), top, gutterWidth(), fontMetrics().lineSpacing()),
        Qt::AlignLeft | Qt::AlignVCenter, gutterText(ms));
    painter.restore();
}

QColor LogView::symbolColour() const {
    QColor dim = palette().color(QPalette::Text);
    dim.setAlphaF(0.55);
    return dim;
}
