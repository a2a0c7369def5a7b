#include "link/remotelink.h"

#include <algorithm>
#include <limits>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <QEventLoop>
#include <QNetworkProxy>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpSocket>

#include "link/error.h"

namespace {
constexpr quint32 kBaud = 115200;
// How often the queue's progress and the acknowledgements are looked at while bytes are on their
// way; an idle link wakes only when its keep-alive is due.
constexpr int kTickMs = 250;
// The most the socket holds beyond the kernel: the rest waits in our queue, where waiting()
// counts it and close() drops it.
constexpr qint64 kSocketBuffer = 64 * 1024;
constexpr qsizetype kChunk = 16 * 1024;
// The kernel's own watch of an idle connection (seconds) and of bytes the other end never
// acknowledges (milliseconds): a network that went away ends the link even on a raw port.
constexpr int kTcpKeepIdle = 10;
constexpr int kTcpKeepInterval = 5;
constexpr int kTcpKeepCount = 3;
constexpr unsigned kTcpUserTimeoutMs = 30000;
constexpr int kSendBuffer = 64 * 1024;

// Certificate errors that say the server's certificate does not lead to a trusted authority.
bool untrusted(const QSslError& e) {
    switch (e.error()) {
        case QSslError::UnableToGetIssuerCertificate:
        case QSslError::UnableToGetLocalIssuerCertificate:
        case QSslError::UnableToVerifyFirstCertificate:
        case QSslError::SelfSignedCertificate:
        case QSslError::SelfSignedCertificateInChain:
        case QSslError::CertificateUntrusted:
        case QSslError::CertificateRejected:
        case QSslError::InvalidCaCertificate:
        case QSslError::CertificateSignatureFailed:
            return true;
        default:
            return false;
    }
}
}  // namespace

RemoteLink::RemoteLink(QObject* parent) : Link(parent) {
    tick_.setSingleShot(true);
    connect(&tick_, &QTimer::timeout, this, &RemoteLink::tick);
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, [this] {
        //: %1 is the server, HOST:PORT; %2 a number of seconds.
        fail(tr("%1: no answer within %2 s.").arg(address_.hostPort()).arg(kOpenTimeoutMs / 1000));
    });
}

RemoteLink::~RemoteLink() {
    if (opening_)
        opening_->quit();
    drop();
}

QString RemoteLink::stillConnecting() const {
    //: %1 is the server being connected to, HOST:PORT.
    return tr("Still connecting to %1; try again once that is over.").arg(address_.hostPort());
}

QString RemoteLink::closedWhileOpening() {
    return tr("The connection was closed while it was being made.");
}

QString RemoteLink::openFailure(QString reason) const {
    // The first line names the server already: the reason does not name it again.
    const QString named = address_.hostPort() + QLatin1String(": ");
    if (reason.startsWith(named) && reason.size() > named.size()) {
        reason.remove(0, named.size());
        reason[0] = reason[0].toUpper();
    }
    return cannot_ + reason;
}

QString RemoteLink::begin() {
    //: %1 is the network port as typed (rfc2217://HOST:PORT ...); its second line says why.
    cannot_ = tr("Could not connect to %1").arg(path()) + QLatin1Char('\n');
    QString why;
    const std::optional<RemoteAddress> address = parseRemoteAddress(path(), &why);
    if (!address)
        return cannot_ + why;
    address_ = *address;
    try {
        connectToServer();
    } catch (const VelkorError& e) {
        drop();
        return openFailure(QString::fromStdString(e.what()));
    }
    return {};
}

void RemoteLink::open() {
    if (isOpen())
        return;
    if (state_ != State::Closed)
        throw VelkorError(stillConnecting());
    async_ = false;
    ++attempt_;
    if (const QString why = begin(); !why.isEmpty())
        throw VelkorError(why);
    // The open waits here: timers and sockets are served, the user's input waits until it is
    // over, so nothing the user does can start a second open or use the half-open link.
    if (state_ == State::Connecting || state_ == State::Negotiating) {
        const QString cannot = cannot_;
        const QPointer<RemoteLink> self(this);
        QEventLoop loop;
        opening_ = &loop;
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        if (!self)
            throw VelkorError(cannot + closedWhileOpening());
        opening_ = nullptr;
    }
    if (state_ != State::Ready) {
        const QString why = openFailure(failure_.isEmpty() ? closedWhileOpening() : failure_);
        drop();
        throw VelkorError(why);
    }
    becomeOpen();
    emit opened();
}

