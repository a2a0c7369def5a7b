// velkor-enter-bench: Enter in the command line to the whole line at the pseudo-terminal's
// master, with the real window on a pseudo-terminal, idle and while the device sends 1 MB/s of
// text.
//
// The key press is posted to the widget holding the focus, as the window system delivers it,
// and the event loop runs; a reader thread on the master end takes the time the line's last byte
// arrives. Also timed: the key's handling alone (sent, not posted), which ends once the line is
// written. Prints the median and spread of each run set. Run it under any platform (offscreen by
// default; under Xvfb with QT_QPA_PLATFORM=xcb).

#include <poll.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include "link/seriallink.h"
#include "support/appwindow.h"
#include "support/ptypair.h"
#include "support/scripteddialogs.h"
#include "widgets/portcombobox.h"

namespace {

using Clock = std::chrono::steady_clock;

// Reads the master end: remembers when `expected` has arrived whole.
class LineWatch {
  public:
    explicit LineWatch(int fd) : fd_(fd), thread_([this] { run(); }) {}
    ~LineWatch() {
        stop_ = true;
        thread_.join();
    }
    void expect(const QByteArray& line) {
        std::lock_guard<std::mutex> lock(mutex_);
        seen_.clear();
        expected_ = line;
        arrived_ = false;
    }
    bool arrived(Clock::time_point* at) {
        std::lock_guard<std::mutex> lock(mutex_);
        *at = at_;
        return arrived_;
    }

  private:
    void run() {
        char buf[4096];
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0 || !(p.revents & POLLIN))
                continue;
            const ssize_t n = ::read(fd_, buf, sizeof buf);
            const auto now = Clock::now();
            if (n <= 0)
                continue;
            std::lock_guard<std::mutex> lock(mutex_);
            seen_.append(buf, n);
            if (!arrived_ && !expected_.isEmpty() && seen_.contains(expected_)) {
                arrived_ = true;
                at_ = now;
            }
        }
    }
    int fd_;
    std::mutex mutex_;
    QByteArray seen_, expected_;
    bool arrived_ = false;
    Clock::time_point at_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// Writes lines of text on the master end at about `bytesPerSecond`, in 1 ms steps.
class TextSource {
  public:
    TextSource(int fd, int bytesPerSecond)
        : fd_(fd), perMs_(bytesPerSecond / 1000), thread_([this] { run(); }) {}
    ~TextSource() {
        stop_ = true;
        thread_.join();
    }

  private:
    void run() {
        const QByteArray line = "Velkor GSM IO status line of ordinary text, 58 bytes\r\n";
        QByteArray chunk;
        while (chunk.size() < perMs_)
            chunk += line;
        chunk.truncate(perMs_);
        auto next = Clock::now();
        while (!stop_) {
            next += std::chrono::milliseconds(1);
            for (qsizetype done = 0; done < chunk.size();) {
                const ssize_t n = ::write(fd_, chunk.constData() + done, chunk.size() - done);
                if (n <= 0)
                    break;
                done += n;
            }
            std::this_thread::sleep_until(next);
        }
    }
    int fd_;
    int perMs_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

double quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(q * (v.size() - 1) + 0.5))];
}

// Types a line into the focus widget, posts Return, and runs the loop until the line is out.
// With `handlerOnly`, Return is handled at once and only that is timed.
std::vector<double> enterRuns(AppWindow& w, LineWatch& watch, int runs, bool handlerOnly = false) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        const QString text = QStringLiteral("vinset=%1").arg(10 + i);
        QTest::keyClicks(QApplication::focusWidget(), text);
        QTest::qWait(30);
        watch.expect(text.toUtf8() + '\r');
        QWidget* target = QApplication::focusWidget();
        const auto t0 = Clock::now();
        if (handlerOnly) {
            // The key handled at once: the window's own part, the write to the line included.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
            QCoreApplication::sendEvent(target, &press);
            ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        } else {
            QCoreApplication::postEvent(
                target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r"));
            QCoreApplication::postEvent(
                target, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r"));
        }
        Clock::time_point at;
        const auto limit = t0 + std::chrono::seconds(5);
        while (!watch.arrived(&at) && Clock::now() < limit)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        if (!watch.arrived(&at)) {
            std::fprintf(stderr, "velkor-enter-bench: the line did not arrive\n");
            std::exit(1);
        }
        if (!handlerOnly)
            ms.push_back(std::chrono::duration<double, std::milli>(at - t0).count());
        if (control<QComboBox>(w, "ComboBox")->currentText() != QString()) {
            std::fprintf(stderr, "velkor-enter-bench: the command line was not emptied\n");
            std::exit(1);
        }
    }
    return ms;
}

void print(const char* what, const std::vector<double>& ms) {
    std::printf("%-52s %8.3f %8.3f %8.3f\n", what, quantile(ms, 0.5), quantile(ms, 0.9),
                *std::max_element(ms.begin(), ms.end()));
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 20;
    if (argc == 3 && qstrcmp(argv[1], "--runs") == 0)
        runs = std::max(1, atoi(argv[2]));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ScriptedDialogs dialogs;
    PtyPair pty;
    if (!pty.ok())
        return 1;
    AppWindow w(&dialogs);
    control<PortComboBox>(w, "ComBox")->setEditText(pty.slavePath());
    w.show();
    w.activateWindow();
    if (!QTest::qWaitForWindowActive(&w))
        std::fprintf(stderr, "velkor-enter-bench: the window is not active\n");
    control<QPushButton>(w, "OpenComBtn")->click();
    if (!w.session().link().isOpen())
        return 1;
    QTest::mouseClick(control<QComboBox>(w, "ComboBox")->lineEdit(), Qt::LeftButton);
    LineWatch watch(pty.masterFd());
    std::printf("velkor-enter-bench: Qt %s, platform %s, %d runs each\n", qVersion(),
                qPrintable(QGuiApplication::platformName()), runs);
    std::printf("%-52s %8s %8s %8s\n", "Enter in the command line -> line at the master (ms)",
                "median", "p90", "max");
    enterRuns(w, watch, 5);  // warm-up
    print("idle", enterRuns(w, watch, runs));
    print("idle: the key's handling alone, write included", enterRuns(w, watch, runs, true));
    {
        TextSource source(pty.masterFd(), 1 << 20);
        QTest::qWait(500);
        print("while the device sends 1 MB/s of text", enterRuns(w, watch, runs));
    }
    w.session().link().close();
    return 0;
}
