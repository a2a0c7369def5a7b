/*
 * Simulates a GSM input/output device that is driven by text lines over a link. Time comes in as
 * nowMs: open() and receive() first run advance(), which catches up the drifting readings, the
 * pending output restores and the periodic print line. Received bytes are split into lines;
 * handleLine() deals with the login and the bare commands, handleSet() with "word=value" and
 * handleQuery() with the rest. They share one settings record addressed by field position, and
 * put() cuts what commands store there. Blocks are framed on request from that record, the number
 * list and the readings.
 */
#include "devicemodel.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "protocol/settings.h"
#include "protocol/textcut.h"

namespace velkorsim {

// The fields of the settings record by name, as protocol/fields.h describes them.
namespace F = protocol::field;

namespace {

// Converter counts in the order of adc_: Vin, PT1000, INP1A, INP2A, INP3A. Vin's 2410 reads as
// 12.05 V.
constexpr std::array<int, 5> kAdcRest = {2410, 2214, 1240, 620, 3100};
// Tenths of a degree, so 215 reads as 21.5; INT_MIN marks a sensor that is not connected.
constexpr std::array<int, 8> kDsRest = {215, 198, 236, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN};
constexpr int kDhtTemperatureRest = 225;
constexpr int kDhtHumidityRest = 452;
// Slow swings of the readings around their rest values, so a trend over a few minutes shows
// them move: amplitude (in the reading's own unit) and period in seconds of each one.
struct Swing {
    // In the units of the rest value: 80 converter counts of Vin are 0.40 V.
    double amplitude;
    // Divides a count of drift steps, so it means seconds only while kDriftPeriodMs is 1000.
    double periodS;
};
constexpr std::array<Swing, 5> kAdcSwing = {
    {{80, 240}, {40, 420}, {300, 180}, {200, 300}, {150, 360}}};
constexpr std::array<Swing, 3> kDsSwing = {{{12, 300}, {20, 200}, {8, 450}}};
constexpr Swing kDhtTemperatureSwing = {15, 360};
constexpr Swing kDhtHumiditySwing = {40, 500};
constexpr qint64 kDriftPeriodMs = 1000;
constexpr qint64 kAdcPrintPeriodMs = 2000;
// Upper limit for both the reboot delay and the httpautosend interval: one day.
constexpr int kMaxDelaySeconds = 86400;

// Goes out without a line end, unlike the answers that line() composes.
const QByteArray kPrompt = "----";
const QByteArray kCrLf = "\r\n";

QByteArray line(const QByteArray& text) {
    return text + kCrLf;
}

QByteArray error(const QByteArray& keyword, const char* reason) {
    return line("ERROR " + keyword + ": " + reason);
}

QByteArray ok(const QByteArray& what) {
    return line("OK " + what);
}

QByteArray bit(bool on) {
    return on ? "1" : "0";
}

bool isDigits(const QByteArray& s) {
    // The empty check is needed because all_of() is true for an empty range.
    return !s.isEmpty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A plain decimal number of at most 9 digits, no sign or spaces, not above maxValue.
bool parseUInt(const QByteArray& s, int maxValue, int* out) {
    // Nine digits always fit an int, so toInt() cannot overflow; leading zeros count towards the
    // nine.
    if (!isDigits(s) || s.size() > 9) {
        return false;
    }
    const int value = s.toInt();
    // On failure *out keeps its earlier value, which lets a caller set a default beforehand.
    if (value > maxValue) {
        return false;
    }
    *out = value;
    return true;
}

// "12", "12.5", "0.25": digits with an optional fraction.
bool isDecimal(const QByteArray& s) {
    const int dot = s.indexOf('.');
    if (dot < 0) {
        return isDigits(s);
    }
    // Both sides of the point need digits, so "12." and ".5" fail; "1.2.3" fails because "2.3" is
    // not all digits.
    return isDigits(s.left(dot)) && isDigits(s.mid(dot + 1));
}

// "0,2,4": indices 0..maxIndex joined by single commas, at least one.
bool parseIndexList(const QByteArray& s, int maxIndex, QList<int>* out) {
    out->clear();
    if (s.isEmpty()) {
        return false;
    }
    // A doubled or trailing comma gives an empty item, which parseUInt() refuses. Duplicates are
    // kept, and after a failure *out may hold the items before the bad one.
    for (const QByteArray& item : s.split(',')) {
        int index = 0;
        if (!parseUInt(item, maxIndex, &index)) {
            return false;
        }
        out->append(index);
    }
    return true;
}

// "LIST" or "LIST,tT" as in reboot=: output indices, then an optional delay in seconds.
// delaySeconds is left untouched when the delay part is absent.
bool parseRebootArgs(const QByteArray& s, QList<int>* outputs, int* delaySeconds, bool* hasDelay) {
    *hasDelay = false;
    QByteArray list = s;
    // "0,2,t5" is cut at position 3: the delay is 5 and the list is "0,2". Without this step the
    // "t5" would fail as an index.
    const int t = s.indexOf(",t");
    if (t >= 0) {
        if (!parseUInt(s.mid(t + 2), kMaxDelaySeconds, delaySeconds)) {
            return false;
        }
        *hasDelay = true;
        list = s.left(t);
    }
    return parseIndexList(list, 4, outputs);
}

QByteArray tenths(int value) {
    // Dividing by 10.0 keeps the fraction and the sign: 225 gives "22.5" and -5 gives "-0.5".
    return QByteArray::number(value / 10.0, 'f', 1);
}

QByteArray indexListOf(const QList<int>& indices) {
    QByteArrayList parts;
    for (int i : indices) {
        parts.append(QByteArray::number(i));
    }
    return parts.join(',');
}

int clamp(int value, int low, int high) {
    return std::min(std::max(value, low), high);
}

// "OUT2" -> 2 for prefix "OUT", digits from `first` to `last`.
int numbered(QByteArrayView name, const char* prefix, const char* suffix, int first, int last) {
    const QByteArray n = name.toByteArray().trimmed().toUpper();
    const QByteArray p(prefix), s(suffix);
    // Leaves exactly one character between prefix and suffix, so "OUT12" is refused.
    if (!n.startsWith(p) || !n.endsWith(s) || n.size() != p.size() + 1 + s.size()) {
        return -1;
    }
    const int digit = n.at(p.size()) - '0';
    // A character that is not a digit falls outside the range as well and gives -1.
    return digit >= first && digit <= last ? digit - first : -1;
}

}  // namespace

int outputNamed(QByteArrayView name) {
    return numbered(name, "OUT", "", 0, 4);
}

int inputNamed(QByteArrayView name) {
    // Names count from 1 but the result counts from 0: "INP3D" gives 2.
    return numbered(name, "INP", "D", 1, 4);
}

// Gives the table's capacities by record position, the same indexing put() uses on
// config_.capacities.
std::array<int, protocol::kSettingsFieldCount> recordCapacities() {
    std::array<int, protocol::kSettingsFieldCount> capacities{};
    for (int i = 0; i < protocol::kSettingsFieldCount; ++i) {
        capacities[i] = protocol::kSettingsFields[i].capacity;
    }
    return capacities;
}

QByteArray sanitizeField(const QByteArray& value) {
    QByteArray clean = value;
    for (char& c : clean) {
        // Block start marks and the separator become spaces, so a value cannot open another block
        // or add a field and shift those after it. The length stays the same.
        if (c == '*' || c == '!' || c == '^' || c == kFieldSeparator) {
            c = ' ';
        }
    }
    return clean;
}

// Fields a and b with start "*" and end "#" become "*a", a separator, "b####" and CR LF. An empty
// field still takes its place between separators.
QByteArray frameBlock(char start, const QList<QByteArray>& fields, char end) {
    QByteArray block(1, start);
    for (int i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            block.append(kFieldSeparator);
        }
        block.append(sanitizeField(fields.at(i)));
    }
    block.append(QByteArray(4, end));
    block.append(kCrLf);
    return block;
}

DeviceModel::DeviceModel(const DeviceConfig& config, qint64 nowMs)
    : config_(config), rng_(config.seed), bootMs_(nowMs), lastDriftMs_(nowMs) {
    // At least one slot must exist before restoreDefaults() runs, because it writes numbers_[0]
    // without a check.
    config_.numberSlots = std::max(1, config_.numberSlots);
    restoreDefaults();
    // Readings and inputs are set here and not in restoreDefaults(), so a settings reset leaves
    // them as they are.
    adc_ = kAdcRest;
    ds_ = kDsRest;
    dhtTemperature_ = kDhtTemperatureRest;
    dhtHumidity_ = kDhtHumidityRest;
    inputs_ = {true, true, false, true};
}

void DeviceModel::restoreDefaults() {
    settings_[F::VERSION] = "Velkor GSM IO HW 3.1 FW 2.07 (simulator)";
    settings_[F::CODE] = config_.code.isEmpty() ? QByteArray("0000") : config_.code;
    settings_[F::PIN] = "1111";
    settings_[F::TIME] = "3";
    settings_[F::REMOUNTS] = "0";
    settings_[F::ACNUMBER] = "1";
    settings_[F::NAME] = "Velkor";
    settings_[F::CALL_FUNCTION] = "reboot=0,t3";
    settings_[F::MONITOR_ONOFF] = "0000";
    settings_[F::CONFIRM] = "0";
    settings_[F::ACDPRINT] = "0";
    settings_[F::INP4CON] = "0";
    for (int i = 0; i < 4; ++i) {
        // Counts on the four level fields standing next to each other in the record.
        settings_[F::INPD1D_UPDOWN + i] = "1";
    }
    settings_[F::VIN_MONITOR] = "0";
    settings_[F::VIN_COMPARE] = "11.5";
    settings_[F::VINHIS] = "0.5";
    settings_[F::GPRSAPN] = "\"internet\",\"\",\"\"";
    settings_[F::HTTPAUTOSEND] = "0";
    settings_[F::HTTPVER] = "1";
    settings_[F::DEBUGMODEM] = "0";
    for (int i = 0; i < 4; ++i) {
        const QByteArray input = "INP" + QByteArray::number(i + 1) + "D";
        // High and low texts alternate in the record, hence the step of 2: INP3D (i = 2) lies 4
        // past the first of each. desinpd= computes the same positions.
        settings_[F::INPD1DES_H + 2 * i] = input + " high";
        settings_[F::INPD1DES_L + 2 * i] = input + " low";
    }
    const char* analogNames[] = {"Vin", "PT1000", "INP1A", "INP2A", "INP3A"};
    for (int i = 0; i < 5; ++i) {
        // The same alternation for the analog sources; the order of the names has to match the
        // SOURCE numbers of desanalog=.
        settings_[F::VIN_UP + 2 * i] = QByteArray(analogNames[i]) + " above threshold";
        settings_[F::VIN_DOWN + 2 * i] = QByteArray(analogNames[i]) + " below threshold";
    }
    settings_[F::HTTPURL] = "http://example.com/velkor?id=1";
    for (int field = 0; field < protocol::kSettingsFieldCount; ++field) {
        // The assignments above bypass the capacity cut, so every default is passed through put()
        // once more.
        put(field, settings_[field]);
    }

    // Slots beyond the two filled below start empty.
    numbers_ = QList<QByteArray>(config_.numberSlots);
    numbers_[0] = "+15550100001";
    if (numbers_.size() > 1) {
        numbers_[1] = "+15550100002";
    }
    // Has to agree with the ACDPRINT field, set to "0" above; otherwise adcprint? would contradict
    // what is being printed.
    adcMode_ = 0;
    // Clears the request for a reset, so a reset carried out by restart() is not repeated at the
    // next one.
    resetOnRestart_ = false;
}

// The commands that change a setting store it through here, so the cut applies to them all. The
// field position is not range-checked; callers pass positions of the record.
void DeviceModel::put(int field, const QByteArray& value) {
    settings_[field] = protocol::cutToCapacity(value, config_.capacities[field]);
}

QList<QByteArray> DeviceModel::open(qint64 nowMs) {
    // Time that passed since the last call is caught up first, so a print line that is due comes
    // before the prompt.
    Answers out = advance(nowMs);
    if (needsLogin()) {
        out.append(kPrompt);
    }
    return out;
}

void DeviceModel::close() {
    // Resets the splitter together with the login, so the next connection starts afresh; settings,
    // outputs and pending restores live on.
    splitter_.reset();
    loggedIn_ = false;
}

QList<QByteArray> DeviceModel::receive(const QByteArray& bytes, qint64 nowMs) {
    // Runs before the commands, so a query already sees outputs whose restore time has come.
    Answers out = advance(nowMs);
    for (const LineSplitter::Line& l : splitter_.feed(bytes)) {
        // One call may complete several lines; their answers follow in the order the lines
        // arrived.
        out.append(handleLine(l, nowMs));
    }
    return out;
}

QList<QByteArray> DeviceModel::advance(qint64 nowMs) {
    Answers out;
    if (nowMs > lastDriftMs_) {
        // Whole steps only: after 2500 ms two steps run and the remaining 500 ms count towards the
        // next call.
        const qint64 steps = (nowMs - lastDriftMs_) / kDriftPeriodMs;
        // Limits the work after a long pause: a gap of 500 s runs 120 steps.
        for (qint64 i = 0; i < std::min<qint64>(steps, 120); ++i) {
            driftStep();
        }
        // Moves on by all the steps, including those skipped by the limit, so they are not made up
        // later.
        lastDriftMs_ += steps * kDriftPeriodMs;
    }
    // Runs backwards because removeAt() shifts the entries behind the removed one, which have been
    // visited by then.
    for (int i = restores_.size() - 1; i >= 0; --i) {
        if (restores_.at(i).dueMs <= nowMs) {
            for (int j = 0; j < 5; ++j) {
                // Only ever switches on: outputs not in this restore keep their state, and a stuck
                // output is left alone.
                outputs_[j] =
                    outputs_[j] || (restores_.at(i).outputs[j] && !config_.stuckOutputs[j]);
            }
            restores_.removeAt(i);
        }
    }
    if (adcMode_ != 0 && nowMs >= nextAdcPrintMs_) {
        out.append(adcPrintLine());
        // One line is printed however late the call is, and the rhythm is kept: due at 2000 and
        // called at 7000, missed is 2 and the next line is due at 8000.
        const qint64 missed = (nowMs - nextAdcPrintMs_) / kAdcPrintPeriodMs;
        nextAdcPrintMs_ += (missed + 1) * kAdcPrintPeriodMs;
    }
    return out;
}

void DeviceModel::driftStep() {
    ++driftSteps_;
    // Each reading wanders around a rest value that itself swings slowly; the phase of each
    // swing comes from the seed.
    auto swung = [this](int rest, Swing swing, int k) {
        // A full swing takes periodS steps. The offset k differs for each reading (0 to 4 analog,
        // 5 and 6 DHT, 7 and up DS18B20), so they do not move in unison.
        const double phase = 2 * M_PI * (driftSteps_ / swing.periodS) + (config_.seed % 97) + k;
        return rest + static_cast<int>(std::lround(swing.amplitude * std::sin(phase)));
    };
    auto step = [this](int value, int rest, int spread, int pull) {
        std::uniform_int_distribution<int> d(-spread, spread);
        // Random noise plus a pull towards the rest value: from 2410 towards 2470 with pull 6 it
        // moves by 10, give or take the spread. The division is whole, so a distance smaller than
        // pull adds nothing.
        return value + d(rng_) + (rest - value) / pull;
    };
    for (int i = 0; i < 5; ++i) {
        // Keeps the value within the 0 to 4095 range that the conversions divide by.
        adc_[i] = clamp(step(adc_[i], swung(kAdcRest[i], kAdcSwing[i], i), 3, 6), 0, 4095);
    }
    dhtTemperature_ =
        step(dhtTemperature_, swung(kDhtTemperatureRest, kDhtTemperatureSwing, 5), 1, 8);
    // In tenths of a percent, so the limits are 0 and 100 %.
    dhtHumidity_ =
        clamp(step(dhtHumidity_, swung(kDhtHumidityRest, kDhtHumiditySwing, 6), 2, 8), 0, 1000);
    for (int i = 0; i < 8; ++i) {
        // A missing sensor must not be stepped: the marker would be lost and it would start to
        // report a temperature.
        if (ds_[i] != INT_MIN) {
            // The swing table covers the first three sensors; the fallback keeps a further rest
            // value from reading past its end.
            const Swing swing = i < 3 ? kDsSwing[i] : Swing{10, 300};
            ds_[i] = step(ds_[i], swung(kDsRest[i], swing, 7 + i), 1, 8);
        }
    }
    // A door contact and a motion sensor now and then.
    std::uniform_int_distribution<int> chance(0, 99);
    // A chance of 3 in 100 per step. The draw stands first in the condition, so the random
    // sequence advances equally whether or not the input is held.
    if (chance(rng_) < 3 && !config_.steadyInputs && !config_.stuckInputs[1]) {
        inputs_[1] = !inputs_[1];
    }
    if (chance(rng_) < 2 && !config_.steadyInputs && !config_.stuckInputs[2]) {
        inputs_[2] = !inputs_[2];
    }
    std::uniform_int_distribution<int> percent(0, 99);
    const int roll = percent(rng_);
    if (roll < 5) {
        // Rolls 0 and 1 lower the signal and rolls 2 to 4 raise it, within 10 to 25.
        signal_ = clamp(signal_ + (roll < 2 ? -1 : 1), 10, 25);
    }
    if (settings_[F::INP4CON] == "1") {
        const int pulses = std::uniform_int_distribution<int>(0, 3)(rng_);
        // Steady inputs add nothing, though the random number has been drawn by then.
        pulseCount_ += config_.steadyInputs ? 0 : quint32(pulses);
    }
}

void DeviceModel::setInput(int index, bool on) {
    // A stuck input ignores the change without telling the caller, so siminput= still answers OK.
    if (config_.stuckInputs[index]) {
        return;
    }
    // The counter on INP4D counts its rising edges while counting is on.
    if (index == 3 && on && !inputs_[3] && settings_[F::INP4CON] == "1") {
        ++pulseCount_;
    }
    // Assigned last, because the edge test above needs the previous level.
    inputs_[index] = on;
}

QByteArray DeviceModel::readingValue(int field) const {
    if (field >= VinAdc && field <= Inp3aAdc) {
        // The first five block positions follow the order of adc_.
        return QByteArray::number(adc_[field - VinAdc]);
    }
    switch (field) {
        case VinValue:
            // 200 counts are one volt: 2410 gives "12.05".
            return QByteArray::number(adc_[0] / 200.0, 'f', 2);
        case Pt1000Value:
            // Zero degrees lie at 2000 counts and ten counts are one degree: 2214 gives "21.4".
            return QByteArray::number((adc_[1] - 2000) / 10.0, 'f', 1);
        case Inp1aValue:
        case Inp2aValue:
        case Inp3aValue:
            // The 2 skips Vin and PT1000 at the start of adc_. Full scale is 3.3 V, so 1240 counts
            // give "1.00".
            return QByteArray::number(adc_[field - Inp1aValue + 2] * 3.3 / 4095.0, 'f', 2);
        case DhtTemperature:
            return tenths(dhtTemperature_);
        case DhtHumidity:
            return tenths(dhtHumidity_);
        default:
            break;
    }
    if (field >= Ds1 && field < Ds1 + 8) {
        const int v = ds_[field - Ds1];
        return v == INT_MIN ? QByteArray("n/c") : tenths(v);
    }
    if (field >= Inp1d && field < Inp1d + 4) {
        return bit(inputs_[field - Inp1d]);
    }
    if (field >= Out0 && field < Out0 + 5) {
        return bit(outputs_[field - Out0]);
    }
    // An unknown position gives an empty value, which still takes up a field in the block.
    return {};
}

QByteArray DeviceModel::settingsBlock() const {
    // Marks are replaced in the framed copy only; the record keeps the text as stored.
    return frameBlock('*', QList<QByteArray>(settings_.begin(), settings_.end()), '#');
}

QByteArray DeviceModel::readingsBlock() const {
    QList<QByteArray> fields;
    for (int i = 0; i < ReadingFieldCount; ++i) {
        // The loop index is the position on the wire, so the order of the reading constants is the
        // order of the block.
        fields.append(readingValue(i));
    }
    return frameBlock('!', fields, '@');
}

QByteArray DeviceModel::numbersBlock() const {
    // Empty slots are sent as empty fields, so a number's position in the block stays its slot.
    return frameBlock('^', numbers_, '&');
}

QByteArray DeviceModel::outsText() const {
    QByteArrayList parts;
    for (int i = 0; i < 5; ++i) {
        parts.append("OUT" + QByteArray::number(i) + "=" + bit(outputs_[i]));
    }
    return parts.join(' ');
}

QByteArray DeviceModel::inputsText() const {
    QByteArrayList parts;
    for (int i = 0; i < 4; ++i) {
        parts.append("INP" + QByteArray::number(i + 1) + "D=" + bit(inputs_[i]));
    }
    return parts.join(' ');
}

QByteArray DeviceModel::dsText() const {
    QByteArrayList parts;
    for (int i = 0; i < 8; ++i) {
        parts.append("DS" + QByteArray::number(i + 1) + "=" + readingValue(Ds1 + i));
    }
    return parts.join(' ');
}

QByteArray DeviceModel::uptimeText(qint64 nowMs) const {
    // A clock behind the boot time counts as 0. For example, 93784 s are shown as "1d 02:03:04".
    const qint64 s = std::max<qint64>(0, nowMs - bootMs_) / 1000;
    return QByteArray::number(s / 86400) + "d " +
           QByteArray::number((s / 3600) % 24).rightJustified(2, '0') + ":" +
           QByteArray::number((s / 60) % 60).rightJustified(2, '0') + ":" +
           QByteArray::number(s % 60).rightJustified(2, '0');
}

// adcprint=1: VIN x100, PT1000 and DHT x10, analog inputs in millivolts.
// adcprint=2: the five converter values. adcprint=3: the DS18B20 sensors x10.
QByteArray DeviceModel::adcPrintLine() const {
    // Modes 2 and 3 are picked out and anything else prints as mode 1; advance() does not call
    // this in mode 0.
    if (adcMode_ == 2) {
        return line(
            "ADC VIN=" + QByteArray::number(adc_[0]) + " PT1000=" + QByteArray::number(adc_[1]) +
            " INP1A=" + QByteArray::number(adc_[2]) + " INP2A=" + QByteArray::number(adc_[3]) +
            " INP3A=" + QByteArray::number(adc_[4]));
    }
    if (adcMode_ == 3) {
        QByteArrayList parts;
        for (int i = 0; i < 8; ++i) {
            parts.append("DS" + QByteArray::number(i + 1) + "=" +
                         (ds_[i] == INT_MIN ? QByteArray("n/c") : QByteArray::number(ds_[i])));
        }
        return line(parts.join(' '));
    }
    // Whole millivolts, rounded down: 1240 counts give 999. The largest product, 4095 * 3300, fits
    // an int.
    auto millivolts = [this](int i) { return QByteArray::number(adc_[i] * 3300 / 4095); };
    // Half the count is the voltage times 100: 2410 gives 1205 for 12.05 V.
    return line("VIN=" + QByteArray::number(adc_[0] / 2) +
                " PT1000=" + QByteArray::number(adc_[1] - 2000) + " INP1A=" + millivolts(2) +
                " INP2A=" + millivolts(3) + " INP3A=" + millivolts(4) + " DTHT=" +
                QByteArray::number(dhtTemperature_) + " DTHH=" + QByteArray::number(dhtHumidity_));
}

void DeviceModel::restart(qint64 nowMs) {
    // Comes first because the reset also rewrites REMOUNTS, which the next step reads: after a
    // reset the outputs go off.
    if (resetOnRestart_) {
        restoreDefaults();
    }
    if (settings_[F::REMOUNTS] != "1") {
        outputs_ = {};
    }
    // A reboot= still waiting is forgotten, so its outputs are not switched back on by it.
    restores_.clear();
    adcMode_ = 0;
    // Keeps the stored field in step with the mode just cleared.
    put(F::ACDPRINT, "0");
    gprsUp_ = false;
    bootMs_ = nowMs;
    // With a code configured, a restart ends the login, so the client has to send the code again.
    if (!config_.code.isEmpty()) {
        loggedIn_ = false;
    }
}

QList<QByteArray> DeviceModel::handleLine(const LineSplitter::Line& l, qint64 nowMs) {
    if (needsLogin()) {
        // The code must match exactly, without spaces around it. Until it does, any other line,
        // even an empty one, brings just the prompt again.
        if (!l.tooLong && l.text == settings_[F::CODE]) {
            loggedIn_ = true;
            return {line("LOGIN OK")};
        }
        return {kPrompt};
    }
    if (l.tooLong) {
        return {line("ERROR line too long")};
    }
    const QByteArray& text = l.text;
    if (text.isEmpty()) {
        return {};
    }
    // Sending the code when already logged in is confirmed again and not treated as an unknown
    // command.
    if (text == settings_[F::CODE]) {
        return {line("LOGIN OK")};
    }

    const int eq = text.indexOf('=');
    // Splits at the first "=", so the argument may hold more of them, as in "call=reboot=0,t3".
    // The keyword is trimmed and lowered, the argument is kept as sent. A line that starts with
    // "=" goes on to the bare commands.
    if (eq > 0) {
        return handleSet(text.left(eq).trimmed().toLower(), text.mid(eq + 1), nowMs);
    }

    QByteArray keyword = text.trimmed().toLower();
    if (keyword == "setread") {
        return {settingsBlock()};
    }
    if (keyword == "inpread") {
        return {readingsBlock()};
    }
    if (keyword == "settingsreset") {
        // The bare word resets at once; "settingsreset=1" puts it off until the next restart.
        restoreDefaults();
        return {line("OK settings restored to defaults")};
    }
    if (keyword == "restart") {
        restart(nowMs);
        Answers out = {line("RESTARTING"), line(settings_[F::VERSION])};
        // Asked after restart(), which may have ended the login; the prompt then follows the
        // version line.
        if (needsLogin()) {
            out.append(kPrompt);
        }
        return out;
    }
    if (keyword == "upgrade") {
        return {line("UPGRADE MODE: waiting for the upgrade program")};
    }
    if (keyword == "gprsstart") {
        gprsUp_ = true;
        return {line("GPRS started, APN " + settings_[F::GPRSAPN])};
    }
    if (keyword == "gprsstop") {
        gprsUp_ = false;
        return {line("GPRS stopped")};
    }
    if (keyword == "httpsend") {
        // Depends on an earlier gprsstart; gprsstop and a restart take the connection down again.
        if (!gprsUp_) {
            return {line("ERROR httpsend: GPRS not started")};
        }
        return {line("HTTP GET " + settings_[F::HTTPURL] + " 200")};
    }
    // The commands above were compared with the "?" still in place, so it is optional only for the
    // queries below.
    if (keyword.endsWith('?')) {
        keyword.chop(1);
    }
    Answers out;
    if (handleQuery(keyword, nowMs, &out)) {
        return out;
    }
    return {line("ERROR unknown command")};
}

// The read-only commands. Each answers one line; a trailing "?" is optional for all of them.
bool DeviceModel::handleQuery(const QByteArray& keyword, qint64 nowMs, Answers* out) {
    auto value = [&](const QByteArray& v) { out->append(line(keyword + "=" + v)); };
    // Lists which of four neighbouring fields hold the given value: levels 1, 0, 1, 1 asked for
    // "1" give "0,2,3".
    auto indicesOf = [&](int first, const QByteArray& on) {
        QList<int> indices;
        for (int i = 0; i < 4; ++i) {
            if (settings_[first + i] == on) {
                indices.append(i);
            }
        }
        return indices.isEmpty() ? QByteArray("none") : indexListOf(indices);
    };

    if (keyword == "time") {
        value(settings_[F::TIME]);
    } else if (keyword == "httpver") {
        // Answers with the version the stored flag stands for; any value but "0" counts as 1.1.
        value(settings_[F::HTTPVER] == "0" ? "1.0" : "1.1");
    } else if (keyword == "inp4count") {
        value(QByteArray::number(pulseCount_));
    } else if (keyword == "monitoron") {
        QList<int> on;
        for (int i = 0; i < 4; ++i) {
            // Past the end of a short map mid() gives an empty text, which counts as off.
            if (settings_[F::MONITOR_ONOFF].mid(i, 1) == "1") {
                on.append(i);
            }
        }
        value(on.isEmpty() ? QByteArray("none") : indexListOf(on));
    } else if (keyword == "upinpd") {
        value(indicesOf(F::INPD1D_UPDOWN, "1"));
    } else if (keyword == "version") {
        out->append(line(settings_[F::VERSION]));
    } else if (keyword == "help") {
        out->append(line(
            "Commands: setread inpread numread=1 on=N off=N reboot=LIST[,tT] name= code= pin= "
            "gprsapn= httpurl= httpautosend= httpver= vinset= vinhis= vinmon= desanalog=S:C:TEXT "
            "desinpd=I:L:TEXT upinpd= downinpd= monitoron= monitoroff= number=SLOT:NUMBER "
            "acnumber= call= confirm= inp4con= adcprint=0..3 settingsreset[=0|1] cusd=CODE "
            "name? code? pin? time? vinset? vinhis? gprsapn? httpurl? httpver? httpautosend? "
            "inp4con? inp4count? confirm? acnumber? call? vinmon? adcprint? monitoron? upinpd? "
            "outs inpd vinread "
            "inp1aread inp2aread inp3aread dthtread dthhread ptread dsread signal uptime version "
            "httpsend gprsstart gprsstop restart upgrade help; simulator only: siminput=I:0|1"));
    } else if (keyword == "uptime") {
        value(uptimeText(nowMs));
    } else if (keyword == "outs") {
        out->append(line(outsText()));
    } else if (keyword == "inpd") {
        out->append(line(inputsText()));
    } else if (keyword == "vinread") {
        out->append(line("vin=" + readingValue(VinValue)));
    } else if (keyword == "inp1aread" || keyword == "inp2aread" || keyword == "inp3aread") {
        // The fourth letter is the input number: "inp2aread" gives 1 and is answered as "inp2a=".
        const int i = keyword.at(3) - '1';
        out->append(line(keyword.left(5) + "=" + readingValue(Inp1aValue + i)));
    } else if (keyword == "dthtread") {
        out->append(line("dtht=" + readingValue(DhtTemperature)));
    } else if (keyword == "dthhread") {
        out->append(line("dthh=" + readingValue(DhtHumidity)));
    } else if (keyword == "ptread") {
        out->append(line("pt1000=" + readingValue(Pt1000Value)));
    } else if (keyword == "dsread") {
        out->append(line(dsText()));
    } else if (keyword == "signal") {
        value(QByteArray::number(signal_) + "/31");
    } else if (const int field = protocol::settingsFieldSetBy(keyword); field >= 0) {
        // Any other field a "word=value" command sets is answered by "word?".
        value(settings_[field]);
    } else {
        // Nothing has been added to the answers, and handleLine() reports the unknown command.
        return false;
    }
    return true;
}

QList<QByteArray> DeviceModel::handleSet(const QByteArray& keyword, const QByteArray& arg,
                                         qint64 nowMs) {
    // Confirmations repeat the lowered keyword and the argument as sent, even where put() cuts
    // what is stored.
    const QByteArray echo = keyword + "=" + arg;
    auto store = [&](int field) -> Answers {
        put(field, arg);
        return {ok(echo)};
    };
    auto storeFlag = [&](int field) -> Answers {
        if (arg != "0" && arg != "1") {
            return {error(keyword, "expected 0 or 1")};
        }
        return store(field);
    };

    if (keyword == "on" || keyword == "off") {
        QList<int> list;
        // The whole list is checked before anything is switched, so a bad index changes no output.
        if (!parseIndexList(arg, 4, &list)) {
            return {error(keyword, "expected outputs 0..4, e.g. 0,2")};
        }
        for (int i : list) {
            // A stuck output keeps its state, yet the command is still confirmed.
            if (!config_.stuckOutputs[i]) {
                outputs_[i] = keyword == "on";
            }
            for (PendingRestore& r : restores_) {
                r.outputs[i] = false;  // an explicit switch wins over a pending reboot
            }
        }
        return {ok(echo)};
    }
    if (keyword == "reboot") {
        QList<int> list;
        int delay = 3;
        // The delay has three sources, later ones winning: 3 s, the TIME setting if it is a valid
        // number, and the ",tT" part of the command.
        parseUInt(settings_[F::TIME], kMaxDelaySeconds, &delay);
        bool hasDelay = false;
        if (!parseRebootArgs(arg, &list, &delay, &hasDelay)) {
            return {error(keyword, "expected outputs 0..4 and an optional ,tSECONDS")};
        }
        // Due time in milliseconds: "reboot=0,t5" at 1000 switches the output back on at 6000.
        PendingRestore restore{nowMs + qint64(delay) * 1000, {}};
        for (int i : list) {
            // Goes off at once unless it is stuck, in which case it keeps its state.
            outputs_[i] = outputs_[i] && config_.stuckOutputs[i];
            // Marked whatever its state was, so an output that was off before the reboot is on
            // after it.
            restore.outputs[i] = true;
        }
        restores_.append(restore);
        return {ok("reboot=" + indexListOf(list) + " t=" + QByteArray::number(delay))};
    }
    // The device's own checks of what it is given; what passes is kept by the field the command
    // sets, at the end.
    if (keyword == "code" && (arg.size() != 4 || !isDigits(arg))) {
        return {error(keyword, "the code is 4 digits")};
    }
    // An empty PIN skips the length check and is stored as empty.
    if (keyword == "pin" && !arg.isEmpty() &&
        (arg.size() < 4 || arg.size() > 8 || !isDigits(arg))) {
        return {error(keyword, "the PIN is 4 to 8 digits, or empty for none")};
    }
    // The number is parsed just for its range; the text itself is stored at the end.
    if (int seconds = 0; keyword == "httpautosend" && !parseUInt(arg, kMaxDelaySeconds, &seconds)) {
        return {error(keyword, "expected seconds, 0 to stop")};
    }
    if ((keyword == "vinset" || keyword == "vinhis") && !isDecimal(arg)) {
        return {error(keyword, "expected a number such as 12.5")};
    }
    if (keyword == "inp4con" && arg == "0") {
        // Turning counting off clears the counter; the setting itself is then stored by the
        // general case at the end.
        pulseCount_ = 0;
    }
    if (keyword == "desanalog" || keyword == "desinpd") {
        // desanalog=SOURCE:CONDITION:TEXT, SOURCE 0 Vin, 1 PT1000, 2..4 INP1A..INP3A, CONDITION 0
        // rises above, 1 falls below. desinpd=INPUT:LEVEL:TEXT, INPUT 1..4, LEVEL 0 high, 1 low.
        // The text is everything after the second ":", and may hold ":" and line feeds.
        const int first = arg.indexOf(':');
        const int second = first < 0 ? -1 : arg.indexOf(':', first + 1);
        int source = 0;
        int condition = 0;
        const bool analog = keyword == "desanalog";
        // second > 0 also covers a missing first colon, so the parts are cut out only when both
        // exist. Inputs count from 1, so source 0 is refused for desinpd=.
        const bool valid = second > 0 && parseUInt(arg.left(first), 4, &source) &&
                           (analog || source >= 1) &&
                           parseUInt(arg.mid(first + 1, second - first - 1), 1, &condition);
        if (!valid) {
            return {analog ? error(keyword, "expected SOURCE(0..4):CONDITION(0|1):TEXT")
                           : error(keyword, "expected INPUT(1..4):LEVEL(0|1):TEXT")};
        }
        // "desanalog=2:1:Low" goes to VIN_UP + 5, the falling text of INP1A; "desinpd=3:0:Open"
        // goes to INPD1DES_H + 4.
        const int field = analog ? F::VIN_UP + 2 * source + condition
                                 : F::INPD1DES_H + 2 * (source - 1) + condition;
        put(field, arg.mid(second + 1));
        // Confirms without the text, so line feeds in it do not split the answer.
        return {ok(keyword + "=" + arg.left(second))};
    }
    if (keyword == "upinpd" || keyword == "downinpd") {
        QList<int> list;
        // Inputs count from 0 here, while desinpd= counts them from 1.
        if (!parseIndexList(arg, 3, &list)) {
            return {error(keyword, "expected inputs 0..3, e.g. 0,2")};
        }
        for (int i : list) {
            put(F::INPD1D_UPDOWN + i, bit(keyword == "upinpd"));
        }
        return {ok(echo)};
    }
    if (keyword == "monitoron" || keyword == "monitoroff") {
        QList<int> list;
        if (!parseIndexList(arg, 3, &list)) {
            return {error(keyword, "expected inputs 0..3, e.g. 0,2")};
        }
        // Padded or cut to exactly four characters, so each index below exists: a stored "01"
        // becomes "0100", and "monitoron=3" makes it "0101".
        QByteArray map = settings_[F::MONITOR_ONOFF].leftJustified(4, '0', true);
        for (int i : list) {
            map[i] = keyword == "monitoron" ? '1' : '0';
        }
        put(F::MONITOR_ONOFF, map);
        return {ok(echo)};
    }
    if (keyword == "number") {
        const int colon = arg.indexOf(':');
        int slot = 0;
        // The slot is tested after parseUInt() has filled it; slot 0 passes the parser and is
        // refused by the last test.
        if (colon < 0 || !parseUInt(arg.left(colon), config_.numberSlots, &slot) || slot < 1) {
            return {error(keyword, "expected SLOT:NUMBER with a slot from 1")};
        }
        // Slot 1 is the first entry. "number=2:" has nothing after the colon and empties the slot.
        numbers_[slot - 1] = arg.mid(colon + 1);
        return {ok(echo)};
    }
    if (int count = 0; keyword == "acnumber" &&
                       (!parseUInt(arg, std::min(config_.numberSlots, 9), &count) || count < 1)) {
        return {error(keyword, "expected how many numbers receive SMS, from 1")};
    }
    if (keyword == "call") {
        QList<int> list;
        int delay = 0;
        bool hasDelay = false;
        const int eq = arg.indexOf('=');
        const QByteArray action = arg.left(eq);
        const QByteArray rest = eq < 0 ? QByteArray() : arg.mid(eq + 1);
        // The action is checked with the rules of the direct commands but not carried out; its
        // text is stored as it stands by the general case below.
        const bool valid =
            eq > 0 && ((action == "reboot" && parseRebootArgs(rest, &list, &delay, &hasDelay)) ||
                       ((action == "on" || action == "off") && parseIndexList(rest, 4, &list)));
        if (!valid) {
            return {error(keyword, "expected reboot=LIST,tT, on=LIST or off=LIST")};
        }
    }
    if (keyword == "adcprint") {
        int mode = 0;
        if (!parseUInt(arg, 3, &mode)) {
            return {error(keyword, "expected 0..3")};
        }
        adcMode_ = mode;
        // The first line comes one full period after the command, also when the mode is merely
        // changed.
        nextAdcPrintMs_ = nowMs + kAdcPrintPeriodMs;
        return store(F::ACDPRINT);
    }
    if (keyword == "settingsreset") {
        if (arg != "0" && arg != "1") {
            return {error(keyword, "expected 0 or 1")};
        }
        // Nothing is reset yet: "1" arms the reset for the next restart and "0" calls it off.
        resetOnRestart_ = arg == "1";
        return {ok(echo)};
    }
    if (keyword == "siminput") {
        // The simulator's own: the installer changes a logic input, siminput=INPUT(1..4):0|1.
        const int colon = arg.indexOf(':');
        int input = 0;
        const QByteArray level = colon < 0 ? QByteArray() : arg.mid(colon + 1);
        if (colon < 0 || !parseUInt(arg.left(colon), 4, &input) || input < 1 ||
            (level != "0" && level != "1")) {
            return {error(keyword, "expected INPUT(1..4):0|1")};
        }
        // Goes through setInput(), so a rising edge on input 4 counts as a pulse when counting is
        // on.
        setInput(input - 1, level == "1");
        return {ok(echo)};
    }
    if (keyword == "numread") {
        if (arg != "1") {
            return {error(keyword, "expected 1")};
        }
        return {numbersBlock()};
    }
    if (keyword == "cusd") {
        // The code is checked for its characters only; every valid one gets the same fixed answer.
        const bool valid = !arg.isEmpty() && std::all_of(arg.begin(), arg.end(), [](char c) {
            return (c >= '0' && c <= '9') || c == '*' || c == '#';
        });
        if (!valid) {
            return {error(keyword, "expected an operator code of digits, * and #")};
        }
        return {line("+CUSD: 0,\"Balance 25.00 EUR, valid until 31.12.2030\",15")};
    }
    // Any field of the record that a "word=value" command sets: kept as sent (a flag: 0 or 1).
    if (const int field = protocol::settingsFieldSetBy(keyword); field >= 0) {
        return protocol::kSettingsFields[field].kind == protocol::ApplyKind::Flag ? storeFlag(field)
                                                                                  : store(field);
    }
    return {line("ERROR unknown command")};
}

}  // namespace velkorsim
