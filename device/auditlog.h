#pragma once

#include <QList>
#include <QString>

#include "protocol/audit.h"
#include "protocol/profile.h"

// The audit trail on disk: one JSON line per apply, appended, never rewritten.
namespace auditlog {

// ~/.local/share/velkortools/audit.jsonl (under XDG_DATA_HOME when it is set).
QString defaultPath();

// The log every apply of this program goes to: the one setPath() chose, else defaultPath().
QString path();
void setPath(const QString& path);

// The user and the machine an entry names, and the USB serial number of a local port (empty
// when the port is not a USB device that gives one).
QString userName();
QString hostName();
QString usbSerial(const QString& port);

// An entry of an apply from `origin` to the device on `port`, which held `device` before, of the
// profile file at `profilePath`: who, where and when, the device's name and firmware, its USB
// serial number where the port has one, and the profile's name and SHA-256.
protocol::AuditRecord newRecord(const QString& origin, const QString& port,
                                const protocol::Profile& device, const QString& profilePath);

// Appends `line` to the file at `path` (made, with its folder, when missing), holding the file
// locked against the other programs appending to it: the line is in the file whole, on the disk,
// when the answer is empty, and not at all when it says why not (a full disk among the reasons).
// A symbolic link at `path` is refused, never followed.
QString append(const QString& path, const QByteArray& line);

// The most of the file's end the audit window reads.
inline constexpr qint64 kReadLimit = 8 * 1024 * 1024;

struct Read {
    QList<protocol::AuditSummary> entries;  // oldest first
    int skipped = 0;                        // lines that are not entries
    bool truncated = false;  // the file is longer than `limit`: only its end was read
    QString error;           // why the file could not be read at all
};

// The entries of the last `limit` bytes of the file; a missing file has none.
Read read(const QString& path, qint64 limit = kReadLimit);

}  // namespace auditlog
