#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslError>
#include <QString>
#include <QTimer>

#include "link/link.h"
#include "link/remoteaddress.h"
#include "link/stallwatch.h"
#include "link/telnetcodec.h"

class QTcpSocket;
class QEventLoop;

// A serial port on another machine, behind a serial port server: raw TCP, or telnet with the
// COM port option (RFC 2217) with which the line is set to 115200 8N1 without flow control;
// either of them inside TLS, with the server's certificate verified.
//
// It keeps the contract of a link (see Link) as a local serial port does: received data is
// announced through the event loop, writing queues without loss and reports a remote end that
// stops reading, and a connection that goes away is a device that went away, reported once with
// the host in the reason.
class RemoteLink : public Link {
    Q_OBJECT
  public:
    // The longest open() waits for the connection, TLS and the port's settings together.
    static constexpr int kOpenTimeoutMs = 5000;

    explicit RemoteLink(QObject* parent = nullptr);
    ~RemoteLink() override;

    // Connects to the address in path(); throws VelkorError("Could not connect to " + path and
    // the reason) when it cannot. Serves the event loop meanwhile, without the user's input (it
    // waits until the open is over); an open asked for meanwhile is refused. Without anything
    // received for keepAliveMs(), a telnet link asks the server for its flow control setting; an
    // answer that does not come within as long again means a lost link.
    void open() override;
    // The same open, without waiting: the window stays usable meanwhile. It ends as open() does
    // (the same reasons, within kOpenTimeoutMs), told by opened() or openFailed().
    void startOpen() override;
    // Also ends an open in progress (one begun by startOpen() untold); what still waits to be
    // sent is dropped.
    void close() override;
    bool isOpen() const override { return state_ == State::Open; }
    bool isRemote() const override { return true; }
    qint64 write(const QByteArray& data) override;
    qint64 waiting() const override { return qint64(queue_.size() - head_) + inFlight_; }
    qint64 delivered() const override { return delivered_; }
    QByteArray readAll() override;

    // The last line and modem state the server reported (RFC 2217), -1 before any.
    int lineState() const { return lineState_; }
    int modemState() const { return modemState_; }

  private:
    // Ready: connected and set up, the open not yet told (data that comes meanwhile waits).
    enum class State { Closed, Connecting, Negotiating, Ready, Open };

    void onConnected();
    void onReadyRead();
    void onBytesWritten(qint64 bytes);
    void onError();
    void onSslErrors(const QList<QSslError>& errors);
    void handleEvent(const telnet::Event& event);
    void sendControl(const QByteArray& bytes);
    void pump();
    void tick();
    // Sets the tick for the next thing due: the stall and acknowledgement checks while bytes are
    // on their way, else the keep-alive's next deadline; nothing when neither is needed.
    void scheduleTick();
    void announce();
    void checkStall();
    // Nothing of ours waits anywhere: every byte sent has been acknowledged by the other end.
    bool outgoingIdle() const;
    // How long the remote serial line takes to carry `bytes`.
    static qint64 lineTimeMs(qint64 bytes);
    // Starts an open of path(): empty when it is on its way, else the whole reason it is not.
    QString begin();
    // Starts connecting to address_, the deadline running; throws the reason alone.
    void connectToServer();
    // The open in progress has ended (Ready or Closed): its waiting open() goes on, or a
    // startOpen() is told from the event loop by conclude().
    void settle();
    void conclude();
    void becomeOpen();
    // Ends an open in progress (for `reason`) or an open link (vanished()).
    void fail(const QString& reason);
    void drop();
    QString openReason() const;
    // What an open that failed for `reason` says: the port, and the reason on the next line.
    QString openFailure(QString reason) const;
    QString stillConnecting() const;
    static QString closedWhileOpening();

    RemoteAddress address_;  // what path() named at the last open
    State state_ = State::Closed;
    QTcpSocket* socket_ = nullptr;
    QEventLoop* opening_ = nullptr;  // the loop open() waits in
    bool async_ = false;             // the open in progress was begun by startOpen()
    quint64 attempt_ = 0;            // opens begun: what is told late belongs to the last
    QString cannot_;                 // the first line of the open's failure
    QTimer deadline_;                // the open's kOpenTimeoutMs
    QString failure_;                // why the open or the link failed
    QList<QSslError> sslErrors_;

    telnet::Decoder decoder_;
    telnet::Negotiator negotiator_;
    bool baudConfirmed_ = false;
    bool setupSent_ = false;
    bool suspended_ = false;  // the server asked for a pause in sending

    QByteArray rx_;
    bool rxPosted_ = false;

    // What write() took and the socket has not: bytes before head_ have been handed on.
    QByteArray queue_;
    qsizetype head_ = 0;
    // Chunks handed to the socket and not yet written by it: their size on the wire and how many
    // of the caller's bytes they carry (none for telnet's own commands).
    struct Chunk {
        qint64 wire;
        qint64 data;
    };
    QList<Chunk> chunks_;
    qint64 chunkDone_ = 0;  // bytes of the first chunk already written
    qint64 inFlight_ = 0;   // the caller's bytes in chunks_
    qint64 delivered_ = 0;

    QTimer tick_;              // single-shot, set by scheduleTick()
    QElapsedTimer lastHeard_;  // since anything arrived
    QElapsedTimer askedAt_;    // the keep-alive request waiting for its answer
    bool asked_ = false;
    qint64 heardAtDelivered_ = 0;  // delivered_ when something last arrived
    StallWatch stall_;             // the write queue's progress
    int lineState_ = -1;
    int modemState_ = -1;
};
