#include "link/portlist.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSerialPortInfo>
#include <algorithm>

namespace {

const QString kById = QStringLiteral("/dev/serial/by-id");

// The node a path stands for: a symlink's final target, else the path itself.
QString nodeOf(const QString& path) {
    const QString target = QFileInfo(path).canonicalFilePath();
    return target.isEmpty() ? path : target;
}

}  // namespace

QList<PortEntry> systemPorts() {
    // The stable names first, by the node each points to.
    QList<std::pair<QString, QString>> stable;  // node, by-id path
    const QDir byId(kById);
    for (const QFileInfo& link : byId.entryInfoList(QDir::System | QDir::Files, QDir::Name))
        stable.append({nodeOf(link.absoluteFilePath()), link.absoluteFilePath()});
    QList<PortEntry> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        PortEntry port{info.systemLocation(), QString(), info.manufacturer(), info.description(),
                       info.serialNumber()};
        const QString node = nodeOf(port.path);
        for (const auto& [target, path] : stable)
            if (target == node) {
                port.byId = path;
                break;
            }
        ports.append(port);
    }
    std::sort(ports.begin(), ports.end(),
              [](const PortEntry& a, const PortEntry& b) { return a.path < b.path; });
    return ports;
}

QList<PortEntry> systemPortsFor(const QString& path) {
    // The listing holds the ttys whose node has a device behind it in sysfs.
    struct stat st {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0 ||
        !S_ISCHR(st.st_mode))
        return {};
    const QByteArray device = QByteArray("/sys/dev/char/") + QByteArray::number(major(st.st_rdev)) +
                              ':' + QByteArray::number(minor(st.st_rdev)) + "/device";
    if (::access(device.constData(), F_OK) != 0)
        return {};
    return systemPorts();
}

QString portDescription(const PortEntry& port) {
    // A product string that begins with the maker's name does not say it twice.
    QString device = port.product;
    if (!port.maker.isEmpty() && !port.product.startsWith(port.maker, Qt::CaseInsensitive))
        device = port.product.isEmpty() ? port.maker : port.maker + QLatin1Char(' ') + port.product;
    if (port.serial.isEmpty())
        return device;
    //: %1 is a USB serial number.
    const QString serial = QCoreApplication::translate("PortList", "serial %1").arg(port.serial);
    return device.isEmpty() ? serial : device + QStringLiteral(", ") + serial;
}

const PortEntry* findPort(const QList<PortEntry>& ports, const QString& path) {
    if (path.isEmpty())
        return nullptr;
    for (const PortEntry& port : ports)
        if (port.path == path || (!port.byId.isEmpty() && port.byId == path))
            return &port;
    const QString node = nodeOf(path);
    for (const PortEntry& port : ports)
        if (nodeOf(port.path) == node)
            return &port;
    return nullptr;
}

QString locateDevice(const QList<PortEntry>& ports, const QString& path, const QString& serial) {
    const PortEntry* here = findPort(ports, path);
    if (serial.isEmpty())
        return here || QFileInfo::exists(path) ? path : QString();
    if (here && (here->serial == serial || here->serial.isEmpty()))
        return path;
    for (const PortEntry& port : ports)
        if (port.serial == serial)
            return port.path;
    // Not among the ports: a node that exists but is not listed (a link of one's own, a
    // pseudo-terminal) is taken as it is.
    return !here && QFileInfo::exists(path) ? path : QString();
}

void KnownPorts::setRecent(const QStringList& paths) {
    recent_.clear();
    for (const QString& path : paths)
        if (!path.isEmpty() && !recent_.contains(path) && recent_.size() < kRecentPorts)
            recent_.append(path);
    // Serial numbers are kept for the recent paths only.
    for (auto it = serials_.begin(); it != serials_.end();)
        it = recent_.contains(it.key()) ? std::next(it) : serials_.erase(it);
}

void KnownPorts::remember(const QString& path) {
    const QList<PortEntry> present = source_();
    if (const PortEntry* port = findPort(present, path); port && !port->serial.isEmpty())
        serials_.insert(path, port->serial);
    else
        serials_.remove(path);
    QStringList paths = recent_;
    paths.removeAll(path);
    paths.prepend(path);
    setRecent(paths);
}

QString KnownPorts::locate(const QString& path) const {
    return locateDevice(source_(), path, serialOf(path));
}
