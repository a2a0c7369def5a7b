#pragma once

#include <QListWidget>
#include <QPoint>
#include <QTest>
#include <QWidget>

// A left click at `pos` in `widget` (by default a few pixels in from its left edge, where a text
// field's text is), delivered as the window system delivers it: to the innermost widget under
// that point, which may be a child of `widget`.
inline void clickAt(QWidget* widget, QPoint pos = {}) {
    if (pos.isNull())
        pos = QPoint(8, widget->height() / 2);
    QWidget* top = widget->window();
    const QPoint inTop = widget->mapTo(top, pos);
    QWidget* under = top->childAt(inTop);
    if (!under)
        under = top;
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(top, inTop));
}

// A click on a row of a list, as with the mouse.
inline void clickRow(QListWidget* list, int row, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                      list->visualItemRect(list->item(row)).center());
}
