#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

#include "app/formprogram.h"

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
    QCoreApplication::setApplicationName(QStringLiteral("velkortools"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELKOR_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Configures and watches a Velkor GSM input/output controller over its USB serial line."));
    const QCommandLineOption helpOption({QStringLiteral("h"), QStringLiteral("help")},
                                        QStringLiteral("Show this help and exit."));
    parser.addOption(helpOption);
    const QCommandLineOption versionOption({QStringLiteral("v"), QStringLiteral("version")},
                                           QStringLiteral("Show the version and exit."));
    parser.addOption(versionOption);

    // Help, version and a missing display are answered by a window-less application, so that
    // they work over SSH. Qt's GUI options are not known here; the full check of the command
    // line comes once the GUI application has taken those out.
    {
        QCoreApplication console(argc, argv);
        parser.parse(QCoreApplication::arguments());
        if (parser.isSet(helpOption)) {
            std::fputs(qPrintable(parser.helpText()), stdout);
            return 0;
        }
        if (parser.isSet(versionOption)) {
            std::printf("velkortools %s\n", VELKOR_VERSION);
            return 0;
        }
        if (!platformNamed(QCoreApplication::arguments())) {
            std::fputs(
                "velkortools: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are "
                "not set); start it in a desktop session or over ssh -X\n",
                stderr);
            return 1;
        }
    }

    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("VelkorTools"));
    parser.process(app);

    TFormProgram window;
    FormProgram = &window;
    window.show();
    const int code = QApplication::exec();
    FormProgram = nullptr;
    return code;
}
