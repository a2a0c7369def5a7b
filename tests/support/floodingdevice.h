#pragma once

// A device that talks without end and never answers: on a thread of its own it writes lines of
// junk (never a framed answer, never the login prompt) into a pseudo-terminal's master side at
// a steady rate. Given the serial end of a real device (the simulator), it first passes the
// conversation through both ways, and starts the junk, no longer passing the device's answers,
// once the tool has sent its first setting command: a device that answered the read before an
// apply and floods its read-back.
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>
#include <QByteArray>
#include <QString>
#include <atomic>
#include <chrono>
#include <thread>

class FloodingDevice {
  public:
    FloodingDevice(int master, qint64 bytesPerSecond, const QString& device = QString())
        : master_(master), rate_(bytesPerSecond) {
        if (!device.isEmpty()) {
            device_ = ::open(device.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
            if (device_ >= 0) {
                termios t{};
                ::tcgetattr(device_, &t);
                ::cfmakeraw(&t);
                ::tcsetattr(device_, TCSANOW, &t);
            }
        }
        flooding_ = device.isEmpty();
        thread_ = std::thread([this] { run(); });
    }
    ~FloodingDevice() {
        stop_ = true;
        thread_.join();
        if (device_ >= 0)
            ::close(device_);
    }
    FloodingDevice(const FloodingDevice&) = delete;
    FloodingDevice& operator=(const FloodingDevice&) = delete;

    bool flooding() const { return flooding_; }
    qint64 junkSent() const { return junk_; }

  private:
    // Writes all of `bytes` to `fd`, waiting for room; false when stopped meanwhile.
    bool writeAll(int fd, const char* bytes, qsizetype size) {
        while (size > 0 && !stop_) {
            const ssize_t n = ::write(fd, bytes, size_t(size));
            if (n > 0) {
                bytes += n;
                size -= n;
            } else {
                pollfd p{fd, POLLOUT, 0};
                ::poll(&p, 1, 5);
            }
        }
        return size == 0;
    }

    void run() {
        QByteArray line;
        for (int i = 0; i < 8; ++i)
            line += "noise 0123456789 abcdefghijklmnopqrstuvwxyz ";
        line += "\r\n";
        const auto start = std::chrono::steady_clock::now();
        qint64 startJunk = 0;
        auto junkStart = start;
        QByteArray fromTool;
        char buffer[65536];
        while (!stop_) {
            pollfd p[2] = {{master_, POLLIN, 0}, {device_, POLLIN, 0}};
            ::poll(p, device_ >= 0 ? 2 : 1, flooding_ ? 1 : 5);
            const ssize_t n = ::read(master_, buffer, sizeof buffer);
            if (n > 0 && !flooding_ && device_ >= 0) {
                writeAll(device_, buffer, n);
                fromTool.append(buffer, n);
                // A setting command: a line with "=" that is not the number list's read.
                for (const QByteArray& sent : fromTool.split('\r'))
                    if (sent.contains('=') && !sent.contains("numread=1") &&
                        fromTool.contains(sent + '\r')) {
                        flooding_ = true;
                        junkStart = std::chrono::steady_clock::now();
                        startJunk = junk_;
                        break;
                    }
            }
            if (device_ >= 0) {
                const ssize_t m = ::read(device_, buffer, sizeof buffer);
                if (m > 0 && !flooding_)
                    writeAll(master_, buffer, m);
            }
            if (!flooding_)
                continue;
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - junkStart).count();
            while (junk_ - startJunk < qint64(seconds * double(rate_)) && !stop_) {
                if (!writeAll(master_, line.constData(), line.size()))
                    break;
                junk_ += line.size();
            }
        }
    }

    int master_;
    int device_ = -1;
    qint64 rate_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> flooding_{false};
    std::atomic<qint64> junk_{0};
    std::thread thread_;
};
