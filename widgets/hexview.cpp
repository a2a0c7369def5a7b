/*
 * Shows a range of the console log as rows of offset, hex bytes and printable characters. Nothing
 * is cached: painting asks rowTexts() for the rows in sight, which reads the log and asks the
 * `masked_` callback which bytes to hide, and formatRow() lays out each row. The vertical scroll
 * bar counts rows and the horizontal one pixels. The scroll range is worked out only in
 * logChanged() and on a resize, so logChanged() has to be called when the log grows or is emptied.
 */
#include "widgets/hexview.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "device/consolelog.h"

namespace {
// formatRow() takes its mask as a quint16, one bit a byte, so a row cannot hold more than 16 bytes
// without a wider mask.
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
    // Only `from` is limited here. A negative `to` is kept and means the end of the log, so such a
    // range grows with it.
    from_ = std::max<qsizetype>(0, from);
    to_ = to;
    verticalScrollBar()->setValue(0);
    logChanged();
}

qsizetype HexView::rangeTo() const {
    const qsizetype size = log_ ? log_->size() : 0;
    // The lower bound is limited to the size because std::clamp needs its bounds in order. With
    // `from_` 100 and a log of 40 bytes this gives 40, and rowCount() then finds no rows.
    return std::clamp<qsizetype>(to_ < 0 ? size : to_, std::min(from_, size), size);
}

void HexView::logChanged() {
    updateScrollRange();
    viewport()->update();
}

void HexView::setMasked(std::function<protocol::SecretSpans(qsizetype, qsizetype)> masked) {
    masked_ = std::move(masked);
    viewport()->update();
}

QString HexView::formatRow(qsizetype offset, const char* bytes, int count, quint16 masked) {
    static const char kHex[] = "0123456789ABCDEF";
    const QChar dot(protocol::kMaskDot);
    QString row = QStringLiteral("%1  ").arg(offset, 8, 16, QLatin1Char('0')).toUpper();
    QString printable;
    for (int i = 0; i < kRowBytes; ++i) {
        if (i == kRowBytes / 2)
            row += QLatin1Char(' ');
        // A masked byte takes the same room as a plain one, two characters and a space in the hex
        // part and one in the text, so the columns stay in line.
        if (i < count && (masked >> i) & 1) {
            row += dot;
            row += dot;
            row += QLatin1Char(' ');
            printable += dot;
        } else if (i < count) {
            // Unsigned, since a negative char would index outside kHex. 0x4B gives "4B" and "K".
            const auto c = static_cast<unsigned char>(bytes[i]);
            row += QLatin1Char(kHex[c >> 4]);
            row += QLatin1Char(kHex[c & 0xF]);
            row += QLatin1Char(' ');
            printable += (c >= 0x20 && c < 0x7F) ? QLatin1Char(c) : QLatin1Char('.');
        } else {
            row += QLatin1String("   ");
        }
    }
    return row + QLatin1Char(' ') + printable;
}

qsizetype HexView::rowCount() const {
    // Rounded up, so a last row that is not full counts: 33 bytes make 3 rows.
    return (rangeTo() - std::min(from_, rangeTo()) + kRowBytes - 1) / kRowBytes;
}

QStringList HexView::rowTexts(qsizetype row, qsizetype rows) const {
    QStringList out;
    const qsizetype to = rangeTo();
    const qsizetype first = from_ + row * kRowBytes;
    const qsizetype last = std::min(to, first + rows * kRowBytes);
    if (!log_ || first >= last)
        return out;
    // One question for all the rows: which of their bytes are secrets.
    const protocol::SecretSpans spans = masked_ ? masked_(first, last) : protocol::SecretSpans{};
    const char* data = log_->bytes().constData();
    auto span = spans.begin();
    for (qsizetype at = first; at < last; at += kRowBytes) {
        const int count = static_cast<int>(std::min<qsizetype>(kRowBytes, last - at));
        quint16 bits = 0;
        // The iterator moves on across rows, so the spans must come in ascending order. A span
        // from 10 to 20 sets bits 10 to 15 in the row at 0 and stays current through the break; in
        // the row at 16 it sets bits 0 to 3.
        for (; span != spans.end() && span->from < at + count; ++span) {
            for (qsizetype b = std::max(span->from, at); b < std::min(span->to, at + count); ++b)
                bits |= quint16(1u << (b - at));
            if (span->to > at + count)
                break;  // goes on into the next row
        }
        out.append(formatRow(at, data + at, count, bits));
    }
    return out;
}

QString HexView::rowText(qsizetype row) const {
    const QStringList rows = rowTexts(row, 1);
    return rows.isEmpty() ? QString() : rows.first();
}

void HexView::updateScrollRange() {
    const qsizetype rows = rowCount();
    const int page = std::max(1, (viewport()->height() - kMargin) / fontMetrics().lineSpacing());
    verticalScrollBar()->setPageStep(page);
    // The last position puts the last row at the bottom: 100 rows with a page of 30 stop at 70.
    // Scroll bars hold an int, hence the upper limit.
    verticalScrollBar()->setRange(0,
                                  static_cast<int>(std::clamp<qsizetype>(rows - page, 0, INT_MAX)));
    // A row with an 8-digit offset is 76 characters: 10 for the offset, 49 for hex, 1 space and 16
    // for text. This width must follow a change to that layout.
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
    // Rounded up, unlike the page step, so that a row cut off at the bottom edge is drawn too.
    const qsizetype rows = (viewport()->height() - kMargin + lineHeight - 1) / lineHeight;
    int y = kMargin;
    for (const QString& row : rowTexts(verticalScrollBar()->value(), rows)) {
        painter.drawText(kMargin - horizontalScrollBar()->value(), y + fontMetrics().ascent(), row);
        y += lineHeight;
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
