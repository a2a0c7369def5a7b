#include "device/login.h"

#include <utility>

#include "device/devicesession.h"
#include "protocol/commandline.h"

DeviceLogin::DeviceLogin(DeviceSession& session, QObject* parent)
    : QObject(parent), session_(session) {
    // The session reports a command's answer before the prompt that came with it.
    connect(&session_, &DeviceSession::commandDone, this,
            [this](const QByteArray&, const QByteArray& answer) {
                if (answersOwed_ == 0)
                    return;
                --answersOwed_;
                stalePrompt_ = answer == "----";
            });
    connect(&session_, &DeviceSession::loginPrompt, this, &DeviceLogin::promptArrived);
    connect(&session_, &DeviceSession::dataReceived, this, &DeviceLogin::answerArrived);
    // A new connection starts with the plain login prompt.
    connect(&session_.link(), &Link::opened, this, &DeviceLogin::connectionChanged);
    connect(&session_.link(), &Link::closed, this, &DeviceLogin::connectionChanged);
}

void DeviceLogin::connectionChanged() {
    codeJustSent_ = false;
    // A closed link answers nothing that was owed on it.
    answersOwed_ = 0;
    stalePrompt_ = false;
}

void DeviceLogin::promptArrived() {
    if (std::exchange(stalePrompt_, false) || askDue_)
        return;
    askDue_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            emit codeWanted();
            askDue_ = false;
        },
        Qt::QueuedConnection);
}

void DeviceLogin::answerArrived(const QByteArray& bytes) {
    if (!codeJustSent_ || answersOwed_ > 0 || answerDue_ ||
        (!bytes.contains('\n') && !bytes.contains('\r')))
        return;
    answerDue_ = true;
    // Once this data has been taken in, a prompt at its end has been seen.
    QMetaObject::invokeMethod(
        this,
        [this] {
            answerDue_ = false;
            if (!codeJustSent_ || session_.received().bytes().endsWith("----"))
                return;
            codeJustSent_ = false;
            emit codeAccepted();
        },
        Qt::QueuedConnection);
}

QByteArray DeviceLogin::codeLine(const QByteArray& code) {
    session_.dropQueued();
    answersOwed_ = session_.pending();
    // The code shows as dots in the log.
    session_.transcript().markLoginAnswer();
    return protocol::commandLine(code);
}
