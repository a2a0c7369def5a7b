#include "app/scriptcli.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <cstdio>

#include "app/profilecli.h"
#include "device/auditlog.h"
#include "device/devicesession.h"
#include "device/scriptengine.h"
#include "link/error.h"
#include "protocol/profileapply.h"

namespace scriptcli {

namespace {

const QCommandLineOption kScript(QStringLiteral("script"));

void write(std::FILE* stream, const QByteArray& bytes) {
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

// A message on stderr; what it quotes from a file or a device may hold control characters,
// shown escaped rather than given to the terminal.
void say(const QString& text) {
    write(stderr, "velkortools: " + protocol::escapedControls(text, true).toUtf8() + '\n');
}

int usage(const QString& message) {
    //: %1 is what is wrong with the command line.
    say(QCoreApplication::translate("ProfileCli", "%1 (see --help)").arg(message));
    return Usage;
}

}  // namespace

void addOptions(QCommandLineParser& parser) {
    QCommandLineOption option(kScript);
    //: FILE is the value name of the option, and should read as it is translated; the option
    //: names stay as they are.
    option.setDescription(QCoreApplication::translate(
        "ScriptCli",
        "Run the Lua script FILE against the device of --port; the arguments after -- are its "
        "arg table. The exit status is the script's own exit(), 0 when it ends, 2 when it "
        "cannot be run, 4 when the device fails."));
    //: The value of --script in --help: a Lua script.
    option.setValueName(QCoreApplication::translate("ScriptCli", "FILE"));
    parser.addOption(option);
}

bool requested(const QCommandLineParser& parser) {
    return parser.isSet(kScript);
}

int run(const QCommandLineParser& parser) {
    if (!parser.unknownOptionNames().isEmpty())
        //: %1 is the option as it was given.
        return usage(QCoreApplication::translate("ScriptCli", "unknown option %1")
                         .arg(parser.unknownOptionNames().first()));
    for (const char* other : {"read-config", "compare", "apply-config", "dry-run", "yes", "json",
                              "include-secrets", "fleet", "jobs"}) {
        if (parser.isSet(QLatin1String(other)))
            //: %1 is an option name, which stays as it is.
            return usage(QCoreApplication::translate("ScriptCli", "--%1 does not go with --script")
                             .arg(QLatin1String(other)));
    }
    const QString port = parser.value(QStringLiteral("port"));
    if (port.isEmpty())
        //: PATH is the value name of --port in --help, and should read as it is translated.
        return usage(QCoreApplication::translate("ProfileCli",
                                                 "--port PATH names the device's serial line"));
    QByteArray code;
    if (const int status = profilecli::takeCode(parser, &code); status != profilecli::Done)
        return status;
    if (parser.isSet(QStringLiteral("audit")))
        auditlog::setPath(parser.value(QStringLiteral("audit")));

    DeviceSession session;
    if (parser.isSet(QStringLiteral("ca")))
        session.link().setCaFile(parser.value(QStringLiteral("ca")));
    ScriptEngine engine(session);
    engine.setCode(code);
    if (code.isEmpty())
        engine.setCodeSource([port] { return profilecli::askCode(port); });
    //: FILE is the value name of --code-file in --help, and should read as it is
    //: translated; VELKOR_CODE is an environment variable and stays as it is.
    engine.setLoginHint(QCoreApplication::translate(
        "ProfileCli",
        "The device asks for its authorization code; give it with "
        "--code-file FILE or VELKOR_CODE, or run on a terminal to type it."));
    QObject::connect(&engine, &ScriptEngine::printed,
                     [](const QByteArray& text) { write(stdout, text + '\n'); });

    // A script that cannot be run does not open the device.
    QString error;
    if (!engine.start(parser.value(kScript), parser.positionalArguments(), &error)) {
        say(error);
        return CannotRun;
    }
    try {
        session.open(port);
    } catch (const VelkorError& e) {
        say(e.oneLine());
        return DeviceFault;
    }
    ScriptEngine::Result result;
    QEventLoop loop;
    QObject::connect(&engine, &ScriptEngine::finished, &loop, [&](const ScriptEngine::Result& r) {
        result = r;
        loop.quit();
    });
    loop.exec();
    session.close();
    switch (result.end) {
        case ScriptEngine::End::Finished:
            return Done;
        case ScriptEngine::End::Exited:
            return result.exitCode;
        case ScriptEngine::End::DeviceFault:
            say(result.message);
            return DeviceFault;
        case ScriptEngine::End::Failed:
        case ScriptEngine::End::Stopped:
            break;
    }
    say(result.message);
    return CannotRun;
}

}  // namespace scriptcli
