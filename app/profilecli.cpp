#include "app/profilecli.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <iterator>
#include <optional>

#include "app/commissionreport.h"
#include "device/applyflow.h"
#include "device/auditlog.h"
#include "device/devicesession.h"
#include "device/fileio.h"
#include "device/profilefile.h"
#include "device/profilejob.h"
#include "link/error.h"
#include "protocol/audit.h"
#include "protocol/commandline.h"
#include "protocol/confighash.h"
#include "protocol/profile.h"
#include "protocol/profileapply.h"

namespace profilecli {

namespace {

// The options by name. What --help says of them is translated, so it is given when they are
// added (addOptions), once the application is there.
const QCommandLineOption kPort(QStringLiteral("port"));
const QCommandLineOption kRead(QStringLiteral("read-config"));
const QCommandLineOption kCompare(QStringLiteral("compare"));
const QCommandLineOption kApply(QStringLiteral("apply-config"));
const QCommandLineOption kDryRun(QStringLiteral("dry-run"));
const QCommandLineOption kYes(QStringLiteral("yes"));
const QCommandLineOption kCode(QStringLiteral("code"));
const QCommandLineOption kCodeFile(QStringLiteral("code-file"));
const QCommandLineOption kJson(QStringLiteral("json"));
const QCommandLineOption kSecrets(QStringLiteral("include-secrets"));
const QCommandLineOption kFleet(QStringLiteral("fleet"));
const QCommandLineOption kJobs(QStringLiteral("jobs"));
const QCommandLineOption kReport(QStringLiteral("report"));
const QCommandLineOption kSite(QStringLiteral("site"));
const QCommandLineOption kCustomer(QStringLiteral("customer"));
const QCommandLineOption kInstaller(QStringLiteral("installer"));
// Taken by the window as well, so they do not ask for the profile actions on their own.
const QCommandLineOption kCa(QStringLiteral("ca"));
const QCommandLineOption kAudit(QStringLiteral("audit"));

// Every byte of `bytes`, a NUL too.
void write(std::FILE* stream, const QByteArray& bytes) {
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

// Text for a terminal: values from a file or a device may hold control characters, which are
// shown escaped rather than given to the terminal as commands of its own.
QByteArray printable(const QString& text) {
    return protocol::escapedControls(text, true).toUtf8();
}

void progress(const QString& text) {
    write(stderr, "velkortools: " + printable(text) + '\n');
}

void out(const QString& text) {
    write(stdout, printable(text));
}

// JSON escapes what it holds itself.
void writeJson(const QJsonObject& report) {
    write(stdout, QJsonDocument(report).toJson());
}

QJsonValue jsonValue(const std::optional<QByteArray>& value, bool secret) {
    if (!value)
        return QJsonValue::Null;
    return secret ? QStringLiteral("(secret)") : QString::fromUtf8(*value);
}

// The environment variable that may hold the login code.
constexpr char kCodeVariable[] = "VELKOR_CODE";

// The longest code file read: the code is its first line.
constexpr qint64 kCodeFileLimit = 4096;

// The terminal while a code is typed without echo: its settings before, put back by the signals
// that end the program as well as on return.
int promptFd = -1;
termios promptSaved{};
const int kPromptSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};
struct sigaction promptOldActions[std::size(kPromptSignals)];

extern "C" void restoreTerminalAndRaise(int signal) {
    ::tcsetattr(promptFd, TCSAFLUSH, &promptSaved);
    for (size_t i = 0; i < std::size(kPromptSignals); ++i)
        if (kPromptSignals[i] == signal)
            ::sigaction(signal, &promptOldActions[i], nullptr);
    ::raise(signal);
}

// Asks for the code on the controlling terminal with its echo off; empty when standard input is
// not a terminal, there is no terminal, or nothing was typed.
QByteArray askOnTerminal(const QString& question) {
    if (!::isatty(STDIN_FILENO))
        return {};
    const int fd = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {};
    if (::tcgetattr(fd, &promptSaved) != 0) {
        ::close(fd);
        return {};
    }
    promptFd = fd;
    struct sigaction action {};
    action.sa_handler = restoreTerminalAndRaise;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < std::size(kPromptSignals); ++i) {
        ::sigaction(kPromptSignals[i], &action, &promptOldActions[i]);
        // A signal the program ignores (started in the background) stays ignored.
        if (promptOldActions[i].sa_handler == SIG_IGN)
            ::sigaction(kPromptSignals[i], &promptOldActions[i], nullptr);
    }
    termios quiet = promptSaved;
    quiet.c_lflag &= ~tcflag_t(ECHO | ECHONL);
    ::tcsetattr(fd, TCSAFLUSH, &quiet);

