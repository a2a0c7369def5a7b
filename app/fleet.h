#pragma once

#include <QCommandLineParser>

// Working a list of devices at once from the command line: each device is worked by a program
// of its own (this one, with --port), so a slow or failing device keeps no other waiting, and
// each result is printed as it comes.
namespace fleet {

// True when the command line asks for a fleet (--fleet, or --jobs without it, which run() refuses).
bool requested(const QCommandLineParser& parser);

// Runs --fleet FILE with the action the command line asks for. Returns the exit status
// (profilecli::Status): Done only when every device is.
int run(const QCommandLineParser& parser);

}  // namespace fleet
