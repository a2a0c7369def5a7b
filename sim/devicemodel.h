#pragma once

#include <QByteArray>
#include <QList>

#include <array>
#include <random>

#include "linesplitter.h"
#include "protocol/fields.h"
#include "protocol/readings.h"

namespace velkorsim {

// Field separator of the framed blocks.
inline constexpr char kFieldSeparator = 0x1e;

// Positions of the readings block ("inpread"), in block order.
enum ReadingField : int {
    VinAdc,
    Pt1000Adc,
    Inp1aAdc,
    Inp2aAdc,
    Inp3aAdc,
    VinValue,
    Pt1000Value,
    Inp1aValue,
    Inp2aValue,
    Inp3aValue,
    DhtTemperature,
    DhtHumidity,
    Ds1,
    Inp1d = Ds1 + 8,
    Out0 = Inp1d + 4,
    ReadingFieldCount = Out0 + 5
};
static_assert(ReadingFieldCount == protocol::kReadingsFieldCount &&
                  Out0 == protocol::kFirstOutputField,
              "the readings block as protocol/readings.h describes it");

// The bytes each field of the settings record holds, as the device's own record has them.
std::array<int, protocol::kSettingsFieldCount> recordCapacities();

struct DeviceConfig {
    QByteArray code;  // when not empty: the device asks for this code before it obeys
    // Bytes each field keeps: a longer value is stored cut, never a partial UTF-8 character.
    std::array<int, protocol::kSettingsFieldCount> capacities = recordCapacities();
    int numberSlots = 5;  // phone-number slots of the number-list block
    quint32 seed = 1;     // drives the drift of the readings
    // Faults of the wiring, as a commissioning test meets them: a stuck output keeps its state
    // whatever on= and off= say (the readings show it unchanged); a stuck input never changes.
    std::array<bool, protocol::kOutputCount> stuckOutputs{};
    std::array<bool, 4> stuckInputs{};
    // The inputs change only when told (siminput=), and the pulse counter counts only their
    // edges: no door contact or pulses of their own.
    bool steadyInputs = false;
};

// The index of an output ("OUT0".."OUT4": 0..4) or a logic input ("INP1D".."INP4D": 0..3) named
// by `name`, in any case; -1 when it names neither of `kind`.
int outputNamed(QByteArrayView name);
int inputNamed(QByteArrayView name);

// The device: its state and its command language, without any port. Bytes go in, answers come
// out; time is passed in by the caller (milliseconds of a monotonic clock), so the model runs
// the same under a test as behind a pseudo-terminal.
//
// Every function returns the answers it produced, in order, each one a unit that must not be
// split by other output (a plain line with its "\r\n", a whole framed block, or the bare login
// prompt "----").
class DeviceModel {
  public:
    explicit DeviceModel(const DeviceConfig& config, qint64 nowMs = 0);

    // A client opened the port: a device that wants its code asks for it.
    QList<QByteArray> open(qint64 nowMs);
    // The client closed the port: a partly received line is dropped and the login is forgotten.
    void close();

    // Bytes received from the client.
    QList<QByteArray> receive(const QByteArray& bytes, qint64 nowMs);
    // Lets time pass: drift of the readings, delayed switching back on, periodic adcprint lines.
    QList<QByteArray> advance(qint64 nowMs);

    QByteArray settingsBlock() const;
    QByteArray readingsBlock() const;
    QByteArray numbersBlock() const;

    const QByteArray& setting(int field) const { return settings_.at(field); }
    bool output(int index) const { return outputs_.at(index); }
    bool input(int index) const { return inputs_.at(index); }
    quint32 pulseCount() const { return pulseCount_; }
    bool loggedIn() const { return loggedIn_; }
    bool needsLogin() const { return !config_.code.isEmpty() && !loggedIn_; }

  private:
    using Answers = QList<QByteArray>;
    struct PendingRestore {
        qint64 dueMs;
        std::array<bool, 5> outputs;
    };

    void restoreDefaults();
    // Stores `value` in `field`, cut to the field's capacity.
    void put(int field, const QByteArray& value);
    void restart(qint64 nowMs);
    Answers handleLine(const LineSplitter::Line& line, qint64 nowMs);
    Answers handleSet(const QByteArray& keyword, const QByteArray& arg, qint64 nowMs);
    bool handleQuery(const QByteArray& keyword, qint64 nowMs, Answers* out);
    void driftStep();
    // The installer's side of a logic input: INPn changed to `on` (a stuck one does not).
    void setInput(int index, bool on);
    QByteArray adcPrintLine() const;

    QByteArray readingValue(int field) const;
    QByteArray outsText() const;
    QByteArray inputsText() const;
    QByteArray dsText() const;
    QByteArray uptimeText(qint64 nowMs) const;

    DeviceConfig config_;
    LineSplitter splitter_;
    std::mt19937 rng_;

    std::array<QByteArray, protocol::kSettingsFieldCount> settings_;
    QList<QByteArray> numbers_;
    bool loggedIn_ = false;
    bool resetOnRestart_ = false;
    bool gprsUp_ = false;

    std::array<bool, 5> outputs_{};
    std::array<bool, 4> inputs_{};
    std::array<int, 5> adc_{};
    std::array<int, 8> ds_{};
    int dhtTemperature_ = 0;  // tenths of a degree
    int dhtHumidity_ = 0;     // tenths of a percent
    quint32 pulseCount_ = 0;
    int signal_ = 17;

    QList<PendingRestore> restores_;
    qint64 bootMs_ = 0;
    qint64 lastDriftMs_ = 0;
    qint64 driftSteps_ = 0;
    int adcMode_ = 0;
    qint64 nextAdcPrintMs_ = 0;
};

// Replaces the characters that a field of a framed block must never hold (the three start
// characters and the field separator) with a space.
QByteArray sanitizeField(const QByteArray& value);

// start + fields joined by the field separator + the end character four times + "\r\n".
QByteArray frameBlock(char start, const QList<QByteArray>& fields, char end);

}  // namespace velkorsim
