#include "app/logactions.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include "device/consolelog.h"
#include "device/devicesession.h"
#include "device/fileio.h"
#include "device/outlet.h"
#include "device/transcript.h"
#include "link/error.h"
#include "widgets/closekeys.h"
#include "widgets/dialogs.h"
#include "widgets/findbar.h"
#include "widgets/hexview.h"
#include "widgets/logview.h"
#include "widgets/named.h"

namespace {

const QString kTimestampsKey = QStringLiteral("console/timestamps");
const QString kFollowThemeKey = QStringLiteral("console/themeColours");
const QString kHideAutomaticKey = QStringLiteral("console/hideAutomatic");

QSettings viewSettings() {
    return QSettings(QStringLiteral("velkortools"), QStringLiteral("velkortools"));
}

// The step of a save that failed.
enum class Step { Create, Write };

[[noreturn]] void fail(Step step, const QString& path, const QString& reason) {
    if (step == Step::Create)
        //: %1 is the file's path, %2 the system's reason.
        throw VelkorError(LogActions::tr("Unable to create file \"%1\"\n%2").arg(path, reason));
    //: %1 is the file's path, %2 the system's reason.
    throw VelkorError(LogActions::tr("Unable to write file \"%1\"\n%2").arg(path, reason));
}

}  // namespace

template <typename F>
void LogActions::guarded(F&& handler) {
    ::guarded(dialogs_, window_, std::forward<F>(handler));
}

