// velkor-keys-bench: from a user's key or click to the command's bytes on the line, through the
// X server, with the real window on a pseudo-terminal, idle and while the device sends 1 MB/s of
// text.
//
// Run it on an X server with a window manager (bench/x11_bench.sh starts Xvfb and openbox); the
// window uses the xcb platform. A thread with an X connection of its own injects the input with
// XTest as a keyboard or mouse would: Return in the command line, or the pointer moved over SEND
// (its place taken from the window), pressed, and released. A reader thread on the master end
// takes the time the whole line has arrived. Both measuring threads run at real-time priority
// where the system allows it (as root); the window runs as any desktop program does. Timed: from
// just before the XTest request (for SEND the release) to the line's last byte at the master. Also
// timed, in process: the key's and the click's handling alone (the event sent to the widget, write
// included), wall-clock and CPU, and from the event sent to the line's last byte at the master
// (the program's own part before its write(), with the reader's wake-up). The program's write()
// of the line is timed where it happens, from the X event and from the moment the window's
// thread took the X event from its connection (the program's own part, Qt's included).
//
//   velkor-keys-bench [--runs N]     N rounds per case (200 unless given)

#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "linewatch.h"
#include "support/appwindow.h"
#include "support/ptypair.h"
#include "support/scripteddialogs.h"
#include "widgets/portcombobox.h"
#include "xinjector.h"

namespace {

using keybench::Clock;
using keybench::LineWatch;
using keybench::realTime;
using keybench::TextSource;

// The program's write() of the line, timed where it happens (see write() below).
std::atomic<bool> wireArmed{false};
QByteArray wireLine;
std::atomic<Clock::rep> wireAt{0};

void expectWrite(const QByteArray& line) {
    wireArmed = false;
    wireLine = line;
    wireAt = 0;
    wireArmed.store(true, std::memory_order_release);
}
// When the line was handed to write(); the epoch when it was not.
Clock::time_point written() {
    return Clock::time_point(Clock::duration(wireAt.load()));
}

// When the window's thread took the last key press or button release from the X connection,
// before Qt made an event of it: the X server's and the connection's part ends there.
class XEventSeen : public QAbstractNativeEventFilter {
  public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t")
            return false;
        // The response type of an xcb event, without the "sent by another client" bit; the
        // pointer comes as an XInput 2 event (a generic event, its own type at byte 8).
        const auto* bytes = static_cast<const quint8*>(message);
        const int kind = bytes[0] & 0x7f;
        const int inputType = kind == 35 ? bytes[8] | bytes[9] << 8 : 0;
        if (kind == 2 || kind == 5 || inputType == 5)  // KeyPress, ButtonRelease, XI_ButtonRelease
            at = Clock::now();
        return false;
    }
    Clock::time_point at;
};
XEventSeen* xEventSeen = nullptr;

double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(q * (v.size() - 1) + 0.5))];
}

void fail(const char* why) {
    std::fprintf(stderr, "velkor-keys-bench: %s\n", why);
    std::exit(1);
}

struct Bench {
    AppWindow& w;
    LineWatch& watch;
    XInjector& injector;
    QComboBox* line;
    QPushButton* send;
    int round = 0;

    // Puts the next command in the line and lets the window settle, as between a user's keys.
    QByteArray prepare() {
        const QString text = QStringLiteral("vinset=%1").arg(10 + round++ % 90);
        line->setEditText(text);
        QTest::qWait(15);
        return text.toUtf8() + '\r';
    }

    // Runs the event loop (idle in its wait, as the program is between keys) until the line has
    // arrived; returns how long it took from the injected event.
    double await(const QByteArray& expected, const std::function<void()>& inject,
                 std::vector<double>* toWrite = nullptr,
                 std::vector<double>* seenToWrite = nullptr) {
        QEventLoop loop;
        expectWrite(expected);
        QPointer<QEventLoop> guard(&loop);
        watch.expect(expected, [&loop] {
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        });
        inject();
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
        Clock::time_point at;
        if (!watch.arrived(&at))
            fail("the line did not arrive");
        const Clock::time_point sent = injector.wait();
        QTest::qWait(5);  // the key's or button's release handled
        watch.expect({}, {});
        if (!line->currentText().isEmpty())
            fail("the command line was not emptied");
        if (toWrite)
            toWrite->push_back(ms(written() - sent));
        if (seenToWrite)
            seenToWrite->push_back(ms(written() - xEventSeen->at));
        return ms(at - sent);
    }

    std::vector<double> enterRuns(int runs, std::vector<double>* toWrite = nullptr,
                                  std::vector<double>* seenToWrite = nullptr) {
        std::vector<double> out;
        for (int i = 0; i < runs; ++i) {
            const QByteArray expected = prepare();
            if (QApplication::focusWidget() != line)
                fail("the command line does not hold the focus");
            out.push_back(await(
                expected,
                [&] {
                    injector.pressReturn([&] {
                        Clock::time_point at;
                        return watch.arrived(&at);
                    });
                },
                toWrite, seenToWrite));
        }
        return out;
    }

