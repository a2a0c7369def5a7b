// The settings-block decoder on arbitrary bodies: the input is the body, as cut out of a frame.
#include <array>
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzzcheck.h"
#include "protocol/settings.h"

using namespace fuzzcheck;
using protocol::kSettingsFieldCount;
using protocol::kSettingsFields;

namespace {

// What each field holds before the decoding: a value no decoding of a block can store, since each
// item is cut to at most 200 bytes. Made once; the fields share it.
const std::array<QByteArray, kSettingsFieldCount>& earlier() {
    static const std::array<QByteArray, kSettingsFieldCount> values = [] {
        std::array<QByteArray, kSettingsFieldCount> v;
        for (int p = 0; p < kSettingsFieldCount; ++p)
            v[p] = QByteArray(256, 'a' + p % 26) + QByteArray::number(p);
        return v;
    }();
    return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView body(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    protocol::DeviceSettings settings;
    for (int p = 0; p < kSettingsFieldCount; ++p)
        settings.*kSettingsFields[p].member = earlier()[p];

    const protocol::SettingsDecode r = protocol::decodeSettingsBlock(body, settings);

    checkSplit(body, r.items);
    FUZZ_CHECK(r.fieldsSet >= 0 && r.fieldsSet <= kSettingsFieldCount);
    FUZZ_CHECK(r.fieldsSet == std::min<qsizetype>(r.items.size(), kSettingsFieldCount));

    for (int p = 0; p < kSettingsFieldCount; ++p) {
        const protocol::SettingsField& f = kSettingsFields[p];
        const QByteArray& stored = settings.*f.member;
        if (p >= r.fieldsSet) {
            // Fields past the end of a short block keep what they held.
            FUZZ_CHECK(stored == earlier()[p]);
            continue;
        }
        FUZZ_CHECK(stored.size() <= f.capacity);
        // Cut to capacity, never inside a character when the item was valid UTF-8.
        checkCut(r.items[p], isUtf8(r.items[p]), f.capacity, stored);
    }

    if (r.fieldsSet == kSettingsFieldCount) {
        FUZZ_CHECK(r.gprsParts == protocol::splitGprs(settings.GPRSAPN));
        FUZZ_CHECK(r.problem.isEmpty() == (r.gprsParts.size() >= 3));
    } else {
        FUZZ_CHECK(r.gprsParts.isEmpty());
        FUZZ_CHECK(!r.problem.isEmpty());
    }
    FUZZ_CHECK(r.complete() == (r.fieldsSet == kSettingsFieldCount && r.gprsParts.size() >= 3));

    // The whole body valid UTF-8: so is every stored field.
    if (isUtf8(body))
        for (int p = 0; p < r.fieldsSet; ++p)
            FUZZ_CHECK(isUtf8(settings.*kSettingsFields[p].member));
    return 0;
}
