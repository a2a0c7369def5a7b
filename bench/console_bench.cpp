// velkor-console-bench: figures for the tools over the console log.
//  - find on logs of 10 and 100 MB, through the find bar over a log view: the time from typing the
//    text to the first match shown, the time to the full count, and the longest single step of
//    the count (the longest the window waits on it);
//  - ingest through the real window on a pseudo-terminal with the timestamp gutter off and on;
//  - memory of the log model per MB of log (each line keeps its arrival time).
// Sizes are in MB of 2^20 bytes. It prints a table; it never fails on a figure.

#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <random>
#include <thread>

#include "device/consolelog.h"
#include "link/seriallink.h"
#include "support/appwindow.h"
#include "support/ptypair.h"
#include "support/resident.h"
#include "support/scripteddialogs.h"
#include "widgets/findbar.h"
#include "widgets/logview.h"
#include "widgets/portcombobox.h"

namespace {

constexpr qint64 kMB = 1024 * 1024;

// Device output of `bytes`: readings-like lines with the field separator, some answers, and the
// words the find figures look for.
QByteArray deviceText(qint64 bytes, quint32 seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> adc(0, 4095);
    QByteArray out;
    out.reserve(bytes + 256);
    for (qint64 k = 0; out.size() < bytes; ++k) {
        if (k % 7 == 0)
            out += "adc1 " + QByteArray::number(adc(rng)) + " adc2 " +
                   QByteArray::number(adc(rng)) + " OK\r\n";
        else if (k % 7 == 3)
            out += "!" + QByteArray::number(adc(rng)) + "\x1e" + QByteArray::number(adc(rng)) +
                   "\x1e"
                   "12.5\x1e"
                   "n/c\x1e"
                   "0\x1e"
                   "1\r\n";
        else
            out += "signal " + QByteArray::number(adc(rng) % 32) + " uptime " +
                   QByteArray::number(k) + "\r\n";
    }
    out.resize(bytes);
    return out;
}

void fill(ConsoleLog& log, const QByteArray& text) {
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> reads(64, 4096);
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype n = std::min<qsizetype>(reads(rng), text.size() - at);
        log.append(QByteArrayView(text).sliced(at, n));
        at += n;
    }
}

struct FindFigure {
    double firstMs = 0, countMs = 0, longestStepMs = 0;
    qsizetype count = 0;
};

// Types `needle` into a find bar over `log`; the view sits at the end, so the newest match is
// the first one looked for.
FindFigure timeFind(const ConsoleLog& log, const QString& needle, bool matchCase) {
    LogView view;
    view.setLog(&log);
    view.resize(800, 300);
    view.show();
    view.followEnd();
    QTest::qWait(30);
    FindBar bar(&view, &log);
    control<QCheckBox>(bar, "FindCase")->setChecked(matchCase);
    bar.open();
    FindFigure f;
    QElapsedTimer t;
    t.start();
    control<QLineEdit>(bar, "FindEdit")->setText(needle);
    f.firstMs = t.nsecsElapsed() / 1e6;
    // The count goes on between events: the longest gap between two turns of the loop.
    QElapsedTimer gap;
    gap.start();
    while (bar.search().counting()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        f.longestStepMs = std::max(f.longestStepMs, gap.nsecsElapsed() / 1e6);
        gap.restart();
    }
    f.countMs = t.nsecsElapsed() / 1e6;
    f.count = bar.search().count();
    return f;
}

