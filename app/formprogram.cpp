/*
 * Builds the main window, connects its controls and the device session to their handlers, and
 * handles closing, the status label and the fixed commands. A click, a timer or a session signal
 * reaches a member function, usually through guarded(), which turns a thrown error into a report
 * the user can answer by ending the program. Commands to the device first pass ConnectionGuard()
 * and then go out through send(). Closing waits for a running profile job, then closes the link
 * and the side windows.
 */
#include "app/formprogram.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>

#include "about/formlicencje.h"
#include "app/comparewindow.h"
#include "widgets/dialogs.h"
#include "device/profilejob.h"
#include "protocol/fixedcommands.h"
#include "link/seriallink.h"
#include "trend/samples.h"
#include "trend/trendwindow.h"
#include "widgets/checkgroup.h"
#include "widgets/listbox.h"
#include "widgets/logview.h"
#include "widgets/radiogroup.h"

// Starts null; neither the constructor nor the destructor changes it.
TFormProgram* FormProgram = nullptr;

TFormProgram::TFormProgram(Dialogs* dialogs, QWidget* parent)
    : QMainWindow(parent),
      session_(this),
      SETTINGS(session_.settings()),
      dialogs_(dialogs),
      log_(session_.received()) {
    // Without a caller's Dialogs the window makes one and owns it through ownDialogs_. One passed
    // in is only borrowed, so it must stay alive as long as the window uses it.
    if (!dialogs_) {
        ownDialogs_ = std::make_unique<QtDialogs>();
        dialogs_ = ownDialogs_.get();
    }
    // The order matters: the control pointers have no initial value in the class, so they must be
    // set before wireEvents() connects them and before FormCreate() looks buttons up by object
    // name.
    setupLayout();
    loadPortMemory();
    wireEvents();
    setupConsoleTools();
    FormCreate(this);
    // A window of its own, not a child: its controls' names are its own. Hidden until About.
    FormLicencje = new TFormLicencje(nullptr);
    // A child of the window, so Qt deletes it and the destructor leaves it out.
    TrendSamples = new trend::Samples(this);
}

// The trend and comparison windows may never have been made, and deleting a null pointer does
// nothing. The samples outlive the trend window, because children are deleted only later, in the
// base class destructor. The link is checked again here since the window can be destroyed without
// having been closed.
TFormProgram::~TFormProgram() {
    delete FormLicencje;
    delete FormTrends;
    delete FormCompare;
    if (LazSerial->isOpen())
        LazSerial->close();
}

