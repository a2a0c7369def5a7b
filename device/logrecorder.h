#pragma once

#include <QByteArrayView>
#include <QFile>
#include <QString>

// Records what the device sends to a file: each piece is appended as it arrives and handed to the
// system at once (no buffer of our own), so a crash or an unplug loses nothing already received.
class LogRecorder {
  public:
    // Opens `path` for appending (created when missing); false with error() when it cannot.
    bool start(const QString& path);
    void stop();
    bool active() const { return file_.isOpen(); }
    QString path() const { return file_.fileName(); }
    // Appends all of `bytes`; when that fails, recording stops and error() says why.
    bool write(QByteArrayView bytes);
    QString error() const { return error_; }

  private:
    QFile file_;
    QString error_;
};
