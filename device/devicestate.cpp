/*
 * Each line written to the device takes the next number of one counter, and that number ties
 * changes, reads and answers together. A line that asks for a settings or number block is queued
 * as an open read; one that changes values leaves them Pending and puts an entry in the list of
 * awaited answers. A block is matched with the oldest open read of its kind, and Pending changes
 * numbered below that read are erased when the block shows the value sent, or else become Kept. An
 * error line makes the change it names Refused. Writes must be fed in before the blocks and lines
 * that answer them.
 */
#include "device/devicestate.h"

#include <algorithm>

#include "protocol/commandline.h"
#include "protocol/fields.h"
#include "protocol/frames.h"

namespace {

// The text of a command line: the line without its line end.
QByteArrayView command(QByteArrayView line) {
    while (!line.isEmpty() && protocol::isLineEndByte(line.back()))
        line.chop(1);
    return line;
}

// The keyword an "OK"/"ERROR" line names: "OK vinset=12.5", "ERROR vinset: expected ...".
QByteArray answerKeyword(QByteArrayView rest) {
    // Stops at the first '=', ':' or space, so "vinset=12.5" and "vinset: expected" both give
    // "vinset". Commands written and answers received go through this same cut, which is what lets
    // takeLine() compare the two. Text with none of these characters is the keyword whole.
    qsizetype end = 0;
    while (end < rest.size() && rest[end] != '=' && rest[end] != ':' && rest[end] != ' ')
        ++end;
    return rest.first(end).toByteArray();
}

}  // namespace

DeviceState::DeviceState(QObject* parent) : QObject(parent) {}

// Compares member pointers, not values, one table entry after another; -1 means the table has no
// such field, and must not be passed to bit().
int DeviceState::fieldOf(QByteArray protocol::DeviceSettings::*member) {
    for (int i = 0; i < protocol::kSettingsFieldCount; ++i)
        if (protocol::kSettingsFields[i].member == member)
            return i;
    return -1;
}

protocol::DeviceSettings DeviceState::shownSettings() const {
    protocol::DeviceSettings shown = read_;
    // Kept and Refused changes are passed over, so those fields show what the device was last read
    // to hold. lineWritten() measures a new command against this result, with values still waiting
    // already in it.
    for (auto it = changes_.begin(); it != changes_.end(); ++it)
        if (it->status == Status::Pending)
            shown.*protocol::kSettingsFields[it.key()].member = it->value;
    return shown;
}

protocol::DeviceSettings DeviceState::sentSettings() const {
    protocol::DeviceSettings sent = read_;
    for (auto it = changes_.begin(); it != changes_.end(); ++it)
        sent.*protocol::kSettingsFields[it.key()].member = it->value;
    return sent;
}

DeviceState::Value DeviceState::field(int field) const {
    Value v;
    if (field < 0 || field >= protocol::kSettingsFieldCount)
        return v;
    if (settingsKnown()) {
        v.status = Status::Read;
        v.read = read_.*protocol::kSettingsFields[field].member;
    }
    // A change overrides the status but leaves the value read in place, so both can be shown. With
    // 12.0 read and 12.5 sent, shown() gives 12.5 while Pending and 12.0 once Refused or Kept.
    const auto change = changes_.find(field);
    if (change != changes_.end()) {
        v.status = change->status;
        v.sent = change->value;
        v.answer = change->answer;
    }
    return v;
}

DeviceState::FieldMask DeviceState::pendingFields() const {
    FieldMask mask = 0;
    for (auto it = changes_.begin(); it != changes_.end(); ++it)
        if (it->status == Status::Pending)
            mask |= bit(it.key());
    return mask;
}

bool DeviceState::settingsReadDue() const {
    // With the last read numbered 6, a Pending change numbered 5 is settled by that read's block,
    // while one numbered 7 needs another read.
    return std::any_of(changes_.begin(), changes_.end(), [&](const Change& c) {
        return c.status == Status::Pending && c.seq > lastSettingsRead_;
    });
}

