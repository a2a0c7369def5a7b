/*
 * Carries bytes between a DeviceModel and the client that opens the serial end, all on one event
 * loop. While no client is there, probe() polls the master; clientOpened() then swaps that timer
 * for the socket notifier and clientClosed() swaps back. Input goes from onReadable() to the
 * model, and the answers pass through send(), the shaper and enqueue() into queue_, which pump()
 * writes out. tick() feeds time-driven output into the same path. queuedBytes_ must match the
 * bytes left in queue_, so code that changes one must change the other.
 */
#include "ptyserver.h"

#include <algorithm>

#include <QSocketNotifier>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include "devicemodel.h"

namespace velkorsim {

namespace {

constexpr int kProbeIntervalMs = 50;
constexpr int kTickIntervalMs = 100;
constexpr int kNoiseIntervalMs = 1500;
constexpr int kRetryWriteMs = 10;
// Bytes written in one go when the output is paced: 64 bytes take 5.6 ms at 115200 baud.
constexpr size_t kPacedLot = 64;
// This is 1,048,576 bytes. enqueue() drops output beyond it, which bounds memory when a client
// opens the port and never reads.
constexpr qsizetype kMaxQueuedBytes = 1 << 20;

}  // namespace

PtyServer::PtyServer(DeviceModel* model, OutputShaper* shaper, bool verbose, QObject* parent)
    : QObject(parent), model_(model), shaper_(shaper), verbose_(verbose) {
    probeTimer_.setInterval(kProbeIntervalMs);
    tickTimer_.setInterval(kTickIntervalMs);
    noiseTimer_.setInterval(kNoiseIntervalMs);
    pumpTimer_.setSingleShot(true);
    connect(&probeTimer_, &QTimer::timeout, this, &PtyServer::probe);
    connect(&tickTimer_, &QTimer::timeout, this, &PtyServer::tick);
    connect(&noiseTimer_, &QTimer::timeout, this, &PtyServer::idleNoise);
    connect(&pumpTimer_, &QTimer::timeout, this, &PtyServer::pump);
}

PtyServer::~PtyServer() {
    shutdown();
}

// The members are set only after openpty and ptsname_r have succeeded, so a failed start leaves
// master_ at -1 with no descriptor open.
bool PtyServer::start(QString* error) {
    int master = -1;
    int slave = -1;
    if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) {
        *error = QStringLiteral("openpty failed: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    // Raw at once, before any client opens the serial end: no echo, no line editing, no
    // translation of "\r" and "\n" in either direction.
    termios tio{};
    if (::tcgetattr(master, &tio) == 0) {
        ::cfmakeraw(&tio);
        ::tcsetattr(master, TCSANOW, &tio);
    }
    char name[128] = {};
    if (::ptsname_r(master, name, sizeof name) != 0) {
        *error = QStringLiteral("ptsname failed: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        ::close(slave);
        ::close(master);
        return false;
    }
    ::close(slave);
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    ::fcntl(master, F_SETFD, FD_CLOEXEC);
    master_ = master;
    serialPath_ = name;

    notifier_ = new QSocketNotifier(master_, QSocketNotifier::Read, this);
    notifier_->setEnabled(false);
    connect(notifier_, &QSocketNotifier::activated, this, &PtyServer::onReadable);

    clock_.start();
    probeTimer_.start();
    tickTimer_.start();
    if (shaper_->noiseEnabled()) {
        noiseTimer_.start();
    }
    return true;
}

// The destructor runs this too, so a second call must do no harm: the notifier and the descriptor
// are released once and then marked as gone. The notifier goes first because it watches the
// descriptor.
void PtyServer::shutdown() {
    probeTimer_.stop();
    tickTimer_.stop();
    noiseTimer_.stop();
    pumpTimer_.stop();
    if (notifier_ != nullptr) {
        notifier_->setEnabled(false);
        delete notifier_;
        notifier_ = nullptr;
    }
    if (master_ >= 0) {
        ::close(master_);
        master_ = -1;
    }
    connected_ = false;
    queue_.clear();
    queuedBytes_ = 0;
}

void PtyServer::probe() {
    if (master_ < 0) {
        return;
    }
    pollfd p{master_, POLLIN, 0};
    if (::poll(&p, 1, 0) < 0) {
        return;
    }
    if ((p.revents & POLLHUP) == 0) {
        clientOpened();
        return;
    }
    // Still no client. Drop whatever a client wrote before it closed again.
    char buffer[4096];
    // The master is non-blocking, so this loop ends as soon as nothing is left to read.
    while (::read(master_, buffer, sizeof buffer) > 0) {
    }
}

void PtyServer::clientOpened() {
    // Must be set before send(), which discards answers while it is false; the greeting would be
    // lost.
    connected_ = true;
    probeTimer_.stop();
    notifier_->setEnabled(true);
    if (verbose_) {
        std::fprintf(stderr, "velkor-sim: port opened\n");
    }
    // The opening counts as output, so idle chatter waits at least 500 ms even when the device
    // greets with nothing.
    lastOutputMs_ = now();
    send(model_->open(now()));
}

void PtyServer::clientClosed() {
    // Reading and writing can both find the hang-up, and the model must be closed once per
    // session.
    if (!connected_) {
        return;
    }
    connected_ = false;
    notifier_->setEnabled(false);
    model_->close();
    queue_.clear();
    queuedBytes_ = 0;
    pumpTimer_.stop();
    probeTimer_.start();
    if (verbose_) {
        std::fprintf(stderr, "velkor-sim: port closed\n");
    }
}

void PtyServer::onReadable() {
    char buffer[4096];
    // send() writes from inside this loop and can reach clientClosed() through pump(), so the
    // state is checked again before each read.
    while (connected_ && master_ >= 0) {
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n > 0) {
            const QByteArray bytes(buffer, n);
            trace("<<", bytes);
            send(model_->receive(bytes, now()));
            continue;
        }
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0 && errno == EAGAIN) {
            return;
        }
        // End of file or EIO: the client closed the serial end.
        clientClosed();
        return;
    }
}

void PtyServer::tick() {
    // Time runs on while nobody listens; what the device says then is lost.
    send(model_->advance(now()));
}

void PtyServer::idleNoise() {
    if (connected_ && queue_.isEmpty() && now() - lastOutputMs_ >= 500) {
        enqueue({shaper_->idleNoise()});
    }
}

void PtyServer::send(const QList<QByteArray>& answers) {
    if (!connected_ || answers.isEmpty()) {
        return;
    }
    enqueue(shaper_->plan(answers));
}

void PtyServer::enqueue(const QList<Piece>& pieces) {
    for (const Piece& piece : pieces) {
        // The piece that does not fit and the rest of this call's pieces are dropped; what was
        // queued before stays.
        if (queuedBytes_ + piece.bytes.size() > kMaxQueuedBytes) {
            if (verbose_) {
                std::fprintf(stderr, "velkor-sim: output dropped, the client does not read\n");
            }
            return;
        }
        queue_.append(piece);
        queuedBytes_ += piece.bytes.size();
    }
    // A running timer means pump() is waiting for a pause, the line or a retry, and a call now
    // would cut that wait short.
    if (!pumpTimer_.isActive()) {
        pump();
    }
}

void PtyServer::pump() {
    while (!queue_.isEmpty() && connected_) {
        Piece& piece = queue_.first();
        size_t size = size_t(piece.bytes.size());
        if (baud_ > 0) {
            // At the line's pace: a few bytes at a time, each lot once the one before is through.
            const qint64 nowNs = clock_.nsecsElapsed();
            if (lineFreeNs_ > nowNs) {
                // The division rounds down, so 1 ms is added: with 2.4 ms to go the timer runs 3
                // ms.
                pumpTimer_.start(int((lineFreeNs_ - nowNs) / 1000000) + 1);
                return;
            }
            size = std::min(size, kPacedLot);
            // A timer that fired late does not slow the line down: up to 2 ms are made good.
            lineFreeNs_ = std::max(lineFreeNs_, nowNs - 2000000);
        }
        const ssize_t n = ::write(master_, piece.bytes.constData(), size);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            if (errno == EAGAIN) {
                pumpTimer_.start(kRetryWriteMs);
                return;
            }
            clientClosed();
            return;
        }
        trace(">>", piece.bytes.left(n));
        lastOutputMs_ = now();
        queuedBytes_ -= n;
        if (baud_ > 0) {
            // Ten bits a byte: 64 bytes at 9600 baud keep the line busy for about 66.7 ms.
            lineFreeNs_ += qint64(n) * 10 * 1000000000LL / baud_;
        }
        if (n < piece.bytes.size()) {
            piece.bytes.remove(0, n);
            // A full lot loops back to wait for the line. A short write means the terminal took
            // less than offered, so it is tried again after a delay.
            if (baud_ > 0 && size_t(n) == size) {
                continue;  // the next lot, once this one is through
            }
            pumpTimer_.start(kRetryWriteMs);
            return;
        }
        // Copied first, because removeFirst() leaves the reference piece dangling.
        const int pause = piece.pauseAfterMs;
        queue_.removeFirst();
        if (pause > 0 && !queue_.isEmpty()) {
            pumpTimer_.start(pause);
            return;
        }
    }
}

void PtyServer::trace(const char* direction, const QByteArray& bytes) const {
    if (!verbose_) {
        return;
    }
    QByteArray shown;
    for (const char c : bytes) {
        // Unsigned, so that byte 0xff is printed as ff and not as a negative number.
        const auto u = static_cast<unsigned char>(c);
        if (c == '\r') {
            shown += "\\r";
        } else if (c == '\n') {
            shown += "\\n";
        } else if (u < 0x20 || u >= 0x7f || c == '\\') {
            shown += "\\x" + QByteArray::number(u, 16).rightJustified(2, '0');
        } else {
            shown += c;
        }
    }
    std::fprintf(stderr, "%s %s\n", direction, shown.constData());
}

}  // namespace velkorsim
