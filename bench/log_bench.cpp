// velkor-log-bench: what the console log model costs as it grows to 100 MB of typical device text
// (lines of 30-80 bytes, arriving in reads of 64-4096 bytes, each read with its clock reading).
//
// For each layout, in a fresh child process so that one run's freed memory does not flatter the
// next: the append time per MB (CPU and wall clock), the growth of resident memory (VmRSS) per MB
// of log, and the heap outside the byte buffer per line (the line index with its times; the
// buffer itself is one mapped block that malloc reports apart), and the longest single append
// (wall clock: a stall of the receive path would show here); then the cost of the lookups the
// log view and find make on the full log.
//  - "log": ConsoleLog as built;
//  - "log, deque index": a copy of the log as it was with a deque of 8-byte line starts and one of
//    4-byte times, growing its buffer without populating pages ahead;
//  - "buffer only, faulting" and "buffer only, populated": just the byte buffer grown by doubling,
//    without and with populating its pages a megabyte ahead of the appends: the cost of first
//    touching fresh pages.
// Then the growth: the log appended to up to each size of --growth (in one child process per
// layout), with the worst single append in each band of sizes against the 4 ms target for the
// window's thread: the log as built, and beside it the byte buffer alone grown as it was (a
// QByteArray doubled, pages populated ahead), whose doublings are the stalls the target is about.
// Sizes are in MB of 2^20 bytes. It prints tables; it never fails on a figure.
//
// velkor-log-bench [MB] [runs] [--growth 8,257,1024,2048]
//   (defaults: 100 MB, 3 runs of each layout, the median shown; growth to 8 and 257 MB)

#include <malloc.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QByteArray>
#include <QDateTime>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <limits>
#include <random>
#include <type_traits>
#include <vector>

#include "device/consolelog.h"

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

namespace {

constexpr double Mb = 1024.0 * 1024.0;
constexpr double TargetMbPerMb = 1.25;

// The log as it was: line starts in a deque of qsizetype, times in a deque of quint32.
class DequeLog {
  public:
    void append(QByteArrayView bytes, qint64 receivedAt) {
        const qsizetype base = bytes_.size();
        const qsizetype needed = base + bytes.size();
        if (needed > bytes_.capacity())
            bytes_.reserve(std::max(needed, 2 * bytes_.capacity()));
        bytes_.append(bytes);
        const char* data = bytes_.constData();
        const qsizetype size = bytes_.size();
        for (qsizetype i = base; i < size; ++i) {
            const char c = data[i];
            if (c == '\n') {
                if (i > 0 && data[i - 1] == '\r' && lineStarts_.back() == i)
                    lineStarts_.back() = i + 1;
                else
                    lineStarts_.push_back(i + 1);
            } else if (c == '\r') {
                lineStarts_.push_back(i + 1);
            }
        }
        if (lineTimes_.empty() && base == 0)
            timeBase_ = receivedAt;
        const auto stamp = static_cast<quint32>(
            std::clamp<qint64>(receivedAt - timeBase_, 0, std::numeric_limits<quint32>::max()));
        while (lineTimes_.size() < lineStarts_.size() && lineStarts_[lineTimes_.size()] < size)
            lineTimes_.push_back(stamp);
    }
    qsizetype lineCount() const { return static_cast<qsizetype>(lineStarts_.size()); }
    qsizetype lineStart(qsizetype line) const { return lineStarts_[line]; }
    qint64 lineTime(qsizetype line) const {
        return line < static_cast<qsizetype>(lineTimes_.size()) ? timeBase_ + lineTimes_[line] : -1;
    }
    qsizetype lineAt(qsizetype offset) const {
        const auto it = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset);
        return std::max<qsizetype>(0, (it - lineStarts_.begin()) - 1);
    }

  private:
    QByteArray bytes_;
    std::deque<qsizetype> lineStarts_{0};
    std::deque<quint32> lineTimes_;
    qint64 timeBase_ = 0;
};

