// A fleet of devices worked at once from the command line, and the audit trail every apply
// leaves: the real program against real simulators (one behind a real ser2net when it is
// installed), each run in its own temporary folder.
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <memory>
#include <vector>

#include "device/auditlog.h"
#include "device/profilefile.h"
#include "protocol/audit.h"
#include "protocol/fleetfile.h"
#include "support/auditentries.h"
#include "support/fulldisk.h"
#include "support/ser2net.h"
#include "support/simprocess.h"
#include "support/toolprocess.h"

using namespace protocol;

namespace {

// The secrets of changedProfile(): none of them may ever be in an audit log.
const QByteArrayList kSecrets{"4321", "9876", "pw1"};

// Every string anywhere in `value`.
void strings(const QJsonValue& value, QStringList& out) {
    // Only values are gathered: looping over a QJsonObject gives its values, not its keys.
    // Numbers, booleans and nulls add nothing.
    if (value.isString())
        out.append(value.toString());
    else if (value.isArray())
        for (const QJsonValue& v : value.toArray())
            strings(v, out);
    else if (value.isObject())
        for (const QJsonValue& v : value.toObject())
            strings(v, out);
}

// Builds a comparison row by hand, without a device or a profile file. It is marked as differing
// whatever the two values are; `std::nullopt` for `device` means that the device gave no value.
CompareRow row(ProfileItem item, const QString& field, std::optional<QByteArray> device,
               const QByteArray& profile, bool secret) {
    CompareRow r;
    r.item = item;
    r.field = field;
    r.device = device;
    r.profile = profile;
    r.differs = true;
    r.secret = secret;
    return r;
}

// The processes whose parent is `parent`.
QList<pid_t> childrenOf(pid_t parent) {
    QList<pid_t> out;
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
        bool number = false;
        const pid_t pid = entry.toInt(&number);
        QFile stat("/proc/" + entry + "/stat");
        if (!number || !stat.open(QIODevice::ReadOnly))
            continue;
        // pid (name) state ppid ...: the name may hold spaces, so after its last ")".
        const QByteArray text = stat.readAll();
        const QList<QByteArray> after = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (after.size() > 1 && after[1].toInt() == parent)
            out.append(pid);
    }
    return out;
}

// Finds a field's object by its name in an entry's "fields" array. If there is none the result is
// an empty object, whose values are undefined: they read as an empty string or false, but isNull()
// is false for them.
QJsonObject fieldOf(const QJsonObject& entry, const QString& name) {
    for (const QJsonValue& f : entry.value("fields").toArray())
        if (f.toObject().value("field").toString() == name)
            return f.toObject();
    return {};
}

// The soft and hard limits of open files of process `pid`, as /proc shows them; {-1, -1} when
// they cannot be read.
std::pair<long, long> fileLimits(pid_t pid) {
    QFile f(QStringLiteral("/proc/%1/limits").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return {-1, -1};
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("Max open files")) {
            const QList<QByteArray> words = line.mid(14).simplified().split(' ');
            if (words.size() >= 2)
                return {words[0].toLong(), words[1].toLong()};
        }
    return {-1, -1};
}

}  // namespace

class FleetTest : public QObject {
    Q_OBJECT

