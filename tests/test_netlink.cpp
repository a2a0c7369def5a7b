// Serial ports on another machine: the telnet codec and the address forms on their own, then the
// link against a real ser2net on 127.0.0.1 in front of a pseudo-terminal (the test's own, whose
// other end it reads, or the device simulator's), over raw TCP, telnet with RFC 2217, and both
// inside TLS with certificates made for the test.
#include <sys/stat.h>
#include <termios.h>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "device/devicesession.h"
#include "link/anylink.h"
#include "link/remoteaddress.h"
#include "link/remotelink.h"
#include "link/seriallink.h"
#include "link/telnetcodec.h"
#include "protocol/commandline.h"
#include "support/fixture.h"
#include "support/ptypair.h"
#include "support/ser2net.h"
#include "support/simprocess.h"
#include "support/timerevents.h"
#include "support/toolprocess.h"

#ifndef VELKORTOOLS_PATH
#error "VELKORTOOLS_PATH must name the velkortools executable"
#endif

namespace {

// A file just over the most a file of authorities may hold (sparse: it takes no room).
bool largeFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.resize(Link::kCaFileLimit + 1);
}

}  // namespace

using telnet::Event;

namespace telnet {
// How a failed comparison shows an event.
char* toString(const Event& e) {
    return QTest::toString(e.kind == Event::Negotiation
                               ? QByteArray("IAC ") + QByteArray::number(e.verb) + ' ' +
                                     QByteArray::number(e.option)
                               : "SB " + QByteArray::number(e.option) + ' ' + e.payload.toHex(' '));
}
}  // namespace telnet

Q_DECLARE_METATYPE(QList<Event>)

namespace {

constexpr int kWaitMs = 10000;

QByteArray bytes(std::initializer_list<int> list) {
    QByteArray out;
    for (int b : list)
        out.append(char(b));
    return out;
}

Event said(int verb, int option) {
    return {Event::Negotiation, std::uint8_t(verb), std::uint8_t(option), {}};
}

Event sub(int option, const QByteArray& payload) {
    return {Event::Subnegotiation, 0, std::uint8_t(option), payload};
}

QByteArray allByteValues() {
    QByteArray out;
    for (int i = 0; i < 256; ++i)
        out.append(char(i));
    return out;
}

// Everything the link announces, gathered as the window's receive handler would.
struct Received {
    QByteArray bytes;
    explicit Received(Link& link) {
        QObject::connect(&link, &Link::dataReady, &link,
                         [this, &link] { bytes += link.readAll(); });
    }
};

}  // namespace

class NetLinkTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    TestCertificates certs_;
    bool haveServer_ = false;

    // A ser2net in front of `device` with one connection of each kind, ports in `ports` by name:
    // "tcp", "rfc2217", "tcp+tls", "rfc2217+tls".
    std::unique_ptr<Ser2net> serve(const QString& device, QMap<QString, quint16>* ports) {
        auto server = std::make_unique<Ser2net>();
        const QByteArray ssl = "ssl(key=" + certs_.serverKey.toLocal8Bit() +
                               ",cert=" + certs_.serverPem.toLocal8Bit() + ")";
        const QList<QPair<QString, QByteArray>> stacks{
            {"tcp", "tcp"},
            {"rfc2217", "telnet(rfc2217),tcp"},
            {"tcp+tls", ssl + ",tcp"},
            {"rfc2217+tls", "telnet(rfc2217)," + ssl + ",tcp"}};
        QByteArray yaml;
        QList<quint16> listen;
        int n = 0;
        for (const auto& [scheme, stack] : stacks) {
            const quint16 port = Ser2net::freePort();
            ports->insert(scheme, port);
            listen.append(port);
            yaml += Ser2net::connection("c" + QByteArray::number(n++), stack, port, device);
        }
        const QString where = dir_.filePath(QStringLiteral("s%1").arg(serial_++));
        QDir().mkpath(where);
        if (!server->start(where, yaml, listen))
            return nullptr;
        return server;
    }
    int serial_ = 0;

    static QString url(const QString& scheme, quint16 port) {
        return QStringLiteral("%1://127.0.0.1:%2").arg(scheme).arg(port);
    }

  private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        haveServer_ = !Ser2net::program().isEmpty() && TestCertificates::available();
        if (haveServer_)
            QVERIFY2(certs_.make(dir_.path()), qPrintable(certs_.failure));
        Link::setDefaultCaFile(QString());
    }

    // The stream from the server split into data and commands, the same whether it comes whole
    // or a byte at a time.
    void decoder_data() {
        QTest::addColumn<bool>("binary");
        QTest::addColumn<QByteArray>("wire");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QList<Event>>("events");
        QTest::newRow("plain") << true << QByteArray("OK\r\n") << QByteArray("OK\r\n")
                               << QList<Event>{};
        QTest::newRow("doubled IAC is one 0xff") << true << bytes({'a', 255, 255, 'b', 255, 255})
                                                 << bytes({'a', 255, 'b', 255}) << QList<Event>{};
        QTest::newRow("negotiations between data")
            << true << bytes({'x', 255, 251, 3, 'y', 255, 253, 44, 255, 254, 1}) << QByteArray("xy")
            << QList<Event>{said(251, 3), said(253, 44), said(254, 1)};
        QTest::newRow("com port answer with IAC in its value")
            << true << bytes({255, 250, 44, 101, 0, 0, 255, 255, 1, 255, 240, 'z'})
            << QByteArray("z") << QList<Event>{sub(44, bytes({101, 0, 0, 255, 1}))};
        QTest::newRow("NOP and go-ahead are dropped")
            << true << bytes({'a', 255, 241, 'b', 255, 249}) << QByteArray("ab") << QList<Event>{};
        QTest::newRow("CR NUL without binary mode")
            << false << bytes({'a', '\r', 0, 'b', '\r', '\n'}) << QByteArray("a\rb\r\n")
            << QList<Event>{};
        QTest::newRow("CR NUL in binary mode is data")
            << true << bytes({'a', '\r', 0}) << bytes({'a', '\r', 0}) << QList<Event>{};
        QTest::newRow("broken subnegotiation, then a command")
            << true << bytes({255, 250, 44, 7, 255, 251, 3, 'q'}) << QByteArray("q")
            << QList<Event>{said(251, 3)};
    }
    void decoder() {
        QFETCH(bool, binary);
        QFETCH(QByteArray, wire);
        QFETCH(QByteArray, data);
        QFETCH(QList<Event>, events);
        telnet::Decoder whole;
        whole.setBinary(binary);
        const telnet::Decoder::Result r = whole.feed(wire);
        QCOMPARE(r.data, data);
        QCOMPARE(r.events, events);

        telnet::Decoder bytewise;
        bytewise.setBinary(binary);
        QByteArray gathered;
        QList<Event> found;
        for (const char c : wire) {
            const telnet::Decoder::Result part = bytewise.feed(QByteArray(1, c));
            gathered += part.data;
            found += part.events;
        }
        QCOMPARE(gathered, data);
        QCOMPARE(found, events);
    }

    // Data on its way out: IAC doubled; a lone CR as CR NUL unless in binary mode. Whatever goes
    // out decodes to what went in.
    void escaping_data() {
        QTest::addColumn<bool>("binary");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("wire");
        QTest::newRow("IAC") << true << bytes({1, 255, 2, 255})
                             << bytes({1, 255, 255, 2, 255, 255});
        QTest::newRow("lone CR, binary") << true << QByteArray("a\rb\r") << QByteArray("a\rb\r");
        QTest::newRow("lone CR, text")
            << false << QByteArray("a\rb\r\n\r") << bytes({'a', '\r', 0, 'b', '\r', '\n', '\r', 0});
    }
    void escaping() {
        QFETCH(bool, binary);
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, wire);
        QCOMPARE(telnet::escapeData(data, binary), wire);
        telnet::Decoder back;
        back.setBinary(binary);
        QCOMPARE(back.feed(wire).data, data);
    }

    // The client's side of the negotiation against what servers say: the greeting of ser2net 4
    // (as it sends it), a server that refuses the COM port option, and options nobody asked for.
    void negotiation_data() {
        QTest::addColumn<QList<Event>>("server");
        QTest::addColumn<QByteArray>("replies");  // everything the client answers, in order
        QTest::addColumn<bool>("comPort");        // the COM port option is agreed
        QTest::addColumn<bool>("comPortRefused");
        QTest::addColumn<bool>("binary");  // binary both ways
        QTest::newRow("ser2net greeting")
            << QList<Event>{said(251, 3), said(253, 3), said(251, 1),  said(254, 1),
                            said(253, 0), said(251, 0), said(253, 44), said(253, 3)}
            << bytes({255, 254, 1}) << true << false << true;
        QTest::newRow("COM port refused") << QList<Event>{said(254, 44), said(253, 0), said(251, 0)}
                                          << QByteArray() << false << true << true;
        QTest::newRow("options nobody asked for")
            << QList<Event>{said(253, 24), said(251, 31), said(253, 24)}
            << bytes({255, 252, 24, 255, 254, 31, 255, 252, 24}) << false << false << false;
        QTest::newRow("binary withdrawn")
            << QList<Event>{said(251, 0), said(253, 0), said(252, 0), said(252, 0)}
            << bytes({255, 254, 0}) << false << false << false;
    }
    void negotiation() {
        QFETCH(QList<Event>, server);
        QFETCH(QByteArray, replies);
        QFETCH(bool, comPort);
        QFETCH(bool, comPortRefused);
        QFETCH(bool, binary);
        telnet::Negotiator n;
        const QByteArray opening = n.opening(true);
        for (const int option : {0, 3, 44})
            QVERIFY(opening.contains(bytes({255, 251, option})));
        for (const int option : {0, 3})
            QVERIFY(opening.contains(bytes({255, 253, option})));
        QByteArray answered;
        for (const Event& e : server)
            answered += n.answer(e.verb, e.option);
        QCOMPARE(answered, replies);
        QCOMPARE(n.local(telnet::ComPort), comPort);
        QCOMPARE(n.refusedLocal(telnet::ComPort), comPortRefused);
        QCOMPARE(n.local(telnet::Binary) && n.remote(telnet::Binary), binary);
    }

    // The forms a network port is typed in; anything else is refused with the reason, and a
    // device path is not taken for one.
    void addresses_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("comPort");
        QTest::addColumn<bool>("tls");
        QTest::addColumn<QString>("hostPort");  // or a part of the reason
        QTest::newRow("rfc2217") << "rfc2217://pump-house.example:2001" << true << true << false
                                 << "pump-house.example:2001";
        QTest::newRow("tcp") << "tcp://10.0.0.7:4001" << true << false << false << "10.0.0.7:4001";
        QTest::newRow("rfc2217+tls, IPv6")
            << "RFC2217+TLS://[fe80::1%eth0]:3000" << true << true << true << "[fe80::1%eth0]:3000";
        QTest::newRow("tcp+tls") << "tcp+tls://localhost:65535" << true << false << true
                                 << "localhost:65535";
        QTest::newRow("no port") << "tcp://host" << false << false << false << "port";
        QTest::newRow("port 0") << "tcp://host:0" << false << false << false << "1 to 65535";
        QTest::newRow("port too big")
            << "rfc2217://host:65536" << false << false << false << "1 to 65535";
        QTest::newRow("no host") << "tcp://:4000" << false << false << false << "host";
        QTest::newRow("bare IPv6") << "tcp://fe80::1:4000" << false << false << false << "brackets";
        QTest::newRow("a path after it")
            << "tcp://host:4000/x" << false << false << false << "1 to 65535";
        QTest::newRow("user in it")
            << "tcp://me@host:4000" << false << false << false << "character";
    }
    void addresses() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(bool, comPort);
        QFETCH(bool, tls);
        QFETCH(QString, hostPort);
        QVERIFY(isRemoteAddress(text));
        QString why;
        const std::optional<RemoteAddress> a = parseRemoteAddress(text, &why);
        QCOMPARE(a.has_value(), valid);
        if (valid) {
            QCOMPARE(a->comPort, comPort);
            QCOMPARE(a->tls, tls);
            QCOMPARE(a->hostPort(), hostPort);
            return;
        }
        QVERIFY2(why.contains(hostPort), qPrintable(why));
        // Opened, it fails before anything is sent, naming what was typed and why.
        AnyLink link;
        link.setPath(text);
        try {
            link.open();
            QFAIL("opened");
        } catch (const VelkorError& e) {
            const QString message = QString::fromStdString(e.what());
            QVERIFY2(message.startsWith("Could not connect to " + text + '\n'), e.what());
            QVERIFY2(message.contains(why), e.what());
        }
        QVERIFY(!isRemoteAddress(QStringLiteral("/dev/ttyACM0")));
        QVERIFY(notSerialReason(text).isEmpty());  // the window's check lets it through
    }

    // Bytes both ways through each kind of port, every byte value included (IAC among them):
    // the device end receives exactly what was written and the tool exactly what the device
    // sent. Telnet ports are set to 115200 8N1 without flow control by the RFC 2217 request,
    // though ser2net opened them at 9600.
    // Opened without waiting (startOpen()), the link ends in the same state: told by opened()
    // from the event loop, the port set up, the bytes as they were.
    void bytesBothWays_data() {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<bool>("told");
        QTest::newRow("tcp") << "tcp" << false;
        QTest::newRow("rfc2217") << "rfc2217" << false;
        QTest::newRow("tcp+tls") << "tcp+tls" << false;
        QTest::newRow("rfc2217+tls") << "rfc2217+tls" << false;
        QTest::newRow("tcp, without waiting") << "tcp" << true;
        QTest::newRow("rfc2217+tls, without waiting") << "rfc2217+tls" << true;
    }
    void bytesBothWays() {
        if (!haveServer_)
            QSKIP("ser2net or openssl is not installed");
        QFETCH(QString, scheme);
        QFETCH(bool, told);
        PtyPair pty;
        QVERIFY(pty.ok());
        QMap<QString, quint16> ports;
        const auto server = serve(pty.slavePath(), &ports);
        QVERIFY(server);

        AnyLink link;
        link.setCaFile(certs_.caPem);
        link.setPath(url(scheme, ports[scheme]));
        QSignalSpy opened(&link, &Link::opened);
        QSignalSpy written(&link, &Link::written);
        Received received(link);
        if (told) {
            QSignalSpy failed(&link, &Link::openFailed);
            link.startOpen();
            QVERIFY(link.isOpening());
            QCOMPARE(opened.size(), 0);  // told from the event loop
            QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 1, kWaitMs);
            QCOMPARE(failed.size(), 0);
            QVERIFY(!link.isOpening());
        } else {
            link.open();
        }
        QVERIFY(link.isOpen());
        QVERIFY(link.isRemote());
        QCOMPARE(opened.size(), 1);

        const QByteArray out = protocol::commandLine("setread") + allByteValues() + "\r" +
                               bytes({255, 255, 13, 0}) + allByteValues();
        QCOMPARE(link.write(out), out.size());
        QCOMPARE(written.size(), 1);
        QByteArray atDevice;
        QTRY_VERIFY_WITH_TIMEOUT((atDevice += pty.read(20, 200)).size() >= out.size(), kWaitMs);
        QCOMPARE(atDevice, out);
        QTRY_COMPARE_WITH_TIMEOUT(link.waiting(), 0, kWaitMs);
        QCOMPARE(link.delivered(), out.size());

        const QByteArray back = allByteValues() + "OK\r\n" + bytes({255, 255, 13, 0});
        pty.write(back);
        QTRY_COMPARE_WITH_TIMEOUT(received.bytes.size(), back.size(), kWaitMs);
        QCOMPARE(received.bytes, back);

        termios t{};
        QCOMPARE(::tcgetattr(pty.masterFd(), &t), 0);
        if (scheme.startsWith("rfc2217")) {
            QCOMPARE(::cfgetospeed(&t), speed_t(B115200));
            QCOMPARE(::cfgetispeed(&t), speed_t(B115200));
        } else {
            QCOMPARE(::cfgetospeed(&t), speed_t(B9600));  // raw ports stay as the server set them
        }
        QCOMPARE(t.c_cflag & CSIZE, tcflag_t(CS8));
        QCOMPARE(t.c_cflag & (PARENB | CSTOPB | CRTSCTS), tcflag_t(0));
        QCOMPARE(t.c_iflag & (IXON | IXOFF), tcflag_t(0));

        QSignalSpy closed(&link, &Link::closed);
        link.close();
        QCOMPARE(closed.size(), 1);
        QVERIFY(!link.isOpen());
        QCOMPARE(link.write("x"), -1);
    }

    // The conversation over the network as over a cable: the device simulator behind ser2net
    // answers the settings read, and received exactly the command.
    void sessionRoundTrip() {
        if (!haveServer_)
            QSKIP("ser2net or openssl is not installed");
        Sim sim;
        QVERIFY2(sim.start(dir_.path(), "roundtrip", {"--seed", "5"}), qPrintable(sim.failure));
        QMap<QString, quint16> ports;
        const auto server = serve(sim.path, &ports);
        QVERIFY(server);
        DeviceSession session;
        session.link().setCaFile(certs_.caPem);
        session.open(url("rfc2217+tls", ports["rfc2217+tls"]));
        QSignalSpy settings(&session, &DeviceSession::settingsReceived);
        session.send(protocol::commandLine("setread"));
        QTRY_COMPARE_WITH_TIMEOUT(settings.size(), 1, kWaitMs);
        QVERIFY(!session.settings().NAME.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(sim.receivedEscaped().value_or("").contains("setread\\r\\n"),
                                 kWaitMs);
        QCOMPARE(*sim.receivedEscaped(), QByteArray("setread\\r\\n"));
    }

    // Whatever ends the connection ends the link once, as an unplugged device does, with the
    // server named: ser2net killed, the device behind it gone (ser2net closes the connection),
    // ser2net frozen so that the keep-alive goes unanswered.
    void lostConnection_data() {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("said");
        QTest::newRow("server killed") << "rfc2217"
                                       << "kill"
                                       << "closed the connection";
        QTest::newRow("server killed, TLS") << "tcp+tls"
                                            << "kill"
                                            << "closed the connection";
        QTest::newRow("device gone") << "rfc2217"
                                     << "unplug"
                                     << "closed the connection";
        QTest::newRow("device gone, raw") << "tcp"
                                          << "unplug"
                                          << "closed the connection";
        QTest::newRow("server frozen") << "rfc2217"
                                       << "freeze"
                                       << "did not answer";
    }
    void lostConnection() {
        if (!haveServer_)
            QSKIP("ser2net or openssl is not installed");
        QFETCH(QString, scheme);
        QFETCH(QString, how);
        QFETCH(QString, said);
        PtyPair pty;
        QVERIFY(pty.ok());
        QMap<QString, quint16> ports;
        const auto server = serve(pty.slavePath(), &ports);
        QVERIFY(server);
        DeviceSession session;
        session.link().setCaFile(certs_.caPem);
        session.link().setKeepAliveMs(800);
        session.open(url(scheme, ports[scheme]));
        QSignalSpy lost(&session, &DeviceSession::linkLost);
        QSignalSpy closed(&session.link(), &Link::closed);

        // Alive and quiet for several keep-alive periods: the server answers, the link stays.
        session.send(protocol::commandLine("outs"));
        QByteArray atDevice;
        QTRY_VERIFY_WITH_TIMEOUT((atDevice += pty.read(20, 100)).contains("outs"), kWaitMs);
        pty.write("OK\r\n");
        QTest::qWait(2500);
        QVERIFY(session.isOpen());
        QCOMPARE(lost.size(), 0);

        if (how == "kill")
            server->signal(SIGKILL);
        else if (how == "unplug")
            pty.closeMaster();
        else
            server->signal(SIGSTOP);
        QTRY_COMPARE_WITH_TIMEOUT(lost.size(), 1, kWaitMs);
        const QString reason = lost.first().first().toString();
        QVERIFY2(reason.contains(QStringLiteral("127.0.0.1:%1").arg(ports[scheme])),
                 qPrintable(reason));
        QVERIFY2(reason.contains(said), qPrintable(reason));
        QVERIFY(!session.isOpen());
        QCOMPARE(closed.size(), 0);  // a loss, not a close by its user
        QTest::qWait(300);
        QCOMPARE(lost.size(), 1);
    }

    // Connections that cannot be made fail at open, with the reason, and leave the link closed.
    void openFailures_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("caFile");  // "ca", "other" or none
        QTest::addColumn<QString>("said");
        QTest::addColumn<bool>("told");  // opened without waiting: the same reason, told
        QTest::newRow("refused") << "tcp://127.0.0.1:%refused"
                                 << ""
                                 << "Connection refused" << false;
        QTest::newRow("refused, without waiting") << "tcp://127.0.0.1:%refused"
                                                  << ""
                                                  << "Connection refused" << true;
        QTest::newRow("no address, without waiting") << "tcp://"
                                                     << ""
                                                     << "" << true;
        QTest::newRow("certificate of an unknown authority, without waiting")
            << "tcp+tls://127.0.0.1:%tcp+tls"
            << ""
            << "TLS: certificate not trusted" << true;
        QTest::newRow("CA file missing, without waiting") << "tcp+tls://127.0.0.1:%tcp+tls"
                                                          << "missing"
                                                          << "cannot read the CA file" << true;
        QTest::newRow("name not found") << "rfc2217://no-such-host.invalid:2001"
                                        << ""
                                        << "name not found" << false;
        QTest::newRow("certificate of an unknown authority")
            << "tcp+tls://127.0.0.1:%tcp+tls"
            << ""
            << "TLS: certificate not trusted" << false;
        QTest::newRow("certificate of another authority")
            << "rfc2217+tls://127.0.0.1:%rfc2217+tls"
            << "other"
            << "TLS: certificate not trusted" << false;
        QTest::newRow("CA file missing") << "tcp+tls://127.0.0.1:%tcp+tls"
                                         << "missing"
                                         << "cannot read the CA file" << false;
        QTest::newRow("CA file too large") << "tcp+tls://127.0.0.1:%tcp+tls"
                                           << "large"
                                           << "cannot read the CA file" << false;
    }
    void openFailures() {
        if (!haveServer_)
            QSKIP("ser2net or openssl is not installed");
        QFETCH(QString, path);
        QFETCH(QString, caFile);
        QFETCH(QString, said);
        QFETCH(bool, told);
        PtyPair pty;
        QVERIFY(pty.ok());
        QMap<QString, quint16> ports;
        const auto server = serve(pty.slavePath(), &ports);
        QVERIFY(server);
        ports.insert("refused", Ser2net::freePort());
        const qsizetype mark = path.indexOf('%');
        if (mark >= 0)
            path = path.left(mark) + QString::number(ports[path.mid(mark + 1)]);
        AnyLink link;
        if (caFile == "large")
            QVERIFY(largeFile(dir_.filePath("large.pem")));
        link.setCaFile(caFile == "ca"        ? certs_.caPem
                       : caFile == "other"   ? certs_.otherCaPem
                       : caFile == "missing" ? dir_.filePath("none.pem")
                       : caFile == "large"   ? dir_.filePath("large.pem")
                                             : QString());
        link.setPath(path);
        QSignalSpy opened(&link, &Link::opened);
        QSignalSpy failed(&link, &Link::openFailed);
        QString message;
        if (told) {
            link.startOpen();
            QCOMPARE(failed.size(), 0);  // told from the event loop, never before
            QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, kWaitMs);
            message = failed.first().first().toString();
            QVERIFY(!link.isOpening());
        } else {
            try {
                link.open();
            } catch (const VelkorError& e) {
                message = QString::fromStdString(e.what());
            }
            QCOMPARE(failed.size(), 0);
        }
        QVERIFY2(message.startsWith("Could not connect to " + path + '\n'), qPrintable(message));
        QVERIFY2(message.contains(said), qPrintable(message));
        if (caFile == "large")
            QVERIFY2(
                message.contains(QString("more than the %1 bytes allowed").arg(Link::kCaFileLimit)),
                qPrintable(message));
        QVERIFY(!link.isOpen());
        QCOMPARE(opened.size(), 0);
        QCOMPARE(pty.read(20, 200), QByteArray());  // nothing reached the device
    }

    // A server that takes the connection and then says nothing: the open gives up after 5 s with
    // the reason. Timers are served meanwhile, and an open asked for by one of them is refused
    // rather than started a second time. Opened without waiting, the same reason is told; closed
    // while it is on its way, nothing is told, then or later.
    void silentServer_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("waits") << "waits";
        QTest::newRow("without waiting") << "told";
        QTest::newRow("without waiting, closed meanwhile") << "closed";
    }
    void silentServer() {
        QFETCH(QString, how);
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        AnyLink link;
        const QString port = url("rfc2217", silent.serverPort());
        link.setPath(port);
        QSignalSpy opened(&link, &Link::opened);
        QSignalSpy failed(&link, &Link::openFailed);
        QString second;
        QTimer::singleShot(200, &link, [&] {
            try {
                link.open();
                second = QStringLiteral("opened");
            } catch (const VelkorError& e) {
                second = QString::fromStdString(e.what());
            }
            if (how == "closed")
                link.close();
        });
        QString message;
        if (how == "waits") {
            try {
                link.open();
            } catch (const VelkorError& e) {
                message = QString::fromStdString(e.what());
            }
            QCOMPARE(failed.size(), 0);
        } else {
            link.startOpen();
            if (how == "told") {
                QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, kWaitMs);
                message = failed.first().first().toString();
            } else {
                QTRY_VERIFY_WITH_TIMEOUT(!second.isEmpty(), kWaitMs);
                QVERIFY(!link.isOpening());
                // Past the deadline the open had: nothing comes of it.
                QTest::qWait(RemoteLink::kOpenTimeoutMs + 1000);
                QCOMPARE(failed.size(), 0);
            }
        }
        if (how != "closed")
            QCOMPARE(message, QStringLiteral("Could not connect to %1\nNo answer within 5 s.")
                                  .arg(port)
                                  .arg(silent.serverPort()));
        QCOMPARE(second,
                 QStringLiteral("Still connecting to 127.0.0.1:%1; try again once that is over.")
                     .arg(silent.serverPort()));
        QVERIFY(!link.isOpen());
        QVERIFY(!link.isOpening());
        QCOMPARE(opened.size(), 0);
    }

    // A device end that stops reading holds the bytes back without losing any and without
    // losing the link, keep-alive and all: a little that the server's buffers take whole (the
    // keep-alive's request then waits behind it there), and more than they take, which the writer
    // hears of as a stall. Once the device reads again everything arrives, in order.
    void slowRemoteReader_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("stalls");
        QTest::newRow("within the buffers") << 100 * 1000 << false;
        QTest::newRow("beyond them") << 12 * 1024 * 1024 << true;
    }
    void slowRemoteReader() {
        if (!haveServer_)
            QSKIP("ser2net or openssl is not installed");
        QFETCH(int, size);
        QFETCH(bool, stalls);
        PtyPair pty;
        QVERIFY(pty.ok());
        QMap<QString, quint16> ports;
        const auto server = serve(pty.slavePath(), &ports);
        QVERIFY(server);
        AnyLink link;
        link.setKeepAliveMs(800);
        link.setPath(url("rfc2217", ports["rfc2217"]));
        link.open();
        QSignalSpy stalled(&link, &Link::writeStalled);
        QSignalSpy resumed(&link, &Link::writeResumed);
        QSignalSpy vanished(&link, &Link::vanished);

        QByteArray out;
        for (int i = 0; out.size() < size; ++i)
            out += QByteArray::number(i).rightJustified(10, '0') + char(255) + "\r\n";
        QCOMPARE(link.write(out), out.size());
        if (stalls)
            QTRY_VERIFY_WITH_TIMEOUT(stalled.size() >= 1, 15000);
        else
            QTest::qWait(2500);  // several keep-alive periods
        QVERIFY2(link.isOpen(), qPrintable(vanished.value(0).value(0).toString()));
        QCOMPARE(vanished.size(), 0);

        QByteArray atDevice;
        QElapsedTimer t;
        t.start();
        while (atDevice.size() < out.size() && t.elapsed() < 60000)
            atDevice += pty.read(50, 500);
        QCOMPARE(atDevice.size(), out.size());
        QVERIFY(atDevice == out);
        QTRY_COMPARE_WITH_TIMEOUT(link.waiting(), 0, kWaitMs);
        QCOMPARE(resumed.size(), stalled.size() > 0 ? 1 : 0);
        // Quiet again with the server answering its keep-alives: the link stays.
        QTest::qWait(2000);
        QVERIFY(link.isOpen());
        QCOMPARE(vanished.size(), 0);
    }

    // A quiet link with port settings sleeps until its keep-alive is due: no timer runs between,
    // and it still carries what is written afterwards.
    void quietLinkSleepsUntilTheKeepAlive() {
        if (!haveServer_)
            QSKIP("ser2net or openssl is not installed");
        PtyPair pty;
        QVERIFY(pty.ok());
        QMap<QString, quint16> ports;
        const auto server = serve(pty.slavePath(), &ports);
        QVERIFY(server);
        AnyLink link;
        link.setKeepAliveMs(60000);
        link.setPath(url("rfc2217", ports["rfc2217"]));
        link.open();
        QCOMPARE(link.write("outs\r"), 5);
        QByteArray atDevice;
        QTRY_VERIFY_WITH_TIMEOUT((atDevice += pty.read(20, 100)) == "outs\r", kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(link.waiting(), 0, kWaitMs);
        QTest::qWait(1000);  // the last looks at the acknowledgements
        QCOMPARE(timerEventsWhileIdle(1500), 0);
        QVERIFY(link.isOpen());
        QCOMPARE(link.write("ver\r"), 4);
        atDevice.clear();
        QTRY_VERIFY_WITH_TIMEOUT((atDevice += pty.read(20, 100)) == "ver\r", kWaitMs);
    }

    // The window takes a network port typed into its port box as it takes a device path: it
    // connects, remembers it among the recent ports, sends the console's line through it, and
    // shows a lost connection with the server named. One it cannot reach is an error box with
    // the reason, and the window stays disconnected.
    void windowTakesANetworkPort() {
        if (!haveServer_)
            QSKIP("ser2net or openssl is not installed");
        WindowFixture f;
        QMap<QString, quint16> ports;
        const auto server = serve(f.device.slavePath(), &ports);
        QVERIFY(server);
        const QString port = url("rfc2217", ports["rfc2217"]);
        auto* box = control<PortComboBox>(f.w(), "ComBox");
        box->setEditText(port);
        QVERIFY(f.connect());
        QCOMPARE(control<QLabel>(f.w(), "Status")->text(), QStringLiteral("Status: connected"));
        QCOMPARE(box->recent().value(0), port);
        control<QComboBox>(f.w(), "ComboBox")->setEditText(QStringLiteral("VERSION"));
        control<QPushButton>(f.w(), "SendBtn")->click();
        QByteArray atDevice;
        QTRY_COMPARE_WITH_TIMEOUT(atDevice += f.device.read(20, 100), QByteArray("VERSION\r"),
                                  kWaitMs);
        f.say("Velkor 2.1\r\n");
        QVERIFY(f.w().log().bytes().endsWith("Velkor 2.1\r\n"));

        server->signal(SIGKILL);
        QTRY_COMPARE_WITH_TIMEOUT(control<QLabel>(f.w(), "Status")->text(),
                                  QStringLiteral("Status: disconnected"), kWaitMs);
        const QString shown = f.w().statusBar()->currentMessage();
        QVERIFY2(shown.contains(port) &&
                     shown.contains(QStringLiteral("127.0.0.1:%1 closed").arg(ports["rfc2217"])),
                 qPrintable(shown));
        QCOMPARE(f.dialogs.kinds(), QStringList());

        // The server is gone: the next connect is refused, with the reason.
        QVERIFY(!f.connect());
        QCOMPARE(f.dialogs.kinds(), QStringList{QStringLiteral("message")});
        const QString error = f.dialogs.last(QStringLiteral("message"))->text;
        QVERIFY2(error.startsWith("Could not connect to " + port + "\n") &&
                     error.contains("Connection refused"),
                 qPrintable(error));
        QCOMPARE(control<QLabel>(f.w(), "Status")->text(), QStringLiteral("Status: disconnected"));
    }

    // A file of authorities that cannot be used is refused before anything starts, by the
    // command line and by the window alike, with the reason: a pipe no program writes would hold
    // the open of every TLS port, /dev/zero would be read without end.
    void caOptionRefused_data() {
        QTest::addColumn<QString>("ca");  // a name in the test's folder, or a device's path
        QTest::addColumn<bool>("window");
        QTest::addColumn<QString>("said");
        for (const bool window : {false, true}) {
            const char* mode = window ? "window: " : "command line: ";
            QTest::addRow("%sa pipe", mode)
                << "ca.fifo" << window << "not a file but a pipe, a device or a socket";
            QTest::addRow("%s/dev/zero", mode)
                << "/dev/zero" << window << "not a file but a pipe, a device or a socket";
            QTest::addRow("%stoo large", mode)
                << "large.pem" << window
                << QString("more than the %1 bytes allowed").arg(Link::kCaFileLimit);
            QTest::addRow("%sno certificate", mode)
                << "empty.pem" << window << "holds no certificate";
        }
    }
    void caOptionRefused() {
        QFETCH(QString, ca);
        QFETCH(bool, window);
        QFETCH(QString, said);
        const QString fifo = dir_.filePath("ca.fifo");
        if (!QFileInfo::exists(fifo))
            QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(largeFile(dir_.filePath("large.pem")));
        QVERIFY(writeFile(dir_.filePath("empty.pem"), "no certificate here\n"));
        const QString path = ca.startsWith('/') ? ca : dir_.filePath(ca);
        const QString profile = dir_.filePath("changed.json");
        QVERIFY(writeFile(profile, changedProfile()));
        const Outcome o =
            window ? tool({"--ca", path}, 60000, {{"QT_QPA_PLATFORM", "offscreen"}})
                   : tool({"--ca", path, "--port", "tcp+tls://127.0.0.1:1", "--compare", profile});
        QVERIFY2(o.code == 1, qPrintable(o.all()));
        QVERIFY2(o.err.startsWith("velkortools: TLS: cannot read the CA file " + path.toUtf8()) ||
                     o.err.startsWith("velkortools: TLS: the CA file " + path.toUtf8()),
                 o.err.constData());
        QVERIFY2(o.all().contains(said), qPrintable(o.all()));
        QCOMPARE(o.err.count('\n'), 1);
    }

    // The command line over the network, with the authority given once by --ca: a clone onto a
    // device behind ser2net over TLS, confirmed by read-back; and ser2net stopped half-way
    // through an apply, which ends the run as a device that went away, naming the server.
    void commandLine() {
        if (!haveServer_)
            QSKIP("ser2net or openssl is not installed");
        Sim sim;
        QVERIFY2(sim.start(dir_.path(), "cli", {"--seed", "7"}), qPrintable(sim.failure));
        QMap<QString, quint16> ports;
        auto server = serve(sim.path, &ports);
        QVERIFY(server);
        const QString profile = dir_.filePath("changed.json");
        QVERIFY(writeFile(profile, changedProfile()));
        const QString port = url("rfc2217+tls", ports["rfc2217+tls"]);

        QProcess tool;
        tool.setProgram(VELKORTOOLS_PATH);
        tool.setArguments(
            {"--port", port, "--ca", certs_.caPem, "--apply-config", profile, "--yes", "--json"});
        tool.start();
        QVERIFY(tool.waitForFinished(60000));
        const QByteArray err = tool.readAllStandardError();
        QVERIFY2(tool.exitCode() == 0, err.constData());
        const QJsonObject report = QJsonDocument::fromJson(tool.readAllStandardOutput()).object();
        QCOMPARE(report.value("ok").toBool(), true);
        QCOMPARE(report.value("fields").toArray().size(), kChangedItems);
        for (const QJsonValue& field : report.value("fields").toArray())
            QVERIFY(field.toObject().value("confirmed").toBool());
        QCOMPARE(sim.settingCommands().size(), kChangedCommands);

        // Without the authority the same server is refused.
        tool.setArguments({"--port", port, "--compare", profile});
        tool.start();
        QVERIFY(tool.waitForFinished(60000));
        QCOMPARE(tool.exitCode(), 4);
        QVERIFY2(tool.readAllStandardError().contains("TLS: certificate not trusted"),
                 "refused without the reason");

        // A slow device: ser2net is stopped after the first commands of the apply.
        Sim slow;
        QVERIFY2(slow.start(dir_.path(), "slow", {"--seed", "8", "--baud", "1200"}),
                 qPrintable(slow.failure));
        QMap<QString, quint16> slowPorts;
        server = serve(slow.path, &slowPorts);
        QVERIFY(server);
        const QString slowPort = url("rfc2217", slowPorts["rfc2217"]);
        tool.setArguments({"--port", slowPort, "--apply-config", profile, "--yes", "--json"});
        tool.start();
        QTRY_VERIFY_WITH_TIMEOUT(slow.settingCommands().size() >= 3, 30000);
        server->signal(SIGKILL);
        QVERIFY(tool.waitForFinished(30000));
        QCOMPARE(tool.exitCode(), 4);
        const QJsonObject cut = QJsonDocument::fromJson(tool.readAllStandardOutput()).object();
        QCOMPARE(cut.value("ok").toBool(true), false);
        QVERIFY2(cut.value("error").toString().contains(
                     QStringLiteral("127.0.0.1:%1").arg(slowPorts["rfc2217"])),
                 qPrintable(cut.value("error").toString()));
        QVERIFY(!cut.contains("fields"));
        QVERIFY(cut.value("sent").toInt() < kChangedCommands);
    }
};

QTEST_MAIN(NetLinkTest)
#include "test_netlink.moc"
