#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTest>

// Counts the timer events delivered to any object of the program while it lives.
class TimerEventCount : public QObject {
  public:
    TimerEventCount() { qApp->installEventFilter(this); }
    int count = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Timer)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

// The timer events while the event loop runs for `ms` and nothing else happens.
inline int timerEventsWhileIdle(int ms) {
    TimerEventCount timers;
    QTest::qWait(ms);
    return timers.count;
}
