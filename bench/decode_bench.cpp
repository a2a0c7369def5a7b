// velkor-decode-bench: the cost of decoding one framed answer into the window, without the serial
// line: a settings block into the snapshot, the hidden lists and the five edits; a readings block
// into the grid and the output marks; and the pure settings decoder alone. Prints the median and
// the 99th percentile per block over many runs.
#include <QApplication>
#include <QLineEdit>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "protocol/frames.h"
#include "protocol/settings.h"
#include "support/appwindow.h"
#include "support/scripteddialogs.h"

namespace {
using Clock = std::chrono::steady_clock;

QByteArray body(int fields, int width, int variant) {
    QList<QByteArray> f;
    for (int i = 0; i < fields; ++i)
        f.append(QByteArray::number(variant) + QByteArray(width, 'a' + i % 26));
    if (fields == protocol::kSettingsFieldCount)
        f[19] = "\"internet\",\"user\",\"pw\"";
    return f.join(protocol::kFieldSeparator);
}

template <typename F>
void measure(const char* what, int runs, F once) {
    std::vector<double> us;
    us.reserve(runs);
    for (int i = 0; i < runs; ++i) {
        const auto t0 = Clock::now();
        once(i);
        us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
    }
    std::sort(us.begin(), us.end());
    std::printf("%-58s %8.1f %8.1f\n", what, us[us.size() / 2], us[us.size() * 99 / 100]);
}
}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(100, atoi(argv[1])) : 5000;
    ScriptedDialogs dialogs;
    AppWindow w(&dialogs);
    w.show();
    QApplication::processEvents();

    // Two alternating blocks, so every run really changes the controls.
    const QByteArray settings[2] = {body(42, 90, 1), body(42, 90, 2)};
    const QByteArray readings[2] = {body(29, 4, 1), body(29, 4, 2)};
    std::printf("%-58s %8s %8s\n", "per block, microseconds", "median", "p99");
    measure("settings block: decoder alone (42 full fields)", runs, [&](int i) {
        protocol::DeviceSettings s;
        protocol::decodeSettingsBlock(settings[i % 2], s);
    });
    // The window gets each decoded block from its session, as the session hands it over.
    DeviceSession& session = w.session();
    measure("settings block: decoder, hidden lists and the five edits", runs, [&](int i) {
        const protocol::SettingsDecode decode =
            protocol::decodeSettingsBlock(settings[i % 2], session.settings());
        emit session.settingsReceived(session.settings(), decode);
    });
    measure("readings block: split, grid, hidden memo and output marks", runs, [&](int i) {
        emit session.readingsReceived(
            protocol::splitBody(readings[i % 2], protocol::kHiddenListLimit));
    });
    std::printf("(%d runs each; the edits hold \"%s\")\n", runs,
                qPrintable(control<QLineEdit>(w, "EdAPN")->text()));
    return dialogs.shown.isEmpty() ? 0 : 1;
}
