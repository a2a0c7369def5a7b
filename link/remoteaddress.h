#pragma once

#include <QString>
#include <optional>

// A serial port reached over the network, as the user types it:
//   rfc2217://HOST:PORT      telnet with the COM port option: the tool sets the remote line
//   tcp://HOST:PORT          raw bytes to a port that is already set up
//   rfc2217+tls://HOST:PORT, tcp+tls://HOST:PORT   the same inside TLS
// HOST is a name, an IPv4 address or an IPv6 address in brackets.
struct RemoteAddress {
    bool comPort = false;  // telnet with the COM port option, else raw
    bool tls = false;
    QString host;  // without brackets
    quint16 port = 0;

    // "HOST:PORT", an IPv6 address in brackets: how messages name the other end.
    QString hostPort() const;
};

// The text names a network port (it begins with one of the four schemes), well formed or not.
bool isRemoteAddress(const QString& text);

// The address in `text`, or nothing with *why saying what is wrong with it.
std::optional<RemoteAddress> parseRemoteAddress(const QString& text, QString* why);
