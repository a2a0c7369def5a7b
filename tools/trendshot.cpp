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

#include "app/formprogram.h"
#include "protocol/commandline.h"
#include "link/seriallink.h"
#include "trend/trendwindow.h"
#include "widgets/portcombobox.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 4)
        return 2;
    const QString out = QString::fromLocal8Bit(argv[1]);
    const int seconds = QString::fromLocal8Bit(argv[3]).toInt();
    TFormProgram window;
    window.show();
    window.ComBox->setEditText(QString::fromLocal8Bit(argv[2]));
    window.OpenComBtn->click();
    if (!window.LazSerial->isOpen())
        return 1;
    window.PageControl->setCurrentIndex(TFormProgram::PageControlPanel);
    window.AutoRefresh->setChecked(true);
    window.BtTrends->click();
    TrendWindow* trends = window.FormTrends;
    for (int i = 0; i < trends->TrendSeries->count(); ++i) {
        const QString name = trends->TrendSeries->item(i)->text();
        const bool shown =
            QStringList{"Vin", "INP1A", "PT100", "DTH t", "DS1", "DS2", "INP2D", "OUT1"}.contains(
                name);
        trends->TrendSeries->item(i)->setCheckState(shown ? Qt::Checked : Qt::Unchecked);
    }
    QElapsedTimer t;
    t.start();
    bool on = false, off = false;
    while (t.elapsed() < seconds * 1000LL) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        if (!on && t.elapsed() > seconds * 300LL) {
            window.send(protocol::commandLine("on=1"));
            on = true;
        }
        if (!off && t.elapsed() > seconds * 650LL) {
            window.send(protocol::commandLine("off=1"));
            off = true;
        }
    }
    trends->setView(trends->viewEnd(), seconds * 1000LL);
    trends->redraw();
    QApplication::processEvents();
    trends->showValuesAt(trends->viewEnd() - seconds * 500LL);
    QApplication::processEvents();
    return trends->grab().save(out) ? 0 : 1;
}
