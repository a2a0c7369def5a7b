#include "app/mainwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "app/aboutdialog.h"
#include "app/auditwindow.h"
#include "app/commissionwindow.h"
#include "app/comparewindow.h"
#include "app/helpwindow.h"
#include "app/logactions.h"
#include "app/profileactions.h"
#include "app/profileeditoractions.h"
#include "app/scriptactions.h"
#include "app/windowlist.h"
#include "device/auditlog.h"
#include "device/login.h"
#include "device/reconnect.h"
#include "link/error.h"
#include "link/remoteaddress.h"
#include "pages/connectionguard.h"
#include "pages/consolepage.h"
#include "pages/controlpanelpage.h"
#include "pages/eventspage.h"
#include "pages/generalpage.h"
#include "pages/gsmpage.h"
#include "pages/numberspage.h"
#include "protocol/commandline.h"
#include "protocol/contrast.h"
#include "trend/samples.h"
#include "trend/trendwindow.h"
#include "widgets/appicon.h"
#include "widgets/commandline.h"
#include "widgets/dialogs.h"
#include "widgets/findbar.h"
#include "widgets/logview.h"
#include "widgets/logviewaccessible.h"
#include "widgets/mnemonics.h"
#include "widgets/named.h"
#include "widgets/portcombobox.h"

namespace {

// The user's configuration file of the program.
QSettings userSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("velkortools"),
                     QStringLiteral("velkortools"));
}
const QString kRecentPortsKey = QStringLiteral("ports/recent");
const QString kPortSerialsKey = QStringLiteral("ports/serials");
const QString kReconnectKey = QStringLiteral("ports/reconnect");
const QString kCaFileKey = QStringLiteral("ports/caFile");
const QString kGeometryKey = QStringLiteral("window/geometry");
const QString kSplitterKey = QStringLiteral("window/splitter");

// The window's size when nothing is remembered, and the pages' share of its height.
constexpr QSize kDefaultSize(952, 676);
constexpr int kDefaultPagesHeight = 335;

}  // namespace

template <typename F>
void MainWindow::guarded(F&& handler) {
    ::guarded(*dialogs_, this, std::forward<F>(handler));
}

