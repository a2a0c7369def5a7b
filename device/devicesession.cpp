#include "device/devicesession.h"

#include <algorithm>

#include "protocol/commandline.h"

namespace {

// Reads no block has answered are forgotten beyond this many (a device that never answers), and
// once a newer read of the kind is this old: a device that missed an answer does not shift the
// answers after it onto the wrong reads.
constexpr std::size_t kReadsKept = 64;
constexpr qint64 kReadAnsweredWithinMs = 5000;

}  // namespace

DeviceSession::AutomaticWrites::AutomaticWrites(DeviceSession& session) : session_(session) {
    if (session_.automaticWrites_++ == 0)
        session_.transcript_.setWritesAutomatic(true);
}

DeviceSession::AutomaticWrites::~AutomaticWrites() {
    if (--session_.automaticWrites_ == 0)
        session_.transcript_.setWritesAutomatic(false);
}

DeviceSession::DeviceSession(QObject* parent)
    : QObject(parent), link_(this), transcript_(log_, link_), state_(this) {
    clock_.start();
    answerTimer_.setSingleShot(true);
    answerTimer_.setTimerType(Qt::PreciseTimer);  // a coarse one may end the wait early
    answerTimer_.setInterval(kDefaultAnswerMs);
    connect(&answerTimer_, &QTimer::timeout, this, [this] { finishCommand({}); });
    connect(&link_, &Link::dataReady, this, &DeviceSession::onReceived);
    connect(&link_, &Link::opened, this, [this] {
        for (auto& reads : reads_)
            reads.clear();
        const QList<PortEntry> ports = ports_ ? ports_() : systemPortsFor(link_.path());
        const PortEntry* port = findPort(ports, link_.path());
        state_.linkOpened(link_.path(), port ? port->serial : QString());
        emit linkOpened();
    });
    connect(&link_, &Link::openFailed, this, &DeviceSession::openFailed);
    connect(&link_, &Link::closed, &state_, &DeviceState::linkClosed);
    connect(&link_, &Link::written, &state_, [this](const QByteArray& data) {
        state_.written(data);
        noteReads(data);
    });
    connect(&link_, &Link::vanished, this, [this](const QString& reason) {
        state_.linkClosed();
        queue_.clear();
        waiting_ = false;
        answerTimer_.stop();
        emit linkLost(reason);
    });
}

void DeviceSession::open(const QString& path) {
    link_.setPath(path);
    link_.open();
}

void DeviceSession::startOpen(const QString& path) {
    if (!link_.isOpen() && !link_.isOpening())
        link_.setPath(path);
    link_.startOpen();
}

void DeviceSession::close() {
    queue_.clear();
    waiting_ = false;
    answerTimer_.stop();
    link_.close();
}

void DeviceSession::clearLog() {
    log_.clear();
    transcript_.clear();
    scanner_.reset();
    scanned_ = 0;
    linesChecked_ = 0;
    sentAt_ = 0;  // an answer still awaited can only be in what comes next
}

void DeviceSession::showValues(const protocol::DeviceSettings& settings,
                               const QList<QByteArray>& numberItems) {
    state_.showValues(settings, numberItems);
    protocol::SettingsDecode decode;
    for (const protocol::SettingsField& field : protocol::kSettingsFields)
        decode.items.append(settings.*field.member);
    decode.fieldsSet = protocol::kSettingsFieldCount;
    decode.gprsParts = protocol::splitGprs(settings.GPRSAPN);
    emit settingsReceived(state_.snapshot(), decode);
    emit numbersReceived(numberItems, numberItems.size());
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
    if (link_.write(current_) < 0) {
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
    if (!link_.isOpen())
        return;
    const QByteArray bytes = link_.readAll();
    if (bytes.isEmpty())
        return;
    const qsizetype from = log_.size();
    log_.append(bytes);
    emit dataReceived(bytes);
    // The device's answers to commands come before the blocks that follow them: a refusal is
    // known before the read-back that shows what the device kept.
    reportErrorLines();
    // What nobody has scanned yet: a receiver may have emptied the log, or taken more data in a
    // loop of its own, and that call scanned it.
    const qsizetype scanFrom = scanned_;
    scanned_ = log_.size();
    const QList<protocol::Frame> frames =
        scanFrom < scanned_ ? scanner_.scan(log_.bytes(), scanFrom) : QList<protocol::Frame>{};
    for (const protocol::Frame& frame : frames) {
        if (answersAutomaticRead(frame.kind))
            log_.markAutomatic(frame.start, frame.end);
        switch (frame.kind) {
            case protocol::FrameKind::Settings: {
                const protocol::SettingsDecode decode = state_.takeSettings(frame.body);
                emit settingsReceived(state_.snapshot(), decode);
                break;
            }
            case protocol::FrameKind::Readings: {
                const QList<QByteArray> fields =
                    protocol::splitBody(frame.body, protocol::kHiddenListLimit);
                state_.takeReadings(fields);
                emit readingsReceived(fields);
                break;
            }
            case protocol::FrameKind::Numbers: {
                const QList<QByteArray> items =
                    protocol::splitBody(frame.body, protocol::kNumberListLimit);
                state_.takeNumbers(items);
                emit numbersReceived(items, protocol::fieldCount(frame.body));
                break;
            }
        }
    }
    const bool prompt = protocol::promptTest(log_.bytes());
    if (waiting_) {
        bool answered = false;
        // The first line with text after the command went out answers it; so does the prompt.
        // Each byte is looked at once, however many pieces a long answer comes in.
        const QByteArray& all = log_.bytes();
        for (qsizetype i = std::max(std::min(from, all.size()), sentAt_); i < all.size(); ++i) {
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

void DeviceSession::noteReads(QByteArrayView data) {
    for (const QByteArrayView line : protocol::writtenLines(data)) {
        if (const int k = protocol::blockAskedBy(line); k >= 0) {
            std::deque<Read>& reads = reads_[static_cast<std::size_t>(k)];
            reads.push_back({automaticWrites_ > 0, clock_.elapsed()});
            if (reads.size() > kReadsKept)
                reads.pop_front();
        }
    }
}

bool DeviceSession::answersAutomaticRead(protocol::FrameKind kind) {
    // The device answers in order: a block answers the oldest read still open; a block nobody
    // asked for is the device's own, and shows.
    for (std::size_t k = 0; k < protocol::kFrameShapes.size(); ++k) {
        std::deque<Read>& reads = reads_[k];
        if (protocol::kFrameShapes[k].kind != kind)
            continue;
        const qint64 now = clock_.elapsed();
        while (reads.size() > 1 && now - reads[1].sentAt > kReadAnsweredWithinMs)
            reads.pop_front();
        if (reads.empty())
            return false;
        const bool automatic = reads.front().automatic;
        reads.pop_front();
        return automatic;
    }
    return false;
}

void DeviceSession::reportErrorLines() {
    // The last line is not whole yet; each whole one is looked at once.
    // A receiver may empty the log, which starts the count again.
    for (; linesChecked_ < log_.lineCount() - 1; ++linesChecked_) {
        const qsizetype start = log_.lineStart(linesChecked_);
        const QByteArrayView text(log_.bytes().constData() + start,
                                  log_.lineEnd(linesChecked_) - start);
        state_.takeLine(text);
        if (text.startsWith("ERROR"))
            emit errorReceived(text.toByteArray());
        else if (text.startsWith("OK"))
            emit okReceived(text.toByteArray());
    }
}
