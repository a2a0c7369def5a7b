// The log view's decoding of received bytes for display, with the byte offset of each UTF-16 unit.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/fuzzcheck.h"
#include "widgets/logview.h"

using namespace fuzzcheck;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char* bytes = reinterpret_cast<const char*>(data);
    const QByteArrayView in(bytes, static_cast<qsizetype>(size));

    std::vector<int> offsets{-7, -7};  // whatever was there is replaced
    const QString text = decodeForDisplay(bytes, in.size(), &offsets);
    FUZZ_CHECK(decodeForDisplay(bytes, in.size(), nullptr) == text);

    // One offset per unit and one for the end; they start at 0, never go down, end at the size.
    FUZZ_CHECK(offsets.size() == static_cast<std::size_t>(text.size()) + 1);
    FUZZ_CHECK(offsets.front() == 0);
    FUZZ_CHECK(offsets.back() == in.size());
    for (std::size_t i = 1; i < offsets.size(); ++i)
        FUZZ_CHECK(offsets[i - 1] <= offsets[i]);

    // Each run of units with the same offset shows the bytes up to the next offset: one whole
    // character decoded, or U+FFFD for a single byte that is NUL or begins no character.
    const qsizetype units = text.size();
    qsizetype u = 0;
    while (u < units) {
        const qsizetype from = offsets[u];
        qsizetype next = u + 1;
        while (next < units && offsets[next] == from)
            ++next;
        const qsizetype to = offsets[next];
        FUZZ_CHECK(to > from);
        const QStringView shown = QStringView(text).sliced(u, next - u);
        const QByteArrayView source = in.sliced(from, to - from);
        const int length = charLength(in, from);
        if (source.size() == 1 && (source[0] == 0 || length == 0)) {
            FUZZ_CHECK(shown == QStringView(u"\uFFFD"));
        } else {
            FUZZ_CHECK(source[0] != 0);
            FUZZ_CHECK(length == source.size());
            const auto utf16 = QChar::fromUcs4(codePoint(in, from, length));
            FUZZ_CHECK(shown == QStringView(utf16));
            FUZZ_CHECK(shown.size() == (length == 4 ? 2 : 1));
        }
        u = next;
    }

    // Valid UTF-8 comes back byte for byte, except that NUL shows as U+FFFD.
    if (isUtf8(in)) {
        QByteArray expected = in.toByteArray();
        expected.replace(QByteArray(1, '\0'), QByteArray("\xEF\xBF\xBD"));
        FUZZ_CHECK(text.toUtf8() == expected);
    }
    return 0;
}
