#include "trend/samples.h"

#include <QCoreApplication>
#include <algorithm>
#include <limits>

#include "protocol/frames.h"

namespace trend {

QString seriesName(const SeriesInfo& info) {
    return QCoreApplication::translate("TrendSeries", info.name);
}

bool isLogicField(int field) {
    return field >= 0 && field < protocol::kReadingsFieldCount &&
           protocol::kReadingFields[std::size_t(field)].kind == protocol::ReadingKind::State;
}

float fieldValue(int field, QByteArrayView text) {
    constexpr float gap = std::numeric_limits<float>::quiet_NaN();
    const QByteArray t = text.toByteArray().trimmed();
    if (t.isEmpty())
        return gap;
    // Plain decimal numbers only: "inf", "nan" and hexadecimal are texts, not readings.
    for (char c : t) {
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return gap;
    }
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return gap;
    if (isLogicField(field) && v != 0.0 && v != 1.0)
        return gap;
    // Samples are floats. A number beyond a float's range (1e308) is no measurement the device
    // can make, and as a float it would be infinite: a gap. One too small for a float (1e-320)
    // is 0.
    const float value = static_cast<float>(v);
    if (!std::isfinite(value))
        return gap;
    return value;
}

Samples::Samples(QObject* parent) : QObject(parent) {}

void Samples::addBlock(const QByteArray& body, qint64 msSinceEpoch) {
    addFields(protocol::splitBody(body, protocol::kReadingsFieldCount), msSinceEpoch);
}

void Samples::addFields(const QList<QByteArray>& fields, qint64 msSinceEpoch) {
    // No more fields than a block has: a huge block costs no more. The split's placeholder for
    // an empty field is the empty text it stands for.
    lastTexts_ = fields.mid(0, protocol::kReadingsFieldCount);
    for (QByteArray& text : lastTexts_)
        if (text == protocol::kEmptyItem)
            text.clear();
    if (!times_.empty())
        msSinceEpoch = std::max(msSinceEpoch, times_.back());
    times_.push_back(msSinceEpoch);
    for (int f = 0; f < protocol::kReadingsFieldCount; ++f) {
        const float v = f < lastTexts_.size() ? fieldValue(f, lastTexts_[f])
                                              : std::numeric_limits<float>::quiet_NaN();
        values_[static_cast<std::size_t>(f)].push_back(v);
        summarize(summaries_[static_cast<std::size_t>(f)], values_[static_cast<std::size_t>(f)]);
    }
    emit added();
}

void Samples::setDeviceName(const QString& name) {
    if (name == deviceName_)
        return;
    deviceName_ = name;
    emit deviceNameChanged(name);
}

void Samples::startSeries(qint64 keepFrom) {
    const std::size_t from = static_cast<std::size_t>(lowerBound(keepFrom));
    const std::vector<qint64> times(times_.begin() + static_cast<std::ptrdiff_t>(from),
                                    times_.end());
    std::array<std::vector<float>, protocol::kReadingsFieldCount> values;
    for (std::size_t f = 0; f < values.size(); ++f)
        values[f].assign(values_[f].begin() + static_cast<std::ptrdiff_t>(from), values_[f].end());
    times_.clear();
    for (std::size_t f = 0; f < values_.size(); ++f) {
        values_[f].clear();
        summaries_[f].clear();
    }
    // Built again sample by sample, as they came.
    for (std::size_t i = 0; i < times.size(); ++i) {
        times_.push_back(times[i]);
        for (std::size_t f = 0; f < values_.size(); ++f) {
            values_[f].push_back(values[f][i]);
            summarize(summaries_[f], values_[f]);
        }
    }
    if (times_.empty())
        lastTexts_.clear();
    const bool named = !deviceName_.isEmpty();
    deviceName_.clear();
    emit seriesStarted();
    if (named)
        emit deviceNameChanged(deviceName_);
}

qsizetype Samples::lowerBound(qint64 ms) const {
    return std::lower_bound(times_.begin(), times_.end(), ms) - times_.begin();
}

std::size_t Samples::bytes() const {
    std::size_t n = times_.capacity() * sizeof(qint64);
    for (const auto& v : values_)
        n += v.capacity() * sizeof(float);
    for (const auto& s : summaries_)
        n += s.capacity() * sizeof(Summary);
    return n;
}

}  // namespace trend
