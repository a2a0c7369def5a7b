#include "protocol/readings.h"

namespace protocol {

bool outputIsOn(QByteArrayView state) {
    return state == "1";
}

}  // namespace protocol
