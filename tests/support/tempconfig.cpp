// Linked into every test program: its settings live in a directory of its own, removed at exit,
// so no test reads or writes the user's configuration and no two runs share one.

#include <QTemporaryDir>
#include <QtGlobal>

namespace {
struct TempConfig {
    QTemporaryDir dir;
    TempConfig() { qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit()); }
} tempConfig;
}  // namespace
