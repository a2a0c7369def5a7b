#include "app/windowlibrary.h"

#include <dlfcn.h>
#include <unistd.h>
#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <climits>
#include <cstdio>
#include <cstring>

#include "app/commissionreport.h"

namespace windowlibrary {

namespace {

// The folder of the program's executable, "" when it cannot be told.
QByteArray programFolder() {
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return {};
    const QByteArray program(path, int(length));
    return program.left(program.lastIndexOf('/') + 1);
}

void refuse(const QString& why) {
    std::fprintf(stderr, "velkortools: %s\n", qPrintable(why));
}

const Entries* load() {
    const QByteArray folder = programFolder();
    QByteArray tried;
    void* library = nullptr;
    QString error;
    for (const QByteArray& path : {folder + VELKOR_WINDOW_LIBRARY,
                                   folder + VELKOR_WINDOW_LIBRARY_DIR "/" VELKOR_WINDOW_LIBRARY}) {
        tried = path;
        library = ::dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
        if (library)
            break;
        error = QString::fromLocal8Bit(::dlerror());
        // The loader's message begins with the path, which the message names already.
        if (error.startsWith(QString::fromLocal8Bit(path) + QLatin1String(": ")))
            error.remove(0, path.size() + 2);
        // One that is there but cannot be loaded is the one to report.
        if (::access(path.constData(), F_OK) == 0)
            break;
    }
    if (!library) {
        //: %1 is the library's path, %2 the reason.
        refuse(QCoreApplication::translate("Main", "cannot load the window's library %1: %2")
                   .arg(QString::fromLocal8Bit(tried), error));
        return nullptr;
    }
    using EntriesOf = const Entries* (*)();
    const auto entriesOf = reinterpret_cast<EntriesOf>(::dlsym(library, VELKOR_WINDOW_ENTRIES));
    const Entries* entries = entriesOf ? entriesOf() : nullptr;
    if (!entries || std::strcmp(entries->version, VELKOR_VERSION) != 0) {
        //: %1 is the library's path, %2 the program's version.
        refuse(QCoreApplication::translate("Main",
                                           "the window's library %1 is not the one of "
                                           "velkortools %2; install them again together")
                   .arg(QString::fromLocal8Bit(tried), QStringLiteral(VELKOR_VERSION)));
        return nullptr;
    }
    return entries;
}

}  // namespace

const Entries* entries() {
    static const Entries* const loaded = load();
    return loaded;
}

}  // namespace windowlibrary

// The command line writes its reports with the window library's drawing.
ReportSave saveCommissionReport(const QString& path, const CommissionReport& report) {
    if (const windowlibrary::Entries* entries = windowlibrary::entries())
        return entries->saveReport(path, report);
    ReportSave failed;
    //: Why a report was not written.
    failed.error = QCoreApplication::translate("Main", "the window's library cannot be loaded");
    return failed;
}
