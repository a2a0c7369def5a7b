// Saves a picture of each page of the main window: velkor-screens OUTDIR [PORT]
// With PORT (for example the simulator's serial end), it connects first so the pages fill.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include "link/seriallink.h"
#include "tests/support/appwindow.h"
#include "widgets/dialogs.h"
#include "widgets/findbar.h"
#include "widgets/hexview.h"
#include "widgets/logview.h"
#include "widgets/portcombobox.h"

namespace {
void settle(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}
// The program's own boxes, but the files chosen are given, not asked for, and a profile is
// applied without asking.
class GivenFileDialogs : public QtDialogs {
  public:
    QString file, profile, code;
    std::optional<QString> input(QWidget* parent, const QString& caption, const QString& prompt,
                                 const QString& initial, bool masked) override {
        if (!code.isEmpty())
            return code;
        return QtDialogs::input(parent, caption, prompt, initial, masked);
    }
    QString askSaveFile(QWidget*, const SaveRequest&, const QString&) override { return file; }
    QString openFileAs(QWidget*, const QString&, const QString&) override { return profile; }
    bool question(QWidget* parent, Icon icon, const QString& title, const QString& text,
                  Default answer) override {
        return title == QStringLiteral("Apply Profile") ||
               QtDialogs::question(parent, icon, title, text, answer);
    }
};

// A profile for the comparison pictures: a few fields and one number slot changed.
const char kDemoProfile[] = R"({
  "formatVersion": 1,
  "settings": {"NAME": "Pump station 7", "CONFIRM": "1", "HTTPAUTOSEND": "300",
               "HTTPURL": "http://telemetry.example/velkor?id=7", "VIN_COMPARE": "12.5",
               "INPD1DES_H": "Door open", "INPD1DES_L": "Door closed", "PIN": "2468"},
  "numbers": [{"slot": 2, "number": "+15550177777"}]
})";
}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const QString port = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QDir().mkpath(out);
    GivenFileDialogs dialogs;
    AppWindow window(&dialogs);
    window.show();
    if (!port.isEmpty()) {
        control<PortComboBox>(window, "ComBox")->setEditText(port);
        control<QPushButton>(window, "OpenComBtn")->click();
        if (!window.session().link().isOpen())
            return 1;
        settle(300);
    }
    // Each page by its name, and the picture's file name.
    const struct {
        const char* page;
        const char* file;
    } shots[] = {{"Console", "console"},
                 {"ControlPanel", "control-panel"},
                 {"EventsConfig", "events-config"},
                 {"Setting", "general-settings"},
                 {"GsmConfiguration", "gsm-settings"},
                 {"NumbersSettings", "number-settings"}};
    for (const auto& shot : shots) {
        selectPage(window, shot.page);
        if (qstrcmp(shot.page, "Console") == 0 && !port.isEmpty()) {
            control<QPushButton>(window, "version")->click();
            control<QPushButton>(window, "outs")->click();
        }
        settle(port.isEmpty() ? 50 : 800);
        window.grab().save(out + QStringLiteral("/%1.png").arg(QString::fromLatin1(shot.file)));
    }
    if (!port.isEmpty()) {
        // The console's tools: a recording, the timestamps, a search and the hex view.
        QTemporaryDir dir;
        dialogs.file = dir.filePath(QStringLiteral("velkor-session.log"));
        control<QAction>(window, "MenuRecord")->trigger();
        control<QAction>(window, "MenuTimestamps")->setChecked(true);  // shown, not remembered
        control<LogView>(window, "Memo")->setTimestampsShown(true);
        selectPage(window, "Console");
        control<QPushButton>(window, "odswiez")->click();
        control<QPushButton>(window, "version")->click();
        control<QPushButton>(window, "inpd")->click();
        settle(800);
        control<QAction>(window, "MenuFind")->trigger();
        control<QLineEdit>(control<FindBar>(window, "FindBar1"), "FindEdit")
            ->setText(QStringLiteral("\u241E0\u241E"));
        settle(300);
        window.grab().save(out + QStringLiteral("/console-tools.png"));
        const qsizetype match = control<FindBar>(window, "FindBar1")->currentMatch();
        control<LogView>(window, "Memo")->showRange(match - 40, match + 40);
        control<QAction>(window, "MenuHexView")->trigger();
        auto* hex = control<QDialog>(window, "HexDialog");
        hex->resize(640, 220);
        settle(300);
        hex->grab().save(out + QStringLiteral("/console-hex.png"));
        hex->close();

        // The conversation as a transcript: the link closed and opened again, the code the
        // Login button sent (shown as dots) and a command the device does not know.
        control<FindBar>(window, "FindBar1")->hide();
        control<LogView>(window, "Memo")->setFindMarks({}, true);
        dialogs.code = QStringLiteral("4321");
        control<QPushButton>(window, "OpenComBtn")->click();
        settle(200);
        control<QPushButton>(window, "OpenComBtn")->click();
        control<QPushButton>(window, "zaloguj")->click();
        settle(300);
        control<QComboBox>(window, "ComboBox")->setEditText(QStringLiteral("versoin"));
        control<QPushButton>(window, "SendBtn")->click();
        settle(800);
        dialogs.code.clear();
        control<LogView>(window, "Memo")->followEnd();
        settle(100);
        window.grab().save(out + QStringLiteral("/console-transcript.png"));

        // A profile compared with the device, then its ticked fields applied and read back.
        dialogs.profile = dir.filePath(QStringLiteral("pump-station.json"));
        QFile profile(dialogs.profile);
        if (!profile.open(QIODevice::WriteOnly) || profile.write(kDemoProfile) < 0)
            return 1;
        profile.close();
        control<QAction>(window, "MenuCompareProfile")->trigger();
        CompareWindow* compare = window.compareWindow();
        if (!compare)
            return 1;
        compare->resize(960, 600);
        control<QCheckBox>(compare, "CompareDiffOnly")->setChecked(true);
        settle(300);
        compare->grab().save(out + QStringLiteral("/profile-compare.png"));
        control<QPushButton>(compare, "BtApplyProfile")->click();
        control<QCheckBox>(compare, "CompareDiffOnly")->setChecked(false);
        settle(300);
        compare->grab().save(out + QStringLiteral("/profile-applied.png"));
    }
    return 0;
}
