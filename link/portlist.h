#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

// The serial ports present on the machine, as the port box offers them, and finding a device
// again by its USB serial number when it comes back under another node.

// One port: its node and, for a USB device, what the device says of itself.
struct PortEntry {
    QString path;     // the node, "/dev/ttyACM0"
    QString byId;     // its stable name under /dev/serial/by-id, when there is one
    QString maker;    // the USB manufacturer string
    QString product;  // the USB product string
    QString serial;   // the USB serial number
    bool operator==(const PortEntry& o) const {
        return path == o.path && byId == o.byId && maker == o.maker && product == o.product &&
               serial == o.serial;
    }
};

// The ports present now, sorted by path, each with its /dev/serial/by-id name when it has one.
QList<PortEntry> systemPorts();
// The ports present when `path` may be one of them; none, without looking, when it cannot: a
// node no listing holds (a pseudo-terminal, a console) or no device node (an address of a port
// on another machine). Listing the ports reads the whole tty class of sysfs, which costs more
// than the rest of a command-line run.
QList<PortEntry> systemPortsFor(const QString& path);

// What the drop-down shows beside a path: "Maker Product, serial X" (the parts the device gave);
// empty for a port that says nothing of itself.
QString portDescription(const PortEntry& port);

// The entry whose node or stable name is `path` (a symlink is followed to its node); nullptr
// when none is.
const PortEntry* findPort(const QList<PortEntry>& ports, const QString& path);

// Where the device with USB serial number `serial`, last opened as `path`, is now: `path` itself
// while it is still that device (or while nothing is known of the node's device); the node that
// has the serial number when it moved; empty when it is nowhere to be seen.
QString locateDevice(const QList<PortEntry>& ports, const QString& path, const QString& serial);

// The paths a device was opened at, the last one first, with the USB serial number each had when
// it opened; and where such a device is now. The port box offers them, and a lost device is
// looked for again by them.
class KnownPorts {
  public:
    static constexpr int kRecentPorts = 5;
    using PortSource = std::function<QList<PortEntry>()>;

    // The ports present come from `source`: the system's serial ports, or a described machine.
    explicit KnownPorts(PortSource source = systemPorts) : source_(std::move(source)) {}

    void setPortSource(PortSource source) { source_ = std::move(source); }
    QList<PortEntry> ports() const { return source_(); }

    // The paths opened before, the last one first; at most kRecentPorts kept.
    void setRecent(const QStringList& paths);
    const QStringList& recent() const { return recent_; }
    // A path that opened: first among the recent ones. Its USB serial number is looked up among
    // the ports present and kept with it.
    void remember(const QString& path);
    // The USB serial numbers of the recent paths that had one when they opened.
    void setSerials(const QMap<QString, QString>& serials) { serials_ = serials; }
    const QMap<QString, QString>& serials() const { return serials_; }
    QString serialOf(const QString& path) const { return serials_.value(path); }

    // Where the device last opened as `path` is now (locateDevice, with its remembered serial
    // number); empty when it is not present.
    QString locate(const QString& path) const;

  private:
    PortSource source_;
    QStringList recent_;
    QMap<QString, QString> serials_;
};
