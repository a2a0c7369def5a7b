/*
 * Turns bytes into telnet's wire form and back, and keeps the option state of one connection.
 * Outgoing data passes through escapeData(), and the command builders stack on one another, with
 * subnegotiation() framing each COM port command. Incoming bytes go through Decoder::feed(), which
 * yields plain data and events; the verb and option of a Negotiation event are what
 * Negotiator::answer() takes. Nothing is sent from here, so the caller has to write out whatever
 * the builders and the negotiator return. opening() has to come before answer(), because it sets
 * the flag by which wantLocal() accepts the COM port option.
 */
#include "link/telnetcodec.h"

#include <initializer_list>

namespace telnet {

namespace {
QByteArray bytesOf(std::initializer_list<std::uint8_t> list) {
    QByteArray out;
    out.reserve(qsizetype(list.size()));
    for (const std::uint8_t b : list)
        out.append(char(b));
    return out;
}
}  // namespace

QByteArray escapeData(const QByteArray& data, bool binary) {
    QByteArray out;
    // The reserve leaves room for one byte in sixteen to be doubled, so 100 bytes get 110; it is
    // only an estimate, and append() grows the array past it.
    out.reserve(data.size() + data.size() / 16 + 4);
    for (qsizetype i = 0; i < data.size(); ++i) {
        const char c = data[i];
        out.append(c);
        // The cast matters where char is signed: 0xFF would compare as -1 and never equal IAC. In
        // the next branch a CR that ends `data` counts as not followed by a line feed, so a CR LF
        // pair has to come in one call to go out as a pair.
        if (std::uint8_t(c) == IAC)
            out.append(char(IAC));
        else if (!binary && c == '\r' && (i + 1 == data.size() || data[i + 1] != '\n'))
            out.append('\0');
    }
    return out;
}

QByteArray command(std::uint8_t verb, std::uint8_t option) {
    return bytesOf({IAC, verb, option});
}

QByteArray subnegotiation(std::uint8_t option, const QByteArray& payload) {
    QByteArray out = bytesOf({IAC, SB, option});
    // Escaped as binary whatever mode the connection is in: only IAC is doubled, and a payload
    // byte of 13 gets no NUL after it.
    out += escapeData(payload, true);
    out += bytesOf({IAC, SE});
    return out;
}

QByteArray comPort(std::uint8_t command, const QByteArray& value) {
    return subnegotiation(ComPort, char(command) + value);
}

QByteArray comPort(std::uint8_t command, std::uint8_t value) {
    return comPort(command, QByteArray(1, char(value)));
}

QByteArray comPortSetup(quint32 baud) {
    // The rate goes as four bytes, the most significant first: 115200 is 0x0001C200 and becomes 00
    // 01 C2 00.
    const QByteArray rate = bytesOf({std::uint8_t(baud >> 24), std::uint8_t(baud >> 16),
                                     std::uint8_t(baud >> 8), std::uint8_t(baud)});
    return comPort(SetBaudRate, rate) + comPort(SetDataSize, 8) + comPort(SetParity, kParityNone) +
           comPort(SetStopSize, kStopBitsOne) + comPort(SetControl, kControlNoFlow) +
           comPort(SetControl, kControlNoInboundFlow) + comPort(SetLineStateMask, kLineStateMask) +
           comPort(SetModemStateMask, kModemStateMask) + comPort(PurgeData, kPurgeBoth);
}

Decoder::Result Decoder::feed(const QByteArray& bytes) {
    Result r;
    r.data.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char ch = bytes[i];
        const auto b = std::uint8_t(ch);
        switch (state_) {
            case State::Data:
                if (b == IAC) {
                    state_ = State::Iac;
                    break;
                }
                // afterCr_ outlives the call, so a CR that ends one read still swallows the NUL
                // that starts the next.
                if (!binary_ && afterCr_ && b == 0) {
                    afterCr_ = false;  // CR NUL is a carriage return alone
                    break;
                }
                afterCr_ = b == '\r';
                r.data.append(ch);
                break;
            case State::Iac:
                afterCr_ = false;
                if (b == IAC) {
                    r.data.append(ch);
                    state_ = State::Data;
                } else if (b == WILL || b == WONT || b == DO || b == DONT) {
                    verb_ = b;
                    state_ = State::Verb;
                } else if (b == SB) {
                    state_ = State::SbOption;
                } else {
                    state_ = State::Data;  // NOP, GA, data mark ...: nothing to do for a link
                }
                break;
            case State::Verb:
                r.events.append({Event::Negotiation, verb_, b, {}});
                state_ = State::Data;
                break;
            case State::SbOption:
                sbOption_ = b;
                payload_.clear();
                state_ = State::SbData;
                break;
            case State::SbData:
                // Bytes past kMaxPayload are dropped but the state still follows the stream, so
                // the closing IAC SE of an overlong subnegotiation is found and its event carries
                // the first 256 bytes.
                if (b == IAC)
                    state_ = State::SbIac;
                else if (payload_.size() < kMaxPayload)
                    payload_.append(ch);
                break;
            case State::SbIac:
                if (b == IAC) {
                    if (payload_.size() < kMaxPayload)
                        payload_.append(ch);
                    state_ = State::SbData;
                } else if (b == SE) {
                    r.events.append({Event::Subnegotiation, 0, sbOption_, payload_});
                    payload_.clear();
                    state_ = State::Data;
                } else {
                    // IAC and anything else inside a subnegotiation: a broken one; what follows
                    // is read as a command, so the stream finds its way back.
                    payload_.clear();
                    // Stepping back makes the loop read this byte again, now as the one after an
                    // IAC: in IAC SB 44 7 IAC DO 0 the DO gives a Negotiation event and the
                    // subnegotiation gives none. At i = 0 the index passes through -1, which the
                    // signed type allows.
                    state_ = State::Iac;
                    --i;
                }
                break;
        }
    }
    return r;
}

