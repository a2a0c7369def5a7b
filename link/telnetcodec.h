#pragma once

#include <QByteArray>
#include <QList>
#include <array>
#include <cstdint>

// Telnet as a serial line over the network needs it: data with IAC escaped, option negotiation,
// and the COM port control option (RFC 2217) that sets the remote port's line. Bytes in, bytes
// out: no sockets here.
namespace telnet {

enum Byte : std::uint8_t {
    SE = 240,
    NOP = 241,
    SB = 250,
    WILL = 251,
    WONT = 252,
    DO = 253,
    DONT = 254,
    IAC = 255,
};

enum Option : std::uint8_t {
    Binary = 0,
    Echo = 1,
    SuppressGoAhead = 3,
    ComPort = 44,
};

// The commands of the COM port option as the client sends them; the server answers each with
// the same code plus kServerOffset.
enum ComPortCommand : std::uint8_t {
    SetBaudRate = 1,
    SetDataSize = 2,
    SetParity = 3,
    SetStopSize = 4,
    SetControl = 5,
    NotifyLineState = 6,
    NotifyModemState = 7,
    FlowControlSuspend = 8,
    FlowControlResume = 9,
    SetLineStateMask = 10,
    SetModemStateMask = 11,
    PurgeData = 12,
};
constexpr std::uint8_t kServerOffset = 100;

// Values of the COM port commands.
constexpr std::uint8_t kParityNone = 1;
constexpr std::uint8_t kStopBitsOne = 1;
constexpr std::uint8_t kControlRequestFlow = 0;  // asks for the flow control in use
constexpr std::uint8_t kControlNoFlow = 1;
constexpr std::uint8_t kControlNoInboundFlow = 14;
constexpr std::uint8_t kPurgeBoth = 3;
// Line-state notices for a break and for overrun, parity and framing errors; modem-state notices
// for every line and every change.
constexpr std::uint8_t kLineStateMask = 0x1e;
constexpr std::uint8_t kModemStateMask = 0xff;

// Data for the wire: every IAC doubled. Without binary mode a carriage return not followed by a
// line feed goes as CR NUL, as the network virtual terminal wants it.
QByteArray escapeData(const QByteArray& data, bool binary);
// IAC `verb` `option`.
QByteArray command(std::uint8_t verb, std::uint8_t option);
// IAC SB `option` `payload` IAC SE, with IAC in the payload doubled.
QByteArray subnegotiation(std::uint8_t option, const QByteArray& payload);
// A COM port command with its value.
QByteArray comPort(std::uint8_t command, const QByteArray& value);
QByteArray comPort(std::uint8_t command, std::uint8_t value);
// The settings of a serial line for the remote port: `baud` 8N1 without flow control either way,
// notices of line and modem state asked for, and both of the port's buffers purged.
QByteArray comPortSetup(quint32 baud);

// A negotiation or a subnegotiation found in the stream.
struct Event {
    enum Kind { Negotiation, Subnegotiation } kind = Negotiation;
    std::uint8_t verb = 0;  // WILL, WONT, DO or DONT; 0 for a subnegotiation
    std::uint8_t option = 0;
    QByteArray payload;  // a subnegotiation's bytes, IAC undoubled
    bool operator==(const Event& o) const {
        return kind == o.kind && verb == o.verb && option == o.option && payload == o.payload;
    }
};

// Splits what the server sends into data and telnet commands. Keeps its state between calls, so
// a command or an escaped IAC cut over two reads is found whole.
class Decoder {
  public:
    struct Result {
        QByteArray data;
        QList<Event> events;
    };
    // Without binary mode the NUL that follows a carriage return is dropped.
    void setBinary(bool binary) { binary_ = binary; }
    Result feed(const QByteArray& bytes);
    void reset() { *this = Decoder(); }

  private:
    enum class State { Data, Iac, Verb, SbOption, SbData, SbIac };
    // The longest subnegotiation kept; the rest of a longer one is dropped.
    static constexpr qsizetype kMaxPayload = 256;
    State state_ = State::Data;
    std::uint8_t verb_ = 0;
    std::uint8_t sbOption_ = 0;
    QByteArray payload_;
    bool binary_ = false;
    bool afterCr_ = false;
};

// Option negotiation for a client of a serial port server: binary both ways, suppress-go-ahead
// both ways and the COM port option offered; everything else refused. Answers only what changes
// a state, so two sides never argue in a loop.
class Negotiator {
  public:
    // What the client asks for as soon as it is connected.
    QByteArray opening(bool comPort);
    // The reply to a negotiation from the server (possibly nothing).
    QByteArray answer(std::uint8_t verb, std::uint8_t option);
    // The option is in effect on this side (we WILL) or on the server's (it WILL).
    bool local(std::uint8_t option) const { return us_[option].on; }
    bool remote(std::uint8_t option) const { return him_[option].on; }
    // The server refused an option the client asked for.
    bool refusedLocal(std::uint8_t option) const { return us_[option].refused; }

  private:
    struct Side {
        bool on = false;
        bool asked = false;  // a request of ours waits for its answer
        bool refused = false;
    };
    bool wantLocal(std::uint8_t option) const;
    bool wantRemote(std::uint8_t option) const;
    std::array<Side, 256> us_{};
    std::array<Side, 256> him_{};
    bool comPort_ = false;
};

}  // namespace telnet
