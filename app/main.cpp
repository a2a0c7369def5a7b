// The window's library (app/windowlibrary.h): the main window and the drawing of reports, for
// the program's command line (app/velkortools.cpp) to load.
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
#include <QTextBrowser>
#include <QTimer>
#include <memory>

#include "app/commissionreport.h"
#include "app/mainwindow.h"
#include "app/translations.h"
#include "app/windowlibrary.h"
#include "app/windowlist.h"
#include "device/auditlog.h"
#include "link/link.h"
#include "widgets/appicon.h"

namespace {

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
    if (auto* t = qobject_cast<const QTextBrowser*>(w))  // the manual: the page's title
        return t->documentTitle();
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

int runWindow(int& argc, char** argv, QCommandLineParser& parser) {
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

QCoreApplication* drawingApplication(int& argc, char** argv) {
    // On the offscreen platform, which needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QGuiApplication(argc, argv);
}

const windowlibrary::Entries kEntries{VELKOR_VERSION, runWindow, drawingApplication,
                                      saveCommissionReport};

}  // namespace

extern "C" Q_DECL_EXPORT const windowlibrary::Entries* velkortoolsWindowLibrary() {
    return &kEntries;
}
