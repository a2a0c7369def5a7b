// velkor-soak SECONDS PORT: the window against a device on PORT with automatic refresh on, for
// SECONDS. Counts the readings and settings blocks the device sent (found in the log) against the
// blocks the window decoded, and watches resident memory. Exits 1 if a block was lost or a dialog
// was shown.
//
// velkor-soak --slow-device SECONDS: the window against a device that reads at 115200 baud
// (11,520 B/s), on a pseudo-terminal of its own, for SECONDS: every 5 seconds a pasted line of
// 30,001 characters and "outs". Compares what the device read with what was sent, byte for byte,
// and watches the write queue and resident memory. Exits 1 if a byte was lost or reordered, the
// link was closed, or a dialog was shown.
#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "link/seriallink.h"
#include "support/appwindow.h"
#include "support/devicereader.h"
#include "support/ptypair.h"
#include "support/resident.h"
#include "support/scripteddialogs.h"
#include "widgets/portcombobox.h"

namespace {
// Complete frames of one kind in the log: the end marker and its two trailer bytes.
qsizetype framesIn(const QByteArray& log, const char* marker) {
    qsizetype count = 0;
    for (qsizetype at = log.indexOf(marker); at >= 0; at = log.indexOf(marker, at + 4))
        count += (at + 6 <= log.size()) ? 1 : 0;
    return count;
}
}  // namespace

