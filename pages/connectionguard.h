#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <initializer_list>

class DeviceSession;
class Dialogs;
class ProfileEditor;
class QTimer;
class QWidget;

// What every handler that talks to the device goes through: the link open (after asking the
// user, who may decline), lines written whole, and values checked to be one line and to fit the
// device's field. A line that changes a setting or a phone number is followed by the read that
// shows what the device now holds; the changes of one handler (a burst) by one read.
class ConnectionGuard : public QObject {
    Q_OBJECT
  public:
    // `window` is the parent of the question.
    ConnectionGuard(DeviceSession& session, Dialogs& dialogs, QWidget* window);

    // How the link is opened when the user agrees: the window's own open, which throws when it
    // fails.
    // It gives false when the link could not be opened, the user told why.
    void setOpener(std::function<bool()> open) { open_ = std::move(open); }
    // While `editor` has a profile open, the pages edit it: ensureOpen() asks nothing, and send()
    // gives the profile each line that sets something it holds, and the device only the others.
    void setEditor(ProfileEditor* editor) { editor_ = editor; }
    // A profile is open for editing.
    bool editingProfile() const;

    // Returns with the link open (true), or false when the user declined to connect. A failed
    // open throws, ending the calling handler. While a profile is being edited it asks nothing
    // and returns true: what a handler sends then edits the profile.
    bool ensureOpen();
    // The same for what needs the device itself, a profile being edited or not.
    bool ensureDevice();
    // Writes one whole line to the device; true when it was written and the link is still open.
    // A command line whose value does not fit the device's field for it (protocol::fieldRoom) is
    // not written: the user is told the limit and the result is false. The console's free text
    // (ending in a lone "\r") is the user's own line and goes as typed. A link lost since
    // ensureOpen() ran is asked for again. Throws when the device is not reading and the line
    // would pass the write queue's bound.
    // While a profile is being edited, a line that sets what the profile holds changes the
    // profile instead (true when the profile took it), and the reads of the settings and the
    // number list show the profile; other lines go to the device while the link is open, and are
    // refused with a message while it is not (the readings read quietly: it only refreshes).
    bool send(const QByteArray& line);
    // True when each value is one line. Otherwise says "The value must be a single line." and
    // gives false: a line break in a value would end its command and start another.
    bool singleLine(std::initializer_list<QString> values);
    // Sends the settings read and the number-list read that changes sent since wait for: after
    // each handler's changes by itself, after a burst made elsewhere (a script's) when called.
    void readBack();

  signals:
    // A line was handed to the link (its bytes on their way to the device).
    void sending();

  private:
    DeviceSession& session_;
    Dialogs& dialogs_;
    QWidget* window_;
    std::function<bool()> open_;
    ProfileEditor* editor_ = nullptr;
    QTimer* readBack_;  // runs from a change until the event loop is back
};
