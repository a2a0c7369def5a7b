// How the link hears that its device went away or stopped reading, from events rather than by
// looking every so often: a removed node, a line that hung up, a write queue that does not move.
// An open link with nothing to do runs no timer at all. The line is read while the window's
// thread is busy, up to a limit, and nothing read before a close comes out after it.
#include <QFile>
#include <QFileSystemWatcher>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>
#include <thread>

#include "link/anylink.h"
#include "link/seriallink.h"
#include "link/serialreader.h"
#include "support/ptypair.h"
#include "support/timerevents.h"

namespace {

constexpr int kWaitMs = 20000;

// Lines of ten digits numbered from 0, `size` bytes or a little more: any byte lost, doubled or
// out of order shows.
QByteArray numberedLines(qsizetype size) {
    QByteArray out;
    out.reserve(size + 16);
    for (int i = 0; out.size() < size; ++i)
        out += QByteArray::number(i).rightJustified(10, '0') + "\r\n";
    return out;
}

// A queue the device does not take: more than the pseudo-terminal's buffers hold.
QByteArray manyLines() {
    return numberedLines(512 * 1024);
}

}  // namespace

class LinkWatchTest : public QObject {
    Q_OBJECT
  private slots:
    // The device's node goes (the link to it removed, as udev removes an unplugged device's
    // names); another file coming and going beside it changes nothing.
    void removedNode() {
        PtyPair pty;
        QVERIFY(pty.ok());
        QTemporaryDir dir;
        const QString node = dir.filePath(QStringLiteral("ttyVELKOR"));
        QVERIFY(QFile::link(pty.slavePath(), node));
        SerialLink link;
        link.setPath(node);
        link.open();
        QSignalSpy vanished(&link, &SerialLink::vanished);
        QSignalSpy closed(&link, &SerialLink::closed);

        // A neighbour: the link hears of the directory's change and keeps the line.
        QFileSystemWatcher ours({dir.path()});
        QSignalSpy changed(&ours, &QFileSystemWatcher::directoryChanged);
        QFile neighbour(dir.filePath(QStringLiteral("lock")));
        QVERIFY(neighbour.open(QIODevice::WriteOnly));
        neighbour.close();
        QVERIFY(neighbour.remove());
        QTRY_VERIFY_WITH_TIMEOUT(changed.size() >= 1, kWaitMs);
        QCoreApplication::processEvents();
        QVERIFY(link.isOpen());
        QCOMPARE(link.write("outs\r"), 5);
        QCOMPARE(pty.read(), QByteArray("outs\r"));
        QCOMPARE(vanished.size(), 0);

        QVERIFY(QFile::remove(node));
        QTRY_COMPARE_WITH_TIMEOUT(vanished.size(), 1, kWaitMs);
        QCOMPARE(vanished.first().first().toString(), QStringLiteral("The device is gone."));
        QVERIFY(!link.isOpen());
        QCOMPARE(closed.size(), 0);  // a loss, not a close by its user
    }

