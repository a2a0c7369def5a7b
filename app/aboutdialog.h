#pragma once

#include <QWidget>

// The About window: what the tool is, its version, its makers and the libraries it uses.
// Not modal; one instance, hidden when closed and shown again with the page last in front.
class AboutDialog : public QWidget {
    Q_OBJECT
  public:
    explicit AboutDialog(QWidget* owner = nullptr);

    // Shows the window (centred the first time) and brings it to the front.
    void showAbout();

  private:
    bool placed_ = false;
};
