#pragma once

#include <QDebug>
#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "widgets/dialogs.h"

// Dialogs that answer from a script and record what was shown. A box shown with no answer
// queued is answered No / Cancel / OK-to-go-on and recorded as unexpected.
class ScriptedDialogs : public Dialogs {
  public:
    struct Shown {
        QString kind;  // "question", "ask", "message", "input", "error", "save", "open",
                       // "notice", "unsaved"
        QString title;
        QString text;
        QString initial;
        bool masked = false;
        Default answer = Default::Yes;  // questions: what Enter would answer
    };

    QQueue<bool> answers;                   // questions: true for Yes
    QQueue<Answer> asks;                    // questions that may be cancelled
    QQueue<std::optional<QString>> inputs;  // input boxes: text for OK, nullopt for Cancel
    QQueue<bool> errorAnswers;              // error reports: true for OK
    QQueue<QString> fileNames;              // save dialog: empty for cancel
    QQueue<SaveChoice> saveChoices;         // unsaved work: Save, Discard or Cancel
    // Runs while each input box is open, before it is answered: what happens meanwhile.
    std::function<void()> whileInputOpen;
    QList<Shown> shown;
    int unexpected = 0;
    // Run, in order, each while the next modal box (question, message or input box) is open, as if
    // the user waited there; the box is answered when it returns. Running the event loop in it is
    // what the box's own loop would do.
    QQueue<std::function<void()>> whileOpen;

    QStringList kinds() const {
        QStringList k;
        for (const Shown& s : shown)
            k.append(s.kind);
        return k;
    }
    int count(const QString& kind) const { return static_cast<int>(kinds().count(kind)); }
    const Shown* last(const QString& kind) const {
        for (auto it = shown.crbegin(); it != shown.crend(); ++it)
            if (it->kind == kind)
                return &*it;
        return nullptr;
    }

    bool question(QWidget*, Icon, const QString& title, const QString& text,
                  Default answer = Default::Yes) override {
        shown.append({QStringLiteral("question"), title, text, {}, false, answer});
        runWhileOpen();
        if (answers.isEmpty()) {
            ++unexpected;
            return false;
        }
        return answers.dequeue();
    }
    // Recorded as "ask"; Cancel when no answer is queued.
    Answer ask(QWidget*, const QString& title, const QString& text,
               Default answer = Default::Yes) override {
        shown.append({QStringLiteral("ask"), title, text, {}, false, answer});
        runWhileOpen();
        if (asks.isEmpty()) {
            ++unexpected;
            return Answer::Cancel;
        }
        return asks.dequeue();
    }
    void message(QWidget*, const QString& text) override {
        shown.append({QStringLiteral("message"), {}, text, {}, false});
        runWhileOpen();
    }
    std::optional<QString> input(QWidget*, const QString& caption, const QString& prompt,
                                 const QString& initial, bool masked) override {
        shown.append({QStringLiteral("input"), caption, prompt, initial, masked});
        runWhileOpen();
        if (inputs.isEmpty()) {
            ++unexpected;
            return std::nullopt;
        }
        return inputs.dequeue();
    }
    bool errorReport(QWidget*, const QString& text) override {
        shown.append({QStringLiteral("error"), {}, text, {}, false});
        if (errorAnswers.isEmpty())
            return true;
        return errorAnswers.dequeue();
    }
    // Answered from fileNames as well; recorded with the title, the filter as its text and the
    // path the dialog would open at as its initial value.
    QString askSaveFile(QWidget*, const SaveRequest& request, const QString& initialPath) override {
        shown.append({QStringLiteral("save"), request.title, request.filter, initialPath, false});
        if (fileNames.isEmpty()) {
            ++unexpected;
            return {};
        }
        return fileNames.dequeue();
    }
    // Answered from fileNames as well.
    QString openFileAs(QWidget*, const QString& title, const QString&) override {
        shown.append({QStringLiteral("open"), title, {}, {}, false});
        if (fileNames.isEmpty()) {
            ++unexpected;
            return {};
        }
        return fileNames.dequeue();
    }
    void notice(QWidget*, const QString& text) override {
        shown.append({QStringLiteral("notice"), {}, text, {}, false});
    }
    // Recorded as "unsaved"; Cancel when no choice is queued.
    SaveChoice askSaveChanges(QWidget*, const QString& title, const QString& text) override {
        shown.append({QStringLiteral("unsaved"), title, text, {}, false});
        runWhileOpen();
        if (saveChoices.isEmpty()) {
            ++unexpected;
            return SaveChoice::Cancel;
        }
        return saveChoices.dequeue();
    }

  private:
    void runWhileOpen() {
        if (!whileOpen.isEmpty())
            whileOpen.dequeue()();
    }
};
