// Configuration profiles in the window: saving the device's configuration to a file, comparing a
// profile with the device or with another profile, and applying the ticked fields.

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include "app/profileactions.h"

#include "app/comparewindow.h"
#include "device/applyflow.h"
#include "device/auditlog.h"
#include "device/devicesession.h"
#include "device/profilefile.h"
#include "device/profilejob.h"
#include "pages/connectionguard.h"
#include "pages/controlpanelpage.h"
#include "protocol/profileapply.h"
#include "widgets/dialogs.h"
#include "widgets/named.h"

namespace {

QString fileName(const QString& path) {
    return QFileInfo(path).fileName();
}

}  // namespace

// A job on the session for the time of one handler: the progress box (its Cancel stops the job),
// Auto Refresh paused so that no readings request mixes into the answers, and a closing window
// waiting for the job to stop.
class ProfileActions::JobScope {
  public:
    // The progress box stands over `over`.
    JobScope(ProfileActions& actions, const QString& title, QWidget* over)
        : actions_(actions), job_(actions.session_, actions.session_.link().path()) {
        //: "Login" is the button of the top bar.
        job_.setLoginHint(ProfileActions::tr(
            "The device asks for its authorization code. Log in with Login, then try again."));
        refreshing_ = actions.controlPanel_->pauseAutoRefresh();
        progress_ = new QProgressDialog(QString(), ProfileActions::tr("Cancel"), 0, 0, over);
        progress_->setObjectName(QStringLiteral("ProfileProgress"));
        progress_->setWindowTitle(dialogTitle(title));
        progress_->setWindowModality(Qt::WindowModal);
        progress_->setMinimumDuration(0);
        progress_->setAutoClose(false);
        progress_->setAutoReset(false);
        QObject::connect(progress_, &QProgressDialog::canceled, &job_, &ProfileJob::cancel);
        QObject::connect(&job_, &ProfileJob::progress, progress_, [this](const QString& text) {
            progress_->setLabelText(text.left(1).toUpper() + text.mid(1));
        });
        QObject::connect(&job_, &ProfileJob::sending, progress_, [this](int done, int total) {
            progress_->setMaximum(total);
            progress_->setValue(done);
        });
        progress_->show();
        actions.job_ = &job_;
    }
    ~JobScope() {
        actions_.job_ = nullptr;
        delete progress_;
        if (refreshing_)
            actions_.controlPanel_->resumeAutoRefresh();
        emit actions_.jobEnded();
    }
    ProfileJob& job() { return job_; }

  private:
    ProfileActions& actions_;
    ProfileJob job_;
    QProgressDialog* progress_;
    bool refreshing_ = false;
};

QString ProfileActions::profileFilter() {
    // The patterns stay as they are.
    return tr("Profiles (*.json)") + QStringLiteral(";;") + tr("All files (*)");
}

template <typename F>
void ProfileActions::guarded(F&& handler) {
    ::guarded(dialogs_, window_, std::forward<F>(handler));
}

ProfileActions::ProfileActions(DeviceSession& session, Dialogs& dialogs, ConnectionGuard& guard,
                               ControlPanelPage* controlPanel, QStatusBar* statusBar, QMenu* menu,
                               QWidget* window)
    : QObject(window),
      session_(session),
      dialogs_(dialogs),
      guard_(guard),
      controlPanel_(controlPanel),
      statusBar_(statusBar),
      window_(window),
      flow_(new ApplyFlow(QStringLiteral("window"), this)) {
    auto* save = named(menu->addAction(tr("Save Device Configuration\u2026")), "MenuSaveConfig");
    auto* compare =
        named(menu->addAction(tr("Compare and Apply Profile\u2026")), "MenuCompareProfile");
    auto* compareFiles =
        named(menu->addAction(tr("Compare Two Profiles\u2026")), "MenuCompareFiles");
    connect(save, &QAction::triggered, this,
            [this] { guarded([&] { saveDeviceConfiguration(); }); });
    connect(compare, &QAction::triggered, this, [this] { guarded([&] { compareWithDevice(); }); });
    connect(compareFiles, &QAction::triggered, this,
            [this] { guarded([&] { compareTwoFiles(); }); });
}

ProfileActions::~ProfileActions() {
    delete compareWindow_;
}

void ProfileActions::cancel() {
    if (job_)
        job_->cancel();
}

std::optional<protocol::DeviceProfile> ProfileActions::readDeviceProfile(const QString& title,
                                                                         QWidget* over) {
    if (!over)
        over = window_;
    std::optional<protocol::DeviceProfile> device;
    QString why;
    bool cancelled = false, loginAsked = false;
    {
        // The progress box goes before any message is shown.
        JobScope scope(*this, title, over);
        device = scope.job().readDevice(ApplyFlow::toolVersion());
        why = scope.job().why();
        cancelled = scope.job().cancelled();
        loginAsked = scope.job().loginAsked();
    }
    if (device || cancelled)
        return device;  // the user who cancelled needs no box saying so
    if (loginAsked)
        // The login box opens next; a box of the job's own would only stand in its way.
        statusBar_->showMessage(why);
    else
        //: %1 is the reason (a whole sentence).
        dialogs_.message(over, tr("The configuration could not be read. %1").arg(why));
    return device;
}

