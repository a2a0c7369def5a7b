#include "trend/csvrecord.h"

#include <QCoreApplication>
#include <QDateTime>

#include "device/fileio.h"
#include "protocol/readings.h"
#include "trend/samples.h"

namespace trend {

// Quotes only where needed: 5,"a" becomes "5,""a""", and an empty field stays empty. Inner quotes
// are doubled before the outer pair is added, or that pair would be doubled too.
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
    // The fixed offset makes toString() append it, as in +02:00; plain local time would print
    // none, and the hour repeated when clocks go back would be ambiguous.
    return local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODateWithMs).toLatin1();
}

bool CsvRecorder::start(const QString& path) {
    stop();
    path_ = path;
    lines_ = 0;
    QString why;
    const int fd = fileio::openRecording(path, true, &why);
    if (fd < 0) {
        //: %1 is the file's path, %2 the system's reason.
        error_ =
            QCoreApplication::translate("CsvRecorder", "Could not record to %1: %2").arg(path, why);
        return false;
    }
    out_.attach(fd, true);
    active_ = true;
    QByteArray header = "time";
    for (const protocol::ReadingField& field : protocol::kReadingFields)
        header += ',' + csvField(field.name);
    return put(header);
}

bool CsvRecorder::write(qint64 msSinceEpoch, const QList<QByteArray>& fields) {
    if (!active_)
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
    out_.close();
    active_ = false;
}

bool CsvRecorder::check() {
    if (!active_)
        return false;
    if (!out_.isOpen()) {
        failed(out_.error());  // the reader of a pipe went away or took too little
        return false;
    }
    if (!fileio::deleted(out_.fd()))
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
    // The line in one piece, or none of it: a disk that fills never leaves half a line.
    if (out_.write(line + "\r\n"))
        return true;
    failed(out_.error());
    return false;
}

void CsvRecorder::failed(QString why) {
    if (why.endsWith(QLatin1Char('.')))
        why.chop(1);  // the message goes on after it
    //: %1 is the file's path, %2 the system's reason.
    error_ = QCoreApplication::translate(
                 "CsvRecorder", "Recording to %1 stopped: %2. The lines written before are kept.")
                 .arg(path_, why);
    stop();
}

}  // namespace trend
