#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "device/applyflow.h"
#include "protocol/profile.h"

class CompareWindow;
class ConnectionGuard;
class ControlPanelPage;
class DeviceSession;
class Dialogs;
class ProfileJob;
class QMenu;
class QStatusBar;
class QWidget;

// Configuration profiles from the File menu: saving the device's configuration to a file,
// comparing a profile with the device or with another profile, and applying the ticked fields,
// each confirmed by reading the device back.
class ProfileActions : public QObject {
    Q_OBJECT
  public:
    // Adds its entries to `menu`. Automatic refresh on `controlPanel` pauses while a job runs.
    ProfileActions(DeviceSession& session, Dialogs& dialogs, ConnectionGuard& guard,
                   ControlPanelPage* controlPanel, QStatusBar* statusBar, QMenu* menu,
                   QWidget* window);
    ~ProfileActions() override;

    // The file-type filter of the profile dialogs.
    static QString profileFilter();

    // The comparison window, made the first time a comparison is shown (nullptr before).
    CompareWindow* compareWindow() const { return compareWindow_; }
    // A read or an apply is running; cancel() ends it.
    bool busy() const { return job_ != nullptr; }
    void cancel();
    // Reads the device and shows it in the comparison window against `profile`, kept in the file
    // `path`, with the fields it changes ticked, ready to apply. `title` names the progress box.
    void compareWithDevice(const protocol::Profile& profile, const QString& path,
                           const QString& title);

  signals:
    // A read or an apply on the device has ended (jobs follow each other within one handler).
    void jobEnded();

  private:
    class JobScope;

    void saveDeviceConfiguration();
    void compareWithDevice();
    void compareTwoFiles();
    void applyTicked();
    // Reads the device's configuration under a progress box titled `title`; says why when it
    // cannot (nothing when the user cancelled). The boxes stand over `over` (the main window
    // when null).
    std::optional<protocol::DeviceProfile> readDeviceProfile(const QString& title,
                                                             QWidget* over = nullptr);
    // Adds the apply to the audit log; says so when it cannot.
    void audit(const ApplyFlow::Outcome& outcome);
    CompareWindow* ensureCompareWindow();
    void showDeviceComparison();
    template <typename F>
    void guarded(F&& handler);

    DeviceSession& session_;
    Dialogs& dialogs_;
    ConnectionGuard& guard_;
    ControlPanelPage* controlPanel_;
    QStatusBar* statusBar_;
    QWidget* window_;
    ProfileJob* job_ = nullptr;  // the job running now
    CompareWindow* compareWindow_ = nullptr;
    // The comparison with the device shown, and its apply.
    ApplyFlow* flow_;
};
