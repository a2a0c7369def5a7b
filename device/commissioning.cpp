#include "device/commissioning.h"

#include <QDateTime>
#include <cmath>

#include "device/applyflow.h"
#include "device/devicesession.h"
#include "protocol/commandline.h"
#include "protocol/frames.h"
#include "protocol/settings.h"

namespace {

constexpr int kFirstInputField = 20;  // INP1D in the readings block

QString text(const QByteArray& bytes) {
    return QString::fromUtf8(bytes).trimmed();
}

QString outputName(int index) {
    return QStringLiteral("OUT%1").arg(index);
}

QString inputName(int index) {
    return QStringLiteral("INP%1D").arg(index + 1);
}

// A logic state as the readings give it: "0" or "1", else empty.
QByteArray stateOf(const QByteArray& field) {
    const QByteArray s = field.trimmed();
    return s == "0" || s == "1" ? s : QByteArray();
}

// The number at the end of an answer ("inp4count=12" gives 12).
std::optional<qint64> lastNumber(const QByteArray& line) {
    qsizetype end = line.size();
    while (end > 0 && !(line[end - 1] >= '0' && line[end - 1] <= '9'))
        --end;
    qsizetype start = end;
    while (start > 0 && line[start - 1] >= '0' && line[start - 1] <= '9')
        --start;
    if (start == end)
        return std::nullopt;
    bool ok = false;
    const qint64 n = line.mid(start, end - start).toLongLong(&ok);
    return ok ? std::optional(n) : std::nullopt;
}

// A sensor of a sensor step: where the readings have it, its name and unit, and its range.
struct Sensor {
    const char* key;
    QString name;
    QString unit;
    Commissioning::Range range;
};

}  // namespace

Commissioning::Limits Commissioning::defaultLimits() {
    Limits l;
    l.vin = {9, 30, true};
    l.analog.fill({0, 3.3, true});
    l.pt1000 = {-50, 150, true};
    l.dhtTemperature = {-20, 60, true};
    l.dhtHumidity = {0, 100, true};
    // Which DS18B20 sensors a site has is the installer's to say.
    l.ds.fill({-55, 125, false});
    return l;
}

Commissioning::Commissioning(DeviceSession& session, QObject* parent)
    : QObject(parent), session_(session) {
    steps_ = plan();
    for (QTimer* t : {&poll_, &wait_, &limit_})
        t->setSingleShot(true);
    connect(&poll_, &QTimer::timeout, this, &Commissioning::readNow);
    connect(&wait_, &QTimer::timeout, this, &Commissioning::waitExpired);
    connect(&limit_, &QTimer::timeout, this, &Commissioning::limitExpired);
    DeviceState& state = session_.state();
    connect(&state, &DeviceState::readingsChanged, this, &Commissioning::readingsArrived);
    connect(&session_, &DeviceSession::settingsReceived, this,
            [this](const protocol::DeviceSettings&, const protocol::SettingsDecode& decode) {
                settingsArrived(decode.complete());
            });
    connect(&session_, &DeviceSession::numbersReceived, this, &Commissioning::numbersArrived);
    connect(&session_, &DeviceSession::dataReceived, this, &Commissioning::dataArrived);
    connect(&session_, &DeviceSession::linkLost, this, [this](const QString& reason) {
        //: %1 is why the link was lost.
        lost(tr("The link to the device was lost: %1").arg(reason));
    });
    // A lost link closes the state's connection before the session says why: the reason is
    // awaited until the event loop is back, and a link closed by the user has none.
    connect(&state, &DeviceState::connectionChanged, this, [this](bool connected) {
        if (connected || !running())
            return;
        poll_.stop();
        wait_.stop();
        limit_.stop();
        QTimer::singleShot(0, this, [this] { lost(tr("The link to the device was closed.")); });
    });
}

