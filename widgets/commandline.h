#pragma once

#include <QComboBox>
#include <QString>
#include <QStringList>

#include <QPushButton>

class QKeyEvent;
class QMouseEvent;

// The console's command line: an editable combo box whose line goes out exactly as typed (no
// completion from the history, no change of case, no cut of a long pasted line). Return or
// keypad Enter hands the line on with lineEntered(); whoever sends it gives the sent line back
// with addToHistory(). The drop-down lists every line sent, the oldest first, and picking one
// fills the line. Up and Down recall the sent lines as a shell does: Up from the newest to the
// oldest, Down back again and, past the newest, to the line that was being typed.
class CommandLine : public QComboBox {
    Q_OBJECT
  public:
    explicit CommandLine(QWidget* parent = nullptr);

    // A line that went out. It joins the drop-down, and the lines Up recalls unless it repeats
    // the newest of them; an empty line joins neither, nor does one that holds a secret (a code,
    // a PIN, a password), which must not be shown again. The next Up starts from the newest again.
    void addToHistory(const QString& line, bool secret = false);
    // The lines Up and Down recall, the oldest first.
    const QStringList& history() const { return history_; }

  signals:
    // Return or keypad Enter in the line: `line` is the text as typed.
    void lineEntered(const QString& line);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // One step through the history: towards the older lines, or towards the newer ones and
    // past them to the line that was being typed.
    void recall(bool older);
    // The line was changed by other means than Up and Down: the next Up starts from the newest.
    void stopBrowsing() { browsing_ = false; }

    QStringList history_;
    bool browsing_ = false;
    // While browsing: the place in history_, history_.size() for the line being typed; that
    // line as it was when browsing started; and the text Up or Down last put in the line.
    qsizetype place_ = 0;
    QString typed_;
    QString shown_;
};

// The command line's SEND button. A push button draws itself released (a repaint, at once) before
// it tells of the click; here the click comes first, so the command is on the line before any
// drawing, and the button is drawn released in the next paint. It adds no signals or properties,
// so it has no meta-object of its own: to the rest of the program it is a QPushButton.
class SendButton : public QPushButton {
  public:
    explicit SendButton(const QString& text, QWidget* parent = nullptr);

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