void RemoteLink::startOpen() {
    if (isOpen())
        return;
    if (state_ != State::Closed)
        throw VelkorError(stillConnecting());
    async_ = true;
    const quint64 attempt = ++attempt_;
    if (const QString why = begin(); !why.isEmpty()) {
        // Told from the event loop, as every other outcome of this open.
        QMetaObject::invokeMethod(
            this,
            [this, attempt, why] {
                if (attempt != attempt_ || !async_)
                    return;
                async_ = false;
                emit openFailed(why);
            },
            Qt::QueuedConnection);
    }
    // Otherwise the connection is on its way: settle() tells where it ended.
}

void RemoteLink::settle() {
    deadline_.stop();
    if (opening_) {
        opening_->quit();
        return;
    }
    if (!async_)
        return;
    // From the event loop: this runs inside the socket's handlers, which the receivers of the
    // outcome (who may close or open again) must not run under.
    QMetaObject::invokeMethod(
        this,
        [this, attempt = attempt_] {
            if (attempt == attempt_)
                conclude();
        },
        Qt::QueuedConnection);
}

void RemoteLink::conclude() {
    if (!async_)
        return;  // told already, or closed meanwhile
    if (state_ == State::Ready) {
        async_ = false;
        becomeOpen();
        emit opened();
    } else if (state_ == State::Closed) {
        async_ = false;
        emit openFailed(openFailure(failure_.isEmpty() ? closedWhileOpening() : failure_));
    }
}

void RemoteLink::becomeOpen() {
    state_ = State::Open;
    lastHeard_.start();
    stall_.moved();
    scheduleTick();
    announce();  // what the device said while the port was being set up
}

void RemoteLink::connectToServer() {
    failure_.clear();
    sslErrors_.clear();
    decoder_.reset();
    negotiator_ = telnet::Negotiator();
    baudConfirmed_ = false;
    setupSent_ = false;
    suspended_ = false;
    lineState_ = modemState_ = -1;
    rx_.clear();
    delivered_ = 0;
    heardAtDelivered_ = 0;

    if (address_.tls) {
        if (!QSslSocket::supportsSsl())
            //: %1 is the server, HOST:PORT.
            throw VelkorError(tr("%1: TLS is not available on this computer (no TLS library "
                                 "was found).")
                                  .arg(address_.hostPort()));
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        if (!caFile().isEmpty()) {
            QList<QSslCertificate> authorities;
            if (const QString why = readCaFile(caFile(), &authorities); !why.isEmpty())
                throw VelkorError(why);
            config.addCaCertificates(authorities);
        }
        config.setPeerVerifyMode(QSslSocket::VerifyPeer);
        auto* ssl = new QSslSocket(this);
        ssl->setSslConfiguration(config);
        connect(ssl, &QSslSocket::encrypted, this, &RemoteLink::onConnected);
        connect(ssl, &QSslSocket::sslErrors, this, &RemoteLink::onSslErrors);
        socket_ = ssl;
    } else {
        socket_ = new QTcpSocket(this);
        connect(socket_, &QTcpSocket::connected, this, &RemoteLink::onConnected);
    }
    socket_->setProxy(QNetworkProxy::NoProxy);  // the server is reached directly, as typed
    connect(socket_, &QTcpSocket::readyRead, this, &RemoteLink::onReadyRead);
    connect(socket_, &QTcpSocket::bytesWritten, this, &RemoteLink::onBytesWritten);
    connect(socket_, &QTcpSocket::errorOccurred, this, &RemoteLink::onError);
    connect(socket_, &QTcpSocket::disconnected, this, &RemoteLink::onError);

    state_ = State::Connecting;
    // Before the connection starts: a failure told at once stops it again.
    deadline_.start(kOpenTimeoutMs);
    if (address_.tls)
        static_cast<QSslSocket*>(socket_)->connectToHostEncrypted(address_.host, address_.port);
    else
        socket_->connectToHost(address_.host, address_.port);
}

void RemoteLink::close() {
    const bool wasOpen = isOpen();
    async_ = false;  // an open begun by startOpen() ends, untold
    if (opening_) {
        failure_ = closedWhileOpening();
        opening_->quit();
    }
    drop();
    if (wasOpen)
        emit closed();
}

