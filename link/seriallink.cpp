#include "link/seriallink.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSocketNotifier>
#include <cerrno>

#include "link/remoteaddress.h"

namespace {
// How often a write queue that does not move is looked at, while bytes wait.
constexpr int kStallCheckMs = 500;
// Read errors in a row that find the line readable with nothing to read: the read notifier is
// spinning on a line whose other end hung up.
constexpr int kHangupEmptyReads = 3;
}  // namespace

SerialLink::SerialLink(QObject* parent) : Link(parent), port_(this) {
    connect(&port_, &SerialReader::received, this, &SerialLink::onReceived);
    connect(&port_, &SerialReader::errorOccurred, this, &SerialLink::onError);
    connect(&nodeWatch_, &QFileSystemWatcher::directoryChanged, this, &SerialLink::checkNode);
    stallCheck_.setInterval(kStallCheckMs);
    connect(&stallCheck_, &QTimer::timeout, this, &SerialLink::checkStall);
}

SerialLink::~SerialLink() {
    // No signal from here: the receivers may be part-way through their own destruction.
    closeQuietly();
}

bool SerialLink::isOpen() const {
    return port_.isOpen();
}

qint64 SerialLink::waiting() const {
    return queue_.size() - head_;
}

qint64 SerialLink::delivered() const {
    return delivered_;
}

QString notSerialReason(const QString& path) {
    struct stat st {};
    if (path.isEmpty() || isRemoteAddress(path) ||
        ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};  // the open tells what is missing
    // Memory devices (/dev/null, /dev/zero ...) have major 1; the multiplexer /dev/ptmx makes a
    // new pseudo-terminal with nothing behind it on every open.
    const bool memory = S_ISCHR(st.st_mode) && major(st.st_rdev) == 1;
    const bool multiplexer =
        S_ISCHR(st.st_mode) && major(st.st_rdev) == 5 && minor(st.st_rdev) == 2;
    if (!S_ISCHR(st.st_mode) || memory || multiplexer)
        return QCoreApplication::translate("SerialLink", "This path is not a serial device.");
    return {};
}

QString openFailureReason(const QString& path, QSerialPort::SerialPortError error) {
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (path.isEmpty() || ::stat(native.constData(), &st) != 0)
        return QCoreApplication::translate(
            "SerialLink", "There is no such device. Check the cable and the path.");
    if (!S_ISCHR(st.st_mode))
        return QCoreApplication::translate("SerialLink", "This path is not a serial device.");
    if (::access(native.constData(), R_OK | W_OK) != 0) {
        QString group = QString::number(st.st_gid);
        if (const struct group* g = ::getgrgid(st.st_gid))
            group = QString::fromLocal8Bit(g->gr_name);
        //: %1 is the name of the device's group. Keep the command in brackets as it is.
        return QCoreApplication::translate(
                   "SerialLink",
                   "You have no permission to use it: it belongs to the group \"%1\". Add your "
                   "user to that group (sudo usermod -aG %1 $USER), then log out and in again "
                   "for the membership to take effect.")
            .arg(group);
    }
    if (error == QSerialPort::PermissionError || error == QSerialPort::OpenError)
        return QCoreApplication::translate("SerialLink",
                                           "The port is busy or locked by another program.");
    // The open failed for another reason: a character device that is no terminal says so here.
    const int fd = ::open(native.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        const bool terminal = ::isatty(fd);
        ::close(fd);
        if (!terminal)
            return QCoreApplication::translate("SerialLink", "This path is not a serial device.");
    }
    return {};
}

void SerialLink::open() {
    if (isOpen())
        return;
    if (const QString reason = notSerialReason(path()); !reason.isEmpty()) {
        //: %1 is the device's path; its second line says why.
        throw VelkorError(tr("Could not open device %1").arg(path()) + QLatin1Char('\n') + reason);
    }
    // The port's lock is named after the path it opens: open the real path, so that the same
    // device reached through a symbolic link takes the same lock and a second user is refused.
    const QFileInfo info(path());
    if (!port_.open(info.exists() ? info.canonicalFilePath() : path())) {
        //: %1 is the device's path; its second line says why.
        QString message = tr("Could not open device %1").arg(path());
        QString reason = openFailureReason(path(), port_.openError());
        if (reason.isEmpty())
            reason = port_.openErrorString();
        if (!reason.isEmpty())
            message += QLatin1Char('\n') + reason;
        throw VelkorError(message);
    }
    emptyReads_ = 0;
    queue_.clear();
    head_ = 0;
    delivered_ = 0;
    stall_.reset();
    writable_ = new QSocketNotifier(port_.handle(), QSocketNotifier::Write, this);
    writable_->setEnabled(false);
    connect(writable_, &QSocketNotifier::activated, this, &SerialLink::writeQueued);
    watchNode();
    emit opened();
}

void SerialLink::close() {
    const bool wasOpen = isOpen();
    closeQuietly();
    if (wasOpen)
        emit closed();
}