double threadCpuSeconds() {
    timespec ts{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

struct Ingest {
    double mbps = 0;      // by the wall clock
    double mbPerCpu = 0;  // per second of the window's thread on a CPU: steadier on a busy machine
};

// Bytes per second through the window: a thread writes `text` on the line as fast as it takes it.
Ingest ingestMbps(AppWindow& w, PtyPair& line, const QByteArray& text) {
    control<QAction>(w, "MenuItem7")->trigger();
    QTest::qWait(50);
    std::atomic<bool> done{false};
    QElapsedTimer t;
    t.start();
    const double cpu0 = threadCpuSeconds();
    std::thread writer([&] {
        std::mt19937 rng(9);
        std::uniform_int_distribution<int> sizes(64, 4096);
        for (qsizetype at = 0; at < text.size();) {
            const ssize_t n = ::write(line.masterFd(), text.constData() + at,
                                      std::min<qsizetype>(sizes(rng), text.size() - at));
            if (n > 0) {
                at += n;
            } else {
                pollfd p{line.masterFd(), POLLOUT, 0};
                ::poll(&p, 1, 20);
            }
        }
        done = true;
    });
    while (w.log().size() < text.size())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double s = t.nsecsElapsed() / 1e9;
    const double cpu = threadCpuSeconds() - cpu0;
    writer.join();
    return {text.size() / double(kMB) / s, text.size() / double(kMB) / cpu};
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::printf("velkor-console-bench: Qt %s, platform %s\n", qVersion(),
                qPrintable(QGuiApplication::platformName()));

    // Memory, and the logs the find figures search.
    std::printf("\n%-8s %12s %14s %16s\n", "log", "lines", "RSS growth", "of it line times");
    std::printf("%-8s %12s %14s %16s\n", "(MB)", "", "(MB per MB)", "(MB per MB)");
    const double base = residentMb();
    // One line at the very start that nothing else has: the slowest to find from the end.
    const QByteArray text100 = "boot FIRSTLINE\r\n" + deviceText(100 * kMB - 16, 1);
    const double withText = residentMb();
    ConsoleLog log10, log100;
    fill(log10, text100.left(10 * kMB));
    const double with10 = residentMb();
    fill(log100, text100);
    const double with100 = residentMb();
    Q_UNUSED(base);
    std::printf("%-8d %12lld %14.3f %16.3f\n", 10, static_cast<long long>(log10.lineCount()),
                (with10 - withText) / 10, log10.lineCount() * 4.0 / kMB / 10);
    std::printf("%-8d %12lld %14.3f %16.3f\n", 100, static_cast<long long>(log100.lineCount()),
                (with100 - with10) / 100, log100.lineCount() * 4.0 / kMB / 100);

    std::printf("\n%-8s %-26s %10s %12s %12s %16s\n", "log", "find", "matches", "first (ms)",
                "count (ms)", "longest step (ms)");
    struct Case {
        const char* label;
        QString needle;
        bool matchCase;
    };
    const Case cases[] = {
        {"newest of many, any case", QStringLiteral("ok"), false},
        {"field separator", QStringLiteral("\u241E12.5"), true},
        {"only at the very start", QStringLiteral("FIRSTLINE"), true},
        {"none, any case", QStringLiteral("no such text"), false},
    };
    for (ConsoleLog* log : {&log10, &log100}) {
        for (const Case& c : cases) {
            const FindFigure f = timeFind(*log, c.needle, c.matchCase);
            std::printf("%-8lld %-26s %10lld %12.1f %12.1f %16.1f\n",
                        static_cast<long long>(log->size() / kMB), c.label,
                        static_cast<long long>(f.count), f.firstMs, f.countMs, f.longestStepMs);
        }
    }

    // Ingest through the window, gutter off and on in turns.
    ScriptedDialogs dialogs;
    PtyPair line;
    AppWindow w(&dialogs);
    control<PortComboBox>(w, "ComBox")->setEditText(line.slavePath());
    w.show();
    control<QPushButton>(w, "OpenComBtn")->click();
    if (!w.session().link().isOpen()) {
        std::fprintf(stderr, "velkor-console-bench: could not open %s\n",
                     qPrintable(line.slavePath()));
        return 1;
    }
    const QByteArray chunk = text100.left(20 * kMB);
    std::vector<double> off, on, offCpu, onCpu;
    constexpr int kRounds = 7;
    for (int round = 0; round < kRounds; ++round) {
        control<LogView>(w, "Memo")->setTimestampsShown(false);
        const Ingest a = ingestMbps(w, line, chunk);
        control<LogView>(w, "Memo")->setTimestampsShown(true);
        const Ingest b = ingestMbps(w, line, chunk);
        off.push_back(a.mbps), offCpu.push_back(a.mbPerCpu);
        on.push_back(b.mbps), onCpu.push_back(b.mbPerCpu);
    }
    for (auto* v : {&off, &on, &offCpu, &onCpu})
        std::sort(v->begin(), v->end());
    const int mid = kRounds / 2;
    std::printf("\ningest through the window, %lld MB a run, %d runs each, off and on in turns\n",
                static_cast<long long>(chunk.size() / kMB), kRounds);
    std::printf("%-16s %22s %30s\n", "", "MB/s median (min-max)", "MB per GUI CPU s (min-max)");
    std::printf("%-16s %8.1f (%5.1f-%5.1f) %14.1f (%5.1f-%5.1f)\n", "timestamps off", off[mid],
                off.front(), off.back(), offCpu[mid], offCpu.front(), offCpu.back());
    std::printf("%-16s %8.1f (%5.1f-%5.1f) %14.1f (%5.1f-%5.1f)\n", "timestamps on", on[mid],
                on.front(), on.back(), onCpu[mid], onCpu.front(), onCpu.back());
    std::printf("on / off (medians): %.0f%% by the wall clock, %.0f%% per CPU second\n",
                100.0 * on[mid] / off[mid], 100.0 * onCpu[mid] / offCpu[mid]);
    return 0;
}
