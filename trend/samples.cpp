#include "trend/samples.h"

#include <QCoreApplication>
#include <QTimer>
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
    if (history_.size() > 0)
        msSinceEpoch = std::max(msSinceEpoch, history_.time(history_.size() - 1));
    History::Values values;
    for (int f = 0; f < protocol::kReadingsFieldCount; ++f)
        values[static_cast<std::size_t>(f)] = f < lastTexts_.size()
                                                  ? fieldValue(f, lastTexts_[f])
                                                  : std::numeric_limits<float>::quiet_NaN();
    history_.append(msSinceEpoch, values);
    thinOlder(kThinBudget);
    emit added();
}

bool Samples::thinOlder(qsizetype budget) {
    if (history_.size() == 0)
        return false;
    const qint64 newest = history_.time(history_.size() - 1);
    return history_.thin(newest - fullDetail_, kThinStepMs, budget);
}

void Samples::setFullDetail(qint64 ms) {
    ms = std::max(ms, kThinStepMs);
    if (ms == fullDetail_)
        return;
    fullDetail_ = ms;
    if (!thinningLater_)
        thinForNewSpan();
}

void Samples::thinForNewSpan() {
    thinningLater_ = thinOlder(kThinBudget);
    if (thinningLater_) {
        QTimer::singleShot(0, this, &Samples::thinForNewSpan);
        return;
    }
    emit fullDetailChanged();
}

qint64 Samples::fullDetailFrom() const {
    const qsizetype t = history_.thinnedRows();
    if (history_.size() == 0)
        return 0;
    return history_.time(t < history_.size() ? t : history_.size() - 1);
}

void Samples::setDeviceName(const QString& name) {
    if (name == deviceName_)
        return;
    deviceName_ = name;
    emit deviceNameChanged(name);
}

void Samples::startSeries(qint64 keepFrom) {
    history_.dropFront(history_.lowerBound(keepFrom));
    if (history_.size() == 0)
        lastTexts_.clear();
    const bool named = !deviceName_.isEmpty();
    deviceName_.clear();
    emit seriesStarted();
    if (named)
        emit deviceNameChanged(deviceName_);
}

}  // namespace trend
