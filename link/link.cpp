#include "link/link.h"

namespace {
QString& defaultCa() {
    static QString path;
    return path;
}
}  // namespace

Link::Link(QObject* parent) : QObject(parent), caFile_(defaultCa()) {}

void Link::setDefaultCaFile(const QString& path) {
    defaultCa() = path;
}

QString Link::defaultCaFile() {
    return defaultCa();
}

QString Link::lostReason(const QString& reason, qint64 unsent) {
    //: %1 says how the device went away ("The device hung up."), %2 is a number of bytes.
    return unsent == 0 ? reason
                       : tr("%1 %2 bytes waiting for it were not sent.")
                             .arg(reason, QString::number(unsent));
}
