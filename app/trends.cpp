// The trend window, opened from the Control Panel and from the menu.

#include "app/formprogram.h"
#include "trend/trendwindow.h"

void TFormProgram::BtTrendsClick(QObject*) {
    // A window of its own, one instance: made the first time, shown again after that.
    if (!FormTrends)
        FormTrends = new TrendWindow(TrendSamples, dialogs_, nullptr);
    FormTrends->showTrends();
}
