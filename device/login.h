#pragma once

#include <QByteArray>
#include <QObject>

class DeviceSession;

// The device's login without the box that asks for the code: when a prompt of the device asks
// for the code, whether a prompt is the device refusing the code just sent, and which prompts are
// not its answer to the code at all. Whoever asks the user (a window's box, a terminal) listens
// to codeWanted(), makes the line with codeLine() and says with codeSent() whether it went out.
class DeviceLogin : public QObject {
    Q_OBJECT
  public:
    explicit DeviceLogin(DeviceSession& session, QObject* parent = nullptr);

    // A prompt now is the device refusing the code: the code went out and nothing else has been
    // sent since on this connection.
    bool codeRefused() const { return codeJustSent_; }
    // A line other than the code goes out: a prompt after it asks anew.
    void otherLineSent() { codeJustSent_ = false; }
    // The line that sends `code`, the session made ready for it: commands not sent yet are
    // dropped (they would only bring more prompts), the one still waiting for its answer is
    // counted (the prompt answering it is no refusal of the code), and the transcript shows the
    // line as the login's answer.
    QByteArray codeLine(const QByteArray& code);
    // Whether the line of codeLine() was written.
    void codeSent(bool written) { codeJustSent_ = written; }

  signals:
    // A prompt of the device asks for the code. Raised once the data has been taken in, outside
    // the receive path, so that a modal box may open; a prompt coming again while a listener is
    // still asking raises nothing more.
    void codeWanted();
    // The device took the code: after it, the device said a whole line and did not ask again.
    // What was read before the login (answered by prompts) may be read now.
    void codeAccepted();

  private:
    void promptArrived();
    // Data after the code: a whole line, and the log not ending with a prompt once it has been
    // taken in, is the device's yes.
    void answerArrived(const QByteArray& bytes);
    void connectionChanged();

    DeviceSession& session_;
    bool codeJustSent_ = false;
    // Commands sent before the last code and not yet answered.
    int answersOwed_ = 0;
    // The prompt arriving now answers one of those: it asks for the code that has gone out since.
    bool stalePrompt_ = false;
    // codeWanted() is queued or its listeners are asking.
    bool askDue_ = false;
    // The answer to the code is being looked at.
    bool answerDue_ = false;
};
