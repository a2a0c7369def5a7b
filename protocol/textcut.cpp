#include "protocol/textcut.h"

#include "protocol/utf8.h"

namespace protocol {

namespace {
bool isLead(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0xC0;
}
}  // namespace

QByteArray cutToCapacity(QByteArrayView value, qsizetype capacity) {
    if (capacity <= 0)
        return {};
    if (value.size() <= capacity)
        return value.toByteArray();
    // If the first byte left out continues a character, back off to that character's lead byte
    // (at most three steps). Bytes that are not UTF-8 are cut at the capacity as they stand.
    qsizetype end = capacity;
    while (end > capacity - 3 && end > 0 && isUtf8Continuation(value[end]))
        --end;
    if (end < capacity && !isLead(value[end]))
        end = capacity;
    return value.first(end).toByteArray();
}

}  // namespace protocol
