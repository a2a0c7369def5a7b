// Saves a picture of each page of the main window: velkor-screens OUTDIR [PORT]
// With PORT (for example the simulator's serial end), it connects first so the pages fill.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTabWidget>

#include "app/formprogram.h"
#include "serial/lazserial.h"
#include "widgets/portcombobox.h"

namespace {
void settle(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}
}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const QString port = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QDir().mkpath(out);
    TFormProgram window;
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
    return 0;
}
