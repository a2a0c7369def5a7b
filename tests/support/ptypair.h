#pragma once

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>
#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>

// A pseudo-terminal standing in for the device: the tool opens slavePath(); the test reads what
// the tool wrote, and writes what the device says, on the master side.
class PtyPair {
  public:
    PtyPair() {
        int slave = -1;
        char name[256] = {};
        if (::openpty(&master_, &slave, name, nullptr, nullptr) != 0)
            return;
        termios t{};
        ::tcgetattr(master_, &t);
        ::cfmakeraw(&t);
        ::tcsetattr(master_, TCSANOW, &t);
        ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
        slavePath_ = QString::fromLocal8Bit(name);
        // Keep no slave descriptor of our own: closing it later must not matter to the tool.
        ::close(slave);
    }
    ~PtyPair() { closeMaster(); }
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    bool ok() const { return master_ >= 0; }
    QString slavePath() const { return slavePath_; }
    // For a writer of its own (a device thread): the master descriptor, non-blocking.
    int masterFd() const { return master_; }

    // The device hangs up, as an unplugged USB device would.
    void closeMaster() {
        if (master_ >= 0)
            ::close(master_);
        master_ = -1;
    }

    // Device to tool.
    void write(const QByteArray& bytes) {
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(master_, bytes.constData() + done, bytes.size() - done);
            if (n > 0) {
                done += n;
            } else {
                // The line is full: let the tool read meanwhile.
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
                pollfd p{master_, POLLOUT, 0};
                ::poll(&p, 1, 5);
            }
        }
    }

    // Tool to device: everything that arrives until the line has been quiet for `quietMs`. The
    // event loop keeps running meanwhile, so the tool can go on writing what it has buffered.
    QByteArray read(int quietMs = 60, int maxMs = 3000) {
        QByteArray out;
        QElapsedTimer total, quiet;
        total.start();
        quiet.start();
        while (master_ >= 0 && total.elapsed() < maxMs && quiet.elapsed() < quietMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            pollfd p{master_, POLLIN, 0};
            if (::poll(&p, 1, 5) <= 0 || !(p.revents & POLLIN))
                continue;
            char buf[4096];
            const ssize_t n = ::read(master_, buf, sizeof buf);
            if (n <= 0)
                break;
            out.append(buf, n);
            quiet.restart();
        }
        return out;
    }

  private:
    int master_ = -1;
    QString slavePath_;
};
