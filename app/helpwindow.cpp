/*
 * Shows the built-in manual in a top-level window. The constructor picks the page once, from the
 * default locale through manualFor(); showSection() then only sizes, raises and scrolls, so a
 * later locale change does not reload the text.
 */
#include "app/helpwindow.h"

#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "widgets/closekeys.h"
#include "widgets/named.h"

HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("HelpWindow"));
    //: Title of the manual's window.
    setWindowTitle(tr("VelkorTools Manual"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    text_ = named(new QTextBrowser(this), "HelpText");
    text_->setOpenExternalLinks(true);
    text_->setAccessibleName(tr("Manual"));
    column->addWidget(text_);
    // QFile takes the ":/help/..." path as it is, but a URL needs the scheme:
    // "qrc:/help/manual.html".
    text_->setSource(QUrl(QStringLiteral("qrc") + manualFor(QLocale())));
    closeOnKeys(this);
}

QString HelpWindow::manualFor(const QLocale& locale) {
    for (const QString& language : locale.uiLanguages()) {
        // Only the language part counts: "de-AT" becomes "de" and looks for manual_de.html.
        const QString code = language.section(QLatin1Char('-'), 0, 0).toLower();
        const QString path = QStringLiteral(":/help/manual_%1.html").arg(code);
        if (code != QLatin1String("en") && QFile::exists(path))
            return path;
    }
    return QStringLiteral(":/help/manual.html");
}

void HelpWindow::showSection(const QString& anchor) {
    if (!placed_) {
        // A reading width and most of the screen's height, beside whatever opened it.
        const QRect room = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
        const QFontMetrics metrics(font());
        // For 1024x768 the height is 576, within a cap of 922x691.
        resize(QSize(metrics.averageCharWidth() * 90, room.height() * 3 / 4)
                   .boundedTo(room.size() * 9 / 10));
        placed_ = true;
    }
    // Shown before scrolling, so the text is laid out at the window's real width when the anchor
    // is looked up.
    show();
    raise();
    activateWindow();
    if (anchor.isEmpty())
        text_->verticalScrollBar()->setValue(0);
    else
        text_->scrollToAnchor(anchor);
}
