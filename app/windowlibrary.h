#pragma once

// The window's side of the program (widgets, charts, drawing) is a library of its own, loaded
// only when a window or a drawing is asked for: the command line's runs map none of the
// graphical libraries. It is found beside the program (the build folder) or in the program's
// private library folder (VELKOR_WINDOW_LIBRARY_DIR, relative to the program's own folder).
class QCommandLineParser;
class QCoreApplication;
class QString;
struct CommissionReport;
struct ReportSave;

namespace windowlibrary {

// What the library offers: velkortoolsWindowLibrary() in it returns them.
struct Entries {
    const char* version;  // the program's version the library was built with
    // Runs the main window until it is closed and returns the exit status. `parser` holds the
    // program's options; no application object may exist.
    int (*runWindow)(int& argc, char** argv, QCommandLineParser& parser);
    // An application that draws (fonts, PDF) without a display, in place of a QCoreApplication.
    QCoreApplication* (*drawingApplication)(int& argc, char** argv);
    // saveCommissionReport() of the library.
    ReportSave (*saveReport)(const QString& path, const CommissionReport& report);
};

// The library's entries, loaded at the first call; nullptr once it has said on stderr why they
// cannot be had.
const Entries* entries();

}  // namespace windowlibrary

// The one name the library exports.
#define VELKOR_WINDOW_ENTRIES "velkortoolsWindowLibrary"
