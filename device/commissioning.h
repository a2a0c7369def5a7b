#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <array>
#include <functional>
#include <optional>

#include "protocol/profile.h"
#include "protocol/readings.h"

class DeviceSession;

// A guided test of the device on site, one step after another, without widgets: who the device
// is, its supply, each output switched and switched back, each logic input changed by the
// installer both ways, the pulse counter, the sensors within their ranges, the GSM signal, and a
// step the installer checks by hand. Each step ends passed, failed or skipped, with what was
// measured, the time and the installer's note.
//
// Every command goes out through the sender it is given (the window's connection guard), and
// nothing waits in a loop of its own: the test moves on as the device's answers, the timers and
// the installer's answers come. Outputs are left as they were found. A lost link fails the step
// that runs with the reason and ends the test.
class Commissioning : public QObject {
    Q_OBJECT
  public:
    enum class Kind {
        Identity,
        Supply,
        Output,
        Input,
        PulseCounter,
        Analog,
        Pt1000,
        Dht,
        Ds18b20,
        Gsm,
        Manual
    };
    enum class Result { NotRun, Running, Passed, Failed, Skipped };
    struct Step {
        Kind kind = Kind::Identity;
        int index = 0;  // Output: 0..4 (OUT0..OUT4); Input: 0..3 (INP1D..INP4D)
        Result result = Result::NotRun;
        QString values;  // what was measured or seen, as the user reads it
        QString reason;  // failed or skipped: why
        QString note;    // the installer's
        QDateTime time;  // when it ended
    };

    // What the installer is asked now.
    enum class Ask {
        Nothing,
        LoadSwitched,  // did the load of the output switch? (yes, no, not wired)
        ChangeInput,   // change the input, watched until it has changed both ways
        Manual,        // the step checked by hand passed? (yes, no)
    };

    // A sensor is tested when it is fitted: its reading must be a number within min..max.
    struct Range {
        double min = 0, max = 0;
        bool fitted = true;
    };
    struct Limits {
        Range vin{9, 30, true};
        std::array<Range, 3> analog{};  // INP1A..INP3A
        Range pt1000, dhtTemperature, dhtHumidity;
        std::array<Range, 8> ds{};  // DS18B20 sensors 1..8
        // The installer did not say which DS18B20 sensors are fitted: those the device reads
        // when the test starts (at the supply's step) are.
        bool dsAsFound = false;
        int inputSeconds = 30;  // how long an input is watched, and each extension
    };
    static Limits defaultLimits();

    struct Timing {
        int pollMs = 250;      // between two readings while a change is awaited
        int answerMs = 3000;   // patience for an answer of the device
        int confirmReads = 3;  // readings that may still show the old state after a switch
    };

    struct Counts {
        int passed = 0, failed = 0, skipped = 0;
    };

    explicit Commissioning(DeviceSession& session, QObject* parent = nullptr);

    // Every command of the test goes out through `send`: true when it was written.
    void setSender(std::function<bool(const QByteArray&)> send) { send_ = std::move(send); }
    void setLimits(const Limits& limits) { limits_ = limits; }
    const Limits& limits() const { return limits_; }
    void setTiming(const Timing& timing) { timing_ = timing; }
    const Timing& timing() const { return timing_; }

    // The steps of a test, in order, none run.
    static QList<Step> plan();
    // The step's name ("Output OUT2"), translated.
    static QString stepName(const Step& step);
    static QString resultName(Result result);
    // "14 passed, 1 failed, 2 skipped", translated.
    static QString summary(const Counts& counts);

    const QList<Step>& steps() const { return steps_; }
    // The step that runs, or -1.
    int current() const { return current_; }
    bool running() const { return current_ >= 0; }
    // A test has run to its end or was stopped.
    bool ended() const { return endedAt_.isValid(); }
    const QDateTime& startedAt() const { return startedAt_; }
    const QDateTime& endedAt() const { return endedAt_; }
    Counts counts() const { return countsOf(steps_); }
    // A step not run counts as skipped.
    static Counts countsOf(const QList<Step>& steps);
    // The device's configuration as the identity step read it.
    const std::optional<protocol::DeviceProfile>& configuration() const { return configuration_; }

