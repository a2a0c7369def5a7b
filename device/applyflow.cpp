/*
 * Compares a device's profile with a chosen one, sends the planned command lines through a
 * ProfileJob and judges the result by a fresh read. The caller supplies both sides with
 * setProfile() and setDevice(), picks from rows() or rowsToApply(), turns the choice into a plan()
 * and hands the same rows and plan to apply(). The Outcome it gets back then goes to audit(). The
 * methods share device_, which setDevice() and a successful read-back replace, so later
 * comparisons start from the newest read.
 */
#include "device/applyflow.h"

#include <QCoreApplication>
#include <algorithm>

#include "device/auditlog.h"
#include "device/profilejob.h"
#include "protocol/audit.h"
#include "protocol/confighash.h"

ApplyFlow::ApplyFlow(const QString& origin, QObject* parent) : QObject(parent), origin_(origin) {}

QString ApplyFlow::toolVersion() {
    return QStringLiteral("velkortools ") + QCoreApplication::applicationVersion();
}

QString ApplyFlow::unansweredNote(int unanswered) {
    if (unanswered <= 0)
        return QString();
    //: Follows the count of commands sent when an apply stopped because the link was lost.
    return tr(
        "The last %n command(s) left this computer but got no answer before the "
        "connection was lost, and may not have reached the device.",
        nullptr, unanswered);
}

void ApplyFlow::setProfile(const protocol::Profile& profile, const QString& path) {
    profile_ = profile;
    profilePath_ = path;
}

QList<protocol::ProfileItem> ApplyFlow::setDevice(const protocol::Profile& device) {
    QList<protocol::ProfileItem> changed;
    // Without this test the first read would be compared with a default-made profile, and its
    // values could be reported as changes.
    if (deviceRead_)
        for (const protocol::ProfileItem& item : protocol::profileItems(device_, device))
            if (protocol::itemValue(device_, item) != protocol::itemValue(device, item))
                changed.append(item);
    device_ = device;
    deviceRead_ = true;
    return changed;
}

QList<protocol::CompareRow> ApplyFlow::rows() const {
    return protocol::compareProfiles(device_, profile_);
}

QList<protocol::CompareRow> ApplyFlow::rowsToApply() const {
    QList<protocol::CompareRow> out;
    for (const protocol::CompareRow& row : rows())
        if (row.toApply())
            out.append(row);
    return out;
}

protocol::ApplyPlan ApplyFlow::plan(const QList<protocol::CompareRow>& rows) const {
    QList<protocol::ProfileItem> items;
    for (const protocol::CompareRow& row : rows)
        items.append(row.item);
    return protocol::planApply(device_, profile_, items);
}

ApplyFlow::Outcome ApplyFlow::apply(ProfileJob& job, const QList<protocol::CompareRow>& rows,
                                    const protocol::ApplyPlan& plan) {
    Outcome outcome;
    // A copy, because device_ is overwritten below once the read-back succeeds.
    outcome.before = device_;
    outcome.rows = rows;
    outcome.planned = int(plan.lines.size());
    // One command at a time, each after the device answered the one before.
    outcome.sent = job.sendLines(plan.lines);
    outcome.itemsSent = plan.itemsSent(outcome.sent);
    outcome.unanswered = job.unanswered();
    for (const QByteArray& line : job.answered())
        outcome.answered.append(protocol::shownCommand(line));
    std::optional<protocol::DeviceProfile> after;
    // A job that has ended is not asked to read; `after` then stays empty and takes the same exit
    // as a failed read, leaving device_ as it was before the commands.
    if (!job.ended()) {
        emit readingBack();
        after = job.readDevice(toolVersion());
    }
    if (!after) {
        outcome.why = job.why();
        return outcome;
    }
    // Field by field: only what the read-back shows counts as applied.
    outcome.readBack = true;
    outcome.checks = protocol::checkApplied(rows, after->profile);
    // One problem in the plan keeps this false even if each check passes: 3 rows confirmed with 1
    // problem is not confirmed. With no rows and no problems it is true, as all_of is for an empty
    // list.
    outcome.confirmed =
        plan.problems.isEmpty() &&
        std::all_of(outcome.checks.cbegin(), outcome.checks.cend(),
                    [](const protocol::ApplyCheck& check) { return check.confirmed; });
    device_ = after->profile;
    return outcome;
}

// Call it before the next setDevice(): the digest is taken from device_, not from `outcome`.
QString ApplyFlow::audit(const Outcome& outcome, const QString& port,
                         const QString& logPath) const {
    protocol::AuditRecord record = auditlog::newRecord(origin_, port, outcome.before, profilePath_);
    // readBack is tested first, so an apply whose lines were all sent but could not be read back
    // is "failed", not "differs".
    record.result = !outcome.readBack   ? QStringLiteral("failed")
                    : outcome.confirmed ? QStringLiteral("confirmed")
                                        : QStringLiteral("differs");
    record.error = outcome.why;
    record.sent = outcome.sent;
    record.unanswered = outcome.unanswered;
    record.fields = protocol::auditFields(outcome.rows, outcome.checks, outcome.itemsSent);
    // What the device holds now, as read back: the digest a report of it carries as well.
    if (outcome.readBack)
        record.configurationSha256 = protocol::configurationSha256(device_);
    return auditlog::append(logPath, protocol::auditLine(record));
}
