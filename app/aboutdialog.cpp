/*
 * Builds a small window of three tab pages, for licence, company and author, above a Close button,
 * and paints the author page's picture in code. The constructor creates the widgets once and gives
 * them parents, so Qt frees them with the window. After that showAbout() centres the window on its
 * first call, shows it and brings it to the front, while closing only hides it. The placed_ flag
 * is the one state kept between calls.
 */
#include "app/aboutdialog.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

#include "widgets/closekeys.h"
#include "widgets/dialogs.h"
#include "widgets/named.h"

namespace {

// The picture of the author page, drawn rather than loaded: a relay output and a signal arc.
QPixmap authorPicture() {
    QPixmap picture(141, 80);
    picture.fill(QColor(0x1d, 0x3b, 0x2a));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x5d, 0xf0, 0x7a), 3));
    p.drawRoundedRect(QRectF(14, 22, 52, 38), 6, 6);
    // Three arcs round one centre, (93, 33): each turn moves the corner 8 up and left and adds 16
    // to the size, so the squares are 30, 46 and 62 wide. Qt counts angles in sixteenths of a
    // degree, so each arc starts at 30 degrees and sweeps 120.
    for (int i = 0; i < 3; ++i)
        p.drawArc(QRectF(78 - i * 8, 18 - i * 8, 30 + i * 16, 30 + i * 16), 30 * 16, 120 * 16);
    p.setFont(QFont(QStringLiteral("Sans"), 9, QFont::Bold));
    p.drawText(QRectF(0, 60, 141, 18), Qt::AlignCenter, QStringLiteral("VelkorTools"));
    return picture;
}

QLabel* boldLabel(const QString& text, QWidget* parent, const char* name) {
    auto* l = named(new QLabel(text, parent), name);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

}  // namespace

// Qt::Window makes this a window of its own even with an owner, where it would otherwise sit
// inside the owner's area; the owner still deletes it.
AboutDialog::AboutDialog(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("FormLicencje"));
    setWindowTitle(dialogTitle(tr("About")));
    resize(320, 207);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* pages = named(new QTabWidget(this), "PageControl1");
    auto* licensePage = named(new QWidget(pages), "Lcencja");
    auto* libraries = named(new QPlainTextEdit(licensePage), "MemoBiblioteki");
    libraries->setReadOnly(true);
    //: The libraries and tools the program is made with. Library, company and licence names
    //: stay as they are.
    libraries->setPlainText(
        tr("Qt Serial Port\n"
           "by The Qt Company and the Qt Project contributors\n"
           "License: GNU LGPL\n"
           "\n"
           "Built with the GNU C++ compiler and CMake\n"
           "License: GNU GPL (compiler), BSD 3-Clause (CMake)\n"
           "\n"
           "Qt Widgets, Qt GUI and Qt Core\n"
           "License: GNU LGPL"));
    (new QVBoxLayout(licensePage))->addWidget(libraries);
    pages->addTab(licensePage, tr("License"));

    auto* companyPage = named(new QWidget(pages), "TabSheet1");
    auto* company = new QVBoxLayout(companyPage);
    for (QLabel* l :
         {//: Velkor is the name of the controller the program configures.
          boldLabel(tr("Tool for configuring Velkor"), companyPage, "Label2"),
          //: %1 is the program's version number.
          boldLabel(tr("Version: %1").arg(QStringLiteral("1.0")), companyPage, "Label7"),
          boldLabel(tr("Copyright (C) 2026 the VelkorTools developers"), companyPage, "Label4"),
          boldLabel(QStringLiteral("https://velkortools.example.org"), companyPage, "Label5")})
        company->addWidget(l);
    company->addStretch();
    pages->addTab(companyPage, tr("Company"));

    auto* authorPage = named(new QWidget(pages), "TabSheet2");
    auto* image = named(new QLabel(authorPage), "Image1");
    image->setPixmap(authorPicture());
    auto* writtenBy =
        named(new QLabel(tr("Written by the\nVelkorTools team"), authorPage), "Label1");
    //: %1 is an e-mail address.
    auto* contact =
        named(new QLabel(tr("Contact: %1").arg(QStringLiteral("team@velkortools.example.org")),
                         authorPage),
              "Label6");
    auto* author = new QGridLayout(authorPage);
    author->addWidget(image, 0, 0);
    author->addWidget(writtenBy, 0, 1);
    author->addWidget(contact, 1, 0, 1, 2);
    author->setRowStretch(2, 1);
    author->setColumnStretch(1, 1);
    pages->addTab(authorPage, tr("Author"));
    // Needs the page to be in the tab widget already. Without this call the licence page, added
    // first, would be in front at the first opening.
    pages->setCurrentWidget(companyPage);
    column->addWidget(pages, 1);

    auto* bottom = named(new QWidget(this), "Panel1");
    auto* bottomLayout = new QVBoxLayout(bottom);
    bottomLayout->setContentsMargins(8, 8, 8, 8);
    auto* closeButton = named(new QPushButton(tr("Close"), bottom), "BtnZamknijBiblioteki");
    bottomLayout->addWidget(closeButton);
    column->addWidget(bottom);
    // Escape and Ctrl+W close the window, as Close does.
    closeOnKeys(this);
    // The constructor sets no Qt::WA_DeleteOnClose, so close() hides the window and leaves it
    // ready for the next showAbout().
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
}

void AboutDialog::showAbout() {
    if (!placed_) {
        // Half the window is taken from the middle of the screen's free area: for an area of 1920
        // by 1040 at (0, 0) and a window of 320 by 207, (959, 519) less (159, 103) gives (800,
        // 416).
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
        // Set even when no screen was found; later calls leave the window where the user moved it.
        placed_ = true;
    }
    show();
    raise();
    activateWindow();
}
