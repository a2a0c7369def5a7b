// Configuration profiles in the window: saving the device's configuration to a file, comparing a
// profile with the device or with another profile, and applying the ticked fields.

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include "app/comparewindow.h"
#include "widgets/dialogs.h"
#include "app/formprogram.h"
#include "device/profilejob.h"
#include "protocol/profile.h"
#include "protocol/profileapply.h"
#include "link/seriallink.h"

namespace {

// Shared by the open and save dialogs here, so a saved profile shows up under the same filter
// later. The ";;" separates the two filters.
const QString kProfileFilter = QStringLiteral("Profiles (*.json);;All files (*)");

// Handed to every readDevice() call in this file, before a save and before a comparison alike.
QString toolVersion() {
    return QStringLiteral("velkortools ") + QCoreApplication::applicationVersion();
}

// Shortens a path for the column headings: "/home/u/site.json" becomes "site.json". The sentence
// above the comparison keeps the full path.
QString fileName(const QString& path) {
    return QFileInfo(path).fileName();
}

}  // namespace

// A job on the session for the time of one handler: the progress box (its Cancel stops the job),
// Auto Refresh paused so that no readings request mixes into the answers, and a closing window
// waiting for the job to stop.
class TFormProgram::JobScope {
  public:
    // The job is bound to the session and to the port path as they are now. Setting job_ on the
    // window comes last; from then on the handlers that test it refuse to start a second job.
    JobScope(TFormProgram& w, const QString& title) : w_(w), job_(w.session_, w.LazSerial->path()) {
        job_.setLoginHint(
            QStringLiteral("The device asks for its authorization code. Log in "
                           "with Login, then try again."));
        // Has to be read before the stop below, after which isActive() is false and the destructor
        // could not tell whether to start the timer again.
        refreshing_ = w.TimerAutoRefresh->isActive();
        w.TimerAutoRefresh->stop();
        // A range of 0 to 0 shows a busy bar, since the length of a read is not known. It becomes
        // a measured bar once the job reports how many commands it sends.
        progress_ = new QProgressDialog(QString(), QStringLiteral("Cancel"), 0, 0, &w);
        progress_->setObjectName(QStringLiteral("ProfileProgress"));
        progress_->setWindowTitle(title);
        progress_->setWindowModality(Qt::WindowModal);
        // Shows the box at once; by default QProgressDialog waits some seconds first.
        progress_->setMinimumDuration(0);
        // Auto close and auto reset would hide the box when the value reaches the maximum. In an
        // apply, that happens after the last command, for example 5 of 5, while the read-back is
        // still to come.
        progress_->setAutoClose(false);
        progress_->setAutoReset(false);
        QObject::connect(progress_, &QProgressDialog::canceled, &job_, &ProfileJob::cancel);
        // The box is the context object, so the connection ends when the box is deleted. Only the
        // first letter is raised: "reading" is shown as "Reading".
        QObject::connect(&job_, &ProfileJob::progress, progress_, [this](const QString& text) {
            progress_->setLabelText(text.left(1).toUpper() + text.mid(1));
        });
        QObject::connect(&job_, &ProfileJob::sending, progress_, [this](int done, int total) {
            progress_->setMaximum(total);
            progress_->setValue(done);
        });
        progress_->show();
        w.job_ = &job_;
    }
    // The body runs before the members are destroyed, so the window forgets the job and the box is
    // gone while job_ still exists. No progress signal can reach a deleted box.
    ~JobScope() {
        w_.job_ = nullptr;
        delete progress_;
        // Being active before is not enough: the tick box and the port may have changed while the
        // job ran, so both are looked at again.
        if (refreshing_ && w_.AutoRefresh->isChecked() && w_.LazSerial->isOpen())
            w_.TimerAutoRefresh->start();
    }
    ProfileJob& job() { return job_; }

  private:
    TFormProgram& w_;
    ProfileJob job_;
    QProgressDialog* progress_;
    bool refreshing_ = false;
};

// Returns an empty optional on a cancel, a login request or a failure, and has already told the
// user what is needed. Callers just return.
std::optional<protocol::DeviceProfile> TFormProgram::readDeviceProfile(const QString& title) {
    std::optional<protocol::DeviceProfile> device;
    QString why;
    bool cancelled = false, loginAsked = false;
    {
        // The progress box goes before any message is shown.
        JobScope scope(*this, title);
        // Everything needed later is copied out here, because the job is destroyed at the closing
        // brace.
        device = scope.job().readDevice(toolVersion());
        why = scope.job().why();
        cancelled = scope.job().cancelled();
        loginAsked = scope.job().loginAsked();
    }
    if (device || cancelled)
        return device;  // the user who cancelled needs no box saying so
    if (loginAsked)
        // The login box opens next; a box of the job's own would only stand in its way.
        StatusBar1->showMessage(why);
    else
        dialogs_->message(this, QStringLiteral("The configuration could not be read. ") + why);
    return device;
}

