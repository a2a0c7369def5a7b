#include "device/profilejob.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <algorithm>

#include "device/devicesession.h"
#include "protocol/commandline.h"

ProfileJob::ProfileJob(DeviceSession& session, const QString& port, QObject* parent)
    : QObject(parent),
      session_(session),
      port_(port),
      loginHint_(tr("The device asks for its authorization code.")) {
    connect(&session_, &DeviceSession::settingsReceived, this,
            [this](const protocol::DeviceSettings& s, const protocol::SettingsDecode& d) {
                settings_ = s;
                settingsProblem_ = d.complete() ? QString() : d.problem;
                ++settingsBlocks_;
                check();
            });
    connect(&session_, &DeviceSession::numbersReceived, this,
            [this](const QList<QByteArray>& slotItems) {
                numbers_ = slotItems;
                ++numberBlocks_;
                check();
            });
    connect(&session_, &DeviceSession::linkLost, this, [this](const QString& reason) {
        lost_ = reason.isEmpty() ? tr("the device went away") : reason;
        check();
    });
    connect(&session_, &DeviceSession::loginPrompt, this, [this] {
        if (!loop_)
            return;  // a prompt between the job's calls is not the job's
        if (codeLine_.isEmpty() && askCode_ && failure_.isEmpty()) {
            codeLine_ = askCode_();
            askCode_ = nullptr;  // asked once: a refused code is not asked for again
            // The time the user took is not the device's silence.
            if (waitAgain_)
                waitAgain_();
        }
        if (codeLine_.isEmpty()) {
            loginAsked_ = failure_.isEmpty();
            if (loginAsked_)
                failure_ = loginHint_;
        } else if (!codeQueued_) {
            // Every command sent before the login gets a prompt of its own, and the device may
            // have greeted with one too. The code goes out once those have all arrived (the line
            // is quiet), so that the prompt answering the code is a refusal; what was waiting is
            // asked again once logged in.
            codeQueued_ = true;
            emit progress(tr("answering the login prompt"));
            session_.dropQueued();
            codeTimer_.start();
        }
        check();
    });
    codeTimer_.setSingleShot(true);
    codeTimer_.setInterval(kSettleMs);
    connect(&codeTimer_, &QTimer::timeout, this, [this] { session_.send(codeLine_); });
    connect(&session_, &DeviceSession::dataReceived, this, [this] {
        if (codeTimer_.isActive())
            codeTimer_.start();
    });
    connect(&session_, &DeviceSession::commandDone, this,
            [this](const QByteArray& line, const QByteArray& answer) {
                ++commandsDone_;
                lastAnswer_ = answer;
                if (sending_.contains(line) && !answer.isEmpty() && answer != "----" &&
                    !answer.startsWith("ERROR"))
                    answered_.append(line);
                if (!codeLine_.isEmpty() && line == codeLine_) {
                    if (answer == "----")
                        failure_ = tr("The device did not accept the code.");
                    else
                        resend_ = true;  // logged in: what was refused goes out again
                }
                check();
            });
}

QString ProfileJob::why() const {
    //: %1 says how: "The device hung up.", "The device is gone." and the like.
    return !lost_.isEmpty() ? tr("The device went away: %1").arg(lost_) : failure_;
}

void ProfileJob::cancel() {
    if (failure_.isEmpty() && lost_.isEmpty()) {
        cancelled_ = true;
        failure_ = tr("Cancelled by the user.");
    }
    session_.dropQueued();
    check();
}

void ProfileJob::check() {
    if (loop_ && waitDone_ && waitDone_())
        loop_->quit();
}

