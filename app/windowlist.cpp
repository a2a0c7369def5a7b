/*
 * Keeps one list, shared by the whole program, of main windows and their numbers. take() adds to
 * it, release() removes from it, and closeAll() works through what windows() reads from it. A
 * window destroyed without release() turns null in its entry, which keeps its number until the
 * next take() or release() drops it.
 */
#include "app/windowlist.h"

#include <QPointer>
#include <QWidget>
#include <algorithm>

namespace windowlist {
namespace {

struct Entry {
    QPointer<QWidget> window;
    int number;
};

QList<Entry>& entries() {
    static QList<Entry> list;
    return list;
}

}  // namespace

int take(QWidget* window) {
    QList<Entry>& list = entries();
    list.erase(std::remove_if(list.begin(), list.end(), [](const Entry& e) { return !e.window; }),
               list.end());
    int number = 1;
    // With 1 and 3 taken, this stops at 2; the entry still goes last, keeping the opening order.
    while (std::any_of(list.begin(), list.end(),
                       [number](const Entry& e) { return e.number == number; }))
        ++number;
    list.append({window, number});
    return number;
}

void release(QWidget* window) {
    QList<Entry>& list = entries();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [window](const Entry& e) { return !e.window || e.window == window; }),
               list.end());
}

QList<QWidget*> windows() {
    QList<QWidget*> open;
    for (const Entry& e : entries())
        if (e.window)
            open.append(e.window);
    return open;
}

bool closeAll() {
    // The newest first, so that the first window, which the next start opens as, closes last.
    QList<QWidget*> open = windows();
    std::reverse(open.begin(), open.end());
    for (const QPointer<QWidget> window : open) {
        // Hidden windows are passed over. The first refusal ends the loop: older windows are not
        // asked, and newer ones already closed stay closed.
        if (window && window->isVisible() && !window->close())
            return false;
    }
    return true;
}

}  // namespace windowlist
