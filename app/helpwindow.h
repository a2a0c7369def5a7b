#pragma once

#include <QWidget>

class QTextBrowser;

// The manual, in a window of its own: shipped inside the program, in the user's language where
// it is translated (English otherwise), one section per page and a list of the keys. Not modal;
// hidden when closed and shown again where it was.
class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    explicit HelpWindow(QWidget* owner = nullptr);

    // Shows the window at the section `anchor` (a page's objectName, "keys"; empty: the top)
    // and brings it to the front.
    void showSection(const QString& anchor);

    // The manual's resource for the language of `locale`: its own translation where there is
    // one, the English manual otherwise.
    static QString manualFor(const QLocale& locale);

  private:
    QTextBrowser* text_ = nullptr;
    bool placed_ = false;
};
