/*
 * Builds a small top-level window of three tabs over a button row and brings it to the front on
 * request. The constructor creates the widgets once, as children of the window or of its pages, so
 * Qt deletes them along with it. Afterwards showAbout() places and raises the window, while the
 * Exit button and Escape both end in BtnZamknijBibliotekiClick(), which closes it. placed_
 * remembers between showings that the window has had its position.
 */
#include "about/formlicencje.h"
#include "widgets/named.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The picture of the author page, drawn rather than loaded: a relay output and a signal arc.
QPixmap authorPicture() {
    QPixmap picture(141, 80);
    // A new QPixmap holds undefined pixels, so the whole area is filled before the painter opens
    // on it.
    picture.fill(QColor(0x1d, 0x3b, 0x2a));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x5d, 0xf0, 0x7a), 3));
    p.drawRoundedRect(QRectF(14, 22, 52, 38), 6, 6);
    // The arcs share one centre: each step moves the corner by -8 and adds 16 to the size. i = 0
    // gives a 30-wide box at (78, 18), i = 2 a 62-wide one at (62, 2), both centred on (93, 33).
    // Angles count sixteenths of a degree.
    for (int i = 0; i < 3; ++i)
        p.drawArc(QRectF(78 - i * 8, 18 - i * 8, 30 + i * 16, 30 + i * 16), 30 * 16, 120 * 16);
    p.setFont(QFont(QStringLiteral("Sans"), 9, QFont::Bold));
    p.drawText(QRectF(0, 60, 141, 18), Qt::AlignCenter, QStringLiteral("VelkorTools"));
    return picture;
}

QLabel* boldLabel(const QString& text, QWidget* parent, const char* name) {
    auto* l = named(new QLabel(text, parent), name);
    // font() gives a const reference, so a copy is changed and set back.
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

}  // namespace

TFormLicencje::TFormLicencje(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("FormLicencje"));
    setWindowTitle(QStringLiteral("About"));
    resize(320, 207);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    PageControl1 = named(new QTabWidget(this), "PageControl1");
    Lcencja = named(new QWidget(PageControl1), "Lcencja");
    MemoBiblioteki = named(new QPlainTextEdit(Lcencja), "MemoBiblioteki");
    MemoBiblioteki->setReadOnly(true);
    MemoBiblioteki->setPlainText(
        QStringLiteral("Qt Serial Port\n"
                       "by The Qt Company and the Qt Project contributors\n"
                       "Licencja: GNU LGPL\n"
                       "\n"
                       "Built with the GNU C++ compiler and CMake\n"
                       "Licencja: GNU GPL (compiler), BSD 3-Clause (CMake)\n"
                       "\n"
                       "Qt Widgets, Qt GUI and Qt Core\n"
                       "Licencja: GNU LGPL"));
    (new QVBoxLayout(Lcencja))->addWidget(MemoBiblioteki);
    PageControl1->addTab(Lcencja, QStringLiteral("Licence"));

    TabSheet1 = named(new QWidget(PageControl1), "TabSheet1");
    auto* company = new QVBoxLayout(TabSheet1);
    Label2 = boldLabel(QStringLiteral("Tool for configuring Velkor"), TabSheet1, "Label2");
    Label7 = boldLabel(QStringLiteral("Version: 1.0"), TabSheet1, "Label7");
    Label4 = boldLabel(QStringLiteral("Copyright (C) 2026 the VelkorTools developers"), TabSheet1,
                       "Label4");
    Label5 = boldLabel(QStringLiteral("https://velkortools.example.org"), TabSheet1, "Label5");
    for (QLabel* l : {Label2, Label7, Label4, Label5})
        company->addWidget(l);
    company->addStretch();
    PageControl1->addTab(TabSheet1, QStringLiteral("Company"));

    TabSheet2 = named(new QWidget(PageControl1), "TabSheet2");
    Image1 = named(new QLabel(TabSheet2), "Image1");
    Image1->setPixmap(authorPicture());
    // This page has no layout, so its widgets keep these positions when the window is resized. The
    // picture ends at x = 149 and Label1 starts at 158.
    Image1->setGeometry(8, 8, 141, 80);
    Label1 =
        named(new QLabel(QStringLiteral("Written by the\nVelkorTools team"), TabSheet2), "Label1");
    Label1->setGeometry(158, 8, 150, 80);
    Label6 = named(new QLabel(QStringLiteral("Contact: team@velkortools.example.org"), TabSheet2),
                   "Label6");
    Label6->setGeometry(8, 94, 300, 20);
    PageControl1->addTab(TabSheet2, QStringLiteral("Autor"));
    // Opens on the second tab; a page has to be added before it can be made current.
    PageControl1->setCurrentWidget(TabSheet1);
    column->addWidget(PageControl1, 1);

    Panel1 = named(new QWidget(this), "Panel1");
    // The margins take 8 above and 8 below, which leaves 29 for the button.
    Panel1->setFixedHeight(45);
    auto* bottom = new QVBoxLayout(Panel1);
    bottom->setContentsMargins(8, 8, 8, 8);
    BtnZamknijBiblioteki =
        named(new QPushButton(QStringLiteral("Exit"), Panel1), "BtnZamknijBiblioteki");
    bottom->addWidget(BtnZamknijBiblioteki);
    column->addWidget(Panel1);
    // Escape closes the window, as Exit does.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // A shortcut's default context is its window, so the key works from the child widgets too.
    connect(escape, &QShortcut::activated, this, [this] { BtnZamknijBibliotekiClick(this); });
    connect(BtnZamknijBiblioteki, &QPushButton::clicked, this,
            [this] { BtnZamknijBibliotekiClick(BtnZamknijBiblioteki); });
}

void TFormLicencje::showAbout() {
    if (!placed_) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
        placed_ = true;
    }
    show();
    raise();
    activateWindow();
}

// WA_DeleteOnClose is not set here, so close() hides the window and its widgets stay valid for the
// next showAbout().
void TFormLicencje::BtnZamknijBibliotekiClick(QObject*) {
    close();
}
