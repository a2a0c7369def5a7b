// velkor-sim: a Velkor device on a pseudo-terminal, for trying VelkorTools without the hardware.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>

#include <pthread.h>
#include <sys/signalfd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "devicemodel.h"
#include "outputshaper.h"
#include "protocol/profile.h"
#include "protocol/settings.h"
#include "ptyserver.h"

namespace {

// Prints a message for a start that cannot go on and returns 2, so that main can write "return
// fail(...)". Status 2 means a bad option value; a pseudo-terminal or link that cannot be made
// ends with 1 instead.
int fail(const QString& message) {
    std::fprintf(stderr, "velkor-sim: %s\n", qPrintable(message));
    return 2;
}

// Accepts `text` only when the whole string is a decimal number within low..high, both ends
// included. `*out` is written on success alone, so a caller's earlier value survives a refusal.
bool parseInt(const QString& text, long long low, long long high, long long* out) {
    bool ok = false;
    const long long value = text.toLongLong(&ok);
    if (!ok || value < low || value > high) {
        return false;
    }
    *out = value;
    return true;
}

// Makes `link` a symbolic link to `target`; an existing symbolic link there is replaced.
bool makeLink(const QByteArray& link, const QByteArray& target, QString* error) {
    // lstat looks at the link itself, not at what it leads to, so a dangling link left by an
    // earlier run is found and replaced. When nothing is there lstat fails and the code goes
    // straight on to symlink.
    struct stat st {};
    if (::lstat(link.constData(), &st) == 0) {
        if (!S_ISLNK(st.st_mode)) {
            *error = QStringLiteral("%1 exists and is not a symbolic link")
                         .arg(QString::fromLocal8Bit(link));
            return false;
        }
        ::unlink(link.constData());
    }
    // symlink never overwrites an existing name, which is why the old link has to go first. If
    // that unlink failed, the error shows up here as "file exists".
    if (::symlink(target.constData(), link.constData()) != 0) {
        *error = QStringLiteral("cannot create %1: %2")
                     .arg(QString::fromLocal8Bit(link), QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    return true;
}

// Removes `link` if it still points to `target` (it may have been replaced meanwhile).
void removeLink(const QByteArray& link, const QByteArray& target) {
    char buffer[4096];
    // readlink writes no terminating zero, so the target is built from the buffer and the count n.
    // A missing link or one that is not a link gives -1 and is left alone.
    const ssize_t n = ::readlink(link.constData(), buffer, sizeof buffer);
    if (n > 0 && QByteArray(buffer, n) == target) {
        ::unlink(link.constData());
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    // SIGINT, SIGTERM and SIGHUP end the event loop through a signalfd, so the link is removed
    // on the way out. They are blocked before any thread exists so that every thread inherits it.
    sigset_t endSignals;
    sigemptyset(&endSignals);
    sigaddset(&endSignals, SIGINT);
    sigaddset(&endSignals, SIGTERM);
    sigaddset(&endSignals, SIGHUP);
    // A signalfd delivers only signals that are blocked; left unblocked, SIGTERM would end the
    // process by its default action before any cleanup ran.
    pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);
    // With SIGPIPE ignored, a write to a pipe whose reader has gone returns an error instead of
    // killing the program, which would leave the link behind.
    std::signal(SIGPIPE, SIG_IGN);

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velkor-sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Simulates a Velkor device on a pseudo-terminal. Prints the path of the serial end as "
        "the first line on stdout, then answers the device's command language there until it "
        "is ended (SIGINT, SIGTERM) or vanishes (--vanish-after)."));
    parser.addHelpOption();
    const QCommandLineOption codeOption(
        QStringLiteral("code"),
        QStringLiteral("Ask for this authorization code (prompt \"----\") before obeying."),
        QStringLiteral("CODE"));
    const QCommandLineOption slotsOption(QStringLiteral("slots"),
                                         QStringLiteral("Phone-number slots, 1..99 (default 5)."),
                                         QStringLiteral("N"), QStringLiteral("5"));
    const QCommandLineOption linkOption(
        QStringLiteral("link"),
        QStringLiteral("Also make a symbolic link to the serial end at PATH, removed on exit."),
        QStringLiteral("PATH"));
    const QCommandLineOption chunkOption(
        QStringLiteral("chunk"),
        QStringLiteral("Write every answer in random pieces of MIN..MAX bytes, 1-3 ms apart."),
        QStringLiteral("MIN:MAX"));
    const QCommandLineOption seedOption(
        QStringLiteral("seed"),
        QStringLiteral("Seed for the pieces, the chatter and the drift of the readings."),
        QStringLiteral("N"));
    const QCommandLineOption noiseOption(
        QStringLiteral("noise"),
        QStringLiteral("Put unframed chatter and invalid UTF-8 bytes between answers."));
    const QCommandLineOption vanishOption(
        QStringLiteral("vanish-after"),
        QStringLiteral("Close the port after SECONDS, as an unplugged device, and exit."),
        QStringLiteral("SECONDS"));
    const QCommandLineOption baudOption(
        QStringLiteral("baud"),
        QStringLiteral("Write no faster than a serial line at RATE baud carries (10 bits a byte)."),
        QStringLiteral("RATE"));
    const QCommandLineOption capacityOption(
        QStringLiteral("capacity"),
        QStringLiteral("Keep at most N bytes in the settings field FIELD (NAME, GPRSAPN, ...), as "
                       "a device with a smaller record does; may be given for several fields."),
        QStringLiteral("FIELD=N"));
    const QCommandLineOption stuckOption(
        QStringLiteral("stuck"),
        QStringLiteral("Hold the output or logic input NAME (OUT0..OUT4, INP1D..INP4D) as it is, "
                       "whatever is commanded or done to it; may be given for several."),
        QStringLiteral("NAME"));
    const QCommandLineOption steadyOption(
        QStringLiteral("steady-inputs"),
        QStringLiteral("Change the logic inputs only when told (the simulator's own command "
                       "siminput=INPUT:0|1), and count pulses on INP4D only at its edges."));
    const QCommandLineOption verboseOption(QStringLiteral("verbose"),
                                           QStringLiteral("Trace the traffic on stderr."));
    parser.addOptions({codeOption, slotsOption, linkOption, chunkOption, seedOption, noiseOption,
                       vanishOption, baudOption, capacityOption, stuckOption, steadyOption,
                       verboseOption});
    // process() answers --help and refuses unknown options by itself and exits, so the code below
    // deals only with known options and their values.
    parser.process(app);

    if (!parser.positionalArguments().isEmpty()) {
        return fail(QStringLiteral("unexpected argument %1").arg(parser.positionalArguments()[0]));
    }

    velkorsim::DeviceConfig device;
    velkorsim::ShaperConfig shaping;
    if (parser.isSet(codeOption)) {
        device.code = parser.value(codeOption).toUtf8();
        if (device.code.isEmpty() || device.code.contains('\r') || device.code.contains('\n')) {
            return fail(QStringLiteral("--code needs a code without line ends"));
        }
    }
    // Shared by the integer options below; each copies the value out right after its own parse
    // succeeds, before the next one overwrites it.
    long long number = 0;
    for (const QString& capacity : parser.values(capacityOption)) {
        // For NAME=16 the "=" is at 4, so the field name is the first 4 characters and the size is
        // what follows position 4. Without "=" the index becomes -1 and the argument is refused.
        const qsizetype eq = capacity.indexOf(QLatin1Char('='));
        const int field = eq < 0 ? -1 : protocol::settingsFieldIndex(capacity.left(eq).toLatin1());
        if (field < 0 || !parseInt(capacity.mid(eq + 1), 1, 65536, &number)) {
            return fail(
                QStringLiteral("--capacity takes FIELD=N with the name of a settings "
                               "field and N from 1 to 65536"));
        }
        device.capacities[field] = int(number);
    }
    for (const QString& name : parser.values(stuckOption)) {
        // The name is tried as an output and as an input; it is refused only when both lookups
        // give a negative index.
        const int output = velkorsim::outputNamed(name.toLatin1());
        const int input = velkorsim::inputNamed(name.toLatin1());
        if (output < 0 && input < 0) {
            return fail(
                QStringLiteral("--stuck takes an output OUT0..OUT4 or an input INP1D..INP4D"));
        }
        if (output >= 0) {
            device.stuckOutputs[output] = true;
        } else {
            device.stuckInputs[input] = true;
        }
    }
    device.steadyInputs = parser.isSet(steadyOption);
    // Checked after the --capacity loop because CODE=N there can change the limit. The code was
    // converted to UTF-8 above, so its size is in bytes, the unit of the capacities.
    if (device.code.size() > device.capacities[protocol::field::CODE]) {
        return fail(QStringLiteral("--code is longer than the CODE field (%1 bytes)")
                        .arg(device.capacities[protocol::field::CODE]));
    }
    // When the option is not given, value() yields its default "5", so the default passes through
    // the same check.
    if (!parseInt(parser.value(slotsOption), 1, 99, &number)) {
        return fail(QStringLiteral("--slots takes a number from 1 to 99"));
    }
    device.numberSlots = int(number);
    // Without --seed each run draws its own seed; --verbose prints it below, so a run can be
    // repeated by passing that number.
    quint32 seed = std::random_device{}();
    if (parser.isSet(seedOption)) {
        if (!parseInt(parser.value(seedOption), 0, 0xffffffffLL, &number)) {
            return fail(QStringLiteral("--seed takes a number from 0 to 4294967295"));
        }
        seed = quint32(number);
    }
    device.seed = seed;
    // The shaper gets a different seed from the device model, but both follow from the one number,
    // so a single --seed repeats the whole run.
    shaping.seed = seed ^ 0x5eedU;
    if (parser.isSet(chunkOption)) {
        const QStringList parts = parser.value(chunkOption).split(QLatin1Char(':'));
        long long low = 0;
        long long high = 0;
        if (parts.size() != 2 || !parseInt(parts[0], 1, 65536, &low) ||
            !parseInt(parts[1], 1, 65536, &high) || low > high) {
            return fail(QStringLiteral("--chunk takes MIN:MAX with 1 <= MIN <= MAX <= 65536"));
        }
        // chunkMin is at least 1 here, which is what makes OutputShaper::chunking() true; without
        // the option it stays 0 and answers are written whole.
        shaping.chunkMin = int(low);
        shaping.chunkMax = int(high);
    }
    shaping.noise = parser.isSet(noiseOption);
    double vanishSeconds = 0;
    if (parser.isSet(vanishOption)) {
        bool ok = false;
        vanishSeconds = parser.value(vanishOption).toDouble(&ok);
        // Written as !(x > 0) so that NaN, for which every comparison is false, is refused too.
        // The upper limit keeps the later conversion to milliseconds, at most 1e9, within an int.
        if (!ok || !(vanishSeconds > 0) || vanishSeconds > 1e6) {
            return fail(QStringLiteral("--vanish-after takes a number of seconds above 0"));
        }
    }
    long long baud = 0;
    // Without --baud the rate stays 0, which setBaud() takes as "write at once".
    if (parser.isSet(baudOption) && !parseInt(parser.value(baudOption), 300, 4000000, &baud)) {
        return fail(QStringLiteral("--baud takes a rate from 300 to 4000000"));
    }
    const bool verbose = parser.isSet(verboseOption);

    // The server keeps pointers to the model and the shaper, so both are declared before it and
    // are destroyed after it.
    velkorsim::DeviceModel model(device);
    velkorsim::OutputShaper shaper(shaping);
    velkorsim::PtyServer server(&model, &shaper, verbose);
    server.setBaud(int(baud));
    QString error;
    if (!server.start(&error)) {
        std::fprintf(stderr, "velkor-sim: %s\n", qPrintable(error));
        return 1;
    }
    const QByteArray path = server.serialPath();
    const QByteArray link =
        parser.isSet(linkOption) ? parser.value(linkOption).toLocal8Bit() : QByteArray();
    // The serial path is known only once the server has started. The link is made before the path
    // is printed, so whoever reads that line can already use the link.
    if (!link.isEmpty() && !makeLink(link, path, &error)) {
        std::fprintf(stderr, "velkor-sim: %s\n", qPrintable(error));
        return 1;
    }
    if (verbose) {
        std::fprintf(stderr, "velkor-sim: serial end %s, seed %u\n", path.constData(), seed);
    }
    std::printf("%s\n", path.constData());
    // stdout is fully buffered when it is a pipe; without the flush a program waiting for the path
    // would not get it while the event loop runs.
    std::fflush(stdout);

    // A signal that arrived since the mask was set is still pending and is read from this
    // descriptor. Non-blocking mode is what lets the reading loop below end once no signal is
    // left.
    const int signalFd = ::signalfd(-1, &endSignals, SFD_NONBLOCK | SFD_CLOEXEC);
    QSocketNotifier signalNotifier(signalFd, QSocketNotifier::Read);
    QObject::connect(&signalNotifier, &QSocketNotifier::activated, &app, [signalFd] {
        signalfd_siginfo info{};
        while (::read(signalFd, &info, sizeof info) > 0) {
        }
        QCoreApplication::quit();
    });
    if (vanishSeconds > 0) {
        // The port is closed before the loop ends, so the client sees the hang-up first. On this
        // path shutdown() runs a second time after exec() returns, so it has to allow repeated
        // calls.
        QTimer::singleShot(int(vanishSeconds * 1000), &app, [&server] {
            server.shutdown();
            QCoreApplication::quit();
        });
    }

    const int status = app.exec();
    server.shutdown();
    if (!link.isEmpty()) {
        removeLink(link, path);
    }
    ::close(signalFd);
    return status;
}
