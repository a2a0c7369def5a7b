/*
 * Joins the outcome of an apply with its read-back, writes it as one JSON line, and parses such a
 * line into a summary for display. auditFields() builds the per-field part, the caller places it
 * in an AuditRecord, and auditLine() serialises that record. parseAuditLine() looks values up by
 * the same key strings, so a key renamed on one side must be renamed on the other. AuditField
 * still carries the values of secrets; loggedField() is the step that leaves them out of the line.
 */
#include "protocol/audit.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace protocol {

QString sha256Hex(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QString fieldText(const Profile& profile, const char* name) {
    const int at = settingsFieldIndex(name);
    // The sign is tested before the cast, since a negative index turned into size_t would become a
    // huge one. An unknown name and a field the profile lacks both give a null string.
    return at >= 0 && profile.settings[size_t(at)]
               ? QString::fromUtf8(*profile.settings[size_t(at)])
               : QString();
}

QList<AuditField> auditFields(const QList<CompareRow>& applied, const QList<ApplyCheck>& checks,
                              const std::optional<QList<ProfileItem>>& sent) {
    QList<AuditField> out;
    for (qsizetype i = 0; i < applied.size(); ++i) {
        const CompareRow& row = applied[i];
        AuditField f;
        f.field = row.field;
        f.before = row.device;
        // Without `sent` every row counts as sent. With rows for items A, B and C and a `sent`
        // list of A and B, C alone is marked and its value is left absent.
        f.notSent = sent && !sent->contains(row.item);
        if (!f.notSent)
            f.sent = row.profile;
        f.secret = row.secret;
        // Checks are matched by item, not by position, so they may be fewer than the rows or in
        // another order. A row without a check keeps `after` absent and `confirmed` false.
        for (const ApplyCheck& check : checks)
            if (check.row.item == row.item) {
                f.after = check.now;
                f.confirmed = check.confirmed;
            }
        out.append(f);
    }
    return out;
}

namespace {

// A value as the log keeps it: text, or null when not known. A value that is not UTF-8 is kept
// as the replacement characters it decodes to.
QJsonValue logged(const std::optional<QByteArray>& value) {
    if (!value)
        return QJsonValue::Null;
    // An empty value becomes an empty JSON string, which stays distinct from null for a value that
    // is not known.
    return QString::fromUtf8(*value);
}

// A field as the log keeps it. Of a secret, nothing that comes from its value but whether the
// apply changed it: a short value, such as a PIN of four digits, is found from any digest of it
// by trying them all.
QJsonObject loggedField(const AuditField& f) {
    QJsonObject o{{QStringLiteral("field"), f.field},
                  {QStringLiteral("confirmed"), f.confirmed},
                  {QStringLiteral("secret"), f.secret}};
    if (f.notSent)
        o.insert(QStringLiteral("status"), QStringLiteral("not sent"));
    // This branch must return before the value keys below are inserted, or the secret would end up
    // in the log.
    if (f.secret) {
        if (f.notSent)
            return o;  // nothing was changed
        // The comparison needs both values; with either one absent the answer is null rather than
        // false, so "not known" is not mistaken for "unchanged".
        o.insert(QStringLiteral("changed"),
                 f.before && f.sent ? QJsonValue(*f.before != *f.sent) : QJsonValue::Null);
        return o;
    }
    o.insert(QStringLiteral("before"), logged(f.before));
    if (!f.notSent)
        o.insert(QStringLiteral("sent"), logged(f.sent));
    o.insert(QStringLiteral("readBack"), logged(f.after));
    return o;
}

QString text(const QJsonObject& o, const char* key) {
    return o.value(QLatin1String(key)).toString();
}

}  // namespace

QByteArray auditLine(const AuditRecord& r) {
    QJsonArray fields;
    for (const AuditField& f : r.fields)
        fields.append(loggedField(f));
    // The time is converted to a fixed offset first because Qt writes local time in ISO form
    // without one. 14:30 in a zone two hours ahead is written as 14:30:00.000+02:00, which stays
    // unambiguous when the log is read elsewhere.
    QJsonObject o{{QStringLiteral("time"),
                   r.time.toOffsetFromUtc(r.time.offsetFromUtc()).toString(Qt::ISODateWithMs)},
                  {QStringLiteral("user"), r.user},
                  {QStringLiteral("host"), r.host},
                  {QStringLiteral("origin"), r.origin},
                  {QStringLiteral("port"), r.port},
                  {QStringLiteral("device"), r.device},
                  {QStringLiteral("firmware"), r.firmware},
                  {QStringLiteral("usbSerial"),
                   r.usbSerial.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(r.usbSerial)},
                  {QStringLiteral("profile"), r.profileFile},
                  {QStringLiteral("profileSha256"), r.profileSha256},
                  {QStringLiteral("result"), r.result},
                  {QStringLiteral("sent"), r.sent},
                  {QStringLiteral("fields"), fields}};
    // The keys from here on are written only when they have something to tell. On reading, a
    // missing "error" comes back as an empty string.
    if (!r.error.isEmpty())
        o.insert(QStringLiteral("error"), r.error);
    if (r.unanswered > 0)
        o.insert(QStringLiteral("unanswered"), r.unanswered);
    if (!r.configurationSha256.isEmpty())
        o.insert(QStringLiteral("configurationSha256"), r.configurationSha256);
    // The report and its digest depend on `steps`, not on being filled in: without `steps` they
    // are not written even when set.
    if (r.steps) {
        o.insert(QStringLiteral("steps"),
                 QJsonObject{{QStringLiteral("passed"), r.steps->passed},
                             {QStringLiteral("failed"), r.steps->failed},
                             {QStringLiteral("skipped"), r.steps->skipped}});
        o.insert(QStringLiteral("report"), r.report);
        o.insert(QStringLiteral("reportSha256"), r.reportSha256);
    }
    // Compact JSON escapes line feeds inside strings, so the entry is one line.
    return QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
}

std::optional<AuditSummary> parseAuditLine(const QByteArray& line) {
    QJsonParseError error{};
    // The line feed that ends an entry is whitespace to the JSON parser, so the line may be passed
    // with or without it.
    const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    AuditSummary s;
    s.time = QDateTime::fromString(text(o, "time"), Qt::ISODateWithMs);
    // A valid time and a "fields" array, which may be empty, are what makes a line an entry. Any
    // other text that is missing just reads as empty.
    if (!s.time.isValid() || !o.value(QLatin1String("fields")).isArray())
        return std::nullopt;
    s.user = text(o, "user");
    s.host = text(o, "host");
    s.port = text(o, "port");
    s.device = text(o, "device");
    s.profileFile = text(o, "profile");
    s.result = text(o, "result");
    s.error = text(o, "error");
    // An object under "steps" marks a commissioning test. Its report then replaces the profile
    // name read above, so this must come after that assignment; a count that is missing reads as
    // 0.
    if (const QJsonValue steps = o.value(QLatin1String("steps")); steps.isObject()) {
        const QJsonObject counts = steps.toObject();
        s.steps = AuditRecord::Steps{counts.value(QLatin1String("passed")).toInt(),
                                     counts.value(QLatin1String("failed")).toInt(),
                                     counts.value(QLatin1String("skipped")).toInt()};
        s.profileFile = text(o, "report");
    }
    const QJsonArray fields = o.value(QLatin1String("fields")).toArray();
    s.fields = int(fields.size());
    // Null, a missing key and a value that is not a string all read as absent, while an empty
    // string stays a known, empty value.
    const auto valueOf = [](const QJsonObject& f, const char* key) -> std::optional<QString> {
        const QJsonValue v = f.value(QLatin1String(key));
        return v.isString() ? std::optional(v.toString()) : std::nullopt;
    };
    for (const QJsonValue& v : fields) {
        const QJsonObject f = v.toObject();
        AuditSummary::Field field;
        field.field = text(f, "field");
        field.secret = f.value(QLatin1String("secret")).toBool();
        field.confirmed = f.value(QLatin1String("confirmed")).toBool();
        if (field.secret) {
            // Whatever else a line may hold of a secret is not shown.
            if (const QJsonValue changed = f.value(QLatin1String("changed")); changed.isBool())
                field.changed = changed.toBool();
        } else {
            field.before = valueOf(f, "before");
            field.sent = valueOf(f, "sent");
            field.readBack = valueOf(f, "readBack");
        }
        // Confirmed fields are counted here, whereas `fields` is the length of the whole array,
        // including those not sent: three fields with one not sent and two confirmed give 2 of 3.
        s.fieldsChanged += field.confirmed ? 1 : 0;
        s.details.append(field);
    }
    return s;
}

}  // namespace protocol
