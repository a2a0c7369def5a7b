#pragma once

class QWidget;

// Escape and Ctrl+W close `window` (a window of its own: the trend, hex, comparison or About
// window), from wherever the focus is in it.
void closeOnKeys(QWidget* window);
