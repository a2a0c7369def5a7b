#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSaveFile>
#include <QTabBar>
#include <QTimer>

#include "app/formprogram.h"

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
// item views as NAME:rowN, tabs as NAME:tabN, and unnamed windows (message boxes) by class.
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
    return out;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velkortools"));
    QApplication::setApplicationDisplayName(QStringLiteral("VelkorTools"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));

    TFormProgram window;
    FormProgram = &window;
    window.show();

    // For tests that drive the program through the window system: the controls' places on the
    // screen, kept current in the file VELKOR_GEOMETRY_FILE names.
    QTimer report;
    const QString reportPath = qEnvironmentVariable("VELKOR_GEOMETRY_FILE");
    QString reported;
    if (!reportPath.isEmpty()) {
        QObject::connect(&report, &QTimer::timeout, [&] {
            const QString now = describeScreen();
            if (now == reported)
                return;
            QSaveFile file(reportPath);
            if (file.open(QIODevice::WriteOnly) && file.write(now.toUtf8()) >= 0 && file.commit())
                reported = now;
        });
        report.start(50);
    }

    const int code = QApplication::exec();
    FormProgram = nullptr;
    return code;
}
