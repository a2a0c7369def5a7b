#pragma once

#include <QByteArray>
#include <QMainWindow>
#include <array>
#include <exception>
#include <initializer_list>
#include <memory>
#include <optional>

#include "device/consolelog.h"
#include "device/logrecorder.h"
#include "device/devicesession.h"
#include "protocol/frames.h"
#include "protocol/profile.h"
#include "protocol/readings.h"
#include "protocol/settings.h"

class CheckGroup;
class CompareWindow;
class ProfileJob;
class Dialogs;
class ListBox;
class FindBar;
class HexView;
class QDialog;
class LogView;
class PortComboBox;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QTableWidget;
class QTabWidget;
class QTimer;
class RadioGroup;
class TFormLicencje;
class TrendWindow;
class SerialLink;

namespace protocol {
struct FixedCommand;
}
namespace trend {
class Samples;
}

// Declares the click handler of a button that sends one fixed command.
#define VELKOR_FIXED_HANDLER(button)       \
    void button##Click(QObject* Sender) {  \
        sendFixedCommand(#button, Sender); \
    }

// The main window. Each control is a member named as the control; each handler is named after its
// control and event. Handlers of the configuration pages live in pages/.
class TFormProgram : public QMainWindow {
    Q_OBJECT
    // The conversation with the device: the link, the log and what its answers decode to. First
    // of the members, because SETTINGS and the log below are its own.
    DeviceSession session_;

  public:
    explicit TFormProgram(Dialogs* dialogs = nullptr, QWidget* parent = nullptr);
    ~TFormProgram() override;

    // Page indices of PageControl (the hidden Scheduler page keeps its place).
    enum Page {
        PageControlPanel = 0,
        PageEventsConfig = 1,
        PageScheduler = 2,
        PageSetting = 3,
        PageGsm = 4,
        PageNumbers = 5,
        PageConsole = 6
    };

    Dialogs& dialogs() { return *dialogs_; }
    const ConsoleLog& log() const { return log_; }
    DeviceSession& session() { return session_; }
    protocol::TSettings& settings() { return session_.settings(); }
    trend::Samples& trendSamples() { return *TrendSamples; }
    // The windows of their own, each made the first time it is asked for (nullptr before).
    TrendWindow* trendWindow() const { return FormTrends; }
    CompareWindow* compareWindow() const { return FormCompare; }
    TFormLicencje* aboutDialog() const { return FormLicencje; }
    // Shows the trend window, made the first time.
    void showTrends() { BtTrendsClick(this); }

    // The device's settings as last reported, and the last composed incoming-call command.
    protocol::TSettings& SETTINGS;
    QByteArray CALLSTR;

    // Top bar
    QWidget* Panel2;
    QLabel* Label1;
    PortComboBox* ComBox;
    QPushButton* OpenComBtn;
    QPushButton* zaloguj;
    QPushButton* cuds;
    QLabel* Status;
    QPushButton* Button2;

    // Command bar and status bar
    QWidget* Panel1;
    QComboBox* ComboBox;
    QPushButton* SendBtn;
    QPushButton* ClearBtn;
    QStatusBar* StatusBar1;

    // Page area
    QWidget* Panel4;
    QTabWidget* PageControl;
    LogView* Memo;
    QListWidget* TempListBox;
    QWidget* ControlPanel;
    QWidget* EventsConfig;
    QWidget* Scheduler;
    QWidget* Setting;
    QWidget* GsmConfiguration;
    QWidget* NumbersSettings;
    QWidget* Console;

    // Hidden lists of the decoders
    QListWidget* ListBoxSettings;
    QPlainTextEdit* MemoInpRead;

    // Control Panel
    QWidget* PanelCPleft;
    CheckGroup* CheckOUT;
    QLabel* Label9;
    QLineEdit* EdTime1;
    QLabel* Label10;
    QPushButton* BtReboot;
    QPushButton* BtINP4CON;
    QPushButton* inp4conReset;
    QPushButton* remountson;
    QPushButton* remountsoff;
    QPushButton* odswiez;
    QCheckBox* AutoRefresh;
    QPushButton* BtTrends;
    QWidget* Panel5;
    QTableWidget* StringGrid1;

