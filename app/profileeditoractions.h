#pragma once

#include <QObject>
#include <QString>

#include "device/profileeditor.h"

class ConnectionGuard;
class DeviceSession;
class Dialogs;
class ProfileActions;
class QAction;
class QLabel;
class QMenu;
class QWidget;

// A profile edited in the pages without a device, from the File menu: open a profile file, change
// it with the pages' own controls (each composed command changes the profile, nothing is sent),
// save it, and apply it to a device once connected. A banner over the pages and the window's
// title say which profile is being edited; edits not saved are asked about before they could be
// lost.
class ProfileEditorActions : public QObject {
    Q_OBJECT
  public:
    // Puts its entries at the top of `menu`, and has `guard` route the pages' commands into the
    // profile while one is open. The apply uses `profileActions`' comparison.
    ProfileEditorActions(DeviceSession& session, Dialogs& dialogs, ConnectionGuard& guard,
                         ProfileActions& profileActions, QMenu* menu, QWidget* window);

    ProfileEditor& editor() { return editor_; }
    // The line that says which profile is being edited, for the window to place over the pages;
    // hidden while none is.
    QLabel* banner() const { return banner_; }
    // Asks about unsaved edits before the window closes: true when it may close.
    bool mayClose();
    // The window's title while a profile is edited (with "[*]" where unsaved edits are marked);
    // empty while none is.
    QString title() const;

  signals:
    // A profile was opened or closed, saved or edited: the title may read otherwise.
    void titleChanged();

  private:
    void openProfile();
    void newProfile();
    // Each true once the profile is in its file.
    bool saveProfile();
    bool saveProfileAs();
    // Saves the profile to `path`; says why when it cannot.
    bool saveTo(const QString& path);
    void closeProfile();
    void applyToDevice();
    // The profile's edits not saved yet are saved, given up, or kept (false: the caller stops).
    bool settleUnsaved(const QString& title);
    // Stops editing and has the pages show the device again.
    void stopEditing();
    // The link opened while a profile is being edited: keep editing it, or show the device.
    void linkOpened();
    // The profile again in the pages, once no read of the device is running.
    void showProfileSoon();
    void showState();
    QString profileName() const;
    template <typename F>
    void guarded(F&& handler);

    DeviceSession& session_;
    Dialogs& dialogs_;
    ConnectionGuard& guard_;
    ProfileActions& profileActions_;
    QWidget* window_;
    ProfileEditor editor_;
    QLabel* banner_;
    QAction* saveAction_;
    QAction* saveAsAction_;
    QAction* closeAction_;
    QAction* applyAction_;
    bool showDue_ = false;     // the device's values replaced the profile's in the pages
    bool showQueued_ = false;  // a showProfileSoon() is on its way
};
