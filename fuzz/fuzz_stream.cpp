// The receive path of the window on a log that grows append by append: the log model with its line
// index, the reply scanner, the decoding of each frame found, and the login prompt test.
//
// Input: a sequence of pieces. Each piece is a header byte h followed by h bytes (or what is left)
// that are appended to the log; h == 0xFF empties the log instead, as the user can.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "device/consolelog.h"
#include "fuzz/fuzzcheck.h"
#include "protocol/frames.h"
#include "protocol/readings.h"
#include "protocol/settings.h"

using namespace fuzzcheck;
using protocol::Frame;
using protocol::kFrameShapes;

namespace {

constexpr std::uint8_t kClear = 0xFF;

bool sameFrames(const QList<Frame>& a, const QList<Frame>& b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].kind != b[i].kind || a[i].body != b[i].body)
            return false;
    return true;
}

const protocol::FrameShape& shapeOf(protocol::FrameKind kind) {
    for (const protocol::FrameShape& s : kFrameShapes)
        if (s.kind == kind)
            return s;
    std::abort();
}

// Decodes a frame as the window does, checking what each decoder gives.
void decode(const Frame& frame, protocol::DeviceSettings& settings) {
    // The body begins after the last start byte of its kind.
    FUZZ_CHECK(!frame.body.contains(shapeOf(frame.kind).start));
    switch (frame.kind) {
        case protocol::FrameKind::Settings: {
            const protocol::SettingsDecode r = protocol::decodeSettingsBlock(frame.body, settings);
            FUZZ_CHECK(r.items.size() == countOf(frame.body, kRS) + 1);
            FUZZ_CHECK(r.fieldsSet ==
                       std::min<qsizetype>(r.items.size(), protocol::kSettingsFieldCount));
            break;
        }
        case protocol::FrameKind::Readings: {
            const QList<QByteArray> fields = protocol::splitBody(frame.body);
            checkSplit(frame.body, fields);
            if (fields.size() >= protocol::kReadingsFieldCount)
                for (int j = 0; j < protocol::kOutputCount; ++j) {
                    const QByteArray& state = fields[protocol::kFirstOutputField + j];
                    FUZZ_CHECK(protocol::outputIsOn(state) == (state == "1"));
                }
            break;
        }
        case protocol::FrameKind::Numbers:
            checkSplit(frame.body, protocol::splitBody(frame.body));
            break;
    }
}

std::vector<qsizetype> lineStarts(const ConsoleLog& log) {
    std::vector<qsizetype> starts;
    for (qsizetype i = 0; i < log.lineCount(); ++i)
        starts.push_back(log.lineStart(i));
    return starts;
}

// The line starts that the bytes call for: after each "\r\n", "\n" and lone "\r".
std::vector<qsizetype> expectedLineStarts(QByteArrayView b) {
    std::vector<qsizetype> starts{0};
    for (qsizetype i = 0; i < b.size(); ++i)
        if (b[i] == '\n' || (b[i] == '\r' && (i + 1 == b.size() || b[i + 1] != '\n')))
            starts.push_back(i + 1);
    return starts;
}

// The index entries of one line agree with each other and with the bytes at its end.
void checkLine(const ConsoleLog& log, qsizetype line) {
    const QByteArray& b = log.bytes();
    const qsizetype start = log.lineStart(line);
    const qsizetype end = log.lineEnd(line);
    FUZZ_CHECK(start >= 0 && start <= end && end <= log.size());
    FUZZ_CHECK(log.lineAt(start) == line);
    if (line + 1 == log.lineCount()) {
        FUZZ_CHECK(end == log.size());
        return;
    }
    const qsizetype next = log.lineStart(line + 1);
    FUZZ_CHECK(start < next && end < next);
    const QByteArrayView ending = QByteArrayView(b).sliced(end, next - end);
    FUZZ_CHECK(ending == "\r\n" || ending == "\n" || ending == "\r");
    FUZZ_CHECK(log.lineAt(next - 1) == line);
}

// After an append: the lines the new bytes could have touched.
void checkLinesAfterAppend(const ConsoleLog& log, qsizetype oldSize) {
    FUZZ_CHECK(log.lineCount() >= 1);
    FUZZ_CHECK(log.lineStart(0) == 0);
    FUZZ_CHECK(log.lineAt(log.size()) == log.lineCount() - 1);
    for (qsizetype line = std::max<qsizetype>(0, log.lineAt(oldSize) - 1); line < log.lineCount();
         ++line)
        checkLine(log, line);
}

