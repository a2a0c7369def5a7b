// velkor-start-bench: the real program's start as a user meets it, from the command to its window
// painted, with a port remembered from the last run. Run it on an X server with a window manager
// (bench/x11_bench.sh starts Xvfb and openbox).
//
// The program runs with a configuration folder of its own (XDG_CONFIG_HOME) that remembers a
// pseudo-terminal as the last port used. The paint is seen from outside, through the X server:
// every new top-level window is watched with the DAMAGE extension, and the first drawing into a
// window of the started process (by its _NET_WM_PID) ends the run. One start first, not counted
// (the system's caches warm), then N timed ones. Printed: wall-clock median and max against the
// target, and the CPU time the process had used by then.
//
//   velkor-start-bench [--runs N] VELKORTOOLS...     N starts of each (10 unless given); several
//                                                    programs (a build before and after a change)
//                                                    take turns, so they meet the same load

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

// After Qt's headers: Xlib's macros would clash with them.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kTargetMs = 200;

double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void fail(const char* why) {
    std::fprintf(stderr, "velkor-start-bench: %s\n", why);
    std::exit(1);
}

int ignoreXError(Display*, XErrorEvent*) {
    return 0;  // a window that went away between the event and the question about it
}

// The CPU time all threads of `pid` have used so far, from the scheduler's own account.
double cpuMs(pid_t pid) {
    double ns = 0;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(tasks.filePath(task) + QStringLiteral("/schedstat"));
        if (f.open(QIODevice::ReadOnly))
            ns += QString::fromLatin1(f.readAll()).section(QLatin1Char(' '), 0, 0).toDouble();
    }
    return ns / 1e6;
}

QString loadAverage() {
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(f.readLine()).section(QLatin1Char(' '), 0, 2);
}

double quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(q * (v.size() - 1) + 0.5))];
}

class PaintWatch {
  public:
    PaintWatch() {
        display_ = XOpenDisplay(nullptr);
        if (!display_)
            fail("no X server (DISPLAY); bench/x11_bench.sh starts one");
        int error;
        if (!XDamageQueryExtension(display_, &damageEvent_, &error))
            fail("the X server has no DAMAGE extension");
        XSetErrorHandler(ignoreXError);
        pidAtom_ = XInternAtom(display_, "_NET_WM_PID", False);
        XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
        XSync(display_, False);
    }
    ~PaintWatch() { XCloseDisplay(display_); }

    struct Start {
        double wallMs = 0, cpuMs = 0;
    };

    // Starts `argv` and waits for its first paint; the process is ended afterwards.
    Start run(char* const argv[]) {
        forget();
        pid_t pid = 0;
        const auto t0 = Clock::now();
        if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv, environ) != 0)
            fail("the program could not be started");
        Start start;
        const auto limit = t0 + std::chrono::seconds(20);
        bool painted = false;
        while (!painted && Clock::now() < limit) {
            if (!XPending(display_)) {
                pollfd p{ConnectionNumber(display_), POLLIN, 0};
                ::poll(&p, 1, 50);
                int status;
                if (waitpid(pid, &status, WNOHANG) == pid)
                    fail("the program ended before its window was painted");
                continue;
            }
            XEvent ev;
            XNextEvent(display_, &ev);
            if (ev.type == CreateNotify) {
                // Watched from its birth: the first drawing may follow the map at once.
                const Window w = ev.xcreatewindow.window;
                damages_[w] = XDamageCreate(display_, w, XDamageReportNonEmpty);
                XFlush(display_);
            } else if (ev.type == damageEvent_ + XDamageNotify) {
                const auto* de = reinterpret_cast<XDamageNotifyEvent*>(&ev);
                if (windowPid(de->drawable) == pid) {
                    const auto at = Clock::now();
                    start.wallMs = ms(at - t0);
                    start.cpuMs = cpuMs(pid);
                    painted = true;
                } else {
                    XDamageSubtract(display_, de->damage, None, None);  // report the next one
                }
            }
        }
        kill(pid, SIGTERM);
        int status;
        waitpid(pid, &status, 0);
        if (!painted)
            fail("the window was not painted within 20 s");
        return start;
    }

  private:
    long windowPid(Window w) {
        Atom type;
        int format;
        unsigned long count, after;
        unsigned char* data = nullptr;
        long pid = -1;
        if (XGetWindowProperty(display_, w, pidAtom_, 0, 1, False, XA_CARDINAL, &type, &format,
                               &count, &after, &data) == Success &&
            data && count == 1 && format == 32)
            pid = *reinterpret_cast<long*>(data);
        if (data)
            XFree(data);
        return pid;
    }
    // The windows of the last run are gone, and with them their damage objects.
    void forget() {
        XSync(display_, False);
        while (XPending(display_)) {
            XEvent ev;
            XNextEvent(display_, &ev);
        }
        damages_.clear();
    }

    Display* display_ = nullptr;
    int damageEvent_ = 0;
    Atom pidAtom_ = 0;
    std::map<Window, Damage> damages_;
};

}  // namespace

