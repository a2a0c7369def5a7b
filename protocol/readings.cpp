/*
 * Finds a reading's block position by a case-sensitive search of the field table, and tests output
 * states.
 */
#include "protocol/readings.h"

namespace protocol {

int readingIndex(QByteArrayView key) {
    for (int i = 0; i < kReadingsFieldCount; ++i) {
        if (key == QByteArrayView(kReadingFields[size_t(i)].key))
            return i;
    }
    return -1;
}

bool outputIsOn(QByteArrayView state) {
    return state == "1";
}

}  // namespace protocol
