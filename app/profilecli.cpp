#include "app/profilecli.h"

#include <unistd.h>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <optional>

#include "app/errors.h"
#include "device/devicesession.h"
#include "protocol/commandline.h"
#include "protocol/profile.h"
#include "protocol/profileapply.h"

namespace profilecli {

namespace {

const QCommandLineOption kPort(QStringLiteral("port"),
                               QStringLiteral("The device's serial line for the profile actions."),
                               QStringLiteral("PATH"));
const QCommandLineOption kRead(QStringLiteral("read-config"),
                               QStringLiteral("Read the device's configuration into FILE."),
                               QStringLiteral("FILE"));
const QCommandLineOption kCompare(QStringLiteral("compare"),
                                  QStringLiteral("Compare the device with the profile in FILE."),
                                  QStringLiteral("FILE"));
const QCommandLineOption kApply(
    QStringLiteral("apply-config"),
    QStringLiteral("Set the device to the profile in FILE and confirm it by reading back."),
    QStringLiteral("FILE"));
const QCommandLineOption kDryRun(
    QStringLiteral("dry-run"),
    QStringLiteral("With --apply-config: show the commands, send none."));
const QCommandLineOption kYes(
    QStringLiteral("yes"),
    QStringLiteral("With --apply-config: change the device without asking."));
const QCommandLineOption kCode(QStringLiteral("code"),
                               QStringLiteral("The authorization code to answer the login prompt."),
                               QStringLiteral("CODE"));
const QCommandLineOption kJson(QStringLiteral("json"),
                               QStringLiteral("Write the comparison and the report as JSON."));
const QCommandLineOption kSecrets(
    QStringLiteral("include-secrets"),
    QStringLiteral("With --read-config: also save the code, the PIN and the GPRS password."));

// Patience for the two blocks of a whole read, per try: the device may be silent this long; while
// it sends, the wait goes on (a long block on a slow line), up to kReadLimitMs.
constexpr int kReadMs = 4000;
constexpr int kReadLimitMs = 30000;
// How long the line must be quiet after the login prompt before the code goes out.
constexpr int kSettleMs = 250;

void progress(const QString& text) {
    std::fprintf(stderr, "velkortools: %s\n", qPrintable(text));
}

void out(const QString& text) {
    std::fputs(text.toUtf8().constData(), stdout);
}

QString shown(const std::optional<QByteArray>& value, bool secret) {
    if (!value)
        return QStringLiteral("-");
    if (secret)
        return QStringLiteral("(secret)");
    QString text = QString::fromUtf8(*value);
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QJsonValue jsonValue(const std::optional<QByteArray>& value, bool secret) {
    if (!value)
        return QJsonValue::Null;
    return secret ? QStringLiteral("(secret)") : QString::fromUtf8(*value);
}

QString commandText(const protocol::CompareRow& row) {
    if (row.secret && !row.commands.isEmpty())
        return QStringLiteral("(holds a secret)");
    QStringList lines;
    for (const QByteArray& line : row.commands)
        lines.append(QString::fromUtf8(line.trimmed()));
    return lines.join(QStringLiteral(" ; "));
}

class Run : public QObject {
  public:
    explicit Run(const QCommandLineParser& parser) : parser_(parser) {
        json_ = parser.isSet(kJson);
        port_ = parser.value(kPort);
        if (parser.isSet(kCode))
            codeLine_ = protocol::commandLine(parser.value(kCode).toUtf8());
        connect(&session_, &DeviceSession::settingsReceived, this,
                [this](const protocol::TSettings& s, const protocol::SettingsDecode& d) {
                    settings_ = s;
                    settingsProblem_ = d.complete() ? QString() : d.problem;
                    ++settingsBlocks_;
                    check();
                });
        connect(&session_, &DeviceSession::numbersReceived, this,
                [this](const QList<QByteArray>& slotItems) {
                    numbers_ = slotItems;
                    ++numberBlocks_;
                    check();
                });
        connect(&session_, &DeviceSession::linkLost, this, [this](const QString& reason) {
            lost_ = reason.isEmpty() ? QStringLiteral("the device went away") : reason;
            check();
        });
        connect(&session_, &DeviceSession::loginPrompt, this, [this] {
            if (codeLine_.isEmpty()) {
                failure_ = QStringLiteral(
                    "The device asks for its authorization code; give it with --code CODE.");
            } else if (!codeQueued_) {
                // Every command sent before the login gets a prompt of its own, and the device
                // may have greeted with one too. The code goes out once those have all arrived
                // (the line is quiet), so that the prompt answering the code is a refusal; what
                // was waiting is asked again once logged in.
                codeQueued_ = true;
                progress(QStringLiteral("answering the login prompt"));
                session_.dropQueued();
                codeTimer_.start();
            }
            check();
        });
        codeTimer_.setSingleShot(true);
        codeTimer_.setInterval(kSettleMs);
        connect(&codeTimer_, &QTimer::timeout, this, [this] { session_.send(codeLine_); });
        connect(&session_.link(), &TLazSerial::RxData, this, [this] {
            if (codeTimer_.isActive())
                codeTimer_.start();
        });
        connect(&session_, &DeviceSession::commandDone, this,
                [this](const QByteArray& line, const QByteArray& answer) {
                    ++commandsDone_;
                    lastAnswer_ = answer;
                    if (!codeLine_.isEmpty() && line == codeLine_) {
                        if (answer == "----")
                            failure_ = QStringLiteral("The device did not accept the code.");
                        else
                            resend_ = true;  // logged in: what was refused goes out again
                    }
                    check();
                });
    }

    int exec() {
        const int actions =
            int(parser_.isSet(kRead)) + int(parser_.isSet(kCompare)) + int(parser_.isSet(kApply));
        if (actions != 1)
            return usage(QStringLiteral("give one of --read-config, --compare, --apply-config"));
        if (port_.isEmpty())
            return usage(QStringLiteral("--port PATH names the device's serial line"));
        if ((parser_.isSet(kDryRun) || parser_.isSet(kYes)) && !parser_.isSet(kApply))
            return usage(QStringLiteral("--dry-run and --yes go with --apply-config"));
        if (parser_.isSet(kSecrets) && !parser_.isSet(kRead))
            return usage(QStringLiteral("--include-secrets goes with --read-config"));
        if (parser_.isSet(kCode)) {
            const QString code = parser_.value(kCode);
            if (code.isEmpty() || code.contains(QLatin1Char('\r')) ||
                code.contains(QLatin1Char('\n')))
                return usage(QStringLiteral("The code must be a single line."));
        }
        if (parser_.isSet(kRead))
            return readConfig(parser_.value(kRead));
        const QString path = parser_.value(parser_.isSet(kCompare) ? kCompare : kApply);
        // The file is checked whole before the device is opened: a bad one sends nothing.
        const protocol::ProfileLoad load = protocol::loadProfile(path);
        if (!load.profile) {
            progress(load.message(path));
            return BadFile;
        }
        return parser_.isSet(kCompare) ? compare(*load.profile) : apply(*load.profile);
    }

  private:
    int usage(const QString& message) {
        progress(message + QStringLiteral(" (see --help)"));
        return Usage;
    }

    void check() {
        if (loop_ && waitDone_ && waitDone_())
            loop_->quit();
    }

    // Runs the event loop until `done` holds, something ends the conversation, the device has been
    // silent for `quietMs`, or `limitMs` passed.
    bool waitFor(const std::function<bool()>& done, int quietMs, int limitMs) {
        QEventLoop loop;
        QTimer quiet, limit;
        quiet.setSingleShot(true);
        limit.setSingleShot(true);
        connect(&quiet, &QTimer::timeout, &loop, &QEventLoop::quit);
        connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        const QMetaObject::Connection talking =
            connect(&session_.link(), &TLazSerial::RxData, &quiet, [&] { quiet.start(quietMs); });
        waitDone_ = [&] { return done() || !lost_.isEmpty() || !failure_.isEmpty() || resend_; };
        loop_ = &loop;
        if (!waitDone_()) {
            quiet.start(quietMs);
            limit.start(limitMs);
            loop.exec();
        }
        disconnect(talking);
        loop_ = nullptr;
        waitDone_ = nullptr;
        return done();
    }

    bool openDevice() {
        progress(QStringLiteral("opening %1").arg(port_));
        try {
            session_.open(port_);
        } catch (const VelkorError& e) {
            failure_ =
                QString::fromStdString(e.what()).replace(QLatin1Char('\n'), QLatin1Char(' '));
            return false;
        }
        return true;
    }

    // Asks for the settings and the number list and waits for both; one more try when the device
    // says nothing. The device's profile, or nothing with failure_ or lost_ saying why.
    std::optional<protocol::DeviceProfile> readDevice() {
        int tries = 0;
        while (tries < 2) {
            const int settingsBefore = settingsBlocks_, numbersBefore = numberBlocks_;
            progress(QStringLiteral("reading the settings and the number list"));
            session_.send(protocol::commandLine("setread"));
            session_.send(protocol::commandLine("numread=1"));
            const bool got = waitFor(
                [&] { return settingsBlocks_ > settingsBefore && numberBlocks_ > numbersBefore; },
                kReadMs, kReadLimitMs);
            if (!lost_.isEmpty() || !failure_.isEmpty())
                return std::nullopt;
            if (resend_ && !got) {
                resend_ = false;
                continue;  // logged in now: ask again, not counted as a try
            }
            resend_ = false;
            if (got) {
                if (!settingsProblem_.isEmpty()) {
                    failure_ =
                        QStringLiteral("The settings block could not be used: ") + settingsProblem_;
                    return std::nullopt;
                }
                protocol::DeviceProfile device = protocol::profileFromDevice(
                    settings_, numbers_, QDateTime::currentDateTimeUtc(),
                    QStringLiteral("velkortools ") + QCoreApplication::applicationVersion());
                for (const QString& problem : device.problems)
                    progress(QStringLiteral("left out: ") + problem);
                return device;
            }
            ++tries;
            if (tries < 2)
                progress(QStringLiteral("no answer from the device, asking again"));
        }
        failure_ = QStringLiteral(
                       "The device on %1 did not answer \"setread\" and \"numread=1\" "
                       "(asked twice; it was silent for %2 s each time).")
                       .arg(port_)
                       .arg(kReadMs / 1000);
        return std::nullopt;
    }

    int deviceFault() {
        const QString why =
            !lost_.isEmpty() ? QStringLiteral("The device went away: ") + lost_ : failure_;
        if (json_)
            out(QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("port"), port_},
                                                            {QStringLiteral("ok"), false},
                                                            {QStringLiteral("error"), why}})
                                      .toJson()));
        progress(why);
        return DeviceFault;
    }

    int readConfig(const QString& path) {
        if (!openDevice())
            return deviceFault();
        const std::optional<protocol::DeviceProfile> device = readDevice();
        if (!device)
            return deviceFault();
        const bool secrets = parser_.isSet(kSecrets);
        const protocol::ProfileSave save = protocol::saveProfile(path, device->profile, secrets);
        if (!save.ok) {
            progress(QStringLiteral("could not save %1: %2").arg(path, save.error));
            return BadFile;
        }
        progress(save.ownerOnly
                     ? QStringLiteral("saved %1 with its secrets; it is readable by its owner only")
                           .arg(path)
                     : QStringLiteral("saved %1 (without the code, the PIN and the GPRS password)")
                           .arg(path));
        if (json_)
            out(QString::fromUtf8(
                QJsonDocument(QJsonObject{{QStringLiteral("port"), port_},
                                          {QStringLiteral("ok"), true},
                                          {QStringLiteral("file"), path},
                                          {QStringLiteral("secrets"), save.ownerOnly}})
                    .toJson()));
        return Done;
    }

    static bool counts(const protocol::CompareRow& row) { return row.differs && !row.readOnly; }

    void printComparison(const QList<protocol::CompareRow>& rows, QJsonObject& report) {
        QJsonArray list;
        QString text;
        for (const protocol::CompareRow& row : rows) {
            const QString state = row.readOnly  ? QStringLiteral("read only")
                                  : row.differs ? QStringLiteral("differs")
                                                : QStringLiteral("same");
            list.append(QJsonObject{{QStringLiteral("field"), row.field},
                                    {QStringLiteral("device"), jsonValue(row.device, row.secret)},
                                    {QStringLiteral("profile"), jsonValue(row.profile, row.secret)},
                                    {QStringLiteral("state"), state},
                                    {QStringLiteral("command"), commandText(row)},
                                    {QStringLiteral("note"), row.note}});
            text += QStringLiteral("%1  %2  device %3  profile %4%5\n")
                        .arg(row.field, -16)
                        .arg(state, -9)
                        .arg(shown(row.device, row.secret), shown(row.profile, row.secret))
                        .arg(counts(row)
                                 ? QStringLiteral("  -> ") + commandText(row) +
                                       (row.note.isEmpty()
                                            ? QString()
                                            : QStringLiteral(" (") + row.note + QLatin1Char(')'))
                                 : QString());
        }
        report.insert(QStringLiteral("rows"), list);
        if (!json_)
            out(text);
    }

    int compare(const protocol::Profile& profile) {
        if (!openDevice())
            return deviceFault();
        const std::optional<protocol::DeviceProfile> device = readDevice();
        if (!device)
            return deviceFault();
        const QList<protocol::CompareRow> rows =
            protocol::compareProfiles(device->profile, profile);
        QJsonObject report{{QStringLiteral("port"), port_}};
        printComparison(rows, report);
        const qsizetype differing = std::count_if(rows.begin(), rows.end(), counts);
        report.insert(QStringLiteral("differing"), differing);
        report.insert(QStringLiteral("ok"), differing == 0);
        if (json_)
            out(QString::fromUtf8(QJsonDocument(report).toJson()));
        else
            out(QStringLiteral("%1 settable field(s) differ\n").arg(differing));
        return differing == 0 ? Done : Different;
    }

    // Asks on the terminal; refuses when stdin is not one.
    bool confirmed(int lines) {
        if (parser_.isSet(kYes))
            return true;
        if (!::isatty(STDIN_FILENO)) {
            progress(
                QStringLiteral("not changing the device without a confirmation: standard input "
                               "is not a terminal; pass --yes to apply without asking"));
            return false;
        }
        std::fprintf(stderr, "Send %d command(s) to %s? [y/N] ", lines, qPrintable(port_));
        char answer[16] = {};
        if (!std::fgets(answer, sizeof answer, stdin))
            return false;
        return answer[0] == 'y' || answer[0] == 'Y';
    }

    int apply(const protocol::Profile& profile) {
        if (!openDevice())
            return deviceFault();
        const std::optional<protocol::DeviceProfile> before = readDevice();
        if (!before)
            return deviceFault();
        const QList<protocol::CompareRow> rows =
            protocol::compareProfiles(before->profile, profile);
        QList<protocol::ProfileItem> items;
        for (const protocol::CompareRow& row : rows)
            if (counts(row))
                items.append(row.item);
        const protocol::ApplyPlan plan = protocol::planApply(before->profile, profile, items);
        QJsonObject report{{QStringLiteral("port"), port_}};
        printComparison(rows, report);
        QJsonArray problems;
        for (const QString& problem : plan.problems) {
            problems.append(problem);
            progress(QStringLiteral("cannot apply: ") + problem);
        }
        report.insert(QStringLiteral("problems"), problems);
        report.insert(QStringLiteral("planned"), plan.lines.size());

        if (parser_.isSet(kDryRun) || plan.lines.isEmpty()) {
            report.insert(QStringLiteral("sent"), 0);
            report.insert(QStringLiteral("ok"), plan.problems.isEmpty());
            if (json_)
                out(QString::fromUtf8(QJsonDocument(report).toJson()));
            else
                out(plan.lines.isEmpty() ? QStringLiteral("nothing to change\n")
                                         : QStringLiteral("dry run: %1 command(s) not sent\n")
                                               .arg(plan.lines.size()));
            return plan.problems.isEmpty() ? Done : Different;
        }
        if (!confirmed(int(plan.lines.size())))
            return Usage;

        // One command at a time, each after the device answered the one before.
        int sent = 0;
        for (const QByteArray& line : plan.lines) {
            progress(QStringLiteral("sending %1 of %2").arg(sent + 1).arg(plan.lines.size()));
            const int doneBefore = commandsDone_;
            session_.send(line);
            waitFor([&] { return commandsDone_ > doneBefore; }, DeviceSession::kDefaultAnswerMs * 2,
                    DeviceSession::kDefaultAnswerMs * 2);
            if (!lost_.isEmpty())
                break;
            ++sent;
            if (lastAnswer_.startsWith("ERROR"))
                progress(QStringLiteral("the device answered: ") + QString::fromUtf8(lastAnswer_));
        }
        report.insert(QStringLiteral("sent"), sent);
        std::optional<protocol::DeviceProfile> after;
        if (lost_.isEmpty()) {
            progress(QStringLiteral("reading back"));
            after = readDevice();
        }
        if (!after) {
            const QString why =
                !lost_.isEmpty() ? QStringLiteral("The device went away: ") + lost_ : failure_;
            report.insert(QStringLiteral("ok"), false);
            report.insert(QStringLiteral("error"), why);
            progress(QStringLiteral("%1 Sent %2 of %3 command(s); nothing is confirmed.")
                         .arg(why)
                         .arg(sent)
                         .arg(plan.lines.size()));
            if (json_)
                out(QString::fromUtf8(QJsonDocument(report).toJson()));
            else
                out(QStringLiteral("stopped: %1\nsent %2 of %3 command(s), none confirmed\n")
                        .arg(why)
                        .arg(sent)
                        .arg(plan.lines.size()));
            return DeviceFault;
        }

        // Field by field: only what the read-back shows counts as applied.
        QJsonArray fields;
        QString text;
        int confirmedCount = 0;
        for (const protocol::CompareRow& row : rows) {
            if (!counts(row))
                continue;
            const std::optional<QByteArray> now = protocol::itemValue(after->profile, row.item);
            const bool ok = now && row.profile && *now == *row.profile;
            confirmedCount += ok ? 1 : 0;
            fields.append(
                QJsonObject{{QStringLiteral("field"), row.field},
                            {QStringLiteral("confirmed"), ok},
                            {QStringLiteral("device"), jsonValue(now, row.secret)},
                            {QStringLiteral("profile"), jsonValue(row.profile, row.secret)}});
            text += ok ? QStringLiteral("%1  applied and confirmed\n").arg(row.field, -16)
                       : QStringLiteral("%1  still different: device %2, profile %3\n")
                             .arg(row.field, -16)
                             .arg(shown(now, row.secret), shown(row.profile, row.secret));
        }
        const bool allConfirmed = confirmedCount == fields.size() && plan.problems.isEmpty();
        report.insert(QStringLiteral("fields"), fields);
        report.insert(QStringLiteral("ok"), allConfirmed);
        if (json_) {
            out(QString::fromUtf8(QJsonDocument(report).toJson()));
        } else {
            out(text);
            out(QStringLiteral("%1 of %2 field(s) confirmed\n")
                    .arg(confirmedCount)
                    .arg(fields.size()));
        }
        return allConfirmed ? Done : Different;
    }

    const QCommandLineParser& parser_;
    DeviceSession session_;
    bool json_ = false;
    QString port_;
    QByteArray codeLine_;
    bool codeQueued_ = false;
    bool resend_ = false;
    QTimer codeTimer_;  // runs from the first prompt until the line is quiet

    protocol::TSettings settings_;
    QString settingsProblem_;
    QList<QByteArray> numbers_;
    int settingsBlocks_ = 0, numberBlocks_ = 0, commandsDone_ = 0;
    QByteArray lastAnswer_;
    QString lost_, failure_;

    QEventLoop* loop_ = nullptr;
    std::function<bool()> waitDone_;
};

}  // namespace

void addOptions(QCommandLineParser& parser) {
    parser.addOptions({kPort, kRead, kCompare, kApply, kDryRun, kYes, kCode, kJson, kSecrets});
}

bool requested(const QCommandLineParser& parser) {
    for (const QCommandLineOption* option :
         {&kPort, &kRead, &kCompare, &kApply, &kDryRun, &kYes, &kCode, &kJson, &kSecrets})
        if (parser.isSet(*option))
            return true;
    return false;
}

int run(const QCommandLineParser& parser) {
    Run run(parser);
    return run.exec();
}

}  // namespace profilecli
