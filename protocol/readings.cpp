#include "protocol/readings.h"

namespace protocol {

const std::array<GridCell, kReadingsFieldCount> kReadingCells = {{
    // Raw converter values, then converted values and the DHT sensor
    {1, 1},
    {1, 2},
    {1, 3},
    {1, 4},
    {1, 5},
    {1, 6},
    {1, 7},
    {1, 8},
    {1, 9},
    {1, 10},
    {1, 11},
    {1, 12},
    // DS18B20 sensors 1 to 8
    {3, 1},
    {3, 2},
    {3, 3},
    {3, 4},
    {3, 5},
    {3, 6},
    {3, 7},
    {3, 8},
    // Logic inputs INP1D to INP4D, then outputs OUT0 to OUT4 (row 5 is a "--" spacer)
    {5, 1},
    {5, 2},
    {5, 3},
    {5, 4},
    {5, 6},
    {5, 7},
    {5, 8},
    {5, 9},
    {5, 10},
}};

bool outputIsOn(QByteArrayView state) {
    return state == "1";
}

}  // namespace protocol
