#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSaveFile>
#include <QTabBar>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <memory>

#include "app/fleet.h"
#include "app/mainwindow.h"
#include "app/profilecli.h"
#include "app/scriptcli.h"
#include "app/translations.h"
#include "app/windowlist.h"
#include "device/auditlog.h"
#include "link/link.h"
#include "widgets/appicon.h"

namespace {

// The window needs a platform to show on: an X or Wayland display, or one named explicitly
// (QT_QPA_PLATFORM, or Qt's own -platform and -display options). Without any Qt aborts with
// a plugin message, so this is checked before the application object exists.
bool platformNamed(const QStringList& arguments) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(name)) {
            return true;
        }
    }
    for (const QString& argument : arguments) {
        for (const char* option : {"-platform", "--platform", "-display", "--display"}) {
            if (argument == QLatin1String(option)) {
                return true;
            }
        }
    }
    return false;
}

// The name a control is reported by: its own object name, or (for the rows of a drop-down and
// the tabs of a page control) its nearest named owner's; an unnamed window by its class.
QString reportName(const QWidget* w) {
    if (w->isWindow() && w->objectName().isEmpty())
        return QString::fromLatin1(w->metaObject()->className());
    for (const QObject* o = w; o; o = o->parent())
        if (!o->objectName().isEmpty() && !o->objectName().startsWith(QLatin1String("qt_")))
            return o->objectName();
    return QString::fromLatin1(w->metaObject()->className());
}

QString shownText(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->currentText();
    if (auto* d = qobject_cast<const QInputDialog*>(w))  // a code typed is never written out
        return d->textEchoMode() == QLineEdit::Normal ? d->textValue() : QString();
    return {};
}

void line(QString& out, const QString& name, const QRect& r, bool enabled, const QString& text) {
    out += QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\t%7\n")
               .arg(name)
               .arg(r.x())
               .arg(r.y())
               .arg(r.width())
               .arg(r.height())
               .arg(enabled ? 1 : 0)
               .arg(QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')));
}

// One line per visible control: name, screen rectangle, enabled, and the text it shows; rows of
// item views as NAME:rowN, tabs as NAME:tabN, and unnamed windows (message boxes) by class; last,
// a line named Focus whose text is the focused control's name and text.
QString describeScreen() {
    QString out;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        QList<QWidget*> widgets = top->findChildren<QWidget*>();
        widgets.prepend(top);
        for (QWidget* w : widgets) {
            if (!w->isVisible())
                continue;
            const QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
            const QString name = reportName(w);
            if (w == top || !w->objectName().isEmpty())
                line(out, name, r, w->isEnabled(), shownText(w));
            if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
                for (int row = 0; view->model() && row < view->model()->rowCount(); ++row) {
                    const QModelIndex index = view->model()->index(row, 0);
                    const QRect cell = view->visualRect(index);
                    if (cell.isValid() && view->viewport()->rect().intersects(cell))
                        line(out, QStringLiteral("%1:row%2").arg(name).arg(row),
                             QRect(view->viewport()->mapToGlobal(cell.topLeft()), cell.size()),
                             true, index.data().toString());
                }
            } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
                for (int i = 0; i < tabs->count(); ++i)
                    line(out, QStringLiteral("%1:tab%2").arg(name).arg(i),
                         QRect(tabs->mapToGlobal(tabs->tabRect(i).topLeft()),
                               tabs->tabRect(i).size()),
                         tabs->isTabEnabled(i), tabs->tabText(i));
            }
        }
    }
    // Where the keyboard focus is: the control's name and the text it shows.
    if (QWidget* focus = QApplication::focusWidget())
        line(out, QStringLiteral("Focus"), QRect(focus->mapToGlobal(QPoint(0, 0)), focus->size()),
             focus->isEnabled(), reportName(focus) + QLatin1Char(' ') + shownText(focus));
    return out;
}

// Writes describeScreen() to a file whenever what it describes may have changed: something was
// painted, moved, resized, shown or hidden, enabled or disabled, or the focus moved. A change
// shows as one of these, so nothing runs while the screen stays as it is.
class ScreenReport : public QObject {
  public:
    explicit ScreenReport(const QString& path) : path_(path) {
        due_.setSingleShot(true);
        due_.setInterval(kSettleMs);
        QObject::connect(&due_, &QTimer::timeout, this, &ScreenReport::write);
        qApp->installEventFilter(this);
        due_.start();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Paint:
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
            case QEvent::EnabledChange:
            case QEvent::FocusIn:
            case QEvent::FocusOut:
            case QEvent::WindowStateChange:
                if (!due_.isActive())
                    due_.start();
                break;
            default:
                break;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    // Changes come in bursts (a window shown paints all its controls): one report after them.
    static constexpr int kSettleMs = 50;

    void write() {
        const QString now = describeScreen();
        if (now == reported_)
            return;
        QSaveFile file(path_);
        if (file.open(QIODevice::WriteOnly) && file.write(now.toUtf8()) >= 0 && file.commit())
            reported_ = now;
        else
            due_.start();  // tried again until it is written
    }

    QString path_;
    QString reported_;
    QTimer due_;
};

}  // namespace

