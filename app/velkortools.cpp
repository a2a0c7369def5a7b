// The program: its command line, answered without any of the graphical libraries, and the
// window, run from the window's library (app/windowlibrary.h) when the command line asks for no
// action.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/fleet.h"
#include "app/profilecli.h"
#include "app/scriptcli.h"
#include "app/translations.h"
#include "app/windowlibrary.h"
#include "link/link.h"

namespace {

// The window needs a platform to show on: an X or Wayland display, or one named explicitly
// (QT_QPA_PLATFORM, or Qt's own -platform and -display options). Without any Qt aborts with
// a plugin message, so this is checked before the application object exists.
bool platformNamed(const QStringList& arguments) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(name)) {
            return true;
        }
    }
    for (const QString& argument : arguments) {
        for (const char* option : {"-platform", "--platform", "-display", "--display"}) {
            if (argument == QLatin1String(option)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    // A pipe whose reader went away is an error of the write to it (a recording stops and says
    // why), never a signal that ends the program with the log unsaved.
    std::signal(SIGPIPE, SIG_IGN);
    QCoreApplication::setApplicationName(QStringLiteral("velkortools"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELKOR_VERSION));

    QCommandLineParser parser;
    // Help, version and a missing display are answered by a window-less application, so that
    // they work over SSH. Qt's GUI options are not known here; the full check of the command
    // line comes once the GUI application has taken those out.
    {
        // A report is drawn (its fonts, a PDF) without a window, by the window's library: the
        // one command-line action that loads it. A fleet's own program draws nothing.
        const auto given = [&](const char* option) {
            const size_t length = std::strlen(option);
            return std::any_of(argv + 1, argv + argc, [&](const char* a) {
                return std::strncmp(a, option, length) == 0 &&
                       (a[length] == '\0' || a[length] == '=');
            });
        };
        const bool drawing = given("--report") && !given("--fleet") && !given("--jobs");
        const windowlibrary::Entries* drawer = drawing ? windowlibrary::entries() : nullptr;
        if (drawing && !drawer)
            return 1;
        const std::unique_ptr<QCoreApplication> application(
            drawer ? drawer->drawingApplication(argc, argv) : new QCoreApplication(argc, argv));
        QCoreApplication& console = *application;
        installTranslations(&console);
        // The texts of --help are translated, so they are made once the application (and with it
        // the translator) is there.
        parser.setApplicationDescription(
            QCoreApplication::translate("Main",
                                        "Configures and watches a Velkor GSM input/output "
                                        "controller over its USB serial line."));
        const QCommandLineOption helpOption(
            {QStringLiteral("h"), QStringLiteral("help")},
            QCoreApplication::translate("Main", "Show this help and exit."));
        parser.addOption(helpOption);
        const QCommandLineOption versionOption(
            {QStringLiteral("v"), QStringLiteral("version")},
            QCoreApplication::translate("Main", "Show the version and exit."));
        parser.addOption(versionOption);
        profilecli::addOptions(parser);
        scriptcli::addOptions(parser);

        parser.parse(QCoreApplication::arguments());
        if (parser.isSet(helpOption)) {
            std::fputs(qPrintable(parser.helpText()), stdout);
            return 0;
        }
        if (parser.isSet(versionOption)) {
            std::printf("velkortools %s\n", VELKOR_VERSION);
            return 0;
        }
        // The authorities for TLS ports are read before anything starts, the window too: a pipe
        // that no program writes would hold every open of a TLS port, a device such as /dev/zero
        // would be read without end.
        // An empty value names none: the system's authorities alone.
        if (!parser.value(QStringLiteral("ca")).isEmpty()) {
            if (const QString why = Link::readCaFile(parser.value(QStringLiteral("ca")));
                !why.isEmpty()) {
                std::fprintf(stderr, "velkortools: %s\n", qPrintable(why));
                return profilecli::Usage;
            }
        }
        // A script, and the profile actions, talk to the device without a window.
        if (scriptcli::requested(parser))
            return scriptcli::run(parser);
        if (profilecli::requested(parser)) {
            if (!parser.unknownOptionNames().isEmpty() || !parser.positionalArguments().isEmpty()) {
                //: %1 is the option or argument as it was given.
                std::fprintf(stderr, "velkortools: %s\n",
                             qPrintable(QCoreApplication::translate(
                                            "Main", "unknown option or argument %1 (see --help)")
                                            .arg(parser.unknownOptionNames().isEmpty()
                                                     ? parser.positionalArguments().first()
                                                     : parser.unknownOptionNames().first())));
                return profilecli::Usage;
            }
            return fleet::requested(parser) ? fleet::run(parser) : profilecli::run(parser);
        }
        if (!platformNamed(QCoreApplication::arguments())) {
            //: DISPLAY and WAYLAND_DISPLAY are environment variables, "ssh -X" a command: they
            //: stay as they are.
            std::fprintf(stderr, "velkortools: %s\n",
                         qPrintable(QCoreApplication::translate(
                             "Main",
                             "no display to open the window on (DISPLAY and "
                             "WAYLAND_DISPLAY are not set); start it in a desktop "
                             "session or over ssh -X")));
            return 1;
        }
        // Loaded while the application is there, so that a failure is said in the user's
        // language.
        if (!windowlibrary::entries())
            return 1;
    }
    return windowlibrary::entries()->runWindow(argc, argv, parser);
}
