#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslError>
#include <QString>
#include <QTimer>

#include "link/remoteaddress.h"
#include "link/stallwatch.h"
#include "link/telnetcodec.h"

class QTcpSocket;
class QEventLoop;

// A serial port on another machine, behind a serial port server: raw TCP, or telnet with the
// COM port option (RFC 2217) with which the line is set to 115200 8N1 without flow control;
// either of them inside TLS, with the server's certificate verified.
//
// It keeps the contract of the serial link it serves: received data is announced through the
// event loop, writing queues without loss and reports a remote end that stops reading, and a
// connection that goes away is reported once with the host in the reason.
class RemoteLink : public QObject {
    Q_OBJECT
  public:
    // The longest open() waits for the connection, TLS and the port's settings together.
    static constexpr int kOpenTimeoutMs = 5000;
    // Without anything received for this long, a telnet link asks the server for its flow
    // control setting; an answer that does not come within as long again means a lost link.
    static constexpr int kDefaultKeepAliveMs = 10000;

    RemoteLink(const RemoteAddress& address, const QString& caFile, QObject* parent = nullptr);
    ~RemoteLink() override;

    // Connects; throws VelkorError with the reason when it cannot. Serves the event loop
    // meanwhile, without the user's input (it waits until the open is over).
    void open();
    // Closes without a signal; what still waits to be sent is dropped.
    void close();
    bool isOpen() const { return state_ == State::Open; }

    // Takes all of `data` for the remote port (after what still waits). Never refuses: the
    // caller keeps the queue within its limit.
    void write(const QByteArray& data);
    qint64 waiting() const { return qint64(queue_.size() - head_) + inFlight_; }
    qint64 delivered() const { return delivered_; }
    QByteArray readAll();

    // 0 turns the keep-alive off.
    void setKeepAliveMs(int ms) { keepAliveMs_ = ms; }
    // The time the stall check waits for the other end to take bytes.
    void setStallMs(int ms) { stallMs_ = ms; }
    const RemoteAddress& address() const { return address_; }
    // The last line and modem state the server reported (RFC 2217), -1 before any.
    int lineState() const { return lineState_; }
    int modemState() const { return modemState_; }

  signals:
    void dataReady();
    // The connection went away; the link is closed and the `unsent` bytes that still waited
    // were dropped.
    void lost(const QString& reason, qint64 unsent);
    void writeStalled(qint64 waiting);
    void writeResumed();

  private:
    enum class State { Closed, Connecting, Negotiating, Open };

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
    // Ends an open in progress (open() throws `reason`) or an open link (lost()).
    void fail(const QString& reason);
    void drop();
    QString openReason() const;

    RemoteAddress address_;
    QString caFile_;
    State state_ = State::Closed;
    QTcpSocket* socket_ = nullptr;
    QEventLoop* opening_ = nullptr;  // the loop open() waits in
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
    int keepAliveMs_ = kDefaultKeepAliveMs;
    int stallMs_ = 3000;
    int lineState_ = -1;
    int modemState_ = -1;
};