int main(int argc, char* argv[]) {
    // A pipe whose reader went away is an error of the write to it (a recording stops and says
    // why), never a signal that ends the program with the log unsaved.
    std::signal(SIGPIPE, SIG_IGN);
    QCoreApplication::setApplicationName(QStringLiteral("velkortools"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELKOR_VERSION));

    QCommandLineParser parser;
    // Help, version and a missing display are answered by a window-less application, so that
    // they work over SSH. Qt's GUI options are not known here; the full check of the command
    // line comes once the GUI application has taken those out.
    {
        // A report is drawn (its fonts, a PDF) without a window: on the offscreen platform,
        // which needs no display.
        const bool drawing = std::any_of(argv + 1, argv + argc, [](const char* a) {
            return qstrcmp(a, "--report") == 0 || qstrncmp(a, "--report=", 9) == 0;
        });
        if (drawing)
            qputenv("QT_QPA_PLATFORM", "offscreen");
        const std::unique_ptr<QCoreApplication> application =
            drawing ? std::unique_ptr<QCoreApplication>(new QGuiApplication(argc, argv))
                    : std::make_unique<QCoreApplication>(argc, argv);
        QCoreApplication& console = *application;
        installTranslations(&console);
        // The texts of --help are translated, so they are made once the application (and with it
        // the translator) is there.
        parser.setApplicationDescription(
            QCoreApplication::translate("Main",
                                        "Configures and watches a Velkor GSM input/output "
                                        "controller over its USB serial line."));
        const QCommandLineOption helpOption(
            {QStringLiteral("h"), QStringLiteral("help")},
            QCoreApplication::translate("Main", "Show this help and exit."));
        parser.addOption(helpOption);
        const QCommandLineOption versionOption(
            {QStringLiteral("v"), QStringLiteral("version")},
            QCoreApplication::translate("Main", "Show the version and exit."));
        parser.addOption(versionOption);
        profilecli::addOptions(parser);
        scriptcli::addOptions(parser);

        parser.parse(QCoreApplication::arguments());
        if (parser.isSet(helpOption)) {
            std::fputs(qPrintable(parser.helpText()), stdout);
            return 0;
        }
        if (parser.isSet(versionOption)) {
            std::printf("velkortools %s\n", VELKOR_VERSION);
            return 0;
        }
        // The authorities for TLS ports are read before anything starts, the window too: a pipe
        // that no program writes would hold every open of a TLS port, a device such as /dev/zero
        // would be read without end.
        // An empty value names none: the system's authorities alone.
        if (!parser.value(QStringLiteral("ca")).isEmpty()) {
            if (const QString why = Link::readCaFile(parser.value(QStringLiteral("ca")));
                !why.isEmpty()) {
                std::fprintf(stderr, "velkortools: %s\n", qPrintable(why));
                return profilecli::Usage;
            }
        }
        // A script, and the profile actions, talk to the device without a window.
        if (scriptcli::requested(parser))
            return scriptcli::run(parser);
        if (profilecli::requested(parser)) {
            if (!parser.unknownOptionNames().isEmpty() || !parser.positionalArguments().isEmpty()) {
                //: %1 is the option or argument as it was given.
                std::fprintf(stderr, "velkortools: %s\n",
                             qPrintable(QCoreApplication::translate(
                                            "Main", "unknown option or argument %1 (see --help)")
                                            .arg(parser.unknownOptionNames().isEmpty()
                                                     ? parser.positionalArguments().first()
                                                     : parser.unknownOptionNames().first())));
                return profilecli::Usage;
            }
            return fleet::requested(parser) ? fleet::run(parser) : profilecli::run(parser);
        }
        if (!platformNamed(QCoreApplication::arguments())) {
            //: DISPLAY and WAYLAND_DISPLAY are environment variables, "ssh -X" a command: they
            //: stay as they are.
            std::fprintf(stderr, "velkortools: %s\n",
                         qPrintable(QCoreApplication::translate(
                             "Main",
                             "no display to open the window on (DISPLAY and "
                             "WAYLAND_DISPLAY are not set); start it in a desktop "
                             "session or over ssh -X")));
            return 1;
        }
    }

    QApplication app(argc, argv);
    installTranslations(&app);
    QApplication::setApplicationDisplayName(QStringLiteral("VelkorTools"));
    // The desktop entry (and its icon) the windows belong to, and the icon every window shows.
    QGuiApplication::setDesktopFileName(QStringLiteral("velkortools"));
    QApplication::setWindowIcon(appIcon());
    parser.process(app);
    // The authorities for TLS ports, given once on the command line, hold for every link made.
    Link::setDefaultCaFile(parser.value(QStringLiteral("ca")));
    // So is the audit log the window's applies are added to.
    if (parser.isSet(QStringLiteral("audit")))
        auditlog::setPath(parser.value(QStringLiteral("audit")));

    // The first main window; File > New Window opens more, and the last one closed ends the
    // program.
    MainWindow::openWindow();

    // For tests that drive the program through the window system: the controls' places on the
    // screen, kept current in the file VELKOR_GEOMETRY_FILE names.
    std::unique_ptr<ScreenReport> report;
    if (const QString reportPath = qEnvironmentVariable("VELKOR_GEOMETRY_FILE");
        !reportPath.isEmpty())
        report = std::make_unique<ScreenReport>(reportPath);

    const int status = QApplication::exec();
    qDeleteAll(windowlist::windows());
    return status;
}
