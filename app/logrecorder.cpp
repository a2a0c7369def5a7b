/*
 * Appends bytes to a file that start opens unbuffered; a failed write keeps the reason in error_
 * and closes the file, so further writes return false until start succeeds again.
 */
#include "app/logrecorder.h"

bool LogRecorder::start(const QString& path) {
    stop();
    file_.setFileName(path);
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        error_ = file_.errorString();
        return false;
    }
    error_.clear();
    return true;
}

void LogRecorder::stop() {
    if (file_.isOpen())
        file_.close();
}

bool LogRecorder::write(QByteArrayView bytes) {
    if (!file_.isOpen())
        return false;
    if (file_.write(bytes.data(), bytes.size()) == bytes.size())
        return true;
    error_ = file_.errorString();
    file_.close();
    return false;
}
