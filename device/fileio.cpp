#include "device/fileio.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace fileio {

namespace {

QString systemReason(int err) {
    return QString::fromLocal8Bit(std::strerror(err));
}

QString pipeWithoutReader() {
    return QCoreApplication::translate("Files", "No program is reading from this pipe.");
}

// A pipe, a device or a socket: never replaced by a file, never read as one.
QString notAFileReason() {
    //: Why a path is refused; follows "cannot be read:" or a file's path.
    return QCoreApplication::translate("Files", "not a file but a pipe, a device or a socket");
}

// A name such as /dev/stdout leads to one of the program's own standard streams; replacing the
// file behind it would lose what the stream already holds.
bool leadsToStandardStream(const QByteArray& native, const struct stat& target) {
    struct stat link {};
    if (::lstat(native.constData(), &link) != 0 || !S_ISLNK(link.st_mode))
        return false;
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        struct stat stream {};
        if (::fstat(fd, &stream) == 0 && stream.st_dev == target.st_dev &&
            stream.st_ino == target.st_ino)
            return true;
    }
    return false;
}

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

  private:
    int fd_;
};

}  // namespace

QString reason(int err, const QString& fallback) {
    if (err == ENOSPC || err == EDQUOT)
        return QCoreApplication::translate("Files", "No space left on the device");
    if (err == EPIPE)
        return pipeWithoutReader();
    if (err == 0)
        return fallback.isEmpty() ? systemReason(EIO) : fallback;
    return systemReason(err);
}

Read readRegularFile(const QString& path, qint64 limit) {
    Read result;
    const QByteArray native = QFile::encodeName(path);
    // Without O_NONBLOCK, the open of a pipe waits for a program to write to it.
    Descriptor fd(::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0) {
        result.error = systemReason(errno);
        return result;
    }
    if (S_ISDIR(st.st_mode)) {
        result.error = systemReason(EISDIR);
        return result;
    }
    if (!S_ISREG(st.st_mode)) {
        result.error = notAFileReason();
        return result;
    }
    const auto tooLarge = [&](qint64 size) {
        //: %1 is the file's size, %2 the most that is read, both in bytes.
        return QCoreApplication::translate("Files", "%1 bytes, more than the %2 bytes allowed")
            .arg(size)
            .arg(limit);
    };
    if (st.st_size > limit) {
        result.error = tooLarge(st.st_size);
        return result;
    }
    // The file may grow while it is read: no more than the limit is taken in.
    QByteArray bytes(qsizetype(st.st_size) + 1, Qt::Uninitialized);
    qsizetype got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (got > limit) {
                result.error = tooLarge(got);
                return result;
            }
            bytes.resize(qsizetype(std::min<qint64>(limit + 1, qint64(got) * 2 + 4096)));
        }
        const ssize_t n = ::read(fd.get(), bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            result.error = systemReason(errno);
            return result;
        }
        if (n == 0)
            break;
        got += n;
    }
    if (got > limit) {
        result.error = tooLarge(got);
        return result;
    }
    bytes.truncate(got);
    result.bytes = bytes;
    return result;
}

QString notAFile(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (::stat(native.constData(), &st) != 0)
        return QString();  // a new name (or one the save itself will report on)
    if (S_ISDIR(st.st_mode))
        return systemReason(EISDIR);
    if (!S_ISREG(st.st_mode))
        return notAFileReason();
    if (leadsToStandardStream(native, st))
        //: Why a path such as /dev/stdout is not written as a file.
        return QCoreApplication::translate("Files",
                                           "one of the program's own standard streams, not a file");
    return QString();
}

Save saveFile(const QString& path, const QByteArray& bytes, const SaveOptions& options) {
    Save result;
    const auto fail = [&](Step step, const QString& why) {
        result.step = step;
        result.reason = why;
        return result;
    };
    if (const QString why = notAFile(path); !why.isEmpty())
        return fail(Step::Create, why);
    QSaveFile file(path);
    file.setDirectWriteFallback(options.directWriteFallback);
    if (!file.open(QIODevice::WriteOnly))
        return fail(Step::Create, file.errorString());
    if (options.permissions && !file.setPermissions(*options.permissions))
        return fail(Step::Permissions, file.errorString());
    // Each step is checked on its own: a short write, the flush of what Qt holds back, and the
    // commit that puts the new file in the old one's place. The system's error number, taken
    // right after the step, names a full disk that Qt reports as "Unknown error".
    errno = 0;
    if (file.write(bytes) != bytes.size())
        return fail(Step::Write, reason(errno, file.errorString()));
    errno = 0;
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return fail(Step::Write, reason(errno, file.errorString()));
    errno = 0;
    if (!file.commit())
        return fail(Step::Write, reason(errno, file.errorString()));
    return result;
}

int openRecording(const QString& path, bool truncate, QString* error) {
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    const bool exists = ::stat(native.constData(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode) && !S_ISFIFO(st.st_mode) && !S_ISCHR(st.st_mode)) {
        *error = S_ISDIR(st.st_mode) ? systemReason(EISDIR) : notAFileReason();
        return -1;
    }
    if (exists && S_ISREG(st.st_mode) && leadsToStandardStream(native, st)) {
        *error = notAFile(path);
        return -1;
    }
    // Only a regular file is emptied; O_NONBLOCK keeps the open of a pipe with no reader from
    // waiting for one.
    const int flags = O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC |
                      (truncate && (!exists || S_ISREG(st.st_mode)) ? O_TRUNC : O_APPEND);
    Descriptor fd(::open(native.constData(), flags, 0666));
    if (fd.get() < 0) {
        const int err = errno;
        *error = err == ENXIO && exists && S_ISFIFO(st.st_mode) ? pipeWithoutReader()
                                                                : systemReason(err);
        return -1;
    }
    // The writes themselves may wait for a reader that reads, as any program writing a pipe.
    ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
    error->clear();
    return fd.release();
}

QString writeAll(int fd, const char* data, qsizetype size, bool wholeOrNothing) {
    struct stat st {};
    const bool regular = wholeOrNothing && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    const off_t start = regular ? ::lseek(fd, 0, SEEK_END) : -1;
    qsizetype left = size;
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n > 0) {
            data += n;
            left -= n;
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            const int err = n < 0 ? errno : EIO;
            // The part that fit is taken back: the file ends where the last whole write ended.
            if (regular && start >= 0 && left != size && ::ftruncate(fd, start) == 0)
                ::lseek(fd, start, SEEK_SET);
            return reason(err);
        }
    }
    return QString();
}

bool deleted(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 0;
}

QString notOwnerOnly(const QString& reason) {
    //: Why a file was not written; %1 is the system's reason.
    return QCoreApplication::translate("Files",
                                       "cannot make the file readable by its owner only: %1")
        .arg(reason);
}

}  // namespace fileio