// Exceptions must not travel through Qt's event dispatch, so handlers are connected inside
// guarded(). The exceptions are the readout frame, the link's two stall notices and MenuItem1,
// which are called directly. A new handler that can throw belongs inside guarded().
void TFormProgram::wireEvents() {
    // The outer lambda keeps the button and the handler by value, as it outlives this call; the
    // inner one may take them by reference because guarded() runs it at once. The button is handed
    // on as Sender.
    auto onClick = [this](QPushButton* b, void (TFormProgram::*handler)(QObject*)) {
        connect(b, &QPushButton::clicked, this,
                [this, b, handler] { guarded([&] { (this->*handler)(b); }); });
    };
    onClick(OpenComBtn, &TFormProgram::OpenComBtnClick);
    onClick(zaloguj, &TFormProgram::zalogujClick);
    onClick(cuds, &TFormProgram::cudsClick);
    onClick(Button2, &TFormProgram::CloseBtnClick);
    onClick(SendBtn, &TFormProgram::SendBtnClick);
    onClick(ClearBtn, &TFormProgram::ClearBtnClick);

// Pastes the button's name into its handler's name: VELKOR_WIRE(uptime) becomes onClick(uptime,
// &TFormProgram::uptimeClick). Button and handler must therefore share a name, and a mismatch
// fails to compile.
#define VELKOR_WIRE(button) onClick(button, &TFormProgram::button##Click)
    // Fixed commands
    VELKOR_WIRE(adcprint1);
    VELKOR_WIRE(adcprint2);
    VELKOR_WIRE(adcprint3);
    VELKOR_WIRE(adcprint0);
    VELKOR_WIRE(BtCode);
    VELKOR_WIRE(name1);
    VELKOR_WIRE(uptime);
    VELKOR_WIRE(httpsend);
    VELKOR_WIRE(httpurl);
    VELKOR_WIRE(httpver);
    VELKOR_WIRE(httpautosend);
    VELKOR_WIRE(version);
    VELKOR_WIRE(help);
    VELKOR_WIRE(dthtread);
    VELKOR_WIRE(dthhread);
    VELKOR_WIRE(ptread);
    VELKOR_WIRE(dsread);
    VELKOR_WIRE(gprsapn);
    VELKOR_WIRE(signal);
    VELKOR_WIRE(pin);
    VELKOR_WIRE(inp4con);
    VELKOR_WIRE(inp4count);
    VELKOR_WIRE(confirm);
    VELKOR_WIRE(acnumber);
    VELKOR_WIRE(vinread);
    VELKOR_WIRE(vinset);
    VELKOR_WIRE(vinhis);
    VELKOR_WIRE(settingsreset);
    VELKOR_WIRE(restart);
    VELKOR_WIRE(inp1aread);
    VELKOR_WIRE(inp2aread);
    VELKOR_WIRE(inp3aread);
    VELKOR_WIRE(monitoron);
    VELKOR_WIRE(upinpd);
    VELKOR_WIRE(inpd);
    VELKOR_WIRE(outs);
    VELKOR_WIRE(Time);
    VELKOR_WIRE(BtINP4CON);
    VELKOR_WIRE(inp4conReset);
    VELKOR_WIRE(vinmonon);
    VELKOR_WIRE(vinmonoff);
    VELKOR_WIRE(httpver10);
    VELKOR_WIRE(httpver11);
    VELKOR_WIRE(reseton);
    VELKOR_WIRE(resetoff);
    VELKOR_WIRE(BtConfirm);
    VELKOR_WIRE(confirmoff);
    VELKOR_WIRE(gprsstart);
    VELKOR_WIRE(gprsstop);
    // Readout and configuration pages; remountson and remountsoff have no action.
    VELKOR_WIRE(odswiez);
    VELKOR_WIRE(BtTrends);
    VELKOR_WIRE(BtReboot);
    VELKOR_WIRE(BtVIN);
    VELKOR_WIRE(BtHis);
    VELKOR_WIRE(BtDesanalog);
    VELKOR_WIRE(BtDesinpd);
    VELKOR_WIRE(downinpd);
    VELKOR_WIRE(Button1);
    VELKOR_WIRE(ZmienKodAutoryzacji);
    VELKOR_WIRE(ZmienNazwe);
    VELKOR_WIRE(UstawURL);
    VELKOR_WIRE(Bthttpautosend);
    VELKOR_WIRE(BtUpgrade);
    VELKOR_WIRE(WprowadzPIN);
    VELKOR_WIRE(BtAPN);
    VELKOR_WIRE(EdytujNumer);
    VELKOR_WIRE(ZapiszNumer);
    VELKOR_WIRE(IloscNumerow);
    VELKOR_WIRE(Zastosuj);
#undef VELKOR_WIRE

    connect(ListBox1, &ListBox::click, this, [this] { guarded([&] { ListBox1Click(ListBox1); }); });
    connect(ListBox2, &ListBox::click, this, [this] { guarded([&] { ListBox2Click(ListBox2); }); });
    connect(RadioGroup1, &RadioGroup::click, this,
            [this] { guarded([&] { RadioGroup1Click(RadioGroup1); }); });
    connect(RadioGroup2, &RadioGroup::click, this,
            [this] { guarded([&] { RadioGroup2Click(RadioGroup2); }); });
    connect(CheckOUT, &CheckGroup::itemClick, this,
            [this](int i) { guarded([&] { CheckOUTItemClick(CheckOUT, i); }); });
    connect(OUTx, &CheckGroup::itemClick, this,
            [this](int i) { guarded([&] { OUTxItemClick(OUTx, i); }); });
    connect(AutoRefresh, &QCheckBox::toggled, this,
            [this] { guarded([&] { AutoRefreshChange(AutoRefresh); }); });
    // Fires once, 16 ms after each start, so readings gathered in readout_ in that time can be
    // shown by one showReadout(). That limits the timer to about 62 updates a second (1000 / 16).
    readoutFrame_ = new QTimer(this);
    readoutFrame_->setSingleShot(true);
    readoutFrame_->setInterval(16);
    connect(readoutFrame_, &QTimer::timeout, this, [this] { showReadout(); });
    connect(TimerAutoRefresh, &QTimer::timeout, this,
            [this] { guarded([&] { TimerAutoRefreshTimer(TimerAutoRefresh); }); });
    connect(PageControl, &QTabWidget::currentChanged, this,
            [this] { guarded([&] { PageControlChange(PageControl); }); });

    connect(&session_, &DeviceSession::dataReceived, this,
            [this](const QByteArray& data) { guarded([&] { LazSerialRxData(data); }); });
    // Only the decode result is passed on, since the handler can reach the settings through
    // SETTINGS, a reference into the session.
    connect(&session_, &DeviceSession::settingsReceived, this,
            [this](const protocol::TSettings&, const protocol::SettingsDecode& result) {
                guarded([&] { decodeSettings(result); });
            });
    connect(&session_, &DeviceSession::readingsReceived, this,
            [this](const QList<QByteArray>& fields) { guarded([&] { decodeReadings(fields); }); });
    connect(&session_, &DeviceSession::numbersReceived, this,
            [this](const QList<QByteArray>& items, qsizetype count) {
                guarded([&] { decodeNumbers(items, count); });
            });
    // The login prompt's box is modal, so it opens once the read has been handled, outside the
    // receive path: data arriving while it is open is taken in as it comes. A prompt that comes
    // again before the box is answered opens no second box over it.
    connect(&session_, &DeviceSession::loginPrompt, this, [this] {
        if (loginBoxDue_)
            return;
        loginBoxDue_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                guarded([&] { zalogujClick(Memo); });
                // Cleared only once the box has been answered, so prompts arriving while it is
                // open are dropped by the check above. An exception from the handler is caught
                // inside guarded(), so this line still runs and later prompts can open the box
                // again.
                loginBoxDue_ = false;
            },
            Qt::QueuedConnection);
    });
    connect(&session_, &DeviceSession::linkLost, this,
            [this](const QString& reason) { guarded([&] { deviceVanished(reason); }); });
    connect(LazSerial, &SerialLink::writeStalled, this, &TFormProgram::writeStalled);
    connect(LazSerial, &SerialLink::writeResumed, this, &TFormProgram::writeResumed);

    connect(MenuItem1, &QMenu::aboutToShow, this, [this] { MenuItem1Click(MenuItem1); });
    connect(MenuItem5, &QAction::triggered, this,
            [this] { guarded([&] { MenuItem5Click(MenuItem5); }); });
    connect(MenuItem7, &QAction::triggered, this,
            [this] { guarded([&] { MenuItem7Click(MenuItem7); }); });
    connect(MenuItem8, &QAction::triggered, this,
            [this] { guarded([&] { MenuItem8Click(MenuItem8); }); });
    connect(MenuItem9, &QAction::triggered, this,
            [this] { guarded([&] { MenuItem9Click(MenuItem9); }); });
    connect(MenuSaveConfig, &QAction::triggered, this,
            [this] { guarded([&] { MenuSaveConfigClick(MenuSaveConfig); }); });
    connect(MenuCompareProfile, &QAction::triggered, this,
            [this] { guarded([&] { MenuCompareProfileClick(MenuCompareProfile); }); });
    connect(MenuCompareFiles, &QAction::triggered, this,
            [this] { guarded([&] { MenuCompareFilesClick(MenuCompareFiles); }); });
    connect(MenuItemTrends, &QAction::triggered, this,
            [this] { guarded([&] { BtTrendsClick(MenuItemTrends); }); });

    // Enter in the command line and in the number edit. The combo box holds the focus and hands
    // keys to its line edit itself, so the key is seen where it arrives: on the combo box.
    ComboBox->installEventFilter(this);
    Edit1->installEventFilter(this);
}

