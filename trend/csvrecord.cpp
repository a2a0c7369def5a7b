#include "trend/csvrecord.h"

#include <unistd.h>
#include <QCoreApplication>
#include <QDateTime>

#include "device/fileio.h"
#include "protocol/readings.h"
#include "trend/samples.h"

namespace trend {

QByteArray csvField(const QByteArray& text) {
    const bool quote = text.contains(',') || text.contains('"') || text.contains('\r') ||
                       text.contains('\n') || text.startsWith(' ') || text.endsWith(' ');
    if (!quote)
        return text;
    QByteArray out = text;
    out.replace('"', "\"\"");
    return '"' + out + '"';
}

QByteArray isoTime(qint64 msSinceEpoch) {
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(msSinceEpoch);
    return local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODateWithMs).toLatin1();
}

bool CsvRecorder::start(const QString& path) {
    stop();
    path_ = path;
    lines_ = 0;
    QString why;
    fd_ = fileio::openRecording(path, true, &why);
    if (fd_ < 0) {
        //: %1 is the file's path, %2 the system's reason.
        error_ =
            QCoreApplication::translate("CsvRecorder", "Could not record to %1: %2").arg(path, why);
        return false;
    }
    QByteArray header = "time";
    for (const protocol::ReadingField& field : protocol::kReadingFields)
        header += ',' + csvField(field.name);
    return put(header);
}

bool CsvRecorder::write(qint64 msSinceEpoch, const QList<QByteArray>& fields) {
    if (fd_ < 0)
        return false;
    QByteArray line = isoTime(msSinceEpoch);
    for (int f = 0; f < protocol::kReadingsFieldCount; ++f)
        line += ',' + (f < fields.size() ? csvField(fields[f]) : QByteArray());
    if (!put(line))
        return false;
    ++lines_;
    return true;
}

void CsvRecorder::stop() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

bool CsvRecorder::check() {
    if (fd_ < 0)
        return false;
    if (!fileio::deleted(fd_))
        return true;
    //: %1 is the file's path.
    error_ = QCoreApplication::translate("CsvRecorder",
                                         "Recording to %1 stopped: the file was "
                                         "deleted.")
                 .arg(path_);
    stop();
    return false;
}

bool CsvRecorder::put(const QByteArray& line) {
    const QByteArray bytes = line + "\r\n";
    // The line in one piece, or none of it: a disk that fills never leaves half a line.
    QString why = fileio::writeAll(fd_, bytes.constData(), bytes.size(), true);
    if (!why.isEmpty()) {
        if (why.endsWith(QLatin1Char('.')))
            why.chop(1);  // the message goes on after it
        //: %1 is the file's path, %2 the system's reason.
        error_ =
            QCoreApplication::translate(
                "CsvRecorder", "Recording to %1 stopped: %2. The lines written before are kept.")
                .arg(path_, why);
        stop();
        return false;
    }
    return true;
}

}  // namespace trend
