#include "trend/csvrecord.h"

#include <QCoreApplication>
#include <QDateTime>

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
    file_.setFileName(path);
    lines_ = 0;
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        //: %1 is the file's path, %2 the system's reason.
        error_ = QCoreApplication::translate("CsvRecorder", "Could not record to %1: %2")
                     .arg(path, file_.errorString());
        return false;
    }
    QByteArray header = "time";
    for (const char* name : kFieldNames)
        header += ',' + csvField(name);
    return put(header);
}

bool CsvRecorder::write(qint64 msSinceEpoch, const QList<QByteArray>& fields) {
    if (!file_.isOpen())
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
    if (file_.isOpen())
        file_.close();
}

bool CsvRecorder::put(const QByteArray& line) {
    const QByteArray bytes = line + "\r\n";
    if (file_.write(bytes) != bytes.size() || !file_.flush()) {
        //: %1 is the file's path, %2 the system's reason.
        error_ =
            QCoreApplication::translate(
                "CsvRecorder", "Recording to %1 stopped: %2. The lines written before are kept.")
                .arg(file_.fileName(), file_.errorString());
        file_.close();
        return false;
    }
    return true;
}

}  // namespace trend