QList<Commissioning::Step> Commissioning::plan() {
    QList<Step> steps;
    const auto add = [&steps](Kind kind, int index = 0) {
        Step s;
        s.kind = kind;
        s.index = index;
        steps.append(s);
    };
    add(Kind::Identity);
    add(Kind::Supply);
    for (int i = 0; i < protocol::kOutputCount; ++i)
        add(Kind::Output, i);
    for (int i = 0; i < 4; ++i)
        add(Kind::Input, i);
    add(Kind::PulseCounter);
    add(Kind::Analog);
    add(Kind::Pt1000);
    add(Kind::Dht);
    add(Kind::Ds18b20);
    add(Kind::Gsm);
    add(Kind::Manual);
    return steps;
}

QString Commissioning::stepName(const Step& step) {
    switch (step.kind) {
        case Kind::Identity:
            //: A step of the commissioning test: the device's name, firmware and port.
            return tr("Identity");
        case Kind::Supply:
            //: A step of the commissioning test: the supply voltage VIN.
            return tr("Supply voltage (VIN)");
        case Kind::Output:
            //: A step of the commissioning test; %1 is the output ("OUT2").
            return tr("Output %1").arg(outputName(step.index));
        case Kind::Input:
            //: A step of the commissioning test; %1 is the logic input ("INP2D").
            return tr("Logic input %1").arg(inputName(step.index));
        case Kind::PulseCounter:
            return tr("Pulse counter on INP4D");
        case Kind::Analog:
            return tr("Analog inputs INP1A to INP3A");
        case Kind::Pt1000:
            return tr("PT1000 sensor");
        case Kind::Dht:
            return tr("DHT sensor");
        case Kind::Ds18b20:
            return tr("DS18B20 sensors");
        case Kind::Gsm:
            return tr("GSM signal");
        case Kind::Manual:
            //: A step of the commissioning test: what the installer checked by hand.
            return tr("Checked by hand");
    }
    return QString();
}

QString Commissioning::resultName(Result result) {
    switch (result) {
        case Result::NotRun:
            //: The result of a step of the commissioning test that has not run.
            return tr("not run");
        case Result::Running:
            return tr("running");
        case Result::Passed:
            return tr("passed");
        case Result::Failed:
            return tr("failed");
        case Result::Skipped:
            return tr("skipped");
    }
    return QString();
}

QString Commissioning::summary(const Counts& c) {
    //: The summary line of a commissioning test.
    return tr("%1 passed, %2 failed, %3 skipped").arg(c.passed).arg(c.failed).arg(c.skipped);
}

Commissioning::Counts Commissioning::countsOf(const QList<Step>& steps) {
    Counts c;
    for (const Step& s : steps) {
        c.passed += s.result == Result::Passed ? 1 : 0;
        c.failed += s.result == Result::Failed ? 1 : 0;
        c.skipped += s.result == Result::Skipped || s.result == Result::NotRun ? 1 : 0;
    }
    return c;
}

void Commissioning::setNote(int step, const QString& note) {
    if (step >= 0 && step < steps_.size())
        steps_[step].note = note;
}

void Commissioning::start() {
    if (running())
        return;
    // The notes typed before the start are kept.
    QList<Step> fresh = plan();
    for (int i = 0; i < fresh.size() && i < steps_.size(); ++i)
        fresh[i].note = steps_[i].note;
    steps_ = fresh;
    configuration_.reset();
    pulsesBefore_.reset();
    pulseProblem_.clear();
    switched_.fill(false);
    startedAt_ = QDateTime::currentDateTime();
    endedAt_ = QDateTime();
    for (int i = 0; i < steps_.size(); ++i)
        emit stepChanged(i);
    emit started();
    begin(0);
    if (!session_.isOpen())
        lost(tr("The device is not connected."));
}