    // Events Config
    QPushButton* BtVIN;
    QPushButton* BtHis;
    QPushButton* vinmonon;
    QPushButton* vinmonoff;
    QGroupBox* desanalog;
    ListBox* ListBox1;
    RadioGroup* RadioGroup1;
    QPlainTextEdit* MemoDesanalog;
    QPushButton* BtDesanalog;
    QGroupBox* desinpd;
    ListBox* ListBox2;
    RadioGroup* RadioGroup2;
    QPlainTextEdit* MemoDesinpd;
    QPushButton* BtDesinpd;
    CheckGroup* UpDownPD;
    QPushButton* downinpd;
    CheckGroup* CGmonitoron;
    QPushButton* Button1;

    // General Settings
    QPushButton* ZmienKodAutoryzacji;
    QPushButton* ZmienNazwe;
    QPushButton* httpver10;
    QPushButton* httpver11;
    QLabel* Label15;
    QLineEdit* EdURL;
    QPushButton* UstawURL;
    QPushButton* Bthttpautosend;
    QPushButton* reseton;
    QPushButton* resetoff;
    QPushButton* BtUpgrade;

    // GSM Settings
    QPushButton* WprowadzPIN;
    QPushButton* BtConfirm;
    QPushButton* confirmoff;
    QPushButton* gprsstart;
    QPushButton* gprsstop;
    QGroupBox* GroupBox1;
    QLabel* Label12;
    QLineEdit* EdAPN;
    QLabel* Label14;
    QLineEdit* EdPWD;
    QLabel* Label13;
    QLineEdit* EdUser;
    QPushButton* BtAPN;

    // Number Settings
    QLabel* Label2;
    ListBox* ListBoxNumRead1;
    QPushButton* EdytujNumer;
    QLineEdit* Edit1;
    QPushButton* ZapiszNumer;
    QPushButton* IloscNumerow;
    QGroupBox* GroupBox2;
    RadioGroup* call;
    CheckGroup* OUTx;
    QPushButton* Zastosuj;

    // Console page: 37 command buttons on Panel3
    QWidget* Panel3;
    QPushButton *adcprint1, *adcprint2, *adcprint3, *adcprint0, *BtCode, *name1, *uptime, *httpsend,
        *httpurl, *httpver, *httpautosend, *version, *help, *dthtread, *dthhread, *ptread, *dsread,
        *gprsapn, *signal, *pin, *inp4con, *inp4count, *confirm, *acnumber, *vinread, *vinset,
        *vinhis, *settingsreset, *restart, *inp1aread, *inp2aread, *inp3aread, *monitoron, *upinpd,
        *inpd, *outs, *Time;

    // Non-visual
    SerialLink* LazSerial;
    QTimer* TimerAutoRefresh;
    QMenuBar* MainMenu;
    QMenu* MenuItem1;
    QAction* MenuItem5;
    QMenu* MenuItem6;
    QAction* MenuItem7;
    QAction* MenuItem8;
    QAction* MenuItem9;
    QAction* MenuItemTrends;
    // File menu: configuration profiles
    QAction* MenuSaveConfig;
    QAction* MenuCompareProfile;
    QAction* MenuCompareFiles;
    CompareWindow* FormCompare = nullptr;  // made the first time a comparison is shown

    TFormLicencje* FormLicencje = nullptr;
    // Every readings block as a timestamped sample, and the window that draws and records them
    // (made when first asked for).
    trend::Samples* TrendSamples = nullptr;
    TrendWindow* FormTrends = nullptr;

    // Console log tools: find bar, timestamps, hex view, recording to a file (consoletools.cpp)
    FindBar* FindBar1;
    QAction* MenuFind;
    QAction* MenuFindNext;
    QAction* MenuFindPrevious;
    QAction* MenuTimestamps;
    QAction* MenuSaveTimestamps;
    QAction* MenuHexView;
    QAction* MenuRecord;
    QAction* MenuStopRecording;
    QLabel* RecordStatus;
    QDialog* HexDialog = nullptr;
    HexView* HexView1 = nullptr;

    // Start-up and shut-down
    void FormCreate(QObject* Sender);
    void FormClose(QObject* Sender);
    void CloseBtnClick(QObject* Sender);
    void MenuItem1Click(QObject* Sender);
    void MenuItem5Click(QObject* Sender);
    void MenuItem9Click(QObject* Sender);

    // Configuration profiles
    void MenuSaveConfigClick(QObject* Sender);
    void MenuCompareProfileClick(QObject* Sender);
    void MenuCompareFilesClick(QObject* Sender);
    void BtApplyProfileClick(QObject* Sender);

