#pragma once

#include <QByteArrayView>
#include <QString>

// Records what the device sends to a file: each piece is appended as it arrives and handed to the
// system at once (no buffer of our own), so a crash or an unplug loses nothing already received.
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
    bool active() const { return fd_ >= 0; }
    QString path() const { return path_; }
    // Appends all of `bytes`; when that fails, recording stops and error() says why.
    bool write(QByteArrayView bytes);
    // False, with the recording stopped and error() saying why, once the file was deleted: what
    // is written after that would reach no file anyone can open.
    bool check();
    QString error() const { return error_; }

  private:
    int fd_ = -1;
    bool ownerOnly_ = false;
    QString path_;
    QString error_;
};
