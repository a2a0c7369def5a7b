#pragma once

#include <QTimer>
#include <QWidget>

#include "device/logsearch.h"

class ConsoleLog;
class LogView;
class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;

// The bar under the console log that finds text in it as the user types: Enter and Shift+Enter
// go to the next and the previous match, Escape closes it (and the log follows its end again). It
// searches the log's bytes; the match to show is looked for and the matches are counted in steps
// between events, so a long log never holds up the window: the match shows once it is found, the
// count follows, and a new key ends the search of the one before.
class FindBar : public QWidget {
    Q_OBJECT
  public:
    FindBar(LogView* view, const ConsoleLog* log, QWidget* parent = nullptr);

    // Shows the bar with its text selected and the focus in it.
    void open();
    void close();
    void findNext();
    void findPrevious();
    // The log grew: counting goes on over the new bytes.
    void logGrew();
    // The log was emptied.
    void logCleared();

    // Start of the match shown, or -1.
    qsizetype currentMatch() const { return current_; }
    const LogSearch& search() const { return search_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QLineEdit* edit_;
    QToolButton* previousButton_;
    QToolButton* nextButton_;
    QCheckBox* caseBox_;
    QLabel* countLabel_;
    QToolButton* closeButton_;
    void needleChanged();
    void showMatch(qsizetype at);
    void countStep();
    void startSeek(qsizetype from, bool forwards);
    void seekStep();
    void updateCount();

    LogView* view_;
    const ConsoleLog* log_;
    LogSearch search_;
    QTimer counter_;
    QTimer seeker_;
    qsizetype current_ = -1;
    qsizetype origin_ = 0;  // where typing searches from: the caret when the bar opened
};
