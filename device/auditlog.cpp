#include "device/auditlog.h"

#include <fcntl.h>
#include <pwd.h>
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
    if (bytes.bytes)
        r.profileSha256 = protocol::sha256Hex(*bytes.bytes);
    return r;
}

QString userName() {
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER", QString::number(::getuid()));
}

QString hostName() {
    return QSysInfo::machineHostName();
}

QString usbSerial(const QString& port) {
    const QList<PortEntry> ports = systemPorts();
    const PortEntry* entry = findPort(ports, port);
    return entry ? entry->serial : QString();
}

QString append(const QString& path, const QByteArray& line) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        //: %1 is a folder.
        return QCoreApplication::translate("AuditLog", "cannot make the folder %1").arg(folder);
    if (const QString refused = fileio::notAFile(path); !refused.isEmpty())
        return refused;
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0600);
    if (fd < 0)
        return fileio::reason(errno);
    QString error = fileio::writeAll(fd, line.constData(), line.size(), true);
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
        file.seek(size - limit);
    }
    QByteArray bytes = file.read(limit);
    if (out.truncated) {
        // The first line is most likely cut: it starts after the first line feed.
        const qsizetype end = bytes.indexOf('\n');
        bytes = end < 0 ? QByteArray() : bytes.mid(end + 1);
    }
    for (const QByteArray& line : bytes.split('\n')) {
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