void Commissioning::begin(int index) {
    current_ = index;
    phase_ = Phase::Idle;
    awaitReadings_ = awaitSettings_ = awaitNumbers_ = awaitAnswer_ = false;
    poll_.stop();
    wait_.stop();
    limit_.stop();
    reads_ = 0;
    pending_ = Result::Passed;
    pendingReason_.clear();
    setLive(QString());
    Step& step = steps_[index];
    step.result = Result::Running;
    emit stepChanged(index);
    switch (step.kind) {
        case Kind::Identity:
            setAsk(Ask::Nothing, tr("Reading the device's settings and phone numbers\u2026"));
            phase_ = Phase::Identity;
            awaitSettings_ = awaitNumbers_ = true;
            wait_.start(2 * timing_.answerMs);
            if (send(protocol::commandLine("setread")) && running())
                send(protocol::commandLine("numread=1"));
            return;
        case Kind::PulseCounter: {
            const DeviceState& state = session_.state();
            if (!state.settingsKnown()) {
                end(Result::Skipped, tr("The settings were not read."));
                return;
            }
            if (state.readSettings().INP4CON.trimmed() != "1") {
                //: INP4CON is the device's setting and stays as it is.
                end(Result::Skipped, tr("Pulse counting is off (INP4CON)."));
                return;
            }
            // The counter counts INP4D's changes: the step of INP4D must have seen them.
            const Step& input = steps_[index - 1];
            if (input.kind != Kind::Input || input.result != Result::Passed) {
                end(Result::Skipped, tr("INP4D was not changed, so no pulse was given."));
                return;
            }
            if (!pulsesBefore_) {
                end(Result::Failed, pulseProblem_);
                return;
            }
            setAsk(Ask::Nothing, tr("Reading the pulse counter\u2026"));
            query(protocol::commandLine("inp4count"));
            return;
        }
        case Kind::Gsm:
            setAsk(Ask::Nothing, tr("Asking the device for the GSM signal\u2026"));
            query(protocol::commandLine("signal"));
            return;
        case Kind::Manual:
            setAsk(Ask::Manual,
                   tr("Check by hand what the tool cannot: an SMS received on the phone, a call "
                      "answered. Write what you checked in the step's note, then say whether it "
                      "passed."));
            return;
        case Kind::Supply:
        case Kind::Output:
        case Kind::Input:
        case Kind::Analog:
        case Kind::Pt1000:
        case Kind::Dht:
        case Kind::Ds18b20:
            setAsk(Ask::Nothing, tr("Reading the device's inputs and outputs\u2026"));
            phase_ = Phase::Reading;
            readNow();
            return;
    }
}

void Commissioning::next() {
    if (!running())
        return;
    if (current_ + 1 < steps_.size()) {
        begin(current_ + 1);
        return;
    }
    close();
}

void Commissioning::settle(Result result, const QString& reason, const QString& values) {
    Step& step = steps_[current_];
    step.result = result;
    step.reason = reason;
    if (!values.isEmpty())
        step.values = values;
    step.time = QDateTime::currentDateTime();
    poll_.stop();
    wait_.stop();
    limit_.stop();
    awaitReadings_ = awaitSettings_ = awaitNumbers_ = awaitAnswer_ = false;
    phase_ = Phase::Idle;
    setLive(QString());
    emit stepChanged(current_);
}

void Commissioning::end(Result result, const QString& reason, const QString& values) {
    if (!running())
        return;
    settle(result, reason, values);
    next();
}

void Commissioning::abandon(Result result, const QString& reason, const QString& rest) {
    if (!running())
        return;
    for (int i = current_ + 1; i < steps_.size(); ++i) {
        steps_[i].result = Result::Skipped;
        //: A step the test did not reach; %1 says why.
        steps_[i].reason = tr("Not run: %1").arg(rest);
        emit stepChanged(i);
    }
    settle(result, reason);
    close();
}

void Commissioning::close() {
    current_ = -1;
    phase_ = Phase::Idle;
    poll_.stop();
    wait_.stop();
    limit_.stop();
    awaitReadings_ = awaitSettings_ = awaitNumbers_ = awaitAnswer_ = false;
    endedAt_ = QDateTime::currentDateTime();
    live_.clear();
    setAsk(Ask::Nothing, summary(counts()));
    emit finished();
}

