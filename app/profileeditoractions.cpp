// A profile edited in the pages without a device: the File menu's entries for it, the banner over
// the pages, the window's title, and the questions before edits could be lost.

#include "app/profileeditoractions.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QTimer>

#include "app/profileactions.h"
#include "device/applyflow.h"
#include "device/devicesession.h"
#include "pages/connectionguard.h"
#include "protocol/commandline.h"
#include "widgets/dialogs.h"
#include "widgets/named.h"

template <typename F>
void ProfileEditorActions::guarded(F&& handler) {
    ::guarded(dialogs_, window_, std::forward<F>(handler));
}

ProfileEditorActions::ProfileEditorActions(DeviceSession& session, Dialogs& dialogs,
                                           ConnectionGuard& guard, ProfileActions& profileActions,
                                           QMenu* menu, QWidget* window)
    : QObject(window),
      session_(session),
      dialogs_(dialogs),
      guard_(guard),
      profileActions_(profileActions),
      window_(window),
      editor_(session) {
    guard_.setEditor(&editor_);

    banner_ = named(new QLabel(window), "ProfileBanner");
    banner_->setTextFormat(Qt::PlainText);
    banner_->setWordWrap(true);
    banner_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    banner_->setContentsMargins(8, 4, 8, 4);
    banner_->setAutoFillBackground(true);
    banner_->setBackgroundRole(QPalette::ToolTipBase);
    banner_->setForegroundRole(QPalette::ToolTipText);
    //: Accessible name of the line over the pages that names the profile being edited.
    banner_->setAccessibleName(tr("Profile being edited"));
    banner_->hide();

    // Access keys of their own, so that the entries below keep theirs.
    QAction* const first = menu->actions().value(0);
    auto add = [&](const QString& text, const char* name, QKeySequence keys = {}) {
        auto* action = named(new QAction(text, menu), name);
        action->setShortcut(keys);
        menu->insertAction(first, action);
        return action;
    };
    //: Opens a profile file into the pages, to be edited without a device.
    QAction* open = add(tr("O&pen Profile\u2026"), "MenuOpenProfile", QKeySequence::Open);
    saveAction_ = add(tr("Sa&ve Profile"), "MenuSaveProfile", QKeySequence::Save);
    saveAsAction_ = add(tr("Save Pro&file As\u2026"), "MenuSaveProfileAs");
    //: Starts a profile that holds nothing, edited in the pages without a device.
    QAction* fresh = add(tr("&New Empty Profile"), "MenuNewProfile");
    closeAction_ = add(tr("C&lose Profile"), "MenuCloseProfile");
    //: Compares the profile being edited with the connected device, to apply it.
    applyAction_ = add(tr("Apply Profile to &Device\u2026"), "MenuApplyProfile");
    if (first)
        menu->insertSeparator(first);

    connect(open, &QAction::triggered, this, [this] { guarded([&] { openProfile(); }); });
    connect(saveAction_, &QAction::triggered, this, [this] { guarded([&] { saveProfile(); }); });
    connect(saveAsAction_, &QAction::triggered, this,
            [this] { guarded([&] { saveProfileAs(); }); });
    connect(fresh, &QAction::triggered, this, [this] { guarded([&] { newProfile(); }); });
    connect(closeAction_, &QAction::triggered, this, [this] { guarded([&] { closeProfile(); }); });
    connect(applyAction_, &QAction::triggered, this, [this] { guarded([&] { applyToDevice(); }); });

    connect(&editor_, &ProfileEditor::stateChanged, this, &ProfileEditorActions::showState);
    connect(&session_.link(), &Link::opened, this, [this] {
        showState();
        guarded([&] { linkOpened(); });
    });
    // A link that goes greys the pages' values as the device's last read: the profile's are not.
    auto linkGone = [this] {
        showState();
        showProfileSoon();
    };
    connect(&session_.link(), &Link::closed, this, linkGone);
    connect(&session_, &DeviceSession::linkLost, this, linkGone);
    // While a profile is being edited the pages show it, not what a read of the device brought.
    auto deviceValues = [this] {
        if (editor_.isOpen() && !editor_.showing())
            showProfileSoon();
    };
    connect(&session_, &DeviceSession::settingsReceived, this, deviceValues);
    connect(&session_, &DeviceSession::numbersReceived, this, deviceValues);
    connect(&profileActions_, &ProfileActions::jobEnded, this, [this] {
        if (showDue_)
            showProfileSoon();
    });
    showState();
}

QString ProfileEditorActions::profileName() const {
    //: The name of a profile that was never saved.
    return editor_.path().isEmpty() ? tr("(new profile)") : editor_.path();
}

