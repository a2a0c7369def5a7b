// velkor-bench: how the real window copes with what a device sends.
//
// The window (offscreen) opens the slave end of a pseudo-terminal with its own
// button, as a user would; a device thread writes typical device output on the master end. The
// figures:
//  - per receive event: the whole handling of one activation of the serial port's read notifier
//    (the read from the line into the port, RxData, the window's handler: log append, view
//    notice, parser and any decoding it causes), timed around QApplication::notify, with the log
//    holding about each requested size;
//  - sustained ingest: bytes through the same path with the event loop and painting running;
//  - resident memory (VmRSS) at each size;
//  - start-up: from the start of a child process to its first painted window;
//  - latency from the last byte of a readings block written on the line to the grid, and from a
//    click on odswiez to the grid with the device answering "inpread".
//
// Sizes are in MB of 2^20 bytes.

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "device/consolelog.h"
#include "link/seriallink.h"
#include "protocol/frames.h"
#include "support/appwindow.h"
#include "support/ptypair.h"
#include "support/scripteddialogs.h"
#include "widgets/logview.h"
#include "widgets/portcombobox.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr qint64 kMB = 1024 * 1024;
constexpr int kMinRead = 64;
constexpr int kMaxRead = 4096;

double usBetween(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::micro>(b - a).count();
}

qint64 nsOf(Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "velkor-bench: %s\n", what);
    std::fflush(stdout);
    std::_Exit(1);
}

// ---------------------------------------------------------------------------------------------
// Statistics

double quantile(std::vector<double> v, double q) {
    if (v.empty())
        return NAN;
    std::sort(v.begin(), v.end());
    // Nearest rank.
    const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(v.size())));
    return v[std::min(v.size() - 1, rank == 0 ? 0 : rank - 1)];
}

double maxOf(const std::vector<double>& v) {
    return v.empty() ? NAN : *std::max_element(v.begin(), v.end());
}

struct Memory {
    double rssMb = 0;
    double hwmMb = 0;
};

Memory readMemory() {
    Memory m;
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return m;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const auto kb = [&](const char* key) {
            return line.mid(qstrlen(key)).trimmed().split(' ').value(0).toDouble() / 1024.0;
        };
        if (line.startsWith("VmRSS:"))
            m.rssMb = kb("VmRSS:");
        else if (line.startsWith("VmHWM:"))
            m.hwmMb = kb("VmHWM:");
    }
    return m;
}

// ---------------------------------------------------------------------------------------------
// What a device sends

const char RS = protocol::kFieldSeparator;

QByteArray frameOf(char start, const QList<QByteArray>& fields, char end) {
    return QByteArray(1, start) + fields.join(RS) + QByteArray(4, end) + "\r\n";
}

QByteArray tenths(int v) {
    return QByteArray::number(v / 10.0, 'f', 1);
}

// The logic inputs and the outputs of a device, as its readings blocks report them.
using Bits = std::array<int, 9>;

// The answer to "inpread": 29 fields; `first` is the first one (the VIN converter value), which
// the grid shows at row 1, column 1. The analog values wander from block to block; the logic
// inputs and the outputs (`bits`) change now and then.
QByteArray readingsBlock(const QByteArray& first, std::mt19937& rng, Bits& bits) {
    std::uniform_int_distribution<int> adc(0, 4095), temp(150, 300), flip(0, 30 * 9 - 1);
    if (const int k = flip(rng); k < 9)
        bits[k] ^= 1;
    QList<QByteArray> f;
    f.append(first);
    for (int i = 0; i < 4; ++i)
        f.append(QByteArray::number(adc(rng)));
    f.append(QByteArray::number(adc(rng) / 200.0, 'f', 2));  // VIN in volts
    f.append(tenths(temp(rng)));                             // PT1000
    for (int i = 0; i < 3; ++i)
        f.append(QByteArray::number(adc(rng) * 3300 / 4095));  // analog inputs in mV
    f.append(tenths(temp(rng)));                               // DHT temperature
    f.append(QByteArray::number(40 + adc(rng) % 30));          // DHT humidity
    for (int i = 0; i < 8; ++i)
        f.append(i < 3 ? tenths(temp(rng)) : QByteArray("n/c"));  // DS18B20 sensors
    for (int b : bits)
        f.append(QByteArray::number(b));  // logic inputs, then outputs
    return frameOf('!', f, '@');
}

// The answer to "setread": 42 fields, as a device with its defaults sends them.
QByteArray settingsBlock(qint64 serial) {
    QList<QByteArray> f = {"Velkor GSM IO HW 3.1 FW 2.07",
                           "0000",
                           "1111",
                           "3",
                           "0",
                           "1",
                           "Velkor " + QByteArray::number(serial % 100),
                           "reboot=0,t3",
                           "0000",
                           "0",
                           "0",
                           "0",
                           "1",
                           "1",
                           "1",
                           "1",
                           "0",
                           "11.5",
                           "0.5",
                           "\"internet\",\"\",\"\"",
                           "0",
                           "1",
                           "0"};
    for (int i = 1; i <= 4; ++i) {
        f.append("INP" + QByteArray::number(i) + "D high");
        f.append("INP" + QByteArray::number(i) + "D low");
    }
    for (const char* name : {"VIN", "PT100", "INP1A", "INP2A", "INP3A"}) {
        f.append(QByteArray(name) + " above threshold");
        f.append(QByteArray(name) + " below threshold");
    }
    f.append("http://example.com/velkor?id=1");
    return frameOf('*', f, '#');
}