    const QByteArray prompt = printable(question).append(' ');
    (void)!::write(fd, prompt.constData(), size_t(prompt.size()));
    QByteArray line;
    char c = 0;
    for (;;) {
        const ssize_t n = ::read(fd, &c, 1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0 || c == '\n')
            break;
        if (line.size() < kCodeFileLimit)
            line.append(c);
    }
    // The line end the user typed was not echoed.
    (void)!::write(fd, "\n", 1);

    ::tcsetattr(fd, TCSAFLUSH, &promptSaved);
    for (size_t i = 0; i < std::size(kPromptSignals); ++i)
        ::sigaction(kPromptSignals[i], &promptOldActions[i], nullptr);
    promptFd = -1;
    ::close(fd);
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

class Run : public QObject {
    Q_DECLARE_TR_FUNCTIONS(ProfileCli)

  public:
    explicit Run(const QCommandLineParser& parser)
        : parser_(parser), port_(parser.value(kPort)), job_(session_, port_) {
        json_ = parser.isSet(kJson);
        if (parser.isSet(kCa))
            session_.link().setCaFile(parser.value(kCa));
        //: FILE is the value name of --code-file in --help, and should read as it is
        //: translated; VELKOR_CODE is an environment variable and stays as it is.
        job_.setLoginHint(
            tr("The device asks for its authorization code; give it with "
               "--code-file FILE or VELKOR_CODE, or run on a terminal to type it."));
        job_.setCodeSource([this] {
            const QByteArray code = askCode(port_);
            return code.isEmpty() ? code : protocol::commandLine(code);
        });
        connect(&job_, &ProfileJob::progress, this, &progress);
    }

    int exec() {
        const int actions = int(parser_.isSet(kRead)) + int(parser_.isSet(kCompare)) +
                            int(parser_.isSet(kApply)) + int(parser_.isSet(kReport));
        if (actions != 1)
            //: The option names stay as they are.
            return usage(tr("give one of --read-config, --compare, --apply-config, --report"));
        if (port_.isEmpty())
            //: PATH is the value name of --port in --help, and should read as it is translated.
            return usage(tr("--port PATH names the device's serial line"));
        if ((parser_.isSet(kDryRun) || parser_.isSet(kYes)) && !parser_.isSet(kApply))
            //: The option names stay as they are.
            return usage(tr("--dry-run and --yes go with --apply-config"));
        if (parser_.isSet(kSecrets) && !parser_.isSet(kRead))
            //: The option names stay as they are.
            return usage(tr("--include-secrets goes with --read-config"));
        if ((parser_.isSet(kSite) || parser_.isSet(kCustomer) || parser_.isSet(kInstaller)) &&
            !parser_.isSet(kReport))
            //: The option names stay as they are.
            return usage(tr("--site, --customer and --installer go with --report"));
        if (const int status = takeCode(); status != Done)
            return status;
        if (parser_.isSet(kRead) && json_ && parser_.value(kRead) == QLatin1String("-"))
            //: The option names stay as they are.
            return usage(tr("--json and --read-config - both write to standard output"));
        if (parser_.isSet(kRead))
            return readConfig(parser_.value(kRead));
        if (parser_.isSet(kReport))
            return writeReport(parser_.value(kReport));
        const QString path = parser_.value(parser_.isSet(kCompare) ? kCompare : kApply);
        // The file is checked whole before the device is opened: a bad one sends nothing.
        const protocol::ProfileLoad load = loadProfile(path);
        if (!load.profile) {
            progress(load.message(path));
            return BadFile;
        }
        return parser_.isSet(kCompare) ? compare(*load.profile) : apply(*load.profile, path);
    }

  private:
    // The login code from the first of --code-file, --code and VELKOR_CODE given; without any,
    // the terminal is asked when the device wants it. Done, or the status of a code refused.
    int takeCode() {
        QByteArray code;
        if (const int status = profilecli::takeCode(parser_, &code); status != Done)
            return status;
        if (!code.isEmpty())
            job_.setCodeLine(protocol::commandLine(code));
        return Done;
    }

