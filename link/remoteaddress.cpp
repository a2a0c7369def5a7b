/*
 * Turns the text of a network port into a RemoteAddress and writes its host and port back for
 * messages. One table of schemes serves both the quick test and the full parse, so both recognise
 * the same prefixes, in upper or lower case. The parse takes off the prefix, splits host from
 * port, checks each and fills the result only when both have passed.
 */
#include "link/remoteaddress.h"

#include <QCoreApplication>
#include <QHostAddress>

namespace {

struct Scheme {
    const char* prefix;
    bool comPort;
    bool tls;
};
constexpr Scheme kSchemes[] = {
    {"rfc2217://", true, false},
    {"rfc2217+tls://", true, true},
    {"tcp://", false, false},
    {"tcp+tls://", false, true},
};

const Scheme* schemeOf(const QString& text) {
    for (const Scheme& s : kSchemes)
        if (text.startsWith(QLatin1String(s.prefix), Qt::CaseInsensitive))
            return &s;
    return nullptr;
}

}  // namespace

QString RemoteAddress::hostPort() const {
    // A colon occurs only in an IPv6 host here, so "::1" with port 4000 gives "[::1]:4000", which
    // the parser accepts again after a scheme.
    const QString shownHost =
        host.contains(QLatin1Char(':')) ? QLatin1Char('[') + host + QLatin1Char(']') : host;
    return shownHost + QLatin1Char(':') + QString::number(port);
}

bool isRemoteAddress(const QString& text) {
    return schemeOf(text) != nullptr;
}

std::optional<RemoteAddress> parseRemoteAddress(const QString& text, QString* why) {
    const Scheme* scheme = schemeOf(text);
    // A null why is allowed; on success *why keeps its old value.
    const auto fail = [why](const QString& reason) -> std::optional<RemoteAddress> {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    //: HOST and PORT are placeholders the user replaces; the rest stays as it is.
    const QString form = QCoreApplication::translate(
        "RemoteAddress",
        "Write a network port as rfc2217://HOST:PORT or tcp://HOST:PORT (with +tls after "
        "rfc2217 or tcp for TLS).");
    if (!scheme)
        return fail(form);
    const QString rest = text.mid(qsizetype(qstrlen(scheme->prefix)));
    QString host;
    QString port;
    if (rest.startsWith(QLatin1Char('['))) {
        const qsizetype close = rest.indexOf(QLatin1Char(']'));
        // For "[::1]:4000" close is 4, the host is "::1" and the port starts at index 6.
        if (close < 0 || rest.mid(close + 1, 1) != QLatin1String(":"))
            return fail(form);
        host = rest.mid(1, close - 1);
        port = rest.mid(close + 2);
        QHostAddress address;
        if (!address.setAddress(host) || address.protocol() != QAbstractSocket::IPv6Protocol)
            return fail(QCoreApplication::translate(
                "RemoteAddress", "The address in brackets is not an IPv6 address."));
    } else {
        // The last colon splits, so "::1:4000" leaves "::1" as the host, which the check below
        // refuses for want of brackets.
        const qsizetype colon = rest.lastIndexOf(QLatin1Char(':'));
        if (colon < 0)
            return fail(QCoreApplication::translate("RemoteAddress",
                                                    "The port number is missing after the host."));
        host = rest.left(colon);
        port = rest.mid(colon + 1);
        if (host.contains(QLatin1Char(':')))
            return fail(QCoreApplication::translate(
                "RemoteAddress", "Write an IPv6 address in brackets: [ADDRESS]:PORT."));
    }
    if (host.isEmpty())
        return fail(QCoreApplication::translate("RemoteAddress", "The host is missing."));
    for (const QChar c : host) {
        // A name, an IPv4 address or (in brackets) an IPv6 address: nothing else belongs here.
        if (!(c.isLetterOrNumber() || c == QLatin1Char('.') || c == QLatin1Char('-') ||
              c == QLatin1Char('_') || c == QLatin1Char(':') || c == QLatin1Char('%')))
            return fail(QCoreApplication::translate(
                "RemoteAddress", "The host holds a character no host name has."));
    }
    bool ok = false;
    const uint number = port.toUInt(&ok);
    // The emptiness test must precede port[0]. The digit test refuses "+4000", which toUInt
    // accepts, and the range test keeps 65536 from becoming 0 in the quint16.
    if (port.isEmpty() || !ok || number < 1 || number > 65535 || !port[0].isDigit())
        return fail(QCoreApplication::translate("RemoteAddress",
                                                "The port must be a number from 1 to 65535."));
    RemoteAddress a;
    a.comPort = scheme->comPort;
    a.tls = scheme->tls;
    a.host = host;
    a.port = quint16(number);
    return a;
}