void TFormProgram::MenuSaveConfigClick(QObject*) {
    // The job test comes first, so a click during a job does not reach ConnectionGuard().
    if (job_ || !ConnectionGuard())
        return;
    // Both questions are put before the device is read, so giving up on the file name costs no
    // traffic. The default answer leaves the secrets out.
    const bool secrets = dialogs_->question(
        this, Dialogs::Icon::Question, QStringLiteral("Save Device Configuration"),
        QStringLiteral("Save the authorization code, the SIM PIN and the GPRS password in the "
                       "file as well?\r\nA file holding them is made readable by you only."),
        Dialogs::Default::No);
    const QString path =
        dialogs_->saveFileAs(this, QStringLiteral("Save Device Configuration"), kProfileFilter);
    if (path.isEmpty())
        return;
    const std::optional<protocol::DeviceProfile> device =
        readDeviceProfile(QStringLiteral("Save Device Configuration"));
    if (!device)
        return;
    const protocol::ProfileSave save = protocol::saveProfile(path, device->profile, secrets);
    if (!save.ok) {
        // Both values go into one arg() call, so a "%2" inside the path is kept as text and not
        // replaced by the error.
        dialogs_->message(this, QStringLiteral("Unable to write file \"%1\"\r\n%2\r\nNothing "
                                               "was saved.")
                                    .arg(path, save.error));
        return;
    }
    // The wording follows ownerOnly, which the save reports, and not the answer given to the
    // question.
    QString text = save.ownerOnly ? QStringLiteral(
                                        "Saved the configuration to \"%1\" with the code, the PIN "
                                        "and the GPRS password. The file is readable by you only.")
                                        .arg(path)
                                  : QStringLiteral(
                                        "Saved the configuration to \"%1\" (without the code, the "
                                        "PIN and the GPRS password).")
                                        .arg(path);
    // Fields that could not be read do not stop the save; they are listed after the confirmation,
    // parted by "; ".
    if (!device->problems.isEmpty())
        text += QStringLiteral("\r\nLeft out: ") + device->problems.join(QStringLiteral("; "));
    StatusBar1->showMessage(text);
    dialogs_->message(this, text);
}

CompareWindow* TFormProgram::ensureCompareWindow() {
    // A window of its own, one instance: made the first time, shown again after that.
    if (!FormCompare) {
        FormCompare = new CompareWindow(nullptr);
        // Connected only when the window is made. Connecting on each call would run the apply once
        // per earlier opening for a single click.
        connect(FormCompare, &CompareWindow::applyRequested, this,
                [this] { guarded([&] { BtApplyProfileClick(FormCompare->BtApplyProfile); }); });
    }
    return FormCompare;
}

void TFormProgram::MenuCompareProfileClick(QObject*) {
    if (job_ || !ConnectionGuard())
        return;
    const QString path =
        dialogs_->openFileAs(this, QStringLiteral("Compare and Apply Profile"), kProfileFilter);
    if (path.isEmpty())
        return;
    // The file is checked whole first: a bad one is refused before the device is asked.
    const protocol::ProfileLoad load = protocol::loadProfile(path);
    if (!load.profile) {
        dialogs_->message(this, load.message(path));
        return;
    }
    const std::optional<protocol::DeviceProfile> device =
        readDeviceProfile(QStringLiteral("Compare and Apply Profile"));
    if (!device)
        return;
    // Stored only after both the file and the device were read, so a cancelled read leaves the
    // earlier pair intact. BtApplyProfileClick() plans from these same two profiles.
    compareDevice_ = device->profile;
    compareProfile_ = *load.profile;
    comparePath_ = path;
    showDeviceComparison();
}

void TFormProgram::showDeviceComparison() {
    CompareWindow* window = ensureCompareWindow();
    // The field is optional; without a value the sentence reads "(, read 14:05:09)".
    const QByteArray version =
        compareDevice_.settings[size_t(protocol::settingsFieldIndex("VERSION"))].value_or(
            QByteArray());
    window->showComparison(
        QStringLiteral("The device on %1 (%2, read %3) against the profile \"%4\".")
            .arg(LazSerial->path(), QString::fromUtf8(version),
                 compareDevice_.readAt.toLocalTime().toString(QStringLiteral("HH:mm:ss")),
                 comparePath_),
        QStringLiteral("Device"), QStringLiteral("Profile: ") + fileName(comparePath_),
        protocol::compareProfiles(compareDevice_, compareProfile_), true);
    window->show();
    window->raise();
    window->activateWindow();
}

