#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "device/outlet.h"

namespace trend {

// One field of a CSV line (RFC 4180): quoted, with its quotes doubled, when it holds a comma, a
// quote, a line break or a leading or trailing space; otherwise as it is.
QByteArray csvField(const QByteArray& text);

// The time of a sample in ISO 8601 with milliseconds and the local time zone's offset, for
// example "2026-12-16T04:05:06.789+01:00".
QByteArray isoTime(qint64 msSinceEpoch);

// A recording of readings to a CSV file: a header (time, then one column per field of the
// readings block), then one line per sample, each handed to the system as it is written so that
// a crash or an unplug loses at most the sample in flight. A line is in the file whole or not at
// all. Lines end in CR LF. A pipe or a device is written without waiting for its reader: what it
// has not taken yet is held (see Outlet), and a reader that does not take it ends the recording.
class CsvRecorder {
  public:
    CsvRecorder() = default;
    ~CsvRecorder() { stop(); }
    CsvRecorder(const CsvRecorder&) = delete;
    CsvRecorder& operator=(const CsvRecorder&) = delete;

    // Creates (or empties) the file and writes the header; a pipe or a device is written where it
    // is, and one no program reads is refused at once. False with error() set when the file
    // cannot be written.
    bool start(const QString& path);
    // Appends the line of one sample: its time, then its fields as received (a missing field is
    // empty; fields beyond the block's 29 are not written). False with error() set, and the
    // recording stopped, when the line cannot be written.
    bool write(qint64 msSinceEpoch, const QList<QByteArray>& fields);
    void stop();
    // False, with the recording stopped and error() saying why, once the file was deleted or the
    // reader of a pipe stopped taking what is written.
    bool check();

    // From start() until stop(), or until write() or check() found the recording ended.
    bool active() const { return active_; }
    // The writing itself: how much a pipe's reader may leave waiting, how much waits.
    const Outlet& outlet() const { return out_; }
    QString path() const { return path_; }
    qint64 lines() const { return lines_; }
    QString error() const { return error_; }

  private:
    bool put(const QByteArray& line);
    // Stops with error() saying why the line could not be written.
    void failed(QString why);

    Outlet out_;
    bool active_ = false;
    QString path_;
    qint64 lines_ = 0;
    QString error_;
};

}  // namespace trend