// A text line: the three adcprint streams, now and then a console answer.
QByteArray textLine(qint64 k, std::mt19937& rng) {
    std::uniform_int_distribution<int> adc(0, 4095), temp(150, 300);
    const auto n = [](int v) { return QByteArray::number(v); };
    switch (k % 10) {
        case 9: {
            static const char* const answers[] = {"OK",
                                                  "GSM signal: 23 (-67 dBm)",
                                                  "OK inp4con=0",
                                                  "+CREG: 0,1",
                                                  "uptime 0d 01:02:03",
                                                  "OK httpautosend=0",
                                                  "Velkor GSM IO HW 3.1 FW 2.07"};
            return QByteArray(answers[(k / 10) % 7]) + "\r\n";
        }
        case 0:
        case 3:
        case 6:
            return "VIN=" + n(adc(rng) / 2) + " PT1000=" + n(adc(rng) - 2000) +
                   " INP1A=" + n(adc(rng) * 3300 / 4095) + " INP2A=" + n(adc(rng) * 3300 / 4095) +
                   " INP3A=" + n(adc(rng) * 3300 / 4095) + " DTHT=" + n(temp(rng)) +
                   " DTHH=" + n(40 + adc(rng) % 30) + "\r\n";
        case 1:
        case 4:
        case 7:
            return "ADC VIN=" + n(adc(rng)) + " PT1000=" + n(adc(rng)) + " INP1A=" + n(adc(rng)) +
                   " INP2A=" + n(adc(rng)) + " INP3A=" + n(adc(rng)) + "\r\n";
        default: {
            QByteArrayList parts;
            for (int i = 0; i < 8; ++i)
                parts.append("DS" + n(i + 1) + "=" + (i < 3 ? n(temp(rng)) : QByteArray("n/c")));
            return parts.join(' ') + "\r\n";
        }
    }
}

// Device output, one device second at a time: the readings block that an automatic refresh asks
// for each second, a settings block once a minute, and text lines (the adcprint streams and
// console answers) up to `bytesPerSecond`. A pool of it is made once and sent round and round, so
// that making it costs the device thread nothing while it streams.
class DeviceOutput {
  public:
    DeviceOutput(quint32 seed, qsizetype bytesPerSecond, qsizetype poolSize) {
        std::mt19937 rng(seed);
        Bits bits{{1, 0, 0, 1, 0, 1, 0, 0, 0}};
        qint64 second = 0, line = 0;
        while (pool_.size() < poolSize) {
            const qsizetype start = pool_.size();
            ++second;
            pool_ += readingsBlock(QByteArray::number(2000 + second % 1000), rng, bits);
            blockEnds_.push_back({pool_.size(), false});
            if (second % 60 == 1) {
                pool_ += settingsBlock(second);
                blockEnds_.push_back({pool_.size(), true});
            }
            while (pool_.size() - start < bytesPerSecond)
                pool_ += textLine(line++, rng);
        }
    }

    // The next n bytes of the stream.
    QByteArray take(qsizetype n) {
        QByteArray out;
        out.reserve(n);
        while (out.size() < n) {
            const qsizetype part = std::min(n - out.size(), pool_.size() - pos_);
            countBlocks(pos_, pos_ + part);
            out.append(pool_.constData() + pos_, part);
            pos_ = (pos_ + part) % pool_.size();
        }
        return out;
    }

    qint64 readingsBlocks() const { return readings_; }
    qint64 settingsBlocks() const { return settings_; }
    qsizetype poolSize() const { return pool_.size(); }

  private:
    struct BlockEnd {
        qsizetype end;
        bool settings;
    };
    // Counts the blocks whose last byte lies in [from, to).
    void countBlocks(qsizetype from, qsizetype to) {
        auto it = std::lower_bound(blockEnds_.begin(), blockEnds_.end(), from + 1,
                                   [](const BlockEnd& b, qsizetype v) { return b.end < v; });
        for (; it != blockEnds_.end() && it->end <= to; ++it)
            ++(it->settings ? settings_ : readings_);
    }

    QByteArray pool_;
    std::vector<BlockEnd> blockEnds_;
    qsizetype pos_ = 0;
    qint64 readings_ = 0, settings_ = 0;
};

// ---------------------------------------------------------------------------------------------
// The line: a pseudo-terminal, and a device thread on its master end

void writeAll(int fd, const char* data, qsizetype size) {
    qsizetype done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, static_cast<size_t>(size - done));
        if (n > 0) {
            done += n;
        } else {
            pollfd p{fd, POLLOUT, 0};
            ::poll(&p, 1, 50);
        }
    }
}

// The device: reads (and drops) what the tool writes, answers "inpread" with a readings block
// when asked to, and streams device output as fast as the line takes it, in writes of 64 to 4096
// bytes.
class DeviceThread {
  public:
    explicit DeviceThread(int master, quint32 seed) : master_(master), rng_(seed) {
        if (::pipe(wake_) != 0)
            fail("pipe failed");
        ::fcntl(wake_[0], F_SETFL, O_NONBLOCK);
        ::fcntl(wake_[1], F_SETFL, O_NONBLOCK);
        thread_ = std::thread([this] { run(); });
    }
    ~DeviceThread() {
        quit_ = true;
        poke();
        thread_.join();
        ::close(wake_[0]);
        ::close(wake_[1]);
    }

