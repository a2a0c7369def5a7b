// velkor-hugeframe-bench: what one huge framed answer costs the real window. A device thread writes
// the frame on the master end of a pseudo-terminal while the window (offscreen) reads the slave end
// through its own serial link. Per case it prints:
//  - the longest stall of the event loop (the largest gap between ticks of a 1 ms timer) while the
//    frame arrives and is decoded, which is how long the window is frozen at worst;
//  - the time from the first byte written to the frame decoded;
//  - resident memory (VmRSS) before the frame, right after it, and after the log is cleared and
//    two seconds have passed;
//  - for the number list, the time to enter Number Settings afterwards.
#include <poll.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <cstdio>
#include <thread>

#include "link/seriallink.h"
#include "support/appwindow.h"
#include "support/blocks.h"
#include "support/ptypair.h"
#include "support/resident.h"
#include "support/scripteddialogs.h"
#include "widgets/listbox.h"
#include "widgets/portcombobox.h"

namespace {

// Writes all of `bytes` to the non-blocking master, and drains what the tool writes back.
void deviceWrite(int fd, const QByteArray& bytes, std::atomic<bool>& done) {
    qsizetype at = 0;
    char sink[4096];
    while (at < bytes.size()) {
        pollfd p{fd, POLLOUT | POLLIN, 0};
        ::poll(&p, 1, 10);
        if (p.revents & POLLIN) {
            // What the tool sends back is not looked at, only drained.
            [[maybe_unused]] const ssize_t drained = ::read(fd, sink, sizeof sink);
        }
        if (p.revents & POLLOUT) {
            const ssize_t n = ::write(fd, bytes.constData() + at, bytes.size() - at);
            if (n > 0)
                at += n;
        }
    }
    done = true;
}

QByteArray fields(int count, const QByteArray& each) {
    return QList<QByteArray>(count, each).join(protocol::kFieldSeparator);
}

struct Case {
    const char* name;
    QByteArray frame;
    bool numbers;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 1000000;

    const QList<Case> cases = {
        {"readings block", '!' + fields(count, "12.5V") + "@@@@\r\n", false},
        {"number list", '^' + fields(count, "+48600100200") + "&&&&\r\n", true},
        {"settings block", '*' + fields(count, "value") + "####\r\n", false},
    };
    std::printf("%-16s %9s %9s %10s %9s %9s %9s %10s\n", "frame", "fields", "MB", "stall ms",
                "total ms", "RSS0 MB", "RSS1 MB", "RSS2 MB");
    for (const Case& c : cases) {
        ScriptedDialogs dialogs;
        PtyPair device;
        AppWindow w(&dialogs);
        control<PortComboBox>(w, "ComBox")->setEditText(device.slavePath());
        w.show();
        control<QPushButton>(w, "OpenComBtn")->click();
        if (!w.session().link().isOpen()) {
            std::fprintf(stderr, "could not open %s\n", qPrintable(device.slavePath()));
            return 1;
        }
        QTest::qWait(200);
        const double rss0 = residentMb();
        const qsizetype logBefore = w.log().size();

        QElapsedTimer gap, total;
        qint64 stall = 0;
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        tick.setInterval(1);
        QObject::connect(&tick, &QTimer::timeout, [&] { stall = std::max(stall, gap.restart()); });
        std::atomic<bool> written{false};
        total.start();
        gap.start();
        tick.start();
        std::thread writer(deviceWrite, device.masterFd(), c.frame, std::ref(written));
        while (!(written && w.log().size() >= logBefore + c.frame.size()) &&
               total.elapsed() < 120000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        writer.join();
        // Whatever the frame left for later (a deferred repaint, a queued box) runs here too.
        QTest::qWait(100);
        const qint64 totalMs = total.elapsed() - 100;
        tick.stop();
        const double rss1 = residentMb();

        if (c.numbers) {
            // Found before the clock starts: only the page change is timed.
            auto* pages = control<QTabWidget>(w, "PageControl");
            QWidget* numbers = control(w, "NumbersSettings");
            QElapsedTimer enter;
            enter.start();
            pages->setCurrentWidget(numbers);
            QCoreApplication::processEvents();
            const qint64 enterMs = enter.elapsed();
            std::printf("  entering Number Settings: %lld ms, %d rows\n",
                        static_cast<long long>(enterMs),
                        control<ListBox>(w, "ListBoxNumRead1")->count());
        }
        control<QPushButton>(w, "ClearBtn")->click();
        QTest::qWait(2000);
        const double rss2 = residentMb();
        std::printf("%-16s %9d %9.1f %10lld %9lld %9.1f %9.1f %10.1f\n", c.name, count,
                    c.frame.size() / 1048576.0, static_cast<long long>(stall),
                    static_cast<long long>(totalMs), rss0, rss1, rss2);
        std::printf("  boxes shown: %lld\n", static_cast<long long>(dialogs.shown.size()));
        std::fflush(stdout);
        control<QPushButton>(w, "OpenComBtn")->click();
    }
    return 0;
}