    // The state of a row as the text shows it.
    static QString shownState(const protocol::CompareRow& row) {
        if (row.readOnly)
            //: The state of a field the device has but no command sets.
            return tr("read only");
        if (row.differs)
            //: The state of a field: its two values are not the same.
            return tr("differs");
        //: The state of a field: its two values are the same.
        return tr("same");
    }

    int usage(const QString& message) {
        //: %1 is what is wrong with the command line.
        progress(tr("%1 (see --help)").arg(message));
        return Usage;
    }

    // Opens the port (once) and reads the device's whole configuration; nothing when either
    // fails, and deviceFault() then says why.
    std::optional<protocol::DeviceProfile> readDevice() {
        if (!opened_) {
            opened_ = true;
            //: Progress on the terminal; %1 is the serial port.
            progress(tr("opening %1").arg(port_));
            try {
                session_.open(port_);
            } catch (const VelkorError& e) {
                openFailure_ = e.oneLine();
                return std::nullopt;
            }
        }
        std::optional<protocol::DeviceProfile> device = job_.readDevice(ApplyFlow::toolVersion());
        if (device)
            noteDevice(device->profile);
        return device;
    }

    // The device's name and firmware for the reports, from the first read of it.
    void noteDevice(const protocol::Profile& device) {
        if (!deviceName_.isNull())
            return;
        deviceName_ = protocol::fieldText(device, "NAME");
        firmware_ = protocol::fieldText(device, "VERSION");
    }

    // The report with the device's name and firmware, once they are known.
    void outJson(QJsonObject report) {
        if (!deviceName_.isNull()) {
            report.insert(QStringLiteral("deviceName"), deviceName_);
            report.insert(QStringLiteral("firmware"), firmware_);
        }
        writeJson(report);
    }

    int deviceFault() {
        const QString why = openFailure_.isEmpty() ? job_.why() : openFailure_;
        if (json_)
            outJson({{QStringLiteral("port"), port_},
                     {QStringLiteral("ok"), false},
                     {QStringLiteral("error"), why}});
        progress(why);
        return DeviceFault;
    }

    static QString configurationLine(const QString& digest) {
        //: Progress on the terminal: %1 is the configuration's SHA-256, as a commissioning
        //: report and the audit log give it.
        return tr("configuration SHA-256 %1").arg(digest);
    }

    int readConfig(const QString& path) {
        const std::optional<protocol::DeviceProfile> device = readDevice();
        if (!device)
            return deviceFault();
        const bool secrets = parser_.isSet(kSecrets);
        // The digest a commissioning report and the audit log give the same configuration.
        const QString digest = protocol::configurationSha256(device->profile);
        if (path == QLatin1String("-")) {
            // Standard output is a stream: written where it is, never replaced.
            const QByteArray json = protocol::profileToJson(device->profile, secrets);
            errno = 0;
            if (std::fwrite(json.constData(), 1, size_t(json.size()), stdout) !=
                    size_t(json.size()) ||
                std::fflush(stdout) != 0) {
                progress(tr("could not save %1: %2").arg(path, fileio::reason(errno)));
                return BadFile;
            }
            //: Progress on the terminal after the profile was written to standard output.
            progress(tr("wrote the configuration to standard output"));
            progress(configurationLine(digest));
            return Done;
        }
        const ProfileSave save = saveProfile(path, device->profile, secrets);
        if (!save.ok) {
            //: %1 is the file's path, %2 the reason.
            progress(tr("could not save %1: %2").arg(path, save.error));
            return BadFile;
        }
        progress(save.ownerOnly
                     ? tr("saved %1 with its secrets; it is readable by its owner only").arg(path)
                     : tr("saved %1 (without the code, the PIN and the GPRS password)").arg(path));
        progress(configurationLine(digest));
        if (json_)
            outJson({{QStringLiteral("port"), port_},
                     {QStringLiteral("ok"), true},
                     {QStringLiteral("file"), path},
                     {QStringLiteral("secrets"), save.ownerOnly},
                     {QStringLiteral("configurationSha256"), digest}});
        return Done;
    }

    // Asks for the readings (once more when the device says nothing) and waits for them; true
    // when they came.
    bool readReadings() {
        DeviceState& state = session_.state();
        for (int attempt = 0; attempt < 2 && !state.readingsKnown() && session_.isOpen();
             ++attempt) {
            QEventLoop loop;
            QTimer patience;
            patience.setSingleShot(true);
            connect(&state, &DeviceState::readingsChanged, &loop, &QEventLoop::quit);
            connect(&session_, &DeviceSession::linkLost, &loop, &QEventLoop::quit);
            connect(&patience, &QTimer::timeout, &loop, &QEventLoop::quit);
            patience.start(ProfileJob::kReadMs);
            session_.send(protocol::commandLine("inpread"));
            loop.exec();
        }
        return state.readingsKnown();
    }