    // Starts writing `bytes` of `output`; `output` is not touched again once streaming() is false.
    void stream(DeviceOutput* output, qint64 bytes) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            output_ = output;
            streamLeft_ = bytes;
            streaming_.store(true, std::memory_order_release);
        }
        poke();
    }
    bool streaming() const { return streaming_.load(std::memory_order_acquire); }

    // Each "inpread" is answered with a readings block whose first field is the next of `first`,
    // `first` + 1, ...; a negative `first` turns the answers off.
    void answerInpread(int first) {
        std::lock_guard<std::mutex> lock(mutex_);
        nextAnswer_ = first;
    }

  private:
    void poke() { (void)!::write(wake_[1], "x", 1); }

    void run() {
        std::uniform_int_distribution<int> sizes(kMinRead, kMaxRead);
        QByteArray inbox, out;
        qsizetype outPos = 0;
        char buf[4096];
        while (!quit_) {
            if (outPos == out.size()) {
                out.clear();
                outPos = 0;
                std::lock_guard<std::mutex> lock(mutex_);
                if (!answers_.isEmpty()) {
                    out = answers_.takeFirst();
                } else if (streamLeft_ > 0) {
                    const qint64 n = std::min<qint64>(sizes(rng_), streamLeft_);
                    out = output_->take(n);
                    streamLeft_ -= n;
                } else if (streaming()) {
                    streaming_.store(false, std::memory_order_release);
                }
            }
            pollfd fds[2] = {
                {master_, static_cast<short>(POLLIN | (outPos < out.size() ? POLLOUT : 0)), 0},
                {wake_[0], POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0)
                continue;
            if (fds[1].revents & POLLIN) {
                while (::read(wake_[0], buf, sizeof buf) > 0) {
                }
            }
            if (fds[0].revents & POLLIN) {
                const ssize_t n = ::read(master_, buf, sizeof buf);
                if (n > 0)
                    inbox.append(buf, n);
                qsizetype at;
                while ((at = inbox.indexOf("inpread\r\n")) >= 0) {
                    inbox.remove(0, at + 9);
                    std::lock_guard<std::mutex> lock(mutex_);
                    if (nextAnswer_ >= 0)
                        answers_.append(
                            readingsBlock(QByteArray::number(nextAnswer_++), rng_, bits_));
                }
                if (inbox.size() > 64)
                    inbox.remove(0, inbox.size() - 16);
            }
            if ((fds[0].revents & POLLOUT) && outPos < out.size()) {
                const ssize_t n = ::write(master_, out.constData() + outPos,
                                          static_cast<size_t>(out.size() - outPos));
                if (n > 0)
                    outPos += n;
            }
            // No slave open (before the tool connects, after it closes): do not spin.
            if (fds[0].revents & (POLLHUP | POLLERR))
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    int master_;
    int wake_[2] = {-1, -1};
    std::mt19937 rng_;
    std::thread thread_;
    std::atomic<bool> quit_{false};
    std::atomic<bool> streaming_{false};
    std::mutex mutex_;
    DeviceOutput* output_ = nullptr;
    qint64 streamLeft_ = 0;
    int nextAnswer_ = -1;
    Bits bits_{};
    QList<QByteArray> answers_;
};

// The line alone, for comparison: the same writes (64..4096 bytes, as fast as the line takes
// them) from a thread on the master end, read with poll and read on the slave end, no Qt.
double lineAloneMbps(const DeviceOutput& pattern, qint64 bytes) {
    int master = -1, slave = -1;
    if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0)
        return NAN;
    termios t{};
    for (int fd : {master, slave}) {
        ::tcgetattr(fd, &t);
        ::cfmakeraw(&t);
        ::tcsetattr(fd, TCSANOW, &t);
    }
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    ::fcntl(slave, F_SETFL, ::fcntl(slave, F_GETFL) | O_NONBLOCK);
    DeviceOutput output = pattern;
    const auto t0 = Clock::now();
    std::thread writer([&] {
        std::mt19937 rng(3);
        std::uniform_int_distribution<int> sizes(kMinRead, kMaxRead);
        qint64 left = bytes;
        while (left > 0) {
            const QByteArray chunk = output.take(std::min<qint64>(sizes(rng), left));
            writeAll(master, chunk.constData(), chunk.size());
            left -= chunk.size();
        }
    });
    std::vector<char> buf(32 * 1024);
    qint64 got = 0;
    while (got < bytes) {
        pollfd p{slave, POLLIN, 0};
        ::poll(&p, 1, 1000);
        const ssize_t n = ::read(slave, buf.data(), buf.size());
        if (n > 0)
            got += n;
    }
    const auto t1 = Clock::now();
    writer.join();
    ::close(slave);
    ::close(master);
    return static_cast<double>(bytes) / kMB / (usBetween(t0, t1) / 1e6);
}

QByteArray loadAverage() {
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return "?";
    const QList<QByteArray> parts = f.readAll().split(' ');
    return parts.mid(0, 3).join(' ');
}

// ---------------------------------------------------------------------------------------------
// The application, with the timing of the events that matter

struct Append {
    double us;
    qint64 bytes;
    qint64 logSize;  // after the event
};

class BenchApp : public QApplication {
  public:
    using QApplication::QApplication;

    const ConsoleLog* log = nullptr;
    QObject* memoViewport = nullptr;
    QObject* serial = nullptr;  // the port's reader: its posted call hands what was read over
    QObject* gridViewport = nullptr;
    QObject* window = nullptr;

    bool recording = false;
    std::vector<Append> appends;       // receive events that brought bytes
    std::vector<double> memoPaints;    // paint events of the log view, µs
    std::vector<double> windowFrames;  // update requests of the window (all its painting), µs
    qint64 emptyReceives = 0;

    // Set while waiting for the grid: the end of its first paint after the cell changed.
    bool gridChanged = false;
    bool gridPainted = false;
    Clock::time_point gridPaintedAt;

    bool notify(QObject* receiver, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MetaCall:
                if (log && receiver == serial) {
                    const qsizetype before = log->size();
                    const auto t0 = Clock::now();
                    const bool result = QApplication::notify(receiver, event);
                    const auto t1 = Clock::now();
                    const qint64 bytes = log->size() - before;
                    if (recording) {
                        if (bytes > 0)
                            appends.push_back({usBetween(t0, t1), bytes, log->size()});
                        else
                            ++emptyReceives;
                    }
                    return result;
                }
                break;
            case QEvent::Paint:
                if (receiver == memoViewport && recording) {
                    const auto t0 = Clock::now();
                    const bool result = QApplication::notify(receiver, event);
                    memoPaints.push_back(usBetween(t0, Clock::now()));
                    return result;
                }
                if (receiver == gridViewport && gridChanged && !gridPainted) {
                    const bool result = QApplication::notify(receiver, event);
                    gridPaintedAt = Clock::now();
                    gridPainted = true;
                    return result;
                }
                break;
            case QEvent::UpdateRequest:
                if (receiver == window && recording) {
                    const auto t0 = Clock::now();
                    const bool result = QApplication::notify(receiver, event);
                    windowFrames.push_back(usBetween(t0, Clock::now()));
                    return result;
                }
                break;
            default:
                break;
        }
        return QApplication::notify(receiver, event);
    }
};