MainWindow::MainWindow(Dialogs* dialogs, QWidget* parent)
    : QMainWindow(parent), number_(windowlist::take(this)), session_(this), dialogs_(dialogs) {
    if (!dialogs_) {
        ownDialogs_ = std::make_unique<QtDialogs>();
        dialogs_ = ownDialogs_.get();
    }
    installAccessibleInterfaces();  // before any widget is asked for its interface
    setObjectName(QStringLiteral("FormProgram"));
    setWindowTitle(QStringLiteral("VelkorTools"));
    // The program's icon, unless the application already has it (main() sets it for every
    // window): drawn and handed to the window system once, not once more for this window.
    if (QApplication::windowIcon().isNull())
        QApplication::setWindowIcon(appIcon());
    named(&session_.link(), "LazSerial");
    guard_ = new ConnectionGuard(session_, *dialogs_, this);
    guard_->setOpener([this] { return openLinkOrSay(); });
    // The top bar says "connected" before anything that opening the link starts (the reads, a
    // question about the profile being edited) runs.
    connect(&session_, &DeviceSession::linkOpened, this, [this] { showLinkState(true); });
    deviceLogin_ = new DeviceLogin(session_, this);
    connect(guard_, &ConnectionGuard::sending, deviceLogin_, &DeviceLogin::otherLineSent);
    // Every readings block becomes a timestamped sample for the trend window, in the series of
    // the device it came from: another device starts its own, from the moment its link opened.
    trendSamples_ = new trend::Samples(this);
    trendSamples_->setFullDetail(TrendWindow::rememberedFullDetail());
    connect(&session_, &DeviceSession::readingsReceived, this,
            [this](const QList<QByteArray>& fields) {
                trendSamples_->addFields(fields, QDateTime::currentMSecsSinceEpoch());
            });
    connect(&session_.state(), &DeviceState::deviceChanged, this,
            [this] { trendSamples_->startSeries(session_.state().connectedAt()); });

    auto* central = named(new QWidget(this), "FormProgramClient");
    setCentralWidget(central);
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // The top bar, the pages and the log scroll only where the screen is smaller than they need
    // (fitMinimumToScreen); the command line and SEND stay in view under them.
    contents_ = named(new QScrollArea(central), "FormProgramScroll");
    contents_->setFrameShape(QFrame::NoFrame);
    contents_->setFocusPolicy(Qt::NoFocus);
    contents_->setWidgetResizable(true);
    auto* inner = named(new QWidget(contents_), "FormProgramContents");
    contents_->setWidget(inner);
    // A caption that grows (the link's state, a language) changes what the contents need.
    inner->installEventFilter(this);
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildTopBar());
    buildPages();
    column->addWidget(splitter_, 1);
    outer->addWidget(contents_, 1);
    outer->addWidget(buildCommandBar());
    statusBar_ = named(new QStatusBar(this), "StatusBar1");
    setStatusBar(statusBar_);
    deviceIdentity_ = named(new QLabel(statusBar_), "DeviceIdentity");
    deviceIdentity_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    statusBar_->addPermanentWidget(deviceIdentity_);
    settingsList_ = named(new QListWidget(central), "ListBoxSettings");
    settingsList_->hide();
    buildMenus();
    column->insertWidget(1, profileEditorActions_->banner());
    connect(&session_.state(), &DeviceState::identityChanged, this, &MainWindow::showIdentity);
    connect(profileEditorActions_, &ProfileEditorActions::titleChanged, this,
            &MainWindow::showIdentity);
    showIdentity();
    giveWindowMnemonics();

    // Keyboard order: the top bar, the tabs, the page in front, the log, then the command bar.
    setTabOrder(logView_, commandLine_);
    setTabOrder(commandLine_, sendButton_);
    setTabOrder(sendButton_, clearButton_);

    connect(&session_, &DeviceSession::settingsReceived, this,
            [this](const protocol::DeviceSettings&, const protocol::SettingsDecode& result) {
                QStringList items;
                items.reserve(result.items.size());
                for (const QByteArray& item : result.items)
                    items.append(QString::fromUtf8(item));
                settingsList_->clear();
                settingsList_->addItems(items);
                if (!result.problem.isEmpty())
                    dialogs_->notice(this, result.problem);
            });
    // The login box is modal; it opens outside the receive path, so data arriving while it is
    // open is taken in as it comes, and a prompt coming again opens no second box over it.
    // A device that wanted its code answered the reads of the open with its prompt: once it has
    // taken the code, the page in front is read.
    connect(deviceLogin_, &DeviceLogin::codeAccepted, this, [this] {
        guarded([&] {
            if (auto* page = qobject_cast<Page*>(pages_->currentWidget());
                page && session_.isOpen())
                page->readShown();
        });
    });
    // A script that matched the prompt answers it itself.
    connect(deviceLogin_, &DeviceLogin::codeWanted, this, [this] {
        if (!scriptActions_->takesPrompt())
            guarded([&] { login(true); });
    });
    connect(&session_, &DeviceSession::linkLost, this,
            [this](const QString& reason) { guarded([&] { linkLost(reason); }); });
    connect(&session_.link(), &Link::writeStalled, this, [this](qint64 waiting) {
        //: %n is the number of bytes queued for the device.
        statusBar_->showMessage(
            tr("The device is not reading; %n bytes waiting.", nullptr, int(waiting)));
    });
    connect(&session_.link(), &Link::writeResumed, statusBar_, &QStatusBar::clearMessage);
    connect(pages_, &QTabWidget::currentChanged, this,
            [this](int index) { guarded([&] { pageChanged(index); }); });
    // The next and the previous page, from wherever the focus is in the window.
    for (const auto& [keys, step] :
         {std::pair{QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
          std::pair{QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
          std::pair{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
          std::pair{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
          std::pair{QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1}}) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, [this, step = step] { turnPage(step); });
    }

    // The device's USB serial number tells it from another on the same port.
    session_.setPortSource([this] { return portBox_->ports(); });
    reconnect_ = new DeviceReconnect(session_, portBox_->knownPorts(), this);
    // Opened as the button opens it, the box showing where.
    reconnect_->setOpener([this](const QString& path) {
        portBox_->setEditText(path);
        openLink();
    });
    connect(reconnect_, &DeviceReconnect::reconnected, this, [this](const QString& path) {
        if (isRemoteAddress(path)) {
            // Opened by the reconnect itself, not as the button opens: the box shows it, and it
            // is remembered, here.
            portBox_->setEditText(path);
            rememberPort(path);
        }
        const QString serial = portBox_->serialOf(path);
        statusBar_->showMessage(serial.isEmpty()
                                    ? tr("Reconnected to %1.").arg(path)
                                    //: %1 is the port, %2 the device's USB serial number.
                                    : tr("Reconnected to %1 (serial %2).").arg(path, serial));
    });
    connect(reconnect_, &DeviceReconnect::failed, this,
            [this](const QString& message) { reportEscapedError(*dialogs_, this, message); });
    connect(reconnect_, &DeviceReconnect::retrying, this,
            [this](const QString& path, const QString& reason, int nextMs) {
                //: Reconnect Automatically tries a network port again; %1 is the port, %2 why
                //: the try failed (a whole sentence), %3 a number of seconds.
                const QString text = tr("Could not reconnect to %1: %2 Trying again in %3 s.")
                                         .arg(path, reason)
                                         .arg((nextMs + 999) / 1000);
                linkState_->setToolTip(text);
                statusBar_->showMessage(text);
            });
    // Choosing another port ends the wait for the one lost, and a try in progress.
    const auto otherPort = [this](const QString& text) {
        if (!reconnect_->awaiting() || text == reconnect_->awaited())
            return;
        const QString awaited = reconnect_->awaited();
        reconnect_->stop();
        //: %1 is the port whose reconnection was given up.
        statusBar_->showMessage(
            tr("Stopped reconnecting to %1: another port was chosen.").arg(awaited));
    };
    connect(portBox_->lineEdit(), &QLineEdit::textEdited, this, otherPort);
    connect(portBox_, &QComboBox::textActivated, this, otherPort);
    restorePort();
    restoreLayout();
}

AboutDialog* MainWindow::aboutDialog() const {
    // A window of its own, made when first needed: the start does not pay for it.
    if (!aboutDialog_)
        aboutDialog_ = new AboutDialog(nullptr);
    return aboutDialog_;
}

MainWindow::~MainWindow() {
    delete aboutDialog_;
    delete helpWindow_;
    delete trendWindow_;
    reconnect_->stop();
    session_.link().close();
    windowlist::release(this);
}

MainWindow* MainWindow::openWindow(Dialogs* dialogs) {
    auto* window = new MainWindow(dialogs);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void MainWindow::showHelp() {
    if (!helpWindow_)
        helpWindow_ = new HelpWindow(nullptr);
    // The section of the page in front: its anchor in the manual is the page's name.
    QWidget* page = pages_->currentWidget();
    helpWindow_->showSection(page ? page->objectName() : QString());
}

QWidget* MainWindow::buildTopBar() {
    auto* bar = named(new QWidget(this), "Panel2");
    auto* portLabel = named(new QLabel(tr("Enter COM port number:"), bar), "Label1");
    portBox_ = named(new PortComboBox(bar), "ComBox");
    // The box takes the room the top bar's buttons leave.
    portBox_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    portLabel->setBuddy(portBox_);
    portBox_->installEventFilter(this);
    portBox_->lineEdit()->setAccessibleName(tr("COM port"));
    openButton_ = named(new QPushButton(tr("OPEN/CLOSE COM port"), bar), "OpenComBtn");
    auto* loginButton = named(new QPushButton(tr("Login"), bar), "zaloguj");
    loginButton->setToolTip(tr("Sends authorization code to device"));
    //: Sends an operator (USSD) code through the device's modem.
    auto* operatorButton = named(new QPushButton(tr("Operator codes"), bar), "cuds");
    linkState_ = named(new QLabel(bar), "Status");
    QFont bold = linkState_->font();
    bold.setBold(true);
    linkState_->setFont(bold);
    showLinkState(false);
    auto* exitButton = named(new QPushButton(tr("Exit"), bar), "Button2");

    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 6, 8, 6);
    row->setSpacing(6);
    row->addWidget(portLabel);
    row->addWidget(portBox_, 1);
    row->addWidget(openButton_);
    row->addWidget(loginButton);
    row->addWidget(operatorButton);
    row->addWidget(linkState_);
    row->addWidget(exitButton);

    connect(openButton_, &QPushButton::clicked, this, [this] { guarded([&] { toggleLink(); }); });
    connect(portBox_, &QComboBox::editTextChanged, this, [this] {
        if (statusBar_)
            notePortShown();
    });
    connect(loginButton, &QPushButton::clicked, this, [this] { guarded([&] { login(false); }); });
    connect(operatorButton, &QPushButton::clicked, this,
            [this] { guarded([&] { sendOperatorCode(); }); });
    connect(exitButton, &QPushButton::clicked, this, [] { windowlist::closeAll(); });
    return bar;
}

void MainWindow::buildPages() {
    splitter_ = named(new QSplitter(Qt::Vertical, this), "Panel4");
    splitter_->setChildrenCollapsible(false);
    pages_ = named(new QTabWidget(splitter_), "PageControl");
    const PageContext context{session_, *dialogs_, *guard_};
    controlPanel_ = new ControlPanelPage(context, pages_);
    numbersPage_ = new NumbersPage(context, pages_);
    auto* console = new ConsolePage(context, pages_);
    pages_->addTab(controlPanel_, tr("Control Panel"));
    pages_->addTab(new EventsPage(context, pages_), tr("Events Config"));
    pages_->addTab(named(new QWidget(pages_), "Scheduler"), tr("Scheduler"));
    pages_->addTab(new GeneralPage(context, pages_), tr("General Settings"));
    pages_->addTab(new GsmPage(context, pages_), tr("GSM Settings"));
    //: The page of the phone numbers the device knows.
    pages_->addTab(numbersPage_, tr("Number Settings"));
    pages_->addTab(console, tr("Console"));
    pages_->setTabVisible(pages_->indexOf(pages_->findChild<QWidget*>(QStringLiteral("Scheduler"))),
                          false);
    pages_->setCurrentWidget(console);

    // The call response's reboot delay is the one typed on the Control Panel.
    numbersPage_->setRebootDelay(controlPanel_->rebootDelay());
    connect(controlPanel_, &ControlPanelPage::rebootDelayEdited, numbersPage_,
            &NumbersPage::setRebootDelay);
    connect(controlPanel_, &ControlPanelPage::trendsRequested, this,
            [this] { guarded([&] { showTrends(); }); });
    // The log may not be cleared under an automatic refresh.
    connect(controlPanel_, &ControlPanelPage::autoRefreshSwitched, this,
            [this](bool on) { clearButton_->setEnabled(!on); });

    // The console log, with its find bar under it.
    auto* logPane = named(new QWidget(splitter_), "LogPane");
    logView_ = named(new LogView(logPane), "Memo");
    logView_->setLog(&session_.received());
    logView_->setAccessibleName(tr("Console log"));
    logView_->setAccessibleDescription(tr("Everything the device sent, as it arrived"));
    QFont logFont(QStringLiteral("Arial"));
    logFont.setPixelSize(11);
    logFont.setStyleHint(QFont::SansSerif);
    logView_->setFont(logFont);
    auto* findBar = named(new FindBar(logView_, &session_.received(), logPane), "FindBar1");
    findBar->hide();
    auto* logColumn = new QVBoxLayout(logPane);
    logColumn->setContentsMargins(0, 0, 0, 0);
    logColumn->setSpacing(0);
    logColumn->addWidget(logView_, 1);
    logColumn->addWidget(findBar);

    splitter_->addWidget(pages_);
    splitter_->addWidget(logPane);
    // The log takes the room the pages do not need.
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);
}

