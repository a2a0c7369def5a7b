#pragma once

#include <QDate>
#include <QPointer>
#include <QString>
#include <exception>
#include <optional>

class QMessageBox;
class QWidget;

// What a save dialog asks for.
struct SaveRequest {
    QString title;
    QString filter;  // "Profiles (*.json);;All files (*)"
    // Added to a new file's name that has no suffix of its own ("json"); empty: nothing added.
    QString suffix;
    // The device the file comes from: the name offered, in the folder a file was last saved to,
    // is its name and the day ("Tank-A1_2026-12-16.json").
    QString deviceName;
};

// The name offered for a saved file: the device's name (characters a file name should not hold
// replaced by "-"; "velkor" when it has none), the day, and `suffix`.
QString suggestedFileName(const QString& deviceName, const QDate& day, const QString& suffix);
// `path` with `suffix` added when its file name has no suffix and no file of that name exists
// (a device or a pipe named without a suffix is written where it is).
QString withDefaultSuffix(const QString& path, const QString& suffix);

// The title of every box and tool window, one form: what it is about, then the program's name
// ("Change device name \u2014 VelkorTools"); the program's name alone for a box about nothing in
// particular. A title that already ends with the program's name is kept as it is (the window
// system would add the name to one that does not).
QString dialogTitle(const QString& subject);

// Every box the window shows goes through here, so tests can answer them. Titles are given as
// what the box is about; the boxes are titled with dialogTitle().
class Dialogs {
  public:
    virtual ~Dialogs() = default;

    enum class Icon { Question, Warning };
    // The answer that Enter gives; Escape gives No either way.
    enum class Default { Yes, No };
    // A Yes/No question; true only for Yes.
    virtual bool question(QWidget* parent, Icon icon, const QString& title, const QString& text,
                          Default answer = Default::Yes) = 0;
    // A question that may also be cancelled: Yes, No or Cancel (Escape and the close control
    // cancel; Enter gives `answer`).
    enum class Answer { Yes, No, Cancel };
    virtual Answer ask(QWidget* parent, const QString& title, const QString& text,
                       Default answer = Default::Yes) = 0;
    // A plain message with OK, titled with the application's title.
    virtual void message(QWidget* parent, const QString& text) = 0;
    // An input box; the typed text after OK, nothing after Cancel or closing.
    virtual std::optional<QString> input(QWidget* parent, const QString& caption,
                                         const QString& prompt, const QString& initial,
                                         bool masked) = 0;
    // The report of an error that ended a handler: true to go on (OK), false to end (Cancel).
    virtual bool errorReport(QWidget* parent, const QString& text) = 0;
    // The save dialog for `request`, opened at `initialPath`; the path chosen, empty when
    // cancelled. Use saveFile(), which adds the suffix and remembers the folder.
    virtual QString askSaveFile(QWidget* parent, const SaveRequest& request,
                                const QString& initialPath) = 0;
    // The path to save to, with the request's suffix added where the name has none; empty when
    // cancelled. The dialog opens in the folder last saved to, with the suggested name.
    QString saveFile(QWidget* parent, const SaveRequest& request);
    // The open dialog with a title and a file-type filter; empty when cancelled.
    virtual QString openFileAs(QWidget* parent, const QString& title, const QString& filter) = 0;
    // A report that does not block: shown without a modal loop, and a new one replaces the one
    // still shown instead of stacking.
    virtual void notice(QWidget* parent, const QString& text) = 0;
    // Work not saved yet: Save it, Discard it, or Cancel what was about to lose it. Enter saves;
    // Escape and the close control cancel.
    enum class SaveChoice { Save, Discard, Cancel };
    virtual SaveChoice askSaveChanges(QWidget* parent, const QString& title,
                                      const QString& text) = 0;
};

// The program's dialogs: Qt's own modal boxes.
class QtDialogs : public Dialogs {
  public:
    ~QtDialogs() override;
    bool question(QWidget* parent, Icon icon, const QString& title, const QString& text,
                  Default answer = Default::Yes) override;
    Answer ask(QWidget* parent, const QString& title, const QString& text,
               Default answer = Default::Yes) override;
    void message(QWidget* parent, const QString& text) override;
    std::optional<QString> input(QWidget* parent, const QString& caption, const QString& prompt,
                                 const QString& initial, bool masked) override;
    bool errorReport(QWidget* parent, const QString& text) override;
    QString askSaveFile(QWidget* parent, const SaveRequest& request,
                        const QString& initialPath) override;
    QString openFileAs(QWidget* parent, const QString& title, const QString& filter) override;
    void notice(QWidget* parent, const QString& text) override;
    SaveChoice askSaveChanges(QWidget* parent, const QString& title, const QString& text) override;

  private:
    QPointer<QMessageBox> notice_;
    QString lastNotice_;
    int repeats_ = 0;
};

// An error that escaped a handler: reported with OK (go on) and Cancel, which closes `parent`'s
// window and ends the program.
void reportEscapedError(Dialogs& dialogs, QWidget* parent, const QString& text);

// Runs a handler; an error that escapes it reaches the user through reportEscapedError().
template <typename F>
void guarded(Dialogs& dialogs, QWidget* parent, F&& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        reportEscapedError(dialogs, parent, QString::fromUtf8(e.what()));
    }
}