    // The report of the device's configuration and readings, without a test.
    int writeReport(const QString& path) {
        const std::optional<protocol::DeviceProfile> device = readDevice();
        if (!device)
            return deviceFault();
        //: Progress on the terminal: the device's readings are read for the report.
        progress(tr("reading the readings"));
        const bool readings = readReadings();
        if (!readings)
            //: Progress on the terminal; the report is written all the same.
            progress(tr("the device sent no readings; the report says so"));
        CommissionReport report;
        report.site = parser_.value(kSite);
        report.customer = parser_.value(kCustomer);
        report.installer = parser_.value(kInstaller);
        report.made = QDateTime::currentDateTime();
        report.identity = session_.state().identity();
        report.configuration = device->profile;
        report.configurationProblems = device->problems;
        if (readings) {
            report.readings = session_.state().readings();
            report.readingsAt = session_.state().readingsReadAt();
        }
        const ReportSave saved = saveCommissionReport(path, report);
        if (!saved.error.isEmpty()) {
            //: %1 is the file's path, %2 the reason.
            progress(tr("could not save %1: %2").arg(path, saved.error));
            return BadFile;
        }
        const QString digest = protocol::configurationSha256(device->profile);
        //: Progress on the terminal; %1 is the report's path, %2 its SHA-256.
        progress(tr("saved the report %1 (SHA-256 %2)").arg(path, saved.sha256));
        progress(configurationLine(digest));
        if (json_)
            outJson({{QStringLiteral("port"), port_},
                     {QStringLiteral("ok"), true},
                     {QStringLiteral("file"), path},
                     {QStringLiteral("reportSha256"), saved.sha256},
                     {QStringLiteral("configurationSha256"), digest},
                     {QStringLiteral("readings"), readings}});
        return Done;
    }

    void printComparison(const QList<protocol::CompareRow>& rows, QJsonObject& report) {
        QJsonArray list;
        QString text;
        for (const protocol::CompareRow& row : rows) {
            // The report's token; the text shows it translated.
            const QString state = row.readOnly  ? QStringLiteral("read only")
                                  : row.differs ? QStringLiteral("differs")
                                                : QStringLiteral("same");
            QJsonObject entry{{QStringLiteral("field"), row.field},
                              {QStringLiteral("device"), jsonValue(row.device, row.secret)},
                              {QStringLiteral("profile"), jsonValue(row.profile, row.secret)},
                              {QStringLiteral("state"), state},
                              {QStringLiteral("note"), row.note}};
            // Only a field to change has a command: one that is the same sends nothing.
            if (row.toApply())
                entry.insert(QStringLiteral("command"), protocol::commandText(row));
            list.append(entry);
            //: One line of the comparison: %1 is the field, %2 its state, %3 the device's value,
            //: %4 the profile's, %5 the command that would set it (or nothing).
            text += tr("%1  %2  device %3  profile %4%5")
                        .arg(row.field, -16)
                        .arg(shownState(row), -9)
                        .arg(protocol::shownValue(row.device, row.secret),
                             protocol::shownValue(row.profile, row.secret))
                        .arg(row.toApply()
                                 ? QStringLiteral("  -> ") + protocol::commandText(row) +
                                       (row.note.isEmpty()
                                            ? QString()
                                            : QStringLiteral(" (") + row.note + QLatin1Char(')'))
                                 : QString()) +
                    QLatin1Char('\n');
        }
        report.insert(QStringLiteral("rows"), list);
        if (!json_)
            out(text);
    }

    int compare(const protocol::Profile& profile) {
        const std::optional<protocol::DeviceProfile> device = readDevice();
        if (!device)
            return deviceFault();
        const QList<protocol::CompareRow> rows =
            protocol::compareProfiles(device->profile, profile);
        QJsonObject report{{QStringLiteral("port"), port_}};
        printComparison(rows, report);
        const qsizetype differing = protocol::countToApply(rows);
        report.insert(QStringLiteral("differing"), differing);
        report.insert(QStringLiteral("ok"), differing == 0);
        if (json_)
            outJson(report);
        else
            out(tr("%n settable field(s) differ", nullptr, int(differing)) + QLatin1Char('\n'));
        return differing == 0 ? Done : Different;
    }