// Runs the event loop until `done` holds, something ends the conversation, the device has been
// silent for `quietMs`, or `limitMs` passed.
bool ProfileJob::waitFor(const std::function<bool()>& done, int quietMs, int limitMs,
                         qint64 byteLimit) {
    QEventLoop loop;
    QTimer quiet, limit;
    quiet.setSingleShot(true);
    limit.setSingleShot(true);
    connect(&quiet, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    heard_ = 0;
    const QMetaObject::Connection talking =
        connect(&session_, &DeviceSession::dataReceived, &quiet, [&](const QByteArray& bytes) {
            heard_ += bytes.size();
            if (byteLimit >= 0 && heard_ > byteLimit)
                loop.quit();  // talking, but not answering
            else
                quiet.start(quietMs);
        });
    waitDone_ = [&] { return done() || ended() || resend_; };
    waitAgain_ = [&] {
        quiet.start(quietMs);
        limit.start(limitMs);
    };
    loop_ = &loop;
    if (!waitDone_()) {
        quiet.start(quietMs);
        limit.start(limitMs);
        loop.exec();
    }
    disconnect(talking);
    loop_ = nullptr;
    waitDone_ = nullptr;
    waitAgain_ = nullptr;
    return done();
}

std::optional<protocol::DeviceProfile> ProfileJob::readDevice(const QString& toolVersion) {
    // One deadline for the whole read: what the device sends besides the answer does not move it.
    QElapsedTimer started;
    started.start();
    qint64 heard = 0;  // bytes the device sent meanwhile, none of them the answer
    int tries = 0;
    while (tries < 2 && !ended()) {
        const int left = kReadLimitMs - int(started.elapsed());
        if (left <= 0 || heard > kAnswerBytesLimit)
            break;
        const int settingsBefore = settingsBlocks_, numbersBefore = numberBlocks_;
        emit progress(tr("reading the settings and the number list"));
        session_.send(protocol::commandLine("setread"));
        session_.send(protocol::commandLine("numread=1"));
        const bool got = waitFor(
            [&] { return settingsBlocks_ > settingsBefore && numberBlocks_ > numbersBefore; },
            kReadMs, left, kAnswerBytesLimit - heard);
        heard += heard_;
        if (ended())
            return std::nullopt;
        if (resend_ && !got) {
            resend_ = false;
            continue;  // logged in now: ask again, not counted as a try
        }
        resend_ = false;
        if (got) {
            if (!settingsProblem_.isEmpty()) {
                //: %1 says why.
                failure_ = tr("The settings block could not be used: %1").arg(settingsProblem_);
                return std::nullopt;
            }
            protocol::DeviceProfile device = protocol::profileFromDevice(
                settings_, numbers_, QDateTime::currentDateTimeUtc(), toolVersion);
            for (const QString& problem : device.problems)
                //: %1 is a sentence naming what of the device's configuration was left out of
                //: the profile, and why.
                emit progress(tr("left out: %1").arg(problem));
            return device;
        }
        ++tries;
        if (tries < 2 && heard <= kAnswerBytesLimit && started.elapsed() < kReadLimitMs)
            emit progress(tr("no answer from the device, asking again"));
    }
    if (ended())
        return std::nullopt;
    if (heard == 0)
        //: %1 is the port. "setread" and "numread=1" are device commands: keep them as they are.
        failure_ = tr("The device on %1 did not answer \"setread\" and \"numread=1\" (asked "
                      "twice; it was silent for %2 s each time).")
                       .arg(port_, QString::number(kReadMs / 1000));
    else
        //: %1 is the port, %2 a number of seconds, %3 a number of bytes. "setread" and
        //: "numread=1" are device commands: keep them as they are.
        failure_ = tr("The device on %1 did not answer \"setread\" and \"numread=1\": in %2 s "
                      "it sent %3 bytes, none of them the answer.")
                       .arg(port_, QString::number(double(started.elapsed()) / 1000.0, 'f', 1),
                            QString::number(heard));
    return std::nullopt;
}

int ProfileJob::sendLines(const QList<QByteArray>& lines) {
    sending_ = lines;
    answered_.clear();
    unanswered_ = 0;
    int answeredThrough = 0;  // the lines up to the last one the device answered
    // What the link wrote since the first line was handed to it; each line counts as sent once
    // its last byte is among them.
    const qint64 deliveredBefore = session_.link().delivered();
    qint64 handedOver = 0;
    int sent = 0;
    auto countWritten = [&] {
        const qint64 written = session_.link().delivered() - deliveredBefore;
        qint64 end = 0;
        sent = 0;
        for (const QByteArray& line : lines) {
            end += line.size();
            if (end > written || end > handedOver)
                break;
            ++sent;
        }
    };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        if (ended())
            break;
        //: Sending command %1 of %2.
        emit progress(tr("sending %1 of %2").arg(sent + 1).arg(lines.size()));
        const int doneBefore = commandsDone_;
        handedOver += line.size();
        session_.send(line);
        waitFor([&] { return commandsDone_ > doneBefore; }, DeviceSession::kDefaultAnswerMs * 2,
                DeviceSession::kDefaultAnswerMs * 2);
        if (commandsDone_ > doneBefore && !lastAnswer_.isEmpty())
            answeredThrough = int(i) + 1;
        countWritten();
        if (lost()) {
            unanswered_ = std::max(0, sent - answeredThrough);
            break;
        }
        emit sending(sent, int(lines.size()));
        if (lastAnswer_.startsWith("ERROR"))
            //: %1 is the device's answer as it sent it.
            emit progress(tr("the device answered: %1").arg(QString::fromUtf8(lastAnswer_)));
    }
    sending_.clear();
    return sent;
}