void Commissioning::stop() {
    if (!running())
        return;
    // Outputs as they were found, while the device is there to take it.
    for (int i = 0; i < protocol::kOutputCount; ++i)
        if (switched_[size_t(i)] && session_.isOpen())
            switchBack(i);
    abandon(Result::Skipped, tr("Stopped by the installer."), tr("the test was stopped."));
}

void Commissioning::lost(const QString& reason) {
    if (!running())
        return;
    QString why = reason;
    for (int i = 0; i < protocol::kOutputCount; ++i)
        if (switched_[size_t(i)])
            //: Added to why a step failed; %1 is the output, %2 "on" or "off".
            why += QLatin1Char(' ') +
                   tr("%1 may be left %2.")
                       .arg(outputName(i), foundStates_[size_t(i)] ? tr("off") : tr("on"));
    switched_.fill(false);
    abandon(Result::Failed, why, tr("the link to the device was lost."));
}

bool Commissioning::send(const QByteArray& command) {
    // A link that went away ends the test with its reason (lost()); nothing is asked here.
    if (!session_.isOpen())
        return false;
    if (send_ && send_(command))
        return true;
    //: %1 is the command.
    abandon(Result::Failed,
            tr("The command %1 could not be sent.").arg(QString::fromUtf8(command.trimmed())),
            tr("a command could not be sent."));
    return false;
}

void Commissioning::readNow() {
    if (!running())
        return;
    awaitReadings_ = true;
    wait_.start(timing_.answerMs);
    send(protocol::commandLine("inpread"));
}

void Commissioning::pollLater() {
    poll_.start(timing_.pollMs);
}

void Commissioning::query(const QByteArray& command) {
    phase_ = Phase::Query;
    answerFrom_ = session_.received().size();
    awaitAnswer_ = true;
    wait_.start(timing_.answerMs);
    send(command);
}

void Commissioning::setAsk(Ask ask, const QString& prompt) {
    ask_ = ask;
    prompt_ = prompt;
    emit askChanged();
}

void Commissioning::setLive(const QString& text) {
    if (live_ == text)
        return;
    live_ = text;
    emit askChanged();
}

void Commissioning::switchBack(int index) {
    send(protocol::commandLine((foundStates_[size_t(index)] ? "on=" : "off=") +
                               QByteArray::number(index)));
    switched_[size_t(index)] = false;
}

// --- what arrives ---

void Commissioning::readingsArrived() {
    if (!running() || !awaitReadings_)
        return;
    // A block cut short says nothing of the fields it lacks: the next one is awaited.
    if (session_.state().lastReadings().size() < protocol::kReadingsFieldCount)
        return;
    awaitReadings_ = false;
    wait_.stop();
    switch (steps_[current_].kind) {
        case Kind::Output:
            outputReadings();
            return;
        case Kind::Input:
            inputReadings();
            return;
        default:
            sensorReadings();
            return;
    }
}

void Commissioning::settingsArrived(bool whole) {
    if (!running() || phase_ != Phase::Identity || !awaitSettings_ || !whole)
        return;
    awaitSettings_ = false;
    if (!awaitNumbers_)
        identityRead();
}

void Commissioning::numbersArrived() {
    if (!running() || phase_ != Phase::Identity || !awaitNumbers_)
        return;
    awaitNumbers_ = false;
    if (!awaitSettings_)
        identityRead();
}

void Commissioning::dataArrived() {
    if (!running() || !awaitAnswer_)
        return;
    const QByteArray& all = session_.received().bytes();
    if (answerFrom_ > all.size())
        answerFrom_ = 0;  // the log was emptied
    // Whole lines only; each is looked at once.
    for (qsizetype i = answerFrom_; i < all.size(); ++i) {
        if (!protocol::isLineEndByte(all[i]))
            continue;
        const QByteArray line = all.mid(answerFrom_, i - answerFrom_).trimmed();
        answerFrom_ = i + 1;
        // Not an answer: an empty line, a framed block, the confirmation of another command.
        if (line.isEmpty() || line.startsWith('!') || line.startsWith('*') ||
            line.startsWith('^') || line.contains("@@@@") || line.contains("####") ||
            line.contains("&&&&") || line.startsWith("OK "))
            continue;
        awaitAnswer_ = false;
        wait_.stop();
        answered(line);
        return;
    }
}