QWidget* MainWindow::buildCommandBar() {
    auto* bar = named(new QWidget(this), "Panel1");
    commandLine_ = named(new CommandLine(bar), "ComboBox");
    commandLine_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    commandLine_->setMinimumWidth(200);
    commandLine_->setAccessibleName(tr("Command line"));
    commandLine_->lineEdit()->setAccessibleName(tr("Command line"));
    //: Sends the command line to the device.
    sendButton_ = named(new SendButton(tr("SEND"), bar), "SendBtn");
    //: Empties the console log ("memo") under the pages.
    clearButton_ = named(new QPushButton(tr("CLEAR MEMO"), bar), "ClearBtn");
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 6, 8, 6);
    row->setSpacing(8);
    row->addWidget(commandLine_, 5);
    row->addWidget(sendButton_, 1);
    row->addWidget(clearButton_, 1);

    connect(sendButton_, &QPushButton::clicked, this,
            [this] { guarded([&] { sendCommandLine(); }); });
    connect(clearButton_, &QPushButton::clicked, this, [this] {
        guarded([&] { logActions_->clear(); });
        commandLine_->setFocus();
    });
    // Enter in the command line sends as SEND does.
    connect(commandLine_, &CommandLine::lineEntered, sendButton_, &QPushButton::click);
    return bar;
}

