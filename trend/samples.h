#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <array>
#include <cmath>
#include <vector>

#include "protocol/readings.h"
#include "trend/decimate.h"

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
class Samples : public QObject {
    Q_OBJECT
  public:
    explicit Samples(QObject* parent = nullptr);

    // Adds the sample of one readings block body (fields joined by the field separator), taken
    // at `msSinceEpoch`. A time before the last sample's is moved up to it, so times never go
    // back (a clock set back must not scramble the history).
    void addBlock(const QByteArray& body, qint64 msSinceEpoch);
    // The same for a block already split into its fields (splitBody's items).
    void addFields(const QList<QByteArray>& fields, qint64 msSinceEpoch);

    qsizetype size() const { return static_cast<qsizetype>(times_.size()); }
    qint64 time(qsizetype i) const { return times_[static_cast<std::size_t>(i)]; }
    float value(int field, qsizetype i) const {
        return values_[static_cast<std::size_t>(field)][static_cast<std::size_t>(i)];
    }
    const std::vector<qint64>& times() const { return times_; }
    const std::vector<float>& values(int field) const {
        return values_[static_cast<std::size_t>(field)];
    }
    const std::vector<Summary>& summaries(int field) const {
        return summaries_[static_cast<std::size_t>(field)];
    }
    // The fields of the last block exactly as received (possibly fewer or more than 29).
    const QList<QByteArray>& lastTexts() const { return lastTexts_; }

    // The first sample at or after `ms` (size() when there is none).
    qsizetype lowerBound(qint64 ms) const;
    // Bytes held by the samples.
    std::size_t bytes() const;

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

  private:
    std::vector<qint64> times_;
    std::array<std::vector<float>, protocol::kReadingsFieldCount> values_;
    std::array<std::vector<Summary>, protocol::kReadingsFieldCount> summaries_;
    QList<QByteArray> lastTexts_;
    QString deviceName_;
};

}  // namespace trend