// Only the byte buffer, grown as the log grows it; `populate` adds the pages a step ahead.
template <bool populate>
class BufferOnly {
  public:
    void append(QByteArrayView bytes, qint64) {
        const qsizetype needed = bytes_.size() + bytes.size();
        if (needed > bytes_.capacity())
            bytes_.reserve(std::max(needed, 2 * bytes_.capacity()));
        bytes_.append(bytes);
        if constexpr (populate) {
            constexpr qsizetype step = 1 << 20;
            if (bytes_.constData() != data_) {
                data_ = bytes_.constData();
                end_ = bytes_.size();
            }
            end_ = std::max(end_, bytes_.size());
            if (bytes_.capacity() < 2 * step || end_ - bytes_.size() >= step / 2 ||
                end_ >= bytes_.capacity())
                return;
            const qsizetype to = std::min(bytes_.capacity(), end_ + step);
            const quintptr page = 4096;
            const auto a = (reinterpret_cast<quintptr>(data_) + end_ + page - 1) & ~(page - 1);
            const auto b = (reinterpret_cast<quintptr>(data_) + to) & ~(page - 1);
            end_ = to;
            if (b > a)
                madvise(reinterpret_cast<void*>(a), b - a, MADV_POPULATE_WRITE);
        }
    }
    qsizetype lineCount() const { return 0; }

  private:
    QByteArray bytes_;
    const char* data_ = nullptr;
    qsizetype end_ = 0;
};

double residentMb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

