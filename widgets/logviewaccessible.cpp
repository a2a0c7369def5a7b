#include "widgets/logviewaccessible.h"

#include <QTabBar>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <climits>

#include "device/consolelog.h"
#include "protocol/utf8.h"
#include "widgets/logview.h"
#include "widgets/tabbaraccessible.h"

namespace {

// The index keeps an offset every this many bytes: a question reads at most this much to find one.
constexpr qsizetype kMarkBytes = 4096;
// A longer line is read out by the part of this many bytes around the offset asked about.
constexpr qsizetype kLinePartBytes = 64 * 1024;
// What arrived is announced in pieces of at most this many bytes; an emptied log as removals of
// at most this many characters. Each piece is one message on the accessibility bus.
constexpr qsizetype kAnnounceBytes = 256 * 1024;
constexpr qsizetype kAnnounceUnits = 256 * 1024;

// One character of the text at b[at], at < size, read as decodeForDisplay() reads it: the bytes
// it takes and the UTF-16 units it shows as, a line end counted as the plain text has it (the
// "\n" of "\r\n" adds nothing). `whole` is false for a sequence cut off by the end of the bytes,
// which may yet be completed by what arrives next (until then it shows as U+FFFD).
struct Step {
    int bytes;
    int units;
    bool whole;
};

Step stepAt(const unsigned char* b, qsizetype at, qsizetype size) {
    if (b[at] == '\n' && at > 0 && b[at - 1] == '\r')
        return {1, 0, true};
    const Utf8Char ch = utf8CharAt(b, at, size);
    if (!ch.valid)
        return {1, 1, !ch.cutShort};
    return {ch.length, ch.codePoint >= 0x10000 ? 2 : 1, true};
}

// A byte position at or after `at` where a character begins (the view's way of cutting a line).
qsizetype characterStart(const unsigned char* b, qsizetype at, qsizetype end) {
    for (int k = 0; k < 3 && at < end && isUtf8Continuation(b[at]); ++k)
        ++at;
    return at;
}

int clampInt(qsizetype value) {
    return static_cast<int>(std::clamp<qsizetype>(value, 0, INT_MAX));
}

QAccessibleInterface* widgetInterfaces(const QString& className, QObject* object) {
    if (className == QLatin1String("LogView")) {
        if (auto* view = qobject_cast<LogView*>(object))
            return new LogViewAccessible(view);
    } else if (className == QLatin1String("QTabBar")) {
        if (auto* bar = qobject_cast<QTabBar*>(object))
            return new TabBarAccessible(bar);
    }
    return nullptr;
}

}  // namespace

void installAccessibleInterfaces() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // Factories installed later are asked first: these come before Qt's own.
    QAccessible::installFactory(widgetInterfaces);
}

LogViewAccessible::LogViewAccessible(LogView* view)
    : QAccessibleWidget(view, QAccessible::EditableText) {
    // Assistive technology is told of what arrives from now on.
    sync();
    announcedGeneration_ = indexedGeneration_;
    announcedBytes_ = scannedBytes_;
    announcedUnits_ = scannedUnits_;
    announcedCaret_ = view->caretPosition();
    announcedAnchor_ = view->selectionAnchor();
    updates_ =
        QObject::connect(view, &LogView::accessibleUpdateDue, view, [this] { announceChanges(); });
}

LogViewAccessible::~LogViewAccessible() {
    QObject::disconnect(updates_);
}

LogView* LogViewAccessible::view() const {
    return static_cast<LogView*>(widget());
}

const ConsoleLog* LogViewAccessible::log() const {
    return view()->log();
}

void* LogViewAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State LogViewAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    s.multiLine = true;
    s.selectableText = true;
    return s;
}

QString LogViewAccessible::text(QAccessible::Text t) const {
    // The text itself is read through the text interface, by the piece asked for.
    return QAccessibleWidget::text(t);
}