void Commissioning::waitExpired() {
    if (!running())
        return;
    const QString seconds = QString::number(timing_.answerMs / 1000.0, 'g', 3);
    if (phase_ == Phase::Identity) {
        //: %1 is a number of seconds.
        end(Result::Failed,
            awaitSettings_ ? tr("The device sent no whole settings block within %1 s.").arg(seconds)
                           : tr("The device sent no number list within %1 s.").arg(seconds));
        return;
    }
    if (awaitAnswer_) {
        awaitAnswer_ = false;
        answered(QByteArray());
        return;
    }
    if (awaitReadings_) {
        awaitReadings_ = false;
        const QString why = tr("The device sent no readings within %1 s.").arg(seconds);
        const Step& step = steps_[current_];
        if (step.kind == Kind::Output && switched_[size_t(step.index)])
            switchBack(step.index);
        end(Result::Failed, why);
    }
}

void Commissioning::answered(const QByteArray& line) {
    const Kind kind = steps_[current_].kind;
    QString problem;
    if (line.isEmpty())
        //: %1 is the command, %2 a number of seconds.
        problem =
            tr("The device did not answer %1 within %2 s.")
                .arg(kind == Kind::Gsm ? QStringLiteral("signal") : QStringLiteral("inp4count"))
                .arg(timing_.answerMs / 1000.0, 0, 'g', 3);
    else if (line.startsWith("ERROR"))
        //: %1 is the device's error line.
        problem = tr("The device answered: %1").arg(text(line));
    if (kind == Kind::Input) {
        // The count before INP4D is changed: without it the counter's step has nothing to
        // compare with, and says why; the input is watched all the same.
        if (problem.isEmpty()) {
            pulsesBefore_ = lastNumber(line);
            if (!pulsesBefore_)
                //: %1 is the device's answer.
                problem = tr("The device's answer holds no count: %1").arg(text(line));
        }
        pulseProblem_ = problem;
        inputReadings();
        return;
    }
    if (!problem.isEmpty()) {
        end(Result::Failed, problem);
        return;
    }
    if (kind == Kind::Gsm)
        end(Result::Passed, QString(), text(line));
    else if (kind == Kind::PulseCounter)
        pulseQueried(line);
}

void Commissioning::limitExpired() {
    if (!running() || phase_ != Phase::Watching)
        return;
    const QString name = inputName(steps_[current_].index);
    const QString seconds = QString::number((limitEndMs_ - limitStartMs_) / 1000);
    if (!seenOther_)
        //: %1 is the input, %2 a number of seconds, %3 its state (0 or 1).
        end(Result::Failed, tr("%1 did not change within %2 s (it stayed %3).")
                                .arg(name, seconds, QString::fromLatin1(initial_)));
    else
        //: %1 is the input, %2 the state it changed to, %3 its state before, %4 seconds.
        end(Result::Failed,
            tr("%1 changed to %2 but did not come back to %3 within %4 s.")
                .arg(name, QString::fromLatin1(other_), QString::fromLatin1(initial_), seconds));
}

// --- the steps ---

void Commissioning::identityRead() {
    wait_.stop();
    const DeviceState& state = session_.state();
    QList<QByteArray> numbers;
    for (int slot = 1; slot <= state.numberSlots(); ++slot)
        numbers.append(state.number(slot).read);
    configuration_ = protocol::profileFromDevice(state.readSettings(), numbers,
                                                 state.settingsReadAt(), ApplyFlow::toolVersion());
    const DeviceState::Identity& id = state.identity();
    const QString serial = id.usbSerial.isEmpty() ? tr("none") : id.usbSerial;
    //: The values of the identity step: %1 the device's name, %2 its firmware, %3 the port, %4
    //: its USB serial number.
    const QString values = tr("name %1; firmware %2; port %3; USB serial number %4")
                               .arg(text(id.name), text(id.version), id.port, serial);
    if (text(id.version).isEmpty()) {
        end(Result::Failed, tr("The device reports no firmware version."), values);
        return;
    }
    end(Result::Passed, QString(), values);
}

