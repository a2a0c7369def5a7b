#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include "device/logrecorder.h"

class DeviceSession;
class Dialogs;
class FindBar;
class HexView;
class LogView;
class QAction;
class QDialog;
class QLabel;
class QMenu;
class QStatusBar;
class QTimer;
class QWidget;

// The Memo menu: clearing and saving the console log, finding in it, its timestamps, the hex
// view, showing its secrets, leaving Auto Refresh out of the view, and recording everything
// received to a file. None of them changes what was received except Clear. Save and Record to File
// write the received bytes alone; Save with Timestamps and Save Transcript write the commands sent
// beside them.
class LogActions : public QObject {
    Q_OBJECT
  public:
    // Fills `menu`; `window` is the parent of the boxes and the hex view.
    LogActions(DeviceSession& session, Dialogs& dialogs, LogView* view, FindBar* findBar,
               QStatusBar* statusBar, QMenu* menu, QWidget* window);

    const LogRecorder& recorder() const { return recorder_; }
    // Empties the log (nothing happens to an empty one).
    void clear();
    // Green on black, or the theme's own text colours (Memo > Log in Theme Colours).
    void applyLogColours();

  private:
    // The save dialog for a log file, offering the device's name and the day.
    QString askLogFile(const QString& title);
    void received(const QByteArray& data);
    void save();
    // Both directions with their times: without and with the connection markers.
    void saveWithTimestamps();
    void saveTranscript();
    void showTimestamps();
    void showHexView();
    void startRecording();
    void stopRecording(const QString& why);
    // Stops the recording and tells why (its error()).
    void recordingFailed();
    // Writes `bytes` to `path`, replacing a file only once all are written.
    void saveBytes(const QString& path, const QByteArray& bytes);
    template <typename F>
    void guarded(F&& handler);

    DeviceSession& session_;
    Dialogs& dialogs_;
    LogView* view_;
    FindBar* findBar_;
    QStatusBar* statusBar_;
    QString errorShown_;  // the device's error line the status bar was given last
    QWidget* window_;
    QAction* timestampsAction_;
    QAction* themeAction_;
    QAction* showSecretsAction_;
    QAction* hideAutomaticAction_;
    QAction* stopRecordingAction_;
    QLabel* recordState_;
    QTimer* recordWatch_;  // looks for the recording file's deletion
    LogRecorder recorder_;
    QDialog* hexDialog_ = nullptr;  // made when first asked for
    HexView* hexView_ = nullptr;
};
