/*
 * Puts up the program's message, question, input and file boxes and turns what the user does in
 * them into plain return values. The modal message and input boxes live on the stack and are gone
 * when their method returns; the notice is one box kept in `notice_` and used again, with the last
 * text and a repeat count beside it. Saving runs from saveFile() in the base class, which picks
 * the folder and the name, through the virtual askSaveFile() and then withDefaultSuffix(), so it
 * works the same for another implementation of the dialogs.
 */
#include "widgets/dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <climits>

namespace {
// Texts keep the device tool's "\r\n" line breaks; Qt's boxes break lines at "\n".
QString shown(QString text) {
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}
}  // namespace

QString dialogTitle(const QString& subject) {
    const QString program = QApplication::applicationDisplayName();
    if (subject.isEmpty() || subject.endsWith(program))
        return subject.isEmpty() ? program : subject;
    //: A window's title: %1 is what the window is about, %2 the program's name.
    return QCoreApplication::translate("Dialogs", "%1 \u2014 %2").arg(subject, program);
}

QtDialogs::~QtDialogs() {
    // `notice_` is a QPointer, so it is already null here if the box's parent was destroyed first.
    // deleteLater() leaves the deletion to the event loop, so a box still handling an event is not
    // destroyed under it.
    if (notice_)
        notice_->deleteLater();
}

