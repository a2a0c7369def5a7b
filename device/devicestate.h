#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <array>
#include <optional>

#include "protocol/readings.h"
#include "protocol/settings.h"

// What the device on the link is known to hold, without widgets: the settings with the time they
// were read, the readings and the phone numbers with theirs, which device it is, the changes sent
// and not yet read back, and what the device refused or kept otherwise than it was sent. Whatever
// shows a device value (the pages, the trends, the window's title) reads it here and listens to
// its signals; nothing keeps a copy of its own.
//
// The session feeds it: the link's opens and closes, every line written to the device, the framed
// answers and the device's "OK"/"ERROR" lines. Values of another device are never mixed with
// these: a new port, another USB serial number on the same port, or a settings block with another
// NAME (one that no name change sent explains) empties it first.
class DeviceState : public QObject {
    Q_OBJECT
  public:
    // One bit a settings field (bit i: the field at position i of the settings block).
    using FieldMask = quint64;
    static constexpr FieldMask kAllFields = (FieldMask(1) << protocol::kSettingsFieldCount) - 1;
    static constexpr FieldMask bit(int field) { return FieldMask(1) << field; }
    // The position of the field `member` in the settings block.
    static int fieldOf(QByteArray protocol::DeviceSettings::*member);

    // Which device it is.
    struct Identity {
        QString port;        // the path the link opened, empty before the first open
        QString usbSerial;   // its USB serial number; empty when not known (no USB device)
        QByteArray name;     // NAME of the last whole settings block, empty before one
        QByteArray version;  // its VERSION
    };

    // What is known of a value the tool can change (a settings field, a phone-number slot).
    enum class Status {
        Unknown,  // not read from this device
        Read,     // the value read, with nothing sent since that waits for its read-back
        Pending,  // a value was sent; the read that shows what the device made of it has not come
        Kept,     // the read after the change shows another value than was sent
        Refused,  // the device answered the command with an error
    };
    struct Value {
        Status status = Status::Unknown;
        QByteArray read;    // the value last read (empty while Unknown)
        QByteArray sent;    // Pending, Kept, Refused: the value sent
        QByteArray answer;  // Refused: the device's error line
        // The value to show: the one sent while it waits for its read-back, else the one read.
        const QByteArray& shown() const { return status == Status::Pending ? sent : read; }
    };

    explicit DeviceState(QObject* parent = nullptr);

    const Identity& identity() const { return identity_; }
    bool connected() const { return connected_; }
    // When the link was last opened (ms since the epoch; 0 before).
    qint64 connectedAt() const { return connectedAt_; }

    // The settings: whether a whole settings block of this device has been read, when, and
    // whether on the connection that is open now.
    bool settingsKnown() const { return settingsAt_.isValid(); }
    const QDateTime& settingsReadAt() const { return settingsAt_; }
    bool settingsFresh() const { return settingsKnown() && settingsFresh_; }
    // The last whole settings block.
    const protocol::DeviceSettings& readSettings() const { return read_; }
    // The same with the value sent in each field that waits for its read-back: what the controls
    // show.
    protocol::DeviceSettings shownSettings() const;
    // The same with the value sent in each field changed since it was read (pending, kept or
    // refused): what the user asked for.
    protocol::DeviceSettings sentSettings() const;
    Value field(int field) const;
    // Fields that wait for their read-back.
    FieldMask pendingFields() const;
    // Changes sent since the last settings read (number-list read) went out: the read that shows
    // what the device made of them is still to be asked for.
    bool settingsReadDue() const;
    bool numbersReadDue() const;
    // The settings as every settings block left them, a block cut short included (the fields it
    // has): the working copy that profile jobs and the log's names read, and the decoder writes.
    protocol::DeviceSettings& snapshot() { return snapshot_; }
    const protocol::DeviceSettings& snapshot() const { return snapshot_; }

    // The readings: the value of each field of the readings block as the blocks left it (a
    // block cut short changes the fields it has), the last block whole, and the outputs' states
    // of the last block that had them.
    bool readingsKnown() const { return readingsAt_.isValid(); }
    const QDateTime& readingsReadAt() const { return readingsAt_; }
    bool readingsFresh() const { return readingsKnown() && readingsFresh_; }
    const std::array<QByteArray, protocol::kReadingsFieldCount>& readings() const {
        return readings_;
    }
    const QList<QByteArray>& lastReadings() const { return lastReadings_; }
    const std::optional<std::array<bool, protocol::kOutputCount>>& outputs() const {
        return outputs_;
    }

