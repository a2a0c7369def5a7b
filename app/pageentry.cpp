// What entering a page asks of the device.

#include <QTabWidget>

#include "app/formprogram.h"
#include "protocol/commandline.h"

void TFormProgram::ReadSettingsProtect() {
    if (!ConnectionGuard())
        return;
    send(protocol::commandLine("setread"));
}

void TFormProgram::PageControlChange(QObject* Sender) {
    switch (PageControl->currentIndex()) {
        case PageControlPanel:
            // Each read applies the guard by itself.
            ReadSettingsProtect();
            odswiezClick(Sender);
            break;
        case PageEventsConfig:
        case PageSetting:
        case PageGsm:
            ReadSettingsProtect();
            break;
        case PageNumbers:
            if (!ConnectionGuard())
                return;
            send(protocol::commandLine("numread=1"));
            break;
        default:
            break;  // Scheduler, Console, or no page
    }
}
