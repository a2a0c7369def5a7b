// The small text operations of the decoders: the body split, the GPRS split and the cut to a
// field's capacity. Input: one byte that chooses a capacity, then the text.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzzcheck.h"
#include "protocol/frames.h"
#include "protocol/settings.h"
#include "protocol/textcut.h"

using namespace fuzzcheck;

namespace {

// The parts of a stored GPRS setting, joined again by commas, are the bytes between its first and
// last with the double quotes taken out; no part holds a comma or a quote.
void checkGprs(QByteArrayView stored) {
    const QList<QByteArray> parts = protocol::splitGprs(stored);
    QByteArray inner;
    if (stored.size() > 2)
        inner = stored.sliced(1, stored.size() - 2).toByteArray();
    FUZZ_CHECK(parts.size() == countOf(inner, ',') + 1);
    for (const QByteArray& part : parts)
        FUZZ_CHECK(!part.contains(',') && !part.contains('"'));
    FUZZ_CHECK(parts.join(',') == inner.replace('"', QByteArray()));
}

void checkCutAt(QByteArrayView text, bool textIsUtf8, qsizetype capacity) {
    const QByteArray cut = protocol::cutToCapacity(text, capacity);
    checkCut(text, textIsUtf8, capacity, cut);
    // Cutting again to the same capacity changes nothing.
    FUZZ_CHECK(protocol::cutToCapacity(cut, capacity) == cut);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const qsizetype capacity = static_cast<qsizetype>(data[0]) - 8;  // -8 .. 247
    const QByteArrayView text(reinterpret_cast<const char*>(data + 1),
                              static_cast<qsizetype>(size - 1));

    checkSplit(text, protocol::splitBody(text));
    checkGprs(text);

    const bool utf8 = isUtf8(text);
    checkCutAt(text, utf8, capacity);
    // Short texts: every capacity around their length, so each cut position is tried.
    if (text.size() <= 64)
        for (qsizetype c = 0; c <= text.size() + 1; ++c)
            checkCutAt(text, utf8, c);
    // The capacities of the settings fields, on a text that may be longer than all of them.
    QList<int> tried;
    for (const protocol::SettingsField& f : protocol::kSettingsFields) {
        if (tried.contains(f.capacity))
            continue;
        tried.append(f.capacity);
        checkCutAt(text, utf8, f.capacity);
    }
    return 0;
}
