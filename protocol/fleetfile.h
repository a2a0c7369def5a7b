#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// A list of devices to work at once: one port a line (a device path or a network URL),
// optionally followed by the device's own login code as "code=CODE". Blank lines are skipped and
// "#" starts a comment, at the start of a line or of a word after the port. A line holding a
// NUL byte is refused.
namespace protocol {

struct FleetEntry {
    int line = 0;  // from 1
    QString port;
    std::optional<QByteArray> code;
    bool operator==(const FleetEntry& o) const {
        return line == o.line && port == o.port && code == o.code;
    }
};

struct FleetList {
    QList<FleetEntry> entries;
    QStringList errors;  // each naming its line; the list is used only when there are none
};

FleetList parseFleetFile(const QByteArray& text);

}  // namespace protocol