void LogViewAccessible::sync() const {
    const ConsoleLog* current = log();
    if (current != indexedLog_ || view()->logGeneration() != indexedGeneration_ ||
        (current && current->size() < scannedBytes_) || marks_.empty()) {
        indexedLog_ = current;
        indexedGeneration_ = view()->logGeneration();
        marks_.assign(1, Mark{0, 0});
        scannedBytes_ = scannedUnits_ = 0;
    }
    if (!current)
        return;
    const auto* b = reinterpret_cast<const unsigned char*>(current->bytes().constData());
    const qsizetype size = current->size();
    qsizetype at = scannedBytes_, units = scannedUnits_;
    qsizetype nextMark = marks_.back().byte + kMarkBytes;
    while (at < size) {
        const unsigned char c = b[at];
        if (c < 0x80) {
            units += (c == '\n' && at > 0 && b[at - 1] == '\r') ? 0 : 1;
            ++at;
        } else {
            const Step step = stepAt(b, at, size);
            if (!step.whole)
                break;  // the rest of it may still arrive
            at += step.bytes;
            units += step.units;
        }
        if (at >= nextMark) {
            marks_.push_back(Mark{at, units});
            nextMark = at + kMarkBytes;
        }
    }
    scannedBytes_ = at;
    scannedUnits_ = units;
}

qsizetype LogViewAccessible::unitCount() const {
    sync();
    return unitsAt(log() ? log()->size() : 0);
}

qsizetype LogViewAccessible::unitsAt(qsizetype byte) const {
    sync();
    const ConsoleLog* l = log();
    if (!l)
        return 0;
    byte = std::clamp<qsizetype>(byte, 0, l->size());
    qsizetype at, units;
    if (byte >= scannedBytes_) {
        at = scannedBytes_;
        units = scannedUnits_;
    } else {
        const auto mark = std::upper_bound(marks_.begin(), marks_.end(), byte,
                                           [](qsizetype b, const Mark& m) { return b < m.byte; }) -
                          1;
        at = mark->byte;
        units = mark->units;
    }
    const auto* b = reinterpret_cast<const unsigned char*>(l->bytes().constData());
    while (at < byte) {
        const Step step = stepAt(b, at, l->size());
        at += step.bytes;
        units += step.units;
    }
    return units;
}

std::pair<qsizetype, int> LogViewAccessible::byteAt(qsizetype units) const {
    sync();
    const ConsoleLog* l = log();
    if (!l || units <= 0)
        return {0, 0};
    qsizetype at, counted;
    if (units >= scannedUnits_) {
        at = scannedBytes_;
        counted = scannedUnits_;
    } else {
        const auto mark = std::upper_bound(marks_.begin(), marks_.end(), units,
                                           [](qsizetype u, const Mark& m) { return u < m.units; }) -
                          1;
        at = mark->byte;
        counted = mark->units;
    }
    const auto* b = reinterpret_cast<const unsigned char*>(l->bytes().constData());
    const qsizetype size = l->size();
    // On over characters that end at or before the offset, and over the "\n" of a "\r\n" there.
    while (at < size) {
        const Step step = stepAt(b, at, size);
        if (counted + step.units > units)
            break;
        at += step.bytes;
        counted += step.units;
    }
    return {at, static_cast<int>(units - counted)};
}

