#include "app/profilecli.h"

#include <unistd.h>
#include <QCoreApplication>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <optional>

#include "device/devicesession.h"
#include "device/profilejob.h"
#include "link/error.h"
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

void progress(const QString& text) {
    std::fprintf(stderr, "velkortools: %s\n", qPrintable(text));
}

void out(const QString& text) {
    std::fputs(text.toUtf8().constData(), stdout);
}

void outJson(const QJsonObject& report) {
    out(QString::fromUtf8(QJsonDocument(report).toJson()));
}

QJsonValue jsonValue(const std::optional<QByteArray>& value, bool secret) {
    if (!value)
        return QJsonValue::Null;
    return secret ? QStringLiteral("(secret)") : QString::fromUtf8(*value);
}

class Run : public QObject {
  public:
    explicit Run(const QCommandLineParser& parser)
        : parser_(parser), port_(parser.value(kPort)), job_(session_, port_) {
        json_ = parser.isSet(kJson);
        if (parser.isSet(kCode))
            job_.setCodeLine(protocol::commandLine(parser.value(kCode).toUtf8()));
        job_.setLoginHint(QStringLiteral(
            "The device asks for its authorization code; give it with --code CODE."));
        connect(&job_, &ProfileJob::progress, this, &progress);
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

    // Opens the port (once) and reads the device's whole configuration; nothing when either
    // fails, and deviceFault() then says why.
    std::optional<protocol::DeviceProfile> readDevice() {
        if (!opened_) {
            opened_ = true;
            progress(QStringLiteral("opening %1").arg(port_));
            try {
                session_.open(port_);
            } catch (const VelkorError& e) {
                openFailure_ =
                    QString::fromStdString(e.what()).replace(QLatin1Char('\n'), QLatin1Char(' '));
                return std::nullopt;
            }
        }
        return job_.readDevice(QStringLiteral("velkortools ") +
                               QCoreApplication::applicationVersion());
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

    int readConfig(const QString& path) {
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
            outJson({{QStringLiteral("port"), port_},
                     {QStringLiteral("ok"), true},
                     {QStringLiteral("file"), path},
                     {QStringLiteral("secrets"), save.ownerOnly}});
        return Done;
    }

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
                                    {QStringLiteral("command"), protocol::commandText(row)},
                                    {QStringLiteral("note"), row.note}});
            text += QStringLiteral("%1  %2  device %3  profile %4%5\n")
                        .arg(row.field, -16)
                        .arg(state, -9)
                        .arg(protocol::shownValue(row.device, row.secret),
                             protocol::shownValue(row.profile, row.secret))
                        .arg(row.toApply()
                                 ? QStringLiteral("  -> ") + protocol::commandText(row) +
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
        const std::optional<protocol::DeviceProfile> before = readDevice();
        if (!before)
            return deviceFault();
        const QList<protocol::CompareRow> rows =
            protocol::compareProfiles(before->profile, profile);
        QList<protocol::ProfileItem> items;
        for (const protocol::CompareRow& row : rows)
            if (row.toApply())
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
                outJson(report);
            else
                out(plan.lines.isEmpty() ? QStringLiteral("nothing to change\n")
                                         : QStringLiteral("dry run: %1 command(s) not sent\n")
                                               .arg(plan.lines.size()));
            return plan.problems.isEmpty() ? Done : Different;
        }
        if (!confirmed(int(plan.lines.size())))
            return Usage;

        // One command at a time, each after the device answered the one before.
        const int sent = job_.sendLines(plan.lines);
        report.insert(QStringLiteral("sent"), sent);
        std::optional<protocol::DeviceProfile> after;
        if (!job_.ended()) {
            progress(QStringLiteral("reading back"));
            after = readDevice();
        }
        if (!after) {
            const QString why = job_.why();
            report.insert(QStringLiteral("ok"), false);
            report.insert(QStringLiteral("error"), why);
            progress(QStringLiteral("%1 Sent %2 of %3 command(s); nothing is confirmed.")
                         .arg(why)
                         .arg(sent)
                         .arg(plan.lines.size()));
            if (json_)
                outJson(report);
            else
                out(QStringLiteral("stopped: %1\nsent %2 of %3 command(s), none confirmed\n")
                        .arg(why)
                        .arg(sent)
                        .arg(plan.lines.size()));
            return DeviceFault;
        }

        // Field by field: only what the read-back shows counts as applied.
        QList<protocol::CompareRow> applied;
        for (const protocol::CompareRow& row : rows)
            if (row.toApply())
                applied.append(row);
        QJsonArray fields;
        QString text;
        int confirmedCount = 0;
        for (const protocol::ApplyCheck& check : protocol::checkApplied(applied, after->profile)) {
            const protocol::CompareRow& row = check.row;
            confirmedCount += check.confirmed ? 1 : 0;
            fields.append(
                QJsonObject{{QStringLiteral("field"), row.field},
                            {QStringLiteral("confirmed"), check.confirmed},
                            {QStringLiteral("device"), jsonValue(check.now, row.secret)},
                            {QStringLiteral("profile"), jsonValue(row.profile, row.secret)}});
            text += check.confirmed
                        ? QStringLiteral("%1  applied and confirmed\n").arg(row.field, -16)
                        : QStringLiteral("%1  still different: device %2, profile %3\n")
                              .arg(row.field, -16)
                              .arg(protocol::shownValue(check.now, row.secret),
                                   protocol::shownValue(row.profile, row.secret));
        }
        const bool allConfirmed = confirmedCount == fields.size() && plan.problems.isEmpty();
        report.insert(QStringLiteral("fields"), fields);
        report.insert(QStringLiteral("ok"), allConfirmed);
        if (json_) {
            outJson(report);
        } else {
            out(text);
            out(QStringLiteral("%1 of %2 field(s) confirmed\n")
                    .arg(confirmedCount)
                    .arg(fields.size()));
        }
        return allConfirmed ? Done : Different;
    }

    const QCommandLineParser& parser_;
    bool json_ = false;
    QString port_;
    DeviceSession session_;
    ProfileJob job_;
    bool opened_ = false;
    QString openFailure_;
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