void Commissioning::outputReadings() {
    const DeviceState& state = session_.state();
    const int k = steps_[current_].index;
    if (!state.outputs()) {
        end(Result::Failed, tr("The readings hold no output states."));
        return;
    }
    const bool now = (*state.outputs())[size_t(k)];
    const QString name = outputName(k);
    const auto onOff = [](bool on) { return on ? tr("on") : tr("off"); };
    switch (phase_) {
        case Phase::Reading: {
            found_ = now;
            foundStates_[size_t(k)] = now;
            target_ = !now;
            phase_ = Phase::Switching;
            reads_ = 0;
            switched_[size_t(k)] = true;
            const QByteArray command =
                protocol::commandLine((target_ ? "on=" : "off=") + QByteArray::number(k));
            //: %1 is the output, %2 "on" or "off".
            setAsk(Ask::Nothing, tr("Switching %1 %2\u2026").arg(name, onOff(target_)));
            if (send(command))
                readNow();
            return;
        }
        case Phase::Switching:
            if (now == target_) {
                phase_ = Phase::Asking;
                //: %1 is the output, %2 "on" or "off".
                setAsk(Ask::LoadSwitched,
                       tr("%1 is %2 now, as the readings show. Did its load switch %2?")
                           .arg(name, onOff(target_)));
                return;
            }
            if (++reads_ < timing_.confirmReads) {
                pollLater();
                return;
            }
            pending_ = Result::Failed;
            //: %1 is the output, %2 its state, %3 the command sent.
            pendingReason_ =
                tr("The readings still show %1 %2 after %3.")
                    .arg(name, onOff(now),
                         QString::fromLatin1((target_ ? "on=" : "off=") + QByteArray::number(k)));
            [[fallthrough]];
        case Phase::Asking:
            // Back to the state found, then the step ends as the installer said.
            phase_ = Phase::SwitchingBack;
            reads_ = 0;
            setAsk(Ask::Nothing, tr("Switching %1 back %2\u2026").arg(name, onOff(found_)));
            switchBack(k);
            switched_[size_t(k)] = true;  // until the readings show it back
            if (running())
                readNow();
            return;
        case Phase::SwitchingBack: {
            if (now == found_) {
                switched_[size_t(k)] = false;
                //: The values of an output step: its states, as the readings showed them.
                const QString values = tr("found %1, switched %2, back %3")
                                           .arg(onOff(found_), onOff(target_), onOff(found_));
                end(pending_, pendingReason_, values);
                return;
            }
            if (++reads_ < timing_.confirmReads) {
                pollLater();
                return;
            }
            switched_[size_t(k)] = false;
            //: %1 is the output, %2 the state it was found in.
            end(Result::Failed, tr("%1 did not switch back %2.").arg(name, onOff(found_)));
            return;
        }
        default:
            return;
    }
}

