/*
 * Bytes for a regular file go straight out; for other descriptors they join held_, and flush()
 * passes on what the non-blocking descriptor accepts. While some remain, the notifier calls
 * flush() again from the event loop and the stall timer runs, so a held tail moves only while that
 * loop does. Failures go through end(), which keeps the reason and closes. The caller of write()
 * learns of one from the return value, the event loop's from failed().
 */
#include "device/outlet.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>

#include "device/fileio.h"

Outlet::Outlet(QObject* parent) : QObject(parent) {
    stall_.setSingleShot(true);
    stall_.setInterval(kDefaultStallMs);
    connect(&stall_, &QTimer::timeout, this, [this] {
        if (held() == 0)
            return;
        //: Why writing to a pipe stopped; %1 is a number of seconds.
        end(QCoreApplication::translate("Files",
                                        "the program reading it has taken nothing for %1 s")
                .arg((stall_.interval() + 999) / 1000));
        emit failed();
    });
}

Outlet::~Outlet() {
    close();
}

void Outlet::attach(int fd, bool wholeOrNothing) {
    // Attaching again closes the previous descriptor and drops what was held for it, so those
    // bytes cannot reach the new one.
    close();
    error_.clear();
    fd_ = fd;
    wholeOrNothing_ = wholeOrNothing;
    struct stat st {};
    regular_ = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (regular_)
        return;
    // A write to a pipe no program reads would wait for one: it is refused instead, and what
    // was not taken is held.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    ready_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Write);
    // A pipe with room keeps reporting itself writable, so the notifier stays off until flush()
    // leaves bytes behind.
    ready_->setEnabled(false);
    connect(ready_.get(), &QSocketNotifier::activated, this, [this] {
        if (!flush())
            emit failed();
        else if (held() == 0)
            emit drained();
    });
}

bool Outlet::write(QByteArrayView bytes) {
    if (fd_ < 0)
        return false;
    if (regular_) {
        if (const QString why = fileio::writeAll(fd_, bytes.data(), bytes.size(), wholeOrNothing_);
            !why.isEmpty()) {
            end(why);
            return false;
        }
        return true;
    }
    held_.append(bytes.data(), bytes.size());
    if (!flush())
        return false;
    // The limit applies to what flush() left: with 262144, a write of 300000 bytes of which 65536
    // are taken leaves 234464 and passes.
    if (held() > holdLimit_) {
        //: Why writing to a pipe stopped; %1 is a number of bytes.
        end(QCoreApplication::translate(
                "Files", "the program reading it has not taken the last %1 bytes written to it")
                .arg(held()));
        return false;
    }
    return true;
}

bool Outlet::flush() {
    const qsizetype before = sent_;
    while (sent_ < held_.size()) {
        const ssize_t n = ::write(fd_, held_.constData() + sent_, size_t(held_.size() - sent_));
        if (n > 0) {
            sent_ += n;
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            break;
        } else {
            end(fileio::reason(n < 0 ? errno : 0));
            return false;
        }
    }
    if (sent_ == held_.size()) {
        held_.clear();
        sent_ = 0;
        ready_->setEnabled(false);
        stall_.stop();
        return true;
    }
    // The reader took something (or nothing was waiting yet): it has stallMs() again.
    if (sent_ != before || !stall_.isActive())
        stall_.start();
    // Removing the taken front shifts the rest, so it waits for more than 65536 bytes. held() is
    // unchanged: 100000 - 70000 becomes 30000 - 0.
    if (sent_ > 64 * 1024) {
        held_.remove(0, sent_);
        sent_ = 0;
    }
    ready_->setEnabled(true);
    return true;
}

void Outlet::end(const QString& why) {
    error_ = why;
    close();
}

void Outlet::close() {
    ready_.reset();
    stall_.stop();
    held_.clear();
    sent_ = 0;
    if (fd_ >= 0)
        ::close(fd_);
    // A second close(), such as the destructor's after end(), must not close this number again:
    // the system may have reused it.
    fd_ = -1;
}
