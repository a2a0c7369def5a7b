#include "device/logrecorder.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>

#include "device/fileio.h"

bool LogRecorder::start(const QString& path) {
    stop();
    path_ = path;
    fd_ = fileio::openRecording(path, false, &error_);
    ownerOnly_ = false;
    struct stat st {};
    if (fd_ >= 0 && ::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode)) {
        if (::fchmod(fd_, S_IRUSR | S_IWUSR) != 0) {
            error_ = fileio::notOwnerOnly(fileio::reason(errno));
            stop();
            return false;
        }
        ownerOnly_ = true;
    }
    return fd_ >= 0;
}

void LogRecorder::stop() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

bool LogRecorder::write(QByteArrayView bytes) {
    if (fd_ < 0)
        return false;
    // Straight to the descriptor: nothing is held back in a buffer of our own.
    error_ = fileio::writeAll(fd_, bytes.data(), bytes.size(), false);
    if (error_.isEmpty())
        return true;
    stop();
    return false;
}

bool LogRecorder::check() {
    if (fd_ < 0)
        return false;
    if (!fileio::deleted(fd_))
        return true;
    //: Why a recording stopped.
    error_ = QCoreApplication::translate("Files", "the file was deleted");
    stop();
    return false;
}
