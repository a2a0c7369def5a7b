#pragma once

#include <QMainWindow>
#include <memory>

#include "device/devicesession.h"

class AboutDialog;
class CommandLine;
class CompareWindow;
class ConnectionGuard;
class ControlPanelPage;
class DeviceLogin;
class DeviceReconnect;
class Dialogs;
class HelpWindow;
class LogActions;
class LogRecorder;
class LogView;
class NumbersPage;
class Page;
class PortComboBox;
class ProfileActions;
class ProfileEditorActions;
class ScriptActions;
class QAction;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;
class QSplitter;
class QStatusBar;
class QTabWidget;
class TrendWindow;
namespace trend {
class Samples;
}

// The main window: the top bar with the port and the link's state, the pages over the console
// log (a splitter between them), the command line, the menus and the status bar. It wires the
// pages to the device session; what each page does is the page's own.
class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    // Without `dialogs`, the boxes are Qt's own.
    explicit MainWindow(Dialogs* dialogs = nullptr, QWidget* parent = nullptr);
    ~MainWindow() override;

    // A new main window, shown, that deletes itself when closed; the boxes as above.
    static MainWindow* openWindow(Dialogs* dialogs = nullptr);

    DeviceSession& session() { return session_; }
    const ConsoleLog& log() const { return session_.received(); }
    // The device's settings as last reported; the pages' working copy.
    protocol::DeviceSettings& settings() { return session_.settings(); }
    Dialogs& dialogs() { return *dialogs_; }
    const LogRecorder& recorder() const;
    trend::Samples& trendSamples() { return *trendSamples_; }
    // The windows of their own, each made the first time it is asked for (nullptr before).
    TrendWindow* trendWindow() const { return trendWindow_; }
    CompareWindow* compareWindow() const;
    // The About window, made the first time it is asked for (hidden until About).
    AboutDialog* aboutDialog() const;
    // Shows the trend window, made the first time.
    void showTrends();
    // The manual's window, made the first time it is asked for (nullptr before).
    HelpWindow* helpWindow() const { return helpWindow_; }
    // Shows the manual at the section of the page in front.
    void showHelp();
    // The window's number among the main windows open (1 for the first): what it remembers
    // (its port, size, place and splitter) is kept under it.
    int number() const { return number_; }

  protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* buildTopBar();
    QWidget* buildCommandBar();
    void buildPages();
    void buildMenus();
    // Alt+letter for every menu, button and labelled edit, none twice where both are in view.
    void giveWindowMnemonics();
    void restoreLayout();
    void saveLayout() const;
    // The settings key `key` of this window: the first window's keys as they are, another
    // window's under a group of its number.
    QString windowKey(const QString& key) const;
    // The screen's room for the window's contents: its available area less the window's frame
    // (as the window system reports it once shown, else as the style draws one).
    QSize roomOnScreen() const;
    // The window's smallest size, made to fit a screen smaller than it (the contents scroll).
    void fitMinimumToScreen();
    // A first start's window, kept inside the screen's available area once its frame is known.
    void keepOnScreen();

    // The top bar
    void toggleLink();
    void openLink();
    // Enter in the port box: opens the port typed there, or switches the open link to it.
    void enterPort();
    // Closes the link; says in the status bar what the device had not read.
    void closeLink();
    // The box's tooltip and the status bar say so while it shows another port than the open one.
    void notePortShown();
    // The same, a failure told in a plain message with the reason: false when it failed.
    bool openLinkOrSay();
    void showLinkState(bool connected);
    // The title and the status bar name the device the window talks to.
    void showIdentity();
    void linkLost(const QString& reason);
    // Asks for the code and sends it; `askedByDevice` when the device's prompt asked.
    void login(bool askedByDevice);
    void sendOperatorCode();
    void rememberPort(const QString& path);
    // Asks for the file of certificate authorities for TLS ports, and remembers it.
    void chooseCaFile();
    // The port box starts with the last port opened, or with the node its device moved to.
    void restorePort();
    // The command bar
    void sendCommandLine();
    void pageChanged(int index);
    // Brings the next (1) or previous (-1) shown page to the front, round the end.
    void turnPage(int step);

    template <typename F>
    void guarded(F&& handler);

    // The window's number (windowlist): taken first, given back last.
    int number_ = 0;
    // The conversation with the device: first, because everything else uses it.
    DeviceSession session_;
    std::unique_ptr<Dialogs> ownDialogs_;
    Dialogs* dialogs_ = nullptr;
    ConnectionGuard* guard_ = nullptr;

    PortComboBox* portBox_ = nullptr;
    QPushButton* openButton_ = nullptr;
    QLabel* linkState_ = nullptr;
    QTabWidget* pages_ = nullptr;
    ControlPanelPage* controlPanel_ = nullptr;
    NumbersPage* numbersPage_ = nullptr;
    // The contents, scrolling only on a screen smaller than they need.
    QScrollArea* contents_ = nullptr;
    QSplitter* splitter_ = nullptr;
    LogView* logView_ = nullptr;
    CommandLine* commandLine_ = nullptr;
    QPushButton* sendButton_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    QLabel* deviceIdentity_ = nullptr;     // the device's name and firmware, in the status bar
    QListWidget* settingsList_ = nullptr;  // the last settings block, an item a field (hidden)
    QAction* reconnectAction_ = nullptr;
    // When the device's prompt asks for the code, and whether it refused the last one.
    DeviceLogin* deviceLogin_ = nullptr;
    // Reconnect Automatically: a lost link waits for its device to come back and reopens it.
    DeviceReconnect* reconnect_ = nullptr;
    LogActions* logActions_ = nullptr;
    ProfileActions* profileActions_ = nullptr;
    ProfileEditorActions* profileEditorActions_ = nullptr;
    ScriptActions* scriptActions_ = nullptr;

    trend::Samples* trendSamples_ = nullptr;
    TrendWindow* trendWindow_ = nullptr;
    mutable AboutDialog* aboutDialog_ = nullptr;
    HelpWindow* helpWindow_ = nullptr;
    // Whether the size and place came from the settings; false on a first start.
    bool geometryRemembered_ = false;
    bool shownOnce_ = false;
};
