#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include "device/scriptengine.h"

class ConnectionGuard;
class DeviceSession;
class Dialogs;
class QAction;
class QLabel;
class QMenu;
class QStatusBar;
class QWidget;

// Scripts from the Tools menu: Run Script… asks for a Lua script and its arguments and runs it
// against the device; Stop Script (Escape while one runs) ends it; the scripts run last are
// offered again. The status bar says which script runs and for how long, what it prints shows
// as marker rows in the log, and an error is reported without taking the window down.
class ScriptActions : public QObject {
    Q_OBJECT
  public:
    // How many scripts Recent Scripts offers.
    static constexpr int kRecentCount = 8;

    // Adds its entries to `menu`.
    ScriptActions(DeviceSession& session, Dialogs& dialogs, ConnectionGuard& guard,
                  QStatusBar* statusBar, QMenu* menu, QWidget* window);

    bool running() const { return engine_ != nullptr; }
    // Ends the script running; finished() follows.
    void stop();
    // The running script answers the login prompt that ends the log itself.
    bool takesPrompt() const { return engine_ && engine_->takesPrompt(); }
    // Runs the script at `path` with its arguments as one text (split as a shell splits words),
    // once the device is connected; what Run Script… and the recent entries do.
    void run(const QString& path, const QString& arguments);

  signals:
    // A line goes to the device from the script.
    void sending();
    // The script ended.
    void finished(const ScriptEngine::Result& result);

  private:
    struct Recent {
        QString path, arguments;
    };
    void chooseAndRun();
    void ended(const ScriptEngine::Result& result);
    void showRunning();
    QList<Recent> recent() const;
    void remember(const QString& path, const QString& arguments);
    void fillRecentMenu();
    template <typename F>
    void guarded(F&& handler);

    DeviceSession& session_;
    Dialogs& dialogs_;
    ConnectionGuard& guard_;
    QStatusBar* statusBar_;
    QWidget* window_;
    QAction* runAction_ = nullptr;
    QAction* stopAction_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QLabel* status_ = nullptr;
    QTimer tick_;
    ScriptEngine* engine_ = nullptr;
    QString name_;  // of the script running
};
