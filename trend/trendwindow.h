#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QWidget>
#include <array>
#include <vector>

#include "trend/csvrecord.h"
#include "trend/decimate.h"
#include "trend/samples.h"

class Dialogs;
class QChart;
class QChartView;
class QCheckBox;
class QComboBox;
class QDateTimeAxis;
class QLabel;
class QLineSeries;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QScreen;
class QTimer;
class QValueAxis;

// The readings over time: the series the user picks, drawn live or over any stretch of the
// history, and a recording of every sample to a CSV file. Not modal; one instance, hidden when
// closed. The samples live elsewhere (Samples); this window only looks at them.
class TrendWindow : public QWidget {
    Q_OBJECT
  public:
    TrendWindow(trend::Samples* samples, Dialogs* dialogs, QWidget* owner = nullptr);
    ~TrendWindow() override;

    // Shows the window and brings it to the front.
    void showTrends();

    // The name of the device the readings come from, for the name offered when saving and the
    // title of a saved picture; empty (the default) when it has none or it is not known. It
    // follows the samples' own (trend::Samples::deviceName()).
    void setDeviceName(const QString& name);
    QString deviceName() const { return deviceName_; }

    // The title above a saved picture of the chart: the device's name, the day and the time
    // span shown (times in local time), and the series of trend::kSeries at `series` with
    // their units. One line for the name and the time, one for the series.
    static QString chartTitle(const QString& deviceName, qint64 from, qint64 to,
                              const QList<int>& series);
    // The picture "Save PNG…" writes: chartTitle() over the chart as shown.
    QImage picture();
    // Shows the series of trend::kSeries whose fields of the readings block are `fields`, and
    // only them.
    void showSeries(const QList<int>& fields);
    // The text of a unit, as on its axis ("V").
    static QString unitName(trend::Unit unit);

    // The shown stretch of time: it ends at viewEnd() and is viewSpan() long (milliseconds).
    qint64 viewEnd() const { return end_; }
    qint64 viewSpan() const { return span_; }
    bool live() const { return live_; }
    // Moves the view (and leaves the live end unless `end` is the newest sample's time).
    void setView(qint64 end, qint64 span);
    // Zooms the time axis by `factor` (below 1 in, above 1 out) around the time `anchor`.
    void zoom(double factor, qint64 anchor);
    // Shows the values of the sample nearest to `ms` in cursorLabel_.
    void showValuesAt(qint64 ms);

    // Draws now instead of at the next frame.
    void redraw();
    // Hands the chart every sample of the view instead of two per pixel column (for comparing
    // the cost of both in the benchmark).
    void setEveryPoint(bool on);
    // The points drawn now, over all series, and of the series `index` of trend::kSeries.
    qsizetype pointsInChart() const;
    qsizetype pointsOf(int index) const;

    const trend::CsvRecorder& recorder() const { return recorder_; }

    // The span of full detail the user chose last in the window (a week until one is chosen),
    // for the samples to keep from the start.
    static qint64 rememberedFullDetail();
    // A span of full detail as the window names it ("7 days", "1 hour").
    static QString spanText(qint64 ms);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    QListWidget* seriesList_;  // one checkable row per series of trend::kSeries
    QChartView* chartView_;
    QCheckBox* liveBox_;  // the view follows the newest sample
    QPushButton* zoomInButton_;
    QPushButton* zoomOutButton_;
    QPushButton* savePngButton_;
    QPushButton* recordButton_;  // "Record to CSV…", or "Stop recording" while recording
    QLabel* cursorLabel_;        // the values under the mouse pointer
    QLabel* recordStateLabel_;   // where the recording goes and how many lines it has
    QComboBox* detailBox_;       // how long samples stay in full detail
    QLabel* thinnedLabel_;       // what older samples were thinned to
    class Lines;
    struct Drawn {
        int index;            // in trend::kSeries
        QLineSeries* legend;  // holds no points: the legend entry and the axes it goes with
        trend::Runs runs;     // what is drawn, one line a run
    };

    void pickChanged();
    // Sizes and moves the window so that all of it, frame included, is on the available part
    // of the screen its owner is on (or the primary screen).
    void fitOnScreen();
    // The screen of the owner's window, or the primary screen.
    QScreen* screenToFit() const;
    // Takes the chart's colours from the palette: backgrounds, texts and grid from it, and each
    // series' colour moved as far as it takes to read on the background.
    void applyPalette();
    // The colour of the series `index` of trend::kSeries in the palette applied last.
    QColor seriesColour(int index) const;
    void sampleAdded();
    void seriesStarted();
    void scheduleRedraw();
    void setLive(bool on);
    void pan(double fraction);
    void savePng();
    void recordClick();
    void showRecordState();
    // Shows the span of full detail and what was thinned.
    void showDetail();
    QString thinnedText() const;
    QValueAxis* axisOf(trend::Unit unit) const;
    qint64 timeAt(double x) const;
    qint64 newest() const;

    trend::Samples* samples_;
    Dialogs* dialogs_;
    trend::CsvRecorder recorder_;
    QChart* chart_;
    QDateTimeAxis* timeAxis_;
    std::array<QValueAxis*, 4> valueAxes_{};
    std::vector<Drawn> drawn_;
    Lines* lines_;  // draws drawn_ over the chart's plot area
    QTimer* frame_;
    QTimer* recordWatch_;  // looks for the CSV file's deletion while recording
    qint64 end_ = 0;
    qint64 span_ = 5 * 60 * 1000;
    bool live_ = true;
    bool everyPoint_ = false;
    QString deviceName_;
    bool placed_ = false;  // fitOnScreen() has placed the window on its first showing
    int tickSlots_ = 0;    // how many value axis steps the plot's height had room for
    std::vector<QColor> seriesColours_;
    bool dragging_ = false;
    double dragX_ = 0;
    qint64 dragEnd_ = 0;
};