// The whole index of the log, once the appends of a segment are done.
void checkAllLines(const ConsoleLog& log) {
    FUZZ_CHECK(lineStarts(log) == expectedLineStarts(log.bytes()));
    for (qsizetype line = 0; line < log.lineCount(); ++line) {
        checkLine(log, line);
        for (qsizetype i = log.lineStart(line); i < log.lineEnd(line); ++i)
            FUZZ_CHECK(log.bytes()[i] != '\r' && log.bytes()[i] != '\n');
    }
}

// The bytes of one segment (between two emptyings of the log), appended as they came, gave the
// log `log` and the frames `found`. The same bytes one at a time, and all in one append, must give
// the same frames and the same line index; and each frame must be the one that the frame test and
// frame extraction give on the log cut after the byte that completes it. Each start byte opens at
// most one frame of its kind.
void replaySegment(const ConsoleLog& log, const QList<Frame>& found) {
    const QByteArrayView seg(log.bytes());

    ConsoleLog single;
    protocol::ReplyScanner scanner;
    QList<Frame> frames;
    std::array<qsizetype, kFrameShapes.size()> lastStart{{-1, -1, -1}};
    std::array<qsizetype, kFrameShapes.size()> reportedStart{{-2, -2, -2}};
    for (qsizetype i = 0; i < seg.size(); ++i) {
        single.append(seg.sliced(i, 1));
        const QList<Frame> now = scanner.scan(single.bytes(), i);

        const QByteArrayView cut = seg.first(i + 1);
        QList<Frame> expected;
        for (std::size_t k = 0; k < kFrameShapes.size(); ++k) {
            const protocol::FrameShape& s = kFrameShapes[k];
            if (seg[i] == s.start)
                lastStart[k] = i;
            if (protocol::frameTest(cut, s.end) && lastStart[k] >= 0 &&
                reportedStart[k] != lastStart[k]) {
                reportedStart[k] = lastStart[k];
                expected.append(Frame{s.kind, protocol::extractBody(cut, s.start, s.end)});
            }
        }
        FUZZ_CHECK(sameFrames(now, expected));
        frames.append(now);
    }
    FUZZ_CHECK(sameFrames(frames, found));

    protocol::ReplyScanner once;
    FUZZ_CHECK(sameFrames(once.scan(seg, 0), found));

    ConsoleLog whole;
    whole.append(seg);
    checkAllLines(log);
    FUZZ_CHECK(lineStarts(single) == lineStarts(log));
    FUZZ_CHECK(lineStarts(whole) == lineStarts(log));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ConsoleLog log;
    protocol::ReplyScanner scanner;
    protocol::DeviceSettings settings;
    QList<Frame> found;  // frames of the current segment, in arrival order

    std::size_t at = 0;
    while (at < size) {
        const std::uint8_t header = data[at++];
        if (header == kClear) {
            replaySegment(log, found);
            log.clear();
            scanner.reset();
            found.clear();
            FUZZ_CHECK(log.isEmpty() && log.lineCount() == 1 && log.lineStart(0) == 0);
            continue;
        }
        const std::size_t n = std::min<std::size_t>(header, size - at);
        const qsizetype oldSize = log.size();
        log.append(
            QByteArrayView(reinterpret_cast<const char*>(data + at), static_cast<qsizetype>(n)));
        at += n;
        FUZZ_CHECK(log.size() == oldSize + static_cast<qsizetype>(n));
        checkLinesAfterAppend(log, oldSize);

        const QList<Frame> frames = scanner.scan(log.bytes(), oldSize);
        for (const Frame& frame : frames)
            decode(frame, settings);
        found.append(frames);

        // The login prompt counts only at the very end of the log.
        const QByteArray& b = log.bytes();
        const bool prompt =
            b.size() >= 4 && std::all_of(b.end() - 4, b.end(), [](char c) { return c == '-'; });
        FUZZ_CHECK(protocol::promptTest(b) == prompt);
    }
    replaySegment(log, found);
    return 0;
}