    // Asks on the terminal; refuses when stdin is not one.
    bool confirmed(int lines) {
        if (parser_.isSet(kYes))
            return true;
        if (!::isatty(STDIN_FILENO)) {
            //: The option name stays as it is.
            progress(
                tr("not changing the device without a confirmation: standard input is not a "
                   "terminal; pass --yes to apply without asking"));
            return false;
        }
        // The answer is read as y or n whatever the language, so "[y/N]" is not translated.
        //: Asked on the terminal, followed by "[y/N]"; %1 is the serial port.
        const QString question = tr("Send %n command(s) to %1?", nullptr, lines).arg(port_);
        std::fprintf(stderr, "%s [y/N] ", qPrintable(question));
        char answer[16] = {};
        if (!std::fgets(answer, sizeof answer, stdin))
            return false;
        return answer[0] == 'y' || answer[0] == 'Y';
    }

    // Appends the apply's entry to the audit log. Done, or AuditFailed when it could not be
    // written (the apply stays as it is).
    int audit(const ApplyFlow& flow, const ApplyFlow::Outcome& outcome, QJsonObject& report) {
        const QString path = parser_.isSet(kAudit) ? parser_.value(kAudit) : auditlog::path();
        const QString why = flow.audit(outcome, port_, path);
        if (why.isEmpty()) {
            report.insert(QStringLiteral("audit"), path);
            return Done;
        }
        //: %1 is the audit log's path, %2 the reason. The device was changed all the same.
        const QString message =
            tr("could not add the apply to the audit log %1: %2").arg(path, why);
        report.insert(QStringLiteral("auditError"), message);
        progress(message);
        return AuditFailed;
    }