bool Negotiator::wantLocal(std::uint8_t option) const {
    return option == Binary || option == SuppressGoAhead || (option == ComPort && comPort_);
}

bool Negotiator::wantRemote(std::uint8_t option) const {
    return option == Binary || option == SuppressGoAhead;
}

// On a fresh object with `comPort` true this gives WILL 44, WILL 0, DO 0, WILL 3, DO 3. Options
// already on or still awaiting an answer are skipped, so a second call does not repeat them.
QByteArray Negotiator::opening(bool comPort) {
    comPort_ = comPort;
    QByteArray out;
    for (const std::uint8_t option :
         {std::uint8_t(ComPort), std::uint8_t(Binary), std::uint8_t(SuppressGoAhead)}) {
        if (wantLocal(option) && !us_[option].on && !us_[option].asked) {
            us_[option].asked = true;
            out += command(WILL, option);
        }
        if (wantRemote(option) && !him_[option].on && !him_[option].asked) {
            him_[option].asked = true;
            out += command(DO, option);
        }
    }
    return out;
}

QByteArray Negotiator::answer(std::uint8_t verb, std::uint8_t option) {
    Side& us = us_[option];
    Side& him = him_[option];
    switch (verb) {
        case WILL:
            if (him.on)
                return {};
            if (wantRemote(option)) {
                him.on = true;
                // A WILL that answers our own DO closes the exchange and gets no reply; only one
                // the server sent unprompted is confirmed with DO. The DO case below mirrors this
                // with WILL.
                const bool asked = him.asked;
                him.asked = false;
                return asked ? QByteArray() : command(DO, option);
            }
            him.asked = false;
            return command(DONT, option);
        case WONT:
            if (him.on) {
                him.on = false;
                return command(DONT, option);
            }
            him.asked = false;  // our request refused, or a notice: nothing to answer
            return {};
        case DO:
            if (us.on)
                return {};
            if (wantLocal(option)) {
                us.on = true;
                us.refused = false;
                const bool asked = us.asked;
                us.asked = false;
                return asked ? QByteArray() : command(WILL, option);
            }
            us.asked = false;
            return command(WONT, option);
        case DONT:
            if (us.on) {
                us.on = false;
                us.refused = true;
                return command(WONT, option);
            }
            // Only a DONT that meets a pending request counts as a refusal; one for an option
            // never offered leaves `refused` as it was.
            if (us.asked)
                us.refused = true;
            us.asked = false;
            return {};
        default:
            return {};
    }
}

}  // namespace telnet
