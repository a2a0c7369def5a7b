// velkor-terminals-bench: the key-to-wire time of other serial terminals, measured as
// velkor-keys-bench measures the program's, for the side-by-side figures
// (bench/keys_side_by_side.sh runs both in one X session).
//
// A graphical terminal (gtkterm) is started on a pseudo-terminal; its window is given the focus
// (xdotool), and Return is pressed through XTest, timed from just before the request to the byte
// at the master. A terminal program (picocom) runs on a pseudo-terminal of its own as its
// controlling terminal: a CR written there stands for the key (no X event is involved). Each idle
// and while the device sends 1 MB/s of text. A program that is not installed is skipped.
//
// gtkterm closes its port in two cases a pseudo-terminal meets, and the harness answers both for
// it alone, away from the key's path (X event to write()), and says so in its output:
// - it looks the port up through libudev (/sys/dev/char/MAJOR:MINOR) when it opens it; where
//   there is no such entry it is started (as root) in a mount namespace of its own whose
//   /sys/dev/char is the real one's links plus a directory for the port's number with its uevent,
//   and libudev is told not to insist that this be sysfs (SYSTEMD_DEVICE_VERIFY_SYSFS=0);
// - it reads the modem lines (TIOCMGET, which a pseudo-terminal refuses) while open:
//   velkor-pty-modem-shim, preloaded, answers that one ioctl on a pseudo-terminal.
//
//   velkor-terminals-bench [--runs N]     N rounds per case (200 unless given)

#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

#include "linewatch.h"
#include "support/ptypair.h"
#include "xinjector.h"

namespace {

using keybench::Clock;
using keybench::LineWatch;
using keybench::TextSource;

double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(q * (v.size() - 1) + 0.5))];
}

void print(const QString& what, const std::vector<double>& v) {
    if (v.empty()) {
        std::printf("%-50s %s\n", qPrintable(what), "none: the key did not reach the line");
        return;
    }
    std::printf("%-50s %8.3f %8.3f %8.3f\n", qPrintable(what), quantile(v, 0.5), quantile(v, 0.9),
                *std::max_element(v.begin(), v.end()));
}

// Waits up to `ms` for `done`, in short sleeps.
template <typename Pred>
bool waitUntil(Pred done, int ms) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QThread::msleep(2);
    return done();
}

// The CR of each round at the master, timed from `press` (which returns when it pressed).
std::vector<double> rounds(LineWatch& watch, int runs,
                           const std::function<Clock::time_point()>& press) {
    std::vector<double> out;
    for (int i = 0; i < runs; ++i) {
        watch.expect("\r", {});
        const Clock::time_point sent = press();
        Clock::time_point at;
        if (!waitUntil([&] { return watch.arrived(&at); }, 2000)) {
            std::fprintf(stderr, "velkor-terminals-bench: the key did not reach the line\n");
            return {};
        }
        out.push_back(ms(at - sent));
        QThread::msleep(15);  // as between a user's keys
    }
    return out;
}

// Idle, then with the device sending 1 MB/s.
void measure(const QString& name, PtyPair& device, LineWatch& watch, int runs,
             const std::function<Clock::time_point()>& press) {
    rounds(watch, std::min(runs, 20), press);  // warm-up
    print(name + QStringLiteral(", idle"), rounds(watch, runs, press));
    TextSource source(device.masterFd(), 1 << 20);
    QThread::msleep(500);
    print(name + QStringLiteral(", device sends 1 MB/s"), rounds(watch, runs, press));
}

QString found(const char* program) {
    return QStandardPaths::findExecutable(QString::fromLatin1(program));
}

void gtkterm(int runs, XInjector& injector) {
    const QString program = found("gtkterm");
    if (program.isEmpty() || found("xdotool").isEmpty()) {
        std::printf("%-50s %8s\n", "gtkterm", "skipped (gtkterm or xdotool not installed)");
        return;
    }
    PtyPair device;
    QProcess terminal;
    QStringList command{program, QStringLiteral("--port"), device.slavePath(),
                        QStringLiteral("--speed"), QStringLiteral("115200")};
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QStringList helped;
#ifdef VELKOR_PTY_MODEM_SHIM
    if (QFileInfo::exists(QStringLiteral(VELKOR_PTY_MODEM_SHIM))) {
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(VELKOR_PTY_MODEM_SHIM));
        helped << QStringLiteral("TIOCMGET answered by velkor-pty-modem-shim");
    }