void MainWindow::buildMenus() {
    auto* menuBar = named(new QMenuBar(this), "MainMenu");
    setMenuBar(menuBar);
    QMenu* file = named(menuBar->addMenu(tr("File")), "MenuItem1");
    profileActions_ =
        new ProfileActions(session_, *dialogs_, *guard_, controlPanel_, statusBar_, file, this);
    profileEditorActions_ =
        new ProfileEditorActions(session_, *dialogs_, *guard_, *profileActions_, file, this);
    //: Opens the table of the applies recorded in the audit log.
    QAction* audit = named(file->addAction(tr("Audit Log\u2026")), "MenuAuditLog");
    connect(audit, &QAction::triggered, this, [this] {
        auto* window = findChild<AuditWindow*>(QString(), Qt::FindDirectChildrenOnly);
        if (!window)
            window = new AuditWindow(this);
        window->load(auditlog::path());
        window->show();
        window->raise();
        window->activateWindow();
    });
    //: Reads again from the device what the page in front shows. Its own access key, so that
    //: Reconnect Automatically keeps R and Exit keeps E.
    QAction* readDevice = named(file->addAction(tr("Read fro&m Device")), "MenuReadDevice");
    readDevice->setShortcut(QKeySequence(Qt::Key_F5));
    connect(readDevice, &QAction::triggered, this, [this] {
        guarded([&] {
            if (auto* page = qobject_cast<Page*>(pages_->currentWidget()))
                page->readShown();
        });
    });
    file->addSeparator();
    //: A choice: a connection lost (unplugged) is opened again when its device comes back.
    reconnectAction_ =
        named(file->addAction(tr("Reconnect Automatically")), "ReconnectAutomatically");
    reconnectAction_->setCheckable(true);
    reconnectAction_->setChecked(userSettings().value(kReconnectKey, false).toBool());
    connect(reconnectAction_, &QAction::toggled, this, [this](bool on) {
        userSettings().setValue(kReconnectKey, on);
        if (!on)
            reconnect_->stop();
    });
    // The authorities a TLS port's certificate is checked against besides the system's: given
    // with --ca, or chosen here once and remembered.
    if (session_.link().caFile().isEmpty())
        session_.link().setCaFile(userSettings().value(kCaFileKey).toString());
    //: Chooses a file of certificate authorities that TLS network ports are checked against.
    //: Its own access key, so that Exit keeps E.
    QAction* caFile =
        named(file->addAction(tr("Certificate Authorities for &TLS\u2026")), "MenuCaFile");
    connect(caFile, &QAction::triggered, this, [this] { guarded([&] { chooseCaFile(); }); });
    file->addSeparator();
    //: Opens another main window, for another device, in the same program.
    QAction* newWindow = named(file->addAction(tr("New &Window")), "MenuNewWindow");
    newWindow->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(newWindow, &QAction::triggered, this, [this] {
        // The boxes of the program's own, or a test's scripted ones for every window.
        openWindow(ownDialogs_ ? nullptr : dialogs_);
    });
    QAction* exit = named(file->addAction(tr("Exit")), "MenuItem5");
    // The desktop's key to quit; Ctrl+X stays Cut wherever text can be cut.
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Ends the program: every window closes, one with unsaved edits asking first.
    connect(exit, &QAction::triggered, this, [] { windowlist::closeAll(); });

    //: The menu of the console log ("memo").
    QMenu* memo = named(menuBar->addMenu(tr("Memo")), "MenuItem6");
    logActions_ = new LogActions(session_, *dialogs_, logView_, findChild<FindBar*>(), statusBar_,
                                 memo, this);

    QMenu* tools = named(menuBar->addMenu(tr("Tools")), "MenuTools");
    scriptActions_ = new ScriptActions(session_, *dialogs_, *guard_, statusBar_, tools, this);
    connect(scriptActions_, &ScriptActions::sending, deviceLogin_, &DeviceLogin::otherLineSent);
    tools->addSeparator();
    QAction* commission = named(tools->addAction(tr("Commission Device\u2026")), "MenuCommission");
    connect(commission, &QAction::triggered, this, [this] {
        auto* window = findChild<CommissionWindow*>(QString(), Qt::FindDirectChildrenOnly);
        if (!window)
            window = new CommissionWindow(session_, *dialogs_, *guard_, *trendSamples_,
                                          controlPanel_, this);
        window->showWindow();
    });

    QAction* trends = named(menuBar->addAction(tr("Trends\u2026")), "MenuItemTrends");
    connect(trends, &QAction::triggered, this, [this] { guarded([&] { showTrends(); }); });
    QMenu* help = named(menuBar->addMenu(tr("Help")), "MenuHelp");
    //: Help menu: the manual, at the section of the page in front.
    QAction* manual = named(help->addAction(tr("Manual")), "MenuManual");
    manual->setShortcut(QKeySequence(Qt::Key_F1));
    connect(manual, &QAction::triggered, this, [this] { guarded([&] { showHelp(); }); });
    //: Help menu: the manual's list of keys.
    QAction* keys = named(help->addAction(tr("Keys")), "MenuKeys");
    connect(keys, &QAction::triggered, this, [this] {
        guarded([&] {
            showHelp();
            helpWindow_->showSection(QStringLiteral("keys"));
        });
    });
    QAction* about = named(menuBar->addAction(tr("About")), "MenuItem9");
    connect(about, &QAction::triggered, this, [this] { aboutDialog()->showAbout(); });
}