LogActions::LogActions(DeviceSession& session, Dialogs& dialogs, LogView* view, FindBar* findBar,
                       QStatusBar* statusBar, QMenu* menu, QWidget* window)
    : QObject(window),
      session_(session),
      dialogs_(dialogs),
      view_(view),
      findBar_(findBar),
      statusBar_(statusBar),
      window_(window) {
    //: Memo menu: empties the console log.
    auto* clearAction = named(menu->addAction(tr("Clear")), "MenuItem7");
    //: Memo menu: saves the console log to a file.
    auto* saveAction = named(menu->addAction(tr("Save")), "MenuItem8");
    menu->addSeparator();
    auto* findAction = named(menu->addAction(tr("Find\u2026")), "MenuFind");
    findAction->setShortcuts(QKeySequence::Find);
    auto* findNextAction = named(menu->addAction(tr("Find Next")), "MenuFindNext");
    findNextAction->setShortcuts(QKeySequence::FindNext);
    auto* findPreviousAction = named(menu->addAction(tr("Find Previous")), "MenuFindPrevious");
    findPreviousAction->setShortcuts(QKeySequence::FindPrevious);
    menu->addSeparator();
    timestampsAction_ = named(menu->addAction(tr("Show Timestamps")), "MenuTimestamps");
    timestampsAction_->setCheckable(true);
    timestampsAction_->setChecked(viewSettings().value(kTimestampsKey, false).toBool());
    view_->setTimestampsShown(timestampsAction_->isChecked());
    auto* saveTimestampsAction =
        named(menu->addAction(tr("Save with Timestamps\u2026")), "MenuSaveTimestamps");
    //: Memo menu: saves what was received and sent, and the connection's opens and closes,
    //: each line with its time and direction.
    auto* saveTranscriptAction =
        named(menu->addAction(tr("Save Transcript\u2026")), "SaveTranscript");
    //: Memo menu: shows the code, the PIN and the GPRS password in the log instead of dots.
    showSecretsAction_ = named(menu->addAction(tr("Show Secrets")), "ShowSecrets");
    showSecretsAction_->setCheckable(true);  // off at each start, never remembered
    //: Memo menu: leaves the reads that Auto Refresh sends each second, and the device's
    //: answers to them, out of the console log's view (they are still saved).
    hideAutomaticAction_ = named(menu->addAction(tr("Hide Automatic Reads")), "MenuHideAutomatic");
    hideAutomaticAction_->setCheckable(true);
    hideAutomaticAction_->setToolTip(
        tr("Leave the reads that Auto Refresh sends, and their answers, out of the log's view. "
           "They stay in the log: Save, Save Transcript, Record to File and the Hex View keep "
           "every byte."));
    hideAutomaticAction_->setChecked(viewSettings().value(kHideAutomaticKey, false).toBool());
    view_->setAutomaticHidden(hideAutomaticAction_->isChecked());
    auto* hexAction = named(menu->addAction(tr("Hex View\u2026")), "MenuHexView");
    // The log is green on black, as a terminal; or in the colours of the desktop's theme.
    //: Shows the console log in the desktop theme's colours instead of green on black.
    themeAction_ = named(menu->addAction(tr("Log in Theme Colours")), "MenuLogTheme");
    themeAction_->setCheckable(true);
    themeAction_->setChecked(viewSettings().value(kFollowThemeKey, false).toBool());
    applyLogColours();
    menu->addSeparator();
    auto* recordAction = named(menu->addAction(tr("Record to File\u2026")), "MenuRecord");
    stopRecordingAction_ = named(menu->addAction(tr("Stop Recording")), "MenuStopRecording");
    stopRecordingAction_->setEnabled(false);
    view_->setMenuActions({findAction, timestampsAction_, saveTimestampsAction,
                           saveTranscriptAction, showSecretsAction_, hideAutomaticAction_,
                           hexAction});
    view_->setTranscript(&session_.transcript());

    // A recording file deleted while recording is noticed even when nothing arrives.
    recordWatch_ = named(new QTimer(this), "RecordWatch");
    recordWatch_->setInterval(500);
    connect(recordWatch_, &QTimer::timeout, this, [this] {
        if (recorder_.active() && !recorder_.check())
            recordingFailed();
    });
    recordState_ = named(new QLabel(statusBar), "RecordStatus");
    recordState_->hide();
    statusBar->addPermanentWidget(recordState_);

    const auto wire = [this](QAction* action, void (LogActions::*handler)()) {
        connect(action, &QAction::triggered, this,
                [this, handler] { guarded([&] { (this->*handler)(); }); });
    };
    wire(clearAction, &LogActions::clear);
    wire(saveAction, &LogActions::save);
    connect(findAction, &QAction::triggered, findBar_, &FindBar::open);
    connect(findNextAction, &QAction::triggered, findBar_, [this] {
        findBar_->setVisible(true);
        findBar_->findNext();
    });
    connect(findPreviousAction, &QAction::triggered, findBar_, [this] {
        findBar_->setVisible(true);
        findBar_->findPrevious();
    });
    wire(timestampsAction_, &LogActions::showTimestamps);
    wire(saveTimestampsAction, &LogActions::saveWithTimestamps);
    wire(saveTranscriptAction, &LogActions::saveTranscript);
    connect(showSecretsAction_, &QAction::toggled, view_, &LogView::setSecretsShown);
    wire(hexAction, &LogActions::showHexView);
    connect(hideAutomaticAction_, &QAction::toggled, this, [this](bool hidden) {
        view_->setAutomaticHidden(hidden);
        viewSettings().setValue(kHideAutomaticKey, hidden);
    });
    // A new connection shows its start, and the log follows it whatever the view held before.
    connect(&session_, &DeviceSession::linkOpened, view_, &LogView::followEnd);
    connect(themeAction_, &QAction::triggered, this, [this] {
        applyLogColours();
        viewSettings().setValue(kFollowThemeKey, themeAction_->isChecked());
    });
    wire(recordAction, &LogActions::startRecording);
    connect(stopRecordingAction_, &QAction::triggered, this, [this] { stopRecording(QString()); });
    connect(&session_, &DeviceSession::dataReceived, this,
            [this](const QByteArray& data) { guarded([&] { received(data); }); });
    // The device's error lines stand out in the log (its colour) and are told in the status bar,
    // until the device next answers without an error: then the error is old news.
    connect(&session_, &DeviceSession::errorReceived, this, [this](const QByteArray& line) {
        errorShown_ = QString::fromUtf8(line);
        statusBar_->showMessage(errorShown_);
    });
    const auto answered = [this] {
        if (!errorShown_.isEmpty() && statusBar_->currentMessage() == errorShown_)
            statusBar_->clearMessage();
        errorShown_.clear();
    };
    connect(&session_, &DeviceSession::okReceived, this, answered);
    connect(&session_, &DeviceSession::settingsReceived, this, answered);
    connect(&session_, &DeviceSession::readingsReceived, this, answered);
    connect(&session_, &DeviceSession::numbersReceived, this, answered);
}

