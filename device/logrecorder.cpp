#include "device/logrecorder.h"

#include <unistd.h>
#include <cerrno>
#include <cstring>

bool LogRecorder::start(const QString& path) {
    stop();
    file_.setFileName(path);
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        error_ = file_.errorString();
        return false;
    }
    error_.clear();
    return true;
}

void LogRecorder::stop() {
    if (file_.isOpen())
        file_.close();
}

bool LogRecorder::write(QByteArrayView bytes) {
    if (!file_.isOpen())
        return false;
    // Straight to the descriptor: QFile keeps a buffer of its own for devices such as a pipe.
    const int fd = file_.handle();
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(left));
        if (n > 0) {
            data += n;
            left -= n;
        } else if (n < 0 && errno != EINTR) {
            error_ = QString::fromLocal8Bit(std::strerror(errno));
            file_.close();
            return false;
        }
    }
    return true;
}
