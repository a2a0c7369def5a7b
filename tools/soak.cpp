// velkor-soak SECONDS PORT: the window against a device on PORT with automatic refresh on, for
// SECONDS. Counts the readings and settings blocks the device sent (found in the log) against the
// blocks the window decoded, and watches resident memory. Exits 1 if a block was lost or a dialog
// was shown.
#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "app/formprogram.h"
#include "serial/lazserial.h"
#include "support/scripteddialogs.h"
#include "widgets/portcombobox.h"

namespace {
double residentMb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// Complete frames of one kind in the log: the end marker and its two trailer bytes.
qsizetype framesIn(const QByteArray& log, const char* marker) {
    qsizetype count = 0;
    for (qsizetype at = log.indexOf(marker); at >= 0; at = log.indexOf(marker, at + 4))
        count += (at + 6 <= log.size()) ? 1 : 0;
    return count;
}
}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: velkor-soak SECONDS PORT\n");
        return 2;
    }
    const int seconds = QByteArray(argv[1]).toInt();
    ScriptedDialogs dialogs;
    TFormProgram w(&dialogs);
    w.show();
    w.ComBox->setEditText(QString::fromLocal8Bit(argv[2]));
    w.OpenComBtn->click();
    if (!w.LazSerial->Active()) {
        std::fprintf(stderr, "could not open %s\n", argv[2]);
        return 2;
    }
    qsizetype readingsDecoded = 0, settingsDecoded = 0;
    QObject::connect(w.MemoInpRead, &QPlainTextEdit::textChanged, [&] { ++readingsDecoded; });
    QObject::connect(w.ListBoxSettings->model(), &QAbstractItemModel::rowsInserted,
                     [&] { ++settingsDecoded; });
    const double startMb = residentMb();
    w.PageControl->setCurrentIndex(TFormProgram::PageControlPanel);  // setread + inpread
    w.AutoRefresh->click();

    QElapsedTimer clock;
    clock.start();
    QTimer minute;
    QObject::connect(&minute, &QTimer::timeout, [&] {
        std::printf("%4llds  log %.1f KB  readings decoded %lld  resident %.1f MB\n",
                    static_cast<long long>(clock.elapsed() / 1000), w.log().size() / 1024.0,
                    static_cast<long long>(readingsDecoded), residentMb());
        std::fflush(stdout);
    });
    minute.start(60000);
    // A loop of its own: quitting the application would close the window, and the link with it.
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    w.AutoRefresh->click();
    QTest::qWait(1500);  // the answers still on their way

    const qsizetype readingsSent = framesIn(w.log().bytes(), "@@@@");
    const qsizetype settingsSent = framesIn(w.log().bytes(), "####");
    // The settings block's decode fills the hidden list once per block (one rowsInserted).
    std::printf("\nsoak of %d s with automatic refresh\n", seconds);
    std::printf("readings blocks: sent %lld, decoded %lld, lost %lld\n",
                static_cast<long long>(readingsSent), static_cast<long long>(readingsDecoded),
                static_cast<long long>(readingsSent - readingsDecoded));
    std::printf("settings blocks: sent %lld, decoded %lld, lost %lld\n",
                static_cast<long long>(settingsSent), static_cast<long long>(settingsDecoded),
                static_cast<long long>(settingsSent - settingsDecoded));
    std::printf("log %.1f KB; resident memory %.1f MB at start, %.1f MB at end\n",
                w.log().size() / 1024.0, startMb, residentMb());
    std::printf("dialogs shown: %lld\n", static_cast<long long>(dialogs.shown.size()));
    for (const ScriptedDialogs::Shown& d : dialogs.shown)
        std::printf("  %s: %s\n", qPrintable(d.kind), qPrintable(d.text));
    return (readingsSent == readingsDecoded && settingsSent == settingsDecoded &&
            dialogs.shown.isEmpty())
               ? 0
               : 1;
}