void SerialLink::closeQuietly() {
    stallCheck_.stop();
    if (const QStringList watched = nodeWatch_.directories(); !watched.isEmpty())
        nodeWatch_.removePaths(watched);
    if (writable_) {
        // close() may run from the notifier's own signal (a hang-up found while writing).
        writable_->setEnabled(false);
        writable_->deleteLater();
        writable_ = nullptr;
    }
    queue_.clear();
    head_ = 0;
    port_.close();
}

qint64 SerialLink::write(const QByteArray& data) {
    if (!isOpen() || waiting() + data.size() > kQueueLimit)
        return -1;
    const bool idle = waiting() == 0;
    queue_.append(data);
    QString lost;
    if (idle) {
        stall_.moved();
        lost = writeSome();  // a short line is usually gone before the listeners hear of it
    }
    // Told once the bytes are on their way: what the listeners do (the transcript's row, the
    // log view) costs the line nothing. A device found gone by the write is told after it.
    emit written(data);
    if (!lost.isEmpty() && port_.isOpen())
        lose(lost);
    return data.size();
}

void SerialLink::writeQueued() {
    if (const QString lost = writeSome(); !lost.isEmpty())
        lose(lost);
}

// Writes what waits until the device takes no more. The port's own writer is not used: it takes
// a full output buffer for an error.
QString SerialLink::writeSome() {
    const int fd = static_cast<int>(port_.handle());
    while (port_.isOpen() && head_ < queue_.size()) {
        const ssize_t n = ::write(fd, queue_.constData() + head_, queue_.size() - head_);
        if (n > 0) {
            head_ += n;
            delivered_ += n;
            stall_.moved();
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            return tr("The device hung up.");
        break;  // the device's buffer is full: go on when it has room
    }
    if (!port_.isOpen())
        return QString();
    if (head_ == queue_.size()) {
        queue_.clear();
        head_ = 0;
    } else if (head_ > (1 << 20) && head_ * 2 > queue_.size()) {
        queue_.remove(0, head_);  // keep the queue from holding what has gone out
        head_ = 0;
    }
    writable_->setEnabled(waiting() > 0);
    if (waiting() == 0)
        stallCheck_.stop();
    else if (!stallCheck_.isActive())
        stallCheck_.start();
    checkStall();
    return QString();
}

void SerialLink::checkStall() {
    switch (stall_.check(waiting(), kStallMs)) {
        case StallWatch::Change::Stalled:
            emit writeStalled(waiting());
            break;
        case StallWatch::Change::Resumed:
            emit writeResumed();
            break;
        case StallWatch::Change::None:
            break;
    }
}

QByteArray SerialLink::readAll() {
    if (!port_.isOpen())
        return {};
    return port_.take();
}

void SerialLink::onReceived() {
    emptyReads_ = 0;
    if (port_.isOpen())
        emit dataReady();
}

void SerialLink::onError(QSerialPort::SerialPortError error) {
    if (!port_.isOpen())
        return;
    switch (error) {
        case QSerialPort::ResourceError:
            lose(tr("The device was removed or stopped answering."));
            break;
        case QSerialPort::ReadError:
        case QSerialPort::WriteError:
            // Some hang-ups are reported this way; others are passing errors. Decide by looking.
            checkStillThere();
            break;
        default:
            break;
    }
}

// A removed node changes the directory it was in: the path's own (a link to the device, say)
// and the real node's. A link re-pointed elsewhere is followed to its new directory.
void SerialLink::watchNode() {
    QStringList directories{QFileInfo(path()).absolutePath()};
    const QString node = QFileInfo(path()).canonicalFilePath();
    if (!node.isEmpty())
        directories.append(QFileInfo(node).absolutePath());
    directories.removeDuplicates();
    for (const QString& directory : directories)
        if (!nodeWatch_.directories().contains(directory) && QFileInfo(directory).isDir())
            nodeWatch_.addPath(directory);
}

void SerialLink::checkNode() {
    if (port_.isOpen() && !lostIfGone())
        watchNode();
}

bool SerialLink::lostIfGone() {
    if (QFileInfo::exists(path()))
        return false;
    lose(tr("The device is gone."));
    return true;
}

void SerialLink::checkStillThere() {
    if (!port_.isOpen() || lostIfGone())
        return;
    // A hung-up line polls as readable with nothing to read, or reports POLLHUP/POLLERR.
    pollfd p{static_cast<int>(port_.handle()), POLLIN, 0};
    if (p.fd < 0 || ::poll(&p, 1, 0) < 0)
        return;
    if (p.revents & (POLLHUP | POLLERR | POLLNVAL)) {
        lose(tr("The device hung up."));
        return;
    }
    // Readable with nothing to read, error after error: the reader is spinning on a dead line.
    int unread = 0;
    if ((p.revents & POLLIN) && ::ioctl(p.fd, FIONREAD, &unread) == 0 && unread == 0) {
        if (++emptyReads_ >= kHangupEmptyReads)
            lose(tr("The device hung up."));
    } else {
        emptyReads_ = 0;
    }
}

void SerialLink::lose(const QString& reason) {
    const qint64 unsent = waiting();
    closeQuietly();
    emit vanished(lostReason(reason, unsent));
}