void MainWindow::giveWindowMnemonics() {
    // A caption and where it is set.
    struct Caption {
        QString text;
        std::function<void(const QString&)> set;
    };
    // Buttons (and Auto Refresh) must have one; a labelled edit has one where a letter is left.
    const auto collect = [](QWidget* root, bool buttons) {
        QList<Caption> found;
        for (QWidget* w : root->findChildren<QWidget*>()) {
            auto* button = qobject_cast<QAbstractButton*>(w);
            if (buttons && button &&
                (qobject_cast<QPushButton*>(w) || w->objectName() == QLatin1String("AutoRefresh")))
                found.append({button->text(), [button](const QString& t) { button->setText(t); }});
            auto* label = qobject_cast<QLabel*>(w);
            if (!buttons && label && label->buddy())
                found.append({label->text(), [label](const QString& t) { label->setText(t); }});
        }
        return found;
    };
    const auto texts = [](const QList<Caption>& captions) {
        QStringList t;
        for (const Caption& c : captions)
            t.append(c.text);
        return t;
    };
    const auto apply = [](const QList<Caption>& captions, const QList<int>& places,
                          QString& taken) {
        for (int k = 0; k < captions.size(); ++k) {
            captions[k].set(marked(captions[k].text, places[k]));
            if (places[k] >= 0)
                taken += captions[k].text[places[k]].toLower();
        }
    };
    // The menu titles take their first letters. The top and command bars' buttons are in view
    // with every page, so they choose letters that leave each page enough for all its buttons.
    // The Console page has more commands than there are letters: its buttons take what is left.
    QStringList titles;
    for (QAction* title : menuBar()->actions())
        titles.append(title->text());
    const QList<int> titlePlaces = matchMnemonics(titles, QString());
    QString taken;
    for (int k = 0; k < titles.size(); ++k) {
        menuBar()->actions()[k]->setText(marked(titles[k], titlePlaces[k]));
        if (titlePlaces[k] >= 0)
            taken += titles[k][titlePlaces[k]].toLower();
    }
    QWidget* const barPanels[] = {findChild<QWidget*>(QStringLiteral("Panel2")),
                                  findChild<QWidget*>(QStringLiteral("Panel1"))};
    const QList<Caption> bars = collect(barPanels[0], true) + collect(barPanels[1], true);
    QList<QList<Caption>> pages;
    QList<QStringList> pageTexts;
    QList<bool> mustFit;
    for (int i = 0; i < pages_->count(); ++i) {
        pages.append(collect(pages_->widget(i), true));
        pageTexts.append(texts(pages.last()));
        mustFit.append(pages_->widget(i)->objectName() != QLatin1String("Console"));
    }
    const QList<QList<int>> chosen = chooseMnemonics(texts(bars), pageTexts, mustFit, taken);
    apply(bars, chosen[0], taken);
    QString everyPage = taken;
    for (int p = 0; p < pages.size(); ++p) {
        QString pageTaken = taken;
        apply(pages[p], chosen[p + 1], pageTaken);
        const QList<Caption> labels = collect(pages_->widget(p), false);
        apply(labels, matchMnemonics(texts(labels), pageTaken), pageTaken);
        everyPage += pageTaken;
    }
    // The port box's label, with a letter no page uses, where one is left.
    const QList<Caption> barLabels = collect(barPanels[0], false) + collect(barPanels[1], false);
    apply(barLabels, matchMnemonics(texts(barLabels), everyPage), everyPage);
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        giveMnemonics(menu->actions());
}

QString MainWindow::windowKey(const QString& key) const {
    return number_ <= 1 ? key : QStringLiteral("window%1/%2").arg(number_).arg(key);
}

QSize MainWindow::roomOnScreen() const {
    const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!shown)
        return kDefaultSize;
    QSize frame = frameGeometry().size() - geometry().size();
    if (!isVisible() || frame.isEmpty()) {
        // Not known before the window manager has framed the window: a frame as the style
        // draws a title bar and borders.
        QStyleOptionTitleBar option;
        option.initFrom(this);
        const int border = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
        const int title = std::max(style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, this),
                                   fontMetrics().height() * 2);
        frame = QSize(2 * border, title + 2 * border);
    }
    return shown->availableGeometry().size() - frame;
}