bool DeviceState::numbersReadDue() const {
    return std::any_of(numberChanges_.begin(), numberChanges_.end(), [&](const Change& c) {
        return c.status == Status::Pending && c.seq > lastNumbersRead_;
    });
}

DeviceState::Value DeviceState::number(int slot) const {
    Value v;
    // Slots count from 1 and the list from 0.
    if (numbersKnown() && slot >= 1 && slot <= numbers_.size()) {
        v.status = Status::Read;
        v.read = numbers_[slot - 1];
    }
    const auto change = numberChanges_.find(slot);
    if (change != numberChanges_.end()) {
        v.status = change->status;
        v.sent = change->value;
        v.answer = change->answer;
    }
    return v;
}

int DeviceState::numberRows() const {
    int rows = numbersKnown() ? int(numbers_.size()) : 0;
    // The map is sorted by slot, so its last key is the highest slot changed: 8 slots read and a
    // change to slot 12 give 12 rows. lastKey() needs a map that is not empty.
    if (!numberChanges_.isEmpty())
        rows = std::max(rows, numberChanges_.lastKey());
    return rows;
}

void DeviceState::linkOpened(const QString& port, const QString& usbSerial) {
    // The same node may hold another device, and the same device may come back under another
    // node: the USB serial number decides where both are known.
    const bool serialsKnown = !usbSerial.isEmpty() && !identity_.usbSerial.isEmpty();
    // The first open is never another device, as no port is known yet. If either serial number is
    // missing, the port path alone decides.
    const bool other = !identity_.port.isEmpty() &&
                       (serialsKnown ? usbSerial != identity_.usbSerial : port != identity_.port);
    connectedAt_ = QDateTime::currentMSecsSinceEpoch();
    // clear() keeps the port and serial number it finds, so the new ones are stored after it.
    if (other)
        clear();
    identity_.port = port;
    identity_.usbSerial = usbSerial;
    connected_ = true;
    // For the same device the old values stay, but count as fresh only once read on this
    // connection. Pending changes stay too: the counter runs on, so a later read has a higher
    // number and settles them.
    settingsFresh_ = readingsFresh_ = numbersFresh_ = false;
    settingsReads_.clear();
    numberReads_.clear();
    awaited_.clear();
    emit identityChanged();
    emit connectionChanged(true);
}

void DeviceState::linkClosed() {
    if (!connected_)
        return;
    connected_ = false;
    settingsFresh_ = readingsFresh_ = numbersFresh_ = false;
    // Reads asked for on this connection are not answered on the next.
    settingsReads_.clear();
    numberReads_.clear();
    awaited_.clear();
    emit connectionChanged(false);
}

// Leaves the counter, the connection and the open reads alone, because takeSettings() calls this
// in the middle of a connection whose reads are still to be answered. The freshness flags need no
// reset: the getters also ask for a valid read time.
void DeviceState::clear() {
    const QString port = identity_.port, serial = identity_.usbSerial;
    identity_ = Identity{port, serial, {}, {}};
    deviceRead_ = false;
    snapshot_ = read_ = protocol::DeviceSettings{};
    settingsAt_ = QDateTime();
    changes_.clear();
    readings_ = {};
    lastReadings_.clear();
    outputs_.reset();
    readingsAt_ = QDateTime();
    numbers_.clear();
    numbersAt_ = QDateTime();
    numberChanges_.clear();
    awaited_.clear();
    emit deviceChanged();
    emit settingsChanged(kAllFields);
    emit readingsChanged();
    emit numbersChanged();
    emit identityChanged();
}

void DeviceState::written(QByteArrayView data) {
    for (const QByteArrayView line : protocol::writtenLines(data))
        lineWritten(line.toByteArray());
}

