#pragma once

#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <QTimer>

#include "app/errors.h"

// The serial link to the device: 115200 baud, 8N1, no flow control, raw bytes. Data arriving is
// announced by RxData() on the GUI thread; ReadData() then takes all of it.
class TLazSerial : public QObject {
    Q_OBJECT
  public:
    explicit TLazSerial(QObject* parent = nullptr);
    ~TLazSerial() override;

    QString Device;  // the path the next Open() opens

    // Opens Device. Throws VelkorError("Could not open device " + path + reason) on failure.
    void Open();
    void Close();
    bool Active() const { return port_.isOpen(); }
    // Writes all of `data`; returns the count written, or -1 (the link is then closed).
    qint64 WriteData(const QByteArray& data);
    // Everything received and not yet read; possibly empty.
    QByteArray ReadData();

  signals:
    void RxData();
    // The device went away while open (unplugged, hung up); the link is already closed.
    void Vanished(const QString& reason);

  private:
    void onError(QSerialPort::SerialPortError error);
    void onReadyRead();
    void checkStillThere();
    void lose(const QString& reason);

    QSerialPort port_;
    QTimer watch_;  // notices a device that went away without the port saying so
    int emptyReads_ = 0;
};

// Why opening `path` failed, as one sentence for the user (empty when nothing specific is known).
QString openFailureReason(const QString& path, QSerialPort::SerialPortError error);
