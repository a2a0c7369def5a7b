#include "link/serialreader.h"

#include <QMetaObject>

namespace {
// What the port reads ahead of the owner once kHoldLimit is reached.
constexpr qint64 kPortBuffer = 64 * 1024;
}  // namespace

SerialReader::SerialReader(QObject* parent) : QObject(parent), reading_(new QObject) {
    thread_.setObjectName(QStringLiteral("serial reader"));
    reading_->moveToThread(&thread_);
}

SerialReader::~SerialReader() {
    close();
    if (thread_.isRunning()) {
        onReadingThread([this] {
            delete port_;
            port_ = nullptr;
        });
        thread_.quit();
        thread_.wait();
    }
    delete reading_;  // its thread has ended
}

template <typename F>
void SerialReader::onReadingThread(F call) {
    if (!thread_.isRunning())
        thread_.start();
    QMetaObject::invokeMethod(reading_, call, Qt::BlockingQueuedConnection);
}

bool SerialReader::open(const QString& portName) {
    if (isOpen())
        return true;
    ++opening_;
    bool ok = false;
    onReadingThread([&] {
        if (!port_) {
            port_ = new QSerialPort(reading_);
            connect(port_, &QSerialPort::readyRead, reading_, [this] { drain(); });
            connect(port_, &QSerialPort::errorOccurred, reading_,
                    [this](QSerialPort::SerialPortError error) {
                        if (error == QSerialPort::NoError)
                            return;
                        // After the data that came before it: drained first, and posted after.
                        drain();
                        const quint64 at = opening_;
                        QMetaObject::invokeMethod(
                            this,
                            [this, at, error] {
                                if (at == opening_ && isOpen())
                                    emit errorOccurred(error);
                            },
                            Qt::QueuedConnection);
                    });
        }
        port_->setPortName(portName);
        port_->setBaudRate(QSerialPort::Baud115200);
        port_->setDataBits(QSerialPort::Data8);
        port_->setParity(QSerialPort::NoParity);
        port_->setStopBits(QSerialPort::OneStop);
        port_->setFlowControl(QSerialPort::NoFlowControl);
        // While the owner holds back (kHoldLimit), the port reads on only this far.
        port_->setReadBufferSize(kPortBuffer);
        ok = port_->open(QIODevice::ReadWrite);
        openError_ = port_->error();
        openErrorString_ = port_->errorString();
        port_->clearError();
        handle_ = ok ? port_->handle() : -1;
    });
    return ok;
}

void SerialReader::close() {
    if (!isOpen())
        return;
    ++opening_;  // what is on its way from the port that closes is stale
    handle_ = -1;
    onReadingThread([this] {
        port_->close();
        port_->clearError();
    });
    std::lock_guard lock(mutex_);
    held_.clear();
    full_ = false;
}

QByteArray SerialReader::take() {
    QByteArray out;
    bool resume = false;
    {
        std::lock_guard lock(mutex_);
        out.swap(held_);
        resume = full_;
        full_ = false;
    }
    if (resume)
        QMetaObject::invokeMethod(
            reading_, [this] { drain(); }, Qt::QueuedConnection);
    return out;
}

void SerialReader::drain() {
    if (!port_ || !port_->isOpen())
        return;
    bool announce = false;
    {
        std::lock_guard lock(mutex_);
        if (held_.size() >= kHoldLimit) {
            full_ = true;  // take() reads on
            return;
        }
        const QByteArray data = port_->readAll();
        if (data.isEmpty())
            return;
        announce = held_.isEmpty();
        held_.append(data);
    }
    if (!announce)
        return;  // the owner has not taken the last run yet; it takes this one with it
    const quint64 at = opening_;
    QMetaObject::invokeMethod(
        this,
        [this, at] {
            if (at == opening_ && isOpen())
                emit received();
        },
        Qt::QueuedConnection);
}
