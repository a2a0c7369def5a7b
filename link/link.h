#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QString>

#include "link/error.h"

// A byte link to a device, of whatever kind: raw bytes both ways, 115200 8N1 at the device.
//
// Data arriving is announced by dataReady() from the event loop, never from inside another call,
// so a modal box opened by a receiver does not hold back later data; readAll() then takes all of
// it. Writing never loses bytes to a device that is slow to read: what it has not taken yet waits
// in a queue, in order, and goes out as it takes it. Only a device that is gone closes the link,
// and says so once, by vanished().
//
// The kinds are made by forAddress() from the path the user gives, and that is the only place
// outside its own files that knows a kind.
class Link : public QObject {
    Q_OBJECT
  public:
    // The most bytes that may wait for the device; a write past it is refused whole.
    static constexpr qint64 kQueueLimit = 16 * 1024 * 1024;
    // A queue that has not moved for this long is reported by writeStalled().
    static constexpr int kStallMs = 3000;
    // How long a link that can ask the other end whether it is there waits in silence before
    // it asks, and then for the answer.
    static constexpr int kDefaultKeepAliveMs = 10000;

    // The kind of link `path` names, closed, with `path` set: a serial port on another machine
    // for rfc2217://, tcp:// and either with +tls (see remoteaddress.h), else a local serial port.
    static Link* forAddress(const QString& path, QObject* parent = nullptr);

    explicit Link(QObject* parent = nullptr);

    // The path the next open() opens.
    void setPath(const QString& path) { path_ = path; }
    const QString& path() const { return path_; }
    // The authorities a TLS server's certificate is checked against, besides the system's: a
    // file of PEM (or DER) certificates; empty for the system's alone. The default is for every
    // link made afterwards. A kind without TLS ignores it.
    void setCaFile(const QString& path) { caFile_ = path; }
    const QString& caFile() const { return caFile_; }
    static void setDefaultCaFile(const QString& path);
    static QString defaultCaFile();
    // The most a file of authorities may hold, far above any real one.
    static constexpr qint64 kCaFileLimit = 4 * 1024 * 1024;
    // Reads the file of authorities at `path` into `certificates` (when given). Empty when it
    // can be used, else why not: only a regular file of at most kCaFileLimit bytes holding
    // certificates is read; a pipe or a device is refused without being opened.
    static QString readCaFile(const QString& path, QList<QSslCertificate>* certificates = nullptr);
    // For a kind that can ask the other end whether it is there (kDefaultKeepAliveMs); 0: never.
    void setKeepAliveMs(int ms) { keepAliveMs_ = ms; }
    int keepAliveMs() const { return keepAliveMs_; }

    // Opens path(). Throws VelkorError with the reason on failure: "Could not open device " +
    // path for a serial port, "Could not connect to " + path for a network port (within a few
    // seconds), each with the reason on its second line.
    virtual void open() = 0;
    // Begins to open path() and returns; the outcome is told by opened() or openFailed() with the
    // reason open() would throw. A kind that takes its time (a network port) tells it from the
    // event loop, which meanwhile serves the user's input too; one that opens at once (a local
    // serial port, by default) may tell it before this returns. close() ends an open begun so,
    // and then nothing is told. Throws VelkorError at once when an open is in progress already
    // (that one goes on); does nothing on an open link.
    virtual void startOpen();
    // Closes the link; bytes still waiting for the device are dropped (see waiting()).
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // The link goes over the network.
    virtual bool isRemote() const = 0;
    // Hands all of `data` to the device, after what is still waiting. Returns data.size(), or -1
    // when the link is closed or the queue would pass kQueueLimit (then nothing is queued).
    virtual qint64 write(const QByteArray& data) = 0;
    // Bytes written but not yet taken by the device, and bytes taken since the link was opened.
    virtual qint64 waiting() const = 0;
    virtual qint64 delivered() const = 0;
    // Everything received and not yet read; possibly empty.
    virtual QByteArray readAll() = 0;

  signals:
    // open() or startOpen() succeeded.
    void opened();
    // An open begun by startOpen() failed, for `reason` (as open() would have thrown it); the
    // link is closed.
    void openFailed(const QString& reason);
    // close() closed an open link (a device that went away raises vanished() instead).
    void closed();
    // write() took `data` for the device (it may still be waiting to go out).
    void written(const QByteArray& data);
    void dataReady();
    // The device went away while open (unplugged, hung up, the connection lost); the link is
    // already closed.
    void vanished(const QString& reason);
    // The device has taken nothing for kStallMs while `waiting` bytes wait; raised again each time
    // the count changes while it stays so.
    void writeStalled(qint64 waiting);
    // The device took bytes again after a stall.
    void writeResumed();

  protected:
    // What vanished() says: `reason`, and the bytes that were dropped with the link, if any.
    static QString lostReason(const QString& reason, qint64 unsent);

  private:
    QString path_;
    QString caFile_;
    int keepAliveMs_ = kDefaultKeepAliveMs;
};