void RemoteLink::drop() {
    tick_.stop();
    deadline_.stop();
    if (socket_) {
        socket_->disconnect(this);
        socket_->abort();
        socket_->deleteLater();
        socket_ = nullptr;
    }
    state_ = State::Closed;
    queue_.clear();
    head_ = 0;
    chunks_.clear();
    chunkDone_ = 0;
    inFlight_ = 0;
    stall_.reset();
    asked_ = false;
}

void RemoteLink::fail(const QString& reason) {
    if (state_ == State::Closed)
        return;
    if (state_ != State::Open) {
        failure_ = reason;
        drop();
        settle();
        return;
    }
    const qint64 unsent = waiting();
    drop();
    emit vanished(lostReason(reason, unsent));
}

void RemoteLink::onConnected() {
    if (!socket_ || state_ != State::Connecting)
        return;
    // The kernel's watch of the connection; a failure here only loses that watch.
    const int fd = int(socket_->socketDescriptor());
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on);
    ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPIDLE, &kTcpKeepIdle, sizeof kTcpKeepIdle);
    ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPINTVL, &kTcpKeepInterval, sizeof kTcpKeepInterval);
    ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPCNT, &kTcpKeepCount, sizeof kTcpKeepCount);
    ::setsockopt(fd, IPPROTO_TCP, TCP_USER_TIMEOUT, &kTcpUserTimeoutMs, sizeof kTcpUserTimeoutMs);
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &kSendBuffer, sizeof kSendBuffer);
    if (!address_.comPort) {
        state_ = State::Ready;
        settle();
        return;
    }
    state_ = State::Negotiating;
    sendControl(negotiator_.opening(true));
}

void RemoteLink::onReadyRead() {
    if (!socket_)
        return;
    const QByteArray bytes = socket_->readAll();
    if (bytes.isEmpty())
        return;
    lastHeard_.start();
    heardAtDelivered_ = delivered_;
    asked_ = false;
    if (!address_.comPort) {
        rx_ += bytes;
    } else {
        const telnet::Decoder::Result r = decoder_.feed(bytes);
        rx_ += r.data;
        for (const telnet::Event& event : r.events) {
            handleEvent(event);
            if (state_ == State::Closed)
                return;
        }
    }
    if (state_ == State::Open)
        announce();
}

void RemoteLink::announce() {
    if (rxPosted_ || rx_.isEmpty())
        return;
    // Through the event loop, as the serial link does: a receiver that opens a modal box does
    // not hold back what comes meanwhile.
    rxPosted_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            rxPosted_ = false;
            if (state_ == State::Open && !rx_.isEmpty())
                emit dataReady();
        },
        Qt::QueuedConnection);
}

void RemoteLink::handleEvent(const telnet::Event& event) {
    using namespace telnet;
    if (event.kind == Event::Negotiation) {
        const QByteArray reply = negotiator_.answer(event.verb, event.option);
        if (!reply.isEmpty())
            sendControl(reply);
        decoder_.setBinary(negotiator_.remote(Binary));
        if (state_ == State::Negotiating && negotiator_.refusedLocal(ComPort)) {
            //: %1 is the server, HOST:PORT. Keep "RFC 2217" and "tcp://" as they are.
            fail(tr("%1 does not let the tool set the port's line (RFC 2217); for a port that is "
                    "already set up, use tcp://%1.")
                     .arg(address_.hostPort()));
            return;
        }
        if (negotiator_.local(ComPort) && !setupSent_) {
            setupSent_ = true;
            sendControl(comPortSetup(kBaud));
        }
        return;
    }
    if (event.option != ComPort || event.payload.isEmpty())
        return;
    const auto code = std::uint8_t(event.payload[0]);
    const QByteArray value = event.payload.mid(1);
    switch (code) {
        case SetBaudRate + kServerOffset: {
            if (value.size() != 4)
                return;
            const quint32 baud = quint32(std::uint8_t(value[0])) << 24 |
                                 quint32(std::uint8_t(value[1])) << 16 |
                                 quint32(std::uint8_t(value[2])) << 8 | std::uint8_t(value[3]);
            if (state_ != State::Negotiating || baudConfirmed_)
                return;
            if (baud != kBaud) {
                //: %1 is the server, HOST:PORT; %2 and %3 are baud rates.
                fail(tr("%1 set the port to %2 baud instead of %3.")
                         .arg(address_.hostPort())
                         .arg(baud)
                         .arg(kBaud));
                return;
            }
            baudConfirmed_ = true;
            state_ = State::Ready;
            settle();
            return;
        }
        case NotifyLineState + kServerOffset:
            if (!value.isEmpty())
                lineState_ = std::uint8_t(value[0]);
            return;
        case NotifyModemState + kServerOffset:
            if (!value.isEmpty())
                modemState_ = std::uint8_t(value[0]);
            return;
        case FlowControlSuspend + kServerOffset:
            suspended_ = true;
            return;
        case FlowControlResume + kServerOffset:
            suspended_ = false;
            pump();
            return;
        default:
            return;
    }
}