    // The phone numbers, slot 1 first (each as the number-list block gave it).
    bool numbersKnown() const { return numbersAt_.isValid(); }
    const QDateTime& numbersReadAt() const { return numbersAt_; }
    bool numbersFresh() const { return numbersKnown() && numbersFresh_; }
    qsizetype numberSlots() const { return numbers_.size(); }
    // Slot `slot` (from 1); a slot changed beyond the list read counts as well.
    Value number(int slot) const;
    // The slots to list: those read, and any slot sent beyond them.
    int numberRows() const;

    // Fed by the session.
    // The link opened `port`; `usbSerial` is its device's USB serial number when known.
    void linkOpened(const QString& port, const QString& usbSerial);
    void linkClosed();
    // `data` was written to the device (one or more command lines).
    void written(QByteArrayView data);
    // A settings block's body: decoded onto the snapshot. A whole block becomes the settings
    // read and answers the changes sent before the read it answers.
    protocol::SettingsDecode takeSettings(QByteArrayView body);
    // Values from elsewhere than the device (a profile being edited, or the device's values shown
    // again after it): shown as a whole settings block and number list read now are. Who the
    // device is stays as it was read from it.
    void showValues(const protocol::DeviceSettings& settings, const QList<QByteArray>& numberItems);
    void takeReadings(const QList<QByteArray>& fields);
    void takeNumbers(const QList<QByteArray>& slotItems);
    // A whole line from the device (without its line end); "OK ..." and "ERROR ..." lines answer
    // commands.
    void takeLine(QByteArrayView line);
    // The command keyword an "OK ..." or "ERROR ..." line answers ("code" of "OK code=1234");
    // empty for any other line.
    static QByteArray answeredKeyword(QByteArrayView line);
    // Empties everything known of the device (its port stays).
    void clear();

  signals:
    // Settings fields changed: values read, sent, kept or refused (`fields` names them).
    void settingsChanged(DeviceState::FieldMask fields);
    void readingsChanged();
    void numbersChanged();
    // The port, the USB serial number, the name or the version changed.
    void identityChanged();
    // The link opened or closed: what is shown is fresh or was read before.
    void connectionChanged(bool connected);
    // Everything was emptied for another device (before its values arrive).
    void deviceChanged();

  private:
    struct Change {
        QByteArray value;
        qint64 seq = 0;  // of the command that sent it
        Status status = Status::Pending;
        QByteArray answer;
    };
    // A command whose "OK"/"ERROR" answer is still to come.
    struct Awaited {
        qint64 seq;
        QByteArray keyword;
        FieldMask fields;
        int slot;  // 0: none
    };
    void lineWritten(const QByteArray& line);
    // The seq the answer to the oldest read of `requests` is newer than; all when none is known.
    qint64 answeredBefore(QList<qint64>& requests) const;
    void refuse(const Awaited& command, const QByteArray& answer);

    Identity identity_;
    bool deviceRead_ = false;  // identity_ holds the name of a block read from the device
    bool connected_ = false;
    qint64 connectedAt_ = 0;
    qint64 seq_ = 0;  // lines written so far

    protocol::DeviceSettings snapshot_;
    protocol::DeviceSettings read_;
    QDateTime settingsAt_;
    bool settingsFresh_ = false;
    QMap<int, Change> changes_;    // by field
    QList<qint64> settingsReads_;  // reads asked for and not answered yet, oldest first
    qint64 lastSettingsRead_ = 0;

    std::array<QByteArray, protocol::kReadingsFieldCount> readings_;
    QList<QByteArray> lastReadings_;
    std::optional<std::array<bool, protocol::kOutputCount>> outputs_;
    QDateTime readingsAt_;
    bool readingsFresh_ = false;

    QList<QByteArray> numbers_;
    QDateTime numbersAt_;
    bool numbersFresh_ = false;
    QMap<int, Change> numberChanges_;  // by slot
    QList<qint64> numberReads_;
    qint64 lastNumbersRead_ = 0;

    QList<Awaited> awaited_;
};
