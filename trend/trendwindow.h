#pragma once

#include <QWidget>
#include <array>
#include <vector>

#include "trend/csvrecord.h"
#include "trend/samples.h"

class Dialogs;
class QChart;
class QChartView;
class QCheckBox;
class QDateTimeAxis;
class QLabel;
class QLineSeries;
class QListWidget;
class QListWidgetItem;
class QPushButton;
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

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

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
    class Lines;
    struct Drawn {
        int index;            // in trend::kSeries
        QLineSeries* legend;  // holds no points: the legend entry and the axes it goes with
        trend::Runs runs;     // what is drawn, one line a run
    };

    void pickChanged();
    void sampleAdded();
    void scheduleRedraw();
    void setLive(bool on);
    void pan(double fraction);
    void savePng();
    void recordClick();
    void showRecordState();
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
    qint64 end_ = 0;
    qint64 span_ = 5 * 60 * 1000;
    bool live_ = true;
    bool everyPoint_ = false;
    bool dragging_ = false;
    double dragX_ = 0;
    qint64 dragEnd_ = 0;
};