    std::vector<double> sendRuns(int runs, std::vector<double>* toWrite = nullptr,
                                 std::vector<double>* seenToWrite = nullptr) {
        const QPoint centre = send->mapToGlobal(send->rect().center());
        injector.movePointer(centre);
        injector.wait();
        QTest::qWait(20);
        std::vector<double> out;
        for (int i = 0; i < runs; ++i) {
            const QByteArray expected = prepare();
            out.push_back(await(
                expected, [&] { injector.click(20); }, toWrite, seenToWrite));
        }
        return out;
    }

    // Waits for the line sent in process (the reader thread takes its time); when it arrived.
    Clock::time_point arrival() {
        Clock::time_point at;
        for (int i = 0; i < 200 && !watch.arrived(&at); ++i)
            QTest::qWait(5);
        if (!watch.arrived(&at))
            fail("the line did not arrive");
        return at;
    }

    // Of the in-process rounds: the handler's wall-clock and CPU time, and the time from the
    // event sent to the line at the master.
    struct Handled {
        std::vector<double> wall, cpu, toWrite, wire;
    };

    // The key's handling alone: Return sent to the focus widget, returning once it is handled
    // (the write included). Wall-clock and the GUI thread's CPU time.
    Handled enterHandler(int runs) {
        Handled out;
        for (int i = 0; i < runs; ++i) {
            const QByteArray expected = prepare();
            watch.expect(expected, {});
            expectWrite(expected);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
            const double c0 = threadCpuMs();
            const auto t0 = Clock::now();
            QCoreApplication::sendEvent(QApplication::focusWidget(), &press);
            out.wall.push_back(ms(Clock::now() - t0));
            out.cpu.push_back(threadCpuMs() - c0);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r");
            QCoreApplication::sendEvent(QApplication::focusWidget(), &release);
            out.wire.push_back(ms(arrival() - t0));
            out.toWrite.push_back(ms(written() - t0));
        }
        return out;
    }

    // The click's handling alone: the release sent to SEND after its press.
    Handled sendHandler(int runs) {
        Handled out;
        const QPointF local = send->rect().center();
        const QPointF global = send->mapToGlobal(local);
        for (int i = 0; i < runs; ++i) {
            const QByteArray expected = prepare();
            watch.expect(expected, {});
            QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(send, &press);
            QTest::qWait(5);
            QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier);
            expectWrite(expected);
            const double c0 = threadCpuMs();
            const auto t0 = Clock::now();
            QCoreApplication::sendEvent(send, &release);
            out.wall.push_back(ms(Clock::now() - t0));
            out.cpu.push_back(threadCpuMs() - c0);
            out.wire.push_back(ms(arrival() - t0));
            out.toWrite.push_back(ms(written() - t0));
        }
        return out;
    }
};

void print(const char* what, const std::vector<double>& v, double target) {
    const double median = quantile(v, 0.5);
    std::printf("%-50s %8.3f %8.3f %8.3f", what, median, quantile(v, 0.9),
                *std::max_element(v.begin(), v.end()));
    if (target > 0)
        std::printf(" %8.2f  %s", target, median < target ? "met" : "MISSED");
    std::printf("\n");
}

QString loadAverage() {
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(f.readLine()).section(QLatin1Char(' '), 0, 2);
}

}  // namespace

// The bench's own write() stands in for the C library's (the program's code is linked into this
// executable, and an executable's symbol comes first for the libraries too): it notes when the
// line expected is handed over, and passes every call on to the system.
extern "C" ssize_t write(int fd, const void* buffer, size_t size) {
    if (wireArmed.load(std::memory_order_acquire) && size == size_t(wireLine.size()) &&
        std::memcmp(buffer, wireLine.constData(), size) == 0) {
        wireAt = Clock::now().time_since_epoch().count();
        wireArmed = false;
    }
    return ::syscall(SYS_write, fd, buffer, size);
}

