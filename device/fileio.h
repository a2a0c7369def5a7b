#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <optional>

// Files the user names: read and written without ever waiting for another program (a pipe with
// no one at its other end), without replacing what is not a file, and with every write checked,
// so that a failed save leaves the old file whole and says why.
namespace fileio {

// Why a file operation failed with the system's error number `err`, as the user reads it; a
// full disk and a pipe no program reads any more are named in the program's own words.
// `fallback` is used when `err` says nothing (0).
QString reason(int err, const QString& fallback = QString());

// The bytes of a file, or why there are none.
struct Read {
    std::optional<QByteArray> bytes;
    QString error;
};

// The whole of the regular file at `path`, refused when it holds more than `limit` bytes. A pipe,
// a device or a socket is refused without being waited on.
Read readRegularFile(const QString& path, qint64 limit);

// Why `path` must not be written as a file: empty when it names a regular file or nothing yet.
QString notAFile(const QString& path);

// The step a save failed at.
enum class Step { Saved, Create, Permissions, Write };

struct Save {
    Step step = Step::Saved;
    QString reason;
    bool ok() const { return step == Step::Saved; }
};

struct SaveOptions {
    // Set on the new file before any byte is written; none: the system's default.
    std::optional<QFileDevice::Permissions> permissions;
    // Where no new file can be made beside the old one (a folder the user may not write), write
    // the old file directly.
    bool directWriteFallback = false;
};

// Writes all of `bytes` to `path`: a regular file is replaced only once every byte is written and
// the new file is complete; a pipe, a device or a socket is never replaced.
Save saveFile(const QString& path, const QByteArray& bytes, const SaveOptions& options = {});

// A file a recording appends to, opened without waiting: a regular file (created when missing,
// emptied first when `truncate`), or a pipe or a character device written where it is. The
// descriptor, or -1 with `error` set.
int openRecording(const QString& path, bool truncate, QString* error);

// Writes all of `size` bytes at `data` to `fd`, waiting out interruptions. With `wholeOrNothing`,
// the part of a write cut short is taken back from a regular file, so the bytes are in it whole
// or not at all. Empty when written, else the reason.
QString writeAll(int fd, const char* data, qsizetype size, bool wholeOrNothing);

// True when the regular file open as `fd` was deleted (its last name is gone).
bool deleted(int fd);

// Why a file could not be made readable by its owner only, the system's reason being `reason`.
QString notOwnerOnly(const QString& reason);

}  // namespace fileio
