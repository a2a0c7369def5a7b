#pragma once

#include <QCommandLineParser>

// Working a list of devices at once from the command line: each device is worked by a program
// of its own (this one, with --port), so a slow or failing device keeps no other waiting, and
// each result is printed as it comes.
namespace fleet {

// Runs --fleet FILE with the action the command line asks for. Returns the exit status
// (profilecli::Status): Done only when every device is.
int run(const QCommandLineParser& parser);

}  // namespace fleet
