/*
 * Sends synthetic key, pointer and button events to the X server from one dedicated thread, which
 * opens, uses and closes the connection. Each request becomes a closure in a single job slot; the
 * thread runs it, then empties the slot, which is what wait() blocks on. One mutex and one
 * condition variable serve start-up, hand-over, completion and shutdown. As the slot holds one
 * request, callers need wait() between two of them.
 */
#include "xinjector.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <pthread.h>
#include <sched.h>

#include <condition_variable>
#include <mutex>
#include <thread>

struct XInjector::Private {
    std::mutex mutex;
    std::condition_variable wake;
    std::function<void()> job;
    bool stop = false, started = false;
    Display* display = nullptr;
    Clock::time_point sent;
    std::thread thread;

    void ask(std::function<void()> j) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            job = std::move(j);
        }
        wake.notify_all();
    }

    void run() {
        // At real-time priority where allowed: the machine's other work delays the input less.
        sched_param priority{};
        priority.sched_priority = 10;
        pthread_setschedparam(pthread_self(), SCHED_FIFO, &priority);
        {
            std::lock_guard<std::mutex> lock(mutex);
            display = XOpenDisplay(nullptr);
            int event, error, major, minor;
            if (display && !XTestQueryExtension(display, &event, &error, &major, &minor)) {
                XCloseDisplay(display);
                display = nullptr;
            }
            started = true;
        }
        wake.notify_all();
        for (;;) {
            std::function<void()> next;
            {
                std::unique_lock<std::mutex> lock(mutex);
                wake.wait(lock, [this] { return stop || job; });
                if (stop)
                    break;
                // Copied, not moved out: `job` stays set while the closure runs without the lock,
                // so wait() cannot return early.
                next = job;
            }
            // Without a display the request is dropped, yet the slot is still emptied, so wait()
            // returns.
            if (display)
                next();
            {
                std::lock_guard<std::mutex> lock(mutex);
                job = nullptr;
            }
            wake.notify_all();
        }
        if (display)
            XCloseDisplay(display);
    }
};

XInjector::XInjector() : d(new Private) {
    d->thread = std::thread([this] { d->run(); });
}

XInjector::~XInjector() {
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        // Set under the mutex, so the thread cannot miss it between testing its predicate and
        // going to sleep. A running job finishes first; one not yet started is discarded.
        d->stop = true;
    }
    d->wake.notify_all();
    d->thread.join();
}

bool XInjector::ok() {
    std::unique_lock<std::mutex> lock(d->mutex);
    d->wake.wait(lock, [this] { return d->started; });
    return d->display != nullptr;
}

void XInjector::pressReturn(std::function<bool()> done) {
    d->ask([this, done] {
        Display* display = d->display;
        const KeyCode key = XKeysymToKeycode(display, XK_Return);
        // Written without the mutex: wait() reads it only after the thread has cleared `job` under
        // that mutex, which orders the two.
        d->sent = Clock::now();
        XTestFakeKeyEvent(display, key, True, CurrentTime);
        XFlush(display);
        const auto until = Clock::now() + std::chrono::milliseconds(200);
        // `done` is called on the injector thread, about every 200 µs, so at most some 1000 times.
        while (!done() && Clock::now() < until)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        XTestFakeKeyEvent(display, key, False, CurrentTime);
        XFlush(display);
    });
}

void XInjector::movePointer(QPoint global) {
    d->ask([this, global] {
        XTestFakeMotionEvent(d->display, -1, global.x(), global.y(), CurrentTime);
        XSync(d->display, False);
    });
}

void XInjector::click(int holdMs) {
    d->ask([this, holdMs] {
        Display* display = d->display;
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        // The server has handled the press before the hold starts.
        XSync(display, False);
        std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
        d->sent = Clock::now();
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
        XFlush(display);
    });
}

XInjector::Clock::time_point XInjector::wait() {
    std::unique_lock<std::mutex> lock(d->mutex);
    d->wake.wait(lock, [this] { return !d->job; });
    return d->sent;
}
