#include "device/logrecorder.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <cerrno>

#include "device/fileio.h"

bool LogRecorder::start(const QString& path) {
    stop();
    path_ = path;
    const int fd = fileio::openRecording(path, false, &error_);
    if (fd < 0)
        return false;
    ownerOnly_ = false;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0) {
            error_ = fileio::notOwnerOnly(fileio::reason(errno));
            ::close(fd);
            return false;
        }
        ownerOnly_ = true;
    }
    out_.attach(fd, false);
    active_ = true;
    return true;
}

void LogRecorder::stop() {
    out_.close();
    active_ = false;
}

bool LogRecorder::write(QByteArrayView bytes) {
    if (!active_)
        return false;
    // A file gets every piece at once; a pipe as far as its reader takes it, the rest held.
    if (out_.write(bytes))
        return true;
    error_ = out_.error();
    stop();
    return false;
}

bool LogRecorder::check() {
    if (!active_)
        return false;
    if (!out_.isOpen()) {
        error_ = out_.error();  // the reader of a pipe went away or took too little
    } else if (fileio::deleted(out_.fd())) {
        //: Why a recording stopped.
        error_ = QCoreApplication::translate("Files", "the file was deleted");
    } else {
        return true;
    }
    stop();
    return false;
}
