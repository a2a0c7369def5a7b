#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <deque>

#include "device/indexruns.h"
#include "protocol/secrets.h"

class ConsoleLog;
class Link;

// What the tool said to the device and what happened to the link, placed in the conversation:
// each entry knows how much of the received log there was when it happened. The received bytes
// stay in the ConsoleLog alone; these entries are only shown and saved beside them. There are few
// of them (one per command and per open or close), so nothing here costs per received byte.
class Transcript : public QObject {
    Q_OBJECT
  public:
    enum class Kind { Sent, Opened, Closed, Lost, Note };
    struct Entry {
        Kind kind = Kind::Sent;
        qint64 time = 0;       // ms since the epoch
        qsizetype offset = 0;  // the size of the received log when it happened
        QByteArray bytes;      // Sent: exactly what was written
        QString port;          // the link's path
        QString reason;        // Lost: why
        QString note;          // Note: what it says
        // Opened: by the tool itself, the device having come back; Sent: a command the tool sent
        // on its own (Auto Refresh), not the user.
        bool automatic = false;
        protocol::SecretSpans secrets;  // Sent: what the view shows as dots
    };

    Transcript(const ConsoleLog& log, Link& link, QObject* parent = nullptr);

    qsizetype count() const { return static_cast<qsizetype>(entries_.size()); }
    const Entry& entry(qsizetype i) const { return entries_[i]; }
    // The entry shows before this line of the log (lineCount() when after all of it): a write
    // that came in the middle of a line, as the answer to the login prompt "----" does, shows
    // after that line.
    qsizetype lineBefore(qsizetype i) const;
    // The number of entries that show before log line `line`.
    qsizetype countBefore(qsizetype line) const;

    // The next write answers a login: all of its line is a secret. A write made while the log
    // ends with the login prompt is taken as one without this.
    void markLoginAnswer() { loginAnswerDue_ = true; }
    // Whether `line`, written now, would carry a secret: a code, a PIN or a GPRS password in a
    // command, or the answer to the login prompt.
    bool holdsSecret(QByteArrayView line) const;
    // A marker row of the tool's own, such as what a script printed: one line of text.
    void addNote(const QString& text);
    // Whether the writes from now on are the tool's own (see DeviceSession::AutomaticWrites).
    void setWritesAutomatic(bool automatic) { automaticWrites_ = automatic; }
    // The entries of commands the tool sent on its own.
    const IndexRuns& automaticEntries() const { return automaticSent_; }
    // Whether the next open is the tool's own, reconnecting to a device that came back.
    void setNextOpenAutomatic(bool automatic) { automaticOpenDue_ = automatic; }

    // The entry as one line of text, without a line end: "> command" for a command (its secrets
    // as dots unless `showSecrets`), a marker's time, port and what happened otherwise.
    QString text(qsizetype i, bool showSecrets) const;

    void clear();

    // What a marker says happened ("Connected to /dev/ttyACM0"); empty for a command.
    static QString happened(const Entry& e);

    // Both directions, one line per line, each after its local time and its direction: "<" what
    // was received, ">" what was sent, "*" a connection marker (only with `markers`). Received
    // and sent lines keep their bytes and their own line ends; a line without "\n" gets one when
    // another follows.
    QByteArray save(bool markers) const;

  signals:
    // An entry was added or all were removed.
    void changed();

  private:
    void add(Entry entry);
    void addMarker(Kind kind);
    // A write now answers the login: marked so, or made while the log ends with the prompt.
    bool answersLogin() const;

    const ConsoleLog& log_;
    Link& link_;
    std::deque<Entry> entries_;
    bool loginAnswerDue_ = false;
    bool automaticOpenDue_ = false;
    bool automaticWrites_ = false;
    IndexRuns automaticSent_;
};
