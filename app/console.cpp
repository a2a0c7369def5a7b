// The command line with its history, and clearing and saving the console log.

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSaveFile>

#include "app/dialogs.h"
#include "app/errors.h"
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
    log_.clear();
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

// Opens, writes all of `bytes`, and finishes with `finish` (flush or commit), reporting the step
// that failed with the file's own reason.
template <typename File, typename Finish>
void writeAll(File& file, const QString& path, const QByteArray& bytes, Finish finish) {
    if (!file.open(QIODevice::WriteOnly))
        throw VelkorError(
            QStringLiteral("Unable to create file \"%1\"\n%2").arg(path, file.errorString()));
    if (file.write(bytes) != bytes.size() || !finish())
        throw VelkorError(
            QStringLiteral("Unable to write file \"%1\"\n%2").arg(path, file.errorString()));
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
        QFile file(path);
        writeAll(file, path, bytes, [&] { return file.flush(); });
        return;
    }
    // A file is replaced only once all the bytes are written, so a failed save leaves an existing
    // file as it was.
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    writeAll(file, path, bytes, [&] { return file.commit(); });
}