    int apply(const protocol::Profile& profile, const QString& profilePath) {
        const std::optional<protocol::DeviceProfile> before = readDevice();
        if (!before)
            return deviceFault();
        ApplyFlow flow(QStringLiteral("command line"));
        flow.setProfile(profile, profilePath);
        flow.setDevice(before->profile);
        // Every field the device differs in and a command sets.
        const QList<protocol::CompareRow> applied = flow.rowsToApply();
        const protocol::ApplyPlan plan = flow.plan(applied);
        QJsonObject report{{QStringLiteral("port"), port_}};
        printComparison(flow.rows(), report);
        QJsonArray problems;
        for (const QString& problem : plan.problems) {
            problems.append(problem);
            //: %1 is the field and why it cannot be applied.
            progress(tr("cannot apply: %1").arg(problem));
        }
        report.insert(QStringLiteral("problems"), problems);
        report.insert(QStringLiteral("planned"), plan.lines.size());
        // The lines in the order they go out, secrets masked.
        QStringList commands;
        for (const QByteArray& line : plan.lines)
            commands.append(protocol::shownCommand(line));
        report.insert(QStringLiteral("commands"), QJsonArray::fromStringList(commands));
        // The report names what cannot be applied as well as the terminal's messages do.
        if (!json_)
            for (const QString& problem : plan.problems)
                out(tr("cannot apply: %1").arg(problem) + QLatin1Char('\n'));

        if (parser_.isSet(kDryRun) || plan.lines.isEmpty()) {
            report.insert(QStringLiteral("sent"), 0);
            report.insert(QStringLiteral("ok"), plan.problems.isEmpty());
            if (json_)
                outJson(report);
            else if (!plan.lines.isEmpty()) {
                //: Followed by the commands, one a line, in the order they would be sent.
                QString text =
                    tr("dry run: the command(s) that would be sent, in order:") + QLatin1Char('\n');
                for (const QString& command : std::as_const(commands))
                    text += QStringLiteral("  ") + command + QLatin1Char('\n');
                out(text + tr("dry run: %n command(s) not sent", nullptr, int(plan.lines.size())) +
                    QLatin1Char('\n'));
            } else if (plan.problems.isEmpty())
                out(tr("nothing to change") + QLatin1Char('\n'));
            else
                //: The fields are listed above, each after "cannot apply: ".
                out(tr("nothing sent: %n field(s) cannot be applied", nullptr,
                       int(plan.problems.size())) +
                    QLatin1Char('\n'));
            return plan.problems.isEmpty() ? Done : Different;
        }
        if (!confirmed(int(plan.lines.size())))
            return Usage;

        connect(&flow, &ApplyFlow::readingBack, this, [] {
            //: Progress on the terminal: the device's configuration is read again to confirm.
            progress(tr("reading back"));
        });
        const ApplyFlow::Outcome outcome = flow.apply(job_, applied, plan);
        report.insert(QStringLiteral("sent"), outcome.sent);
        if (outcome.unanswered > 0)
            report.insert(QStringLiteral("unanswered"), outcome.unanswered);
        // The commands the device answered, as they are shown (secrets masked).
        const QStringList& answered = outcome.answered;
        report.insert(QStringLiteral("answered"), QJsonArray::fromStringList(answered));
        if (!outcome.readBack) {
            const QString& why = outcome.why;
            report.insert(QStringLiteral("ok"), false);
            report.insert(QStringLiteral("error"), why);
            audit(flow, outcome, report);
            if (!answered.isEmpty())
                //: %1 lists the commands the device answered before it stopped, " ; " between.
                progress(tr("the device answered: %1").arg(answered.join(QStringLiteral(" ; "))));
            const QString unanswered = ApplyFlow::unansweredNote(outcome.unanswered);
            //: %1 is why it stopped (a whole sentence), %2 the number of commands sent, %n the
            //: number planned.
            progress(
                tr("%1 Sent %2 of %n command(s); nothing is confirmed.", nullptr, outcome.planned)
                    .arg(why)
                    .arg(outcome.sent) +
                (unanswered.isEmpty() ? QString() : QLatin1Char(' ') + unanswered));
            if (json_)
                outJson(report);
            else
                //: %1 is why it stopped, %2 the number of commands sent, %n the number planned.
                out(tr("stopped: %1\nsent %2 of %n command(s), none confirmed", nullptr,
                       outcome.planned)
                        .arg(why)
                        .arg(outcome.sent) +
                    QLatin1Char('\n') +
                    (answered.isEmpty()
                         ? QString()
                         : tr("the device answered: %1").arg(answered.join(QStringLiteral(" ; "))) +
                               QLatin1Char('\n')) +
                    (unanswered.isEmpty() ? QString() : unanswered + QLatin1Char('\n')));
            return DeviceFault;
        }
        noteDevice(flow.device());

        QJsonArray fields;
        QString text;
        int confirmedCount = 0;
        for (const protocol::ApplyCheck& check : outcome.checks) {
            const protocol::CompareRow& row = check.row;
            confirmedCount += check.confirmed ? 1 : 0;
            fields.append(
                QJsonObject{{QStringLiteral("field"), row.field},
                            {QStringLiteral("confirmed"), check.confirmed},
                            {QStringLiteral("device"), jsonValue(check.now, row.secret)},
                            {QStringLiteral("profile"), jsonValue(row.profile, row.secret)}});
            if (check.confirmed)
                //: %1 is the field, padded with spaces.
                text += tr("%1  applied and confirmed").arg(row.field, -16);
            else
                //: %1 is the field, padded with spaces; %2 the value the device reported back,
                //: %3 the profile's.
                text += tr("%1  still different: device %2, profile %3")
                            .arg(row.field, -16)
                            .arg(protocol::shownValue(check.now, row.secret),
                                 protocol::shownValue(row.profile, row.secret));
            text += QLatin1Char('\n');
        }
        report.insert(QStringLiteral("fields"), fields);
        report.insert(QStringLiteral("ok"), outcome.confirmed);
        const int audited = audit(flow, outcome, report);
        if (json_) {
            outJson(report);
        } else {
            out(text);
            //: %1 is the number of fields confirmed, %n the number applied.
            out(tr("%1 of %n field(s) confirmed", nullptr, int(fields.size())).arg(confirmedCount) +
                QLatin1Char('\n'));
        }
        return !outcome.confirmed ? Different : audited;
    }