    // Serial link
    void OpenComBtnClick(QObject* Sender);
    // Each read from the device, once the session has logged it and before its frames are decoded.
    void LazSerialRxData(const QByteArray& data);
    // Returns with the link open (true), or false when the user declined to connect. A failed
    // open throws, ending the calling handler.
    bool ConnectionGuard();
    // Writes one whole line to the device; true when it was written and the link is still open.
    // A link lost since the guard ran is asked for again. Throws when the device is not reading
    // and the line would pass the write queue's bound.
    bool send(const QByteArray& line);
    // True when each value is one line. Otherwise says "The value must be a single line." and
    // gives false: a line break in a value would end its command and start another.
    bool singleLine(std::initializer_list<QString> values);

    // Console input and log
    void SendBtnClick(QObject* Sender);
    void ComboBoxKeyPress(QObject* Sender, char& Key);
    void ClearBtnClick(QObject* Sender);
    void MenuItem7Click(QObject* Sender);
    void MenuItem8Click(QObject* Sender);

    // Console log tools
    void MenuTimestampsClick(QObject* Sender);
    void MenuSaveTimestampsClick(QObject* Sender);
    void MenuHexViewClick(QObject* Sender);
    void MenuRecordClick(QObject* Sender);
    void MenuStopRecordingClick(QObject* Sender);
    const LogRecorder& recorder() const { return recorder_; }

    // Fixed commands
    void sendFixedCommand(const char* button, QObject* Sender);
    VELKOR_FIXED_HANDLER(adcprint1)
    VELKOR_FIXED_HANDLER(adcprint2)
    VELKOR_FIXED_HANDLER(adcprint3)
    VELKOR_FIXED_HANDLER(adcprint0)
    VELKOR_FIXED_HANDLER(BtCode)
    VELKOR_FIXED_HANDLER(name1)
    VELKOR_FIXED_HANDLER(uptime)
    VELKOR_FIXED_HANDLER(httpsend)
    VELKOR_FIXED_HANDLER(httpurl)
    VELKOR_FIXED_HANDLER(httpver)
    VELKOR_FIXED_HANDLER(httpautosend)
    VELKOR_FIXED_HANDLER(version)
    VELKOR_FIXED_HANDLER(help)
    VELKOR_FIXED_HANDLER(dthtread)
    VELKOR_FIXED_HANDLER(dthhread)
    VELKOR_FIXED_HANDLER(ptread)
    VELKOR_FIXED_HANDLER(dsread)
    VELKOR_FIXED_HANDLER(gprsapn)
    VELKOR_FIXED_HANDLER(signal)
    VELKOR_FIXED_HANDLER(pin)
    VELKOR_FIXED_HANDLER(inp4con)
    VELKOR_FIXED_HANDLER(inp4count)
    VELKOR_FIXED_HANDLER(confirm)
    VELKOR_FIXED_HANDLER(acnumber)
    VELKOR_FIXED_HANDLER(vinread)
    VELKOR_FIXED_HANDLER(vinset)
    VELKOR_FIXED_HANDLER(vinhis)
    void settingsresetClick(QObject* Sender);
    VELKOR_FIXED_HANDLER(restart)
    VELKOR_FIXED_HANDLER(inp1aread)
    VELKOR_FIXED_HANDLER(inp2aread)
    VELKOR_FIXED_HANDLER(inp3aread)
    VELKOR_FIXED_HANDLER(monitoron)
    VELKOR_FIXED_HANDLER(upinpd)
    VELKOR_FIXED_HANDLER(inpd)
    VELKOR_FIXED_HANDLER(outs)
    VELKOR_FIXED_HANDLER(Time)
    VELKOR_FIXED_HANDLER(BtINP4CON)
    VELKOR_FIXED_HANDLER(inp4conReset)
    VELKOR_FIXED_HANDLER(vinmonon)
    VELKOR_FIXED_HANDLER(vinmonoff)
    VELKOR_FIXED_HANDLER(httpver10)
    VELKOR_FIXED_HANDLER(httpver11)
    VELKOR_FIXED_HANDLER(reseton)
    VELKOR_FIXED_HANDLER(resetoff)
    VELKOR_FIXED_HANDLER(BtConfirm)
    VELKOR_FIXED_HANDLER(confirmoff)
    VELKOR_FIXED_HANDLER(gprsstart)
    VELKOR_FIXED_HANDLER(gprsstop)

