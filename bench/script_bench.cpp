// velkor-script-bench: how quickly a script reacts, with a pseudo-terminal standing in for the
// device and a thread of its own playing the device on the other end:
//  - a line from the device to the script's on() handler: from the device's write of the line to
//    the handler's print() (the print is the mark);
//  - send() to the wire: from the script's print() just before send() to the whole line read on
//    the device's end.
// It prints a table; it never fails on a figure.
//
//   velkor-script-bench [ROUNDS]     (500 when not given)

#include <poll.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "device/devicesession.h"
#include "device/scriptengine.h"
#include "support/ptypair.h"

namespace {

using Clock = std::chrono::steady_clock;

double micros(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::micro>(to - from).count();
}

void row(const char* what, std::vector<double> us) {
    if (us.empty()) {
        std::printf("%-34s  no samples\n", what);
        return;
    }
    std::sort(us.begin(), us.end());
    auto at = [&](double q) { return us[std::min(us.size() - 1, size_t(q * double(us.size())))]; };
    std::printf("%-34s  %6zu  %8.0f  %8.0f  %8.0f  %8.0f\n", what, us.size(), at(0.5), at(0.9),
                at(0.99), us.back());
}

// Everything the device end has to read now, waiting up to `ms` for the first byte.
QByteArray readSome(int fd, int ms) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, ms) <= 0)
        return {};
    char buf[4096];
    const ssize_t n = ::read(fd, buf, sizeof buf);
    return n > 0 ? QByteArray(buf, n) : QByteArray();
}

void writeAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0) {
            done += n;
        } else {
            pollfd p{fd, POLLOUT, 0};
            ::poll(&p, 1, 5);
        }
    }
}

// Runs `text` on `session` until it ends or `stopWhen` holds (checked every millisecond); the
// times of its prints by the number each printed. `prints` counts them as they come.
std::vector<Clock::time_point> runScript(DeviceSession& session, const QByteArray& text, int rounds,
                                         std::atomic<int>& prints,
                                         const std::function<bool()>& stopWhen) {
    QTemporaryDir dir;
    const QString path = dir.filePath("bench.lua");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return {};
    file.close();
    std::vector<Clock::time_point> printed(size_t(rounds) + 1);
    ScriptEngine engine(session);
    QObject::connect(&engine, &ScriptEngine::printed, [&](const QByteArray& line) {
        const Clock::time_point now = Clock::now();
        const int i = line.toInt();
        if (i >= 1 && i <= rounds)
            printed[size_t(i)] = now;
        ++prints;
    });
    QEventLoop loop;
    QObject::connect(&engine, &ScriptEngine::finished, &loop, [&](const ScriptEngine::Result& r) {
        if (r.end == ScriptEngine::End::Failed || r.end == ScriptEngine::End::DeviceFault)
            std::fprintf(stderr, "velkor-script-bench: %s\n", qPrintable(r.message));
        loop.quit();
    });
    QTimer check;
    check.setInterval(1);
    QObject::connect(&check, &QTimer::timeout, [&] {
        if (stopWhen && stopWhen())
            engine.stop();
    });
    QString error;
    if (!engine.start(path, {QString::number(rounds)}, &error)) {
        std::fprintf(stderr, "velkor-script-bench: %s\n", qPrintable(error));
        return {};
    }
    check.start();
    loop.exec();
    return printed;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 500;
    PtyPair pty;
    if (!pty.ok()) {
        std::fprintf(stderr, "velkor-script-bench: no pseudo-terminal\n");
        return 1;
    }
    DeviceSession session;
    try {
        session.open(pty.slavePath());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "velkor-script-bench: %s\n", e.what());
        return 1;
    }
    const int fd = pty.masterFd();

    // send() to the wire: the device end notes when each whole line arrived and answers it, so
    // that the next command goes (one at a time, each after the answer).
    std::vector<Clock::time_point> arrived(size_t(rounds) + 1);
    std::atomic<bool> done{false};
    std::atomic<int> sent{0};
    std::thread device([&] {
        QByteArray pending;
        int seen = 0;
        while (!done && seen < rounds) {
            pending += readSome(fd, 50);
            for (qsizetype end; (end = pending.indexOf("\r\n")) >= 0;) {
                const Clock::time_point now = Clock::now();
                const QByteArray line = pending.left(end);
                pending.remove(0, end + 2);
                if (!line.startsWith("ping "))
                    continue;
                const int i = line.mid(5).toInt();
                if (i >= 1 && i <= rounds)
                    arrived[size_t(i)] = now;
                seen = std::max(seen, i);
                writeAll(fd, "OK " + line + "\r\n");
            }
        }
    });
    const std::vector<Clock::time_point> sendMarks =
        runScript(session,
                  "for i = 1, tonumber(arg[1]) do\n"
                  "  print(i)\n"
                  "  send('ping ' .. i)\n"
                  "  expect('OK ping ' .. i .. '\\r\\n', 2000)\n"
                  "end\n",
                  rounds, sent, nullptr);
    done = true;
    device.join();

    // A line from the device to the handler: the device writes one line at a time, once the
    // script has its handler in place (its first print, 0), and the next once the handler has
    // seen the one before (or 100 ms passed), a few ms apart.
    std::vector<Clock::time_point> written(size_t(rounds) + 1);
    std::atomic<int> handled{0};
    done = false;
    std::thread speaker([&] {
        while (handled.load() < 1 && !done)
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        for (int i = 1; i <= rounds && !done; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            written[size_t(i)] = Clock::now();
            writeAll(fd, "PONG " + QByteArray::number(i) + "\r\n");
            const Clock::time_point wrote = Clock::now();
            while (handled.load() < i + 1 && !done &&
                   Clock::now() - wrote < std::chrono::milliseconds(100))
                std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
    });
    std::vector<Clock::time_point> handlerMarks =
        runScript(session,
                  "on('^PONG (%d+)$', function(i) print(i) end)\n"
                  "print(0)\n"
                  "while true do sleep(60000) end\n",
                  rounds, handled, [&] { return handled.load() > rounds; });
    done = true;
    speaker.join();

    std::vector<double> toWire, toHandler;
    for (int i = 1; i <= rounds; ++i) {
        if (sendMarks.size() > size_t(i) && sendMarks[size_t(i)] != Clock::time_point() &&
            arrived[size_t(i)] != Clock::time_point())
            toWire.push_back(micros(sendMarks[size_t(i)], arrived[size_t(i)]));
        if (handlerMarks.size() > size_t(i) && handlerMarks[size_t(i)] != Clock::time_point())
            toHandler.push_back(micros(written[size_t(i)], handlerMarks[size_t(i)]));
    }
    std::printf("Scripts on a pseudo-terminal, %d rounds (microseconds)\n", rounds);
    std::printf("%-34s  %6s  %8s  %8s  %8s  %8s\n", "", "n", "median", "p90", "p99", "max");
    row("device line to on() handler", toHandler);
    row("send() to the wire", toWire);
    return 0;
}