void DeviceState::lineWritten(const QByteArray& line) {
    // Counted for every line, whether or not it reads or changes something, so numbers follow the
    // order of writing.
    const qint64 seq = ++seq_;
    const QByteArrayView text = command(line);
    const int asked = protocol::blockAskedBy(text);
    if (asked >= 0 && protocol::kFrameShapes[asked].kind == protocol::FrameKind::Settings) {
        settingsReads_.append(seq);
        lastSettingsRead_ = seq;
        return;
    }
    if (asked >= 0 && protocol::kFrameShapes[asked].kind == protocol::FrameKind::Numbers) {
        numberReads_.append(seq);
        lastNumbersRead_ = seq;
        return;
    }
    const QList<protocol::SettingChange> changes = protocol::settingChanges(text, shownSettings());
    const std::optional<protocol::NumberChange> number = protocol::numberChange(text);
    if (changes.isEmpty() && !number)
        return;
    FieldMask fields = 0;
    for (const protocol::SettingChange& change : changes) {
        // A second change of a field replaces the first. If it was sent as 3 and again as 5, a
        // block answering read 4 leaves it Pending, and an error for command 3 no longer touches
        // it.
        changes_[change.field] = Change{change.value, seq, Status::Pending, {}};
        fields |= bit(change.field);
    }
    if (number)
        numberChanges_[number->slot] = Change{number->number, seq, Status::Pending, {}};
    awaited_.append(Awaited{seq, answerKeyword(text), fields, number ? number->slot : 0});
    if (fields)
        emit settingsChanged(fields);
    if (number)
        emit numbersChanged();
}

qint64 DeviceState::answeredBefore(QList<qint64>& requests) const {
    // The device answers in order: a block answers the oldest read still open. A block nobody
    // asked for on this connection shows what the device holds now.
    if (requests.isEmpty())
        return seq_ + 1;
    return requests.takeFirst();
}

protocol::SettingsDecode DeviceState::takeSettings(QByteArrayView body) {
    protocol::SettingsDecode decode = protocol::decodeSettingsBlock(body, snapshot_);
    if (decode.fieldsSet != protocol::kSettingsFieldCount)
        return decode;  // a block cut short shows nothing: the fields it set stay in the snapshot
    const qint64 before = answeredBefore(settingsReads_);
    // Another name than the device last read had, which no change of the name sent explains:
    // another device on this port.
    const auto nameChange = changes_.find(protocol::field::NAME);
    const bool nameSent = nameChange != changes_.end() && nameChange->status == Status::Pending;
    if (deviceRead_ && snapshot_.NAME != identity_.name && !nameSent) {
        // The new block is already decoded into the snapshot, which clear() empties, so it is set
        // aside and put back.
        const protocol::DeviceSettings next = snapshot_;
        clear();
        snapshot_ = next;
    }
    read_ = snapshot_;
    settingsAt_ = QDateTime::currentDateTime();
    settingsFresh_ = connected_;
    // The changes the read answers: those sent before it was asked for.
    for (auto it = changes_.begin(); it != changes_.end();) {
        // A block answering read 5 settles change 4 but not change 6, which went out after that
        // read. Kept and Refused entries stay until the field is changed again or everything is
        // cleared.
        if (it->status != Status::Pending || it->seq >= before) {
            ++it;
            continue;
        }
        if (read_.*protocol::kSettingsFields[it.key()].member == it->value) {
            it = changes_.erase(it);
            continue;
        }
        it->status = Status::Kept;
        ++it;
    }
    // Answers come in order, so one still missing for a command before this read is no longer
    // expected; left in, its entry could take the answer meant for a later command with the same
    // keyword. Entries without settings fields are left to takeNumbers().
    awaited_.erase(std::remove_if(awaited_.begin(), awaited_.end(),
                                  [&](const Awaited& a) { return a.fields && a.seq < before; }),
                   awaited_.end());
    const bool identity = identity_.name != read_.NAME || identity_.version != read_.VERSION;
    identity_.name = read_.NAME;
    identity_.version = read_.VERSION;
    deviceRead_ = true;
    emit settingsChanged(kAllFields);
    if (identity)
        emit identityChanged();
    return decode;
}

void DeviceState::showValues(const protocol::DeviceSettings& settings,
                             const QList<QByteArray>& numberItems) {
    // Shown as read, now; what was sent to the device is not what these values hold.
    snapshot_ = read_ = settings;
    settingsAt_ = QDateTime::currentDateTime();
    settingsFresh_ = true;
    changes_.clear();
    numbers_ = numberItems;
    numbersAt_ = settingsAt_;
    numbersFresh_ = true;
    numberChanges_.clear();
    awaited_.clear();
    emit settingsChanged(kAllFields);
    emit numbersChanged();
}

