#include "link/link.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {
QString& defaultCa() {
    static QString path;
    return path;
}
}  // namespace

Link::Link(QObject* parent) : QObject(parent), caFile_(defaultCa()) {}

void Link::startOpen() {
    // A kind that opens at once: open() tells its success, and its failure is told here.
    try {
        open();
    } catch (const VelkorError& e) {
        emit openFailed(QString::fromUtf8(e.what()));
    }
}

void Link::setDefaultCaFile(const QString& path) {
    defaultCa() = path;
}

QString Link::defaultCaFile() {
    return defaultCa();
}

QString Link::readCaFile(const QString& path, QList<QSslCertificate>* certificates) {
    //: %1 is the CA file's path, %2 the reason.
    const QString cannot =
        QCoreApplication::translate("RemoteLink", "TLS: cannot read the CA file %1: %2");
    const auto tooLarge = [&](qint64 size) {
        //: %1 is the file's size, %2 the most that is read, both in bytes.
        return cannot.arg(
            path, QCoreApplication::translate("Files", "%1 bytes, more than the %2 bytes allowed")
                      .arg(size)
                      .arg(kCaFileLimit));
    };
    // Looked at before it is opened: the open of a pipe waits for a writer, and a device such as
    // /dev/zero has no end to read.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile() && !info.isDir())
        //: Why a path is refused; follows "cannot be read:" or a file's path.
        return cannot.arg(path, QCoreApplication::translate(
                                    "Files", "not a file but a pipe, a device or a socket"));
    if (info.isFile() && info.size() > kCaFileLimit)
        return tooLarge(info.size());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return cannot.arg(path, file.errorString());
    // The file may grow while it is read: no more than the limit is taken in.
    const QByteArray bytes = file.read(kCaFileLimit + 1);
    if (file.error() != QFileDevice::NoError)
        return cannot.arg(path, file.errorString());
    if (bytes.size() > kCaFileLimit)
        return tooLarge(bytes.size());
    QList<QSslCertificate> found = QSslCertificate::fromData(bytes, QSsl::Pem);
    if (found.isEmpty())
        found = QSslCertificate::fromData(bytes, QSsl::Der);
    if (found.isEmpty())
        //: %1 is the CA file's path.
        return QCoreApplication::translate("RemoteLink",
                                           "TLS: the CA file %1 holds no certificate.")
            .arg(path);
    if (certificates)
        *certificates = found;
    return QString();
}

QString Link::lostReason(const QString& reason, qint64 unsent) {
    //: %1 says how the device went away ("The device hung up."), %2 is a number of bytes.
    return unsent == 0 ? reason
                       : tr("%1 %2 bytes waiting for it were not sent.")
                             .arg(reason, QString::number(unsent));
}
