#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

#include "protocol/profileapply.h"

// One entry of the audit trail: who applied which profile to which device, and for each field the
// value before, the value sent and the value read back. An entry is one line of JSON. Of a
// secret (the code, the PIN, the GPRS password) nothing of its value is written, only whether
// the apply changed it ("changed": the value sent differs from the one before; null when the one
// before is not known) and whether the read-back confirmed it. A field whose command never went
// out (the apply stopped before it) has no value sent and "status": "not sent".
namespace protocol {

// A settings field of a profile as text ("NAME", "VERSION"); empty when the profile lacks it.
QString fieldText(const Profile& profile, const char* name);

// SHA-256 of `bytes` in hex.
QString sha256Hex(const QByteArray& bytes);

struct AuditField {
    QString field;
    std::optional<QByteArray> before, sent, after;  // absent: not known (after: not read back)
    bool secret = false;
    bool confirmed = false;
    bool notSent = false;  // the apply stopped before its commands went out: `sent` is absent
};

struct AuditRecord {
    QDateTime time;
    QString user, host;
    QString origin;  // "window", "command line"
    QString port, device, firmware, usbSerial;
    QString profileFile, profileSha256;
    QString result;  // "confirmed", "differs", "failed"
    QString error;   // why it failed, when it did
    int sent = 0;    // command lines that went out
    // Of them, the last ones the device did not answer before the link was lost (they may not
    // have reached it); written only when there are some.
    int unanswered = 0;
    QList<AuditField> fields;
    // The device's configuration afterwards (configurationSha256()); empty when it was not read.
    QString configurationSha256;
    // A commissioning test (origin "commissioning"): how many of its steps passed, failed and
    // were skipped, and the report saved of it with the report's SHA-256.
    struct Steps {
        int passed = 0, failed = 0, skipped = 0;
    };
    std::optional<Steps> steps;
    QString report, reportSha256;
};

// The fields of an apply: each row that was to be applied, with what the read-back showed of it
// (`checks` empty when nothing was read back); with `sent`, a row whose item is not in it never
// went out.
QList<AuditField> auditFields(const QList<CompareRow>& applied, const QList<ApplyCheck>& checks,
                              const std::optional<QList<ProfileItem>>& sent = std::nullopt);

// The entry as one line of JSON, ending in a line feed and holding no other.
QByteArray auditLine(const AuditRecord& record);

// What the audit window shows of an entry.
struct AuditSummary {
    QDateTime time;
    QString user, host, port, device, profileFile, result, error;
    int fieldsChanged = 0;  // fields confirmed by the read-back
    int fields = 0;         // fields that were to change
    // A commissioning test: how its steps went; profileFile is then its report.
    std::optional<AuditRecord::Steps> steps;
    // Each field of the apply as the entry keeps it: the value before, sent and read back (none
    // of a secret's, of which only whether it changed and whether it was confirmed are kept).
    struct Field {
        QString field;
        std::optional<QString> before, sent, readBack;  // absent: not known, or a secret
        bool secret = false;
        std::optional<bool>
            changed;  // a secret: whether the value sent differs from the one before
        bool confirmed = false;
    };
    QList<Field> details;
};

// One line of the audit log, or nothing when it is not an entry.
std::optional<AuditSummary> parseAuditLine(const QByteArray& line);

}  // namespace protocol
