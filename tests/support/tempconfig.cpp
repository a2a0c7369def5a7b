// Linked into every test program: its settings, its data (the audit log) and its home folder live
// in directories of its own, removed at exit, so no test reads or writes the user's configuration
// or audit log, no two runs share one, and a file saved under the name a save dialog offers (in
// the home folder, until a save chose another) lands in the test's own folder, never in the
// user's home or in /tmp when that is the home. The programs a test starts inherit them.

#include <QTemporaryDir>
#include <QtGlobal>

namespace {
struct TempConfig {
    QTemporaryDir dir, data, home;
    TempConfig() {
        qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
        qputenv("HOME", home.path().toLocal8Bit());
    }
} tempConfig;
}  // namespace