double seconds(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

// Typical device output, made once and read round: lines of 30-80 bytes ending in "\r\n".
QByteArray deviceText() {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> length(30, 80), pick(0, 3);
    static const char* const heads[] = {"signal ", "adc ", "IN1=1 IN2=0 OUT1=", "uptime "};
    QByteArray text;
    text.reserve(8 << 20);
    while (text.size() < (8 << 20) - 100) {
        const int n = length(rng);
        QByteArray line = heads[pick(rng)];
        while (line.size() < n - 2)
            line += QByteArray::number(static_cast<uint>(rng() % 100000)) + ' ';
        line.truncate(n - 2);
        text += line + "\r\n";
    }
    return text;
}

struct Figures {
    double cpuMsPerMb = 0;
    double wallMsPerMb = 0;
    double rssMbPerMb = 0;
    double heapBytesPerLine = 0;
    double longestAppendMs = 0;
    double lineAtNs = 0;    // lineAt of a random offset
    double lineReadNs = 0;  // lineStart and lineTime of a random line
    qsizetype lines = 0;
};

template <typename Log>
constexpr bool hasIndex =
    !std::is_same_v<Log, BufferOnly<false>> && !std::is_same_v<Log, BufferOnly<true>>;

template <typename Log>
Figures measure(const QByteArray& text, qsizetype total) {
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> piece(64, 4096);
    // The reads, cut beforehand so that the timed loop only appends.
    std::vector<std::pair<qsizetype, int>> reads;
    for (qsizetype at = 0; at < total;) {
        const int n = static_cast<int>(std::min<qsizetype>(piece(rng), total - at));
        reads.emplace_back(at, n);
        at += n;
    }
    const qint64 t0 = QDateTime::currentMSecsSinceEpoch();
    const double rss0 = residentMb();
    const size_t heap0 = mallinfo2().uordblks;
    const double cpu0 = seconds(CLOCK_PROCESS_CPUTIME_ID), wall0 = seconds(CLOCK_MONOTONIC);
    auto* log = new Log;
    double ms = 0;  // the device's clock: 115200 baud is some 11.5 bytes a ms
    double longest = 0;
    for (const auto& [at, n] : reads) {
        const double started = seconds(CLOCK_MONOTONIC);
        const qsizetype from = at % text.size();
        const qsizetype first = std::min<qsizetype>(n, text.size() - from);
        log->append(QByteArrayView(text.constData() + from, first), t0 + qint64(ms));
        if (first < n)
            log->append(QByteArrayView(text.constData(), n - first), t0 + qint64(ms));
        ms += n / 11.52;
        longest = std::max(longest, seconds(CLOCK_MONOTONIC) - started);
    }
    Figures f;
    const double logMb = static_cast<double>(total) / Mb;
    f.cpuMsPerMb = (seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0) * 1000.0 / logMb;
    f.wallMsPerMb = (seconds(CLOCK_MONOTONIC) - wall0) * 1000.0 / logMb;
    f.rssMbPerMb = (residentMb() - rss0) / logMb;
    f.longestAppendMs = longest * 1000.0;
    if constexpr (hasIndex<Log>) {
        constexpr int lookups = 1000000;
        std::vector<qsizetype> offsets(lookups), lines(lookups);
        for (int i = 0; i < lookups; ++i) {
            offsets[size_t(i)] = qsizetype(rng() % quint64(total));
            lines[size_t(i)] = qsizetype(rng() % quint64(log->lineCount()));
        }
        qint64 sum = 0;  // used, so that the calls are made
        double t = seconds(CLOCK_PROCESS_CPUTIME_ID);
        for (const qsizetype offset : offsets)
            sum += log->lineAt(offset);
        f.lineAtNs = (seconds(CLOCK_PROCESS_CPUTIME_ID) - t) * 1e9 / lookups;
        t = seconds(CLOCK_PROCESS_CPUTIME_ID);
        for (const qsizetype line : lines)
            sum += log->lineStart(line) + log->lineTime(line);
        f.lineReadNs = (seconds(CLOCK_PROCESS_CPUTIME_ID) - t) * 1e9 / lookups;
        if (sum == 42)
            std::printf(" ");
    }
    f.lines = log->lineCount();
    f.heapBytesPerLine =
        f.lines > 0 ? (static_cast<double>(mallinfo2().uordblks) - static_cast<double>(heap0)) /
                          static_cast<double>(f.lines)
                    : 0;
    // Left to the end of the child process: freeing is not what is measured.
    return f;
}

// Runs one measurement in a child process and reads its figures back through a pipe.
template <typename Log>
Figures inChild(const QByteArray& text, qsizetype total) {
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const Figures f = measure<Log>(text, total);
        const ssize_t written = write(fds[1], &f, sizeof f);
        _exit(written == static_cast<ssize_t>(sizeof f) ? 0 : 1);
    }
    close(fds[1]);
    Figures f;
    if (read(fds[0], &f, sizeof f) != static_cast<ssize_t>(sizeof f))
        f = {};
    close(fds[0]);
    waitpid(pid, nullptr, 0);
    return f;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

template <typename Log>
void row(const char* name, const QByteArray& text, qsizetype total, int runs) {
    std::vector<double> cpu, wall, rss, heap, longest, lineAt, lineRead;
    qsizetype lines = 0;
    for (int i = 0; i < runs; ++i) {
        const Figures f = inChild<Log>(text, total);
        cpu.push_back(f.cpuMsPerMb);
        wall.push_back(f.wallMsPerMb);
        rss.push_back(f.rssMbPerMb);
        heap.push_back(f.heapBytesPerLine);
        longest.push_back(f.longestAppendMs);
        lineAt.push_back(f.lineAtNs);
        lineRead.push_back(f.lineReadNs);
        lines = f.lines;
    }
    std::printf("%-24s %9.2f %10.2f %9.3f %7s %11.2f %10.2f %9lld\n", name, median(cpu),
                median(wall), median(rss), median(rss) <= TargetMbPerMb ? "met" : "MISSED",
                median(heap), median(longest), static_cast<long long>(lines));
    if (hasIndex<Log>)
        std::printf(
            "%-24s lineAt %.0f ns, lineStart + lineTime %.0f ns (CPU, random, 10^6 calls)\n", "",
            median(lineAt), median(lineRead));
    std::fflush(stdout);
}

// The growth: the worst append in each band of sizes, from the size before to each of `sizes`.
constexpr double TargetAppendMs = 4.0;
constexpr int MaxBands = 16;

struct Growth {
    int bands = 0;
    double worstMs[MaxBands] = {};
    double atMb[MaxBands] = {};   // the log's size after the worst append of the band
    double rssMb[MaxBands] = {};  // resident growth at the end of the band
};

template <typename Log>
Growth grow(const QByteArray& text, const std::vector<int>& sizes) {
    std::mt19937 rng(13);
    std::uniform_int_distribution<int> piece(64, 4096);
    Growth g;
    const qint64 t0 = QDateTime::currentMSecsSinceEpoch();
    const double rss0 = residentMb();
    auto* log = new Log;
    qsizetype at = 0;
    double ms = 0;
    for (const int sizeMb : sizes) {
        if (g.bands == MaxBands)
            break;
        const qsizetype until = qsizetype(sizeMb) << 20;
        double worst = 0, worstAt = 0;
        while (at < until) {
            const int n = static_cast<int>(std::min<qsizetype>(piece(rng), until - at));
            const qsizetype from = at % text.size();
            const qsizetype first = std::min<qsizetype>(n, text.size() - from);
            const double started = seconds(CLOCK_MONOTONIC);
            log->append(QByteArrayView(text.constData() + from, first), t0 + qint64(ms));
            if (first < n)
                log->append(QByteArrayView(text.constData(), n - first), t0 + qint64(ms));
            const double took = seconds(CLOCK_MONOTONIC) - started;
            at += n;
            ms += n / 11.52;
            if (took > worst) {
                worst = took;
                worstAt = static_cast<double>(at) / Mb;
            }
        }
        g.worstMs[g.bands] = worst * 1000.0;
        g.atMb[g.bands] = worstAt;
        g.rssMb[g.bands] = residentMb() - rss0;
        ++g.bands;
    }
    return g;
}

template <typename Log>
Growth growInChild(const QByteArray& text, const std::vector<int>& sizes) {
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const Growth g = grow<Log>(text, sizes);
        const ssize_t written = write(fds[1], &g, sizeof g);
        _exit(written == static_cast<ssize_t>(sizeof g) ? 0 : 1);
    }
    close(fds[1]);
    Growth g;
    if (read(fds[0], &g, sizeof g) != static_cast<ssize_t>(sizeof g))
        g = {};
    close(fds[0]);
    waitpid(pid, nullptr, 0);
    return g;
}

