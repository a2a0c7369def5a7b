// The command line with its history, and clearing and saving the console log.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

#include "widgets/dialogs.h"
#include "link/error.h"
#include "app/formprogram.h"
#include "protocol/commandline.h"
#include "widgets/logview.h"

void TFormProgram::SendBtnClick(QObject*) {
    if (!ConnectionGuard())
        return;
    const QString text = ComboBox->currentText();
    send(protocol::consoleLine(text.toUtf8()));
    if (!text.isEmpty())
        ComboBox->addItem(text);
    ComboBox->setEditText(QString());
    ComboBox->setFocus();
}

void TFormProgram::ComboBoxKeyPress(QObject*, char& Key) {
    if (Key == '\r')
        SendBtn->click();
}

void TFormProgram::clearLog() {
    if (log_.isEmpty())
        return;  // emptying an empty log is no change
    session_.clearLog();
    logCleared();
    MemoChange(Memo);  // its first step brings the view to the (now empty) end
}

void TFormProgram::ClearBtnClick(QObject*) {
    clearLog();
    ComboBox->setFocus();
}

void TFormProgram::MenuItem7Click(QObject*) {
    clearLog();
}

namespace {

[[noreturn]] void fail(const char* step, const QString& path, const QString& reason) {
    throw VelkorError(
        QStringLiteral("Unable to %1 file \"%2\"\n%3").arg(QLatin1String(step), path, reason));
}

// Why a step failed. A write cut short by a full disk leaves the file reporting "Unknown error";
// the system's error number, taken right after the step, names it.
QString reason(int err, const QFileDevice& file) {
    if (err == ENOSPC)
        return QStringLiteral("No space left on the device");
    return file.errorString();
}

// Writes all of `bytes` to the open `file` and finishes with `finish` (flush or commit).
template <typename File, typename Finish>
void writeAll(File& file, const QString& path, const QByteArray& bytes, Finish finish) {
    errno = 0;
    bool done = file.write(bytes) == bytes.size();
    int err = errno;
    if (done) {
        errno = 0;
        done = finish();
        err = errno;
    }
    if (!done)
        fail("write", path, reason(err, file));
}

// Opens a device or a pipe where it is, without waiting: the open of a pipe that no program reads
// would otherwise hold the window until one does.
void openInPlace(QFile& file, const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        struct stat st {};
        if (err == ENXIO && ::stat(native.constData(), &st) == 0 && S_ISFIFO(st.st_mode))
            fail("create", path, QStringLiteral("No program is reading from this pipe."));
        fail("create", path, QString::fromLocal8Bit(std::strerror(err)));
    }
    // The writes themselves may wait for a reader that reads.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        fail("create", path, file.errorString());
    }
}

}  // namespace

void TFormProgram::MenuItem8Click(QObject*) {
    const QString path = dialogs_->saveFileName(this);
    if (path.isEmpty())
        return;
    // The bytes held when the user confirmed.
    saveBytes(path, log_.bytes());
}

void TFormProgram::saveBytes(const QString& path, const QByteArray& bytes) {
    const QFileInfo target(path);
    if (target.exists() && !target.isFile()) {
        // A device or a pipe is written in place: replacing it by a new file (as a save by
        // renaming would) must never happen.
        QFile file;
        openInPlace(file, path);
        writeAll(file, path, bytes, [&] { return file.flush(); });
        return;
    }
    // A file is replaced only once all the bytes are written, so a failed save leaves an existing
    // file as it was.
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        fail("create", path, file.errorString());
    writeAll(file, path, bytes, [&] { return file.commit(); });
}