void RemoteLink::sendControl(const QByteArray& bytes) {
    if (!socket_ || bytes.isEmpty())
        return;
    socket_->write(bytes);
    chunks_.append({bytes.size(), 0});
}

qint64 RemoteLink::write(const QByteArray& data) {
    if (!isOpen() || waiting() + data.size() > kQueueLimit)
        return -1;
    if (!data.isEmpty()) {
        if (waiting() == 0)
            stall_.moved();
        queue_.append(data);
        pump();
        if (!tick_.isActive() || tick_.remainingTime() > kTickMs)
            tick_.start(kTickMs);
    }
    // Told once the bytes are handed to the socket: what the listeners do costs them nothing.
    emit written(data);
    return data.size();
}

void RemoteLink::pump() {
    while (socket_ && state_ == State::Open && !suspended_ && head_ < queue_.size() &&
           socket_->bytesToWrite() < kSocketBuffer) {
        const QByteArray chunk = queue_.mid(head_, kChunk);
        const QByteArray wire =
            address_.comPort ? telnet::escapeData(chunk, negotiator_.local(telnet::Binary)) : chunk;
        socket_->write(wire);
        chunks_.append({wire.size(), chunk.size()});
        inFlight_ += chunk.size();
        head_ += chunk.size();
    }
    if (head_ == queue_.size()) {
        queue_.clear();
        head_ = 0;
    } else if (head_ > (1 << 20) && head_ * 2 > queue_.size()) {
        queue_.remove(0, head_);  // keep the queue from holding what has gone on
        head_ = 0;
    }
}

void RemoteLink::onBytesWritten(qint64 bytes) {
    stall_.moved();
    chunkDone_ += bytes;
    while (!chunks_.isEmpty() && chunkDone_ >= chunks_.first().wire) {
        chunkDone_ -= chunks_.first().wire;
        delivered_ += chunks_.first().data;
        inFlight_ -= chunks_.first().data;
        chunks_.removeFirst();
    }
    pump();
    checkStall();
    if (waiting() == 0)
        scheduleTick();  // nothing more to watch until the keep-alive is due
}

void RemoteLink::checkStall() {
    switch (stall_.check(waiting(), kStallMs)) {
        case StallWatch::Change::Stalled:
            emit writeStalled(waiting());
            break;
        case StallWatch::Change::Resumed:
            emit writeResumed();
            break;
        case StallWatch::Change::None:
            break;
    }
}

bool RemoteLink::outgoingIdle() const {
    if (!socket_ || waiting() > 0 || socket_->bytesToWrite() > 0)
        return false;
    int unacknowledged = 0;
    if (::ioctl(int(socket_->socketDescriptor()), TIOCOUTQ, &unacknowledged) != 0)
        return true;
    return unacknowledged == 0;
}

qint64 RemoteLink::lineTimeMs(qint64 bytes) {
    return bytes * 10 * 1000 / kBaud;  // ten bits a byte on the line
}

void RemoteLink::tick() {
    if (state_ != State::Open)
        return;
    checkStall();
    // A server that does not read is slow, not gone: silence counts only while everything sent
    // to it has been taken, and the request waits as long again as the remote line needs for
    // what was handed over since the server was last heard (it may sit in the server's buffers,
    // ahead of the request).
    if (address_.comPort && keepAliveMs() > 0) {
        if (!outgoingIdle()) {
            if (asked_)
                askedAt_.start();
        } else if (!asked_ && lastHeard_.elapsed() >= keepAliveMs()) {
            // Any answer will do: asking for the flow control setting changes nothing.
            sendControl(telnet::comPort(telnet::SetControl, telnet::kControlRequestFlow));
            asked_ = true;
            askedAt_.start();
        } else if (asked_ && askedAt_.elapsed() >=
                                 keepAliveMs() + lineTimeMs(delivered_ - heardAtDelivered_)) {
            //: %1 is the server, HOST:PORT; %2 a number of seconds.
            fail(tr("%1 did not answer for %2 s.")
                     .arg(address_.hostPort())
                     .arg(QString::number(double(lastHeard_.elapsed()) / 1000.0, 'f', 1)));
            return;
        }
    }
    scheduleTick();
}

