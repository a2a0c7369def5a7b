#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <QTimer>

#include "link/error.h"
#include "link/link.h"
#include "link/serialreader.h"
#include "link/stallwatch.h"

class QSocketNotifier;

// The link to a local serial port: 115200 baud, 8N1, no flow control, raw bytes. The port is read
// on a thread of its own, so the line is drained while the GUI thread is busy; data arriving is
// announced on the GUI thread.
//
// A device that is gone (node removed, hang-up) closes the link; one that is only slow to read
// holds the writer back (see Link).
class SerialLink : public Link {
    Q_OBJECT
  public:
    explicit SerialLink(QObject* parent = nullptr);
    ~SerialLink() override;

    // Throws VelkorError("Could not open device " + path + reason) on failure, also when the
    // path is not a terminal device.
    void open() override;
    void close() override;
    bool isOpen() const override;
    bool isRemote() const override { return false; }
    qint64 write(const QByteArray& data) override;
    qint64 waiting() const override;
    qint64 delivered() const override;
    QByteArray readAll() override;

  private:
    void onError(QSerialPort::SerialPortError error);
    void onReceived();
    // The port reported an error that may be a hang-up: looks at the node and the line.
    void checkStillThere();
    // The directory of the device's node changed: a node that is gone is a device that went away.
    void checkNode();
    void watchNode();
    // Loses the link when its node is gone; true then.
    bool lostIfGone();
    void lose(const QString& reason);
    // Closes without raising closed().
    void closeQuietly();
    // Writes what waits (writeSome) and loses the link when the device is found gone.
    void writeQueued();
    // Writes what waits until the device takes no more; the reason when the device is gone.
    QString writeSome();
    void checkStall();

    SerialReader port_;
    // Notices the device's node going away (the directories holding the path and the node it
    // leads to); nothing polls while the line is quiet.
    QFileSystemWatcher nodeWatch_;
    int emptyReads_ = 0;

    QByteArray queue_;  // bytes handed to write(); those before head_ have gone out
    qsizetype head_ = 0;
    qint64 delivered_ = 0;
    QSocketNotifier* writable_ = nullptr;  // enabled while bytes wait
    StallWatch stall_;                     // the write queue's progress
    QTimer stallCheck_;                    // runs only while bytes wait for the device
};

// Why `path` cannot be a serial line before anything opens it (not a character device, a memory
// device, the pseudo-terminal multiplexer); empty when it may be one.
QString notSerialReason(const QString& path);

// Why opening `path` failed, as one sentence for the user (empty when nothing specific is known).
QString openFailureReason(const QString& path, QSerialPort::SerialPortError error);
