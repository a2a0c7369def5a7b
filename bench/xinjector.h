#pragma once

// A keyboard and a mouse of their own for benchmarks: an X connection (XTest) in a thread that
// does what it is asked and reports when it sent the timed request. Kept apart from Qt's headers,
// which Xlib's macros clash with.

#include <QPoint>
#include <chrono>
#include <functional>
#include <memory>

class XInjector {
  public:
    using Clock = std::chrono::steady_clock;

    XInjector();
    ~XInjector();
    XInjector(const XInjector&) = delete;
    XInjector& operator=(const XInjector&) = delete;

    // False when there is no X server or it lacks the XTest extension.
    bool ok();
    // Return pressed (timed from just before the request), then released once `done` says so or
    // after 200 ms, as a finger lifts later.
    void pressReturn(std::function<bool()> done);
    void movePointer(QPoint global);
    // Button 1 pressed, held for `holdMs` (the press handled meanwhile), released: timed from
    // just before the release.
    void click(int holdMs);
    // Waits until the last request is done; returns the time its timed event was sent.
    Clock::time_point wait();

  private:
    struct Private;
    std::unique_ptr<Private> d;
};
