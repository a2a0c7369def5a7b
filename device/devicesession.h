#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <array>
#include <deque>

#include "device/consolelog.h"
#include "device/devicestate.h"
#include "device/transcript.h"
#include "link/anylink.h"
#include "link/portlist.h"
#include "protocol/frames.h"
#include "protocol/settings.h"

// The conversation with one device, without widgets: the link, everything received, the framed
// answers found in it and what they decode to, and one paced way to send commands.
//
// Commands handed to send() go out one at a time: the next leaves once the device has answered
// the previous one (a line end, a framed answer or the login prompt arrived after it went out) or
// after answerTimeoutMs, whichever comes first.
class DeviceSession : public QObject {
    Q_OBJECT
  public:
    static constexpr int kDefaultAnswerMs = 1500;

    explicit DeviceSession(QObject* parent = nullptr);

    // Opens the link to `path` (a serial port or a network port); throws VelkorError with the
    // reason when it cannot.
    void open(const QString& path);
    // The same open without waiting for it: linkOpened() tells that it opened (after all that
    // an open does), openFailed() why not. close() ends it, and then nothing is told. Throws
    // VelkorError when an open is in progress already.
    void startOpen(const QString& path);
    // An open has begun and not ended yet.
    bool isOpening() const { return link_.isOpening(); }
    // Closes the link; commands not yet sent are dropped.
    void close();
    bool isOpen() const { return link_.isOpen(); }

    // While one lives, what is written to the link is the tool's own doing, not the user's (Auto
    // Refresh): the transcript marks those commands automatic, and the framed answers they ask
    // for are marked in the log (ConsoleLog::markAutomatic), so a view can leave both out.
    class AutomaticWrites {
      public:
        explicit AutomaticWrites(DeviceSession& session);
        ~AutomaticWrites();
        AutomaticWrites(const AutomaticWrites&) = delete;
        AutomaticWrites& operator=(const AutomaticWrites&) = delete;

      private:
        DeviceSession& session_;
    };

    // Queues one command line (with its line end) for the device.
    void send(const QByteArray& line);
    // Drops the commands not sent yet; the one waiting for its answer still waits.
    void dropQueued() { queue_.clear(); }
    // Commands queued or waiting for their answer.
    int pending() const { return int(queue_.size()) + (waiting_ ? 1 : 0); }

    void setAnswerTimeoutMs(int ms) { answerTimer_.setInterval(ms); }
    const ConsoleLog& received() const { return log_; }
    // The commands sent and the link's opens and closes, placed in what was received.
    Transcript& transcript() { return transcript_; }
    const Transcript& transcript() const { return transcript_; }
    // The link to the device, of the kind the path given to open() names.
    Link& link() { return link_; }
    // Where the USB serial number of the port opened is looked up (the system's ports by default,
    // listed only when the port may be among them; a window gives the ports its port box sees).
    void setPortSource(KnownPorts::PortSource source) { ports_ = std::move(source); }
    // What the device is known to hold: everything the session decodes goes there first.
    DeviceState& state() { return state_; }
    const DeviceState& state() const { return state_; }
    // The settings as the last settings blocks left them (the state's snapshot). They belong to
    // the session's user as well: a window keeps its working copy here, so what it changes is
    // what the next block decodes onto.
    protocol::DeviceSettings& settings() { return state_.snapshot(); }

    // Empties the log and the transcript; a frame begun before it is forgotten.
    void clearLog();

    // Shows values that come from elsewhere than the link (a profile being edited) as a device's
    // are shown: they become settings() and go out, whole, as a settings block and a number list
    // of `numberItems.size()` slots would.
    void showValues(const protocol::DeviceSettings& settings, const QList<QByteArray>& numberItems);

  signals:
    // The link opened, and the state knows its port: a window reads what it shows.
    void linkOpened();
    // An open begun by startOpen() failed, for `reason` (as open() would throw it).
    void openFailed(const QString& reason);
    // Bytes from the device, already appended to received(); sent before the frames they
    // complete are decoded.
    void dataReceived(const QByteArray& bytes);
    // A settings block, decoded onto the device's last known settings.
    void settingsReceived(const protocol::DeviceSettings& settings,
                          const protocol::SettingsDecode& decode);
    // The fields of a readings block (at most kHiddenListLimit of them).
    void readingsReceived(const QList<QByteArray>& fields);
    // The slots of a number-list block, in slot order: the first kNumberListLimit of
    // `slotCount`.
    void numbersReceived(const QList<QByteArray>& slotItems, qsizetype slotCount);
    // The device asks for its authorization code: the prompt ends the log.
    void loginPrompt();
    // A whole line from the device that begins with "ERROR" (its text, without the line end).
    void errorReceived(const QByteArray& line);
    // A whole line from the device that begins with "OK": a command was taken.
    void okReceived(const QByteArray& line);
    // The device went away; the link is closed and unsent commands are dropped.
    void linkLost(const QString& reason);
    // A command went out and was answered by `answer` (its first line), or `answer` is empty when
    // the device said nothing within the timeout.
    void commandDone(const QByteArray& line, const QByteArray& answer);
    // Every queued command has gone out and been answered or timed out.
    void idle();

  private:
    void onReceived();
    void sendNext();
    void finishCommand(const QByteArray& answer);
    void reportErrorLines();
    // The reads in `data`, written now, each waiting for its block.
    void noteReads(QByteArrayView data);
    // Whether the oldest read waiting for a block of `kind` was automatic; that read is answered.
    bool answersAutomaticRead(protocol::FrameKind kind);

    AnyLink link_;
    ConsoleLog log_;
    Transcript transcript_;
    protocol::ReplyScanner scanner_;
    qsizetype scanned_ = 0;       // the log up to here has been through the scanner
    qsizetype linesChecked_ = 0;  // whole lines looked at for an error
    DeviceState state_;
    KnownPorts::PortSource ports_;  // none set: systemPortsFor() the port opened

    QList<QByteArray> queue_;
    bool waiting_ = false;
    QByteArray current_;
    qsizetype sentAt_ = 0;  // where the answer to the current command may start in the log
    QTimer answerTimer_;
    int automaticWrites_ = 0;  // AutomaticWrites alive
    // Per kind of block, the reads sent and not answered yet, oldest first: automatic or not,
    // and when they went out.
    struct Read {
        bool automatic;
        qint64 sentAt;  // ms of the session's clock
    };
    std::array<std::deque<Read>, 3> reads_;
    QElapsedTimer clock_;
};
