// Linked into every test program: its settings and its data (the audit log) live in directories
// of its own, removed at exit, so no test reads or writes the user's configuration or audit log
// and no two runs share one. The programs a test starts inherit them.

#include <QTemporaryDir>
#include <QtGlobal>

namespace {
struct TempConfig {
    QTemporaryDir dir, data;
    TempConfig() {
        qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    }
} tempConfig;
}  // namespace
