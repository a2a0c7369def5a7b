#pragma once

#include <QCommandLineParser>

// The command line's scripts: velkortools --port P --script FILE [-- ARG...] runs a Lua script
// against the device without a display. What the script prints goes to stdout, what goes wrong
// to stderr.
namespace scriptcli {

// Exit statuses besides the script's own exit(): 0 when it ends, as profilecli's for the rest.
enum Status {
    Done = 0,
    Usage = 1,        // bad options, or a login code that cannot be used
    CannotRun = 2,    // the script cannot be read, has a syntax or run-time error, or was stopped
    DeviceFault = 4,  // the device cannot be opened, went away, does not answer or refuses the code
};

void addOptions(QCommandLineParser& parser);

// True when the command line asks for a script.
bool requested(const QCommandLineParser& parser);

// Runs the script on the device of --port; needs a QCoreApplication. Returns the exit status.
int run(const QCommandLineParser& parser);

}  // namespace scriptcli