void MainWindow::fitMinimumToScreen() {
    // The contents' own smallest size where the screen has the room; the screen's room less
    // the menu and status bars where it has not (the contents scroll there).
    QWidget* client = contents_->widget();
    const QSize need = client->minimumSizeHint().expandedTo(client->minimumSize());
    const int bars = menuBar()->sizeHint().height() + statusBar_->sizeHint().height() +
                     findChild<QWidget*>(QStringLiteral("Panel1"))->sizeHint().height();
    const QSize room = roomOnScreen() - QSize(0, bars);
    contents_->setMinimumSize(need.boundedTo(room.expandedTo(QSize(0, 0))));
    if (layout())
        layout()->activate();  // the window's own smallest size follows now
}

void MainWindow::restoreLayout() {
    const QSettings settings = userSettings();
    fitMinimumToScreen();
    // The design's size where the screen has room for it, else the room there is.
    resize(kDefaultSize.boundedTo(roomOnScreen()).expandedTo(minimumSizeHint()));
    // The pages get what their tallest page needs, the log the rest.
    splitter_->setSizes(
        {std::max(kDefaultPagesHeight, pages_->sizeHint().height()), kDefaultSize.height()});
    if (settings.contains(windowKey(kGeometryKey)))
        geometryRemembered_ =
            restoreGeometry(settings.value(windowKey(kGeometryKey)).toByteArray());
    if (settings.contains(windowKey(kSplitterKey)))
        splitter_->restoreState(settings.value(windowKey(kSplitterKey)).toByteArray());
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!geometryRemembered_ && !shownOnce_) {
        // The first size for the screen the window opens on, which is known only now.
        fitMinimumToScreen();
        resize(kDefaultSize.boundedTo(roomOnScreen()).expandedTo(minimumSizeHint()));
    }
    shownOnce_ = true;
    // Once the window manager has put its frame round the window, the whole of it is checked
    // against the screen (the frame's size is known only then); a size remembered from a larger
    // screen is made to fit this one too.
    QTimer::singleShot(0, this, &MainWindow::keepOnScreen);
}

void MainWindow::keepOnScreen() {
    if (!isVisible() || isMaximized() || isFullScreen() || !screen())
        return;
    fitMinimumToScreen();
    const QRect room = screen()->availableGeometry();
    const QRect outer = frameGeometry();
    if (room.contains(outer))
        return;
    const QSize frame = outer.size() - size();
    resize(size().boundedTo(room.size() - frame).expandedTo(minimumSize()));
    const QRect now = frameGeometry();
    move(std::clamp(now.x(), room.left(), std::max(room.left(), room.right() + 1 - now.width())),
         std::clamp(now.y(), room.top(), std::max(room.top(), room.bottom() + 1 - now.height())));
}

void MainWindow::saveLayout() const {
    QSettings settings = userSettings();
    settings.setValue(windowKey(kGeometryKey), saveGeometry());
    settings.setValue(windowKey(kSplitterKey), splitter_->saveState());
}

const LogRecorder& MainWindow::recorder() const {
    return logActions_->recorder();
}

CompareWindow* MainWindow::compareWindow() const {
    return profileActions_->compareWindow();
}