int main(int argc, char** argv) {
    int runs = 10;
    std::vector<char*> programs;
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            runs = std::max(1, atoi(argv[++i]));
        else
            programs.push_back(argv[i]);
    }
    if (programs.empty())
        fail("usage: velkor-start-bench [--runs N] VELKORTOOLS...");

    // A port that exists: a pseudo-terminal, held open for the whole run.
    int master = -1, slave = -1;
    char name[256] = {};
    if (::openpty(&master, &slave, name, nullptr, nullptr) != 0)
        fail("no pseudo-terminal");
    termios t{};
    ::tcgetattr(master, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(master, TCSANOW, &t);

    // A configuration of its own that remembers that port as the last one used.
    QTemporaryDir config, data;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    {
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                           QStringLiteral("velkortools"), QStringLiteral("velkortools"));
        settings.setValue(QStringLiteral("ports/recent"),
                          QStringList{QString::fromLocal8Bit(name)});
    }
    qunsetenv("QT_QPA_PLATFORM");  // the program's own choice: the X server's

    PaintWatch watch;
    struct Figures {
        PaintWatch::Start first;
        std::vector<double> wall, cpu;
    };
    std::vector<Figures> figures(programs.size());
    for (size_t p = 0; p < programs.size(); ++p) {
        char* const args[] = {programs[p], nullptr};
        figures[p].first = watch.run(args);
    }
    for (int i = 0; i < runs; ++i) {
        for (size_t p = 0; p < programs.size(); ++p) {
            usleep(200 * 1000);
            char* const args[] = {programs[p], nullptr};
            const PaintWatch::Start s = watch.run(args);
            figures[p].wall.push_back(s.wallMs);
            figures[p].cpu.push_back(s.cpuMs);
        }
    }
    std::printf("velkor-start-bench: remembered port %s, %d starts each, load average %s\n", name,
                runs, qPrintable(loadAverage()));
    for (size_t p = 0; p < programs.size(); ++p) {
        const std::vector<double>& wall = figures[p].wall;
        const std::vector<double>& cpu = figures[p].cpu;
        std::printf("%s\n", programs[p]);
        std::printf("  %-44s %8s %8s %8s %8s\n", "start -> window painted (ms)", "median", "min",
                    "max", "target");
        std::printf("  %-44s %8.1f %8.1f %8.1f %8.0f  %s\n", "wall-clock", quantile(wall, 0.5),
                    *std::min_element(wall.begin(), wall.end()),
                    *std::max_element(wall.begin(), wall.end()), kTargetMs,
                    quantile(wall, 0.5) < kTargetMs ? "met" : "MISSED");
        std::printf("  %-44s %8.1f %8.1f %8.1f\n", "CPU time of the program by then",
                    quantile(cpu, 0.5), *std::min_element(cpu.begin(), cpu.end()),
                    *std::max_element(cpu.begin(), cpu.end()));
        std::printf("  %-44s %8.1f  (CPU %.1f, not counted)\n", "the first start",
                    figures[p].first.wallMs, figures[p].first.cpuMs);
    }
    std::printf("load average at the end: %s\n", qPrintable(loadAverage()));
    ::close(slave);
    ::close(master);
    return 0;
}
