/*
 * Runs Lua scripts against the connected device from a menu and keeps the window's entries, log
 * and status bar in step with them. A run comes from the file dialog or from a recent entry, and
 * both go through run(), which creates the engine, connects its signals and starts it. The engine
 * pointer is the shared state: it is set exactly while a script is being started or runs, and
 * running() reads it. The engine's finished signal leads to ended(), which lets go of the engine,
 * restores the entries, reports the result and has the device read back. The recent list lives in
 * the user's settings, and the menu is rebuilt from it.
 */
#include "app/scriptactions.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QSettings>
#include <QStatusBar>

#include "device/devicesession.h"
#include "pages/connectionguard.h"
#include "protocol/profileapply.h"
#include "widgets/dialogs.h"
#include "widgets/named.h"

namespace {

// The names are given here, so the place of the settings does not depend on what the application
// object is called.
QSettings userSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("velkortools"),
                     QStringLiteral("velkortools"));
}
const QString kRecentKey = QStringLiteral("scripts/recent");

QString fileName(const QString& path) {
    return QFileInfo(path).fileName();
}

// "1:05" for 65 seconds.
QString clock(qint64 ms) {
    // Part seconds are dropped and minutes do not roll over into hours: 65999 ms gives 65 s and
    // "1:05", 3600000 ms gives "60:00".
    const qint64 s = ms / 1000;
    return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

// The leading :: is needed: without it the name would find this member again instead of the free
// function.
template <typename F>
void ScriptActions::guarded(F&& handler) {
    ::guarded(dialogs_, window_, std::forward<F>(handler));
}

ScriptActions::ScriptActions(DeviceSession& session, Dialogs& dialogs, ConnectionGuard& guard,
                             QStatusBar* statusBar, QMenu* menu, QWidget* window)
    : QObject(window),
      session_(session),
      dialogs_(dialogs),
      guard_(guard),
      statusBar_(statusBar),
      window_(window) {
    runAction_ = named(menu->addAction(tr("Run Script\u2026")), "MenuRunScript");
    stopAction_ = named(menu->addAction(tr("Stop Script")), "MenuStopScript");
    // A disabled action does not take its shortcut, so Escape keeps its usual meaning while no
    // script runs.
    stopAction_->setShortcut(QKeySequence(Qt::Key_Escape));
    stopAction_->setEnabled(false);
    menu->addSeparator();
    //: A menu of the scripts run last.
    recentMenu_ = named(menu->addMenu(tr("Recent Scripts")), "MenuRecentScripts");
    fillRecentMenu();
    connect(runAction_, &QAction::triggered, this, [this] { guarded([&] { chooseAndRun(); }); });
    connect(stopAction_, &QAction::triggered, this, &ScriptActions::stop);

    status_ = named(new QLabel(statusBar_), "ScriptStatus");
    statusBar_->addPermanentWidget(status_);
    status_->hide();
    tick_.setInterval(1000);
    connect(&tick_, &QTimer::timeout, this, &ScriptActions::showRunning);
}

// Only asks the engine to end. The pointer stays set until ended() clears it, so running() can
// still be true on return.
void ScriptActions::stop() {
    if (engine_)
        engine_->stop();
}

void ScriptActions::chooseAndRun() {
    // Checked before the dialogs, so nobody picks a file for a run that cannot start; run() checks
    // again, as things may change while they are open.
    if (running() || !guard_.ensureDevice())
        return;
    const QString path = dialogs_.openFileAs(window_, tr("Run Script"),
                                             //: File filter of the script dialog.
                                             tr("Lua scripts (*.lua);;All files (*)"));
    if (path.isEmpty())
        return;
    // Offers the arguments of this script's last run. remember() keeps a path once, so at most one
    // entry matches.
    QString last;
    for (const Recent& r : recent())
        if (r.path == path)
            last = r.arguments;
    const std::optional<QString> arguments =
        dialogs_.input(window_, tr("Run Script"),
                       //: %1 is the script's file name.
                       tr("Arguments for %1 (separated by spaces; quote one that holds spaces):")
                           .arg(fileName(path)),
                       last, false);
    // No value means the question was cancelled; an empty text is an answer and runs the script
    // without arguments.
    if (!arguments)
        return;
    run(path, *arguments);
}

void ScriptActions::run(const QString& path, const QString& arguments) {
    if (running() || !guard_.ensureDevice())
        return;
    // Set before start(), so running() already turns away a second run if events are handled
    // meanwhile.
    engine_ = new ScriptEngine(session_, this);
    // The window paints and takes Stop while the script computes.
    engine_->setBusyCall([] { QCoreApplication::processEvents(); });
    //: "Login" is the button of the top bar.
    engine_->setLoginHint(
        tr("The device asks for its authorization code. Log in with Login, then run the "
           "script again."));
    connect(engine_, &ScriptEngine::printed, this, [this](const QByteArray& text) {
        // One row per line: "a\nb" gives two rows, and an empty text still gives one empty row.
        for (const QByteArray& line : text.split('\n'))
            //: A marker row in the console log: what a script printed (%1).
            session_.transcript().addNote(
                tr("Script: %1").arg(protocol::escapedControls(QString::fromUtf8(line), true)));
    });
    connect(engine_, &ScriptEngine::sending, this, &ScriptActions::sending);
    connect(engine_, &ScriptEngine::finished, this, &ScriptActions::ended);
    QString error;
    if (!engine_->start(path, QProcess::splitCommand(arguments), &error)) {
        // No signal of the engine is being handled here, so it can be deleted at once. The entries
        // and the recent list have not been touched yet.
        delete engine_;
        engine_ = nullptr;
        dialogs_.message(window_, error);
        return;
    }
    name_ = fileName(path);
    remember(path, arguments);
    //: A marker row in the console log; %1 is the script's file name.
    session_.transcript().addNote(tr("Script %1 started").arg(name_));
    runAction_->setEnabled(false);
    recentMenu_->setEnabled(false);
    stopAction_->setEnabled(true);
    // The first tick comes a second later; until then the label would show the text of the
    // previous run.
    showRunning();
    status_->show();
    tick_.start();
}

void ScriptActions::showRunning() {
    if (engine_)
        //: In the status bar; %1 is the script's file name, %2 the time it has run ("1:05").
        status_->setText(tr("Script %1 running, %2").arg(name_, clock(engine_->elapsedMs())));
}

void ScriptActions::ended(const ScriptEngine::Result& result) {
    // This runs inside the engine's own signal, so deleting it directly would destroy the sender
    // while it is still emitting.
    engine_->deleteLater();
    engine_ = nullptr;
    tick_.stop();
    status_->hide();
    stopAction_->setEnabled(false);
    runAction_->setEnabled(true);
    // Must follow the clearing of the engine pointer, because the menu is enabled only when
    // running() is false. It also brings in the entry run() remembered.
    fillRecentMenu();
    QString text;
    switch (result.end) {
        case ScriptEngine::End::Finished:
            //: %1 is the script's file name.
            text = tr("Script %1 ended.").arg(name_);
            break;
        case ScriptEngine::End::Exited:
            //: %1 is the script's file name, %2 the status it gave exit().
            text = tr("Script %1 ended with exit(%2).").arg(name_).arg(result.exitCode);
            break;
        case ScriptEngine::End::Stopped:
            //: %1 is the script's file name.
            text = tr("Script %1 was stopped.").arg(name_);
            break;
        case ScriptEngine::End::Failed:
        case ScriptEngine::End::DeviceFault:
            //: %1 is the script's file name, %2 the error ("demo.lua:3: ...").
            text = tr("Script %1 failed: %2").arg(name_, result.message);
            break;
    }
    session_.transcript().addNote(protocol::escapedControls(text, false));
    statusBar_->showMessage(text);
    // What the script changed is read back, so the pages show what the device holds.
    guard_.readBack();
    if (result.end == ScriptEngine::End::Failed || result.end == ScriptEngine::End::DeviceFault)
        dialogs_.notice(window_, text);
    emit finished(result);
}

// Gives the entries in stored order, the latest first. A missing key gives an empty list, and
// entries without a path are skipped.
QList<ScriptActions::Recent> ScriptActions::recent() const {
    QList<Recent> out;
    for (const QVariant& v : userSettings().value(kRecentKey).toList()) {
        const QVariantMap entry = v.toMap();
        const QString path = entry.value(QStringLiteral("path")).toString();
        if (!path.isEmpty())
            out.append({path, entry.value(QStringLiteral("arguments")).toString()});
    }
    return out;
}

// Puts this run first and drops the older entry of the same path, even if its arguments differ: A,
// B, C becomes C, A, B after running C. With eight stored, a new path pushes out the last.
void ScriptActions::remember(const QString& path, const QString& arguments) {
    QVariantList list{
        QVariantMap{{QStringLiteral("path"), path}, {QStringLiteral("arguments"), arguments}}};
    for (const Recent& r : recent())
        if (r.path != path && list.size() < kRecentCount)
            list.append(QVariantMap{{QStringLiteral("path"), r.path},
                                    {QStringLiteral("arguments"), r.arguments}});
    userSettings().setValue(kRecentKey, list);
}

void ScriptActions::fillRecentMenu() {
    recentMenu_->clear();
    const QList<Recent> entries = recent();
    for (int i = 0; i < entries.size(); ++i) {
        // Copied into the handler below, since the list is gone by the time the entry is clicked.
        const Recent r = entries[i];
        const QString shown = r.arguments.isEmpty()
                                  ? fileName(r.path)
                                  : fileName(r.path) + QLatin1Char(' ') + r.arguments;
        // The number is the entry's access key. An ampersand in the name is doubled to show as
        // itself: "a&b.lua" as first entry becomes "&1 a&&b.lua".
        QAction* action = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(
            QString(shown).replace(QLatin1Char('&'), QLatin1String("&&"))));
        action->setObjectName(QStringLiteral("MenuRecentScript%1").arg(i + 1));
        action->setToolTip(r.path);
        connect(action, &QAction::triggered, this,
                [this, r] { guarded([&] { run(r.path, r.arguments); }); });
    }
    recentMenu_->setEnabled(!entries.isEmpty() && !running());
}
