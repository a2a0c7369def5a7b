#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <array>

namespace protocol {

// Field separator inside a framed answer (ASCII RS).
inline constexpr char kFieldSeparator = 30;

enum class FrameKind { Settings, Readings, Numbers };

struct FrameShape {
    FrameKind kind;
    char start;           // the frame begins after the last occurrence of this byte
    char end;             // written four times, followed by a line end of two bytes
    const char* request;  // the command line (without its line end) that asks for the block
};

// True for the bytes that may follow an end marker: CR and LF. An end marker followed by anything
// else is text, as "####" inside a device name is.
inline constexpr bool isLineEndByte(char c) {
    return c == '\r' || c == '\n';
}

inline constexpr std::array<FrameShape, 3> kFrameShapes = {{
    {FrameKind::Settings, '*', '#', "setread"},
    {FrameKind::Readings, '!', '@', "inpread"},
    {FrameKind::Numbers, '^', '&', "numread=1"},
}};

// The index in kFrameShapes of the block a command line asks for (the line without its line
// end), or -1 when it asks for none.
inline int blockAskedBy(QByteArrayView line) {
    for (std::size_t k = 0; k < kFrameShapes.size(); ++k)
        if (line == QByteArrayView(kFrameShapes[k].request))
            return static_cast<int>(k);
    return -1;
}

// True when the text has at least 6 bytes, its last two are each CR or LF, and the four before them
// are all `end`.
bool frameTest(QByteArrayView text, char end);

// True when the text has at least 4 bytes and ends in "----".
bool promptTest(QByteArrayView text);

// The body of the frame that ends `text` (see frameTest): the bytes after the last `start` up to,
// not including, the end marker before the last two bytes. Empty when `start` is absent or nothing
// lies between.
QByteArray extractBody(QByteArrayView text, char start, char end);

// The item an empty field before a separator gives: one space.
inline constexpr char kEmptyItem[] = " ";

// Splits a body at each separator. An empty field before a separator becomes " "; the last field
// is taken as it is, even when empty. n separators always give n + 1 items. With `maxItems` (> 0)
// only the first maxItems items are taken, and the rest of the body is not looked at.
QList<QByteArray> splitBody(QByteArrayView body, qsizetype maxItems = -1);

// The number of items splitBody gives for the whole body.
qsizetype fieldCount(QByteArrayView body);

// The most items the hidden lists of the decoders hold; a longer block is cut there. Nothing reads
// past the 42nd settings field or the 29th reading.
inline constexpr qsizetype kHiddenListLimit = 10000;
// The most slots the number list shows; no device has that many.
inline constexpr qsizetype kNumberListLimit = 1000;

// One framed answer found in the received stream.
struct Frame {
    FrameKind kind;
    QByteArray body;
    // Where it stands in the stream: its start byte, and just after the line end that ends it.
    qsizetype start = -1;
    qsizetype end = -1;
};

// Finds the framed answers in a log that grows by appends, looking only at what each append
// brought (and the few bytes before it), never at the whole log again. A frame counts at the byte
// that completes it (the second byte of the line end after its end marker), so several frames in
// one append are all found, in order. Each start byte opens at most one frame of its kind, and an
// end marker with no start byte since the log began or was emptied is no frame.
class ReplyScanner {
  public:
    // `log` has just grown from `oldSize` bytes to log.size(). Returns the frames completed by the
    // new bytes, in arrival order.
    QList<Frame> scan(QByteArrayView log, qsizetype oldSize);

    // The log was emptied.
    void reset();

  private:
    // Per kind: position of the last start byte seen (-1: none), and that of the start byte of the
    // last frame reported (-2: none yet).
    std::array<qsizetype, 3> lastStart_{{-1, -1, -1}};
    std::array<qsizetype, 3> reportedStart_{{-2, -2, -2}};
};

}  // namespace protocol
