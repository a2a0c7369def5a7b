#pragma once

// The simplest serial port server (raw TCP on 127.0.0.1) in front of a device's serial node,
// served by the test's own event loop, that can reset the connection (a TCP RST) on reading a
// given setting command, and can stop listening and listen again on the same port.
#include <fcntl.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QSocketNotifier>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

class ResettingServer : public QObject {
  public:
    // The setting commands read (the reads "setread" and "numread=1" are none), in order; the
    // one that brought the reset is among them, and never reached the device.
    QStringList read;
    int connections = 0;  // connections accepted

    ~ResettingServer() override {
        // The connections go with the server (their parent), after this object's members.
        for (QTcpSocket* socket : server_.findChildren<QTcpSocket*>())
            socket->disconnect(this);
        closeDevice();
    }

    // Listens on 127.0.0.1 (on `port`, or any free one) in front of `node`; with `resetAt` > 0
    // the connection is reset on reading that setting command.
    bool start(const QString& node, int resetAt, quint16 port = 0) {
        node_ = node;
        resetAt_ = resetAt;
        connect(&server_, &QTcpServer::newConnection, this, &ResettingServer::accept,
                Qt::UniqueConnection);
        return server_.listen(QHostAddress::LocalHost, port);
    }
    quint16 port() const { return server_.serverPort(); }
    QString url() const { return QStringLiteral("tcp://127.0.0.1:%1").arg(port()); }

    // The server goes away: it stops listening, and the connection it holds is reset.
    void stop() {
        server_.close();
        if (client_)
            reset();
    }

  private:
    void accept() {
        while (QTcpSocket* next = server_.nextPendingConnection()) {
            ++connections;
            if (client_) {  // one at a time, as a serial port server
                next->abort();
                next->deleteLater();
                continue;
            }
            client_ = next;
            fd_ = ::open(node_.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
            if (fd_ >= 0) {
                termios t{};
                ::tcgetattr(fd_, &t);
                ::cfmakeraw(&t);
                ::tcsetattr(fd_, TCSANOW, &t);
                notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
                connect(notifier_, &QSocketNotifier::activated, this, [this] {
                    char buffer[4096];
                    const ssize_t n = ::read(fd_, buffer, sizeof buffer);
                    if (n > 0 && client_)
                        client_->write(buffer, n);
                });
            }
            connect(client_, &QTcpSocket::readyRead, this, &ResettingServer::fromClient);
            connect(client_, &QTcpSocket::disconnected, this, [this] {
                if (client_)
                    client_->deleteLater();
                client_ = nullptr;
                closeDevice();
            });
        }
    }

    void fromClient() {
        if (!client_)
            return;
        pending_ += client_->readAll();
        for (qsizetype end; (end = pending_.indexOf("\r\n")) >= 0;) {
            const QByteArray line = pending_.left(end);
            pending_.remove(0, end + 2);
            if (line != "setread" && line != "numread=1") {
                read.append(QString::fromUtf8(line));
                if (resetAt_ > 0 && read.size() == resetAt_) {
                    reset();
                    return;
                }
            }
            const QByteArray out = line + "\r\n";
            if (fd_ >= 0 && ::write(fd_, out.constData(), size_t(out.size())) != out.size())
                return;
        }
    }

    // Closes the connection with a reset: whatever the other end sends next is refused.
    void reset() {
        const linger hard{1, 0};
        ::setsockopt(int(client_->socketDescriptor()), SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
        QTcpSocket* gone = client_;
        client_ = nullptr;
        gone->disconnect(this);
        gone->abort();
        gone->deleteLater();
        pending_.clear();
        closeDevice();
    }

    void closeDevice() {
        delete notifier_;
        notifier_ = nullptr;
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

    QTcpServer server_;
    QString node_;
    int resetAt_ = 0;
    QPointer<QTcpSocket> client_;
    int fd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    QByteArray pending_;
};