void DeviceState::takeReadings(const QList<QByteArray>& fields) {
    lastReadings_ = fields;
    // A short block overwrites only the leading fields; fields beyond the known count are kept in
    // lastReadings_ alone.
    const int available = int(std::min<qsizetype>(fields.size(), protocol::kReadingsFieldCount));
    for (int p = 0; p < available; ++p)
        readings_[p] = fields[p];
    // The output states are replaced together or not at all, so a short block leaves the earlier
    // ones standing.
    if (available == protocol::kReadingsFieldCount) {
        std::array<bool, protocol::kOutputCount> on{};
        for (int j = 0; j < protocol::kOutputCount; ++j)
            on[j] = protocol::outputIsOn(fields[protocol::kFirstOutputField + j]);
        outputs_ = on;
    }
    readingsAt_ = QDateTime::currentDateTime();
    readingsFresh_ = connected_;
    emit readingsChanged();
}

void DeviceState::takeNumbers(const QList<QByteArray>& slotItems) {
    const qint64 before = answeredBefore(numberReads_);
    numbers_ = slotItems;
    numbersAt_ = QDateTime::currentDateTime();
    numbersFresh_ = connected_;
    for (auto it = numberChanges_.begin(); it != numberChanges_.end();) {
        if (it->status != Status::Pending || it->seq >= before) {
            ++it;
            continue;
        }
        // A slot the device holds empty is listed as a lone space.
        QByteArray read = numbers_.value(it.key() - 1);
        if (read == protocol::kEmptyItem)
            read.clear();
        if (read == it->value) {
            it = numberChanges_.erase(it);
            continue;
        }
        it->status = Status::Kept;
        ++it;
    }
    awaited_.erase(std::remove_if(awaited_.begin(), awaited_.end(),
                                  [&](const Awaited& a) { return a.slot && a.seq < before; }),
                   awaited_.end());
    emit numbersChanged();
}

QByteArray DeviceState::answeredKeyword(QByteArrayView line) {
    const bool error = line.startsWith("ERROR");
    if (!error && !line.startsWith("OK"))
        return {};
    return answerKeyword(line.sliced(error ? 5 : 2).trimmed());
}

void DeviceState::takeLine(QByteArrayView line) {
    const bool error = line.startsWith("ERROR");
    if ((!error && !line.startsWith("OK")) || awaited_.isEmpty())
        return;
    const QByteArray keyword = answeredKeyword(line);
    // The oldest change command the answer names. An answer that names none is no change's:
    // what the device made of the change shows in its read-back.
    const auto it = std::find_if(awaited_.begin(), awaited_.end(),
                                 [&](const Awaited& a) { return a.keyword == keyword; });
    if (it == awaited_.end())
        return;
    // Copied before the erase, which invalidates the iterator.
    const Awaited answered = *it;
    awaited_.erase(it);
    // An OK only ends the wait for an answer; the change stays Pending until a block shows the
    // value.
    if (error)
        refuse(answered, line.toByteArray());
}

void DeviceState::refuse(const Awaited& command, const QByteArray& answer) {
    FieldMask fields = 0;
    for (auto it = changes_.begin(); it != changes_.end(); ++it) {
        // One command may have changed several fields, and all that still carry its number are
        // refused. A field changed again since has a newer number and keeps its state.
        if (it->seq != command.seq)
            continue;
        it->status = Status::Refused;
        it->answer = answer;
        fields |= bit(it.key());
    }
    const auto number = numberChanges_.find(command.slot);
    // Slot 0 stands for a command that changed no number.
    if (command.slot && number != numberChanges_.end() && number->seq == command.seq) {
        number->status = Status::Refused;
        number->answer = answer;
        emit numbersChanged();
    }
    if (fields)
        emit settingsChanged(fields);
}