bool TFormProgram::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Return and the keypad's Enter both reach the handlers as a carriage return. The
            // handlers take the character by reference, but a change they make to it is not read
            // back here.
            char Key = '\r';
            if (watched == ComboBox) {
                guarded([&] { ComboBoxKeyPress(ComboBox, Key); });
                return true;  // the combo box would otherwise act on it too
            }
            // Not consumed, unlike the combo box case: the event falls through to the base class
            // and the line edit still receives the key.
            if (watched == Edit1)
                guarded([&] { Edit1KeyPress(Edit1, Key); });
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Turns the hints of the command table into tooltips. A command without a hint, or without a
// button whose object name matches, is skipped. Line breaks are reduced from CR LF to LF, so
// "a\r\nb" is shown as two lines without a stray carriage return.
void TFormProgram::FormCreate(QObject*) {
    for (std::size_t i = 0; i < protocol::kFixedCommands.size(); ++i) {
        const protocol::FixedCommand& c = protocol::kFixedCommands[i];
        if (!c.hint)
            continue;
        if (auto* b = findChild<QPushButton*>(QString::fromLatin1(c.button)))
            b->setToolTip(
                QString::fromLatin1(c.hint).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    }
    zaloguj->setToolTip(QStringLiteral("Sends authorization code to device"));
}

void TFormProgram::closeEvent(QCloseEvent* event) {
    if (job_) {
        // The job's wait is under this call: it stops first, and the window closes after.
        job_->cancel();
        // The close is refused now and tried again from the event loop. If the job has still not
        // ended by then, job_ is still set and this branch repeats, until a try finds it null and
        // closes for real.
        event->ignore();
        QTimer::singleShot(0, this, &QWidget::close);
        return;
    }
    FormClose(this);
    // The About window has no parent, so closing the main window does not close it, and left
    // visible it would keep Qt from quitting on the last window closed. The trend and comparison
    // windows are null until first used, hence the checks.
    if (FormLicencje)
        FormLicencje->close();
    if (FormTrends)
        FormTrends->close();
    if (FormCompare)
        FormCompare->close();
    QMainWindow::closeEvent(event);
}

void TFormProgram::FormClose(QObject*) {
    if (LazSerial->isOpen())
        LazSerial->close();
}

void TFormProgram::CloseBtnClick(QObject*) {
    close();
}

void TFormProgram::MenuItem1Click(QObject*) {}

void TFormProgram::MenuItem5Click(QObject*) {
    close();
}

void TFormProgram::MenuItem9Click(QObject*) {
    FormLicencje->showAbout();
}

void TFormProgram::setStatus(bool connected) {
    QPalette p = Status->palette();
    p.setColor(QPalette::WindowText, connected ? QColor(0, 128, 0) : QColor(Qt::red));
    Status->setPalette(p);
    Status->setText(connected ? QStringLiteral("Status: connected")
                              : QStringLiteral("Status: disconnected"));
    // Only connecting clears the tooltip and the status bar message. On a disconnect they stay, so
    // a reason shown there for a lost link remains readable.
    if (connected) {
        Status->setToolTip(QString());
        StatusBar1->clearMessage();
    }
}

// A true answer from the dialog means carry on. Otherwise close() runs the normal closing path
// first, and exit(1) then ends the event loop with status 1 instead of a normal quit's 0.
void TFormProgram::reportError(const QString& text) {
    if (dialogs_->errorReport(this, text))
        return;
    // Cancel ends the program.
    close();
    QCoreApplication::exit(1);
}

// Shared by the handlers that VELKOR_FIXED_HANDLER declares: a click on uptime calls this with
// "uptime" and sends that row's line. The lookup result is used directly, so a name given to the
// macro must have a row in the fixed command table. If the user declines to connect, nothing is
// sent.
void TFormProgram::sendFixedCommand(const char* button, QObject*) {
    if (!ConnectionGuard())
        return;
    send(protocol::findFixedCommand(button)->line);
}

// Written out instead of declared by the macro because it asks first. The connection is settled
// before the question, so nobody confirms a reset with no device to receive it.
void TFormProgram::settingsresetClick(QObject*) {
    if (!ConnectionGuard())
        return;
    if (!dialogs_->question(this, Dialogs::Icon::Question, QStringLiteral("Reset to default"),
                            QStringLiteral("Are you sure to reset device to factory settings?"),
                            Dialogs::Default::No))  // a stray Enter never resets the device
        return;
    send(protocol::findFixedCommand("settingsreset")->line);
}