int main(int argc, char** argv) {
    int runs = 200;
    if (argc == 3 && qstrcmp(argv[1], "--runs") == 0)
        runs = std::max(1, atoi(argv[2]));
    else if (argc != 1)
        fail("usage: velkor-keys-bench [--runs N]");
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        fail("needs an X server (DISPLAY); bench/x11_bench.sh starts one");
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    XEventSeen seen;
    xEventSeen = &seen;
    app.installNativeEventFilter(&seen);
    XInjector injector;
    if (!injector.ok())
        fail("no X connection with the XTest extension");
    ScriptedDialogs dialogs;
    PtyPair pty;
    if (!pty.ok())
        fail("no pseudo-terminal");
    AppWindow w(&dialogs);
    control<PortComboBox>(w, "ComBox")->setEditText(pty.slavePath());
    w.show();
    w.raise();
    w.activateWindow();
    if (!QTest::qWaitForWindowActive(&w))
        fail("the window did not become active");
    control<QPushButton>(w, "OpenComBtn")->click();
    if (!w.session().link().isOpen())
        fail("the pseudo-terminal did not open");
    LineWatch watch(pty.masterFd());
    Bench bench{w, watch, injector, control<QComboBox>(w, "ComboBox"),
                control<QPushButton>(w, "SendBtn")};

    // Into the command line as a user gets there: a click on it.
    injector.movePointer(bench.line->mapToGlobal(bench.line->rect().center()));
    injector.wait();
    injector.click(20);
    injector.wait();
    QTest::qWait(50);
    if (QApplication::focusWidget() != bench.line)
        fail("a click on the command line did not give it the focus");

    std::printf(
        "velkor-keys-bench: Qt %s, platform %s, %d rounds each, load average %s, "
        "measuring at %s priority\n",
        qVersion(), qPrintable(QGuiApplication::platformName()), runs, qPrintable(loadAverage()),
        realTime ? "real-time" : "normal");
    std::printf("%-50s %8s %8s %8s %8s\n", "X event -> line at the master (ms)", "median", "p90",
                "max", "target");
    bench.enterRuns(std::min(runs, 20));  // warm-up
    bench.sendRuns(std::min(runs, 20));
    injector.movePointer(bench.line->mapToGlobal(bench.line->rect().center()));
    injector.wait();
    std::vector<double> enterWrite, sendWrite, enterBusyWrite, sendBusyWrite;
    std::vector<double> enterSeen, sendSeen, enterBusySeen, sendBusySeen;
    print("Enter in the command line, idle", bench.enterRuns(runs, &enterWrite, &enterSeen), 0.7);
    print("click on SEND, idle", bench.sendRuns(runs, &sendWrite, &sendSeen), 0.7);
    {
        TextSource source(pty.masterFd(), 1 << 20);
        QTest::qWait(500);
        print("Enter in the command line, device sends 1 MB/s",
              bench.enterRuns(runs, &enterBusyWrite, &enterBusySeen), 0.5);
        print("click on SEND, device sends 1 MB/s",
              bench.sendRuns(runs, &sendBusyWrite, &sendBusySeen), 0.5);
        // How much of the window's thread the text takes: a key finds it busy that often.
        const qint64 before = source.written();
        const double cpu0 = threadCpuMs();
        const auto t0 = Clock::now();
        QTest::qWait(500);
        const double wall = ms(Clock::now() - t0);
        std::printf(
            "(the device sent %.2f MB/s; the window's thread was busy %.0f%% of the time)\n",
            (source.written() - before) / wall / 1e3, 100 * (threadCpuMs() - cpu0) / wall);
    }
    QTest::qWait(100);
    std::printf("%-50s %8s %8s %8s\n", "X event -> the program's write() (ms)", "median", "p90",
                "max");
    print("Enter, idle", enterWrite, 0);
    print("click on SEND, idle", sendWrite, 0);
    print("Enter, device sends 1 MB/s", enterBusyWrite, 0);
    print("click on SEND, device sends 1 MB/s", sendBusyWrite, 0);
    std::printf("%-50s %8s %8s %8s\n", "X event taken by the window's thread -> write() (ms)",
                "median", "p90", "max");
    print("Enter, idle", enterSeen, 0.05);
    print("click on SEND, idle", sendSeen, 0.05);
    print("Enter, device sends 1 MB/s", enterBusySeen, 0.05);
    print("click on SEND, device sends 1 MB/s", sendBusySeen, 0.05);
    std::printf("%-50s %8s %8s %8s\n", "in process, the handling alone (ms)", "median", "p90",
                "max");
    const int handled = std::min(runs, 100);
    const Bench::Handled enter = bench.enterHandler(handled);
    print("Return sent to the focus widget, wall-clock", enter.wall, 0);
    print("Return sent to the focus widget, CPU", enter.cpu, 0);
    print("Return sent to the focus widget -> write()", enter.toWrite, 0.05);
    print("Return sent to the focus widget -> line at the master", enter.wire, 0);
    const Bench::Handled click = bench.sendHandler(handled);
    print("release sent to SEND, wall-clock", click.wall, 0);
    print("release sent to SEND, CPU", click.cpu, 0);
    print("release sent to SEND -> write()", click.toWrite, 0.05);
    print("release sent to SEND -> line at the master", click.wire, 0);
    {
        // The same under the device's 1 MB/s: the event may wait behind the text's handling.
        TextSource source(pty.masterFd(), 1 << 20);
        QTest::qWait(500);
        const Bench::Handled enterBusy = bench.enterHandler(handled);
        print("Return -> write(), device sends 1 MB/s", enterBusy.toWrite, 0.05);
        print("Return -> line at the master, device sends 1 MB/s", enterBusy.wire, 0);
        const Bench::Handled clickBusy = bench.sendHandler(handled);
        print("release on SEND -> write(), 1 MB/s", clickBusy.toWrite, 0.05);
        print("release on SEND -> line at the master, 1 MB/s", clickBusy.wire, 0);
    }
    QTest::qWait(100);
    std::printf("load average at the end: %s\n", qPrintable(loadAverage()));
    w.session().link().close();
    return 0;
}