void Commissioning::inputReadings() {
    const DeviceState& state = session_.state();
    const int k = steps_[current_].index;
    const QString name = inputName(k);
    const QByteArray now = stateOf(state.readings()[size_t(kFirstInputField + k)]);
    if (phase_ == Phase::Reading) {
        if (now.isEmpty()) {
            //: %1 is the input, %2 what the readings hold for it.
            end(Result::Failed,
                tr("%1 reads \u201c%2\u201d, not 0 or 1.")
                    .arg(name, text(state.readings()[size_t(kFirstInputField + k)])));
            return;
        }
        initial_ = now;
        other_ = now == "1" ? "0" : "1";
        seenOther_ = false;
        // The pulse counter counts on INP4D: its count before the installer changes it.
        if (k == 3 && state.settingsKnown() && state.readSettings().INP4CON.trimmed() == "1") {
            pulsesBefore_.reset();
            phase_ = Phase::Query;
            query(protocol::commandLine("inp4count"));
            // The answer comes back here, as Query.
            return;
        }
    }
    if (phase_ == Phase::Query || phase_ == Phase::Reading) {
        phase_ = Phase::Watching;
        limitStartMs_ = QDateTime::currentMSecsSinceEpoch();
        limitEndMs_ = limitStartMs_ + qint64(limits_.inputSeconds) * 1000;
        limit_.start(limits_.inputSeconds * 1000);
        //: %1 is the input, %2 its state now (0 or 1), %3 the other state.
        setAsk(Ask::ChangeInput,
               tr("Change %1: it reads %2 now. Make it %3, then %2 again.")
                   .arg(name, QString::fromLatin1(initial_), QString::fromLatin1(other_)));
        showInputLive();
        pollLater();
        return;
    }
    if (phase_ != Phase::Watching)
        return;
    if (!seenOther_ && now == other_) {
        seenOther_ = true;
        //: %1 is the input, %2 its state now, %3 the state it is to come back to.
        setAsk(Ask::ChangeInput,
               tr("%1 reads %2 now. Make it %3 again.")
                   .arg(name, QString::fromLatin1(other_), QString::fromLatin1(initial_)));
    } else if (seenOther_ && now == initial_) {
        //: The values of an input step: the states it went through ("1 -> 0 -> 1").
        end(Result::Passed, QString(),
            tr("%1 \u2192 %2 \u2192 %1")
                .arg(QString::fromLatin1(initial_), QString::fromLatin1(other_)));
        return;
    }
    showInputLive();
    pollLater();
}

void Commissioning::showInputLive() {
    const int k = steps_[current_].index;
    const qint64 left =
        std::max<qint64>(0, (limitEndMs_ - QDateTime::currentMSecsSinceEpoch() + 999) / 1000);
    const QByteArray now = stateOf(session_.state().readings()[size_t(kFirstInputField + k)]);
    //: The live state of the input watched: %1 the input, %2 its state, %3 seconds left.
    setLive(tr("%1 = %2, %3 s left")
                .arg(inputName(k), now.isEmpty() ? QStringLiteral("?") : QString::fromLatin1(now))
                .arg(left));
}

void Commissioning::extend() {
    if (!running() || phase_ != Phase::Watching)
        return;
    limitEndMs_ += qint64(limits_.inputSeconds) * 1000;
    limit_.start(int(std::max<qint64>(0, limitEndMs_ - QDateTime::currentMSecsSinceEpoch())));
    showInputLive();
}

void Commissioning::pulseQueried(const QByteArray& line) {
    const std::optional<qint64> after = lastNumber(line);
    if (!after) {
        //: %1 is the device's answer.
        end(Result::Failed, tr("The device's answer holds no count: %1").arg(text(line)));
        return;
    }
    //: The values of the pulse counter step: the count before and after INP4D was changed.
    const QString values = tr("%1 \u2192 %2").arg(*pulsesBefore_).arg(*after);
    if (*after > *pulsesBefore_)
        end(Result::Passed, QString(), values);
    else
        end(Result::Failed, tr("The counter did not count while INP4D changed."), values);
}

