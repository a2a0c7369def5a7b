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

QByteArray DeviceLogin::codeLine(const QByteArray& code) {
    session_.dropQueued();
    answersOwed_ = session_.pending();
    // The code shows as dots in the log.
    session_.transcript().markLoginAnswer();
    return protocol::commandLine(code);
}
