#pragma once

#include <QList>
#include <QString>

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