QString LogViewAccessible::decoded(qsizetype from, qsizetype to) const {
    const ConsoleLog* l = log();
    if (!l || to <= from)
        return {};
    // Secrets read as the dots the view shows, one a unit, so offsets stay as they were.
    std::vector<int> offsets;
    const bool masking = !view()->secretsShown();
    QString text =
        decodeForDisplay(l->bytes().constData() + from, to - from, masking ? &offsets : nullptr);
    if (masking)
        view()->maskUnits(from, &text, offsets);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

int LogViewAccessible::characterCount() const {
    return clampInt(unitCount());
}

QString LogViewAccessible::text(int startOffset, int endOffset) const {
    const qsizetype count = unitCount();
    const qsizetype start = std::clamp<qsizetype>(startOffset, 0, count);
    const qsizetype end = endOffset < 0 ? count : std::clamp<qsizetype>(endOffset, start, count);
    if (start >= end)
        return {};
    const auto [from, skip] = byteAt(start);
    auto [to, into] = byteAt(end);
    if (into > 0) {
        const auto* b = reinterpret_cast<const unsigned char*>(log()->bytes().constData());
        to += stepAt(b, to, log()->size()).bytes;
    }
    return decoded(from, to).mid(skip, end - start);
}

LogViewAccessible::Span LogViewAccessible::lineAround(qsizetype units) const {
    const ConsoleLog* l = log();
    if (!l)
        return {};
    const qsizetype byte = byteAt(units).first;
    const qsizetype line = l->lineAt(byte);
    qsizetype from = l->lineStart(line);
    qsizetype to = l->lineEnd(line);
    if (to - from > kLinePartBytes) {
        // A very long line: the part of it around the offset, cut where characters begin.
        const auto* b = reinterpret_cast<const unsigned char*>(l->bytes().constData());
        const qsizetype lineEnd = to;
        from = characterStart(b, std::max(from, byte - kLinePartBytes / 2), lineEnd);
        to = std::min(lineEnd, from + kLinePartBytes);
        if (to < lineEnd)
            to = characterStart(b, to, lineEnd);
    }
    Span span;
    span.start = unitsAt(from);
    span.end = unitsAt(to);
    span.text = decoded(from, to);
    return span;
}

LogViewAccessible::Span LogViewAccessible::spanAt(qsizetype units,
                                                  QAccessible::TextBoundaryType type) const {
    const qsizetype count = unitCount();
    units = std::clamp<qsizetype>(units, 0, count);
    if (type == QAccessible::NoBoundary)
        return {0, count, text(0, clampInt(count))};
    Span line = lineAround(units);
    if (type == QAccessible::LineBoundary || type == QAccessible::ParagraphBoundary)
        return line;
    if (units >= line.end && units < count)
        return {units, units + 1, QStringLiteral("\n")};  // the line end
    // Characters, words and sentences within the line.
    QTextBoundaryFinder::BoundaryType kind = QTextBoundaryFinder::Grapheme;
    if (type == QAccessible::WordBoundary)
        kind = QTextBoundaryFinder::Word;
    else if (type == QAccessible::SentenceBoundary)
        kind = QTextBoundaryFinder::Sentence;
    const qsizetype length = line.text.size();
    const qsizetype at = units - line.start;
    if (length == 0)
        return {units, units, QString()};
    QTextBoundaryFinder finder(kind, line.text);
    finder.setPosition(at);
    qsizetype start = at;
    if (!finder.isAtBoundary() || at == length)
        start = std::max<qsizetype>(0, finder.toPreviousBoundary());
    finder.setPosition(start);
    qsizetype end = finder.toNextBoundary();
    if (end < 0)
        end = length;
    return {line.start + start, line.start + end, line.text.mid(start, end - start)};
}

QString LogViewAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int* startOffset, int* endOffset) const {
    const Span span = spanAt(offset, boundaryType);
    *startOffset = clampInt(span.start);
    *endOffset = clampInt(span.end);
    return span.text;
}

QString LogViewAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const {
    if (boundaryType == QAccessible::NoBoundary) {
        *startOffset = 0;
        *endOffset = std::max(0, offset);
        return text(0, *endOffset);
    }
    const Span at = spanAt(offset, boundaryType);
    if (at.start <= 0) {
        *startOffset = *endOffset = 0;
        return {};
    }
    const Span before = spanAt(at.start - 1, boundaryType);
    *startOffset = clampInt(before.start);
    *endOffset = clampInt(before.end);
    return before.text;
}

QString LogViewAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int* startOffset, int* endOffset) const {
    const int count = characterCount();
    if (boundaryType == QAccessible::NoBoundary) {
        *startOffset = std::clamp(offset, 0, count);
        *endOffset = count;
        return text(*startOffset, count);
    }
    const Span at = spanAt(offset, boundaryType);
    qsizetype next = at.end;
    if (boundaryType == QAccessible::LineBoundary ||
        boundaryType == QAccessible::ParagraphBoundary) {
        // The next line begins after this one's line end (a part of a very long line is
        // followed by the next part).
        const auto [byte, into] = byteAt(next);
        Q_UNUSED(into);
        if (log() && byte < log()->size() && byte == log()->lineEnd(log()->lineAt(byte)))
            ++next;
    }
    if (next >= count) {
        *startOffset = *endOffset = count;
        return {};
    }
    const Span after = spanAt(next, boundaryType);
    *startOffset = clampInt(after.start);
    *endOffset = clampInt(after.end);
    return after.text;
}

