// Linked into every test program: its settings, its data (the audit log) and its home folder live
// in directories of its own, removed at exit, so no test reads or writes the user's configuration
// or audit log, no two runs share one, and a file saved under the name a save dialog offers (in
// the home folder, until a save chose another) lands in the test's own folder, never in the
// user's home or in /tmp when that is the home. The programs a test starts inherit them.
//
// On the offscreen platform, the screens are a desk's 1920 x 1080 (the first, where windows
// open) and, beside it, the screens test_window opens the window on: a small laptop's, and large
// ones at a scale of 2 (960 x 540, 1280 x 720 and 683 x 384 logical pixels). Without them the
// platform has one screen of 800 x 600, smaller than the window's first size.

#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

namespace {
const char kScreens[] = R"({"windowFrameMargins": true, "screens": [
  {"name": "Desk", "x": 0, "y": 0, "width": 1920, "height": 1080, "dpr": 1},
  {"name": "Laptop", "x": 1920, "y": 0, "width": 1024, "height": 600, "dpr": 1},
  {"name": "Small", "x": 2944, "y": 0, "width": 1366, "height": 768, "dpr": 1},
  {"name": "Scaled", "x": 4310, "y": 0, "width": 960, "height": 540, "dpr": 2},
  {"name": "LargeScaled", "x": 5270, "y": 0, "width": 1280, "height": 720, "dpr": 2},
  {"name": "SmallScaled", "x": 6550, "y": 0, "width": 683, "height": 384, "dpr": 2}]})";

struct TempConfig {
    QTemporaryDir dir, data, home, screens;
    TempConfig() {
        qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
        qputenv("HOME", home.path().toLocal8Bit());
        if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
            QFile config(screens.filePath(QStringLiteral("screens.json")));
            if (config.open(QIODevice::WriteOnly) && config.write(kScreens) > 0 && config.flush())
                qputenv("QT_QPA_PLATFORM",
                        "offscreen:configfile=" + config.fileName().toLocal8Bit());
        }
    }
} tempConfig;
}  // namespace
