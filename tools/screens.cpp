// Saves a picture of each page of the main window: velkor-screens OUTDIR [PORT]
// With PORT (for example the simulator's serial end), it connects first so the pages fill.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include "app/dialogs.h"
#include "app/formprogram.h"
#include "serial/lazserial.h"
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
// The program's own boxes, but the file chosen for a recording is given, not asked for.
class GivenFileDialogs : public QtDialogs {
  public:
    QString file;
    QString saveFileName(QWidget*) override { return file; }
};
}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const QString port = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QDir().mkpath(out);
    GivenFileDialogs dialogs;
    TFormProgram window(&dialogs);
    window.show();
    if (!port.isEmpty()) {
        window.ComBox->setEditText(port);
        window.OpenComBtn->click();
        if (!window.LazSerial->Active())
            return 1;
        settle(300);
    }
    const char* names[] = {"control-panel", "events-config",   "scheduler", "general-settings",
                           "gsm-settings",  "number-settings", "console"};
    for (int i : {6, 0, 1, 3, 4, 5}) {
        window.PageControl->setCurrentIndex(i);
        if (i == TFormProgram::PageConsole && !port.isEmpty()) {
            window.version->click();
            window.outs->click();
        }
        settle(port.isEmpty() ? 50 : 800);
        window.grab().save(out + QStringLiteral("/%1.png").arg(QString::fromLatin1(names[i])));
    }
    if (!port.isEmpty()) {
        // The console's tools: a recording, the timestamps, a search and the hex view.
        QTemporaryDir dir;
        dialogs.file = dir.filePath(QStringLiteral("velkor-session.log"));
        window.MenuRecord->trigger();
        window.MenuTimestamps->setChecked(true);  // shown, not remembered
        window.Memo->setTimestampsShown(true);
        window.PageControl->setCurrentIndex(TFormProgram::PageConsole);
        window.odswiez->click();
        window.version->click();
        window.inpd->click();
        settle(800);
        window.MenuFind->trigger();
        window.FindBar1->FindEdit->setText(QStringLiteral("\u241E0\u241E"));
        settle(300);
        window.grab().save(out + QStringLiteral("/console-tools.png"));
        window.Memo->showRange(window.FindBar1->currentMatch() - 40,
                               window.FindBar1->currentMatch() + 40);
        window.MenuHexView->trigger();
        window.HexDialog->resize(640, 220);
        settle(300);
        window.HexDialog->grab().save(out + QStringLiteral("/console-hex.png"));
    }
    return 0;
}
