// A picture of the trend window filled live: velkor-trend-shot OUT.png PORT SECONDS
// Connects to PORT (the simulator's serial end), turns Auto Refresh on, switches OUT1 on and off
// on the way, and after SECONDS saves the trend window.
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QtCharts/QChartView>

#include "link/seriallink.h"
#include "protocol/commandline.h"
#include "tests/support/appwindow.h"
#include "trend/trendwindow.h"
#include "widgets/portcombobox.h"

// Runs the whole session from main without app.exec(), so serial input, timers and painting
// advance only while processEvents() is called. Returns 2 for missing arguments, 1 if the link
// does not open or the picture cannot be saved.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 4)
        return 2;
    const QString out = QString::fromLocal8Bit(argv[1]);
    // toInt() gives 0 for text that is not a number; the timed loop is then skipped and the
    // picture taken at once.
    const int seconds = QString::fromLocal8Bit(argv[3]).toInt();
    AppWindow window;
    window.show();
    control<PortComboBox>(window, "ComBox")->setEditText(QString::fromLocal8Bit(argv[2]));
    control<QPushButton>(window, "OpenComBtn")->click();
    if (!window.session().link().isOpen())
        return 1;
    selectPage(window, "ControlPanel");
    control<QCheckBox>(window, "AutoRefresh")->setChecked(true);
    control<QPushButton>(window, "BtTrends")->click();
    TrendWindow* trends = window.trendWindow();
    QListWidget* series = control<QListWidget>(trends, "TrendSeries");
    // Names must match the item text exactly; an item not listed here is unticked, whatever its
    // state was.
    for (int i = 0; i < series->count(); ++i) {
        const QString name = series->item(i)->text();
        const bool shown =
            QStringList{"Vin", "INP1A", "PT100", "DHT t", "DS1", "DS2", "INP2D", "OUT1"}.contains(
                name);
        series->item(i)->setCheckState(shown ? Qt::Checked : Qt::Unchecked);
    }
    QElapsedTimer t;
    t.start();
    bool on = false, off = false;
    // The LL factors keep the millisecond products in 64 bits.
    while (t.elapsed() < seconds * 1000LL) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        // Sent once, after 30% of the run, and the off command after 65%: with SECONDS 60, at
        // about 18 s and 39 s.
        if (!on && t.elapsed() > seconds * 300LL) {
            window.session().link().write(protocol::commandLine("on=1"));
            on = true;
        }
        if (!off && t.elapsed() > seconds * 650LL) {
            window.session().link().write(protocol::commandLine("off=1"));
            off = true;
        }
    }
    trends->setView(trends->viewEnd(), seconds * 1000LL);
    trends->redraw();
    QApplication::processEvents();
    // Half the span back from the view's end, so the values shown are those at mid-run.
    trends->showValuesAt(trends->viewEnd() - seconds * 500LL);
    QApplication::processEvents();
    return trends->grab().save(out) ? 0 : 1;
}