template <typename Log>
void growthRows(const char* name, const QByteArray& text, const std::vector<int>& sizes) {
    const Growth g = growInChild<Log>(text, sizes);
    int from = 0;
    for (int i = 0; i < g.bands; ++i) {
        char band[48];
        std::snprintf(band, sizeof band, "%d-%d MB", from, sizes[size_t(i)]);
        std::printf("%-24s %-14s %12.2f %12.1f %12.1f %9s\n", i == 0 ? name : "", band,
                    g.worstMs[i], g.atMb[i], g.rssMb[i],
                    g.worstMs[i] < TargetAppendMs ? "met" : "MISSED");
        from = sizes[size_t(i)];
    }
    std::fflush(stdout);
}

double loadAverage() {
    double load[3] = {0, 0, 0};
    return getloadavg(load, 3) > 0 ? load[0] : -1;
}

}  // namespace

int main(int argc, char* argv[]) {
    std::vector<int> growth{8, 257};
    std::vector<const char*> plain;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--growth") == 0 && i + 1 < argc) {
            growth.clear();
            for (const QByteArray& size : QByteArray(argv[++i]).split(','))
                if (const int mb = size.toInt(); mb > 0)
                    growth.push_back(mb);
            std::sort(growth.begin(), growth.end());
        } else {
            plain.push_back(argv[i]);
        }
    }
    const qsizetype sizeMb = plain.size() > 0 ? std::max(1, std::atoi(plain[0])) : 100;
    const int runs = plain.size() > 1 ? std::max(1, std::atoi(plain[1])) : 3;
    const qsizetype total = sizeMb << 20;
    const QByteArray text = deviceText();
    std::printf(
        "Appending %lld MB of device text (lines of 30-80 bytes, reads of 64-4096 bytes); "
        "median of %d runs, each in a fresh process. Load average %.2f.\n",
        static_cast<long long>(sizeMb), runs, loadAverage());
    std::printf("Target: resident growth at most %.2f MB per MB of log.\n\n", TargetMbPerMb);
    std::printf("%-24s %9s %10s %9s %7s %11s %10s %9s\n", "layout", "CPU ms/MB", "wall ms/MB",
                "RSS MB/MB", "target", "heap B/line", "longest ms", "lines");
    row<ConsoleLog>("log", text, total, runs);
    row<DequeLog>("log, deque index", text, total, runs);
    row<BufferOnly<false>>("buffer only, faulting", text, total, runs);
    row<BufferOnly<true>>("buffer only, populated", text, total, runs);
    if (!growth.empty()) {
        std::printf(
            "\nGrowth: the worst single append (wall clock) while the log grows through each "
            "band of sizes.\nTarget: every append under %.0f ms (the longest the window's thread "
            "may be busy).\n\n",
            TargetAppendMs);
        std::printf("%-24s %-14s %12s %12s %12s %9s\n", "layout", "band", "worst (ms)", "at (MB)",
                    "RSS grew (MB)", "target");
        growthRows<ConsoleLog>("log", text, growth);
        growthRows<BufferOnly<true>>("buffer as it was", text, growth);
    }
    std::printf("\nLoad average at the end %.2f.\n", loadAverage());
    return 0;
}
