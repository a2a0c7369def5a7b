#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <QTimer>

#include "link/error.h"
#include "link/serialreader.h"
#include "link/stallwatch.h"

class QSocketNotifier;
class RemoteLink;

// The serial link to the device: 115200 baud, 8N1, no flow control, raw bytes. The port is read on
// a thread of its own, so the line is drained while the GUI thread is busy. Data arriving is
// announced by dataReady() on the GUI thread, from the event loop and never from inside another
// call, so a modal box opened by a receiver does not hold back later data. readAll() then takes
// all of it.
//
// Writing never loses bytes to a device that is slow to read: what the device has not taken yet
// waits in a queue, in order, and goes out as the device takes it. Only a device that is gone
// (node removed, hang-up) closes the link.
//
// The path may also name a serial port on another machine behind a serial port server
// (rfc2217://HOST:PORT, tcp://HOST:PORT, and either with +tls after the scheme; see
// remoteaddress.h). Such a link behaves as a local one for everything above it; a connection
// that goes away is a device that went away, with the host in the reason.
class SerialLink : public QObject {
    Q_OBJECT
  public:
    // The most bytes that may wait for the device; a write past it is refused whole.
    static constexpr qint64 kQueueLimit = 16 * 1024 * 1024;
    // A queue that has not moved for this long is reported by writeStalled().
    static constexpr int kStallMs = 3000;

    explicit SerialLink(QObject* parent = nullptr);
    ~SerialLink() override;

    // The path the next open() opens.
    void setPath(const QString& path) { path_ = path; }
    const QString& path() const { return path_; }
    // The authorities a TLS server's certificate is checked against, besides the system's: a
    // file of PEM (or DER) certificates; empty for the system's alone. The default is for every
    // link made afterwards.
    void setCaFile(const QString& path) { caFile_ = path; }
    const QString& caFile() const { return caFile_; }
    static void setDefaultCaFile(const QString& path);
    static QString defaultCaFile();
    // How long a network link with port settings waits in silence before it asks the server
    // whether it is there, and then for the answer; 0: never.
    void setKeepAliveMs(int ms) { keepAliveMs_ = ms; }

    // Opens path(). Throws VelkorError("Could not open device " + path + reason) on failure, also
    // when the path is not a terminal device; for a network port, "Could not connect to " + path
    // and the reason, within a few seconds.
    void open();
    // Closes the link; bytes still waiting for the device are dropped (see waiting()).
    void close();
    bool isOpen() const;
    // The link goes over the network.
    bool isRemote() const { return remote_ != nullptr; }
    // Hands all of `data` to the device, after what is still waiting. Returns data.size(), or -1
    // when the link is closed or the queue would pass kQueueLimit (then nothing is queued).
    qint64 write(const QByteArray& data);
    // Bytes written but not yet taken by the device, and bytes taken since the link was opened.
    qint64 waiting() const;
    qint64 delivered() const;
    // Everything received and not yet read; possibly empty.
    QByteArray readAll();

  signals:
    // open() succeeded.
    void opened();
    // close() closed an open link (a device that went away raises vanished() instead).
    void closed();
    // write() took `data` for the device (it may still be waiting to go out).
    void written(const QByteArray& data);
    void dataReady();
    // The device went away while open (unplugged, hung up); the link is already closed.
    void vanished(const QString& reason);
    // The device has taken nothing for kStallMs while `waiting` bytes wait; raised again each time
    // the count changes while it stays so.
    void writeStalled(qint64 waiting);
    // The device took bytes again after a stall.
    void writeResumed();

  private:
    void openRemote();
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
    void writeQueued();
    void checkStall();

    QString path_;
    QString caFile_;
    int keepAliveMs_;
    SerialReader port_;
    RemoteLink* remote_ = nullptr;  // while a network link is open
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
