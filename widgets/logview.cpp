#include "widgets/logview.h"

#include <QScrollBar>
#include <QTextCursor>

LogView::LogView(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void LogView::appendBytes(QByteArrayView bytes) {
    QByteArray normalized;
    normalized.reserve(bytes.size());
    for (const char c : bytes) {
        if (c == '\n' && pendingCr_) {
            pendingCr_ = false;
            continue;
        }
        pendingCr_ = (c == '\r');
        normalized.append(c == '\r' ? '\n' : c);
    }
    QString text = decoder_.decode(normalized);
    if (text.isEmpty())
        return;
    text.replace(QChar(0), QChar(0xFFFD));
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
}

void LogView::clearLog() {
    clear();
    decoder_.resetState();
    pendingCr_ = false;
}

void LogView::followEnd() {
    moveCursor(QTextCursor::End);
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}
