#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>

#include "protocol/profile.h"
#include "protocol/profileapply.h"

class DeviceSession;
class QEventLoop;

// The whole-configuration conversations with a device over its session: reading the settings and
// the number list, and sending a list of setting commands one at a time. Each call runs the event
// loop until it is done, so a window keeps drawing and taking data meanwhile.
//
// The job ends early when the link is lost, the device asks for a code the job does not have or
// refuses the one it has, or cancel() is called; why() then says which.
class ProfileJob : public QObject {
    Q_OBJECT
  public:
    // Patience for the two blocks of a whole read, per try: the device may be silent this long;
    // while it sends, the wait goes on (a long block on a slow line), up to kReadLimitMs for the
    // whole read, tries together. A device that sends more than kAnswerBytesLimit bytes without
    // the blocks among them is not answering: the read ends there.
    static constexpr int kReadMs = 4000;
    static constexpr int kReadLimitMs = 30000;
    static constexpr qint64 kAnswerBytesLimit = 1024 * 1024;
    // How long the line must be quiet after the login prompt before the code goes out.
    static constexpr int kSettleMs = 250;

    // `port` names the device in messages.
    ProfileJob(DeviceSession& session, const QString& port, QObject* parent = nullptr);

    // The line that answers the login prompt. Without one, a prompt ends the job with
    // `loginHint` as its reason.
    void setCodeLine(const QByteArray& line) { codeLine_ = line; }
    void setLoginHint(const QString& hint) { loginHint_ = hint; }
    // Asked for the line at the first prompt when none was set (it may wait for the user); an
    // empty answer ends the job as without it.
    void setCodeSource(const std::function<QByteArray()>& ask) { askCode_ = ask; }

    // Asks for the settings and the number list and waits for both, with one more try when the
    // device says nothing. The device's profile, or nothing when the job ended (see why()).
    std::optional<protocol::DeviceProfile> readDevice(const QString& toolVersion);

    // Sends `lines` one at a time, each once the device answered the one before (or after a
    // timeout). Returns how many went out: a line counts once the link wrote it whole, answered
    // or not; fewer than all when the job ended.
    int sendLines(const QList<QByteArray>& lines);
    // The lines of the last sendLines() the device answered, other than with an error, in order.
    const QList<QByteArray>& answered() const { return answered_; }
    // Of the lines the last sendLines() counted as gone out, those after the last one the device
    // answered, when the link was lost: they left the program, but the connection may have
    // dropped them before the device read them.
    int unanswered() const { return unanswered_; }

    // Ends the wait in progress and any later call at once.
    void cancel();

    bool ended() const { return !lost_.isEmpty() || !failure_.isEmpty(); }
    // Why it ended: cancel() was called; the device asked for a code the job does not have.
    bool cancelled() const { return cancelled_; }
    bool loginAsked() const { return loginAsked_; }
    bool lost() const { return !lost_.isEmpty(); }
    QString why() const;

  signals:
    void progress(const QString& text);
    // Commands of sendLines() answered so far.
    void sending(int done, int total);

  private:
    void check();
    // With `byteLimit` >= 0, the wait also ends once the device sent more than that since the
    // wait began; heard_ counts what it sent.
    bool waitFor(const std::function<bool()>& done, int quietMs, int limitMs,
                 qint64 byteLimit = -1);

    DeviceSession& session_;
    QString port_;
    QByteArray codeLine_;
    QString loginHint_;
    std::function<QByteArray()> askCode_;
    bool codeQueued_ = false;
    bool cancelled_ = false, loginAsked_ = false;
    bool resend_ = false;
    QTimer codeTimer_;  // runs from the first prompt until the line is quiet

    protocol::DeviceSettings settings_;
    QString settingsProblem_;
    QList<QByteArray> numbers_;
    int settingsBlocks_ = 0, numberBlocks_ = 0, commandsDone_ = 0, unanswered_ = 0;
    QByteArray lastAnswer_;
    QList<QByteArray> sending_, answered_;  // of sendLines() in progress
    qint64 heard_ = 0;                      // bytes received during the last wait
    QString lost_, failure_;

    QEventLoop* loop_ = nullptr;
    std::function<bool()> waitDone_;
    std::function<void()> waitAgain_;  // starts the patience of the wait in progress afresh
};