  private slots:
    // The fleet file: ports, codes, comments; a bad line names its number.
    void fleetFile_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("ports");
        QTest::addColumn<QStringList>("codes");  // "-" for none
        QTest::addColumn<QString>("error");      // a part of the first error; empty: none
        QTest::newRow("ports, blanks, comments")
            << QByteArray("# bench\n/dev/ttyACM0\n\n  rfc2217://h:2000   # pump house\n")
            << QStringList{"/dev/ttyACM0", "rfc2217://h:2000"} << QStringList{"-", "-"}
            << QString();
        QTest::newRow("codes, CR line ends")
            << QByteArray("/dev/a code=1234\r\ntcp+tls://h:3 code=x#y\r\n")
            << QStringList{"/dev/a", "tcp+tls://h:3"} << QStringList{"1234", "x#y"} << QString();
        QTest::newRow("unknown word") << QByteArray("/dev/a\n\n/dev/b pin=1\n") << QStringList{}
                                      << QStringList{} << "line 3: unknown word \"pin=1\"";
        QTest::newRow("empty code") << QByteArray("/dev/a code=\n") << QStringList{}
                                    << QStringList{} << "line 1: the code is empty";
        QTest::newRow("code twice") << QByteArray("/dev/a code=1 code=2\n") << QStringList{}
                                    << QStringList{} << "line 1: the code is given twice";
        QTest::newRow("port twice")
            << QByteArray("/dev/a\n# x\n/dev/a code=3\n") << QStringList{} << QStringList{}
            << "line 3: /dev/a is listed already on line 1";
        QTest::newRow("nothing") << QByteArray("# only a comment\n\n") << QStringList{}
                                 << QStringList{} << "lists no port";
        // The system would end the path at the NUL: another port than the one the report names.
        QTest::newRow("NUL in a port") << QByteArray("/dev/a\n/dev/f1\0junk\n", 20) << QStringList{}
                                       << QStringList{} << "line 2: it holds a NUL byte";
        QTest::newRow("NUL in a code")
            << QByteArray(
                   "/dev/a code=12\0"
                   "34\n",
                   18)
            << QStringList{} << QStringList{} << "line 1: it holds a NUL byte";
    }
    void fleetFile() {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, ports);
        QFETCH(QStringList, codes);
        QFETCH(QString, error);
        const FleetList list = parseFleetFile(text);
        if (!error.isEmpty()) {
            QVERIFY2(!list.errors.isEmpty() && list.errors.first().contains(error),
                     qPrintable(list.errors.join('|')));
            return;
        }
        QCOMPARE(list.errors, QStringList());
        QStringList gotPorts, gotCodes;
        for (const FleetEntry& e : list.entries) {
            gotPorts.append(e.port);
            gotCodes.append(e.code ? QString::fromUtf8(*e.code) : QStringLiteral("-"));
        }
        QCOMPARE(gotPorts, ports);
        QCOMPARE(gotCodes, codes);
    }

    // An entry is one line; of a secret it keeps whether it changed; the summary the window
    // shows reads it back.
    void auditRecord() {
        const CompareRow name =
            row({ProfileItem::Setting, 0}, "NAME", QByteArray("Old\nname"), "New", false);
        const CompareRow code =
            row({ProfileItem::Setting, kCodeField}, "CODE", "1111", "4321", true);
        const CompareRow slot =
            row({ProfileItem::Number, 2}, "number 2", std::nullopt, "+44", false);
        ApplyCheck nameCheck{name, QByteArray("New"), true};
        ApplyCheck codeCheck{code, QByteArray("4321"), true};
        ApplyCheck slotCheck{slot, QByteArray(""), false};
        AuditRecord r;
        r.time = QDateTime(QDate(2026, 3, 1), QTime(10, 20, 30), Qt::OffsetFromUTC, 3600);
        r.user = "ann";
        r.host = "bench";
        r.port = "tcp://h:1";
        r.device = "Pump 7";
        r.firmware = "2.1";
        r.profileFile = "p.json";
        r.profileSha256 = sha256Hex("x");
        r.result = "differs";
        r.fields = auditFields({name, code, slot}, {slotCheck, nameCheck, codeCheck});
        const QByteArray line = auditLine(r);
        QVERIFY(line.endsWith('\n'));
        QCOMPARE(line.count('\n'), 1);
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        QCOMPARE(o.value("time").toString(), QString("2026-03-01T10:20:30.000+01:00"));
        QCOMPARE(o.value("usbSerial").isNull(), true);
        const QJsonObject n = fieldOf(o, "NAME");
        QCOMPARE(n.value("before").toString(), QString("Old\nname"));
        QCOMPARE(n.value("readBack").toString(), QString("New"));
        const QJsonObject c = fieldOf(o, "CODE");
        QCOMPARE(c.value("changed").toBool(), true);
        QCOMPARE(c.value("confirmed").toBool(), true);
        QVERIFY(!line.contains("4321") && !line.contains("1111"));
        const QJsonObject s = fieldOf(o, "number 2");
        QVERIFY(s.value("before").isNull());
        QCOMPARE(s.value("confirmed").toBool(), false);

        // Without a read-back (the apply failed) nothing counts as confirmed.
        r.fields = auditFields({name, code}, {});
        const std::optional<AuditSummary> failed = parseAuditLine(auditLine(r));
        QVERIFY(failed);
        QCOMPARE(failed->fields, 2);
        QCOMPARE(failed->fieldsChanged, 0);

        r.fields = auditFields({name, code, slot}, {slotCheck, nameCheck, codeCheck});
        const std::optional<AuditSummary> summary = parseAuditLine(line);
        QVERIFY(summary);
        QCOMPARE(summary->device, QString("Pump 7"));
        QCOMPARE(summary->fields, 3);
        QCOMPARE(summary->fieldsChanged, 2);
        QCOMPARE(summary->time, r.time);
        QVERIFY(!parseAuditLine("{\"time\": 3}"));
        QVERIFY(!parseAuditLine("garbage"));
    }

    // Of a secret, an entry keeps whether the apply changed it and whether the read-back
    // confirmed it, and nothing else: the same entry whatever the values were, so no value can be
    // found from it (a digest of a PIN of four digits is undone by trying all 10,000).
    void auditKeepsOnlyWhetherASecretChanged_data() {
        QTest::addColumn<QByteArray>("before");  // "-": not known
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QByteArray>("readBack");  // "-": not read back
        QTest::addColumn<QJsonValue>("changed");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("changed and confirmed") << QByteArray("1111") << QByteArray("9999")
                                               << QByteArray("9999") << QJsonValue(true) << true;
        QTest::newRow("sent as it was") << QByteArray("9999") << QByteArray("9999")
                                        << QByteArray("9999") << QJsonValue(false) << true;
        QTest::newRow("not taken") << QByteArray("1111") << QByteArray("9999") << QByteArray("1111")
                                   << QJsonValue(true) << false;
        QTest::newRow("not read back") << QByteArray("1111") << QByteArray("9999")
                                       << QByteArray("-") << QJsonValue(true) << false;
        QTest::newRow("not known before")
            << QByteArray("-") << QByteArray("9999") << QByteArray("9999") << QJsonValue() << true;
        QTest::newRow("emptied") << QByteArray("1111") << QByteArray("") << QByteArray("")
                                 << QJsonValue(true) << true;
    }
    void auditKeepsOnlyWhetherASecretChanged() {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, sent);
        QFETCH(QByteArray, readBack);
        QFETCH(QJsonValue, changed);
        QFETCH(bool, confirmed);
        // The entry of the values given, and of others that differ or agree as they do.
        const auto entry = [&](const QByteArray& suffix) {
            const auto known = [&](const QByteArray& v) {
                return v == "-" ? std::optional<QByteArray>() : std::optional(v + suffix);
            };
            const CompareRow pin =
                row({ProfileItem::Setting, kPinField}, "PIN", known(before), sent + suffix, true);
            QList<ApplyCheck> checks;
            if (readBack != "-")
                checks.append({pin, known(readBack), readBack == sent});
            AuditRecord r;
            r.time = QDateTime(QDate(2026, 3, 1), QTime(10, 20, 30), Qt::UTC);
            r.result = confirmed ? "confirmed" : "differs";
            r.fields = auditFields({pin}, checks);
            return auditLine(r);
        };
        const QByteArray line = entry("");
        QCOMPARE(entry("7"), line);
        QCOMPARE(entry("\xc3\xbc"), line);
        const QJsonObject field = fieldOf(QJsonDocument::fromJson(line).object(), "PIN");
        QCOMPARE(field.keys(), QStringList({"changed", "confirmed", "field", "secret"}));
        QCOMPARE(field.value("changed"), changed);
        QCOMPARE(field.value("confirmed").toBool(), confirmed);
        QCOMPARE(field.value("secret").toBool(), true);
    }

    // Programs appending at once never mix their lines, however long.
    void concurrentAppends() {
        QTemporaryDir dir;
        // The folder "sub" doesn't exist yet, so append() has to make it, even with four processes
        // trying at the same moment.
        const QString path = dir.filePath("sub/audit.jsonl");
        const int writers = 4, lines = 40;
        QList<pid_t> children;
        for (int w = 0; w < writers; ++w) {
            const pid_t pid = ::fork();
            // The child must end inside this branch. If it went on it would fork children of its
            // own and, on return, delete the temporary folder its siblings are writing to. `_exit`
            // also skips the exit handlers inherited from the parent.
            if (pid == 0) {
                AuditRecord r;
                r.time = QDateTime::currentDateTime();
                // A line has over 30000 characters, with one letter for each writer. The four
                // write 160 such lines, close to 5 MB, which gives their appends many chances to
                // overlap.
                r.device = QString(30000, QChar('a' + w));
                bool ok = true;
                // append() returns an error text, empty when it worked. It is called before `&&
                // ok` is looked at, so one failure doesn't stop the remaining appends but still
                // shows in the exit status.
                for (int i = 0; i < lines; ++i)
                    ok = auditlog::append(path, auditLine(r)).isEmpty() && ok;
                ::_exit(ok ? 0 : 1);
            }
            children.append(pid);
        }
        // All the children must have ended before the log is read, or the count below could miss
        // lines still to come.
        for (pid_t pid : children) {
            int status = 0;
            ::waitpid(pid, &status, 0);
            QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        int bad = 0;
        const QList<QJsonObject> entries = auditEntries(path, &bad);
        QCOMPARE(bad, 0);
        // Counting matters besides parsing: a lost line leaves no bad line behind, but it does
        // leave fewer than 4 * 40 = 160 entries.
        QCOMPARE(entries.size(), writers * lines);
        QFileInfo info(path);
        // The file was made by append(), so this checks the permissions it gives a new log:
        // neither the group nor others may read it.
        QCOMPARE(int(info.permissions() & (QFile::ReadOther | QFile::ReadGroup)), 0);
    }

    // Programs appending at once onto a disk that fills: every line is whole or absent, and an
    // append reported written is in the file, however the writes of the others fall between.
    // Each round starts on an empty small disk; the children report each line they wrote.
    void concurrentAppendsOntoAFullDisk() {
        const int rounds = 30, writers = 28, tries = 12;
        for (int round = 0; round < rounds; ++round) {
            FullDisk disk("16k");
            if (!disk.ok())
                QSKIP("mounting a small file system needs root");
            const QString path = disk.path("audit.jsonl");
            int reports[2];
            QCOMPARE(::pipe(reports), 0);
            QList<pid_t> children;
            for (int w = 0; w < writers; ++w) {
                const pid_t pid = ::fork();
                if (pid == 0) {
                    ::close(reports[0]);
                    AuditRecord r;
                    r.time = QDateTime::currentDateTime();
                    r.result = "confirmed";
                    for (int i = 0; i < tries; ++i) {
                        const QByteArray id = QByteArray::number(w) + ':' + QByteArray::number(i);
                        r.device = QString::fromLatin1(id + ' ' + QByteArray(100, 'x'));
                        if (auditlog::append(path, auditLine(r)).isEmpty())
                            (void)!::write(reports[1], (id + '\n').constData(),
                                           size_t(id.size() + 1));
                    }
                    ::_exit(0);
                }
                children.append(pid);
            }
            ::close(reports[1]);
            QByteArray reported;
            char buf[4096];
            for (ssize_t n; (n = ::read(reports[0], buf, sizeof buf)) != 0;)
                if (n > 0)
                    reported.append(buf, n);
            ::close(reports[0]);
            for (pid_t pid : children)
                ::waitpid(pid, nullptr, 0);

            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray text = f.readAll();
            QVERIFY2(text.isEmpty() || text.endsWith('\n'),
                     qPrintable(QStringLiteral("round %1: a cut line at the end").arg(round)));
            QStringList inFile;
            for (const QByteArray& line : text.split('\n')) {
                if (line.isEmpty())
                    continue;
                const std::optional<AuditSummary> entry = parseAuditLine(line);
                QVERIFY2(entry, qPrintable(QStringLiteral("round %1: not an entry: %2")
                                               .arg(round)
                                               .arg(QString::fromUtf8(line.left(80)))));
                inFile.append(entry->device.section(' ', 0, 0));
            }
            QStringList said = QString::fromLatin1(reported).split('\n', Qt::SkipEmptyParts);
            inFile.sort();
            said.sort();
            QVERIFY2(!said.isEmpty() && said.size() < writers * tries,
                     "the disk should hold some lines, not all");
            QCOMPARE(inFile, said);
        }
    }

    // A link at the log's name is refused, whether it leads to a file or nowhere: the entry
    // never lands in another file, and no file is made where a link points.
    void auditLogThroughALink_data() {
        QTest::addColumn<bool>("dangling");
        QTest::newRow("link to a file") << false;
        QTest::newRow("dangling link") << true;
    }
    void auditLogThroughALink() {
        QFETCH(bool, dangling);
        QTemporaryDir dir;
        const QString victim = dir.filePath("victim.txt"),
                      path = dir.filePath("audsym/audit.jsonl");
        if (!dangling)
            QVERIFY(writeFile(victim, "mine\n"));
        QVERIFY(QDir().mkpath(dir.filePath("audsym")));
        QVERIFY(QFile::link(victim, path));
        AuditRecord r;
        r.time = QDateTime::currentDateTime();
        r.device = "Pump";
        const QString why = auditlog::append(path, auditLine(r));
        QVERIFY2(why.contains("symbolic link"), qPrintable(why));
        QCOMPARE(QFileInfo::exists(victim), !dangling);
        if (!dangling) {
            QFile f(victim);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), QByteArray("mine\n"));
        }
        QVERIFY(QFileInfo(path).isSymLink());
    }

    // The audit window's reading: garbage lines are counted, the end of a long file is read.
    void readingTheLog() {
        QTemporaryDir dir;
        const QString path = dir.filePath("audit.jsonl");
        AuditRecord r;
        r.time = QDateTime::currentDateTime();
        r.result = "confirmed";
        QByteArray text;
        for (int i = 0; i < 100; ++i) {
            r.device = QStringLiteral("dev %1").arg(i);
            text += auditLine(r);
            // Two bad lines, one that is no JSON and one object that breaks off. They stand after
            // "dev 50", so the 49 good lines behind them show that reading goes on past a bad one.
            if (i == 50)
                text += "not json\n{\"half\": \n";
        }
        QVERIFY(writeFile(path, text));
        auditlog::Read all = auditlog::read(path);
        QCOMPARE(all.entries.size(), 100);
        QCOMPARE(all.skipped, 2);
        QVERIFY(!all.truncated);
        // `r` still holds "dev 99", and the lines of "dev 10" to "dev 99" are equally long. Ten
        // lines and 5 bytes therefore start inside the line of "dev 89", whose rest is dropped,
        // and leave "dev 90" to "dev 99".
        auditlog::Read tail = auditlog::read(path, auditLine(r).size() * 10 + 5);
        QVERIFY(tail.truncated);
        QCOMPARE(tail.skipped, 0);  // the cut first line is not counted as bad
        QCOMPARE(tail.entries.size(), 10);
        QCOMPARE(tail.entries.last().device, QString("dev 99"));
        // A log that doesn't exist reads as an empty one.
        QCOMPARE(auditlog::read(dir.filePath("none")).entries.size(), 0);
    }

    // Three devices, one with a code of its own and one behind ser2net when it is installed:
    // each is set and confirmed, each received every command, the report and the audit log
    // hold each, without a secret.
    void applyToFleet() {
        QTemporaryDir dir;
        Sim plain, coded, remote;
        QVERIFY2(plain.start(dir.path(), "plain", {}), qPrintable(plain.failure));
        QVERIFY2(coded.start(dir.path(), "coded", {"--code", "1111"}), qPrintable(coded.failure));
        QVERIFY2(remote.start(dir.path(), "remote", {}), qPrintable(remote.failure));
        QString remotePort = remote.link;
        Ser2net server;
        if (!Ser2net::program().isEmpty()) {
            const quint16 port = Ser2net::freePort();
            QVERIFY2(
                server.start(dir.path(),
                             Ser2net::connection("r", "telnet(rfc2217),tcp", port, remote.path),
                             {port}),
                qPrintable(server.failure));
            remotePort = QStringLiteral("rfc2217://127.0.0.1:%1").arg(port);
        } else {
            qWarning("ser2net is not installed: the third device is local");
        }
        const QString profile = dir.filePath("changed.json"), list = dir.filePath("fleet.txt"),
                      audit = dir.filePath("audit.jsonl");
        QVERIFY(writeFile(profile, changedProfile()));
        QVERIFY(writeFile(list, "# the bench\n" + plain.link.toUtf8() + "\n" + coded.link.toUtf8() +
                                    " code=1111\n" + remotePort.toUtf8() +
                                    "   # behind ser2net\n"));
        QFile::setPermissions(list, QFile::ReadOwner | QFile::WriteOwner);

        // Compared first: every device differs in every settable field.
        const Outcome before = tool({"--fleet", list, "--compare", profile});
        QVERIFY2(before.code == 3, qPrintable(before.all()));
        QCOMPARE(before.out.count(" " + QByteArray::number(kChangedItems) + " field(s) differ  "),
                 3);
        QVERIFY2(before.out.contains("3 device(s): 0 done, 3 differ, 0 failed"),
                 before.out.constData());

        const Outcome o =
            tool({"--fleet", list, "--apply-config", profile, "--yes", "--json", "--audit", audit},
                 120000);
        QVERIFY2(o.code == 0, qPrintable(o.all()));
        const QJsonObject report = QJsonDocument::fromJson(o.out).object();
        QCOMPARE(report.value("ok").toBool(), true);
        const QJsonArray devices = report.value("devices").toArray();
        QStringList ports;
        for (const QJsonValue& d : devices) {
            const QJsonObject device = d.toObject();
            ports.append(device.value("port").toString());
            QCOMPARE(device.value("state").toString(), QString("confirmed"));
            QCOMPARE(device.value("sent").toInt(), kChangedCommands);
            QCOMPARE(device.value("fields").toArray().size(), kChangedItems);
        }
        ports.sort();
        QStringList expected{plain.link, coded.link, remotePort};
        expected.sort();
        QCOMPARE(ports, expected);
        for (Sim* sim : {&plain, &coded, &remote}) {
            const QStringList commands = sim->settingCommands();
            QCOMPARE(commands.size(), kChangedCommands);
            QVERIFY(commands.contains("name=Pump 7"));
        }
        // The coded device now has the profile's code.
        QVERIFY(writeFile(list, plain.link.toUtf8() + "\n" + coded.link.toUtf8() + " code=4321\n" +
                                    remotePort.toUtf8() + "\n"));
        const Outcome after = tool({"--fleet", list, "--compare", profile});
        QVERIFY2(after.code == 0, qPrintable(after.all()));
        QCOMPARE(after.out.count(" 0 field(s) differ  "), 3);
        // The coded device was logged into with its own code.
        QVERIFY(coded.receivedEscaped()->contains("1111\\r\\n"));

        const QList<QJsonObject> entries = auditEntries(audit);
        QCOMPARE(entries.size(), 3);
        QByteArray raw;
        {
            QFile f(audit);
            QVERIFY(f.open(QIODevice::ReadOnly));
            raw = f.readAll();
        }
        for (const QJsonObject& e : entries) {
            QCOMPARE(e.value("result").toString(), QString("confirmed"));
            QCOMPARE(e.value("device").toString(), QString("Velkor"));  // the name it had
            QVERIFY(!e.value("firmware").toString().isEmpty());
            QCOMPARE(e.value("profile").toString(), QString("changed.json"));
            QCOMPARE(e.value("profileSha256").toString(), sha256Hex(changedProfile()));
            QVERIFY(QDateTime::fromString(e.value("time").toString(), Qt::ISODateWithMs).isValid());
            QVERIFY(!e.value("user").toString().isEmpty());
            QCOMPARE(e.value("fields").toArray().size(), kChangedItems);
            const QJsonObject name = fieldOf(e, "NAME");
            QCOMPARE(name.value("before").toString(), QString("Velkor"));
            QCOMPARE(name.value("sent").toString(), QString("Pump 7"));
            QCOMPARE(name.value("readBack").toString(), QString("Pump 7"));
            QCOMPARE(fieldOf(e, "CODE").value("changed").toBool(), true);
            QStringList all;
            strings(e, all);
            for (const QByteArray& secret : kSecrets)
                QVERIFY2(!all.contains(QString::fromUtf8(secret)), secret.constData());
        }
        QVERIFY(!raw.contains("pw1"));
        QCOMPARE(fieldOf(entries.value(0), "CODE").value("secret").toBool(), true);
    }

    // A device that fails stops no other; the exit status says one failed. One at a time the
    // devices finish in the file's order; several at once, the port that cannot be opened is
    // done first, while the devices before it are still being set.
    void oneDeviceFails_data() {
        QTest::addColumn<QStringList>("jobs");
        QTest::addColumn<int>("firstDone");  // the line of the file that is done first
        QTest::newRow("one at a time") << QStringList{"--jobs", "1"} << 1;
        QTest::newRow("default") << QStringList{} << 2;
    }
    void oneDeviceFails() {
        QFETCH(QStringList, jobs);
        QFETCH(int, firstDone);
        QTemporaryDir dir;
        Sim first, last, vanishing;
        QVERIFY2(first.start(dir.path(), "first", {}), qPrintable(first.failure));
        QVERIFY2(last.start(dir.path(), "last", {}), qPrintable(last.failure));
        // Gone in the middle of its run: the read before the apply takes about 4 s at 1200 baud,
        // the commands of the apply longer.
        QVERIFY2(
            vanishing.start(dir.path(), "vanishing", {"--vanish-after", "6", "--baud", "1200"}),
            qPrintable(vanishing.failure));
        const QString profile = dir.filePath("changed.json"), list = dir.filePath("fleet.txt"),
                      missing = dir.filePath("no-such-port");
        QVERIFY(writeFile(profile, changedProfile()));
        QVERIFY(writeFile(
            list, (first.link + "\n" + missing + "\n" + vanishing.link + "\n" + last.link + "\n")
                      .toUtf8()));
        const Outcome o = tool(QStringList{"--fleet", list, "--apply-config", profile, "--yes",
                                           "--audit", dir.filePath("audit.jsonl")} +
                                   jobs,
                               120000);
        QVERIFY2(o.code == 4, qPrintable(o.all()));
        const QStringList lines = QString::fromUtf8(o.out).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 5);  // one a device, and the sum
        auto lineOf = [&](const QString& port) {
            for (const QString& line : lines)
                if (line.startsWith(port + ' '))
                    return line;
            return QString();
        };
        const QRegularExpression confirmed(
            QStringLiteral(" Velkor +%1 field\\(s\\) changed +confirmed$").arg(kChangedItems));
        QVERIFY2(lineOf(first.link).contains(confirmed), qPrintable(o.all()));
        QVERIFY2(lineOf(last.link).contains(confirmed), qPrintable(o.all()));
        QVERIFY2(lineOf(missing).contains("failed: "), qPrintable(o.all()));
        QVERIFY2(lineOf(vanishing.link).contains("failed: "), qPrintable(o.all()));
        QVERIFY2(lines.last().contains("4 device(s): 2 done, 0 differ, 2 failed"),
                 qPrintable(o.all()));
        const QStringList order{first.link, missing, vanishing.link, last.link};
        QVERIFY2(lines.first().startsWith(order[firstDone - 1] + ' '), qPrintable(o.all()));
        if (firstDone == 1)
            for (int i = 0; i < order.size(); ++i)
                QVERIFY2(lines[i].startsWith(order[i] + ' '), qPrintable(o.all()));
        QCOMPARE(first.settingCommands().size(), kChangedCommands);
        QCOMPARE(last.settingCommands().size(), kChangedCommands);
        // The two applies are in the log; the vanished device's too, as failed, when it went
        // after its commands began.
        QStringList logged;
        for (const QJsonObject& e : auditEntries(dir.filePath("audit.jsonl")))
            logged.append(e.value("port").toString() + ' ' + e.value("result").toString());
        logged.sort();
        logged.removeOne(vanishing.link + " failed");
        QCOMPARE(logged, (QStringList{first.link + " confirmed", last.link + " confirmed"}));
    }

    // A fleet ended by SIGTERM or SIGINT ends the programs of the devices being worked and
    // waits for them: none outlives it to go on sending, each is reported stopped, a device not
    // started yet is reported so, and the fleet then ends by the signal itself.
    void stoppedBySignal_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }
    void stoppedBySignal() {
        QFETCH(int, signal);
        QTemporaryDir dir;
        Sim a, b, c;
        // Slow lines: the read before the apply takes seconds, the apply longer.
        for (auto [sim, name] : {std::pair{&a, "a"}, {&b, "b"}, {&c, "c"}})
            QVERIFY2(sim->start(dir.path(), name, {"--baud", "1200"}), qPrintable(sim->failure));
        const QString profile = dir.filePath("changed.json"), list = dir.filePath("fleet.txt"),
                      audit = dir.filePath("audit.jsonl");
        QVERIFY(writeFile(profile, changedProfile()));
        QVERIFY(writeFile(list, (a.link + "\n" + b.link + "\n" + c.link + "\n").toUtf8()));
        QProcess fleet;
        fleet.setProcessEnvironment(toolEnvironment());
        fleet.start(VELKORTOOLS_PATH, {"--fleet", list, "--apply-config", profile, "--yes",
                                       "--jobs", "2", "--audit", audit});
        QVERIFY(fleet.waitForStarted());
        // The two devices' programs, once both have opened their ports.
        QList<pid_t> children;
        QTRY_VERIFY_WITH_TIMEOUT(a.opened() && b.opened(), 30000);
        children = childrenOf(pid_t(fleet.processId()));
        QCOMPARE(children.size(), 2);
        ::kill(pid_t(fleet.processId()), signal);
        QVERIFY(fleet.waitForFinished(60000));
        QCOMPARE(fleet.exitStatus(), QProcess::CrashExit);
        QCOMPARE(fleet.exitCode(), signal);
        for (pid_t child : children)
            QVERIFY2(!QFileInfo::exists(QStringLiteral("/proc/%1").arg(child)),
                     qPrintable(QStringLiteral("the program of pid %1 is still there").arg(child)));
        const QString out = QString::fromUtf8(fleet.readAllStandardOutput());
        const QString err = QString::fromUtf8(fleet.readAllStandardError());
        for (const QString& port : {a.link, b.link})
            QVERIFY2(out.contains(QRegularExpression(
                         "^" + QRegularExpression::escape(port) +
                             " .* stopped: stopped with the fleet; the device may hold a part",
                         QRegularExpression::MultilineOption)),
                     qPrintable(out + err));
        QVERIFY2(out.contains(c.link + ' ') && out.contains("not started: the fleet was stopped"),
                 qPrintable(out));
        QVERIFY2(out.contains("3 device(s): 0 done, 0 differ, 3 failed"), qPrintable(out));
        QVERIFY2(err.contains("stopping: ending the 2 device(s) being worked"), qPrintable(err));
        QVERIFY(!c.opened());
        for (const QJsonObject& e : auditEntries(audit))
            QVERIFY(e.value("result").toString() != "confirmed");
    }

    // The fleet's program takes descriptors for every device's program it runs: more devices at
    // once than the limit of open files leaves room for wait for a running one to end, and each
    // is confirmed. The soft limit is raised to the hard one for the fleet, and the devices'
    // programs get the limit it was started with.
    void descriptorLimit_data() {
        QTest::addColumn<int>("soft");
        QTest::addColumn<int>("hard");
        QTest::addColumn<int>("devices");
        QTest::addColumn<QString>("baud");  // of the simulators; empty: as fast as it can
        // About 4 descriptors a device's program: some 5 fit in 32, --jobs asks for all 12.
        QTest::newRow("hard limit 32") << 32 << 32 << 12 << QString();
        // Slow lines, so that the limits can be read while the devices are worked.
        QTest::newRow("soft limit raised") << 24 << 96 << 2 << QString("1200");
    }
    void descriptorLimit() {
        QFETCH(int, soft);
        QFETCH(int, hard);
        QFETCH(int, devices);
        QFETCH(QString, baud);
        QTemporaryDir dir;
        std::vector<std::unique_ptr<Sim>> sims;
        QByteArray list;
        for (int i = 0; i < devices; ++i) {
            sims.push_back(std::make_unique<Sim>());
            const QStringList args = baud.isEmpty() ? QStringList{} : QStringList{"--baud", baud};
            QVERIFY2(sims.back()->start(dir.path(), QStringLiteral("d%1").arg(i), args),
                     qPrintable(sims.back()->failure));
            list += sims.back()->link.toUtf8() + '\n';
        }
        const QString profile = dir.filePath("changed.json"), fleetFile = dir.filePath("fleet.txt");
        QVERIFY(writeFile(profile, changedProfile()));
        QVERIFY(writeFile(fleetFile, list));
        QProcess fleet;
        fleet.setProcessEnvironment(toolEnvironment());
        const struct rlimit limit { rlim_t(soft), rlim_t(hard) };
        fleet.setChildProcessModifier([limit] { ::setrlimit(RLIMIT_NOFILE, &limit); });
        fleet.start(VELKORTOOLS_PATH, {"--fleet", fleetFile, "--apply-config", profile, "--yes",
                                       "--jobs", QString::number(devices)});
        QVERIFY(fleet.waitForStarted());
        if (!baud.isEmpty()) {
            const pid_t pid = pid_t(fleet.processId());
            QTRY_VERIFY_WITH_TIMEOUT(sims[0]->opened() && sims[1]->opened(), 30000);
            QCOMPARE(fileLimits(pid), (std::pair<long, long>{hard, hard}));
            const QList<pid_t> children = childrenOf(pid);
            QVERIFY(!children.isEmpty());
            for (pid_t child : children)
                QCOMPARE(fileLimits(child), (std::pair<long, long>{soft, hard}));
        }
        QVERIFY(fleet.waitForFinished(180000));
        const QString out = QString::fromUtf8(fleet.readAllStandardOutput());
        const QString err = QString::fromUtf8(fleet.readAllStandardError());
        QVERIFY2(fleet.exitStatus() == QProcess::NormalExit && fleet.exitCode() == 0,
                 qPrintable(out + err));
        QVERIFY2(
            out.contains(QStringLiteral("%1 device(s): %1 done, 0 differ, 0 failed").arg(devices)),
            qPrintable(out + err));
        for (const auto& sim : sims) {
            QVERIFY2(out.contains(QRegularExpression(
                         "^" + QRegularExpression::escape(sim->link) +
                             QStringLiteral(" .* %1 field\\(s\\) changed +confirmed$")
                                 .arg(kChangedItems),
                         QRegularExpression::MultilineOption)),
                     qPrintable(out + err));
            QCOMPARE(sim->settingCommands().size(), kChangedCommands);
        }
    }

    // A bad line starts nothing.
    void badFleetFile() {
        QTemporaryDir dir;
        Sim sim;
        QVERIFY2(sim.start(dir.path(), "dev", {}), qPrintable(sim.failure));
        const QString profile = dir.filePath("changed.json"), list = dir.filePath("fleet.txt");
        QVERIFY(writeFile(profile, changedProfile()));
        // The `x` makes the second port a different one, so the error is the unknown word and not
        // a port listed twice.
        QVERIFY(writeFile(list, (sim.link + "\n" + sim.link + "x speed=9\n").toUtf8()));
        const Outcome o = tool({"--fleet", list, "--apply-config", profile, "--yes"});
        QCOMPARE(o.code, 2);
        QVERIFY2(o.err.contains("line 2: unknown word \"speed=9\""), o.err.constData());
        // The first line is a good one, yet its device was not opened: the whole file is checked
        // before any device is touched.
        QVERIFY(!sim.opened());

        // A code in a file others may read is refused before anything is started too.
        QVERIFY(writeFile(list, (sim.link + " code=1234\n").toUtf8()));
        QFile::setPermissions(list, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
        const Outcome shared = tool({"--fleet", list, "--apply-config", profile, "--yes"});
        // The text of this file is correct, so it ends with 1 and not with the 2 of a line that
        // can't be read. The message names the command that puts it right.
        QCOMPARE(shared.code, 1);
        QVERIFY2(shared.err.contains("chmod 600"), shared.err.constData());
        QVERIFY(!sim.opened());
    }

    // One profile per device, named after the device and its port. A pipe or a device node at
    // a device's file name is kept as it is and that device is reported failed, as a read of one
    // device into it is; the other device is saved all the same.
    void readFleet_data() {
        QTest::addColumn<int>("kind");  // the S_IF... type of a node at the first name; 0: none
        QTest::newRow("two files") << 0;
        QTest::newRow("a pipe at a name") << int(S_IFIFO);
        QTest::newRow("a device node at a name") << int(S_IFCHR);
    }
    void readFleet() {
        QFETCH(int, kind);
        QTemporaryDir dir;
        Sim a, b;
        QVERIFY2(a.start(dir.path(), "a", {}), qPrintable(a.failure));
        QVERIFY2(b.start(dir.path(), "b", {}), qPrintable(b.failure));
        const QString list = dir.filePath("fleet.txt"), out = dir.filePath("read");
        QVERIFY(writeFile(list, (a.link + "\n" + b.link + "\n").toUtf8()));
        const QString prefix = "Velkor_" + QString(dir.path()).remove(0, 1).replace('/', '_');
        const QString node = QDir(out).filePath(prefix + "_a.json");
        if (kind != 0) {
            QVERIFY(QDir().mkpath(out));
            if (::mknod(QFile::encodeName(node).constData(), mode_t(kind) | 0666, makedev(1, 3)) !=
                0)
                QSKIP("making a device node needs root");
        }
        const Outcome o = tool({"--fleet", list, "--read-config", out, "--json"});
        QVERIFY2(o.code == (kind == 0 ? 0 : 4), qPrintable(o.all()));
        QStringList files = QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                QDir::NoDotAndDotDot);
        files.sort();
        QCOMPARE(files, (QStringList{prefix + "_a.json", prefix + "_b.json"}));
        const QJsonArray devices =
            QJsonDocument::fromJson(o.out).object().value("devices").toArray();
        QCOMPARE(devices.size(), 2);
        for (const QJsonValue& d : devices) {
            const QJsonObject device = d.toObject();
            const bool refused = kind != 0 && device.value("port").toString() == a.link;
            QCOMPARE(device.value("state").toString(), refused ? QString("failed") : "saved");
            if (refused)
                QCOMPARE(
                    device.value("why").toString(),
                    "could not save " + node + ": not a file but a pipe, a device or a socket");
            else
                QVERIFY(loadProfile(device.value("file").toString()).profile);
        }
        if (kind != 0) {
            struct stat st {};
            QCOMPARE(::lstat(QFile::encodeName(node).constData(), &st), 0);
            QCOMPARE(int(st.st_mode & S_IFMT), kind);
        }
    }

    // A log that cannot be written is said, and changes the exit status, but the device keeps
    // what was applied.
    void auditWriteFails_data() {
        QTest::addColumn<QString>("where");
        QTest::newRow("a folder") << "folder";
        QTest::newRow("full disk") << "full";
    }
    void auditWriteFails() {
        QFETCH(QString, where);
        QTemporaryDir dir;
        FullDisk disk;
        QString audit = dir.filePath("audit-folder");
        if (where == "full") {
            if (!disk.ok())
                QSKIP("mounting a small file system needs root");
            audit = disk.path("audit.jsonl");
            disk.fill(10);
        } else {
            QVERIFY(QDir().mkpath(audit));
        }
        Sim sim;
        QVERIFY2(sim.start(dir.path(), "dev", {}), qPrintable(sim.failure));
        const QString profile = dir.filePath("changed.json");
        QVERIFY(writeFile(profile, changedProfile()));
        const Outcome o =
            tool({"--port", sim.link, "--apply-config", profile, "--yes", "--audit", audit});
        QVERIFY2(o.code == 5, qPrintable(o.all()));
        QVERIFY2(o.err.contains("could not add the apply to the audit log " + audit.toUtf8()),
                 o.err.constData());
        QVERIFY2(o.out.contains(QString("%1 of %1 field(s) confirmed").arg(kChangedItems).toUtf8()),
                 o.out.constData());
        QCOMPARE(sim.settingCommands().size(), kChangedCommands);
    }
};

// The tests need an event loop but no window, so the main function makes no GUI application. The
// class has Q_OBJECT inside a .cpp file, which is why moc's output is included after it.
QTEST_GUILESS_MAIN(FleetTest)
#include "test_fleet.moc"