void RemoteLink::scheduleTick() {
    if (state_ != State::Open) {
        tick_.stop();
        return;
    }
    const bool keepAlive = address_.comPort && keepAliveMs() > 0;
    qint64 next = -1;
    if (waiting() > 0 || (keepAlive && !outgoingIdle())) {
        next = kTickMs;
    } else if (keepAlive) {
        // Something heard since only moves the deadline later: the tick then finds nothing due
        // and sets itself again.
        next = asked_
                   ? keepAliveMs() + lineTimeMs(delivered_ - heardAtDelivered_) - askedAt_.elapsed()
                   : keepAliveMs() - lastHeard_.elapsed();
        next = std::max<qint64>(next, 0);
    }
    if (next < 0)
        tick_.stop();
    else
        tick_.start(int(std::min<qint64>(next, std::numeric_limits<int>::max())));
}

QByteArray RemoteLink::readAll() {
    QByteArray out;
    out.swap(rx_);
    return out;
}

void RemoteLink::onSslErrors(const QList<QSslError>& errors) {
    // Never ignored: the handshake ends, and the reason is told from these.
    sslErrors_ += errors;
}

void RemoteLink::onError() {
    if (!socket_ || state_ == State::Closed)
        return;
    const QString host = address_.hostPort();
    const QAbstractSocket::SocketError error = socket_->error();
    if (state_ == State::Open) {
        if (error == QAbstractSocket::RemoteHostClosedError ||
            error == QAbstractSocket::UnknownSocketError)
            //: %1 is the server, HOST:PORT.
            fail(tr("%1 closed the connection (the server stopped, or the device behind it is "
                    "gone).")
                     .arg(host));
        else
            //: %1 is the server, HOST:PORT; %2 the system's reason.
            fail(tr("The connection to %1 was lost: %2").arg(host, socket_->errorString()));
        return;
    }
    fail(openReason());
}

QString RemoteLink::openReason() const {
    const QString host = address_.hostPort();
    switch (socket_->error()) {
        case QAbstractSocket::ConnectionRefusedError:
            //: %1 is the server, HOST:PORT. Keep "connection refused" recognisable.
            return tr("%1: connection refused (is the server running there, on this port?).")
                .arg(host);
        case QAbstractSocket::HostNotFoundError:
            //: %1 is the server's name.
            return tr("%1: name not found.").arg(address_.host);
        case QAbstractSocket::NetworkError:
            //: %1 is the server, HOST:PORT; %2 the system's reason.
            return tr("%1: no route to the host (%2).").arg(host, socket_->errorString());
        case QAbstractSocket::SocketTimeoutError:
            return tr("%1: no answer within %2 s.").arg(host).arg(kOpenTimeoutMs / 1000);
        case QAbstractSocket::RemoteHostClosedError:
            //: %1 is the server, HOST:PORT.
            return tr("%1 closed the connection before the port was ready.").arg(host);
        case QAbstractSocket::SslHandshakeFailedError: {
            QStringList why;
            bool trust = false;
            bool name = false;
            for (const QSslError& e : sslErrors_) {
                why.append(e.errorString());
                trust = trust || untrusted(e);
                name = name || e.error() == QSslError::HostNameMismatch;
            }
            why.removeDuplicates();
            const QString detail =
                why.isEmpty() ? socket_->errorString() : why.join(QLatin1String("; "));
            if (trust)
                //: %1 is the server, HOST:PORT; %2 the details. Keep "TLS:" as it is.
                return tr("%1: TLS: certificate not trusted (%2).").arg(host, detail);
            if (name)
                //: %1 is the server, HOST:PORT; %2 the details. Keep "TLS:" as it is.
                return tr("%1: TLS: the certificate is not for this host (%2).").arg(host, detail);
            //: %1 is the server, HOST:PORT; %2 the details. Keep "TLS:" as it is.
            return tr("%1: TLS: %2").arg(host, detail);
        }
        default:
            //: %1 is the server, HOST:PORT; %2 the system's reason.
            return tr("%1: %2").arg(host, socket_->errorString());
    }
}