void LogActions::applyLogColours() {
    QPalette colours = view_->palette();
    const QPalette theme = QApplication::palette(view_);
    colours.setColor(QPalette::Base,
                     themeAction_->isChecked() ? theme.color(QPalette::Base) : QColor(Qt::black));
    colours.setColor(QPalette::Text,
                     themeAction_->isChecked() ? theme.color(QPalette::Text) : QColor(0, 255, 0));
    view_->setPalette(colours);
}

void LogActions::received(const QByteArray& data) {
    if (recorder_.active() && !recorder_.write(data))
        recordingFailed();
    findBar_->logGrew();
    if (hexView_ && hexDialog_->isVisible())
        hexView_->logChanged();
    view_->logChanged();  // the view follows the end only while the user is there
}

void LogActions::recordingFailed() {
    // The link and the log go on; only the recording ends.
    //: %1 is the file's path, %2 the reason. "Memo > Save" is the Save entry of the Memo
    //: menu and should read as those are translated.
    stopRecording(tr("Recording to \"%1\" stopped: %2\nThe console log in the window is "
                     "complete and can still be saved with Memo > Save.")
                      .arg(recorder_.path(), recorder_.error()));
}

void LogActions::clear() {
    if (session_.received().isEmpty() && session_.transcript().count() == 0)
        return;  // emptying an empty log is no change
    session_.clearLog();
    findBar_->logCleared();
    if (hexView_)
        hexView_->logChanged();
    view_->logChanged();  // brings the view to the (now empty) end
}

QString LogActions::askLogFile(const QString& title) {
    return dialogs_.saveFile(
        window_, SaveRequest{title, tr("Logs (*.log *.txt);;All files (*)"), QStringLiteral("log"),
                             QString::fromUtf8(session_.settings().NAME)});
}

void LogActions::save() {
    const QString path = askLogFile(tr("Save console log"));
    if (path.isEmpty())
        return;
    // The bytes held when the user confirmed.
    saveBytes(path, session_.received().bytes());
}

void LogActions::saveWithTimestamps() {
    const QString path = askLogFile(tr("Save console log with timestamps"));
    if (!path.isEmpty())
        saveBytes(path, session_.transcript().save(false));
}

void LogActions::saveTranscript() {
    const QString path = askLogFile(tr("Save transcript"));
    if (!path.isEmpty())
        saveBytes(path, session_.transcript().save(true));
}

