#pragma once

#include <QByteArrayView>
#include <QtGlobal>
#include <array>
#include <cstddef>

// The readings block ("inpread"), described once: every field in block order, with its name as
// the readout grid labels it, its cell in the grid, and what it measures.
namespace protocol {

// Where a field of the readings block is shown in the readout grid.
struct GridCell {
    int column;
    int row;
};

// What a reading measures: a raw converter value, a voltage, a temperature, a humidity, or the
// state of a logic input or an output (0 or 1).
enum class ReadingKind { Raw, Volt, Celsius, Percent, State };

struct ReadingField {
    // The field's name in scripts and reports: "VIN", "OUT2".
    const char* key;
    // As the readout grid labels it, in English (the device's names; translated in the context
    // "TrendSeries" where the trend window draws it).
    const char* name;
    GridCell cell;  // the label stands in the column to its left
    ReadingKind kind;
};

inline constexpr int kReadingsFieldCount = 29;
inline constexpr int kFirstOutputField = 24;
inline constexpr int kOutputCount = 5;

// The fields in block order.
inline constexpr std::array<ReadingField, kReadingsFieldCount> kReadingFields = {{
    // Raw converter values, then converted values and the DHT sensor
    {"VIN_ADC", "Vin (ADC)", {1, 1}, ReadingKind::Raw},
    {"PT1000_ADC", "PT1000 (ADC)", {1, 2}, ReadingKind::Raw},
    {"INP1A_ADC", "INP1A (ADC)", {1, 3}, ReadingKind::Raw},
    {"INP2A_ADC", "INP2A (ADC)", {1, 4}, ReadingKind::Raw},
    {"INP3A_ADC", "INP3A (ADC)", {1, 5}, ReadingKind::Raw},
    //: Names of the readings, as the readout grid of the Control Panel page labels them.
    {"VIN", QT_TRANSLATE_NOOP("TrendSeries", "Vin"), {1, 6}, ReadingKind::Volt},
    {"PT1000", QT_TRANSLATE_NOOP("TrendSeries", "PT100"), {1, 7}, ReadingKind::Celsius},
    {"INP1A", QT_TRANSLATE_NOOP("TrendSeries", "INP1A"), {1, 8}, ReadingKind::Volt},
    {"INP2A", QT_TRANSLATE_NOOP("TrendSeries", "INP2A"), {1, 9}, ReadingKind::Volt},
    {"INP3A", QT_TRANSLATE_NOOP("TrendSeries", "INP3A"), {1, 10}, ReadingKind::Volt},
    //: The temperature of the DHT sensor.
    {"DHT_T", QT_TRANSLATE_NOOP("TrendSeries", "DHT t"), {1, 11}, ReadingKind::Celsius},
    //: The humidity of the DHT sensor.
    {"DHT_H", QT_TRANSLATE_NOOP("TrendSeries", "DHT h"), {1, 12}, ReadingKind::Percent},
    // DS18B20 sensors 1 to 8
    {"DS1", QT_TRANSLATE_NOOP("TrendSeries", "DS1"), {3, 1}, ReadingKind::Celsius},
    {"DS2", QT_TRANSLATE_NOOP("TrendSeries", "DS2"), {3, 2}, ReadingKind::Celsius},
    {"DS3", QT_TRANSLATE_NOOP("TrendSeries", "DS3"), {3, 3}, ReadingKind::Celsius},
    {"DS4", QT_TRANSLATE_NOOP("TrendSeries", "DS4"), {3, 4}, ReadingKind::Celsius},
    {"DS5", QT_TRANSLATE_NOOP("TrendSeries", "DS5"), {3, 5}, ReadingKind::Celsius},
    {"DS6", QT_TRANSLATE_NOOP("TrendSeries", "DS6"), {3, 6}, ReadingKind::Celsius},
    {"DS7", QT_TRANSLATE_NOOP("TrendSeries", "DS7"), {3, 7}, ReadingKind::Celsius},
    {"DS8", QT_TRANSLATE_NOOP("TrendSeries", "DS8"), {3, 8}, ReadingKind::Celsius},
    // Logic inputs INP1D to INP4D, then outputs OUT0 to OUT4 (row 5 is a "--" spacer)
    {"INP1D", QT_TRANSLATE_NOOP("TrendSeries", "INP1D"), {5, 1}, ReadingKind::State},
    {"INP2D", QT_TRANSLATE_NOOP("TrendSeries", "INP2D"), {5, 2}, ReadingKind::State},
    {"INP3D", QT_TRANSLATE_NOOP("TrendSeries", "INP3D"), {5, 3}, ReadingKind::State},
    {"INP4D", QT_TRANSLATE_NOOP("TrendSeries", "INP4D"), {5, 4}, ReadingKind::State},
    {"OUT0", QT_TRANSLATE_NOOP("TrendSeries", "OUT0"), {5, 6}, ReadingKind::State},
    {"OUT1", QT_TRANSLATE_NOOP("TrendSeries", "OUT1"), {5, 7}, ReadingKind::State},
    {"OUT2", QT_TRANSLATE_NOOP("TrendSeries", "OUT2"), {5, 8}, ReadingKind::State},
    {"OUT3", QT_TRANSLATE_NOOP("TrendSeries", "OUT3"), {5, 9}, ReadingKind::State},
    {"OUT4", QT_TRANSLATE_NOOP("TrendSeries", "OUT4"), {5, 10}, ReadingKind::State},
}};

// Every row is whole, and the outputs stand where the block has them.
constexpr bool readingRowsWhole() {
    for (const ReadingField& f : kReadingFields) {
        if (!f.key || !f.name || f.cell.column <= 0 || f.cell.row <= 0)
            return false;
    }
    for (int i = 0; i < kOutputCount; ++i) {
        if (kReadingFields[size_t(kFirstOutputField + i)].kind != ReadingKind::State)
            return false;
    }
    return kFirstOutputField + kOutputCount == kReadingsFieldCount;
}
static_assert(readingRowsWhole(), "every field of the readings block has one whole row");

// How many fields of the readings block are of `kind`.
constexpr std::size_t readingsOf(ReadingKind kind) {
    std::size_t n = 0;
    for (const ReadingField& f : kReadingFields)
        n += f.kind == kind ? 1 : 0;
    return n;
}

// The unit a reading of `kind` is given in ("V", "\u00b0C", "%RH"), in English, as the trend
// window writes it (translated in the context "TrendWindow"); nullptr for a converter's count and
// for a state.
constexpr const char* readingUnit(ReadingKind kind) {
    switch (kind) {
        case ReadingKind::Volt:
            return QT_TRANSLATE_NOOP("TrendWindow", "V");
        case ReadingKind::Celsius:
            // Two literals: lupdate would read "\u00b0C" as one character, U+0B0C.
            return QT_TRANSLATE_NOOP("TrendWindow",
                                     "\u00b0"
                                     "C");
        case ReadingKind::Percent:
            return QT_TRANSLATE_NOOP("TrendWindow", "%RH");
        case ReadingKind::Raw:
        case ReadingKind::State:
            break;
    }
    return nullptr;
}

// The position of the reading named `key` ("VIN"), or -1.
int readingIndex(QByteArrayView key);

// An output reported exactly as "1" is on; anything else is off.
bool outputIsOn(QByteArrayView state);

}  // namespace protocol
