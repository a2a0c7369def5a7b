#include "app/fleet.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QBitArray>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <iterator>
#include <memory>

#include "app/profilecli.h"
#include "device/fileio.h"
#include "device/profilefile.h"
#include "protocol/fleetfile.h"
#include "protocol/profile.h"
#include "protocol/profileapply.h"

namespace fleet {

namespace {

using profilecli::Status;

// The longest fleet file read.
constexpr qint64 kFleetFileLimit = 1024 * 1024;
constexpr int kDefaultJobs = 4;
constexpr int kMostJobs = 64;
// The descriptors a device's program takes while it is started: its input, two pipes for its
// output, the pipe that reports its start and its process descriptor; a few stay open until it
// ends.
constexpr int kStartDescriptors = 8;
// A start that failed for want of descriptors or processes, with no device's program running to
// free some, is tried again after this long, and given up after kMostRetryMs without a start.
constexpr int kRetryMs = 200;
constexpr int kMostRetryMs = 60000;

// The descriptors this process has open; -1 when that cannot be told.
int openDescriptors() {
    DIR* dir = ::opendir("/proc/self/fd");
    if (!dir)
        return -1;
    int count = 0;
    while (const dirent* entry = ::readdir(dir))
        count += entry->d_name[0] != '.' ? 1 : 0;
    ::closedir(dir);
    return count - 1;  // the listing's own
}

// True when a start failed for want of a resource that a device's program ending gives back.
bool shortOfResources(int error) {
    return error == EMFILE || error == ENFILE || error == EAGAIN || error == ENOMEM;
}

void write(std::FILE* stream, const QString& text) {
    const QByteArray bytes = protocol::escapedControls(text, true).toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

void progress(const QString& text) {
    write(stderr, QStringLiteral("velkortools: ") + text + QLatin1Char('\n'));
}

// A part of a file name: letters, digits, ".", "-" and "_" kept, every run of others one "_".
QString namePart(const QString& text) {
    static const QRegularExpression others(QStringLiteral("[^A-Za-z0-9._-]+"));
    QString out = QString(text).replace(others, QStringLiteral("_"));
    while (out.startsWith(QLatin1Char('.')) || out.startsWith(QLatin1Char('_')))
        out.remove(0, 1);
    return out.left(60);
}

// The signals that stop a fleet, and the pipe their handler tells the event loop through.
const int kStopSignals[] = {SIGTERM, SIGINT};
int signalPipe[2] = {-1, -1};

extern "C" void stopSignalled(int signal) {
    const char number = char(signal);
    (void)!::write(signalPipe[1], &number, 1);
}

class Fleet : public QObject {
    Q_DECLARE_TR_FUNCTIONS(Fleet)

  public:
    explicit Fleet(const QCommandLineParser& parser) : parser_(parser) {}

    int exec() {
        const QString file = parser_.value(QStringLiteral("fleet"));
        const bool read = parser_.isSet(QStringLiteral("read-config"));
        const bool compare = parser_.isSet(QStringLiteral("compare"));
        const bool apply = parser_.isSet(QStringLiteral("apply-config"));
        const bool report = parser_.isSet(QStringLiteral("report"));
        if (int(read) + int(compare) + int(apply) + int(report) != 1)
            //: The option names stay as they are.
            return usage(
                tr("--fleet goes with one of --read-config, --compare, --apply-config, "
                   "--report"));
        if (!parser_.isSet(QStringLiteral("fleet")))
            //: The option names stay as they are.
            return usage(tr("--jobs goes with --fleet"));
        if (parser_.isSet(QStringLiteral("port")))
            //: The option names stay as they are.
            return usage(tr("--port and --fleet cannot be given together"));
        if (parser_.isSet(QStringLiteral("dry-run")))
            //: The option names stay as they are.
            return usage(tr("--dry-run goes with --port, not with --fleet"));
        if (parser_.isSet(QStringLiteral("yes")) && !apply)
            //: The option names stay as they are.
            return usage(tr("--yes goes with --apply-config"));
        for (const char* name : {"site", "customer", "installer"})
            if (parser_.isSet(QLatin1String(name)) && !report)
                //: The option names stay as they are.
                return usage(tr("--site, --customer and --installer go with --report"));
        if (parser_.isSet(QStringLiteral("include-secrets")) && !read)
            //: The option names stay as they are.
            return usage(tr("--include-secrets goes with --read-config"));
        if (parser_.isSet(QStringLiteral("jobs"))) {
            bool ok = false;
            jobs_ = parser_.value(QStringLiteral("jobs")).toInt(&ok);
            if (!ok || jobs_ < 1 || jobs_ > kMostJobs)
                //: %1 is the largest number allowed.
                return usage(tr("--jobs takes a number from 1 to %1").arg(kMostJobs));
        }
        json_ = parser_.isSet(QStringLiteral("json"));

        // The whole list is checked before any device is opened: a bad line starts nothing.
        const fileio::Read bytes = fileio::readRegularFile(file, kFleetFileLimit);
        if (!bytes.bytes) {
            //: %1 is the fleet file's path, %2 the reason.
            progress(tr("cannot read the fleet file %1: %2").arg(file, bytes.error));
            return profilecli::BadFile;
        }
        const protocol::FleetList list = protocol::parseFleetFile(*bytes.bytes);
        if (!list.errors.isEmpty()) {
            for (const QString& error : list.errors)
                //: %1 is the fleet file's path, %2 a line number and what is wrong with it.
                progress(tr("%1: %2").arg(file, error));
            //: Nothing was done: the fleet file has errors.
            progress(tr("no device was worked"));
            return profilecli::BadFile;
        }
        entries_ = list.entries;
        announced_.resize(entries_.size());
        for (const protocol::FleetEntry& entry : entries_)
            if (entry.code) {
                // As for a code file: a code others may read is no longer its owner's secret.
                struct stat st {};
                if (::stat(QFile::encodeName(file).constData(), &st) == 0 &&
                    (st.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
                    progress(tr("the fleet file %1 holds codes and other users may read or "
                                "change it; make it its owner's only (chmod 600)")
                                 .arg(file));
                    return profilecli::Usage;
                }
                break;
            }

        if (apply || compare) {
            const QString path =
                parser_.value(apply ? QStringLiteral("apply-config") : QStringLiteral("compare"));
            const protocol::ProfileLoad load = loadProfile(path);
            if (!load.profile) {
                progress(load.message(path));
                return profilecli::BadFile;
            }
        }
        if (read || report) {
            folder_ = parser_.value(QLatin1String(read ? "read-config" : "report"));
            suffix_ = QLatin1String(read ? "json" : "pdf");
            if (!QDir().mkpath(folder_) || !QFileInfo(folder_).isDir()) {
                //: %1 is the folder named by --read-config.
                progress(tr("cannot make the folder %1").arg(folder_));
                return profilecli::BadFile;
            }
        }
        if (apply && !parser_.isSet(QStringLiteral("yes")) && !confirmed())
            return profilecli::Usage;

        action_ = read ? Read : compare ? Compare : report ? Report : Apply;
        raiseDescriptorLimit();
        if (json_)
            writeBytes("{\n    \"devices\": [\n");
        watchStopSignals(true);
        QEventLoop loop;
        loop_ = &loop;
        retryTimer_.setSingleShot(true);
        connect(&retryTimer_, &QTimer::timeout, this, &Fleet::startMore);
        startMore();
        if (running_ > 0 || retryTimer_.isActive())
            loop.exec();
        loop_ = nullptr;
        watchStopSignals(false);
        return finish();
    }

    // The signal that stopped the fleet, 0 when none did.
    int stoppedBy() const { return stoppedBy_; }

  private:
    enum Action { Read, Compare, Apply, Report };

    // Every device's program takes descriptors of the fleet's: the soft limit is raised as far
    // as the hard one allows. The programs get the limit the fleet was started with.
    void raiseDescriptorLimit() {
        struct rlimit limit {};
        if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
            return;
        startedLimit_ = limit;
        limit.rlim_cur = limit.rlim_max;
        if (::setrlimit(RLIMIT_NOFILE, &limit) == 0)
            descriptorLimit_ = limit.rlim_cur;
        else
            descriptorLimit_ = startedLimit_.rlim_cur;
    }

    // True when a device's program can be started without running out of descriptors.
    bool descriptorsFree() const {
        if (descriptorLimit_ == RLIM_INFINITY)
            return true;
        const int open = openDescriptors();
        return open < 0 || rlim_t(open + kStartDescriptors) <= descriptorLimit_;
    }

    // Starts devices while fewer than --jobs are worked: first those whose start had to wait,
    // then the next of the file. A start that has to wait for resources ends the round; a
    // device's program that ends starts the next round.
    void startMore() {
        while (stoppedBy_ == 0 && running_ < jobs_ &&
               (!waiting_.isEmpty() || next_ < entries_.size())) {
            const int index = waiting_.isEmpty() ? int(next_++) : waiting_.takeFirst();
            if (!start(index))
                break;
        }
        if (running_ == 0 && loop_ && !retryTimer_.isActive())
            loop_->quit();
    }

    // A device whose start failed for want of resources: started again once a running device's
    // program ends, or after a while when none runs.
    void retryLater(int index) {
        waiting_.prepend(index);
        if (running_ > 0)
            return;
        if (!shortSince_.isValid())
            shortSince_.start();
        // Past the patience, the next start's failure is the device's own.
        giveUp_ = shortSince_.elapsed() >= kMostRetryMs;
        retryTimer_.start(kRetryMs);
    }

    // SIGTERM and SIGINT stop the fleet (stop()) instead of ending it with its devices' programs
    // left running; off again, the signals are as they were.
    void watchStopSignals(bool on) {
        static struct sigaction before[std::size(kStopSignals)];
        if (!on) {
            if (!notifier_)
                return;
            for (size_t i = 0; i < std::size(kStopSignals); ++i)
                ::sigaction(kStopSignals[i], &before[i], nullptr);
            notifier_.reset();
            ::close(signalPipe[0]);
            ::close(signalPipe[1]);
            signalPipe[0] = signalPipe[1] = -1;
            return;
        }
        if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
            return;
        struct sigaction action {};
        action.sa_handler = stopSignalled;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (size_t i = 0; i < std::size(kStopSignals); ++i) {
            ::sigaction(kStopSignals[i], &action, &before[i]);
            // A signal the fleet was started to ignore (in the background) stays ignored.
            if (before[i].sa_handler == SIG_IGN)
                ::sigaction(kStopSignals[i], &before[i], nullptr);
        }
        notifier_ = std::make_unique<QSocketNotifier>(signalPipe[0], QSocketNotifier::Read);
        connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
            char number = 0;
            while (::read(signalPipe[0], &number, 1) == 1)
                stop(number);
        });
    }

    // Starts no more devices and ends the programs of those being worked, which are then
    // reported as stopped; a second signal ends them at once.
    void stop(int signal) {
        const bool again = stoppedBy_ != 0;
        if (!again) {
            stoppedBy_ = signal;
            //: Progress on the terminal; %n is the number of devices being worked.
            progress(tr("stopping: ending the %n device(s) being worked", nullptr, running_));
        }
        for (QProcess* process : findChildren<QProcess*>())
            if (!process->property("done").toBool()) {
                if (again)
                    process->kill();
                else
                    process->terminate();
            }
        // None running: nothing to wait for but a start tried again later.
        retryTimer_.stop();
        if (running_ == 0 && loop_)
            loop_->quit();
    }

    struct Result {
        int exitCode = -1;
        QJsonObject report;
    };

    int usage(const QString& message) {
        //: %1 is what is wrong with the command line.
        progress(tr("%1 (see --help)").arg(message));
        return profilecli::Usage;
    }

    bool confirmed() {
        if (!::isatty(STDIN_FILENO)) {
            //: The option name stays as it is.
            progress(
                tr("not changing the devices without a confirmation: standard input is not a "
                   "terminal; pass --yes to apply without asking"));
            return false;
        }
        // The answer is read as y or n whatever the language, so "[y/N]" is not translated.
        //: Asked on the terminal, followed by "[y/N]".
        write(stderr, tr("Apply the profile to %n device(s)?", nullptr, int(entries_.size())) +
                          QStringLiteral(" [y/N] "));
        char answer[16] = {};
        if (!std::fgets(answer, sizeof answer, stdin))
            return false;
        return answer[0] == 'y' || answer[0] == 'Y';
    }

    // The file a device's configuration goes to until its name is known.
    QString partPath(int index) const {
        return QDir(folder_).filePath(
            QStringLiteral(".fleet-%1-%2.part.%3").arg(::getpid()).arg(index).arg(suffix_));
    }

    // Starts the program of the device at `index`; false when it has to wait for resources.
    bool start(int index) {
        if (!giveUp_ && running_ > 0 && !descriptorsFree()) {
            waiting_.prepend(index);
            return false;
        }
        const protocol::FleetEntry& entry = entries_[index];
        QStringList args{QStringLiteral("--port"), entry.port, QStringLiteral("--json")};
        switch (action_) {
            case Read:
                args << QStringLiteral("--read-config") << partPath(index);
                if (parser_.isSet(QStringLiteral("include-secrets")))
                    args << QStringLiteral("--include-secrets");
                break;
            case Compare:
                args << QStringLiteral("--compare") << parser_.value(QStringLiteral("compare"));
                break;
            case Report:
                // One report a device, each with the same site, customer and installer.
                args << QStringLiteral("--report") << partPath(index);
                for (const char* name : {"site", "customer", "installer"})
                    if (parser_.isSet(QLatin1String(name)))
                        args << QStringLiteral("--") + QLatin1String(name)
                             << parser_.value(QLatin1String(name));
                break;
            case Apply:
                // Asked once for all (or --yes) before any was started.
                args << QStringLiteral("--apply-config")
                     << parser_.value(QStringLiteral("apply-config")) << QStringLiteral("--yes");
                break;
        }
        for (const char* name : {"ca", "audit"})
            if (parser_.isSet(QLatin1String(name)))
                args << QStringLiteral("--") + QLatin1String(name)
                     << parser_.value(QLatin1String(name));
        // The code goes to the device's program in its environment, never in its arguments,
        // which every user can see: the line's own code first, then --code.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (entry.code)
            env.insert(QStringLiteral("VELKOR_CODE"), QString::fromUtf8(*entry.code));
        else if (parser_.isSet(QStringLiteral("code-file")))
            args << QStringLiteral("--code-file") << parser_.value(QStringLiteral("code-file"));
        else if (parser_.isSet(QStringLiteral("code")))
            env.insert(QStringLiteral("VELKOR_CODE"), parser_.value(QStringLiteral("code")));

        auto* process = new QProcess(this);
        process->setProcessEnvironment(env);
        // The device's program ends with the fleet, even one ended by SIGKILL.
        const pid_t fleetPid = ::getpid();
        const struct rlimit startedLimit = startedLimit_;
        process->setChildProcessModifier([fleetPid, startedLimit] {
            // Until it runs the program, the child has the fleet's handlers: a stop signal is
            // its own, not the fleet's.
            for (int signal : kStopSignals) {
                struct sigaction now {};
                if (::sigaction(signal, nullptr, &now) == 0 && now.sa_handler == stopSignalled)
                    ::signal(signal, SIG_DFL);
            }
            ::setrlimit(RLIMIT_NOFILE, &startedLimit);
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (::getppid() != fleetPid)
                ::_exit(127);  // the fleet is gone already
        });
        process->setStandardInputFile(QProcess::nullDevice());
        ++running_;
        connect(process, &QProcess::finished, this,
                [this, process, index](int code, QProcess::ExitStatus how) {
                    done(index, process, how == QProcess::NormalExit ? code : -1);
                });
        // A start that fails in start() itself (descriptors, pipes, processes) says why in errno.
        connect(process, &QProcess::errorOccurred, this,
                [this, process, index](QProcess::ProcessError e) {
                    if (e != QProcess::FailedToStart)
                        return;
                    if (inStart_)
                        startError_ = errno != 0 ? errno : -1;
                    else
                        done(index, process, -1);
                });
        if (!announced_.testBit(index)) {
            //: Progress on the terminal; %1 is the port.
            progress(tr("starting %1").arg(entry.port));
            announced_.setBit(index);
        }
        errno = 0;
        startError_ = 0;
        inStart_ = true;
        process->start(QCoreApplication::applicationFilePath(), args);
        inStart_ = false;
        if (startError_ == 0) {
            shortSince_.invalidate();
            giveUp_ = false;
            return true;
        }
        // Such a failure is of the resources it takes (errno says which, when Qt has not
        // overwritten it), unless the program itself is not there to be run.
        const bool runnable =
            ::access(QFile::encodeName(QCoreApplication::applicationFilePath()).constData(),
                     X_OK) == 0;
        if (!giveUp_ && (shortOfResources(startError_) || runnable)) {
            process->setProperty("done", true);
            process->deleteLater();
            --running_;
            retryLater(index);
            return false;
        }
        inStart_ = true;  // the next device is started by startMore()'s round
        done(index, process, -1);
        inStart_ = false;
        return true;
    }

    // The last thing the device's program said on its error output: why it failed.
    static QString lastMessage(QProcess* process) {
        const QList<QByteArray> lines = process->readAllStandardError().trimmed().split('\n');
        QString last = QString::fromUtf8(lines.last()).trimmed();
        if (last.startsWith(QLatin1String("velkortools: ")))
            last.remove(0, 13);
        if (last.isEmpty())
            last = process->errorString();
        return last;
    }

    void done(int index, QProcess* process, int exitCode) {
        if (process->property("done").toBool())
            return;  // a start that failed reports an error and no finish, but be sure
        process->setProperty("done", true);
        const protocol::FleetEntry& entry = entries_[index];
        QJsonObject report = QJsonDocument::fromJson(process->readAllStandardOutput()).object();
        report.insert(QStringLiteral("port"), entry.port);
        report.insert(QStringLiteral("line"), entry.line);
        report.insert(QStringLiteral("exitCode"), exitCode);
        QString why = report.value(QStringLiteral("error")).toString();
        const QString stderrLast = lastMessage(process);
        if (exitCode != profilecli::Done && exitCode != profilecli::Different && why.isEmpty())
            why = exitCode == profilecli::AuditFailed
                      ? report.value(QStringLiteral("auditError")).toString()
                      : stderrLast;
        if (action_ == Read || action_ == Report)
            placeReadFile(index, exitCode, report, why);

        const bool ended = stoppedBy_ != 0 && exitCode == -1;
        if (ended && action_ == Apply)
            //: Why a device of the fleet failed: the fleet was stopped by a signal during the
            //: apply.
            why = tr("stopped with the fleet; the device may hold a part of the profile");
        else if (ended)
            //: Why a device of the fleet failed: the fleet was stopped by a signal.
            why = tr("stopped with the fleet");
        QString state;
        if (ended)
            state = QStringLiteral("stopped");
        else if (exitCode == profilecli::Done)
            state = action_ == Read || action_ == Report ? QStringLiteral("saved")
                    : action_ == Compare                 ? QStringLiteral("same")
                                                         : QStringLiteral("confirmed");
        else if (exitCode == profilecli::Different)
            state = QStringLiteral("differs");
        else if (exitCode == profilecli::AuditFailed)
            state = QStringLiteral("not audited");
        else
            state = QStringLiteral("failed");
        report.insert(QStringLiteral("state"), state);
        if (!why.isEmpty())
            report.insert(QStringLiteral("why"), why);
        tell(report, state, why);

        process->deleteLater();
        --running_;
        if (!inStart_)
            startMore();
    }

    // A device's result, printed as it comes (a line of the table, or its object of the JSON
    // report's list) and then forgotten but for the count of its kind.
    void tell(const QJsonObject& report, const QString& state, const QString& why) {
        const int code = report.value(QStringLiteral("exitCode")).toInt();
        ++told_;
        if (code == profilecli::Different)
            ++differing_;
        else if (code == profilecli::AuditFailed)
            ++unaudited_;
        else if (code != profilecli::Done)
            ++failed_;
        if (!json_) {
            printLine(report, state, why);
            return;
        }
        // As the whole report would be indented: the object inside the list inside the report.
        QByteArray text = QJsonDocument(report).toJson(QJsonDocument::Indented).trimmed();
        text.replace('\n', "\n        ");
        writeBytes((told_ > 1 ? ",\n        " : "        ") + text);
    }

    static void writeBytes(const QByteArray& bytes) {
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
        std::fflush(stdout);
    }

    // The devices a stop kept from being started: those waiting for resources, then the rest.
    void reportNotStarted() {
        QList<int> left = waiting_;
        waiting_.clear();
        for (; next_ < entries_.size(); ++next_)
            left.append(int(next_));
        for (int index : left) {
            const protocol::FleetEntry& entry = entries_[index];
            //: Why a device of the fleet was not worked: the fleet was stopped before.
            const QString why = tr("the fleet was stopped before it was started");
            QJsonObject report{{QStringLiteral("port"), entry.port},
                               {QStringLiteral("line"), entry.line},
                               {QStringLiteral("exitCode"), -1},
                               {QStringLiteral("ok"), false},
                               {QStringLiteral("state"), QStringLiteral("not started")},
                               {QStringLiteral("why"), why}};
            tell(report, QStringLiteral("not started"), why);
        }
    }

    // Gives the configuration read its name: the device's name and its port, never the name of
    // another device's file of this run.
    void placeReadFile(int index, int& exitCode, QJsonObject& report, QString& why) {
        const QString part = partPath(index);
        if (exitCode != profilecli::Done) {
            QFile::remove(part);
            return;
        }
        QString device = namePart(report.value(QStringLiteral("deviceName")).toString());
        if (device.isEmpty())
            device = QStringLiteral("device");
        const QString base = device + QLatin1Char('_') + namePart(entries_[index].port);
        QString name = base + QLatin1Char('.') + suffix_;
        for (int n = 2; taken_.contains(name); ++n)
            name = base + QStringLiteral("-%1.").arg(n) + suffix_;
        taken_.insert(name);
        const QString target = QDir(folder_).filePath(name);
        // A pipe or a device at the name is never replaced, as the save of one device's
        // configuration never replaces one.
        QString refused = fileio::notAFile(target);
        if (refused.isEmpty() && ::rename(QFile::encodeName(part).constData(),
                                          QFile::encodeName(target).constData()) != 0)
            refused = fileio::reason(errno);
        if (!refused.isEmpty()) {
            //: %1 is the file's path, %2 the reason.
            why = tr("could not save %1: %2").arg(target, refused);
            QFile::remove(part);
            exitCode = profilecli::BadFile;
            report.insert(QStringLiteral("exitCode"), exitCode);
            report.insert(QStringLiteral("ok"), false);
            return;
        }
        report.insert(QStringLiteral("file"), target);
    }

    void printLine(const QJsonObject& report, const QString& state, const QString& why) {
        QString changed;
        if (action_ == Apply && report.contains(QStringLiteral("fields"))) {
            int confirmed = 0;
            for (const QJsonValue& f : report.value(QStringLiteral("fields")).toArray())
                confirmed += f.toObject().value(QStringLiteral("confirmed")).toBool() ? 1 : 0;
            //: A column of the fleet table: how many fields the apply changed.
            changed = tr("%n field(s) changed", nullptr, confirmed);
        } else if (action_ == Compare && report.contains(QStringLiteral("differing"))) {
            //: A column of the fleet table: how many fields differ from the profile.
            changed = tr("%n field(s) differ", nullptr,
                         report.value(QStringLiteral("differing")).toInt());
        } else if ((action_ == Read || action_ == Report) &&
                   report.contains(QStringLiteral("file"))) {
            changed = report.value(QStringLiteral("file")).toString();
        } else {
            changed = QStringLiteral("-");
        }
        QString shown;
        if (state == QLatin1String("saved"))
            //: The state of a device in the fleet table: its configuration was saved.
            shown = tr("saved");
        else if (state == QLatin1String("same"))
            //: The state of a device in the fleet table: it holds the profile.
            shown = tr("same");
        else if (state == QLatin1String("confirmed"))
            //: The state of a device in the fleet table: the apply was confirmed by reading back.
            shown = tr("confirmed");
        else if (state == QLatin1String("differs"))
            //: The state of a device in the fleet table: it still differs from the profile.
            shown = tr("differs");
        else if (state == QLatin1String("stopped"))
            //: The state of a device in the fleet table: its program was ended by a stop.
            shown = tr("stopped");
        else if (state == QLatin1String("not started"))
            //: The state of a device in the fleet table: a stop came before it was started.
            shown = tr("not started");
        else if (state == QLatin1String("not audited"))
            //: The state of a device in the fleet table: confirmed, but not in the audit log.
            shown = tr("confirmed, not in the audit log");
        else
            //: The state of a device in the fleet table: it failed.
            shown = tr("failed");
        if (!why.isEmpty())
            shown += QStringLiteral(": ") + why;
        const QString device = report.value(QStringLiteral("deviceName")).toString();
        write(stdout, QStringLiteral("%1  %2  %3  %4\n")
                          .arg(report.value(QStringLiteral("port")).toString(), -24)
                          .arg(device.isEmpty() ? QStringLiteral("-") : device, -16)
                          .arg(changed, -20)
                          .arg(shown));
    }

    int finish() {
        reportNotStarted();
        const int failed = failed_, differing = differing_, unaudited = unaudited_;
        const int good = told_ - failed - differing - unaudited;
        if (json_) {
            // The keys in the order a whole document has them: "devices", then "ok".
            writeBytes(QByteArray(told_ > 0 ? "\n" : "") +
                       "    ],\n    \"ok\": " + (good == told_ ? "true" : "false") + "\n}\n");
        } else {
            //: The last line of the fleet table; %1 how many are done, %2 differ, %3 failed.
            write(stdout, tr("%n device(s): %1 done, %2 differ, %3 failed", nullptr, told_)
                                  .arg(good + unaudited)
                                  .arg(differing)
                                  .arg(failed) +
                              QLatin1Char('\n'));
        }
        if (failed > 0)
            return profilecli::DeviceFault;
        if (differing > 0)
            return profilecli::Different;
        return unaudited > 0 ? profilecli::AuditFailed : profilecli::Done;
    }

    const QCommandLineParser& parser_;
    QList<protocol::FleetEntry> entries_;
    Action action_ = Apply;
    int jobs_ = kDefaultJobs;
    bool json_ = false;
    QString folder_;
    QString suffix_;  // of the files the devices' runs write into folder_
    QSet<QString> taken_;
    qsizetype next_ = 0;
    QList<int> waiting_;   // started once, waiting for descriptors or processes to start again
    QBitArray announced_;  // the devices whose start was said, once, however often it is tried
    int running_ = 0;
    // What is kept of the devices done: how many of each kind.
    int told_ = 0, failed_ = 0, differing_ = 0, unaudited_ = 0;
    struct rlimit startedLimit_ {
        RLIM_INFINITY, RLIM_INFINITY
    };
    rlim_t descriptorLimit_ = RLIM_INFINITY;
    bool inStart_ = false;
    int startError_ = 0;
    QTimer retryTimer_;
    QElapsedTimer shortSince_;  // since when starts have failed with no device's program running
    bool giveUp_ = false;
    QEventLoop* loop_ = nullptr;
    std::unique_ptr<QSocketNotifier> notifier_;
    int stoppedBy_ = 0;
};

}  // namespace

bool requested(const QCommandLineParser& parser) {
    return parser.isSet(QStringLiteral("fleet")) || parser.isSet(QStringLiteral("jobs"));
}

int run(const QCommandLineParser& parser) {
    Fleet fleet(parser);
    const int status = fleet.exec();
    if (const int signal = fleet.stoppedBy()) {
        // Reported; now ended by the signal, as the program that sent it expects.
        std::fflush(stdout);
        std::fflush(stderr);
        std::signal(signal, SIG_DFL);
        ::raise(signal);
    }
    return status;
}

}  // namespace fleet
