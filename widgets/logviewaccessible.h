#pragma once

#include <QAccessibleWidget>
#include <QString>
#include <utility>
#include <vector>

class ConsoleLog;
class LogView;

// Installs the accessibility interfaces of this program's widgets: the console log's text and
// page tab bars that report their hidden tabs as hidden. Needs the QApplication, and is to be
// called before any widget is asked for its interface (an interface once made is kept for the
// widget's life), so before the first window is built; calling it again does nothing.
void installAccessibleInterfaces();

// The console log as assistive technology reads it: read-only text, as the view shows it (the
// bytes decoded as in LogView::plainText(), each line end one "\n"), with its caret and
// selection, in UTF-16 offsets.
//
// Every answer costs what it holds, never what the log holds: an index keeps the character
// offset of a byte position every few kilobytes and is extended by what arrived, so an offset is
// found from the nearest of them and a line is read from the log model by itself.
class LogViewAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit LogViewAccessible(LogView* view);
    ~LogViewAccessible() override;

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(QAccessible::Text t) const override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // Tells assistive technology what changed since it was last told: the text that arrived (or
    // that the log was emptied), then the caret and the selection. Done on the view's
    // accessibleUpdateDue(): at most once a frame, and only while assistive technology listens.
    void announceChanges();

  private:
    struct Mark {
        qsizetype byte;
        qsizetype units;
    };
    // A piece of the text: its offsets and what it reads.
    struct Span {
        qsizetype start = 0;
        qsizetype end = 0;
        QString text;
    };

    LogView* view() const;
    const ConsoleLog* log() const;
    // Brings the index up to the log: starts it again when the log was emptied or replaced, and
    // reads on over what arrived.
    void sync() const;
    qsizetype unitCount() const;
    // The offset of the character that begins at byte `byte`.
    qsizetype unitsAt(qsizetype byte) const;
    // The byte at which the character holding offset `units` begins, and how far into that
    // character the offset is (1 for the second half of a surrogate pair, else 0).
    std::pair<qsizetype, int> byteAt(qsizetype units) const;
    // The text of the bytes [from, to), both where a character begins.
    QString decoded(qsizetype from, qsizetype to) const;
    // The line (or, in a very long line, the part of it) holding offset `units`.
    Span lineAround(qsizetype units) const;
    Span spanAt(qsizetype units, QAccessible::TextBoundaryType type) const;

    mutable std::vector<Mark> marks_;
    mutable const ConsoleLog* indexedLog_ = nullptr;
    mutable quint64 indexedGeneration_ = 0;
    mutable qsizetype scannedBytes_ = 0;  // the index reaches this far: whole characters only
    mutable qsizetype scannedUnits_ = 0;

    QMetaObject::Connection updates_;
    // What assistive technology was last told.
    quint64 announcedGeneration_ = 0;
    qsizetype announcedBytes_ = 0;
    qsizetype announcedUnits_ = 0;
    qsizetype announcedCaret_ = -1;
    qsizetype announcedAnchor_ = -1;
};
