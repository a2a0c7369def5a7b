#pragma once

#include <QByteArrayView>
#include <array>

namespace protocol {

// Where each field of the readings block is shown in the readout grid.
struct GridCell {
    int column;
    int row;
};

inline constexpr int kReadingsFieldCount = 29;
inline constexpr int kFirstOutputField = 24;
inline constexpr int kOutputCount = 5;

extern const std::array<GridCell, kReadingsFieldCount> kReadingCells;

// An output reported exactly as "1" is on; anything else is off.
bool outputIsOn(QByteArrayView state);

}  // namespace protocol