// Runs the event loop, as the program's own loop would (blocking until something happens), until
// done() holds; false when `timeoutMs` passed first.
template <typename Pred>
bool spin(Pred done, qint64 timeoutMs) {
    QTimer heartbeat;  // wakes the loop so that the deadline is seen
    heartbeat.start(10);
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (Clock::now() > deadline)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void idle(int ms) {
    spin([] { return false; }, ms);
}

// ---------------------------------------------------------------------------------------------
// Start-up, in child processes

class PaintSpy : public QObject {
  public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// The child: the program's start-up (QApplication, the window with its own dialogs, show) up to
// the end of the first paint pass. Prints the times since `t0ns`, the parent's clock before it
// started this process.
int runStartupChild(int argc, char** argv, qint64 t0ns) {
    const qint64 tMain = nsOf(Clock::now());
    QApplication app(argc, argv);
    const qint64 tApp = nsOf(Clock::now());
    AppWindow window;
    const qint64 tWindow = nsOf(Clock::now());
    PaintSpy spy;
    app.installEventFilter(&spy);
    window.show();
    QTimer heartbeat;
    heartbeat.start(5);
    while (!spy.painted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const qint64 tShown = nsOf(Clock::now());
    std::printf("startup %lld %lld %lld %lld\n", static_cast<long long>(tMain - t0ns),
                static_cast<long long>(tApp - t0ns), static_cast<long long>(tWindow - t0ns),
                static_cast<long long>(tShown - t0ns));
    std::fflush(stdout);
    return 0;
}

struct Startup {
    std::vector<double> main, app, window, shown;  // ms from process start
};

Startup measureStartup(int runs) {
    Startup s;
    for (int i = 0; i < runs; ++i) {
        QProcess child;
        const qint64 t0 = nsOf(Clock::now());
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--startup-child"), QString::number(t0)});
        if (!child.waitForFinished(30000) || child.exitCode() != 0)
            fail("the start-up child did not finish");
        const QList<QByteArray> f = child.readAllStandardOutput().trimmed().split(' ');
        if (f.size() != 5 || f[0] != "startup")
            fail("the start-up child printed nothing useful");
        s.main.push_back(f[1].toDouble() / 1e6);
        s.app.push_back(f[2].toDouble() / 1e6);
        s.window.push_back(f[3].toDouble() / 1e6);
        s.shown.push_back(f[4].toDouble() / 1e6);
    }
    return s;
}

// ---------------------------------------------------------------------------------------------
// The run

struct Options {
    QList<int> sizesMb{1, 10, 100};
    int appends = 2000;
    int latencyRuns = 100;
    int startupRuns = 10;
    qsizetype bytesPerSecond = 11520;  // 115200 baud, 8N1
    quint32 seed = 1;
};

struct Ingest {
    qint64 bytes = 0;
    double seconds = 0;
    double cpuSeconds = 0;      // of the GUI thread
    double receiveSeconds = 0;  // in receive events
    double frameSeconds = 0;    // in the window's update requests (painting)
    qint64 events = 0, frames = 0;
    double mbps() const { return seconds > 0 ? static_cast<double>(bytes) / kMB / seconds : NAN; }
    double mb() const { return static_cast<double>(bytes) / kMB; }
    void add(const Ingest& o) {
        bytes += o.bytes;
        seconds += o.seconds;
        cpuSeconds += o.cpuSeconds;
        receiveSeconds += o.receiveSeconds;
        frameSeconds += o.frameSeconds;
        events += o.events;
        frames += o.frames;
    }
};

double threadCpuSeconds() {
    timespec ts{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

struct SizeResult {
    int sizeMb = 0;
    std::vector<Append> appends;
    std::vector<double> memoPaints, windowFrames;
    qint64 emptyReceives = 0;
    qint64 bandLo = 0, bandHi = 0;
    int rounds = 0;
    Ingest fill;
    std::vector<Append> fillReceives;
    qint64 logAtMemory = 0;
    Memory memory;
};

struct Latency {
    std::vector<double> cell, painted;
    qint64 logSize = 0;
};

void printUsage() {
    std::printf(
        "usage: velkor-bench [--sizes 1,10,100] [--appends N] [--latency-runs N]\n"
        "                    [--startup-runs N] [--bytes-per-second N] [--seed N]\n"
        "  --sizes             log sizes in MB (2^20 bytes) at which receive events are timed\n"
        "                      (default 1,10,100)\n"
        "  --appends           receive events timed at each size (default 2000)\n"
        "  --latency-runs      runs of each latency measure (default 100)\n"
        "  --startup-runs      child processes started for the start-up time (default 10; 0: "
        "none)\n"
        "  --bytes-per-second  device output per readings block (default 11520: one second at "
        "115200 baud)\n");
}

bool parseOptions(int argc, char** argv, Options* o) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray a = argv[i];
        const auto value = [&] { return i + 1 < argc ? QByteArray(argv[++i]) : QByteArray(); };
        bool ok = true;
        if (a == "--sizes") {
            o->sizesMb.clear();
            for (const QByteArray& s : value().split(',')) {
                const int v = s.toInt(&ok);
                if (!ok || v <= 0)
                    return false;
                o->sizesMb.append(v);
            }
        } else if (a == "--appends") {
            o->appends = value().toInt(&ok);
        } else if (a == "--latency-runs") {
            o->latencyRuns = value().toInt(&ok);
        } else if (a == "--startup-runs") {
            o->startupRuns = value().toInt(&ok);
        } else if (a == "--bytes-per-second") {
            o->bytesPerSecond = value().toInt(&ok);
        } else if (a == "--seed") {
            o->seed = value().toUInt(&ok);
        } else {
            return false;
        }
        if (!ok)
            return false;
    }
    std::sort(o->sizesMb.begin(), o->sizesMb.end());
    o->sizesMb.erase(std::unique(o->sizesMb.begin(), o->sizesMb.end()), o->sizesMb.end());
    return !o->sizesMb.isEmpty() && o->appends > 0 && o->latencyRuns > 0 && o->startupRuns >= 0 &&
           o->bytesPerSecond > 0;
}

class Bench {
  public:
    Bench(BenchApp& app, const Options& options)
        : app_(app), o_(options), output_(options.seed, options.bytesPerSecond, 4 * kMB) {}

    int run();

  private:
    const ConsoleLog& log() const { return w_->log(); }
    void streamTo(qint64 target, Ingest* ingest, std::vector<Append>* receives);
    void pacedReads(int count, qint64 until, std::mt19937& rng);
    SizeResult measureSize(int sizeMb);
    Latency blockToGrid();
    Latency clickToGrid();
    bool waitForGrid(Clock::time_point* cellAt);
    void print(const Startup& startup, const std::vector<SizeResult>& sizes, const Latency& block,
               const Latency& click, const Memory& baseline, const Ingest& total);

    BenchApp& app_;
    Options o_;
    DeviceOutput output_;
    ScriptedDialogs dialogs_;
    PtyPair pty_;
    std::unique_ptr<AppWindow> w_;
    // The window's controls the measurements use, found once before any clock runs.
    QTableWidget* grid_ = nullptr;
    QPushButton* refresh_ = nullptr;
    QPushButton* clear_ = nullptr;
    std::unique_ptr<DeviceThread> device_;
    // The grid's cell at row 1, column 1: how often it changed, and when it showed `expected_`.
    qint64 gridChanges_ = 0;
    qint64 readingsDecoded_ = 0;
    QByteArray expected_;
    bool cellSeen_ = false;
    Clock::time_point cellAt_;
    qint64 settingsShown_ = 0;
    double lineAlone_ = NAN;
    QByteArray loadStart_, loadEnd_;
};

// Streams device output at full speed until the log holds `target` bytes.
void Bench::streamTo(qint64 target, Ingest* ingest, std::vector<Append>* receives) {
    const qint64 bytes = target - log().size();
    if (bytes <= 0)
        return;
    app_.appends.clear();
    app_.windowFrames.clear();
    app_.recording = true;
    const double cpu0 = threadCpuSeconds();
    const auto t0 = Clock::now();
    device_->stream(&output_, bytes);
    const qint64 timeoutMs = 60000 + bytes / 1000;  // even at 1 MB/s
    if (!spin([&] { return log().size() >= target; }, timeoutMs))
        fail("the log did not reach its size in time");
    const auto t1 = Clock::now();
    const double cpu1 = threadCpuSeconds();
    app_.recording = false;
    if (!spin([&] { return !device_->streaming(); }, 5000))
        fail("the device did not finish its stream");
    Ingest i;
    i.bytes = bytes;
    i.seconds = usBetween(t0, t1) / 1e6;
    i.cpuSeconds = cpu1 - cpu0;
    for (const Append& a : app_.appends)
        i.receiveSeconds += a.us / 1e6;
    for (double us : app_.windowFrames)
        i.frameSeconds += us / 1e6;
    i.events = static_cast<qint64>(app_.appends.size());
    i.frames = static_cast<qint64>(app_.windowFrames.size());
    ingest->add(i);
    if (receives)
        receives->insert(receives->end(), app_.appends.begin(), app_.appends.end());
}

// Writes reads of 64..4096 bytes one at a time, each once the previous one has been handled.
void Bench::pacedReads(int count, qint64 until, std::mt19937& rng) {
    std::uniform_int_distribution<int> sizes(kMinRead, kMaxRead);
    for (int i = 0; i < count && log().size() < until; ++i) {
        const int n = sizes(rng);
        const QByteArray chunk = output_.take(n);
        const qint64 target = log().size() + n;
        writeAll(pty_.masterFd(), chunk.constData(), chunk.size());
        if (!spin([&] { return log().size() >= target; }, 10000))
            fail("a read was not handled in time");
    }
}

SizeResult Bench::measureSize(int sizeMb) {
    SizeResult r;
    r.sizeMb = sizeMb;
    const qint64 size = sizeMb * kMB;
    // The band of log sizes in which receive events are timed: around the size, at most +-2 MB,
    // and for small sizes +-25 %. Small sizes take several rounds (emptying the log with the
    // Clear button and filling it again) to collect enough events.
    const qint64 half = std::min<qint64>(size / 4, 2 * kMB);
    r.bandLo = size - half;
    r.bandHi = size + half;
    std::mt19937 rng(o_.seed + static_cast<quint32>(sizeMb));
    std::vector<Append> appends;
    while (static_cast<int>(appends.size()) < o_.appends) {
        if (log().size() > r.bandLo) {
            clear_->click();
            if (!log().isEmpty())
                fail("the Clear button did not empty the log");
        }
        streamTo(r.bandLo, &r.fill, &r.fillReceives);
        ++r.rounds;
        idle(50);  // let the last frame be painted
        app_.appends.clear();
        app_.memoPaints.clear();
        app_.windowFrames.clear();
        app_.emptyReceives = 0;
        app_.recording = true;
        pacedReads(o_.appends - static_cast<int>(appends.size()), r.bandHi, rng);
        idle(20);
        app_.recording = false;
        appends.insert(appends.end(), app_.appends.begin(), app_.appends.end());
        r.memoPaints.insert(r.memoPaints.end(), app_.memoPaints.begin(), app_.memoPaints.end());
        r.windowFrames.insert(r.windowFrames.end(), app_.windowFrames.begin(),
                              app_.windowFrames.end());
        r.emptyReceives += app_.emptyReceives;
    }
    r.appends = std::move(appends);
    idle(100);
    r.logAtMemory = log().size();
    r.memory = readMemory();
    return r;
}

// Waits for the cell to show `expected_` (armed by the caller) and for the grid's next paint.
bool Bench::waitForGrid(Clock::time_point* cellAt) {
    const bool ok = spin([&] { return app_.gridPainted; }, 5000);
    *cellAt = cellAt_;
    expected_.clear();
    return ok && cellSeen_;
}

// A readings block with a value of its own is written on the line; the time runs from the moment
// its last byte has been written to the cell showing the value, and to the end of the grid's
// next paint.
Latency Bench::blockToGrid() {
    Latency l;
    std::mt19937 rng(o_.seed + 7);
    Bits bits{};
    for (int i = 0; i < o_.latencyRuns; ++i) {
        idle(20);
        const QByteArray value = QByteArray::number(50000 + i);
        const QByteArray block = readingsBlock(value, rng, bits);
        expected_ = value;
        cellSeen_ = false;
        app_.gridChanged = false;
        app_.gridPainted = false;
        writeAll(pty_.masterFd(), block.constData(), block.size());
        const auto written = Clock::now();
        Clock::time_point cellAt;
        if (!waitForGrid(&cellAt))
            fail("the grid did not show a readings block");
        l.cell.push_back(usBetween(written, cellAt) / 1000.0);
        l.painted.push_back(usBetween(written, app_.gridPaintedAt) / 1000.0);
    }
    l.logSize = log().size();
    return l;
}

// A click on odswiez; the device answers "inpread" with a block of its own.
Latency Bench::clickToGrid() {
    Latency l;
    const int first = 90000;
    device_->answerInpread(first);
    for (int i = 0; i < o_.latencyRuns; ++i) {
        idle(20);
        const QByteArray value = QByteArray::number(first + i);
        expected_ = value;
        cellSeen_ = false;
        app_.gridChanged = false;
        app_.gridPainted = false;
        const auto clicked = Clock::now();
        QTest::mouseClick(refresh_, Qt::LeftButton);
        Clock::time_point cellAt;
        if (!waitForGrid(&cellAt))
            fail("the grid did not show the answer to odswiez");
        l.cell.push_back(usBetween(clicked, cellAt) / 1000.0);
        l.painted.push_back(usBetween(clicked, app_.gridPaintedAt) / 1000.0);
    }
    device_->answerInpread(-1);
    l.logSize = log().size();
    return l;
}

int Bench::run() {
    std::printf("velkor-bench: Qt %s, platform %s, %d CPUs, sizes", qVersion(),
                qPrintable(QGuiApplication::platformName()), std::thread::hardware_concurrency());
    for (int s : o_.sizesMb)
        std::printf(" %d", s);
    loadStart_ = loadAverage();
    std::printf(" MB; load average %s\n", loadStart_.constData());
    std::fflush(stdout);

    Startup startup;
    if (o_.startupRuns > 0) {
        std::printf("start-up: %d child processes...\n", o_.startupRuns);
        std::fflush(stdout);
        startup = measureStartup(o_.startupRuns);
    }

    lineAlone_ = lineAloneMbps(output_, 32 * kMB);
    if (!pty_.ok())
        fail("openpty failed");
    w_ = std::make_unique<AppWindow>(&dialogs_);
    AppWindow& w = *w_;
    grid_ = control<QTableWidget>(w, "StringGrid1");
    refresh_ = control<QPushButton>(w, "odswiez");
    clear_ = control<QPushButton>(w, "ClearBtn");
    control<PortComboBox>(w, "ComBox")->setEditText(pty_.slavePath());
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        fail("the window was not shown");
    app_.log = &w.log();
    app_.memoViewport = control<LogView>(w, "Memo")->viewport();
    app_.gridViewport = grid_->viewport();
    app_.window = &w;
    QObject::connect(grid_->model(), &QAbstractItemModel::dataChanged,
                     [this](const QModelIndex& tl, const QModelIndex& br) {
                         if (tl.row() > 1 || br.row() < 1 || tl.column() > 1 || br.column() < 1)
                             return;
                         ++gridChanges_;
                         if (!expected_.isEmpty() && !cellSeen_ &&
                             grid_->item(1, 1)->text().toUtf8() == expected_) {
                             cellAt_ = Clock::now();
                             cellSeen_ = true;
                             app_.gridChanged = true;
                         }
                     });
    QObject::connect(control<QListWidget>(w, "ListBoxSettings")->model(),
                     &QAbstractItemModel::rowsInserted, [this] { ++settingsShown_; });
    // Every readings block is decoded; the grid and the hidden list show blocks that come
    // faster than the screen together, once per frame.
    QObject::connect(&w.session(), &DeviceSession::readingsReceived,
                     [this] { ++readingsDecoded_; });

    control<QPushButton>(w, "OpenComBtn")->click();
    if (!w.session().link().isOpen())
        fail("the window could not open the pseudo-terminal");
    // The link of the kind the path names is made by the open.
    app_.serial = w.session().link().findChild<SerialReader*>();
    device_ = std::make_unique<DeviceThread>(pty_.masterFd(), o_.seed + 1);
    // The control panel, as with automatic refresh: the grid is in view. Entering it asks for
    // settings and readings; the device thread drops the requests.
    selectPage(w, "ControlPanel");
    idle(200);
    const Memory baseline = readMemory();
    // Warm-up (fonts, glyph caches, first allocations), then an empty log again.
    {
        Ingest warm;
        streamTo(kMB, &warm, nullptr);
        std::mt19937 rng(o_.seed);
        pacedReads(200, 2 * kMB, rng);
        clear_->click();
        idle(200);
    }
    std::printf("window open on %s; baseline VmRSS %.1f MB\n", qPrintable(pty_.slavePath()),
                baseline.rssMb);
    std::fflush(stdout);

    std::vector<SizeResult> sizes;
    Ingest total;
    for (int s : o_.sizesMb) {
        std::printf("log at %d MB...\n", s);
        std::fflush(stdout);
        sizes.push_back(measureSize(s));
        total.add(sizes.back().fill);
    }
    const qint64 blocksBefore = readingsDecoded_;
    std::printf("latency: %d runs each...\n", o_.latencyRuns);
    std::fflush(stdout);
    const Latency block = blockToGrid();
    const Latency click = clickToGrid();
    const qint64 latencyBlocks = readingsDecoded_ - blocksBefore;

    loadEnd_ = loadAverage();

    print(startup, sizes, block, click, baseline, total);

    qint64 emptyReceives = 0;
    for (const SizeResult& r : sizes)
        emptyReceives += r.emptyReceives;
    std::printf(
        "\nchecks: readings blocks decoded %lld (stream %lld generated, %lld latency runs), "
        "settings blocks shown %lld (%lld generated), dialogs shown %lld, receive events without "
        "bytes %lld\n",
        static_cast<long long>(blocksBefore), static_cast<long long>(output_.readingsBlocks()),
        static_cast<long long>(latencyBlocks), static_cast<long long>(settingsShown_),
        static_cast<long long>(output_.settingsBlocks()),
        static_cast<long long>(dialogs_.shown.size()), static_cast<long long>(emptyReceives));
    device_.reset();
    w.session().link().close();
    const bool consistent = blocksBefore == output_.readingsBlocks() &&
                            latencyBlocks == 2 * o_.latencyRuns &&
                            settingsShown_ == output_.settingsBlocks() && dialogs_.shown.isEmpty();
    if (!consistent)
        std::printf("velkor-bench: the window did not decode what the device sent\n");
    return consistent ? 0 : 1;
}

void Bench::print(const Startup& startup, const std::vector<SizeResult>& sizes,
                  const Latency& block, const Latency& click, const Memory& baseline,
                  const Ingest& total) {
    std::printf(
        "\nDevice output: per device second one readings block (automatic refresh), a settings "
        "block\nonce a minute, text lines (adcprint streams, console answers) up to %lld bytes. "
        "Reads of\n%d..%d bytes written one at a time (each once the previous one was handled). "
        "Receive\nevent = whole handling of one hand-over from the port's reading thread to the "
        "window's\nthread, timed in QApplication::notify: the session's receive (log append, "
        "scan,\ndecoding) and the window's handlers. Painting is separate (frames below).\n",
        static_cast<long long>(o_.bytesPerSecond), kMinRead, kMaxRead);

    std::printf("\n%-8s %-13s %6s %14s %9s %9s %9s %10s %10s\n", "log", "band (MB)", "events",
                "bytes/event", "median", "p99", "max", "frame med", "frame p99");
    std::printf("%-8s %-13s %6s %14s %9s %9s %9s %10s %10s\n", "", "", "", "min/med/max", "(us)",
                "(us)", "(us)", "(us)", "(us)");
    for (const SizeResult& r : sizes) {
        std::vector<double> us, bytes;
        for (const Append& a : r.appends) {
            us.push_back(a.us);
            bytes.push_back(static_cast<double>(a.bytes));
        }
        char band[32], b[32];
        std::snprintf(band, sizeof band, "%.2f-%.2f", double(r.bandLo) / kMB,
                      double(r.bandHi) / kMB);
        std::snprintf(b, sizeof b, "%.0f/%.0f/%.0f", quantile(bytes, 0), quantile(bytes, 0.5),
                      maxOf(bytes));
        std::printf("%-8s %-13s %6zu %14s %9.1f %9.1f %9.1f %10.1f %10.1f\n",
                    qPrintable(QString::number(r.sizeMb) + " MB"), band, r.appends.size(), b,
                    quantile(us, 0.5), quantile(us, 0.99), maxOf(us), quantile(r.windowFrames, 0.5),
                    quantile(r.windowFrames, 0.99));
    }
    std::printf(
        "(frame = one update request of the window: layout and painting of everything "
        "that changed,\n log view included; the log view's own paint: ");
    for (const SizeResult& r : sizes)
        std::printf("%s%d MB med %.0f us p99 %.0f us", &r == &sizes.front() ? "" : ", ", r.sizeMb,
                    quantile(r.memoPaints, 0.5), quantile(r.memoPaints, 0.99));
    std::printf(")\n");

    // Sustained ingest: the fills at full speed before each band.
    std::printf("\n%-8s %-16s %7s %11s %7s %8s %8s %8s %9s %11s\n", "log", "full-speed fill",
                "ingest", "bytes/event", "frames", "GUI CPU", "receive", "painting", "CPU-bound",
                "max event");
    std::printf("%-8s %-16s %7s %11s %7s %8s %8s %8s %9s %11s\n", "", "(MB)", "(MB/s)", "(median)",
                "(per s)", "(ms/MB)", "(ms/MB)", "(ms/MB)", "(MB/s)", "(ms@log MB)");
    const auto ingestRow = [](const char* label, const char* fill, const Ingest& in,
                              const std::vector<Append>& receives) {
        std::vector<double> bytes;
        Append longest{0, 0, 0};
        for (const Append& a : receives) {
            bytes.push_back(static_cast<double>(a.bytes));
            if (a.us > longest.us)
                longest = a;
        }
        char at[32];
        std::snprintf(at, sizeof at, "%.1f@%.1f", longest.us / 1e3,
                      static_cast<double>(longest.logSize) / kMB);
        std::printf("%-8s %-16s %7.1f %11.0f %7.0f %8.1f %8.1f %8.1f %9.1f %11s\n", label, fill,
                    in.mbps(), quantile(bytes, 0.5), double(in.frames) / in.seconds,
                    in.cpuSeconds * 1e3 / in.mb(), in.receiveSeconds * 1e3 / in.mb(),
                    in.frameSeconds * 1e3 / in.mb(), in.mb() / in.cpuSeconds, at);
    };
    std::vector<Append> allReceives;
    for (const SizeResult& r : sizes) {
        allReceives.insert(allReceives.end(), r.fillReceives.begin(), r.fillReceives.end());
        char fill[48];
        if (r.rounds > 1)
            std::snprintf(fill, sizeof fill, "%dx 0-%.2f", r.rounds, double(r.bandLo) / kMB);
        else
            std::snprintf(fill, sizeof fill, "%.2f-%.2f", double(r.bandLo - r.fill.bytes) / kMB,
                          double(r.bandLo) / kMB);
        ingestRow(qPrintable(QString::number(r.sizeMb) + " MB"), fill, r.fill, r.fillReceives);
    }
    char all[48];
    std::snprintf(all, sizeof all, "%.1f", total.mb());
    ingestRow("all", all, total, allReceives);
    std::printf(
        "(wall time from the first byte written to the last byte in the log, with the "
        "event loop and painting\n running; GUI CPU = CPU time of the GUI thread; "
        "receive and painting = time inside receive events and\n the window's update "
        "requests; CPU-bound = MB per GUI-thread CPU second. The pseudo-terminal alone,\n"
        " same writes, no Qt: %.1f MB/s)\n",
        lineAlone_);

    std::printf("\n%-8s %10s %10s %14s %14s %14s\n", "log", "log held", "VmRSS", "VmRSS - base",
                "per MB of log", "marginal");
    std::printf("%-8s %10s %10s %14s %14s %14s\n", "", "(MB)", "(MB)", "(MB)", "(MB/MB)",
                "(MB/MB)");
    const SizeResult* previous = nullptr;
    for (const SizeResult& r : sizes) {
        const double logMb = double(r.logAtMemory) / kMB;
        char marginal[32] = "-";
        if (previous)
            std::snprintf(marginal, sizeof marginal, "%.2f",
                          (r.memory.rssMb - previous->memory.rssMb) /
                              (logMb - double(previous->logAtMemory) / kMB));
        std::printf("%-8s %10.2f %10.1f %14.1f %14.2f %14s\n",
                    qPrintable(QString::number(r.sizeMb) + " MB"), logMb, r.memory.rssMb,
                    r.memory.rssMb - baseline.rssMb, (r.memory.rssMb - baseline.rssMb) / logMb,
                    marginal);
        previous = &r;
    }
    const Memory end = readMemory();
    std::printf(
        "(VmRSS with the log at the end of its band; baseline %.1f MB: the window open, "
        "nothing received\n yet, %.0f MB of device output made; marginal = growth per MB "
        "of log since the size above;\n peak VmHWM of the run %.1f MB)\n",
        baseline.rssMb, double(output_.poolSize()) / kMB, end.hwmMb);

    std::printf("\n%-44s %9s %9s %9s %9s\n", "latency (ms), log at the end of the run", "median",
                "p90", "p99", "max");
    const auto row = [](const char* what, const std::vector<double>& v) {
        std::printf("%-44s %9.2f %9.2f %9.2f %9.2f\n", what, quantile(v, 0.5), quantile(v, 0.9),
                    quantile(v, 0.99), maxOf(v));
    };
    row("readings block last byte -> grid cell set", block.cell);
    row("readings block last byte -> grid painted", block.painted);
    row("click on odswiez -> grid cell set", click.cell);
    row("click on odswiez -> grid painted", click.painted);
    std::printf("(%zu runs each; log %.1f MB)\n", block.cell.size(), double(block.logSize) / kMB);

    if (!startup.shown.empty()) {
        std::printf("\n%-44s %9s %9s %9s\n", "start-up (ms from process start)", "first", "median",
                    "max");
        const auto srow = [](const char* what, const std::vector<double>& v) {
            std::printf("%-44s %9.1f %9.1f %9.1f\n", what, v.front(), quantile(v, 0.5), maxOf(v));
        };
        srow("main() entered", startup.main);
        srow("QApplication constructed", startup.app);
        srow("window constructed", startup.window);
        srow("window shown (first paint pass done)", startup.shown);
        std::printf("(%zu child processes)\n", startup.shown.size());
    }

    // Targets
    std::printf("\ntargets (load average at start %s, at end %s)\n", loadStart_.constData(),
                loadEnd_.constData());
    const auto p99Of = [](const SizeResult& r) {
        std::vector<double> us;
        for (const Append& a : r.appends)
            us.push_back(a.us);
        return quantile(us, 0.99);
    };
    const SizeResult& small = sizes.front();
    const SizeResult& large = sizes.back();
    if (sizes.size() > 1) {
        const double ratio = p99Of(large) / p99Of(small);
        std::printf(
            "  p99 per receive event at %d MB <= 2x that at %d MB: %.1f / %.1f us = "
            "%.2fx  %s\n",
            large.sizeMb, small.sizeMb, p99Of(large), p99Of(small), ratio,
            ratio <= 2.0 ? "met" : "MISSED");
    }
    std::printf("  sustained ingest >= 20 MB/s: %.1f MB/s  %s\n", total.mbps(),
                total.mbps() >= 20 ? "met" : "MISSED");
    // The ingest target: 70 MB/s on the fill to 100 MB, through the whole window. On a loaded
    // machine the same share of what the pseudo-terminal alone carries in this run: 70 of the
    // 162 MB/s it carried on the quiet reference run.
    {
        const double mbps = large.fill.mbps();
        const double share = mbps / lineAlone_;
        const double targetShare = 70.0 / 162.0;
        std::printf("  ingest on the fill to %d MB >= 70 MB/s: %.1f MB/s%s  %s\n", large.sizeMb,
                    mbps, large.sizeMb == 100 ? "" : " (not the 100 MB size)",
                    mbps >= 70 ? "met" : "MISSED");
        std::printf(
            "  the same as a share of the pseudo-terminal alone (%.1f MB/s this run) >= %.0f%%: "
            "%.0f%%  %s\n",
            lineAlone_, 100 * targetShare, 100 * share, share >= targetShare ? "met" : "MISSED");
        std::printf(
            "  (GUI thread CPU %.1f ms per MB: %.1f MB/s if the thread had a core to "
            "itself)\n",
            large.fill.cpuSeconds * 1e3 / large.fill.mb(), large.fill.mb() / large.fill.cpuSeconds);
    }
    // Growth and ingest (the receive path at any size of log): the window's thread never busy
    // with one receive event for 4 ms or more, and the ingest within 5% of what the
    // pseudo-terminal alone carries in this run, at no more GUI-thread CPU per MB than 9.1 ms
    // (0.91 s per 100 MB, the figure before the log's buffer stopped doubling).
    for (const SizeResult& r : sizes) {
        double longest = 0;
        for (const std::vector<Append>* events : {&r.appends, &r.fillReceives})
            for (const Append& a : *events)
                longest = std::max(longest, a.us / 1e3);
        std::printf("  longest receive event while the log grew to %d MB < 4 ms: %.2f ms  %s\n",
                    r.sizeMb, longest, longest < 4 ? "met" : "MISSED");
    }
    {
        const double share = total.mbps() / lineAlone_;
        const double cpuPerMb = total.cpuSeconds * 1e3 / total.mb();
        std::printf(
            "  ingest of all fills (%.0f MB) >= 95%% of the pseudo-terminal alone (%.1f MB/s this "
            "run): %.1f MB/s = %.0f%%  %s\n",
            total.mb(), lineAlone_, total.mbps(), 100 * share, share >= 0.95 ? "met" : "MISSED");
        std::printf("  GUI thread CPU per MB ingested <= 9.1 ms: %.2f ms  %s\n", cpuPerMb,
                    cpuPerMb <= 9.1 ? "met" : "MISSED");
    }
    {
        const double logMb = double(large.logAtMemory) / kMB;
        const double perMb = (large.memory.rssMb - baseline.rssMb) / logMb;
        std::printf(
            "  resident memory per MB of log at %d MB <= 1.25 MB: %.2f MB (VmRSS %.1f MB, "
            "%.1f MB before the log, %.1f MB logged; all of VmRSS per MB of log %.2f)%s  %s\n",
            large.sizeMb, perMb, large.memory.rssMb, baseline.rssMb, logMb,
            large.memory.rssMb / logMb, large.sizeMb == 100 ? "" : " (not the 100 MB size)",
            perMb <= 1.25 ? "met" : "MISSED");
    }
    std::printf("  VmRSS with a %d MB log < 300 MB: %.1f MB%s  %s\n", large.sizeMb,
                large.memory.rssMb, large.sizeMb == 100 ? "" : " (not the 100 MB size)",
                large.memory.rssMb < 300 ? "met" : "MISSED");
    const double shown = quantile(block.painted, 0.5);
    std::printf(
        "  readings block shown within 5 ms of its last byte: median %.2f ms, max %.2f ms"
        "  %s\n",
        shown, maxOf(block.painted),
        maxOf(block.painted) <= 5 ? "met" : (shown <= 5 ? "met (median only)" : "MISSED"));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && qstrcmp(argv[1], "--startup-child") == 0)
        return runStartupChild(argc, argv, QByteArray(argv[2]).toLongLong());
    if (argc == 2 && (qstrcmp(argv[1], "--help") == 0 || qstrcmp(argv[1], "-h") == 0)) {
        printUsage();
        return 0;
    }
    Options options;
    if (!parseOptions(argc, argv, &options)) {
        printUsage();
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    BenchApp app(argc, argv);
    Bench bench(app, options);
    return bench.run();
}
