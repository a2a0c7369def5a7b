#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTimer>

#include "outputshaper.h"

class QSocketNotifier;

namespace velkorsim {

class DeviceModel;

// Puts a DeviceModel behind the master end of a pseudo-terminal.
//
// The serial end (the slave) is not held open here: while no client has it open the master
// reports a hang-up, and instead of watching the descriptor (which would wake the loop
// continuously) a slow timer polls it until a client opens the serial end. The device then greets
// the client (with the login prompt when it wants its code). Output produced while no client is
// there is dropped, as a device's output on an unplugged cable would be.
class PtyServer : public QObject {
    Q_OBJECT
  public:
    PtyServer(DeviceModel* model, OutputShaper* shaper, bool verbose, QObject* parent = nullptr);
    ~PtyServer() override;

    // Opens the pseudo-terminal and starts serving. On failure returns false and sets *error.
    bool start(QString* error);
    // Path of the serial end, e.g. /dev/pts/5.
    QByteArray serialPath() const { return serialPath_; }
    // Closes the master end: the serial end hangs up, as when the device is unplugged.
    void shutdown();
    // Writes no faster than a serial line at `baud` (10 bits a byte) would carry; 0: at once.
    void setBaud(int baud) {
        baud_ = baud;
        pumpTimer_.setTimerType(Qt::PreciseTimer);
    }

  private:
    void onReadable();
    void probe();
    void tick();
    void idleNoise();
    void pump();
    void clientOpened();
    void clientClosed();
    void send(const QList<QByteArray>& answers);
    void enqueue(const QList<Piece>& pieces);
    void trace(const char* direction, const QByteArray& bytes) const;
    qint64 now() const { return clock_.elapsed(); }

    DeviceModel* model_;
    OutputShaper* shaper_;
    bool verbose_;
    int master_ = -1;
    QByteArray serialPath_;
    QSocketNotifier* notifier_ = nullptr;
    QTimer probeTimer_;
    QTimer tickTimer_;
    QTimer pumpTimer_;
    QTimer noiseTimer_;
    QElapsedTimer clock_;
    int baud_ = 0;
    qint64 lineFreeNs_ = 0;  // on clock_, when the bytes written so far have gone over the line
    bool connected_ = false;
    QList<Piece> queue_;
    qsizetype queuedBytes_ = 0;
    qint64 lastOutputMs_ = 0;
};

}  // namespace velkorsim
