#pragma once

#include <QByteArrayView>
#include <QString>

#include "device/outlet.h"

// Records what the device sends to a file: each piece is appended as it arrives and handed to the
// system at once (no buffer of our own), so a crash or an unplug loses nothing already received.
// A pipe or a device is written without waiting for its reader: what it has not taken yet is held
// (see Outlet), and a reader that does not take it ends the recording with the reason.
class LogRecorder {
  public:
    LogRecorder() = default;
    ~LogRecorder() { stop(); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    // Opens `path` for appending (created when missing), or a pipe or a device where it is,
    // without waiting for a reader; false with error() when it cannot. A file is made readable
    // by its owner only before anything is written to it: what a device says may be secret.
    bool start(const QString& path);
    // The recording goes to a file that only its owner can read (not to a pipe or a device).
    bool ownerOnly() const { return ownerOnly_; }
    void stop();
    // From start() until stop(), or until write() or check() found the recording ended.
    bool active() const { return active_; }
    QString path() const { return path_; }
    // Appends all of `bytes`; when that fails, recording stops and error() says why.
    bool write(QByteArrayView bytes);
    // False, with the recording stopped and error() saying why, once the file was deleted (what
    // is written after that would reach no file anyone can open) or the reader of a pipe stopped
    // taking what is written.
    bool check();
    // The writing itself: how much a pipe's reader may leave waiting, how much waits.
    const Outlet& outlet() const { return out_; }
    QString error() const { return error_; }

  private:
    Outlet out_;
    bool active_ = false;
    bool ownerOnly_ = false;
    QString path_;
    QString error_;
};
