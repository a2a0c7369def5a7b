#pragma once

#include <poll.h>
#include <unistd.h>
#include <QByteArray>
#include <QElapsedTimer>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

// The device end of the line, reading what the tool writes on a thread of its own (so the
// window's event loop runs on): at most `bytesPerSecond` (0: as fast as it can), and nothing at all
// while paused.
class DeviceReader {
  public:
    DeviceReader(int fd, int bytesPerSecond, bool paused) : paused_(paused) {
        thread_ = std::thread([this, fd, bytesPerSecond] { run(fd, bytesPerSecond); });
    }
    ~DeviceReader() { stop(); }
    void resume() { paused_ = false; }
    qsizetype size() {
        std::lock_guard<std::mutex> lock(mutex_);
        return got_.size();
    }
    // Ends the reading; everything read, in order.
    QByteArray stop() {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
        return got_;
    }

  private:
    void run(int fd, int bytesPerSecond) {
        QElapsedTimer clock;
        clock.start();
        qint64 taken = 0;
        while (!stop_) {
            if (paused_) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                clock.restart();
                taken = 0;
                continue;
            }
            qint64 allowed = 4096;
            if (bytesPerSecond > 0)
                allowed =
                    std::min<qint64>(allowed, clock.elapsed() * bytesPerSecond / 1000 - taken);
            pollfd p{fd, POLLIN, 0};
            if (allowed <= 0 || ::poll(&p, 1, 5) <= 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                continue;
            }
            char buf[4096];
            const ssize_t n = ::read(fd, buf, static_cast<size_t>(allowed));
            if (n <= 0)
                continue;
            taken += n;
            std::lock_guard<std::mutex> lock(mutex_);
            got_.append(buf, n);
        }
    }

    std::atomic<bool> paused_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    QByteArray got_;
    std::thread thread_;
};