    // The other end hangs up, as an unplugged USB device does: the loss is told once, with the
    // bytes that were still waiting for the device, if any.
    void hangUp_data() {
        QTest::addColumn<bool>("waiting");
        QTest::newRow("nothing waiting") << false;
        QTest::newRow("bytes waiting") << true;
    }
    void hangUp() {
        QFETCH(bool, waiting);
        PtyPair pty;
        QVERIFY(pty.ok());
        SerialLink link;
        link.setPath(pty.slavePath());
        link.open();
        QSignalSpy vanished(&link, &SerialLink::vanished);
        QSignalSpy closed(&link, &SerialLink::closed);
        if (waiting) {
            const QByteArray out = manyLines();
            QCOMPARE(link.write(out), out.size());
            QVERIFY(link.waiting() > 0);
        }
        pty.closeMaster();
        QTRY_COMPARE_WITH_TIMEOUT(vanished.size(), 1, kWaitMs);
        const QString reason = vanished.first().first().toString();
        QVERIFY2(
            reason.startsWith(QStringLiteral("The device hung up.")) ||
                reason.startsWith(QStringLiteral("The device is gone.")) ||
                reason.startsWith(QStringLiteral("The device was removed or stopped answering.")),
            qPrintable(reason));
        QCOMPARE(reason.endsWith(QStringLiteral("bytes waiting for it were not sent.")), waiting);
        QVERIFY(!link.isOpen());
        QCOMPARE(link.waiting(), 0);
        QCOMPARE(closed.size(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(vanished.size(), 1);
    }

    // A device that stops reading: the queue that does not move is told with its count, the
    // link stays open, and once the device reads everything arrives in order and the stall ends.
    // With the queue empty again nothing runs.
    void stalledWrite() {
        PtyPair pty;
        QVERIFY(pty.ok());
        SerialLink link;
        link.setPath(pty.slavePath());
        link.open();
        QSignalSpy stalled(&link, &SerialLink::writeStalled);
        QSignalSpy resumed(&link, &SerialLink::writeResumed);
        QSignalSpy vanished(&link, &SerialLink::vanished);
        const QByteArray out = manyLines();
        QCOMPARE(link.write(out), out.size());
        QTRY_VERIFY_WITH_TIMEOUT(stalled.size() >= 1, kWaitMs);
        QCOMPARE(stalled.last().first().toLongLong(), link.waiting());
        QVERIFY(link.waiting() > 0);
        QVERIFY(link.isOpen());
        QCOMPARE(resumed.size(), 0);

        QByteArray atDevice;
        QElapsedTimer t;
        t.start();
        while (atDevice.size() < out.size() && t.elapsed() < kWaitMs)
            atDevice += pty.read(50, 500);
        QVERIFY(atDevice == out);
        QTRY_COMPARE_WITH_TIMEOUT(resumed.size(), 1, kWaitMs);
        QCOMPARE(link.waiting(), 0);
        QCOMPARE(vanished.size(), 0);
        QCOMPARE(timerEventsWhileIdle(1500), 0);
        QVERIFY(link.isOpen());
    }

    // An open link that has nothing to send and hears nothing wakes no timer: a local line and a
    // raw network port alike. It still carries what is written afterwards.
    void nothingRunsWhileIdle_data() {
        QTest::addColumn<bool>("network");
        QTest::newRow("pseudo-terminal") << false;
        QTest::newRow("raw network port") << true;
    }
    void nothingRunsWhileIdle() {
        QFETCH(bool, network);
        PtyPair pty;
        QVERIFY(pty.ok());
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        AnyLink link;
        link.setPath(network ? QStringLiteral("tcp://127.0.0.1:%1").arg(server.serverPort())
                             : pty.slavePath());
        link.open();
        QVERIFY(link.isOpen());
        QTcpSocket* peer = nullptr;
        if (network) {
            QTRY_VERIFY_WITH_TIMEOUT(server.hasPendingConnections(), kWaitMs);
            peer = server.nextPendingConnection();
        }
        QCOMPARE(link.write("outs\r"), 5);
        if (network) {
            QByteArray heard;
            QTRY_VERIFY_WITH_TIMEOUT((heard += peer->readAll()) == "outs\r", kWaitMs);
        } else {
            QCOMPARE(pty.read(), QByteArray("outs\r"));
        }
        QTRY_COMPARE_WITH_TIMEOUT(link.waiting(), 0, kWaitMs);

        QCOMPARE(timerEventsWhileIdle(1500), 0);
        QVERIFY(link.isOpen());
        QCOMPARE(link.write("ver\r"), 4);
        if (network) {
            QByteArray heard;
            QTRY_VERIFY_WITH_TIMEOUT((heard += peer->readAll()) == "ver\r", kWaitMs);
        } else {
            QCOMPARE(pty.read(), QByteArray("ver\r"));
        }
    }

    // The window's thread is busy and serves no event: the line is read meanwhile, up to the
    // reader's limit and not beyond, and everything reaches the window afterwards, in order.
    void readWhileTheWindowIsBusy() {
        PtyPair pty;
        QVERIFY(pty.ok());
        SerialLink link;
        link.setPath(pty.slavePath());
        link.open();
        QSignalSpy ready(&link, &SerialLink::dataReady);
        const QByteArray sent = numberedLines(SerialReader::kHoldLimit + 1024 * 1024);
        std::atomic<qint64> written{0};
        std::atomic<bool> stop{false};
        std::thread device([&] {
            while (!stop && written < sent.size()) {
                const ssize_t n =
                    ::write(pty.masterFd(), sent.constData() + written, sent.size() - written);
                if (n > 0) {
                    written += n;
                } else {
                    pollfd p{pty.masterFd(), POLLOUT, 0};
                    ::poll(&p, 1, 20);
                }
            }
        });
        QElapsedTimer busy;
        busy.start();
        while (written < SerialReader::kHoldLimit && busy.elapsed() < kWaitMs)
            QThread::msleep(10);
        const qint64 whileBusy = written;
        QThread::msleep(300);
        const qint64 afterMore = written;
        QVERIFY2(whileBusy >= SerialReader::kHoldLimit,
                 qPrintable(QStringLiteral("only %1 bytes left the device").arg(whileBusy)));
        QVERIFY2(afterMore < sent.size(),
                 qPrintable(QStringLiteral("%1 bytes held, past the limit").arg(afterMore)));
        QCOMPARE(ready.size(), 0);  // announced through the event loop only

        QByteArray got;
        QTRY_VERIFY_WITH_TIMEOUT((got += link.readAll()).size() >= sent.size(), kWaitMs);
        stop = true;
        device.join();
        QCOMPARE(got.size(), sent.size());
        QVERIFY(got == sent);
        QVERIFY(ready.size() >= 1);
    }

    // What was read and not taken before a close is dropped with it: after opening again, only
    // what the device says then arrives.
    void nothingFromBeforeACloseArrivesAfterIt() {
        PtyPair pty;
        QVERIFY(pty.ok());
        SerialLink link;
        link.setPath(pty.slavePath());
        link.open();
        pty.write("before the close\r\n");
        QThread::msleep(200);  // read by the link, not taken: no event has run
        link.close();
        link.open();
        QVERIFY(link.isOpen());
        QSignalSpy ready(&link, &SerialLink::dataReady);
        QTest::qWait(200);
        QCOMPARE(ready.size(), 0);
        QCOMPARE(link.readAll(), QByteArray());
        pty.write("after\r\n");
        QTRY_VERIFY_WITH_TIMEOUT(ready.size() >= 1, kWaitMs);
        QCOMPARE(link.readAll(), QByteArray("after\r\n"));
    }
};

QTEST_GUILESS_MAIN(LinkWatchTest)
#include "test_linkwatch.moc"
