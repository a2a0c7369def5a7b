/*
 * Keeps a time-ordered list of the writes to the device and the link's opens, closes and losses,
 * and places them among the lines of the received log. Signals of the link and calls to addNote()
 * each build an entry, and add() stamps it with the time, the log's size and the port. That size
 * is the sole tie to the log: lineBefore() turns it into a line, and countBefore() and save()
 * build on that. One-shot flags set beforehand mark the next write as a login answer or the next
 * open as automatic.
 */
#include "device/transcript.h"

#include <QCoreApplication>
#include <QDateTime>
#include <algorithm>
#include <utility>

#include "device/consolelog.h"
#include "link/link.h"
#include "protocol/frames.h"

namespace {

const QString kClock = QStringLiteral("HH:mm:ss");
const QString kFileClock = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");

}  // namespace

Transcript::Transcript(const ConsoleLog& log, Link& link, QObject* parent)
    : QObject(parent), log_(log), link_(link) {
    connect(&link_, &Link::written, this, [this](const QByteArray& data) {
        Entry e;
        e.kind = Kind::Sent;
        e.bytes = data;
        // Must come before the flag is reset below: answersLogin() reads it, and it counts for one
        // write only.
        e.secrets = protocol::sentSecrets(data, answersLogin());
        e.automatic = automaticWrites_;
        loginAnswerDue_ = false;
        add(std::move(e));
    });
    connect(&link_, &Link::opened, this, [this] {
        Entry e;
        e.kind = Kind::Opened;
        e.automatic = std::exchange(automaticOpenDue_, false);
        add(std::move(e));
    });
    connect(&link_, &Link::closed, this, [this] {
        // A login answer still due dies with the connection, or the first command after reopening
        // would be taken for it.
        loginAnswerDue_ = false;
        addMarker(Kind::Closed);
    });
    connect(&link_, &Link::vanished, this, [this](const QString& reason) {
        loginAnswerDue_ = false;
        Entry e;
        e.kind = Kind::Lost;
        e.reason = reason;
        add(std::move(e));
    });
}

bool Transcript::answersLogin() const {
    return loginAnswerDue_ || protocol::promptTest(log_.bytes());
}

bool Transcript::holdsSecret(QByteArrayView line) const {
    return !protocol::sentSecrets(line, answersLogin()).isEmpty();
}

void Transcript::addMarker(Kind kind) {
    Entry e;
    e.kind = kind;
    add(std::move(e));
}

void Transcript::addNote(const QString& text) {
    Entry e;
    e.kind = Kind::Note;
    e.note = text;
    add(std::move(e));
}

void Transcript::add(Entry entry) {
    entry.time = QDateTime::currentMSecsSinceEpoch();
    entry.offset = log_.size();
    entry.port = link_.path();
    // count() is still the index this entry is about to get, so this has to run before
    // push_back().
    if (entry.kind == Kind::Sent && entry.automatic)
        automaticSent_.add(count(), count() + 1);
    entries_.push_back(std::move(entry));
    emit changed();
}

void Transcript::clear() {
    if (entries_.empty())
        return;
    entries_.clear();
    automaticSent_.clear();
    loginAnswerDue_ = false;
    emit changed();
}

qsizetype Transcript::lineBefore(qsizetype i) const {
    // The log may be shorter now than when the entry was made, so the offset is held to its
    // present end.
    const qsizetype offset = std::min(entries_[i].offset, log_.size());
    const qsizetype line = log_.lineAt(offset);
    return offset == log_.lineStart(line) ? line : line + 1;
}

qsizetype Transcript::countBefore(qsizetype line) const {
    // Entries are in the order they happened, so their lines never go back.
    qsizetype lo = 0, hi = count();
    while (lo < hi) {
        const qsizetype mid = (lo + hi) / 2;
        if (lineBefore(mid) <= line)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

QString Transcript::happened(const Entry& e) {
    switch (e.kind) {
        case Kind::Opened:
            if (e.automatic)
                //: A marker line in the console log, when the device came back after it was lost
                //: and the tool opened it again by itself; %1 is the serial port.
                return QCoreApplication::translate("Transcript", "Reconnected automatically to %1")
                    .arg(e.port);
            //: A marker line in the console log; %1 is the serial port.
            return QCoreApplication::translate("Transcript", "Connected to %1").arg(e.port);
        case Kind::Closed:
            //: A marker line in the console log; %1 is the serial port.
            return QCoreApplication::translate("Transcript", "Disconnected from %1").arg(e.port);
        case Kind::Lost:
            //: A marker line in the console log; %1 is the serial port, %2 the reason.
            return QCoreApplication::translate("Transcript", "Connection to %1 lost: %2")
                .arg(e.port, e.reason);
        case Kind::Note:
            return e.note;
        case Kind::Sent:
            break;
    }
    return {};
}

QString Transcript::text(qsizetype i, bool showSecrets) const {
    const Entry& e = entries_[i];
    if (e.kind != Kind::Sent) {
        return QStringLiteral("\u2014 ") + QDateTime::fromMSecsSinceEpoch(e.time).toString(kClock) +
               QLatin1Char(' ') + happened(e);
    }
    QByteArrayView line(e.bytes);
    while (!line.isEmpty() && protocol::isLineEndByte(line.back()))
        line.chop(1);
    return QStringLiteral("> ") +
           protocol::maskedText(line, showSecrets ? protocol::SecretSpans{} : e.secrets);
}

QByteArray Transcript::save(bool markers) const {
    QByteArray out;
    // Each line gains up to 27 bytes: 23 of time, a space, the direction, a space and perhaps an
    // added "\n".
    out.reserve(log_.size() + log_.lineCount() * 27);
    auto record = [&](qint64 ms, char direction, QByteArrayView bytes) {
        // A line ending in a lone "\r" gets a "\n" here too.
        if (!out.isEmpty() && !out.endsWith('\n'))
            out += '\n';
        out += QDateTime::fromMSecsSinceEpoch(ms).toString(kFileClock).toLatin1();
        out += ' ';
        out += direction;
        out += ' ';
        out += bytes;
    };
    // Shared by all calls of entriesBefore(), so each entry is passed once and in order.
    qsizetype next = 0;  // the next entry
    auto entriesBefore = [&](qsizetype line) {
        for (; next < count() && lineBefore(next) <= line; ++next) {
            const Entry& e = entries_[next];
            if (e.kind == Kind::Sent)
                record(e.time, '>', e.bytes);
            else if (markers)
                record(e.time, '*', happened(e).toUtf8());
        }
    };
    for (qsizetype line = 0; line < log_.lineCount(); ++line) {
        entriesBefore(line);
        const qint64 ms = log_.lineTime(line);
        if (ms < 0)
            continue;  // the empty line after the last line end
        // Up to the next line's start, not this line's end, so that its own line end is saved with
        // it.
        const qsizetype end = line + 1 < log_.lineCount() ? log_.lineStart(line + 1) : log_.size();
        record(
            ms, '<',
            QByteArrayView(log_.bytes()).sliced(log_.lineStart(line), end - log_.lineStart(line)));
    }
    // Entries made in the middle of the last line have lineCount() as their line, which the loop
    // never reaches.
    entriesBefore(log_.lineCount());
    return out;
}
