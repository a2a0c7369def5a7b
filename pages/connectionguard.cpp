#include "pages/connectionguard.h"

#include <QTimer>
#include <QWidget>

#include "device/devicesession.h"
#include "device/profileeditor.h"
#include "link/error.h"
#include "protocol/commandline.h"
#include "protocol/fieldroom.h"
#include "widgets/dialogs.h"

ConnectionGuard::ConnectionGuard(DeviceSession& session, Dialogs& dialogs, QWidget* window)
    : QObject(window),
      session_(session),
      dialogs_(dialogs),
      window_(window),
      readBack_(new QTimer(this)) {
    // The read goes once the handler that sent the changes has returned: all of them are in it.
    readBack_->setSingleShot(true);
    readBack_->setInterval(0);
    connect(readBack_, &QTimer::timeout, this, &ConnectionGuard::readBack);
}

void ConnectionGuard::readBack() {
    if (!session_.isOpen())
        return;  // the next open reads what is shown
    const DeviceState& state = session_.state();
    if (state.settingsReadDue())
        session_.link().write(protocol::commandLine("setread"));
    if (state.numbersReadDue() && session_.isOpen())
        session_.link().write(protocol::commandLine("numread=1"));
}

bool ConnectionGuard::editingProfile() const {
    return editor_ && editor_->isOpen();
}

bool ConnectionGuard::ensureOpen() {
    // The controls edit the profile: there is nothing to connect for.
    return editingProfile() || ensureDevice();
}

bool ConnectionGuard::ensureDevice() {
    while (!session_.isOpen()) {
        if (!dialogs_.question(window_, Dialogs::Icon::Warning, tr("Not connected"),
                               tr("Velkor is not connected. Do you want to "
                                  "establish a connection?")))
            return false;
        // The same open as the window's button; a failure, told to the user, ends the calling
        // handler.
        if (!open_ || !open_())
            return false;
    }
    return true;
}

bool ConnectionGuard::send(const QByteArray& line) {
    // The device would store a value its field cannot hold cut, without a word: refuse it here,
    // before anything is written.
    const protocol::FieldRoom room = protocol::fieldRoom(line);
    if (!room.fits()) {
        dialogs_.message(window_, room.message());
        return false;
    }
    if (editingProfile()) {
        const ProfileEditor::Result taken = editor_->take(line);
        switch (taken.effect) {
            case ProfileEditor::Effect::Edited:
            case ProfileEditor::Effect::Shown:
                return true;
            case ProfileEditor::Effect::Refused:
                dialogs_.message(window_, taken.problem);
                return false;
            case ProfileEditor::Effect::Readings:
            case ProfileEditor::Effect::DeviceOnly:
                if (session_.isOpen())
                    break;  // for the device, which is there
                if (taken.effect == ProfileEditor::Effect::DeviceOnly)
                    dialogs_.message(window_, tr("This command changes nothing a profile holds: "
                                                 "it can be sent only while connected to a "
                                                 "device. The profile was not changed."));
                return false;
        }
    }
    // The link was lost while the handler waited in a box of its own: ask as ensureOpen() does.
    if (!session_.isOpen() && !ensureOpen())
        return false;
    Link& link = session_.link();
    if (link.write(line) >= 0) {
        // Told once the line is on its way, as the link tells its own listeners.
        emit sending();
        const DeviceState& state = session_.state();
        if ((state.settingsReadDue() || state.numbersReadDue()) && !readBack_->isActive())
            readBack_->start();
        return link.isOpen();
    }
    //: %1 is the number of bytes still queued for the device, %2 the size of the refused command.
    throw VelkorError(tr("The device is not reading: %1 bytes are still waiting to be "
                         "sent to it. This command (%2 bytes) was not sent; try again "
                         "once the device has taken what is waiting.")
                          .arg(link.waiting())
                          .arg(line.size()));
}

bool ConnectionGuard::singleLine(std::initializer_list<QString> values) {
    for (const QString& value : values) {
        if (value.contains(QLatin1Char('\r')) || value.contains(QLatin1Char('\n'))) {
            dialogs_.message(window_, tr("The value must be a single line."));
            return false;
        }
    }
    return true;
}