void Commissioning::sensorReadings() {
    const Step& step = steps_[current_];
    const Limits& l = limits_;
    QList<Sensor> sensors;
    const QString volt = QStringLiteral("V");
    const QString celsius = QStringLiteral("\u00b0C");
    switch (step.kind) {
        case Kind::Supply:
            sensors = {{"VIN", QStringLiteral("VIN"), volt, {l.vin.min, l.vin.max, true}}};
            break;
        case Kind::Analog:
            for (int i = 0; i < 3; ++i)
                sensors.append({i == 0   ? "INP1A"
                                : i == 1 ? "INP2A"
                                         : "INP3A",
                                QStringLiteral("INP%1A").arg(i + 1), volt, l.analog[size_t(i)]});
            break;
        case Kind::Pt1000:
            sensors = {{"PT1000", QStringLiteral("PT1000"), celsius, l.pt1000}};
            break;
        case Kind::Dht:
            sensors = {{"DHT_T", tr("temperature"), celsius, l.dhtTemperature},
                       {"DHT_H", tr("humidity"), QStringLiteral("%"), l.dhtHumidity}};
            break;
        case Kind::Ds18b20: {
            static const char* const keys[] = {"DS1", "DS2", "DS3", "DS4",
                                               "DS5", "DS6", "DS7", "DS8"};
            for (int i = 0; i < 8; ++i)
                sensors.append(
                    {keys[i], QStringLiteral("DS%1").arg(i + 1), celsius, l.ds[size_t(i)]});
            break;
        }
        default:
            return;
    }
    const auto& readings = session_.state().readings();
    if (step.kind == Kind::Supply && limits_.dsAsFound) {
        for (int i = 0; i < 8; ++i) {
            bool number = false;
            readings[size_t(protocol::readingIndex("DS1") + i)].trimmed().toDouble(&number);
            limits_.ds[size_t(i)].fitted = number;
        }
    }
    QStringList values, problems, notFitted;
    for (const Sensor& s : sensors) {
        if (!s.range.fitted) {
            notFitted.append(s.name);
            continue;
        }
        const QByteArray raw = readings[size_t(protocol::readingIndex(s.key))].trimmed();
        bool ok = false;
        const double v = raw.toDouble(&ok);
        //: A sensor's value in a step's values: %1 the sensor, %2 the value, %3 its unit.
        values.append(tr("%1 %2 %3").arg(s.name, text(raw), s.unit));
        if (!ok || !std::isfinite(v))
            //: %1 is the sensor, %2 what the readings hold for it ("n/c").
            problems.append(tr("%1 reads \u201c%2\u201d: not connected").arg(s.name, text(raw)));
        else if (v < s.range.min || v > s.range.max)
            //: %1 is the sensor, %2 its value, %3 and %4 the range, %5 the unit.
            problems.append(tr("%1 %2 %5 is outside %3 to %4 %5")
                                .arg(s.name, text(raw), QString::number(s.range.min),
                                     QString::number(s.range.max), s.unit));
    }
    if (!notFitted.isEmpty() && step.kind != Kind::Supply)
        //: The sensors of a step the installer said are not fitted; %1 lists them.
        values.append(tr("not fitted: %1").arg(notFitted.join(QStringLiteral(", "))));
    const QString shown = values.join(QStringLiteral("; "));
    if (notFitted.size() == sensors.size()) {
        end(Result::Skipped, tr("No sensor of this step is fitted."), shown);
        return;
    }
    if (!problems.isEmpty())
        end(Result::Failed, problems.join(QStringLiteral("; ")), shown);
    else
        end(Result::Passed, QString(), shown);
}

// The installer's answers.

void Commissioning::answer(bool yes) {
    if (!running())
        return;
    if (ask_ == Ask::Manual) {
        end(yes ? Result::Passed : Result::Failed,
            yes ? QString() : tr("The installer found a fault."));
        return;
    }
    if (ask_ != Ask::LoadSwitched || phase_ != Phase::Asking)
        return;
    pending_ = yes ? Result::Passed : Result::Failed;
    pendingReason_ = yes ? QString() : tr("The installer saw the load not switch.");
    outputReadings();
}

void Commissioning::notWired() {
    if (!running())
        return;
    if (ask_ == Ask::LoadSwitched && phase_ == Phase::Asking) {
        pending_ = Result::Skipped;
        pendingReason_ = tr("Not wired.");
        outputReadings();
        return;
    }
    if (ask_ == Ask::ChangeInput) {
        end(Result::Skipped, tr("Not wired."));
        return;
    }
}

void Commissioning::skip() {
    if (!running())
        return;
    const Step& step = steps_[current_];
    if (step.kind == Kind::Output && switched_[size_t(step.index)] && session_.isOpen())
        switchBack(step.index);
    end(Result::Skipped, tr("Skipped by the installer."));
}