    Ask asking() const { return ask_; }
    // What the installer is told or asked now.
    const QString& prompt() const { return prompt_; }
    // The live state of what is watched ("INP2D = 0, 24 s left").
    const QString& live() const { return live_; }

    void start();
    // Ends the test: the step that runs and those after it are skipped, outputs set back.
    void stop();
    // The installer's answer to LoadSwitched or Manual.
    void answer(bool yes);
    // LoadSwitched or ChangeInput: nothing is wired there; the step is skipped.
    void notWired();
    // Skips the step that runs.
    void skip();
    // ChangeInput: watch for another inputSeconds.
    void extend();
    void setNote(int step, const QString& note);

  signals:
    void started();
    void stepChanged(int index);
    // asking(), prompt() or live() changed.
    void askChanged();
    void finished();

  private:
    enum class Phase { Idle, Identity, Reading, Switching, Asking, SwitchingBack, Watching, Query };

    void begin(int index);
    void next();
    // Gives the step that runs its result.
    void settle(Result result, const QString& reason, const QString& values = QString());
    // The same, then the next step.
    void end(Result result, const QString& reason, const QString& values = QString());
    // Ends the test at the step that runs: it gets `result`, those after it are skipped for
    // `rest`.
    void abandon(Result result, const QString& reason, const QString& rest);
    // The test has ended.
    void close();
    void lost(const QString& reason);
    bool send(const QByteArray& command);
    // Asks for the readings; the next whole block goes to readings().
    void readNow();
    void pollLater();
    // Sends `command` and waits for the first line that answers it.
    void query(const QByteArray& command);
    void setAsk(Ask ask, const QString& prompt);
    void setLive(const QString& text);
    // Sends the switch that gives output `index` its state as found.
    void switchBack(int index);

    void readingsArrived();
    void settingsArrived(bool whole);
    void numbersArrived();
    void dataArrived();
    void waitExpired();
    void limitExpired();
    void answered(const QByteArray& line);

    void identityRead();
    void outputReadings();
    void inputReadings();
    void sensorReadings();
    void pulseQueried(const QByteArray& line);
    void showInputLive();

    DeviceSession& session_;
    std::function<bool(const QByteArray&)> send_;
    Limits limits_ = defaultLimits();
    Timing timing_;

    QList<Step> steps_;
    int current_ = -1;
    QDateTime startedAt_, endedAt_;
    std::optional<protocol::DeviceProfile> configuration_;
    Ask ask_ = Ask::Nothing;
    QString prompt_, live_;

    Phase phase_ = Phase::Idle;
    bool awaitReadings_ = false;
    bool awaitSettings_ = false, awaitNumbers_ = false;
    bool awaitAnswer_ = false;
    qsizetype answerFrom_ = 0;  // where the answer to the query may start in the log
    int reads_ = 0;             // readings since the switch
    // The output under test: its state as found and as switched to; it needs switching back.
    bool found_ = false, target_ = false;
    std::array<bool, protocol::kOutputCount> switched_{};
    std::array<bool, protocol::kOutputCount> foundStates_{};
    Result pending_ = Result::Passed;  // of the output step, once it is switched back
    QString pendingReason_;
    // The input under test: its state at the start, whether it has shown the other.
    QByteArray initial_, other_;
    bool seenOther_ = false;
    qint64 limitStartMs_ = 0, limitEndMs_ = 0;
    std::optional<qint64> pulsesBefore_;  // the counter before INP4D was changed
    QString pulseProblem_;                // why it could not be read

    QTimer poll_;   // the next readings while a change is awaited
    QTimer wait_;   // patience for the device's answer
    QTimer limit_;  // the installer's time to change an input
};
