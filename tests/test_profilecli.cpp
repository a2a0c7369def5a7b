// The profile actions of the command line, run as a user runs them (no display, the real
// program), against the real device simulator, each in its own temporary folder.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <csignal>
#include <memory>

#include "device/profilefile.h"
#include "protocol/profile.h"
#include "protocol/profileapply.h"
#include "support/floodingdevice.h"
#include "support/ptypair.h"
#include "support/simprocess.h"
#include "support/toolprocess.h"

using namespace protocol;

namespace {

// Runs velkortools as tool() does, with its standard output on `outFd` (a pipe whose reader may
// be gone); the outcome's code is -1 when a signal ended it.
Outcome toolWritingTo(int outFd, const QStringList& args) {
    QProcess p;
    p.setProcessEnvironment(toolEnvironment());
    // As from a shell: SIGPIPE at its default, whatever this test process does with it.
    p.setChildProcessModifier([outFd] {
        ::signal(SIGPIPE, SIG_DFL);
        ::dup2(outFd, STDOUT_FILENO);
    });
    p.start(QStringLiteral(VELKORTOOLS_PATH), args);
    p.closeWriteChannel();
    Outcome o;
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished(3000);
        return o;
    }
    o.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    o.err = p.readAllStandardError();
    return o;
}

QList<CompareRow> settableDifferences(const Profile& device, const Profile& profile) {
    QList<CompareRow> out;
    for (const CompareRow& row : compareProfiles(device, profile))
        if (row.differs && !row.readOnly)
            out.append(row);
    return out;
}

QStringList names(const QList<CompareRow>& rows) {
    QStringList out;
    for (const CompareRow& row : rows)
        out.append(row.field);
    return out;
}

// Whatever the pseudo-terminal's master `fd` has to read now.
QByteArray drain(int fd) {
    QByteArray out;
    char buffer[512];
    while (::poll(std::array<pollfd, 1>{{{fd, POLLIN, 0}}}.data(), 1, 0) == 1) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            break;
        out.append(buffer, n);
    }
    return out;
}

bool echoes(int fd) {
    termios t{};
    return ::tcgetattr(fd, &t) == 0 && (t.c_lflag & ECHO) != 0;
}

QStringList codeArgs(const QString& code) {
    return code.isEmpty() ? QStringList{} : QStringList{"--code", code};
}

}  // namespace

class ProfileCliTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { ::umask(022); }

    // Profiles are read from files only and written over files only; "-" writes to standard
    // output as a stream. Nothing waits on a pipe, nothing reads without end, and a pipe or a
    // device named as the file to write stays what it was.
    void filesThatAreNotProfiles_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("said");  // on standard error
        const QString notAFile = QStringLiteral("not a file but a pipe, a device or a socket");
        QTest::newRow("compare a pipe") << "--compare"
                                        << "pipe" << notAFile;
        QTest::newRow("compare an endless device") << "--compare"
                                                   << "/dev/zero" << notAFile;
        QTest::newRow("read into a pipe") << "--read-config"
                                          << "pipe" << notAFile;
        QTest::newRow("read into a device") << "--read-config"
                                            << "device" << notAFile;
    }
    void filesThatAreNotProfiles() {
        QFETCH(QString, action);
        QFETCH(QString, kind);
        QFETCH(QString, said);
        QTemporaryDir dir;
        Sim sim;
        QVERIFY2(sim.start(dir.path(), "dev", {}), qPrintable(sim.failure));
        const QString path = kind.startsWith('/') ? kind : dir.filePath(kind);
        const QByteArray native = QFile::encodeName(path);
        if (kind == "pipe")
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        if (kind == "device" && ::mknod(native.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            QSKIP("Making a device node needs root.");
        struct stat before {};
        QCOMPARE(::stat(native.constData(), &before), 0);
        const Outcome o = tool({"--port", sim.link, action, path}, 20000);
        QVERIFY2(o.code == 2, qPrintable(o.all()));
        QVERIFY2(o.all().contains(said), qPrintable(o.all()));
        struct stat after {};
        QCOMPARE(::stat(native.constData(), &after), 0);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_ino, before.st_ino);
    }

    // "--read-config -" writes the profile to standard output, appended to what is there.
    void readConfigToStandardOutput() {
        QTemporaryDir dir;
        Sim sim;
        QVERIFY2(sim.start(dir.path(), "dev", {}), qPrintable(sim.failure));
        const QString path = dir.filePath("out.txt");
        QVERIFY(writeFile(path, "kept\n"));
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND);
        QVERIFY(fd >= 0);
        const Outcome o = toolWritingTo(fd, {"--port", sim.link, "--read-config", "-"});
        ::close(fd);
        QVERIFY2(o.code == 0, qPrintable(o.all()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray all = file.readAll();
        QVERIFY(all.startsWith("kept\n"));
        const ProfileLoad load = parseProfile(all.mid(5));
        QVERIFY2(load.profile, qPrintable(load.errors.join('\n')));
    }

    // Standard output on a pipe whose reader is gone: the writes fail, the program is not killed
    // by a signal and finishes with its own status.
    void standardOutputWithoutReader_data() {
        QTest::addColumn<QStringList>("args");  // after --port
        QTest::addColumn<int>("code");
        QTest::newRow("compare") << QStringList{"--compare", "changed.json"} << 3;
        QTest::newRow("read to -") << QStringList{"--read-config", "-"} << 2;
    }
    void standardOutputWithoutReader() {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QTemporaryDir dir;
        Sim sim;
        QVERIFY2(sim.start(dir.path(), "dev", {}), qPrintable(sim.failure));
        QVERIFY(writeFile(dir.filePath("changed.json"), changedProfile()));
        for (QString& arg : args)
            if (arg.endsWith(".json"))
                arg = dir.filePath(arg);
        int ends[2];
        QCOMPARE(::pipe(ends), 0);
        ::close(ends[0]);
        const Outcome o = toolWritingTo(ends[1], QStringList{"--port", sim.link} + args);
        ::close(ends[1]);
        QVERIFY2(o.code == code, qPrintable(QString::number(o.code) + ' ' + o.all()));
    }

    // A profile read from one device and applied to a second in another state: the report
    // confirms every item, and the second device read back equals the profile in every settable
    // field. The same through answers in small pieces with chatter, and through the login.
    void cloneOntoSecondDevice_data() {
        QTest::addColumn<QStringList>("simArgs");
        QTest::addColumn<QString>("codeBefore");  // the code the devices start with
        QTest::addColumn<QString>("codeAfter");   // the code the profile gives them
        QTest::newRow("whole answers") << QStringList{"--seed", "1"} << QString() << QString();
        QTest::newRow("pieces of 1..7 bytes, chatter")
            << QStringList{"--seed", "2", "--chunk", "1:7", "--noise"} << QString() << QString();
        QTest::newRow("login code") << QStringList{"--seed", "3", "--code", "1234"}
                                    << QStringLiteral("1234") << QStringLiteral("4321");
    }
    void cloneOntoSecondDevice() {
        QFETCH(QStringList, simArgs);
        QFETCH(QString, codeBefore);
        QFETCH(QString, codeAfter);
        QTemporaryDir dir;
        Sim source, target;
        QVERIFY2(source.start(dir.path(), "source", simArgs), qPrintable(source.failure));
        QVERIFY2(target.start(dir.path(), "target", simArgs), qPrintable(target.failure));
        const QString changed = dir.filePath("changed.json"), cloned = dir.filePath("cloned.json"),
                      back = dir.filePath("back.json");
        QVERIFY(writeFile(changed, changedProfile()));

        // The source device gets a state of its own, then is read with its secrets.
        Outcome o = tool(QStringList{"--port", source.link, "--apply-config", changed, "--yes"} +
                         codeArgs(codeBefore));
        QVERIFY2(o.code == 0, qPrintable(o.all()));
        o = tool(QStringList{"--port", source.link, "--read-config", cloned, "--include-secrets"} +
                 codeArgs(codeAfter));
        QVERIFY2(o.code == 0, qPrintable(o.all()));
        const ProfileLoad profile = loadProfile(cloned);
        QVERIFY2(profile.profile, qPrintable(profile.message(cloned)));

        // The target differs in every settable item before.
        o = tool(QStringList{"--port", target.link, "--compare", cloned} + codeArgs(codeBefore));
        QVERIFY2(o.code == 3, qPrintable(o.all()));
        QVERIFY2(o.out.contains(QByteArray::number(kChangedItems) + " settable field(s) differ"),
                 o.out.constData());

        o = tool(QStringList{"--port", target.link, "--apply-config", cloned, "--yes", "--json"} +
                 codeArgs(codeBefore));
        QVERIFY2(o.code == 0, qPrintable(o.all()));
        const QJsonObject report = QJsonDocument::fromJson(o.out).object();
        QCOMPARE(report.value("ok").toBool(), true);
        QCOMPARE(report.value("sent").toInt(), kChangedCommands);
        QCOMPARE(report.value("fields").toArray().size(), kChangedItems);
        for (const QJsonValue& field : report.value("fields").toArray())
            QVERIFY2(field.toObject().value("confirmed").toBool(),
                     qPrintable(field.toObject().value("field").toString()));
        QCOMPARE(target.settingCommands().size(), kChangedCommands);

        // Read back by a run of its own: every settable field equals the profile.
        o = tool(QStringList{"--port", target.link, "--read-config", back, "--include-secrets"} +
                 codeArgs(codeAfter));
        QVERIFY2(o.code == 0, qPrintable(o.all()));
        const ProfileLoad readBack = loadProfile(back);
        QVERIFY2(readBack.profile, qPrintable(readBack.message(back)));
        QCOMPARE(names(settableDifferences(*readBack.profile, *profile.profile)), QStringList());
        o = tool(QStringList{"--port", target.link, "--compare", cloned} + codeArgs(codeAfter));
        QVERIFY2(o.code == 0, qPrintable(o.all()));
    }

    // Secrets are saved only when asked for, and then the file is its owner's only.
    void secrets_data() {
        QTest::addColumn<bool>("include");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("told");
        QTest::newRow("left out") << false << 0644
                                  << "without the code, the PIN and the GPRS password";
        QTest::newRow("included") << true << 0600 << "readable by its owner only";
    }
    void secrets() {
        QFETCH(bool, include);
        QFETCH(int, mode);
        QFETCH(QString, told);
        QTemporaryDir dir;
        Sim sim;
        QVERIFY2(sim.start(dir.path(), "dev", {}), qPrintable(sim.failure));
        const QString path = dir.filePath("p.json");
        QStringList args{"--port", sim.link, "--read-config", path};
        if (include)
            args << "--include-secrets";
        const Outcome o = tool(args);
        QVERIFY2(o.code == 0, qPrintable(o.all()));
        QVERIFY2(o.err.contains(told.toUtf8()), o.err.constData());
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), mode);
        const ProfileLoad load = loadProfile(path);
        QVERIFY2(load.profile, qPrintable(load.message(path)));
        QCOMPARE(hasSecrets(*load.profile), include);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll().contains("\"1111\""), include);  // the simulator's PIN
        QVERIFY(load.profile->settings[settingsFieldIndex("NAME")].has_value());
    }

    // Nothing that changes the device goes out: a dry run, a run nobody confirmed, and every kind
    // of bad profile file (refused before the port is even opened).
    void sendsNothing_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("said");
        QTest::addColumn<bool>("opens");
        auto settings = [](const QByteArray& body) {
            return "{\"formatVersion\": 1, \"settings\": {" + body + "}}";
        };
        QTest::newRow("dry run") << changedProfile() << QStringList{"--dry-run"} << 0
                                 << QString("dry run: %1 command(s) not sent").arg(kChangedCommands)
                                 << true;
        QTest::newRow("no --yes, no terminal")
            << changedProfile() << QStringList{} << 1 << "pass --yes" << true;
        QTest::newRow("not JSON") << QByteArray("name=Pump") << QStringList{} << 2 << "p.json"
                                  << false;
        QTest::newRow("wrong version") << QByteArray("{\"formatVersion\": 7}") << QStringList{} << 2
                                       << "formatVersion" << false;
        QTest::newRow("unknown field")
            << settings("\"COLOUR\": \"red\"") << QStringList{} << 2 << "COLOUR" << false;
        QTest::newRow("over capacity") << settings("\"NAME\": \"" + QByteArray(40, 'n') + "\"")
                                       << QStringList{} << 2 << "NAME" << false;
        QTest::newRow("line break")
            << settings("\"NAME\": \"a\\r\\nsetread\"") << QStringList{} << 2 << "NAME" << false;
        // The GPRS access is kept in 30 bytes, quotes and commas included: these take 34.
        QTest::newRow("GPRS access over its field")
            << settings(
                   "\"GPRSAPN\": {\"apn\": \"iot.provider\", \"user\": \"pumpuser\", "
                   "\"password\": \"s3cret\"}")
            << QStringList{} << 2 << "GPRSAPN: APN, user name and password take 34 bytes" << false;
        QTest::newRow("slot out of range")
            << QByteArray(
                   "{\"formatVersion\": 1, \"numbers\": [{\"slot\": 100, \"number\": \"+1\"}]}")
            << QStringList{} << 2 << "100" << false;
    }
    void sendsNothing() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, extra);
        QFETCH(int, code);
        QFETCH(QString, said);
        QFETCH(bool, opens);
        QTemporaryDir dir;
        Sim sim;
        QVERIFY2(sim.start(dir.path(), "dev", {}), qPrintable(sim.failure));
        const QString path = dir.filePath("p.json");
        QVERIFY(writeFile(path, file));
        const Outcome o = tool(QStringList{"--port", sim.link, "--apply-config", path} + extra);
        QVERIFY2(o.code == code, qPrintable(o.all()));
        QVERIFY2(o.all().contains(said), qPrintable(o.all()));
        QCOMPARE(sim.settingCommands(), QStringList());
        QCOMPARE(sim.opened(), opens);
    }

    // A dry run lists the commands it would send, in the order they would go out, each once.
    // Fields sent together (the APN and the user name) show the one line built from the final
    // values, never two lines that contradict each other; in JSON a field that is the same
    // carries no command.
    void dryRunListsItsCommands_data() {
        QTest::addColumn<bool>("json");
        QTest::newRow("text") << false;
        QTest::newRow("JSON") << true;
    }
    void dryRunListsItsCommands() {
        QFETCH(bool, json);
        QTemporaryDir dir;
        Sim sim;
        QVERIFY2(sim.start(dir.path(), "dev", {}), qPrintable(sim.failure));
        const QString path = dir.filePath("p.json");
        QVERIFY(writeFile(path,
                          "{\"formatVersion\": 1, \"settings\": {\"NAME\": \"Velkor\", "
                          "\"HTTPURL\": \"http://x.example/y\", \"GPRSAPN\": {\"apn\": "
                          "\"iot.example\", \"user\": \"tank\"}}}"));
        QStringList args{"--port", sim.link, "--apply-config", path, "--dry-run"};
        if (json)
            args.append("--json");
        const Outcome o = tool(args);
        QVERIFY2(o.code == 0, qPrintable(o.all()));
        const QString access = QStringLiteral("gprsapn=\"iot.example\",\"tank\",\"\"");
        const QStringList commands{access, QStringLiteral("httpurl=http://x.example/y")};
        for (const char* contradiction :
             {"gprsapn=\"iot.example\",\"\",\"\"", "gprsapn=\"internet\",\"tank\""})
            QVERIFY2(!o.all().contains(
                         QString::fromUtf8(contradiction).replace("\"", json ? "\\\"" : "\"")),
                     qPrintable(o.all()));
        QCOMPARE(sim.settingCommands(), QStringList());
        if (!json) {
            const QStringList lines = QString::fromUtf8(o.out).split(QLatin1Char('\n'));
            const qsizetype head = lines.indexOf(
                QStringLiteral("dry run: the command(s) that would be sent, in order:"));
            QVERIFY2(head >= 0, o.out.constData());
            QCOMPARE(lines.mid(head + 1, commands.size() + 1),
                     (QStringList{"  " + commands[0], "  " + commands[1],
                                  QStringLiteral("dry run: 2 command(s) not sent")}));
            // The APN's row and the user name's show the same line.
            for (const QString& line : lines)
                if (line.startsWith(QStringLiteral("GPRSAPN apn")) ||
                    line.startsWith(QStringLiteral("GPRSAPN user")))
                    QVERIFY2(line.endsWith(QStringLiteral("-> ") + access), qPrintable(line));
            return;
        }
        const QJsonObject report = QJsonDocument::fromJson(o.out).object();
        QCOMPARE(report.value("commands").toArray().toVariantList(), QVariant(commands).toList());
        QCOMPARE(report.value("planned").toInt(), 2);
        int withCommand = 0;
        for (const QJsonValue& v : report.value("rows").toArray()) {
            const QJsonObject row = v.toObject();
            const bool differs = row.value("state").toString() == QLatin1String("differs");
            QVERIFY2(row.contains("command") == differs, qPrintable(row.value("field").toString()));
            if (row.value("field").toString().startsWith(QStringLiteral("GPRSAPN")) && differs)
                QCOMPARE(row.value("command").toString(), access);
            withCommand += row.contains("command") ? 1 : 0;
        }
        QCOMPARE(withCommand, 3);  // the APN, the user name and the URL
    }

    // A device that goes away while the commands go out: the run stops, says how many went out,
    // and reports nothing as applied. The simulator's line is slow (1200 baud): its read takes
    // about 4 s and the answers to the apply about 7 s more; it vanishes half-way through them.
    void vanishMidApply() {
        QTemporaryDir dir;
        Sim sim;
        QVERIFY2(sim.start(dir.path(), "dev", {"--baud", "1200", "--vanish-after", "7"}),
                 qPrintable(sim.failure));
        const QString path = dir.filePath("p.json");
        QVERIFY(writeFile(path, changedProfile()));
        const Outcome o = tool({"--port", sim.link, "--apply-config", path, "--yes", "--json"});
        QVERIFY2(o.code == 4, qPrintable(o.all()));
        const QJsonObject report = QJsonDocument::fromJson(o.out).object();
        QCOMPARE(report.value("ok").toBool(true), false);
        QVERIFY2(report.value("error").toString().contains("went away"), o.out.constData());
        QVERIFY2(!report.contains("fields"), o.out.constData());  // nothing claimed as applied
        const int sent = report.value("sent").toInt(-1);
        QVERIFY2(sent > 0 && sent < kChangedCommands, o.out.constData());
        // Every command the link wrote counts as sent, the one in flight too (which the device
        // may have gone before reading); the device answered each of those before it.
        const qsizetype received = sim.settingCommands().size();
        QVERIFY2(received == sent || received == sent - 1,
                 qPrintable(QStringLiteral("sent %1, received %2").arg(sent).arg(received)));
        const qsizetype answered = report.value("answered").toArray().size();
        QVERIFY2(answered >= sent - 1 && answered <= received, o.out.constData());
    }

    // The ways to give the login code without the process list showing it: the first of
    // --code-file, --code and VELKOR_CODE is taken. A code file others may read or change, one
    // that is not a file, and an empty code are refused before the port is opened.
    void codeSources_data() {
        QTest::addColumn<QString>("kind");  // of --code-file: "" none, file, absent, pipe, folder
        QTest::addColumn<QByteArray>("file");   // the file's content
        QTest::addColumn<int>("mode");          // the file's permissions
        QTest::addColumn<QString>("option");    // --code's value; empty: none
        QTest::addColumn<QString>("variable");  // VELKOR_CODE; null: not set
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("said");
        const QString none;
        const QString taken = "answering the login prompt", refused = "did not accept the code",
                      owner = "chmod 600", empty = "The code is empty.";
        QTest::newRow("file") << "file" << QByteArray("7391\n") << 0600 << "" << none << 0 << taken;
        QTest::newRow("file: CRLF, a second line")
            << "file" << QByteArray("7391\r\nmore\n") << 0600 << "" << none << 0 << taken;
        QTest::newRow("file: no line end, read-only")
            << "file" << QByteArray("7391") << 0400 << "" << none << 0 << taken;
        QTest::newRow("environment") << "" << QByteArray() << 0 << ""
                                     << "7391" << 0 << taken;
        QTest::newRow("file before --code")
            << "file" << QByteArray("7391\n") << 0600 << "1111" << none << 0 << taken;
        QTest::newRow("file before environment") << "file" << QByteArray("7391\n") << 0600 << ""
                                                 << "1111" << 0 << taken;
        QTest::newRow("--code before environment") << "" << QByteArray() << 0 << "7391"
                                                   << "1111" << 0 << taken;
        QTest::newRow("wrong file, right --code and environment")
            << "file" << QByteArray("1111\n") << 0600 << "7391"
            << "7391" << 4 << refused;
        QTest::newRow("wrong --code, right environment") << "" << QByteArray() << 0 << "1111"
                                                         << "7391" << 4 << refused;
        QTest::newRow("file readable by the group")
            << "file" << QByteArray("7391\n") << 0640 << "" << none << 1 << owner;
        QTest::newRow("file readable by others")
            << "file" << QByteArray("7391\n") << 0604 << "" << none << 1 << owner;
        QTest::newRow("file writable by the group")
            << "file" << QByteArray("7391\n") << 0620 << "" << none << 1 << owner;
        QTest::newRow("empty file") << "file" << QByteArray() << 0600 << "" << none << 1 << empty;
        QTest::newRow("empty first line")
            << "file" << QByteArray("\n7391\n") << 0600 << "" << none << 1 << empty;
        QTest::newRow("missing file")
            << "absent" << QByteArray() << 0 << "7391" << none << 1 << "cannot take the code from";
        QTest::newRow("pipe") << "pipe" << QByteArray() << 0 << "" << none << 1
                              << "not a file but a pipe";
        QTest::newRow("folder") << "folder" << QByteArray() << 0 << "" << none << 1
                                << "cannot take the code from";
        QTest::newRow("empty environment") << "" << QByteArray() << 0 << ""
                                           << "" << 1 << empty;
    }
    void codeSources() {
        QFETCH(QString, kind);
        QFETCH(QByteArray, file);
        QFETCH(int, mode);
        QFETCH(QString, option);
        QFETCH(QString, variable);
        QFETCH(int, code);
        QFETCH(QString, said);
        QTemporaryDir dir;
        Sim sim;
        QVERIFY2(sim.start(dir.path(), "dev", {"--code", "7391"}), qPrintable(sim.failure));
        const QString path = dir.filePath("code.txt");
        const QByteArray native = QFile::encodeName(path);
        if (kind == "file") {
            QVERIFY(writeFile(path, file));
            QCOMPARE(::chmod(native.constData(), mode_t(mode)), 0);
        } else if (kind == "pipe") {
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        } else if (kind == "folder") {
            QVERIFY(QDir(dir.path()).mkdir("code.txt"));
        }
        QStringList args{"--port", sim.link, "--read-config", dir.filePath("p.json")};
        if (!kind.isEmpty())
            args << "--code-file" << path;
        args << codeArgs(option);
        QMap<QString, QString> env;
        if (!variable.isNull())
            env.insert("VELKOR_CODE", variable);
        const Outcome o = tool(args, 60000, env);
        QVERIFY2(o.code == code, qPrintable(QStringLiteral("exit %1: ").arg(o.code) + o.all()));
        QVERIFY2(o.all().contains(said), qPrintable(o.all()));
        QCOMPARE(sim.opened(), code != 1);
        // What every user sees of the run: the code given by file or environment is in neither
        // its arguments nor what it printed.
        if (option.isEmpty()) {
            QVERIFY(!args.join(' ').contains("7391"));
            QVERIFY2(!o.all().contains("7391"), qPrintable(o.all()));
        }
    }

    // No code given, standard input a terminal: the code is typed there and the terminal does not
    // show it. Its echo is back on however the question ends, Ctrl+C included.
    void codeOnTerminal_data() {
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<int>("code");  // -1: ended by a signal
        QTest::addColumn<QString>("said");
        QTest::newRow("the code") << QByteArray("7391\n") << 0 << "answering the login prompt";
        QTest::newRow("a wrong code") << QByteArray("1111\n") << 4 << "did not accept the code";
        QTest::newRow("end of input (Ctrl+D)") << QByteArray("\x04") << 4 << "--code-file";
        QTest::newRow("Ctrl+C") << QByteArray("\x03") << -1 << "";
    }
    void codeOnTerminal() {
        QFETCH(QByteArray, typed);
        QFETCH(int, code);
        QFETCH(QString, said);
        QTemporaryDir dir;
        Sim sim;
        QVERIFY2(sim.start(dir.path(), "dev", {"--code", "7391"}), qPrintable(sim.failure));
        int master = -1, slave = -1;
        QCOMPARE(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
        const auto closeBoth = qScopeGuard([&] {
            ::close(master);
            ::close(slave);
        });
        ::fcntl(master, F_SETFD, FD_CLOEXEC);
        QVERIFY(echoes(slave));

        QProcess p;
        p.setProcessEnvironment(toolEnvironment());
        // The terminal is the program's controlling terminal and its standard input.
        p.setChildProcessModifier([slave] {
            ::setsid();
            ::ioctl(slave, TIOCSCTTY, 0);
            ::dup2(slave, STDIN_FILENO);
        });
        p.start(QStringLiteral(VELKORTOOLS_PATH),
                {"--port", sim.link, "--read-config", dir.filePath("p.json")});
        QVERIFY(p.waitForStarted());
        const auto stop = qScopeGuard([&] {
            if (p.state() != QProcess::NotRunning) {
                p.kill();
                p.waitForFinished(3000);
            }
        });

        // The question, then what the user types.
        QByteArray received;
        const QDeadlineTimer deadline(30000);
        while (!received.contains("Authorization code for") && !deadline.hasExpired()) {
            pollfd in{master, POLLIN, 0};
            if (::poll(&in, 1, 200) == 1)
                received += drain(master);
        }
        QVERIFY2(received.contains("Authorization code for " + sim.link.toUtf8()),
                 received.constData());
        QVERIFY(!echoes(slave));
        QCOMPARE(::write(master, typed.constData(), size_t(typed.size())), ssize_t(typed.size()));

        QVERIFY(p.waitForFinished(60000));
        received += drain(master);
        const QString all = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
        if (code < 0) {
            QCOMPARE(p.exitStatus(), QProcess::CrashExit);
        } else {
            QCOMPARE(p.exitStatus(), QProcess::NormalExit);
            QVERIFY2(p.exitCode() == code,
                     qPrintable(QStringLiteral("exit %1: ").arg(p.exitCode()) + all));
        }
        QVERIFY2(all.contains(said), qPrintable(all));
        QVERIFY2(!received.contains(typed.left(4)), received.constData());
        QVERIFY(echoes(slave));
    }

    // The exit status tells a script what happened.
    void exitCodes_data() {
        QTest::addColumn<QStringList>("simArgs");  // empty: no simulator; "pty": a silent line
        QTest::addColumn<QStringList>("args");     // PORT and FILE are replaced
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("said");
        const QByteArray name = "{\"formatVersion\": 1, \"settings\": {\"NAME\": \"Velkor\"}}";
        const QByteArray badVin =
            "{\"formatVersion\": 1, \"settings\": {\"VIN_COMPARE\": \"abc\"}}";
        const QStringList sim{"--seed", "4"};
        QTest::newRow("compare, same") << sim << QStringList{"--port", "PORT", "--compare", "FILE"}
                                       << name << 0 << "0 settable field(s) differ";
        QTest::newRow("compare, differs")
            << sim << QStringList{"--port", "PORT", "--compare", "FILE"} << changedProfile() << 3
            << QString("%1 settable field(s) differ").arg(kChangedItems);
        QTest::newRow("apply, not taken")
            << sim << QStringList{"--port", "PORT", "--apply-config", "FILE", "--yes"} << badVin
            << 3 << "still different: device \"11.5\", profile \"abc\"";
        // A device whose record keeps 16 bytes of the name: the profile's 18 pass the checks, the
        // device stores them cut, and the read-back says so.
        QTest::newRow("apply, cut by the device")
            << QStringList{"--seed", "4", "--capacity", "NAME=16"}
            << QStringList{"--port", "PORT", "--apply-config", "FILE", "--yes"}
            << QByteArray(
                   "{\"formatVersion\": 1, \"settings\": {\"NAME\": \"Pump station north\"}}")
            << 3 << "still different: device \"Pump station nor\", profile \"Pump station north\"";
        QTest::newRow("no action")
            << sim << QStringList{"--port", "PORT"} << QByteArray() << 1 << "give one of";
        QTest::newRow("two actions")
            << sim << QStringList{"--port", "PORT", "--compare", "FILE", "--read-config", "FILE"}
            << name << 1 << "give one of";
        QTest::newRow("no port") << sim << QStringList{"--compare", "FILE"} << name << 1
                                 << "--port";
        QTest::newRow("--yes without apply")
            << sim << QStringList{"--port", "PORT", "--read-config", "FILE", "--yes"}
            << QByteArray() << 1 << "--apply-config";
        QTest::newRow("missing file") << sim << QStringList{"--port", "PORT", "--compare", "NOFILE"}
                                      << QByteArray() << 2 << "NOFILE";
        QTest::newRow("file not writable")
            << sim << QStringList{"--port", "PORT", "--read-config", "NODIR/p.json"} << QByteArray()
            << 2 << "NODIR";
        QTest::newRow("no such port")
            << QStringList{} << QStringList{"--port", "PORT", "--compare", "FILE"} << name << 4
            << "Could not open device PORT. There is no such device";
        QTest::newRow("login, no code")
            << QStringList{"--code", "1234"} << QStringList{"--port", "PORT", "--compare", "FILE"}
            << name << 4 << "--code";
        QTest::newRow("login, wrong code")
            << QStringList{"--code", "1234"}
            << QStringList{"--port", "PORT", "--compare", "FILE", "--code", "9999"} << name << 4
            << "did not accept the code";
        QTest::newRow("silent device")
            << QStringList{"pty"} << QStringList{"--port", "PORT", "--compare", "FILE"} << name << 4
            << "did not answer";
    }
    void exitCodes() {
        QFETCH(QStringList, simArgs);
        QFETCH(QStringList, args);
        QFETCH(QByteArray, file);
        QFETCH(int, code);
        QFETCH(QString, said);
        QTemporaryDir dir;
        Sim sim;
        QString port = dir.filePath("absent");
        int master = -1, slave = -1;
        if (simArgs == QStringList{"pty"}) {
            char name[256];
            QCOMPARE(::openpty(&master, &slave, name, nullptr, nullptr), 0);
            port = QString::fromLocal8Bit(name);
        } else if (!simArgs.isEmpty()) {
            QVERIFY2(sim.start(dir.path(), "dev", simArgs), qPrintable(sim.failure));
            port = sim.link;
        }
        const QString path = dir.filePath("p.json");
        if (!file.isEmpty())
            QVERIFY(writeFile(path, file));
        for (QString& a : args) {
            a.replace("NOFILE", dir.filePath("absent.json"))
                .replace("NODIR", dir.filePath("absent"))
                .replace("FILE", path)
                .replace("PORT", port);
        }
        said.replace("NOFILE", dir.filePath("absent.json"))
            .replace("NODIR", dir.filePath("absent"))
            .replace("PORT", port);
        const Outcome o = tool(args);
        if (master >= 0) {
            ::close(master);
            ::close(slave);
        }
        QVERIFY2(o.code == code, qPrintable(QStringLiteral("exit %1: ").arg(o.code) + o.all()));
        QVERIFY2(o.all().contains(said), qPrintable(o.all()));
    }

    // A device that talks without end (about 800 KB/s of junk) and never answers: every read of
    // the command line ends within its bound, not renewed by the junk, and says what happened (the
    // device sent bytes, none of them the answer), not that the device was silent. The read
    // before a compare or a save, and the read-back of an apply whose device answered the read
    // before it.
    void floodingDevice_data() {
        QTest::addColumn<QStringList>("args");   // PORT and FILE are replaced
        QTest::addColumn<bool>("answersFirst");  // the simulator answers until the first change
        QTest::newRow("compare") << QStringList{"--port", "PORT", "--compare", "FILE"} << false;
        QTest::newRow("read-config")
            << QStringList{"--port", "PORT", "--read-config", "OUT"} << false;
        QTest::newRow("apply's read-back")
            << QStringList{"--port", "PORT", "--apply-config", "FILE", "--yes", "--audit", "AUDIT"}
            << true;
    }
    void floodingDevice() {
        QFETCH(QStringList, args);
        QFETCH(bool, answersFirst);
        QTemporaryDir dir;
        Sim sim;
        if (answersFirst)
            QVERIFY2(sim.start(dir.path(), "dev", {"--seed", "4"}), qPrintable(sim.failure));
        PtyPair pty;
        QVERIFY(pty.ok());
        const QString path = dir.filePath("p.json");
        QVERIFY(writeFile(path, "{\"formatVersion\": 1, \"settings\": {\"NAME\": \"Flooded 1\"}}"));
        for (QString& a : args)
            a.replace("PORT", pty.slavePath())
                .replace("FILE", path)
                .replace("OUT", dir.filePath("out.json"))
                .replace("AUDIT", dir.filePath("audit.jsonl"));
        FloodingDevice device(pty.masterFd(), 800 * 1000, answersFirst ? sim.path : QString());
        // Well within the 60 s the two tries took when each byte renewed the patience.
        const Outcome o = tool(args, 30000);
        QVERIFY2(o.code == 4, qPrintable(QStringLiteral("exit %1: ").arg(o.code) + o.all()));
        QVERIFY(device.flooding());
        QVERIFY2(o.all().contains("did not answer \"setread\" and \"numread=1\"") &&
                     o.all().contains("bytes, none of them the answer") &&
                     !o.all().contains("silent"),
                 qPrintable(o.all()));
        QVERIFY(!QFile::exists(dir.filePath("out.json")));
        if (answersFirst)
            QCOMPARE(sim.settingCommands(), QStringList{"name=Flooded 1"});
    }

    // What the reports print: a secret another field's command carries is masked, a field that
    // cannot be applied is named on standard output, and no control character from a file
    // reaches the terminal raw. `setup`, when given, is applied to the device first.
    void printedReports_data() {
        QTest::addColumn<QByteArray>("setup");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("args");  // after --port PORT; FILE is replaced
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("onStdout");
        QTest::addColumn<QStringList>("nowhere");  // in neither stream
        auto settings = [](const QByteArray& body) {
            return "{\"formatVersion\": 1, \"settings\": {" + body + "}}";
        };
        const QByteArray password = settings(
            "\"GPRSAPN\": {\"apn\": \"internet\", \"user\": \"\", \"password\": \"Hunter2pw\"}");
        const QByteArray otherApn =
            settings("\"GPRSAPN\": {\"apn\": \"other.apn\", \"user\": \"\"}");
        const QByteArray badCall = settings("\"CALL_FUNCTION\": \"reboot=9,t3\"");
        const QString masked = "gprsapn=\"other.apn\",\"\",(secret)";
        QTest::newRow("compare: the APN's command")
            << password << otherApn << QStringList{"--compare", "FILE"} << 3 << QStringList{masked}
            << QStringList{"Hunter2pw"};
        QTest::newRow("dry run: the APN's command")
            << password << otherApn << QStringList{"--apply-config", "FILE", "--dry-run"} << 0
            << QStringList{masked, "dry run: 1 command(s) not sent"} << QStringList{"Hunter2pw"};
        QTest::newRow("dry run, JSON: the APN's command")
            << password << otherApn << QStringList{"--apply-config", "FILE", "--dry-run", "--json"}
            << 0 << QStringList{"gprsapn=\\\"other.apn\\\",\\\"\\\",(secret)"}
            << QStringList{"Hunter2pw"};
        QTest::newRow("dry run: a call response no command sets")
            << QByteArray() << badCall << QStringList{"--apply-config", "FILE", "--dry-run"} << 3
            << QStringList{"cannot apply: CALL_FUNCTION: \"reboot=9,t3\" is not an incoming-call",
                           "nothing sent: 1 field(s) cannot be applied"}
            << QStringList{"nothing to change"};
        QTest::newRow("apply: a call response no command sets")
            << QByteArray() << badCall << QStringList{"--apply-config", "FILE", "--yes"} << 3
            << QStringList{"cannot apply: CALL_FUNCTION", "nothing sent: 1 field(s)"}
            << QStringList{"nothing to change"};
        // The device's password with the profile's APN and user name would not fit the field:
        // nothing is sent.
        const QByteArray longPassword = settings(
            "\"GPRSAPN\": {\"apn\": \"internet\", \"user\": \"\", \"password\": \"s3cret\"}");
        const QByteArray longerAccess =
            settings("\"GPRSAPN\": {\"apn\": \"iot.provider\", \"user\": \"pumpuser\"}");
        QTest::newRow("apply: APN and user name with the device's password over the field")
            << longPassword << longerAccess << QStringList{"--apply-config", "FILE", "--yes"} << 3
            << QStringList{"cannot apply: GPRSAPN apn: APN, user name and password together are "
                           "over the field's capacity of 30 bytes",
                           "nothing sent: 2 field(s) cannot be applied"}
            << QStringList{"s3cret", "confirmed"};
        QTest::newRow("NUL in a value")
            << QByteArray() << settings("\"NAME\": \"A\\u0000B\"")
            << QStringList{"--compare", "FILE"} << 2 << QStringList{} << QStringList{};
        QTest::newRow("terminal title in a value")
            << QByteArray() << settings("\"NAME\": \"\\u001b]0;pwned\\u0007\"")
            << QStringList{"--apply-config", "FILE", "--yes"} << 2 << QStringList{}
            << QStringList{"\x1b", "\x07"};
        // A right-to-left override would print what follows it backwards: shown by its number.
        QTest::newRow("right-to-left override in a value")
            << QByteArray() << settings("\"NAME\": \"Dev\\u202e11999\\ud83d\\ude00\"")
            << QStringList{"--compare", "FILE"} << 3
            << QStringList{QString("\"Dev\\u202e11999\U0001F600\"")} << QStringList{"\u202e"};
        QTest::newRow("terminal title in a field's name")
            << QByteArray() << settings("\"\\u001b]0;pwned\\u0007\": \"x\"")
            << QStringList{"--compare", "FILE"} << 2 << QStringList{}
            << QStringList{"\x1b", "\x07"};
    }
    void printedReports() {
        QFETCH(QByteArray, setup);
        QFETCH(QByteArray, file);
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QStringList, onStdout);
        QFETCH(QStringList, nowhere);
        QTemporaryDir dir;
        Sim sim;
        QVERIFY2(sim.start(dir.path(), "dev", {}), qPrintable(sim.failure));
        const QString path = dir.filePath("p.json");
        if (!setup.isEmpty()) {
            QVERIFY(writeFile(path, setup));
            const Outcome o = tool({"--port", sim.link, "--apply-config", path, "--yes"});
            QVERIFY2(o.code == 0, qPrintable(o.all()));
        }
        const qsizetype sentBefore = sim.settingCommands().size();
        QVERIFY(writeFile(path, file));
        for (QString& a : args)
            a.replace("FILE", path);
        const Outcome o = tool(QStringList{"--port", sim.link} + args);
        QVERIFY2(o.code == code, qPrintable(QStringLiteral("exit %1: ").arg(o.code) + o.all()));
        for (const QString& part : onStdout)
            QVERIFY2(QString::fromUtf8(o.out).contains(part), qPrintable(o.all()));
        for (const QString& part : nowhere)
            QVERIFY2(!o.all().contains(part), qPrintable(o.all()));
        if (code != 0 || args.contains("--dry-run") || args.contains("--compare"))
            QCOMPARE(sim.settingCommands().size(), sentBefore);
        if (code == 2)  // a file refused: the message names the field, escaped
            QVERIFY2(o.err.contains("a control character") || o.err.contains("unknown field"),
                     o.err.constData());
    }
};

QTEST_GUILESS_MAIN(ProfileCliTest)
#include "test_profilecli.moc"