// Works on files alone, so it needs neither a link nor a free job, and it leaves compareDevice_
// and compareProfile_ untouched.
void TFormProgram::MenuCompareFilesClick(QObject*) {
    const QString first = dialogs_->openFileAs(
        this, QStringLiteral("Compare Two Profiles: the first"), kProfileFilter);
    if (first.isEmpty())
        return;
    const QString second = dialogs_->openFileAs(
        this, QStringLiteral("Compare Two Profiles: the second"), kProfileFilter);
    if (second.isEmpty())
        return;
    const protocol::ProfileLoad a = protocol::loadProfile(first);
    const protocol::ProfileLoad b = protocol::loadProfile(second);
    // When both files are bad, only the message for the first is shown.
    if (!a.profile || !b.profile) {
        dialogs_->message(this, !a.profile ? a.message(first) : b.message(second));
        return;
    }
    CompareWindow* window = ensureCompareWindow();
    window->showComparison(
        QStringLiteral("The profile \"%1\" against the profile \"%2\".").arg(first, second),
        QStringLiteral("First: ") + fileName(first), QStringLiteral("Second: ") + fileName(second),
        protocol::compareProfiles(*a.profile, *b.profile), false);
    window->show();
    window->raise();
    window->activateWindow();
}

void TFormProgram::BtApplyProfileClick(QObject*) {
    // Taken once and kept: the same rows give the plan, the count in the question and the list
    // checked after the read-back.
    const QList<protocol::CompareRow> rows = FormCompare->tickedRows();
    if (job_)
        return;
    if (rows.isEmpty()) {
        dialogs_->message(this, QStringLiteral("Tick the fields to apply."));
        return;
    }
    QList<protocol::ProfileItem> items;
    for (const protocol::CompareRow& row : rows)
        items.append(row.item);
    // The plan is all or nothing: one problem among ten ticked fields stops all ten. It uses the
    // stored reading, so problems are shown before a link is asked for.
    const protocol::ApplyPlan plan = protocol::planApply(compareDevice_, compareProfile_, items);
    if (!plan.problems.isEmpty()) {
        dialogs_->message(this, QStringLiteral("These fields cannot be applied:\r\n") +
                                    plan.problems.join(QStringLiteral("\r\n")) +
                                    QStringLiteral("\r\nNothing was sent."));
        return;
    }
    if (!ConnectionGuard())
        return;
    if (!dialogs_->question(this, Dialogs::Icon::Question, QStringLiteral("Apply Profile"),
                            QStringLiteral("Send %1 command(s) to the device on %2 to change %3 "
                                           "field(s)?")
                                .arg(plan.lines.size())
                                .arg(LazSerial->path())
                                .arg(rows.size()),
                            Dialogs::Default::No))
        return;
    // Declared outside the scope so that the count outlives the job and the messages appear after
    // the progress box is gone.
    int sent = 0;
    std::optional<protocol::DeviceProfile> after;
    QString why;
    {
        JobScope scope(*this, QStringLiteral("Apply Profile"));
        sent = scope.job().sendLines(plan.lines);
        // If sending ended the job, no read-back is tried and "after" stays empty, which leads to
        // the stopped report below.
        if (!scope.job().ended())
            after = scope.job().readDevice(toolVersion());
        why = scope.job().why();
    }
    // Also reached when all commands went out but the read-back failed; the status then says
    // "stopped after 5 of 5 command(s)", since nothing was confirmed.
    if (!after) {
        FormCompare->showStopped(why, sent, int(plan.lines.size()));
        StatusBar1->showMessage(
            QStringLiteral("Applying the profile stopped after %1 of %2 command(s).")
                .arg(sent)
                .arg(plan.lines.size()));
        return;
    }
    // Field by field: only what the read-back shows counts as applied.
    const QList<protocol::ApplyCheck> checks = protocol::checkApplied(rows, after->profile);
    // The read-back becomes the new base, so a further apply is planned against what the device
    // holds now. The comparison is redrawn from it before the results are shown.
    compareDevice_ = after->profile;
    showDeviceComparison();
    FormCompare->showResults(checks, sent, int(plan.lines.size()));
}
