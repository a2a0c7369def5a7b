#pragma once

class QLayout;
class QWidget;

// Chains the keyboard focus through the controls under `layout` in the order the layout shows
// them, which is the order they are read in: a grid row by row, left to right; a box from its
// first item to its last; a form label then field. Containers (group boxes, plain widgets with a
// layout of their own) are entered where they stand. Returns the last control chained, or the
// `after` given when there was none.
QWidget* chainTabsInLayoutOrder(QLayout* layout, QWidget* after = nullptr);
