#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace protocol {

// The first `capacity` bytes of `value`, shortened further so that a UTF-8
// character is never split at the cut.
QByteArray cutToCapacity(QByteArrayView value, qsizetype capacity);

}  // namespace protocol
