#pragma once

// The line's side of the key benchmarks: a reader of a pseudo-terminal's master end that notes
// when an expected line has arrived, and a device that talks at a given rate. Both threads run
// at real-time priority where the system allows it.

#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <unistd.h>

#include <QByteArray>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>

namespace keybench {

using Clock = std::chrono::steady_clock;

// The measuring threads (the reader of the line, the keyboard and mouse) run at real-time
// priority where the system allows it, so that the machine's other work delays the measure less
// than the program measured; the program itself runs as any desktop program does.
inline std::atomic<bool> realTime{false};
inline void measuringThread() {
    sched_param p{};
    p.sched_priority = 10;
    realTime = pthread_setschedparam(pthread_self(), SCHED_FIFO, &p) == 0;
}

// Reads the master end: remembers when `expected` has arrived whole, and tells `onArrival`.
class LineWatch {
  public:
    explicit LineWatch(int fd) : fd_(fd), thread_([this] { run(); }) {}
    ~LineWatch() {
        stop_ = true;
        thread_.join();
    }
    void expect(const QByteArray& line, std::function<void()> onArrival) {
        std::lock_guard<std::mutex> lock(mutex_);
        seen_.clear();
        expected_ = line;
        arrived_ = false;
        onArrival_ = std::move(onArrival);
    }
    bool arrived(Clock::time_point* at) {
        std::lock_guard<std::mutex> lock(mutex_);
        *at = at_;
        return arrived_;
    }

  private:
    void run() {
        measuringThread();
        char buf[4096];
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0 || !(p.revents & POLLIN))
                continue;
            const ssize_t n = ::read(fd_, buf, sizeof buf);
            const auto now = Clock::now();
            if (n <= 0)
                continue;
            std::function<void()> tell;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                seen_.append(buf, n);
                if (!arrived_ && !expected_.isEmpty() && seen_.contains(expected_)) {
                    arrived_ = true;
                    at_ = now;
                    tell = onArrival_;
                }
            }
            if (tell)
                tell();
        }
    }
    int fd_;
    std::mutex mutex_;
    QByteArray seen_, expected_;
    bool arrived_ = false;
    Clock::time_point at_;
    std::function<void()> onArrival_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// The device talking: lines of the text a device sends (its status lines, readings blocks and
// answers) written on the master end at about `bytesPerSecond`, in 1 ms steps.
class TextSource {
  public:
    TextSource(int fd, int bytesPerSecond)
        : fd_(fd), perMs_(bytesPerSecond / 1000), thread_([this] { run(); }) {}
    ~TextSource() {
        stop_ = true;
        thread_.join();
    }
    qint64 written() const { return written_; }

  private:
    void run() {
        const QByteArray text =
            "#READ#\r\nOUT1=0\r\nOUT2=1\r\nOUT3=0\r\nOUT4=0\r\nOUT5=1\r\nIN1=1\r\nIN2=0\r\n"
            "AIN1=12.47\r\nT1=21.3\r\nT2=-4.0\r\nGSM=23\r\n#END#\r\nOK\r\n"
            "Velkor GSM IO status line of ordinary text, 58 bytes..\r\n"
            "+CSQ: 23,0\r\nSMS from +48600100200: outs\r\nOK\r\n";
        QByteArray chunk;
        while (chunk.size() < perMs_)
            chunk += text;
        chunk.truncate(perMs_);
        auto next = Clock::now();
        while (!stop_) {
            next += std::chrono::milliseconds(1);
            for (qsizetype done = 0; done < chunk.size();) {
                const ssize_t n = ::write(fd_, chunk.constData() + done, chunk.size() - done);
                if (n <= 0)
                    break;
                done += n;
                written_ += n;
            }
            std::this_thread::sleep_until(next);
        }
    }
    int fd_;
    int perMs_;
    std::atomic<qint64> written_{0};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace keybench
