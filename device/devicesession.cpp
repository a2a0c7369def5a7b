#include "device/devicesession.h"

DeviceSession::DeviceSession(QObject* parent) : QObject(parent) {
    answerTimer_.setSingleShot(true);
    answerTimer_.setTimerType(Qt::PreciseTimer);  // a coarse one may end the wait early
    answerTimer_.setInterval(kDefaultAnswerMs);
    connect(&answerTimer_, &QTimer::timeout, this, [this] { finishCommand({}); });
    connect(&link_, &TLazSerial::RxData, this, &DeviceSession::onReceived);
    connect(&link_, &TLazSerial::Vanished, this, [this](const QString& reason) {
        queue_.clear();
        waiting_ = false;
        answerTimer_.stop();
        emit linkLost(reason);
    });
}

void DeviceSession::open(const QString& path) {
    link_.Device = path;
    link_.Open();
}

void DeviceSession::close() {
    queue_.clear();
    waiting_ = false;
    answerTimer_.stop();
    link_.Close();
}

void DeviceSession::send(const QByteArray& line) {
    queue_.append(line);
    if (!waiting_)
        sendNext();
}

void DeviceSession::sendNext() {
    if (queue_.isEmpty()) {
        emit idle();
        return;
    }
    current_ = queue_.takeFirst();
    waiting_ = true;
    sentAt_ = log_.size();
    if (link_.WriteData(current_) < 0) {
        // A closed link: nothing more can go out.
        queue_.clear();
        waiting_ = false;
        emit commandDone(current_, {});
        emit idle();
        return;
    }
    answerTimer_.start();
}

void DeviceSession::finishCommand(const QByteArray& answer) {
    if (!waiting_)
        return;
    answerTimer_.stop();
    waiting_ = false;
    emit commandDone(current_, answer);
    sendNext();
}

void DeviceSession::onReceived() {
    const QByteArray bytes = link_.ReadData();
    if (bytes.isEmpty())
        return;
    const qsizetype from = log_.size();
    log_.append(bytes);
    const QList<protocol::Frame> frames = scanner_.scan(log_.bytes(), from);
    for (const protocol::Frame& frame : frames) {
        switch (frame.kind) {
            case protocol::FrameKind::Settings: {
                const protocol::SettingsDecode decode =
                    protocol::decodeSettingsBlock(frame.body, settings_);
                emit settingsReceived(settings_, decode);
                break;
            }
            case protocol::FrameKind::Readings:
                emit readingsReceived(protocol::splitBody(frame.body, protocol::kHiddenListLimit));
                break;
            case protocol::FrameKind::Numbers:
                emit numbersReceived(protocol::splitBody(frame.body, protocol::kNumberListLimit));
                break;
        }
    }
    const bool prompt = protocol::promptTest(log_.bytes());
    if (waiting_) {
        bool answered = false;
        // The first line with text after the command went out answers it; so does the prompt.
        // Each byte is looked at once, however many pieces a long answer comes in.
        const QByteArray& all = log_.bytes();
        for (qsizetype i = from > sentAt_ ? from : sentAt_; i < all.size(); ++i) {
            if (!protocol::isLineEndByte(all[i]))
                continue;
            const QByteArray line = all.mid(sentAt_, i - sentAt_).trimmed();
            if (line.isEmpty()) {
                sentAt_ = i + 1;  // a blank line, or the rest of a line end from before
                continue;
            }
            answered = true;
            finishCommand(line);
            break;
        }
        if (!answered && prompt)
            finishCommand(QByteArrayLiteral("----"));
    }
    if (prompt)
        emit loginPrompt();
}