int LogViewAccessible::selectionCount() const {
    return view()->hasSelection() ? 1 : 0;
}

void LogViewAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !view()->hasSelection())
        return;
    const qsizetype a = view()->selectionAnchor(), c = view()->caretPosition();
    *startOffset = clampInt(unitsAt(std::min(a, c)));
    *endOffset = clampInt(unitsAt(std::max(a, c)));
}

void LogViewAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0)
        view()->select(byteAt(startOffset).first, byteAt(endOffset).first);
}

void LogViewAccessible::addSelection(int startOffset, int endOffset) {
    // One selection only: a new one takes the place of the old.
    setSelection(0, startOffset, endOffset);
}

void LogViewAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0 && view()->hasSelection())
        view()->select(view()->caretPosition(), view()->caretPosition());
}

int LogViewAccessible::cursorPosition() const {
    return clampInt(unitsAt(view()->caretPosition()));
}

void LogViewAccessible::setCursorPosition(int position) {
    const qsizetype byte = byteAt(position).first;
    view()->select(byte, byte);
}

QRect LogViewAccessible::characterRect(int offset) const {
    const QRect inView = view()->characterRect(byteAt(offset).first);
    if (inView.isEmpty())
        return {};
    return QRect(view()->viewport()->mapToGlobal(inView.topLeft()), inView.size());
}

int LogViewAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint inView = view()->viewport()->mapFromGlobal(point);
    if (!view()->viewport()->rect().contains(inView))
        return -1;
    return clampInt(unitsAt(view()->offsetAt(inView)));
}

void LogViewAccessible::scrollToSubstring(int startIndex, int endIndex) {
    view()->showRange(byteAt(startIndex).first, byteAt(endIndex).first);
}

QString LogViewAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // One look throughout.
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void LogViewAccessible::announceChanges() {
    sync();
    LogView* v = view();
    if (announcedGeneration_ != indexedGeneration_ || announcedBytes_ > scannedBytes_) {
        // Emptied: the characters are gone, so the removal is told by its length, in spaces
        // (as Qt's own text editors tell a removal whose text they no longer have).
        const QString spaces(std::min(announcedUnits_, kAnnounceUnits), QLatin1Char(' '));
        for (qsizetype left = announcedUnits_; left > 0; left -= kAnnounceUnits) {
            QAccessibleTextRemoveEvent removed(v, 0,
                                               left >= kAnnounceUnits ? spaces : spaces.left(left));
            QAccessible::updateAccessibility(&removed);
        }
        announcedGeneration_ = indexedGeneration_;
        announcedBytes_ = announcedUnits_ = 0;
    }
    // What arrived, as far as its characters are whole.
    const auto* b = reinterpret_cast<const unsigned char*>(log() ? log()->bytes().constData() : "");
    while (announcedBytes_ < scannedBytes_) {
        qsizetype to = std::min(scannedBytes_, announcedBytes_ + kAnnounceBytes);
        if (to < scannedBytes_)
            to = characterStart(b, to, scannedBytes_);
        // A "\n" completing a "\r\n" whose "\r" was told already adds nothing.
        qsizetype from = announcedBytes_;
        if (from > 0 && b[from] == '\n' && b[from - 1] == '\r')
            ++from;
        const QString inserted = decoded(from, to);
        if (!inserted.isEmpty()) {
            QAccessibleTextInsertEvent event(v, clampInt(announcedUnits_), inserted);
            QAccessible::updateAccessibility(&event);
        }
        announcedBytes_ = to;
        announcedUnits_ += inserted.size();
    }
    const qsizetype caret = v->caretPosition(), anchor = v->selectionAnchor();
    if (caret != announcedCaret_ || anchor != announcedAnchor_) {
        QAccessibleTextCursorEvent moved(v, cursorPosition());
        QAccessible::updateAccessibility(&moved);
        if (anchor != caret || announcedAnchor_ != announcedCaret_) {
            int start = 0, end = 0;
            selection(0, &start, &end);
            QAccessibleTextSelectionEvent selected(v, start, end);
            QAccessible::updateAccessibility(&selected);
        }
        announcedCaret_ = caret;
        announcedAnchor_ = anchor;
    }
}
