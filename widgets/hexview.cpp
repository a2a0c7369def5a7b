/*
 * Draws a range of the log as a hex dump, formatting just the rows that fit the viewport. The
 * vertical scroll bar counts rows of kRowBytes bytes and the horizontal one pixels;
 * updateScrollRange() sets both, and paintEvent() turns their values back into a log offset and an
 * x position. The bytes are read from log_ at each paint, so logChanged() must be called whenever
 * the log changes.
 */
#include "widgets/hexview.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "device/consolelog.h"

namespace {
constexpr int kRowBytes = 16;
constexpr int kMargin = 4;
}  // namespace

HexView::HexView(QWidget* parent) : QAbstractScrollArea(parent) {
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Base);
}

void HexView::setLog(const ConsoleLog* log) {
    log_ = log;
    logChanged();
}

void HexView::setRange(qsizetype from, qsizetype to) {
    // A negative start becomes 0, but a negative end is kept, since rangeTo() reads it as the
    // log's current end.
    from_ = std::max<qsizetype>(0, from);
    to_ = to;
    verticalScrollBar()->setValue(0);
    logChanged();
}

qsizetype HexView::rangeTo() const {
    const qsizetype size = log_ ? log_->size() : 0;
    // The lower bound is limited to the size, as clamp() needs ordered bounds. With from_ at 100,
    // a log of 40 bytes gives 40, and an end of 50 in a log of 200 gives 100, an empty range.
    return std::clamp<qsizetype>(to_ < 0 ? size : to_, std::min(from_, size), size);
}

void HexView::logChanged() {
    updateScrollRange();
    viewport()->update();
}

QString HexView::formatRow(qsizetype offset, const char* bytes, int count) {
    static const char kHex[] = "0123456789ABCDEF";
    QString row = QStringLiteral("%1  ").arg(offset, 8, 16, QLatin1Char('0')).toUpper();
    QString printable;
    for (int i = 0; i < kRowBytes; ++i) {
        if (i == kRowBytes / 2)
            row += QLatin1Char(' ');
        if (i < count) {
            // Unsigned, since a negative char would index kHex out of bounds.
            const auto c = static_cast<unsigned char>(bytes[i]);
            row += QLatin1Char(kHex[c >> 4]);
            row += QLatin1Char(kHex[c & 0xF]);
            row += QLatin1Char(' ');
            printable += (c >= 0x20 && c < 0x7F) ? QLatin1Char(c) : QLatin1Char('.');
        } else {
            // A short last row is padded so that its printable characters line up with the rows
            // above.
            row += QLatin1String("   ");
        }
    }
    return row + QLatin1Char(' ') + printable;
}

void HexView::updateScrollRange() {
    // Rounded up: 33 bytes take 3 rows.
    const qsizetype rows = (rangeTo() - std::min(from_, rangeTo()) + kRowBytes - 1) / kRowBytes;
    const int page = std::max(1, (viewport()->height() - kMargin) / fontMetrics().lineSpacing());
    verticalScrollBar()->setPageStep(page);
    verticalScrollBar()->setRange(0,
                                  static_cast<int>(std::clamp<qsizetype>(rows - page, 0, INT_MAX)));
    // A full row has 76 characters: 8 for the offset, 2 spaces, 16 times 3 for the bytes, the
    // middle gap, one space and 16 printable ones.
    const int width = fontMetrics().horizontalAdvance(QString(78, QLatin1Char('0')));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setRange(0, std::max(0, width + 2 * kMargin - viewport()->width()));
}

void HexView::paintEvent(QPaintEvent*) {
    if (!log_)
        return;
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Text));
    const int lineHeight = fontMetrics().lineSpacing();
    const qsizetype to = rangeTo();
    const char* data = log_->bytes().constData();
    int y = kMargin;
    for (qsizetype at = from_ + qsizetype(verticalScrollBar()->value()) * kRowBytes;
         at < to && y < viewport()->height(); at += kRowBytes, y += lineHeight) {
        // A range of 40 bytes ends in a row of 8.
        const int count = static_cast<int>(std::min<qsizetype>(kRowBytes, to - at));
        painter.drawText(kMargin - horizontalScrollBar()->value(), y + fontMetrics().ascent(),
                         formatRow(at, data + at, count));
    }
}

void HexView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRange();
}

void HexView::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::MoveToStartOfDocument || event->key() == Qt::Key_Home)
        verticalScrollBar()->setValue(0);
    else if (event == QKeySequence::MoveToEndOfDocument || event->key() == Qt::Key_End)
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    else
        QAbstractScrollArea::keyPressEvent(event);
}
