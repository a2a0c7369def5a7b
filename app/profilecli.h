#pragma once

#include <QByteArray>
#include <QCommandLineParser>
#include <QString>

// The command-line mode: reading a device's configuration into a profile file, comparing a
// profile with a device and applying it, without a display. Progress goes to stderr, the
// comparison and the report to stdout.
namespace profilecli {

// Exit statuses.
enum Status {
    Done = 0,     // everything asked for is done and confirmed
    Usage = 1,    // bad options, a code refused, or the change was not confirmed
    BadFile = 2,  // the profile file cannot be read, is not valid, or cannot be written
    Different =
        3,  // the device differs from the profile (compare), or not every field was confirmed
    DeviceFault = 4,  // the device cannot be opened, does not answer, refuses the code or vanished
    AuditFailed = 5   // the change is confirmed, but its entry could not be added to the audit log
};

void addOptions(QCommandLineParser& parser);

// True when the command line asks for one of the profile actions.
bool requested(const QCommandLineParser& parser);

// The login code given by the first of --code-file, --code and VELKOR_CODE: Done with `code` set
// (left empty when none was given), or Usage once it has said on stderr why it cannot be used.
int takeCode(const QCommandLineParser& parser, QByteArray* code);

// Asks for the login code of the device at `port` on the controlling terminal, without echo;
// empty when there is no terminal or nothing was typed.
QByteArray askCode(const QString& port);

// Runs the action the command line asks for on the one device of --port; needs a
// QCoreApplication. Returns the exit status. (--fleet is fleet::run().)
int run(const QCommandLineParser& parser);

}  // namespace profilecli