void MainWindow::showTrends() {
    // A window of its own, one instance: made the first time, shown again after that.
    if (!trendWindow_)
        trendWindow_ = new TrendWindow(trendSamples_, dialogs_, nullptr);
    trendWindow_->showTrends();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == contents_->widget() && event->type() == QEvent::LayoutRequest) {
        const bool handled = QMainWindow::eventFilter(watched, event);
        QTimer::singleShot(0, this, &MainWindow::fitMinimumToScreen);
        return handled;
    }
    // Enter in the port box opens the port typed there.
    if (watched == portBox_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            guarded([&] { enterPort(); });
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::changeEvent(QEvent* event) {
    // A new theme: the link's state and (when it follows the theme) the log are coloured anew.
    if (event->type() == QEvent::PaletteChange && linkState_) {
        showLinkState(session_.isOpen());
        if (logActions_)
            logActions_->applyLogColours();
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (profileActions_->busy()) {
        // The job's wait is under this call: it stops first, and the window closes after.
        profileActions_->cancel();
        event->ignore();
        QTimer::singleShot(0, this, &QWidget::close);
        return;
    }
    if (!profileEditorActions_->mayClose()) {
        event->ignore();  // the profile's unsaved edits are kept
        return;
    }
    scriptActions_->stop();
    reconnect_->stop();
    session_.link().close();
    if (isVisible())
        saveLayout();
    // Its number is free for the next window opened.
    windowlist::release(this);
    if (aboutDialog_)
        aboutDialog_->close();
    if (helpWindow_)
        helpWindow_->close();
    if (trendWindow_)
        trendWindow_->close();
    if (CompareWindow* compare = compareWindow())
        compare->close();
    QMainWindow::closeEvent(event);
}

void MainWindow::turnPage(int step) {
    const int count = pages_->count();
    int index = pages_->currentIndex();
    for (int tried = 0; tried < count; ++tried) {
        index = (index + step + count) % count;
        if (pages_->isTabVisible(index) && pages_->isTabEnabled(index)) {
            pages_->setCurrentIndex(index);
            return;
        }
    }
}

void MainWindow::pageChanged(int index) {
    // Opening the link reads what the page in front shows.
    for (int i = 0; i < pages_->count(); ++i)
        if (auto* page = qobject_cast<Page*>(pages_->widget(i)))
            page->setInFront(i == index);
    if (auto* withReads = qobject_cast<Page*>(pages_->widget(index)))
        withReads->entered();
}

void MainWindow::showIdentity() {
    const DeviceState::Identity& device = session_.state().identity();
    const QString name = QString::fromUtf8(device.name).trimmed();
    // The profile being edited, or "NAME — PORT — VelkorTools" once the device has said its name.
    const QString profile = profileEditorActions_->title();
    setWindowTitle(!profile.isEmpty() ? profile
                   : name.isEmpty()
                       ? QStringLiteral("VelkorTools")
                       : QStringLiteral("%1 \u2014 %2 \u2014 VelkorTools").arg(name, device.port));
    const QString version = QString::fromUtf8(device.version).trimmed();
    deviceIdentity_->setText(
        name.isEmpty() && version.isEmpty()
            ? QString()
            //: The status bar: %1 is the device's name, %2 its firmware version as it reports it.
            : tr("%1 \u2014 firmware %2").arg(name, version));
    deviceIdentity_->setVisible(!deviceIdentity_->text().isEmpty());
    //: Accessible name of the status bar's note of the device and its firmware.
    deviceIdentity_->setAccessibleName(tr("Device"));
    trendSamples_->setDeviceName(name);
}

void MainWindow::toggleLink() {
    reconnect_->stop();  // what the user does with the link overrides a pending reconnect
    if (session_.link().isOpen()) {
        closeLink();
        return;
    }
    openLinkOrSay();
}

void MainWindow::closeLink() {
    Link& link = session_.link();
    const qint64 unsent = link.waiting();
    link.close();
    showLinkState(false);
    if (unsent > 0)
        statusBar_->showMessage(
            tr("Closed with %n bytes the device had not read; they were not sent.", nullptr,
               int(unsent)));
}

void MainWindow::enterPort() {
    reconnect_->stop();
    const QString typed = portBox_->currentText().trimmed();
    if (!session_.isOpen()) {
        openLinkOrSay();
        return;
    }
    if (typed.isEmpty() || typed == session_.link().path())
        return;  // the port that is open already
    // Switching closes the link: asked first only where that loses something.
    QStringList lost;
    if (const qint64 unsent = session_.link().waiting(); unsent > 0)
        //: One of the things a switch of port would lose; %n is a count of bytes.
        lost.append(tr("%n bytes the device has not read yet", nullptr, int(unsent)));
    if (profileActions_->busy())
        //: One of the things a switch of port would lose.
        lost.append(tr("the profile being applied"));
    if (scriptActions_->running())
        //: One of the things a switch of port would lose.
        lost.append(tr("the script running"));
    if (!lost.isEmpty() &&
        !dialogs_->question(
            this, Dialogs::Icon::Warning, tr("Switch Port"),
            //: %1 is the port open now, %2 the one typed, %3 what is lost (a list).
            tr("Close %1 and open %2? This loses %3.")
                .arg(session_.link().path(), typed, lost.join(QStringLiteral(", "))),
            Dialogs::Default::No)) {
        return;
    }
    const auto switchPort = [this, typed] {
        guarded([&] {
            scriptActions_->stop();
            closeLink();
            portBox_->setEditText(typed);
            openLinkOrSay();
        });
    };
    if (profileActions_->busy()) {
        // The job's wait may be under this call: it stops first, and the switch comes after.
        profileActions_->cancel();
        QTimer::singleShot(0, this, switchPort);
        return;
    }
    switchPort();
}

void MainWindow::notePortShown() {
    const QString shown = portBox_->currentText();
    if (!session_.isOpen() || shown == session_.link().path()) {
        portBox_->setToolTip(shown);
        portBox_->setAccessibleDescription(shown);
        return;
    }
    //: %1 is the port open now, %2 the port typed in the box.
    const QString note =
        tr("Connected to %1. Enter switches to %2.").arg(session_.link().path(), shown.trimmed());
    portBox_->setToolTip(note);
    portBox_->setAccessibleDescription(note);
    statusBar_->showMessage(note);
}

bool MainWindow::openLinkOrSay() {
    try {
        openLink();
        return true;
    } catch (const VelkorError& e) {
        // A port that cannot be opened is foreseen: the reason, and OK.
        dialogs_->message(this, QString::fromUtf8(e.what()));
        return false;
    }
}

void MainWindow::openLink() {
    Link& link = session_.link();
    reconnect_->cancelTry();  // the user's open goes first; if it fails, the tries go on
    link.setPath(portBox_->currentText());
    link.open();  // throws when it fails; the label stays as it is
    reconnect_->stop();
    showLinkState(true);
    rememberPort(link.path());
}

void MainWindow::rememberPort(const QString& path) {
    portBox_->remember(path);
    QSettings settings = userSettings();
    settings.setValue(windowKey(kRecentPortsKey), portBox_->recent());
    QVariantMap serials;
    for (auto it = portBox_->serials().begin(); it != portBox_->serials().end(); ++it)
        serials.insert(it.key(), it.value());
    settings.setValue(kPortSerialsKey, serials);
}

void MainWindow::restorePort() {
    const QSettings settings = userSettings();
    portBox_->setRecent(settings.value(windowKey(kRecentPortsKey)).toStringList());
    QMap<QString, QString> serials;
    const QVariantMap stored = settings.value(kPortSerialsKey).toMap();
    for (auto it = stored.begin(); it != stored.end(); ++it)
        serials.insert(it.key(), it.value().toString());
    portBox_->setSerials(serials);
    // The last port opened, or on a first start one that is there.
    const QString last = portBox_->defaultPort();
    const QString serial = portBox_->serialOf(last);
    const QString now = serial.isEmpty() ? QString() : portBox_->locate(last);
    if (now.isEmpty() || now == last) {
        portBox_->setEditText(last);
        return;
    }
    // The device opened last is under another node now (plugged into another socket, or
    // enumerated in another order): the box offers where it is.
    portBox_->setEditText(now);
    //: %1 is a USB serial number, %2 the port the device is at now, %3 the port it was at.
    const QString text =
        tr("The device with serial number %1 is now at %2 (it was at %3).").arg(serial, now, last);
    portBox_->setToolTip(now + QLatin1Char('\n') + text);
    statusBar_->showMessage(text);
}

void MainWindow::chooseCaFile() {
    const QString path = dialogs_->openFileAs(this, tr("Certificate Authorities for TLS"),
                                              //: File filter of the certificate authorities' file.
                                              tr("Certificates (*.pem *.crt);;All files (*)"));
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        //: %1 is the file.
        dialogs_->message(this, tr("%1 cannot be read as a file of certificates.").arg(path));
        return;
    }
    session_.link().setCaFile(path);
    userSettings().setValue(kCaFileKey, path);
    //: %1 is the file of certificate authorities.
    statusBar_->showMessage(
        tr("TLS ports are checked against the system's authorities and those in %1.").arg(path));
}

void MainWindow::showLinkState(bool connected) {
    // Green or red, made dark or light enough to read on the window's own background.
    const QColor base = connected ? QColor(0, 128, 0) : QColor(Qt::red);
    const QColor background = palette().color(QPalette::Window);
    QPalette p = linkState_->palette();
    p.setColor(QPalette::WindowText,
               QColor::fromRgb(colour::readableOn(
                   base.rgb() & 0xffffff, background.rgb() & 0xffffff, colour::kTextContrast)));
    linkState_->setPalette(p);
    linkState_->setText(connected ? tr("Status: connected") : tr("Status: disconnected"));
    if (portBox_ && statusBar_)
        notePortShown();
    if (connected) {
        linkState_->setToolTip(QString());
        if (statusBar_)
            statusBar_->clearMessage();
    }
}

void MainWindow::linkLost(const QString& reason) {
    showLinkState(false);
    // An automatic refresh running on the lost link stops, and the message says so.
    const bool refreshStopped = controlPanel_->switchOffAutoRefresh();
    //: %1 is the serial port, %2 the reason (a whole sentence). Auto Refresh is the check box
    //: of the Control Panel page.
    QString text =
        refreshStopped
            ? tr("The connection to %1 was lost. %2 Auto Refresh was switched off.")
                  .arg(session_.link().path(), reason)
            //: %1 is the serial port, %2 the reason (a whole sentence).
            : tr("The connection to %1 was lost. %2").arg(session_.link().path(), reason);
    // Shown in the window, never as a box of its own: a modal box open now stays usable.
    if (reconnectAction_->isChecked()) {
        reconnect_->await(session_.link().path());
        if (isRemoteAddress(session_.link().path()))
            //: Reconnect Automatically is on after a lost network connection; %1 and %2 are
            //: numbers of seconds.
            text += QLatin1Char(' ') +
                    tr("It is connected to again in %1 s, then less and less often (every %2 s "
                       "at most) until it answers.")
                        .arg(DeviceReconnect::networkPauseMs(0) / 1000)
                        .arg(DeviceReconnect::kNetworkRetryLimitMs / 1000);
        else
            //: Reconnect Automatically is on after a lost connection.
            text += QLatin1Char(' ') + tr("It is opened again when the device comes back.");
    }
    linkState_->setToolTip(text);
    statusBar_->showMessage(text);
}

void MainWindow::login(bool askedByDevice) {
    // The prompt coming back in answer to a code (rather than a click on Login) is a refusal.
    const bool refused = askedByDevice && deviceLogin_->codeRefused();
    if (!guard_->ensureOpen())
        return;
    const std::optional<QString> code = dialogs_->input(
        this, tr("Login"),
        refused ? tr("The device did not accept the code.\r\nEnter code:") : tr("Enter code:"),
        QString(), true);
    if (!code || !guard_->singleLine({*code}))
        return;  // Cancel, or a code with a line break, sends nothing
    const QByteArray line = deviceLogin_->codeLine(code->toUtf8());
    deviceLogin_->codeSent(guard_->send(line));
}

void MainWindow::sendOperatorCode() {
    if (!guard_->ensureOpen())
        return;
    // The device's modem sends the code to the operator: a USSD code, not a text message.
    const std::optional<QString> code =
        dialogs_->input(this, tr("Operator codes"),
                        //: USSD codes are what a phone dials to ask the operator, e.g. for the
                        //: balance.
                        tr("Enter a USSD code for the operator, e.g. *100#:"), QString(), false);
    if (!code || code->isEmpty() || !guard_->singleLine({*code}))
        return;
    guard_->send(protocol::setCommand("cusd", code->toUtf8()));
}

void MainWindow::sendCommandLine() {
    if (!guard_->ensureOpen())
        return;
    const QString text = commandLine_->currentText();
    const QByteArray line = protocol::consoleLine(text.toUtf8());
    const bool secret = session_.transcript().holdsSecret(line);
    guard_->send(line);
    commandLine_->addToHistory(text, secret);
    commandLine_->setEditText(QString());
    commandLine_->setFocus();
}
