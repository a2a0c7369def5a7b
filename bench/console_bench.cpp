// velkor-console-bench: figures for the tools over the console log.
//  - find on logs of 10 and 100 MB (--find-sizes for others, e.g. 100,500,1024), through the find
//    bar over a log view, the text typed a key at a time: the worst key (from the key event to
//    the event loop free again), the longest single step of the search and the count between
//    events (the longest the window waits on either), both against 16 ms; the time from the
//    last key to the first match shown, and to the full count;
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
#include <QKeyEvent>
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
    double worstKeyMs = 0, longestStepMs = 0, firstMs = -1, countMs = 0;
    qsizetype count = 0;
};

// Types `needle` a key at a time into a find bar over `log`; the view sits at the end, so the
// newest match is the first one looked for. After each key the event loop runs until the next
// key is due (50 ms, a quick typist), and after the last until the count is done.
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
    auto* edit = control<QLineEdit>(bar, "FindEdit");
    FindFigure f;
    QElapsedTimer t, gap;
    const auto turns = [&](auto done) {
        // The longest gap between two turns of the loop: the longest the window waits.
        gap.start();
        while (!done()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            f.longestStepMs = std::max(f.longestStepMs, gap.nsecsElapsed() / 1e6);
            gap.restart();
        }
    };
    for (int i = 0; i < needle.size(); ++i) {
        QElapsedTimer key;
        key.start();
        // As the window system delivers a key that types the character (any character: the
        // control pictures have no key of their own).
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(needle.at(i)));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier,
                          QString(needle.at(i)));
        QApplication::sendEvent(edit, &press);
        QApplication::sendEvent(edit, &release);
        f.worstKeyMs = std::max(f.worstKeyMs, key.nsecsElapsed() / 1e6);
        t.start();
        if (i + 1 < needle.size()) {
            QElapsedTimer pause;
            pause.start();
            turns([&] { return pause.elapsed() >= 50; });
        }
    }
    turns([&] {
        if (f.firstMs < 0 && (bar.currentMatch() >= 0 || !bar.search().seeking()))
            f.firstMs = t.nsecsElapsed() / 1e6;
        return !bar.search().counting() && !bar.search().seeking();
    });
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
    QList<int> findSizes{10, 100};
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "--find-sizes") == 0) {
            findSizes.clear();
            for (const QByteArray& size : QByteArray(argv[i + 1]).split(','))
                if (const int mb = size.toInt(); mb > 0)
                    findSizes.append(mb);
        }
    }
    if (findSizes.isEmpty())
        findSizes = {10, 100};
    std::printf("velkor-console-bench: Qt %s, platform %s\n", qVersion(),
                qPrintable(QGuiApplication::platformName()));

    // Memory, and the logs the find figures search.
    std::printf("\n%-8s %12s %14s %16s\n", "log", "lines", "RSS growth", "of it line times");
    std::printf("%-8s %12s %14s %16s\n", "(MB)", "", "(MB per MB)", "(MB per MB)");
    // One line at the very start that nothing else has: the slowest to find from the end.
    const QByteArray text100 = "boot FIRSTLINE\r\n" + deviceText(100 * kMB - 16, 1);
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
    constexpr double kTargetMs = 16;
    std::vector<std::pair<int, double>> worst;  // per size: the worst key or step
    std::vector<std::pair<int, FindFigure>> figures[std::size(cases)];
    std::sort(findSizes.begin(), findSizes.end());
    {
        // One log grown through the sizes (after 100 MB, the same text again): each size is
        // searched when the log reaches it.
        ConsoleLog log;
        double rss = residentMb();
        qsizetype held = 0;
        for (const int mb : findSizes) {
            while (log.size() < mb * kMB)
                fill(log, text100.left(std::min<qsizetype>(text100.size(), mb * kMB - log.size())));
            // Growth since the size before, per MB of log.
            const double now = residentMb();
            const double grownMb = double(log.size() - held) / kMB;
            std::printf("%-8d %12lld %14.3f %16.3f\n", mb, static_cast<long long>(log.lineCount()),
                        (now - rss) / grownMb, log.lineCount() * 4.0 / kMB / mb);
            rss = now;
            held = log.size();
            double sizeWorst = 0;
            for (std::size_t c = 0; c < std::size(cases); ++c) {
                const FindFigure f = timeFind(log, cases[c].needle, cases[c].matchCase);
                figures[c].push_back({mb, f});
                sizeWorst = std::max({sizeWorst, f.worstKeyMs, f.longestStepMs});
            }
            worst.push_back({mb, sizeWorst});
        }
    }
    std::printf("\n%-8s %-26s %10s %10s %10s %12s %12s\n", "log", "find, typed a key at a time",
                "matches", "worst key", "longest", "first match", "count done");
    std::printf("%-8s %-26s %10s %10s %10s %12s %12s\n", "(MB)", "", "", "(ms)", "step (ms)",
                "(ms)", "(ms)");
    for (qsizetype i = 0; i < findSizes.size(); ++i)
        for (std::size_t c = 0; c < std::size(cases); ++c) {
            const auto& [mb, f] = figures[c][static_cast<std::size_t>(i)];
            std::printf("%-8d %-26s %10lld %10.1f %10.1f %12.1f %12.1f\n", mb, cases[c].label,
                        static_cast<long long>(f.count), f.worstKeyMs, f.longestStepMs, f.firstMs,
                        f.countMs);
        }
    std::printf("(first match and count done: from the last key)\n");
    for (const auto& [mb, ms] : worst)
        std::printf(
            "target: no key or step of find blocks the window %.0f ms or more, at %d MB: "
            "worst %.1f ms  %s\n",
            kTargetMs, mb, ms, ms < kTargetMs ? "met" : "MISSED");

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
