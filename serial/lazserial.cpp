/*
 * Wraps a serial port so that opening reports failures by exception and a lost device is announced
 * by one signal. Incoming data is passed on as RxData(), while port errors and a periodic timer
 * both lead to checkStillThere(), which looks at the device path and polls the descriptor. A loss
 * closes the port first and then emits Vanished(); an ordinary Close() emits nothing.
 */
#include "serial/lazserial.h"

#include <grp.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFileInfo>

namespace {
constexpr int kWatchIntervalMs = 500;
// Checks in a row that find the line readable with nothing to read: the other end hung up.
constexpr int kHangupEmptyReads = 3;
}  // namespace

TLazSerial::TLazSerial(QObject* parent) : QObject(parent) {
    connect(&port_, &QSerialPort::readyRead, this, &TLazSerial::onReadyRead);
    connect(&port_, &QSerialPort::errorOccurred, this, &TLazSerial::onError);
    watch_.setInterval(kWatchIntervalMs);
    connect(&watch_, &QTimer::timeout, this, &TLazSerial::checkStillThere);
}

TLazSerial::~TLazSerial() {
    Close();
}

// Tests run from the most basic cause to the most specific, each relying on the earlier ones: the
// mode and group come from a stat() that succeeded, and the port's own error counts only once the
// path, type and permissions are in order.
QString openFailureReason(const QString& path, QSerialPort::SerialPortError error) {
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (path.isEmpty() || ::stat(native.constData(), &st) != 0)
        return QStringLiteral("There is no such device. Check the cable and the path.");
    if (!S_ISCHR(st.st_mode))
        return QStringLiteral("This path is not a serial device.");
    if (::access(native.constData(), R_OK | W_OK) != 0) {
        // The numeric id stands in when the group has no name entry.
        QString group = QString::number(st.st_gid);
        if (const struct group* g = ::getgrgid(st.st_gid))
            group = QString::fromLocal8Bit(g->gr_name);
        return QStringLiteral(
                   "You have no permission to use it: it belongs to the group \"%1\". "
                   "Add your user to that group (sudo usermod -aG %1 $USER), then log "
                   "out and in again for the membership to take effect.")
            .arg(group);
    }
    if (error == QSerialPort::PermissionError || error == QSerialPort::OpenError)
        return QStringLiteral("The port is busy or locked by another program.");
    return {};
}

// Does nothing while the port is open, so a changed Device takes effect at the next open after a
// close.
void TLazSerial::Open() {
    if (port_.isOpen())
        return;
    port_.setPortName(Device);
    port_.setBaudRate(QSerialPort::Baud115200);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    if (!port_.open(QIODevice::ReadWrite)) {
        QString message = QStringLiteral("Could not open device ") + Device;
        QString reason = openFailureReason(Device, port_.error());
        // The port's own text must be fetched before clearError() below resets it.
        if (reason.isEmpty())
            reason = port_.errorString();
        if (!reason.isEmpty())
            message += QLatin1Char('\n') + reason;
        port_.clearError();
        throw VelkorError(message);
    }
    // A count left from an earlier connection would make the new one look hung up too soon.
    emptyReads_ = 0;
    watch_.start();
}

void TLazSerial::Close() {
    watch_.stop();
    if (port_.isOpen())
        port_.close();
    port_.clearError();
}

qint64 TLazSerial::WriteData(const QByteArray& data) {
    if (!port_.isOpen())
        return -1;
    // An error signalled during the write can reach onError() and close the port, hence the second
    // isOpen() test before flushing.
    const qint64 written = port_.write(data);
    // Hand the bytes to the device now; a short line is gone before the handler returns.
    if (port_.isOpen())
        port_.flush();
    return written;
}

QByteArray TLazSerial::ReadData() {
    if (!port_.isOpen())
        return {};
    return port_.readAll();
}

void TLazSerial::onReadyRead() {
    emptyReads_ = 0;
    emit RxData();
}

void TLazSerial::onError(QSerialPort::SerialPortError error) {
    // Errors raised while opening arrive with the port still closed; Open() reports those itself
    // by throwing.
    if (!port_.isOpen())
        return;
    switch (error) {
        case QSerialPort::ResourceError:
            lose(QStringLiteral("The device was removed or stopped answering."));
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

void TLazSerial::checkStillThere() {
    if (!port_.isOpen())
        return;
    if (!QFileInfo::exists(Device)) {
        lose(QStringLiteral("The device is gone."));
        return;
    }
    // A hung-up line polls as readable with nothing to read, or reports POLLHUP/POLLERR.
    pollfd p{static_cast<int>(port_.handle()), POLLIN, 0};
    // The zero timeout keeps the check from blocking the thread. A failed poll proves nothing
    // about the line, so the next check decides.
    if (p.fd < 0 || ::poll(&p, 1, 0) < 0)
        return;
    if (p.revents & (POLLHUP | POLLERR | POLLNVAL)) {
        lose(QStringLiteral("The device hung up."));
        return;
    }
    // Readable with nothing to read, tick after tick: the notifier is spinning on a dead line.
    if ((p.revents & POLLIN) && port_.bytesAvailable() == 0) {
        // One such result may just be bytes that Qt has not yet moved into its buffer, so several
        // in a row are needed.
        if (++emptyReads_ >= kHangupEmptyReads)
            lose(QStringLiteral("The device hung up."));
    } else {
        emptyReads_ = 0;
    }
}

// Closing before the signal means a handler finds Active() false and can open the port again.
void TLazSerial::lose(const QString& reason) {
    Close();
    emit Vanished(reason);
}