void ProfileActions::saveDeviceConfiguration() {
    if (job_ || !guard_.ensureDevice())
        return;
    const Dialogs::Answer withSecrets = dialogs_.ask(
        window_, tr("Save Device Configuration"),
        tr("Save the authorization code, the SIM PIN and the GPRS password in the file as "
           "well?\r\nA file holding them is made readable by you only."),
        Dialogs::Default::No);
    if (withSecrets == Dialogs::Answer::Cancel)
        return;  // nothing saved, nothing asked of the device
    const bool secrets = withSecrets == Dialogs::Answer::Yes;
    // A file named after the device and the day, given ".json" when the name typed has none.
    const QString path = dialogs_.saveFile(
        window_, SaveRequest{tr("Save Device Configuration"), profileFilter(),
                             QStringLiteral("json"), QString::fromUtf8(session_.settings().NAME)});
    if (path.isEmpty())
        return;
    const std::optional<protocol::DeviceProfile> device =
        readDeviceProfile(tr("Save Device Configuration"));
    if (!device)
        return;
    const ProfileSave save = saveProfile(path, device->profile, secrets);
    if (!save.ok) {
        //: %1 is the file's path, %2 the reason.
        dialogs_.message(
            window_,
            tr("Unable to write file \"%1\"\r\n%2\r\nNothing was saved.").arg(path, save.error));
        return;
    }
    QString text = save.ownerOnly ? tr("Saved the configuration to \"%1\" with the code, the PIN "
                                       "and the GPRS password. The file is readable by you only.")
                                        .arg(path)
                                  : tr("Saved the configuration to \"%1\" (without the code, the "
                                       "PIN and the GPRS password).")
                                        .arg(path);
    if (!device->problems.isEmpty())
        //: %1 is the message of the save, %2 the fields the device did not report, "; " between.
        text = tr("%1\r\nLeft out: %2").arg(text, device->problems.join(QStringLiteral("; ")));
    statusBar_->showMessage(text);
    dialogs_.message(window_, text);
}

CompareWindow* ProfileActions::ensureCompareWindow() {
    // A window of its own, one instance: made the first time, shown again after that.
    if (!compareWindow_) {
        compareWindow_ = new CompareWindow(nullptr);
        // An error of the apply is reported over the comparison window too.
        connect(compareWindow_, &CompareWindow::applyRequested, this,
                [this] { ::guarded(dialogs_, compareWindow_, [&] { applyTicked(); }); });
    }
    return compareWindow_;
}

void ProfileActions::compareWithDevice() {
    if (job_ || !guard_.ensureDevice())
        return;
    const QString path =
        dialogs_.openFileAs(window_, tr("Compare and Apply Profile"), profileFilter());
    if (path.isEmpty())
        return;
    // The file is checked whole first: a bad one is refused before the device is asked.
    const protocol::ProfileLoad load = loadProfile(path);
    if (!load.profile) {
        dialogs_.message(window_, load.message(path));
        return;
    }
    compareWithDevice(*load.profile, path, tr("Compare and Apply Profile"));
}

void ProfileActions::compareWithDevice(const protocol::Profile& profile, const QString& path,
                                       const QString& title) {
    if (job_ || !guard_.ensureDevice())
        return;
    const std::optional<protocol::DeviceProfile> device = readDeviceProfile(title);
    if (!device)
        return;
    flow_->setProfile(profile, path);
    flow_->setDevice(device->profile);
    showDeviceComparison();
}

void ProfileActions::showDeviceComparison() {
    CompareWindow* window = ensureCompareWindow();
    const protocol::Profile& device = flow_->device();
    const QByteArray version =
        device.settings[size_t(protocol::settingsFieldIndex("VERSION"))].value_or(QByteArray());
    window->showComparison(
        //: %1 is the serial port, %2 the device's firmware version, %3 the time it was read,
        //: %4 the profile file's path.
        tr("The device on %1 (%2, read %3) against the profile \"%4\".")
            .arg(session_.link().path(), QString::fromUtf8(version),
                 device.readAt.toLocalTime().toString(QStringLiteral("HH:mm:ss")),
                 flow_->profilePath()),
        //: The heading of the column of the device's values.
        tr("Device"),
        //: The heading of the column of the profile's values; %1 is the file's name.
        tr("Profile: %1").arg(fileName(flow_->profilePath())), flow_->rows(), true);
    window->show();
    window->raise();
    window->activateWindow();
}