int slowDeviceSoak(int seconds) {
    ScriptedDialogs dialogs;
    PtyPair line;
    AppWindow w(&dialogs);
    w.show();
    control<PortComboBox>(w, "ComBox")->setEditText(line.slavePath());
    control<QPushButton>(w, "OpenComBtn")->click();
    if (!w.session().link().isOpen()) {
        std::fprintf(stderr, "could not open %s\n", qPrintable(line.slavePath()));
        return 2;
    }
    DeviceReader device(line.masterFd(), 11520, false);
    QByteArray pasted(30001, Qt::Uninitialized);
    for (qsizetype i = 0; i < pasted.size(); ++i)
        pasted[i] = static_cast<char>('a' + i % 26);
    QByteArray sent;
    qint64 mostWaiting = 0;
    bool lost = false;
    QObject::connect(&w.session().link(), &Link::vanished, [&] { lost = true; });
    const double startMb = residentMb();
    QElapsedTimer clock;
    clock.start();
    QTimer send;
    QObject::connect(&send, &QTimer::timeout, [&] {
        control<QComboBox>(w, "ComboBox")->setEditText(QString::fromLatin1(pasted));
        control<QPushButton>(w, "SendBtn")->click();
        control<QPushButton>(w, "outs")->click();
        sent += pasted + "\routs\r\n";
    });
    send.start(5000);
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout,
                     [&] { mostWaiting = std::max(mostWaiting, w.session().link().waiting()); });
    watch.start(100);
    QTimer minute;
    QObject::connect(&minute, &QTimer::timeout, [&] {
        std::printf("%4llds  sent %lld  read %lld  waiting %lld  resident %.1f MB\n",
                    static_cast<long long>(clock.elapsed() / 1000),
                    static_cast<long long>(sent.size()), static_cast<long long>(device.size()),
                    static_cast<long long>(w.session().link().waiting()), residentMb());
        std::fflush(stdout);
    });
    minute.start(60000);
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    send.stop();
    // What is still queued drains at the device's pace.
    QElapsedTimer drain;
    drain.start();
    while (device.size() < sent.size() && drain.elapsed() < 30000 && w.session().link().isOpen())
        QTest::qWait(50);
    const QByteArray got = device.stop();
    const bool same = got == sent;
    std::printf("\nsoak of %d s with a device reading 11,520 B/s\n", seconds);
    std::printf("bytes sent %lld, read by the device %lld, in order and whole: %s\n",
                static_cast<long long>(sent.size()), static_cast<long long>(got.size()),
                same ? "yes" : "NO");
    std::printf("most bytes waiting in the write queue: %lld; link %s\n",
                static_cast<long long>(mostWaiting), lost ? "LOST" : "kept open");
    std::printf("resident memory %.1f MB at start, %.1f MB at end\n", startMb, residentMb());
    std::printf("dialogs shown: %lld\n", static_cast<long long>(dialogs.shown.size()));
    for (const ScriptedDialogs::Shown& d : dialogs.shown)
        std::printf("  %s: %s\n", qPrintable(d.kind), qPrintable(d.text));
    return (same && !lost && dialogs.shown.isEmpty()) ? 0 : 1;
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--slow-device")
        return slowDeviceSoak(QByteArray(argv[2]).toInt());
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: velkor-soak SECONDS PORT | velkor-soak --slow-device SECONDS\n");
        return 2;
    }
    const int seconds = QByteArray(argv[1]).toInt();
    ScriptedDialogs dialogs;
    AppWindow w(&dialogs);
    w.show();
    control<PortComboBox>(w, "ComBox")->setEditText(QString::fromLocal8Bit(argv[2]));
    control<QPushButton>(w, "OpenComBtn")->click();
    if (!w.session().link().isOpen()) {
        std::fprintf(stderr, "could not open %s\n", argv[2]);
        return 2;
    }
    qsizetype readingsDecoded = 0, settingsDecoded = 0;
    QObject::connect(&w.session(), &DeviceSession::readingsReceived, [&] { ++readingsDecoded; });
    QObject::connect(control<QListWidget>(w, "ListBoxSettings")->model(),
                     &QAbstractItemModel::rowsInserted, [&] { ++settingsDecoded; });
    const double startMb = residentMb();
    selectPage(w, "ControlPanel");  // setread + inpread
    control<QCheckBox>(w, "AutoRefresh")->click();

    QElapsedTimer clock;
    clock.start();
    QTimer minute;
    QObject::connect(&minute, &QTimer::timeout, [&] {
        std::printf("%4llds  log %.1f KB  readings decoded %lld  resident %.1f MB\n",
                    static_cast<long long>(clock.elapsed() / 1000), w.log().size() / 1024.0,
                    static_cast<long long>(readingsDecoded), residentMb());
        std::fflush(stdout);
    });
    minute.start(60000);
    // A loop of its own: quitting the application would close the window, and the link with it.
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    control<QCheckBox>(w, "AutoRefresh")->click();
    QTest::qWait(1500);  // the answers still on their way

    const qsizetype readingsSent = framesIn(w.log().bytes(), "@@@@");
    const qsizetype settingsSent = framesIn(w.log().bytes(), "####");
    // The settings block's decode fills the hidden list once per block (one rowsInserted).
    std::printf("\nsoak of %d s with automatic refresh\n", seconds);
    std::printf("readings blocks: sent %lld, decoded %lld, lost %lld\n",
                static_cast<long long>(readingsSent), static_cast<long long>(readingsDecoded),
                static_cast<long long>(readingsSent - readingsDecoded));
    std::printf("settings blocks: sent %lld, decoded %lld, lost %lld\n",
                static_cast<long long>(settingsSent), static_cast<long long>(settingsDecoded),
                static_cast<long long>(settingsSent - settingsDecoded));
    std::printf("log %.1f KB; resident memory %.1f MB at start, %.1f MB at end\n",
                w.log().size() / 1024.0, startMb, residentMb());
    std::printf("dialogs shown: %lld\n", static_cast<long long>(dialogs.shown.size()));
    for (const ScriptedDialogs::Shown& d : dialogs.shown)
        std::printf("  %s: %s\n", qPrintable(d.kind), qPrintable(d.text));
    return (readingsSent == readingsDecoded && settingsSent == settingsDecoded &&
            dialogs.shown.isEmpty())
               ? 0
               : 1;
}
