#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

// The About window: what the tool is, its version, its makers and the libraries it uses.
// Not modal; one instance, hidden when closed and shown again with the page last in front.
class TFormLicencje : public QWidget {
    Q_OBJECT
  public:
    explicit TFormLicencje(QWidget* owner = nullptr);

    // Shows the window (centred the first time) and brings it to the front.
    void showAbout();
    void BtnZamknijBibliotekiClick(QObject* Sender);

    QWidget* Panel1;
    QPushButton* BtnZamknijBiblioteki;
    QTabWidget* PageControl1;
    QWidget* Lcencja;
    QPlainTextEdit* MemoBiblioteki;
    QWidget* TabSheet1;
    QLabel *Label2, *Label7, *Label4, *Label5;
    QWidget* TabSheet2;
    QLabel *Image1, *Label1, *Label6;

  private:
    bool placed_ = false;
};
