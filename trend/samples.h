#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <array>
#include <cmath>

#include "protocol/readings.h"
#include "trend/history.h"

namespace trend {

// What a reading measures; readings of one kind share a value axis.
enum class Unit { Volt, Celsius, Percent, State };

// One series the trend window can draw: a field of the readings block.
struct SeriesInfo {
    int field = 0;               // position in the readings block
    const char* name = nullptr;  // as labelled in the readout grid, in English (see seriesName())
    Unit unit = Unit::Volt;
};

// The unit a reading of the readings block is drawn in.
constexpr Unit unitOf(protocol::ReadingKind kind) {
    switch (kind) {
        case protocol::ReadingKind::Celsius:
            return Unit::Celsius;
        case protocol::ReadingKind::Percent:
            return Unit::Percent;
        case protocol::ReadingKind::State:
            return Unit::State;
        case protocol::ReadingKind::Raw:
        case protocol::ReadingKind::Volt:
            break;
    }
    return Unit::Volt;
}

inline constexpr std::size_t kSeriesCount =
    protocol::kReadingFields.size() - protocol::readingsOf(protocol::ReadingKind::Raw);

constexpr std::array<SeriesInfo, kSeriesCount> seriesOfTheReadings() {
    std::array<SeriesInfo, kSeriesCount> series{};
    std::size_t n = 0;
    for (int field = 0; field < protocol::kReadingsFieldCount; ++field) {
        const protocol::ReadingField& f = protocol::kReadingFields[std::size_t(field)];
        if (f.kind != protocol::ReadingKind::Raw)
            series[n++] = SeriesInfo{field, f.name, unitOf(f.kind)};
    }
    return series;
}

// The series offered for drawing: the converted values, the sensors, and the logic inputs and
// outputs as 0/1 steps. The raw converter values are recorded but not drawn.
inline constexpr std::array<SeriesInfo, kSeriesCount> kSeries = seriesOfTheReadings();

// The series' name as shown: its name translated in the context "TrendSeries".
QString seriesName(const SeriesInfo& info);

// True for the logic inputs and outputs, whose values are 0 or 1.
bool isLogicField(int field);

// The value a field of the readings block stands for: a finite number, or NaN (a gap) for a
// text such as "n/c", "--", "nan", "inf" or "0x1A", an empty field, a number beyond a float's
// range, or a logic state that is not 0 or 1.
float fieldValue(int field, QByteArrayView text);

// Every readings block received from one device, as a timestamped sample: one value per field,
// NaN for a gap. Without widgets or ports; whatever decodes the readings feeds it. Another device
// starts a series of its own (startSeries()): the samples of two devices never mix, and the
// series carries the name of the device it belongs to.
//
// The samples of the last fullDetail() milliseconds are kept as they came; older ones are
// thinned to the smallest and largest value of each kThinStepMs (at most two samples a step),
// so peaks survive and the history takes memory in proportion to its length in steps.
class Samples : public QObject {
    Q_OBJECT
  public:
    static constexpr qint64 kThinStepMs = 60 * 1000;
    static constexpr qint64 kDefaultFullDetailMs = 7LL * 24 * 3600 * 1000;
    // The most samples in full detail one add (or one turn of the event loop after a shorter
    // span) thins: a clock that jumps by days, or a span cut from 30 days to an hour, spreads
    // the thinning out instead of stalling the window.
    static constexpr qsizetype kThinBudget = 4096;

    explicit Samples(QObject* parent = nullptr);

    // Adds the sample of one readings block body (fields joined by the field separator), taken
    // at `msSinceEpoch`. A time before the last sample's is moved up to it, so times never go
    // back (a clock set back must not scramble the history).
    void addBlock(const QByteArray& body, qint64 msSinceEpoch);
    // The same for a block already split into its fields (splitBody's items).
    void addFields(const QList<QByteArray>& fields, qint64 msSinceEpoch);

    qsizetype size() const { return history_.size(); }
    qint64 time(qsizetype i) const { return history_.time(i); }
    float value(int field, qsizetype i) const { return history_.value(field, i); }
    // All of them, thinned ones first.
    const History& history() const { return history_; }
    // The fields of the last block exactly as received (possibly fewer or more than 29).
    const QList<QByteArray>& lastTexts() const { return lastTexts_; }

    // The first sample at or after `ms` (size() when there is none).
    qsizetype lowerBound(qint64 ms) const { return history_.lowerBound(ms); }
    // Bytes held by the samples.
    std::size_t bytes() const { return history_.bytes(); }

    // How long samples stay as they came, in milliseconds before the newest one. Setting a
    // shorter span thins the older ones, kThinBudget of them now and the rest in the next turns
    // of the event loop (so a long history stalls nothing), then says fullDetailChanged(); a
    // longer one keeps what is already thinned.
    qint64 fullDetail() const { return fullDetail_; }
    void setFullDetail(qint64 ms);
    // Samples older than the span are still being thinned.
    bool thinning() const { return thinningLater_; }
    // How many of the first samples are thinned ones, and the time of the first sample in full
    // detail (of the newest when all are thinned; 0 when there are none).
    qsizetype thinnedCount() const { return history_.thinnedRows(); }
    qint64 fullDetailFrom() const;

    // The name of the device the samples come from; empty while it is not known.
    const QString& deviceName() const { return deviceName_; }
    void setDeviceName(const QString& name);
    // Another device: the samples taken before `keepFrom` (ms since the epoch) are the last
    // device's and go; those from then on, and the next, are the new one's, whose name is not
    // known yet.
    void startSeries(qint64 keepFrom);

  signals:
    // A sample was added; it is the last one.
    void added();
    // startSeries() replaced the samples.
    void seriesStarted();
    void deviceNameChanged(const QString& name);
    // setFullDetail() changed the span kept in full detail, and what it made older is thinned.
    void fullDetailChanged();

  private:
    // Thins what has grown older than the span in full detail, at most `budget` samples of it;
    // returns whether more is left.
    bool thinOlder(qsizetype budget);
    // A budget's worth of thinning now, the rest later; fullDetailChanged() when done.
    void thinForNewSpan();

    History history_;
    qint64 fullDetail_ = kDefaultFullDetailMs;
    bool thinningLater_ = false;
    QList<QByteArray> lastTexts_;
    QString deviceName_;
};

}  // namespace trend
