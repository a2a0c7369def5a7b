#pragma once

#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <QThread>
#include <atomic>
#include <mutex>

// A serial port that is opened, read and closed on a thread of its own: the line is drained while
// the owner's thread is busy, and what arrived waits here until the owner takes it, in one piece.
// Writing is the owner's affair, on handle().
//
// Every call comes from the owner's thread. received() and errorOccurred() reach the owner through
// its event loop, never from inside a call: received() once for each run of data the owner has not
// taken yet, and an error only after the data that came before it. Nothing that a closed port left
// on its way arrives after close().
class SerialReader : public QObject {
    Q_OBJECT
  public:
    // The most bytes held for the owner. Past it the port is left unread until the owner takes
    // them; meanwhile the line's own buffers hold what comes.
    static constexpr qsizetype kHoldLimit = 1024 * 1024;

    explicit SerialReader(QObject* parent = nullptr);
    ~SerialReader() override;

    // Opens `portName` at 115200 baud, 8N1, without flow control. On failure returns false, and
    // openError() and openErrorString() say why.
    bool open(const QString& portName);
    // Closes the port; what was received and not taken is dropped.
    void close();
    bool isOpen() const { return handle_ >= 0; }
    // The port's descriptor while it is open, else -1.
    qintptr handle() const { return handle_; }
    QSerialPort::SerialPortError openError() const { return openError_; }
    QString openErrorString() const { return openErrorString_; }
    // Everything received and not taken yet; possibly empty.
    QByteArray take();

  signals:
    void received();
    void errorOccurred(QSerialPort::SerialPortError error);

  private:
    // On the reading thread.
    void drain();
    // Runs `call` on the reading thread and waits for it.
    template <typename F>
    void onReadingThread(F call);

    QThread thread_;
    QObject* reading_;             // lives on thread_; the context of what runs there
    QSerialPort* port_ = nullptr;  // made, used and deleted on thread_ only
    qintptr handle_ = -1;
    // Counts opens and closes: a notice posted before the last of them is stale.
    std::atomic<quint64> opening_ = 0;
    QSerialPort::SerialPortError openError_ = QSerialPort::NoError;
    QString openErrorString_;

    std::mutex mutex_;  // guards what follows
    QByteArray held_;
    bool full_ = false;  // the port was left unread at kHoldLimit
};