    const QCommandLineParser& parser_;
    bool json_ = false;
    QString port_;
    DeviceSession session_;
    ProfileJob job_;
    bool opened_ = false;
    QString openFailure_;
    QString deviceName_, firmware_;  // null until the device was read
};

}  // namespace

// The code given on the command line: Done with `code` set (empty when none was given), or
// Usage once it has said why it cannot be used.
int takeCode(const QCommandLineParser& parser, QByteArray* code) {
    QString given;
    if (parser.isSet(kCodeFile)) {
        const QString path = parser.value(kCodeFile);
        const fileio::Read read = fileio::readRegularFile(path, kCodeFileLimit);
        //: %1 is the code file's path, %2 the reason.
        const QString cannot =
            QCoreApplication::translate("ProfileCli", "cannot take the code from %1: %2");
        if (!read.bytes) {
            progress(cannot.arg(path, read.error));
            return Usage;
        }
        // As for a private key: a code others may read is no longer the owner's secret.
        struct stat st {};
        if (::stat(QFile::encodeName(path).constData(), &st) == 0 &&
            (st.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
            progress(cannot.arg(
                path,
                //: "chmod 600" is a command and stays as it is.
                QCoreApplication::translate(
                    "ProfileCli",
                    "other users may read or change it; make it its owner's only (chmod 600)")));
            return Usage;
        }
        const qsizetype end = read.bytes->indexOf('\n');
        given = QString::fromUtf8(end < 0 ? *read.bytes : read.bytes->left(end));
        if (given.endsWith(QLatin1Char('\r')))
            given.chop(1);
        if (given.isEmpty()) {
            progress(
                cannot.arg(path, QCoreApplication::translate("ProfileCli", "The code is empty.")));
            return Usage;
        }
    } else if (parser.isSet(kCode)) {
        given = parser.value(kCode);
    } else if (qEnvironmentVariableIsSet(kCodeVariable)) {
        given = qEnvironmentVariable(kCodeVariable);
    } else {
        return Done;
    }
    //: %1 is what is wrong with the command line.
    const QString seeHelp = QCoreApplication::translate("ProfileCli", "%1 (see --help)");
    if (given.isEmpty()) {
        progress(seeHelp.arg(QCoreApplication::translate("ProfileCli", "The code is empty.")));
        return Usage;
    }
    if (given.contains(QLatin1Char('\r')) || given.contains(QLatin1Char('\n'))) {
        progress(seeHelp.arg(
            QCoreApplication::translate("ProfileCli", "The code must be a single line.")));
        return Usage;
    }
    *code = given.toUtf8();
    return Done;
}

QByteArray askCode(const QString& port) {
    //: Asked on the terminal, which does not show what is typed; %1 is the serial port.
    return askOnTerminal(
        QCoreApplication::translate("ProfileCli", "Authorization code for %1:").arg(port));
}

void addOptions(QCommandLineParser& parser) {
    struct Described {
        const QCommandLineOption& option;
        const char* description;
        const char* valueName;  // nullptr: the option takes no value
    };
    // The value names are the placeholders --help shows after the options; the descriptions and
    // the messages name them too.
    const Described described[] = {
        //: The schemes and HOST:PORT stay as they are.
        {kPort,
         QT_TRANSLATE_NOOP("ProfileCli",
                           "The device's serial line for the profile actions: a device path, or "
                           "a port on another machine as rfc2217://HOST:PORT or tcp://HOST:PORT "
                           "(rfc2217+tls://, tcp+tls:// through TLS)."),
         //: The value of --port in --help: the serial line's path.
         QT_TRANSLATE_NOOP("ProfileCli", "PATH")},
        //: FILE is the value name of the option, and should read as it is translated; the
        //: schemes stay as they are.
        {kCa,
         QT_TRANSLATE_NOOP("ProfileCli",
                           "Check the certificate of a TLS port (rfc2217+tls://, tcp+tls://) "
                           "against the authorities in FILE as well as the system's."),
         QT_TRANSLATE_NOOP("ProfileCli", "FILE")},
        //: FILE is the value name of the option, and should read as it is translated.
        {kRead, QT_TRANSLATE_NOOP("ProfileCli", "Read the device's configuration into FILE."),
         //: The value of --read-config, --compare and --apply-config in --help: a profile file.
         QT_TRANSLATE_NOOP("ProfileCli", "FILE")},
        //: FILE is the value name of the option, and should read as it is translated.
        {kCompare, QT_TRANSLATE_NOOP("ProfileCli", "Compare the device with the profile in FILE."),
         QT_TRANSLATE_NOOP("ProfileCli", "FILE")},
        //: FILE is the value name of the option, and should read as it is translated.
        {kApply,
         QT_TRANSLATE_NOOP("ProfileCli",
                           "Set the device to the profile in FILE and confirm it by reading back."),
         QT_TRANSLATE_NOOP("ProfileCli", "FILE")},
        {kDryRun,
         QT_TRANSLATE_NOOP("ProfileCli", "With --apply-config: show the commands, send none."),
         nullptr},
        {kYes,
         QT_TRANSLATE_NOOP("ProfileCli", "With --apply-config: change the device without asking."),
         nullptr},
        //: FILE is the value name of the option, and should read as it is translated; the
        //: option names and VELKOR_CODE (an environment variable) stay as they are.
        {kCodeFile,
         QT_TRANSLATE_NOOP("ProfileCli",
                           "Answer the login prompt with the first line of FILE, which must be "
                           "readable by its owner only. Taken before --code, which is taken "
                           "before VELKOR_CODE; without any, the code is asked for on the "
                           "terminal."),
         QT_TRANSLATE_NOOP("ProfileCli", "FILE")},
        {kCode,
         QT_TRANSLATE_NOOP("ProfileCli",
                           "The authorization code to answer the login prompt (every user of "
                           "the computer can see it in the process list)."),
         //: The value of --code in --help: the device's authorization code.
         QT_TRANSLATE_NOOP("ProfileCli", "CODE")},
        {kJson, QT_TRANSLATE_NOOP("ProfileCli", "Write the comparison and the report as JSON."),
         nullptr},
        {kSecrets,
         QT_TRANSLATE_NOOP(
             "ProfileCli",
             "With --read-config: also save the code, the PIN and the GPRS password."),
         nullptr},
        //: FILE is the value name of the option, and should read as it is translated.
        {kAudit,
         QT_TRANSLATE_NOOP("ProfileCli",
                           "Add each apply to the audit log FILE instead of "
                           "~/.local/share/velkortools/audit.jsonl."),
         QT_TRANSLATE_NOOP("ProfileCli", "FILE")},
        //: FILE is the value name of the option, and should read as it is translated; the
        //: option names stay as they are.
        {kFleet,
         QT_TRANSLATE_NOOP("ProfileCli",
                           "Work every device listed in FILE (one port a line, optionally "
                           "followed by code=CODE; # starts a comment) with --apply-config, "
                           "--compare, --read-config FOLDER or --report FOLDER, several at once."),
         QT_TRANSLATE_NOOP("ProfileCli", "FILE")},
        //: FILE is the value name of the option, and should read as it is translated; the
        //: option names stay as they are.
        {kReport,
         QT_TRANSLATE_NOOP("ProfileCli",
                           "Write a report of the device's configuration and readings to FILE: "
                           "PDF, or HTML when FILE ends in .html. With --fleet, FILE is a "
                           "folder that gets one PDF report a device."),
         QT_TRANSLATE_NOOP("ProfileCli", "FILE")},
        //: TEXT is the value name of the option, and should read as it is translated.
        {kSite, QT_TRANSLATE_NOOP("ProfileCli", "With --report: the site the report names."),
         //: The value of --site, --customer and --installer in --help: a text.
         QT_TRANSLATE_NOOP("ProfileCli", "TEXT")},
        {kCustomer,
         QT_TRANSLATE_NOOP("ProfileCli", "With --report: the customer the report names."),
         QT_TRANSLATE_NOOP("ProfileCli", "TEXT")},
        {kInstaller,
         QT_TRANSLATE_NOOP("ProfileCli", "With --report: the installer the report names."),
         QT_TRANSLATE_NOOP("ProfileCli", "TEXT")},
        //: N is the value name of the option, and should read as it is translated.
        {kJobs,
         QT_TRANSLATE_NOOP("ProfileCli",
                           "With --fleet: work up to N devices at once (4 if not given)."),
         //: The value of --jobs in --help: a number.
         QT_TRANSLATE_NOOP("ProfileCli", "N")},
    };
    for (const Described& d : described) {
        QCommandLineOption option(d.option);
        option.setDescription(QCoreApplication::translate("ProfileCli", d.description));
        if (d.valueName)
            option.setValueName(QCoreApplication::translate("ProfileCli", d.valueName));
        parser.addOption(option);
    }
}

bool requested(const QCommandLineParser& parser) {
    for (const QCommandLineOption* option :
         {&kPort, &kRead, &kCompare, &kApply, &kDryRun, &kYes, &kCode, &kCodeFile, &kJson,
          &kSecrets, &kFleet, &kJobs, &kReport, &kSite, &kCustomer, &kInstaller})
        if (parser.isSet(*option))
            return true;
    return false;
}

int run(const QCommandLineParser& parser) {
    Run run(parser);
    return run.exec();
}

}  // namespace profilecli
