#include "device/auditlog.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>
#include <cerrno>

#include "device/fileio.h"
#include "link/portlist.h"

namespace auditlog {

QString defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
           QStringLiteral("/audit.jsonl");
}

namespace {
// Empty stands for defaultPath(), so setPath() with an empty string goes back to it.
QString chosenPath;

}  // namespace

QString path() {
    return chosenPath.isEmpty() ? defaultPath() : chosenPath;
}

void setPath(const QString& path) {
    chosenPath = path;
}

protocol::AuditRecord newRecord(const QString& origin, const QString& port,
                                const protocol::Profile& device, const QString& profilePath) {
    protocol::AuditRecord r;
    r.time = QDateTime::currentDateTime();
    r.user = userName();
    r.host = hostName();
    r.origin = origin;
    r.port = port;
    r.device = protocol::fieldText(device, "NAME");
    r.firmware = protocol::fieldText(device, "VERSION");
    r.usbSerial = usbSerial(port);
    r.profileFile = QFileInfo(profilePath).fileName();
    const fileio::Read bytes = fileio::readRegularFile(profilePath, protocol::kProfileSizeLimit);
    // A profile that cannot be read still yields a record, just without a hash filled in.
    if (bytes.bytes)
        r.profileSha256 = protocol::sha256Hex(*bytes.bytes);
    return r;
}

QString userName() {
    // The account database is asked first, by real user id; then USER, and with that unset the
    // number itself, such as "1000".
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER", QString::number(::getuid()));
}

QString hostName() {
    return QSysInfo::machineHostName();
}

QString usbSerial(const QString& port) {
    const QList<PortEntry> ports = systemPortsFor(port);
    const PortEntry* entry = findPort(ports, port);
    return entry ? entry->serial : QString();
}

namespace {

// How long an append waits for another program's append to the same log to finish.
constexpr int kLockWaitMs = 10000;

// Holds the log locked against the other programs appending to it, for as long as it lives.
bool lockForAppend(int fd) {
    for (int waited = 0;; waited += 10) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno != EWOULDBLOCK && errno != EINTR)
            return false;
        if (waited >= kLockWaitMs)
            return false;
        ::usleep(10 * 1000);
    }
}

}  // namespace

QString append(const QString& path, const QByteArray& line) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        //: %1 is a folder.
        return QCoreApplication::translate("AuditLog", "cannot make the folder %1").arg(folder);
    const QByteArray native = QFile::encodeName(path);
    //: Why an entry is not added to the audit log at a path that is a symbolic link.
    const QString link = QCoreApplication::translate(
        "AuditLog", "it is a symbolic link; the audit log is written to a file of its own only");
    struct stat st {};
    if (::lstat(native.constData(), &st) == 0 && S_ISLNK(st.st_mode))
        return link;
    if (const QString refused = fileio::notAFile(path); !refused.isEmpty())
        return refused;
    // O_NOFOLLOW: a link made since the look above is refused as well, never followed.
    const int fd = ::open(
        native.constData(),
        O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW, 0600);
    if (fd < 0)
        return errno == ELOOP ? link : fileio::reason(errno);
    QString error;
    // Every writer holds the lock while it appends, so the end a failed append goes back to is
    // its own start, never in the middle of another's line, and a line reported written stays.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        error = fileio::notAFile(path);
    else if (!lockForAppend(fd))
        error = errno == EWOULDBLOCK
                    //: Why an entry is not added to the audit log; %1 is a number of seconds.
                    ? QCoreApplication::translate(
                          "AuditLog", "another program kept it locked for more than %1 s")
                          .arg(kLockWaitMs / 1000)
                    : fileio::reason(errno);
    if (error.isEmpty()) {
        const off_t start = ::lseek(fd, 0, SEEK_END);
        error = fileio::writeAll(fd, line.constData(), line.size(), true);
        // On the disk before the apply is reported as audited; else taken back.
        if (error.isEmpty() && ::fdatasync(fd) != 0) {
            error = fileio::reason(errno);
            if (start >= 0)
                (void)!::ftruncate(fd, start);
        }
    }
    if (::close(fd) != 0 && error.isEmpty())
        error = fileio::reason(errno);
    return error;
}

Read read(const QString& path, qint64 limit) {
    Read out;
    QFile file(path);
    if (!file.exists())
        return out;
    if (const QString refused = fileio::notAFile(path); !refused.isEmpty()) {
        out.error = refused;
        return out;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        out.error = file.errorString();
        return out;
    }
    const qint64 size = file.size();
    if (size > limit) {
        out.truncated = true;
        // With the default limit of 8 MiB, a 10 MiB file is read from 2 MiB on.
        file.seek(size - limit);
    }
    QByteArray bytes = file.read(limit);
    if (out.truncated) {
        // The first line is most likely cut: it starts after the first line feed.
        const qsizetype end = bytes.indexOf('\n');
        bytes = end < 0 ? QByteArray() : bytes.mid(end + 1);
    }
    for (const QByteArray& line : bytes.split('\n')) {
        // The line feed ending the last entry leaves an empty piece after the split, which must
        // not count as skipped.
        if (line.trimmed().isEmpty())
            continue;
        if (const std::optional<protocol::AuditSummary> s = protocol::parseAuditLine(line))
            out.entries.append(*s);
        else
            ++out.skipped;
    }
    return out;
}

}  // namespace auditlog