    // Response parser, login, live readout, page-entry reads
    void MemoChange(QObject* Sender);
    void zalogujClick(QObject* Sender);
    void odswiezClick(QObject* Sender);
    void AutoRefreshChange(QObject* Sender);
    void TimerAutoRefreshTimer(QObject* Sender);
    void PageControlChange(QObject* Sender);
    void ReadSettingsProtect();
    // What the device's framed answers show in the window.
    void decodeSettings(const protocol::SettingsDecode& result);
    void decodeReadings(const QList<QByteArray>& fields);
    void decodeNumbers(const QList<QByteArray>& slotItems, qsizetype slotCount);
    void BtTrendsClick(QObject* Sender);

    // Control Panel: outputs and delayed reboot
    void CheckOUTItemClick(QObject* Sender, int Index);
    void BtRebootClick(QObject* Sender);

    // Events Config
    void BtVINClick(QObject* Sender);
    void BtHisClick(QObject* Sender);
    void ListBox1Click(QObject* Sender);
    void RadioGroup1Click(QObject* Sender);
    void BtDesanalogClick(QObject* Sender);
    void ListBox2Click(QObject* Sender);
    void RadioGroup2Click(QObject* Sender);
    void BtDesinpdClick(QObject* Sender);
    void downinpdClick(QObject* Sender);
    void Button1Click(QObject* Sender);

    // Number Settings
    void EdytujNumerClick(QObject* Sender);
    void ZapiszNumerClick(QObject* Sender);
    void Edit1KeyPress(QObject* Sender, char& Key);
    void IloscNumerowClick(QObject* Sender);
    void OUTxClick(QObject* Sender);
    void OUTxItemClick(QObject* Sender, int Index);
    void ZastosujClick(QObject* Sender);

    // General Settings
    void ZmienKodAutoryzacjiClick(QObject* Sender);
    void ZmienNazweClick(QObject* Sender);
    void UstawURLClick(QObject* Sender);
    void BthttpautosendClick(QObject* Sender);
    void BtUpgradeClick(QObject* Sender);

    // GSM Settings
    void WprowadzPINClick(QObject* Sender);
    void BtAPNClick(QObject* Sender);
    void cudsClick(QObject* Sender);

    // Runs a handler; an error that escapes it is reported to the user, who may end the program.
    template <typename F>
    void guarded(F&& handler) {
        try {
            handler();
        } catch (const std::exception& e) {
            reportError(QString::fromUtf8(e.what()));
        }
    }

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void setupLayout();
    void wireEvents();
    void reportError(const QString& text);
    // The link was lost: shown in the status label and the status bar, Auto Refresh switched off.
    void deviceVanished(const QString& reason);
    // The device is not taking what is written to it, and takes it again.
    void writeStalled(qint64 waiting);
    void writeResumed();
    void clearLog();
    // Writes `bytes` to `path`, replacing a file only once all are written.
    void saveBytes(const QString& path, const QByteArray& bytes);
    void setupConsoleTools();
    // Every read from the device, after it joined the log; and the log emptied.
    void logReceived(const QByteArray& data);
    void logCleared();
    void stopRecording(const QString& why);
    LogRecorder recorder_;
    void setStatus(bool connected);
    // The port box starts with the last port that opened and offers the few before it.
    void loadPortMemory();
    void rememberPort(const QString& path);

    std::unique_ptr<Dialogs> ownDialogs_;
    Dialogs* dialogs_;
    const ConsoleLog& log_;  // everything received, kept by the session
    bool tickAsking_ = false;
    // A login code went out and nothing else has been sent since on this connection: a prompt
    // coming back now means the device refused the code.
    bool codeJustSent_ = false;
    // The login box asked for by a prompt is queued or open.
    bool loginBoxDue_ = false;

    // Readings decoded but not yet shown in the grid and the output marks (see decodeReadings).
    struct PendingReadout {
        std::array<std::optional<QString>, protocol::kReadingsFieldCount> cells;
        std::optional<std::array<bool, protocol::kOutputCount>> outputs;
    } readout_;
    QTimer* readoutFrame_ = nullptr;
    void showReadout();

    // Configuration profiles: the job running now (none: nullptr), and the comparison shown.
    class JobScope;
    ProfileJob* job_ = nullptr;
    // Reads the device's configuration under a progress box titled `title`; says why when it
    // cannot (nothing when the user cancelled).
    std::optional<protocol::DeviceProfile> readDeviceProfile(const QString& title);
    CompareWindow* ensureCompareWindow();
    void showDeviceComparison();
    protocol::Profile compareDevice_, compareProfile_;
    QString comparePath_;
};

extern TFormProgram* FormProgram;
