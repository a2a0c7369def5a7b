// Saves a picture of each page of the main window: screens OUTDIR
#include <QApplication>
#include <QDir>
#include <QTabWidget>

#include "app/formprogram.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);
    TFormProgram window;
    window.show();
    const char* names[] = {"control-panel", "events-config",   "scheduler", "general-settings",
                           "gsm-settings",  "number-settings", "console"};
    for (int i = 0; i < 7; ++i) {
        if (i == TFormProgram::PageScheduler)
            continue;
        window.PageControl->blockSignals(true);
        window.PageControl->setCurrentIndex(i);
        window.PageControl->blockSignals(false);
        QApplication::processEvents();
        window.grab().save(out + QStringLiteral("/%1.png").arg(QString::fromLatin1(names[i])));
    }
    return 0;
}