void ProfileEditorActions::showState() {
    const bool open = editor_.isOpen();
    saveAction_->setEnabled(open);
    saveAsAction_->setEnabled(open);
    closeAction_->setEnabled(open);
    applyAction_->setEnabled(open && session_.isOpen());
    window_->setWindowModified(open && editor_.isModified());
    emit titleChanged();
    if (!open) {
        banner_->hide();
        return;
    }
    QString text = session_.isOpen()
                       //: %1 is the profile's file, %2 the port of the device.
                       ? tr("Editing profile %1 (not the device on %2; Apply Profile to Device "
                            "sends it)")
                             .arg(profileName(), session_.link().path())
                       //: %1 is the profile's file.
                       : tr("Editing profile %1 (no device)").arg(profileName());
    if (editor_.isModified())
        //: %1 says which profile is being edited.
        text = tr("%1 \u2013 unsaved changes").arg(text);
    banner_->setText(text);
    banner_->show();
}

QString ProfileEditorActions::title() const {
    if (!editor_.isOpen())
        return QString();
    const QString file =
        editor_.path().isEmpty() ? profileName() : QFileInfo(editor_.path()).fileName();
    //: The window's title while a profile is edited; %1 is its file's name. [*] marks unsaved
    //: changes and stays as it is.
    return tr("%1[*] \u2014 Profile \u2014 VelkorTools").arg(file);
}

bool ProfileEditorActions::settleUnsaved(const QString& title) {
    if (!editor_.isOpen() || !editor_.isModified())
        return true;
    //: %1 is the profile's file.
    switch (dialogs_.askSaveChanges(
        window_, title,
        tr("The profile %1 has changes that are not saved.\r\nSave them?").arg(profileName()))) {
        case Dialogs::SaveChoice::Save:
            return saveProfile();
        case Dialogs::SaveChoice::Discard:
            return true;
        case Dialogs::SaveChoice::Cancel:
            break;
    }
    return false;
}

void ProfileEditorActions::openProfile() {
    if (!settleUnsaved(tr("Open Profile")))
        return;
    const QString path =
        dialogs_.openFileAs(window_, tr("Open Profile"), ProfileActions::profileFilter());
    if (path.isEmpty())
        return;
    // A file that is not a whole valid profile changes nothing, the profile open included.
    if (const QString why = editor_.open(path); !why.isEmpty())
        dialogs_.message(window_, why);
}

void ProfileEditorActions::newProfile() {
    if (settleUnsaved(tr("New Empty Profile")))
        editor_.openNew(ApplyFlow::toolVersion());
}

bool ProfileEditorActions::saveProfile() {
    if (!editor_.isOpen())
        return false;
    if (editor_.path().isEmpty())
        return saveProfileAs();
    return saveTo(editor_.path());
}

bool ProfileEditorActions::saveTo(const QString& path) {
    const ProfileSave save = editor_.save(path);
    if (!save.ok)
        //: %1 is the file's path, %2 the reason.
        dialogs_.message(window_, tr("The profile could not be saved to \"%1\": %2\r\nThe file "
                                     "is as it was; the changes are still here.")
                                      .arg(path, save.error));
    return save.ok;
}

bool ProfileEditorActions::saveProfileAs() {
    if (!editor_.isOpen())
        return false;
    const QString path = dialogs_.saveFile(
        window_, SaveRequest{tr("Save Profile As"), ProfileActions::profileFilter(),
                             QStringLiteral("json"), QString::fromUtf8(editor_.settings().NAME)});
    return !path.isEmpty() && saveTo(path);
}

void ProfileEditorActions::closeProfile() {
    if (settleUnsaved(tr("Close Profile")))
        stopEditing();
}

bool ProfileEditorActions::mayClose() {
    return settleUnsaved(tr("Quit"));
}

void ProfileEditorActions::stopEditing() {
    editor_.close();
    // What the pages show now came from the device before the profile was opened: read it anew.
    if (session_.isOpen()) {
        session_.send(protocol::commandLine("setread"));
        session_.send(protocol::commandLine("numread=1"));
    }
}

void ProfileEditorActions::linkOpened() {
    if (!editor_.isOpen())
        return;
    const bool keep = dialogs_.question(
        window_, Dialogs::Icon::Question, tr("Profile Being Edited"),
        //: %1 is the port, %2 the profile's file.
        tr("Connected to %1 while the profile %2 is being edited.\r\nKeep editing the profile? "
           "Yes: the pages go on showing and changing the profile, and the device is not changed. "
           "No: the profile is closed and the pages show the device.")
            .arg(session_.link().path(), profileName()));
    if (!keep && settleUnsaved(tr("Close Profile")))
        stopEditing();
}

void ProfileEditorActions::applyToDevice() {
    if (!editor_.isOpen() || !guard_.ensureDevice())
        return;
    profileActions_.compareWithDevice(editor_.profile(), profileName(),
                                      tr("Apply Profile to Device"));
}

void ProfileEditorActions::showProfileSoon() {
    if (!editor_.isOpen())
        return;
    showDue_ = true;
    if (showQueued_)
        return;
    showQueued_ = true;
    // After the handler that brought the device's values, and never while a read of the device
    // waits for its blocks: it would take the profile's for the device's.
    QTimer::singleShot(0, this, [this] {
        showQueued_ = false;
        if (!editor_.isOpen() || profileActions_.busy())
            return;  // a job's end tries again
        showDue_ = false;
        guarded([&] { editor_.show(); });
    });
}
