#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

class QSocketNotifier;

// Writing to a file, a pipe or a device without ever waiting for the other end. A regular file
// is written at once, as the system takes it. A pipe (or a device) is written as far as its reader
// takes it; the rest is held, in order, and handed over from the event loop as the reader takes
// more. A reader that leaves more than holdLimit() bytes waiting, or takes nothing for stallMs()
// while bytes wait, ends the writing: the outlet closes and error() says why.
class Outlet : public QObject {
    Q_OBJECT
  public:
    static constexpr qsizetype kDefaultHoldLimit = 256 * 1024;
    static constexpr int kDefaultStallMs = 30000;

    explicit Outlet(QObject* parent = nullptr);
    ~Outlet() override;
    Outlet(const Outlet&) = delete;
    Outlet& operator=(const Outlet&) = delete;

    // Writes to the open descriptor `fd` from now on, and closes it in the end. With
    // `wholeOrNothing`, a write to a regular file that is cut short is taken back
    // (fileio::writeAll), so the file ends where the last whole write ended.
    void attach(int fd, bool wholeOrNothing);
    void setHoldLimit(qsizetype bytes) { holdLimit_ = bytes; }
    void setStallMs(int ms) { stall_.setInterval(ms); }
    qsizetype holdLimit() const { return holdLimit_; }
    int stallMs() const { return stall_.interval(); }

    bool isOpen() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    // Bytes written and not yet taken by the reader.
    qsizetype held() const { return held_.size() - sent_; }
    // Hands `bytes` over after what is held. False, with the outlet closed and error() saying
    // why, when they cannot be; failed() is raised only for an end that comes later.
    bool write(QByteArrayView bytes);
    // Closes the descriptor; what is held is dropped.
    void close();
    QString error() const { return error_; }

  signals:
    // Everything written has been taken by the reader.
    void drained();
    // The writing ended from the event loop, while bytes were held: the reader went away or
    // took too little. The outlet is closed; error() says why.
    void failed();

  private:
    // Hands over what the reader takes now; false when the writing ended.
    bool flush();
    void end(const QString& why);

    int fd_ = -1;
    bool regular_ = false;
    bool wholeOrNothing_ = false;
    QByteArray held_;
    qsizetype sent_ = 0;  // of held_, taken already
    qsizetype holdLimit_ = kDefaultHoldLimit;
    QTimer stall_;
    std::unique_ptr<QSocketNotifier> ready_;
    QString error_;
};