bool QtDialogs::question(QWidget* parent, Icon icon, const QString& title, const QString& text,
                         Default answer) {
    QMessageBox box(icon == Icon::Warning ? QMessageBox::Warning : QMessageBox::Question,
                    dialogTitle(title), shown(text), QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(answer == Default::Yes ? QMessageBox::Yes : QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

Dialogs::Answer QtDialogs::ask(QWidget* parent, const QString& title, const QString& text,
                               Default answer) {
    QMessageBox box(QMessageBox::Question, dialogTitle(title), shown(text),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    box.setDefaultButton(answer == Default::Yes ? QMessageBox::Yes : QMessageBox::No);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        // Takes Cancel, Escape and the close control together: whatever is not a plain Yes or No
        // stops the action.
        default:
            return Answer::Cancel;
    }
}

Dialogs::SaveChoice QtDialogs::askSaveChanges(QWidget* parent, const QString& title,
                                              const QString& text) {
    QMessageBox box(QMessageBox::Warning, dialogTitle(title), shown(text),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
        case QMessageBox::Save:
            return SaveChoice::Save;
        case QMessageBox::Discard:
            return SaveChoice::Discard;
        default:
            return SaveChoice::Cancel;
    }
}

void QtDialogs::message(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, dialogTitle(QString()), shown(text), QMessageBox::Ok,
                    parent);
    box.exec();
}

std::optional<QString> QtDialogs::input(QWidget* parent, const QString& caption,
                                        const QString& prompt, const QString& initial,
                                        bool masked) {
    QInputDialog box(parent);
    box.setWindowTitle(dialogTitle(caption));
    box.setLabelText(shown(prompt));
    box.setInputMode(QInputDialog::TextInput);
    // A pasted value is taken whole: no cut at the line edit's default 32767 characters.
    if (auto* edit = box.findChild<QLineEdit*>())
        edit->setMaxLength(INT_MAX);
    // Set after the limit is raised: under the default limit a longer initial text would already
    // be cut here.
    box.setTextValue(initial);
    box.setTextEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
    // The value offered is selected, so typing replaces it and the arrows keep it.
    if (auto* edit = box.findChild<QLineEdit*>())
        edit->selectAll();
    // nullopt keeps a cancelled box apart from one accepted with no text, which gives an empty
    // string.
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue();
}

bool QtDialogs::errorReport(QWidget* parent, const QString& text) {
    //: %1 is the error's own message.
    const QString report = QCoreApplication::translate(
                               "Dialogs", "%1\n\nPress OK to go on, or Cancel to end the program.")
                               .arg(text);
    QMessageBox box(QMessageBox::Critical, dialogTitle(QString()), report,
                    QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Ok);
    // Escape and the close control count as OK, so the program is ended only by choosing Cancel
    // itself.
    box.setEscapeButton(QMessageBox::Ok);
    return box.exec() != QMessageBox::Cancel;
}

QString QtDialogs::askSaveFile(QWidget* parent, const SaveRequest& request,
                               const QString& initialPath) {
    QFileDialog dialog(parent, dialogTitle(request.title), initialPath, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog adds the suffix itself, so that its question before replacing a file asks about
    // the file that will be written.
    dialog.setDefaultSuffix(request.suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog.selectedFiles().first();
    // A pipe or a device typed without a suffix is written where it is, not beside it under a
    // new name.
    const QString added = QLatin1Char('.') + request.suffix;
    // Example with suffix "json": "/dev/null" is typed and the dialog gives "/dev/null.json". No
    // such file exists, so the 5 characters of ".json" are cut off again; "/dev/null" exists and
    // is neither a file nor a folder, so it is returned. If the name with the suffix does exist,
    // the choice stands as it is.
    if (!request.suffix.isEmpty() && chosen.endsWith(added) && !QFileInfo::exists(chosen)) {
        const QFileInfo typed(chosen.chopped(added.size()));
        if (typed.exists() && !typed.isFile() && !typed.isDir())
            return typed.filePath();
    }
    return chosen;
}

QString QtDialogs::openFileAs(QWidget* parent, const QString& title, const QString& filter) {
    return QFileDialog::getOpenFileName(parent, dialogTitle(title), QString(), filter);
}

void QtDialogs::notice(QWidget* parent, const QString& text) {
    // Only a notice still on screen counts repeats. The same text shown three times in a row gives
    // 0, 1, 2; another text, or a box closed in between, starts again at 0.
    if (notice_ && notice_->isVisible()) {
        repeats_ = (text == lastNotice_) ? repeats_ + 1 : 0;
    } else {
        repeats_ = 0;
    }
    lastNotice_ = text;
    if (!notice_) {
        // The box belongs to the parent of the call that made it, and later calls keep that box
        // whatever parent they pass. When that parent is destroyed the box goes too, `notice_`
        // turns null and the next call makes a new one.
        notice_ = new QMessageBox(QMessageBox::Warning, dialogTitle(QString()), QString(),
                                  QMessageBox::Ok, parent);
        notice_->setWindowModality(Qt::NonModal);
        // Closing must only hide the box, because the next notice uses it again.
        notice_->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    // The count goes in first: the notice's own text is put in whole, whatever it holds.
    notice_->setText(repeats_ == 0
                         ? text
                         //: %1 is the notice; %n counts the times it came again while shown.
                         : QCoreApplication::translate("Dialogs",
                                                       "%1\n(%n more times since this was shown)",
                                                       nullptr, repeats_)
                               .arg(text));
    notice_->show();
    notice_->raise();
}

void reportEscapedError(Dialogs& dialogs, QWidget* parent, const QString& text) {
    if (dialogs.errorReport(parent, text))
        return;
    // Cancel ends the program.
    if (parent)
        parent->window()->close();
    // Runs whatever close() returned, so a window that refuses to close does not stop the exit
    // request. The exit code is 1.
    QCoreApplication::exit(1);
}

namespace {
const QString kSaveFolderKey = QStringLiteral("files/saveFolder");
}  // namespace

QString suggestedFileName(const QString& deviceName, const QDate& day, const QString& suffix) {
    QString name;
    // Path separators and spaces become "-", so the result stays a single name in the chosen
    // folder: "Tank A1/b" gives "Tank-A1-b". Letters and digits of any script are kept.
    for (const QChar c : deviceName.trimmed())
        name += (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_') ||
                 c == QLatin1Char('.'))
                    ? c
                    : QLatin1Char('-');
    // Leading dots would hide the file on Unix, and a leading "-" reads as an option on a command
    // line. This runs after the replacement, so a "-" that stood for another character goes too:
    // "../x" became "..-x" and ends as "x".
    while (name.startsWith(QLatin1Char('.')) || name.startsWith(QLatin1Char('-')))
        name.remove(0, 1);
    if (name.isEmpty())
        name = QStringLiteral("velkor");
    name += QLatin1Char('_') + day.toString(Qt::ISODate);
    if (!suffix.isEmpty())
        name += QLatin1Char('.') + suffix;
    return name;
}

QString withDefaultSuffix(const QString& path, const QString& suffix) {
    if (path.isEmpty() || suffix.isEmpty())
        return path;
    const QFileInfo file(path);
    // With "json", "profile" becomes "profile.json", while "Tank.v2" is left alone because "v2"
    // already counts as its suffix. An existing file without a suffix keeps its name, and a path
    // ending in "/" has no file name to add to.
    if (!file.suffix().isEmpty() || file.exists() || file.fileName().isEmpty())
        return path;
    return path + QLatin1Char('.') + suffix;
}

QString Dialogs::saveFile(QWidget* parent, const SaveRequest& request) {
    QSettings settings(QStringLiteral("velkortools"), QStringLiteral("velkortools"));
    QString folder = settings.value(kSaveFolderKey).toString();
    // The remembered folder may have been removed or unmounted since, so it is checked before each
    // use.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    const QString initial = QDir(folder).filePath(
        suggestedFileName(request.deviceName, QDate::currentDate(), request.suffix));
    // A cancelled dialog gives an empty path, which withDefaultSuffix() hands back unchanged, so
    // the remembered folder is left as it was.
    const QString path = withDefaultSuffix(askSaveFile(parent, request, initial), request.suffix);
    // Stored once a path is chosen, before the caller writes anything: a save that fails later
    // still moves the folder.
    if (!path.isEmpty())
        settings.setValue(kSaveFolderKey, QFileInfo(path).absolutePath());
    return path;
}