#endif
    QTemporaryDir view;
    struct stat port {};
    if (::stat(qPrintable(device.slavePath()), &port) != 0)
        return;
    const QString number =
        QStringLiteral("%1:%2").arg(major(port.st_rdev)).arg(minor(port.st_rdev));
    if (!QFileInfo::exists(QStringLiteral("/sys/dev/char/") + number)) {
        if (::geteuid() != 0 || found("unshare").isEmpty() || !view.isValid()) {
            std::printf("%-50s %s\n", "gtkterm",
                        "note: no /sys/dev/char entry for its port and no root to give it one");
        } else {
            const QDir real(QStringLiteral("/sys/dev/char"));
            for (const QFileInfo& entry :
                 real.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
                QFile::link(entry.symLinkTarget(), view.filePath(entry.fileName()));
            QDir(view.path()).mkdir(number);
            QFile uevent(view.filePath(number + QStringLiteral("/uevent")));
            if (uevent.open(QIODevice::WriteOnly))
                uevent.write(QStringLiteral("MAJOR=%1\nMINOR=%2\nDEVNAME=%3\n")
                                 .arg(major(port.st_rdev))
                                 .arg(minor(port.st_rdev))
                                 .arg(device.slavePath().mid(5))
                                 .toLatin1());
            uevent.close();
            QFile::link(QStringLiteral("/sys/class/tty"),
                        view.filePath(number + QStringLiteral("/subsystem")));
            command = QStringList{found("unshare"),
                                  QStringLiteral("-m"),
                                  QStringLiteral("sh"),
                                  QStringLiteral("-c"),
                                  QStringLiteral("mount --make-rprivate / && mount --bind \"$0\" "
                                                 "/sys/dev/char && exec \"$@\""),
                                  view.path()} +
                      command;
            environment.insert(QStringLiteral("SYSTEMD_DEVICE_VERIFY_SYSFS"), QStringLiteral("0"));
            helped << QStringLiteral("/sys/dev/char/") + number +
                          QStringLiteral(" given in a mount namespace of its own");
        }
    }
    for (const QString& help : helped)
        std::printf("gtkterm: %s\n", qPrintable(help));
    std::fflush(stdout);
    terminal.setProcessEnvironment(environment);
    terminal.start(command.takeFirst(), command);
    if (!terminal.waitForStarted(5000))
        return;
    // Its window, given the keyboard's focus.
    QProcess focus;
    focus.start(
        found("xdotool"),
        {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
         QStringLiteral("--pid"), QString::number(terminal.processId()), QStringLiteral("--name"),
         QStringLiteral("GTKTerm"), QStringLiteral("windowactivate"), QStringLiteral("--sync")});
    if (!focus.waitForFinished(15000) || focus.exitCode() != 0) {
        std::printf("%-50s %8s\n", "gtkterm", "skipped (its window did not show)");
        terminal.kill();
        terminal.waitForFinished(3000);
        return;
    }
    QThread::msleep(500);
    LineWatch watch(device.masterFd());
    measure(QStringLiteral("gtkterm: Return"), device, watch, runs, [&] {
        Clock::time_point at;
        injector.pressReturn([&] { return watch.arrived(&at); });
        return injector.wait();
    });
    terminal.kill();
    terminal.waitForFinished(3000);
}

void picocom(int runs) {
    const QString program = found("picocom");
    if (program.isEmpty()) {
        std::printf("%-50s %8s\n", "picocom", "skipped (not installed)");
        return;
    }
    PtyPair device;
    // Its own terminal: the master here stands for the keyboard.
    int keyboard = -1, tty = -1;
    if (::openpty(&keyboard, &tty, nullptr, nullptr, nullptr) != 0)
        return;
    QProcess terminal;
    terminal.setChildProcessModifier([tty] {
        ::setsid();
        ::ioctl(tty, TIOCSCTTY, 0);
        ::dup2(tty, 0);
        ::dup2(tty, 1);
        ::dup2(tty, 2);
    });
    terminal.start(program,
                   {QStringLiteral("--baud"), QStringLiteral("115200"), device.slavePath()});
    if (!terminal.waitForStarted(5000))
        return;
    ::close(tty);
    ::fcntl(keyboard, F_SETFL, ::fcntl(keyboard, F_GETFL) | O_NONBLOCK);
    // Ready once it says so on its terminal.
    QByteArray said;
    const bool ready = waitUntil(
        [&] {
            char buffer[4096];
            const ssize_t n = ::read(keyboard, buffer, sizeof buffer);
            if (n > 0)
                said.append(buffer, n);
            return said.contains("Terminal ready");
        },
        10000);
    if (!ready) {
        std::printf("%-50s %8s\n", "picocom", "skipped (it did not start)");
        terminal.kill();
        terminal.waitForFinished(3000);
        return;
    }
    // What it shows of the device is read away, as a terminal window would.
    std::atomic<bool> stop{false};
    std::thread drain([&] {
        char buffer[65536];
        while (!stop) {
            pollfd p{keyboard, POLLIN, 0};
            if (::poll(&p, 1, 20) > 0 && ::read(keyboard, buffer, sizeof buffer) < 0)
                QThread::msleep(1);
        }
    });
    LineWatch watch(device.masterFd());
    measure(QStringLiteral("picocom: CR on its terminal"), device, watch, runs, [&] {
        const Clock::time_point at = Clock::now();
        if (::write(keyboard, "\r", 1) != 1)
            std::fprintf(stderr, "velkor-terminals-bench: the key was not written\n");
        return at;
    });
    stop = true;
    drain.join();
    terminal.kill();
    terminal.waitForFinished(3000);
    ::close(keyboard);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int runs = 200;
    if (argc == 3 && qstrcmp(argv[1], "--runs") == 0)
        runs = std::max(1, atoi(argv[2]));
    XInjector injector;
    std::printf("velkor-terminals-bench: %d rounds each\n", runs);
    std::printf("%-50s %8s %8s %8s\n", "key -> byte at the master (ms)", "median", "p90", "max");
    if (injector.ok())
        gtkterm(runs, injector);
    else
        std::printf("%-50s %8s\n", "gtkterm", "skipped (no X server with XTest)");
    picocom(runs);
    return 0;
}