void ProfileActions::compareTwoFiles() {
    const QString first =
        dialogs_.openFileAs(window_, tr("Compare Two Profiles: the first"), profileFilter());
    if (first.isEmpty())
        return;
    const QString second =
        dialogs_.openFileAs(window_, tr("Compare Two Profiles: the second"), profileFilter());
    if (second.isEmpty())
        return;
    const protocol::ProfileLoad a = loadProfile(first);
    const protocol::ProfileLoad b = loadProfile(second);
    if (!a.profile || !b.profile) {
        dialogs_.message(window_, !a.profile ? a.message(first) : b.message(second));
        return;
    }
    CompareWindow* window = ensureCompareWindow();
    window->showComparison(
        //: %1 and %2 are the paths of the two profile files.
        tr("The profile \"%1\" against the profile \"%2\".").arg(first, second),
        //: The heading of the column of the first profile's values; %1 is the file's name.
        tr("First: %1").arg(fileName(first)),
        //: The heading of the column of the second profile's values; %1 is the file's name.
        tr("Second: %1").arg(fileName(second)), protocol::compareProfiles(*a.profile, *b.profile),
        false);
    window->show();
    window->raise();
    window->activateWindow();
}

void ProfileActions::applyTicked() {
    const QList<protocol::CompareRow> rows = compareWindow_->tickedRows();
    if (job_)
        return;
    // Every box of the apply stands over the comparison window, which so stays in front of the
    // main window while it asks.
    QWidget* const over = compareWindow_;
    if (rows.isEmpty()) {
        dialogs_.message(over, tr("Tick the fields to apply."));
        return;
    }
    QList<protocol::ProfileItem> items;
    for (const protocol::CompareRow& row : rows)
        items.append(row.item);
    // What the profile itself cannot give is refused before the device is asked.
    if (const QStringList problems = flow_->plan(rows).problems; !problems.isEmpty()) {
        //: %1 is the list of the fields and why, one a line.
        dialogs_.message(over, tr("These fields cannot be applied:\r\n%1\r\nNothing was sent.")
                                   .arg(problems.join(QStringLiteral("\r\n"))));
        return;
    }
    if (!guard_.ensureDevice())
        return;
    // The device may have been changed since the comparison (the command line, a text message):
    // the commands are made from what it holds now, and a change is shown before anything goes.
    const std::optional<protocol::DeviceProfile> now = readDeviceProfile(tr("Apply Profile"), over);
    if (!now)
        return;
    if (const QList<protocol::ProfileItem> changed = flow_->setDevice(now->profile);
        !changed.isEmpty()) {
        showDeviceComparison();
        compareWindow_->setTicked(items);
        compareWindow_->showChanged(changed);
        QStringList names;
        for (const protocol::ProfileItem& item : changed)
            names.append(protocol::itemName(item));
        //: %1 lists the fields that changed, ", " between.
        dialogs_.message(
            window_, tr("The device changed since the comparison: %1.\r\nThe comparison now shows "
                        "what the device holds. Nothing was sent; check the ticked fields and "
                        "apply again.")
                         .arg(names.join(QStringLiteral(", "))));
        return;
    }
    // The device holds what the comparison showed: the plan is the one checked above.
    const protocol::ApplyPlan plan = flow_->plan(rows);
    if (!dialogs_.question(over, Dialogs::Icon::Question, tr("Apply Profile"),
                           //: %n is the number of commands, %1 the serial port, %2 the number
                           //: of fields.
                           tr("Send %n command(s) to the device on %1 to change %2 field(s)?",
                              nullptr, int(plan.lines.size()))
                               .arg(session_.link().path(), QString::number(rows.size())),
                           Dialogs::Default::No))
        return;
    ApplyFlow::Outcome outcome;
    {
        JobScope scope(*this, tr("Apply Profile"), over);
        outcome = flow_->apply(scope.job(), rows, plan);
    }
    if (!outcome.readBack) {
        audit(outcome);
        const QString unanswered = ApplyFlow::unansweredNote(outcome.unanswered);
        compareWindow_->showStopped(outcome.why, outcome.sent, outcome.planned, outcome.answered,
                                    unanswered);
        //: %1 is the number of commands sent, %n the number planned.
        statusBar_->showMessage(
            tr("Applying the profile stopped after %1 of %n command(s).", nullptr, outcome.planned)
                .arg(outcome.sent) +
            (unanswered.isEmpty() ? QString() : QLatin1Char(' ') + unanswered));
        return;
    }
    showDeviceComparison();
    compareWindow_->showResults(outcome.checks, outcome.sent, outcome.planned);
    audit(outcome);
}

void ProfileActions::audit(const ApplyFlow::Outcome& outcome) {
    const QString path = auditlog::path();
    if (const QString why = flow_->audit(outcome, session_.link().path(), path); !why.isEmpty())
        //: %1 is the audit log's path, %2 the reason. The device was changed all the same.
        dialogs_.message(compareWindow_, tr("The apply could not be added to the audit log %1: "
                                            "%2\r\nThe device keeps what was applied.")
                                             .arg(path, why));
}