void LogActions::saveBytes(const QString& path, const QByteArray& bytes) {
    const QFileInfo target(path);
    if (target.exists() && !target.isFile()) {
        // A device or a pipe is written in place: replacing it by a new file (as a save by
        // renaming would) must never happen. Its reader takes the log as it reads, from the
        // event loop; one that stops reading ends the save with the reason.
        QString why;
        const int fd = fileio::openRecording(path, false, &why);
        if (fd < 0)
            fail(Step::Create, path, why);
        auto* out = new Outlet(this);
        out->setHoldLimit(bytes.size());  // all of the log may wait for its reader
        out->attach(fd, false);
        // What waits for the reader is a copy of its own: the log's bytes are not owned by a
        // QByteArray that shares them, and the log may be emptied before the reader is done.
        if (!out->write(QByteArray(bytes.constData(), bytes.size()))) {
            why = out->error();
            delete out;
            fail(Step::Write, path, why);
        }
        const auto written = [this, path] {
            //: In the status bar after a save to a pipe or a device; %1 is its path.
            statusBar_->showMessage(tr("Written to \"%1\".").arg(path));
        };
        if (out->held() == 0) {
            delete out;
            written();
            return;
        }
        connect(out, &Outlet::drained, this, [out, written] {
            written();
            out->deleteLater();
        });
        connect(out, &Outlet::failed, this, [this, out, path] {
            //: %1 is the file's path, %2 the system's reason.
            dialogs_.notice(window_, tr("Unable to write file \"%1\"\n%2").arg(path, out->error()));
            out->deleteLater();
        });
        return;
    }
    // A file is replaced only once all the bytes are written, so a failed save leaves an existing
    // file as it was. What the device said may be secret (a code it echoed, the answer to its
    // login prompt in a transcript): the new file is readable by its owner only before any byte
    // is in it.
    fileio::SaveOptions options;
    options.directWriteFallback = true;
    options.permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const fileio::Save saved = fileio::saveFile(path, bytes, options);
    if (saved.step == fileio::Step::Permissions)
        fail(Step::Create, path, fileio::notOwnerOnly(saved.reason));
    if (!saved.ok())
        fail(saved.step == fileio::Step::Create ? Step::Create : Step::Write, path, saved.reason);
    //: In the status bar after a save; %1 is the file's path.
    statusBar_->showMessage(tr("Saved to \"%1\", a file only you can read.").arg(path));
}

void LogActions::showTimestamps() {
    view_->setTimestampsShown(timestampsAction_->isChecked());
    viewSettings().setValue(kTimestampsKey, timestampsAction_->isChecked());
}

void LogActions::showHexView() {
    if (!hexDialog_) {
        hexDialog_ = named(new QDialog(window_), "HexDialog");
        hexView_ = named(new HexView(hexDialog_), "HexView1");
        hexView_->setLog(&session_.received());
        // The secrets show as dots here too, as long as they do in the log.
        hexView_->setMasked(
            [this](qsizetype from, qsizetype to) { return view_->maskedSpans(from, to); });
        connect(view_, &LogView::secretsShownChanged, hexView_->viewport(),
                qOverload<>(&QWidget::update));
        auto* column = new QVBoxLayout(hexDialog_);
        column->addWidget(hexView_);
        hexDialog_->resize(660, 420);
        closeOnKeys(hexDialog_);
    }
    if (view_->hasSelection()) {
        const qsizetype a = view_->selectionAnchor(), b = view_->caretPosition();
        hexView_->setRange(std::min(a, b), std::max(a, b));
        //: %1 and %2 are the offsets of the first and the last byte shown.
        hexDialog_->setWindowTitle(dialogTitle(
            tr("Hex view: bytes %1 to %2 of the log").arg(std::min(a, b)).arg(std::max(a, b) - 1)));
    } else {
        hexView_->setRange(0, -1);
        hexDialog_->setWindowTitle(dialogTitle(tr("Hex view: the whole log")));
    }
    hexDialog_->show();
    hexDialog_->raise();
    hexDialog_->activateWindow();
}

void LogActions::startRecording() {
    const QString path = askLogFile(tr("Record console log to file"));
    if (path.isEmpty())
        return;
    if (!recorder_.start(path)) {
        stopRecording(QString());
        //: %1 is the file's path, %2 the system's reason.
        throw VelkorError(tr("Unable to record to file \"%1\"\n%2").arg(path, recorder_.error()));
    }
    if (recorder_.ownerOnly())
        //: In the status bar while recording; %1 is the file's path.
        recordState_->setText(tr("\u25CF Recording to %1, a file only you can read").arg(path));
    else
        //: In the status bar while recording to a pipe or a device; %1 is its path.
        recordState_->setText(tr("\u25CF Recording to %1").arg(path));
    recordState_->setToolTip(path);
    recordState_->show();
    stopRecordingAction_->setEnabled(true);
    recordWatch_->start();
}

void LogActions::stopRecording(const QString& why) {
    recorder_.stop();
    recordWatch_->stop();
    recordState_->hide();
    stopRecordingAction_->setEnabled(false);
    if (!why.isEmpty())
        dialogs_.notice(window_, why);
}
