/*
 * Keeps a profile in memory and lets command lines edit it in place of a device. take() sorts a
 * line into a read, an edit or something only a device can do, and tries an edit on a copy that
 * must pass validation before it replaces profile_. show() then sends the result through the
 * session, whose signals also reach this object; showing_ tells those values from the device's
 * own. The device's last values are kept aside while a profile is open, and close() puts them back
 * on show.
 */
#include "device/profileeditor.h"

#include <algorithm>
#include <optional>

#include "device/devicesession.h"
#include "device/profilefile.h"
#include "protocol/fields.h"
#include "protocol/frames.h"

namespace {

// The text of a command line without its line end.
QByteArray withoutLineEnd(QByteArrayView line) {
    // Only the local view gets shorter: "setread\r\n" gives "setread", and a line of nothing but
    // line ends gives an empty text.
    while (!line.isEmpty() && (line.back() == '\r' || line.back() == '\n'))
        line.chop(1);
    return line.toByteArray();
}

}  // namespace

ProfileEditor::ProfileEditor(DeviceSession& session, QObject* parent)
    : QObject(parent), session_(session) {
    // What the device reports is kept, to be shown again when the profile is closed.
    connect(&session_, &DeviceSession::settingsReceived, this,
            [this](const protocol::DeviceSettings& settings) {
                // show() and close() send values through the same session. Without this test the
                // profile's values would replace the device's, and close() would have nothing of
                // the device to bring back.
                if (!showing_)
                    deviceSettings_ = settings;
            });
    connect(&session_, &DeviceSession::numbersReceived, this,
            [this](const QList<QByteArray>& items) {
                if (!showing_)
                    deviceNumbers_ = items;
            });
}

QString ProfileEditor::open(const QString& path) {
    const protocol::ProfileLoad load = loadProfile(path);
    if (!load.profile)
        return load.message(path);
    // Taken only on the way from closed to open. With a profile already open, show() has since put
    // that profile's values through the session, so the copy from the first opening stays.
    if (!open_)
        deviceSettings_ = session_.settings();
    open_ = true;
    profile_ = *load.profile;
    path_ = path;
    modified_ = false;
    show();
    emit stateChanged();
    return QString();
}

void ProfileEditor::openNew(const QString& toolVersion) {
    if (!open_)
        deviceSettings_ = session_.settings();
    open_ = true;
    profile_ = protocol::Profile();
    profile_.toolVersion = toolVersion;
    path_.clear();
    modified_ = false;
    show();
    emit stateChanged();
}

ProfileSave ProfileEditor::save(const QString& path) {
    const ProfileSave result = saveProfile(path, profile_, true);
    if (result.ok) {
        // Set directly and announced even when nothing was unsaved, because saving under another
        // name changes the path. After a failed save the path and the unsaved state stay as they
        // were.
        path_ = path;
        modified_ = false;
        emit stateChanged();
    }
    return result;
}

void ProfileEditor::close() {
    if (!open_)
        return;
    open_ = false;
    modified_ = false;
    path_.clear();
    profile_ = protocol::Profile();
    // The handlers in the constructor must ignore this round too, as it only repeats the kept
    // values. The profile is already closed by now, so a slot that asks isOpen() gets false.
    showing_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{showing_};
    session_.showValues(deviceSettings_, deviceNumbers_);
    emit stateChanged();
}

void ProfileEditor::setModified(bool modified) {
    if (modified_ == modified)
        return;
    modified_ = modified;
    emit stateChanged();
}

ProfileEditor::Result ProfileEditor::take(QByteArrayView line) {
    const QByteArray text = withoutLineEnd(line);
    if (const int asked = protocol::blockAskedBy(text); asked >= 0) {
        if (protocol::kFrameShapes[asked].kind == protocol::FrameKind::Readings)
            return {Effect::Readings, {}};
        show();
        return {Effect::Shown, {}};
    }
    const QList<protocol::SettingChange> changes = protocol::settingChanges(line, settings());
    const std::optional<protocol::NumberChange> number = protocol::numberChange(line);
    if (changes.isEmpty() && !number)
        return {Effect::DeviceOnly, {}};
    // All changes of the line go into this copy, so a refusal at any later step leaves profile_
    // whole, even if earlier fields of the same line were fine.
    protocol::Profile edited = profile_;
    for (const protocol::SettingChange& change : changes) {
        if (change.field != protocol::kGprsField) {
            edited.settings[size_t(change.field)] = change.value;
            continue;
        }
        const QList<QByteArray> parts = protocol::splitGprs(change.value);
        if (parts.size() != 3)
            return {Effect::Refused,
                    tr("The GPRS setting must be its APN, user name and password, each in double "
                       "quotes, separated by commas, with no comma or double quote in them.")};
        edited.gprs = protocol::GprsSetting{parts[0], parts[1], parts[2]};
    }
    if (number) {
        if (number->slot < 1 || number->slot > protocol::kMaxNumberSlots)
            //: %1 is the slot asked for, %2 the highest slot.
            return {Effect::Refused, tr("A profile holds the number list's slots 1 to %2, not %1.")
                                         .arg(number->slot)
                                         .arg(protocol::kMaxNumberSlots)};
        edited.numbers.insert(number->slot, number->number);
    }
    // Checked once, after the whole line is applied, so fields that change together are judged
    // together.
    if (const QStringList problems = protocol::validateProfile(edited); !problems.isEmpty())
        return {Effect::Refused, problems.join(QLatin1Char('\n'))};
    // Setting a field to the value it already holds still counts as Edited, but does not mark the
    // profile as unsaved.
    if (!(edited == profile_)) {
        profile_ = edited;
        setModified(true);
    }
    show();
    return {Effect::Edited, {}};
}

protocol::DeviceSettings ProfileEditor::settings() const {
    protocol::DeviceSettings s;
    // The GPRS field is skipped here because it is put together below from its three parts.
    for (int i = 0; i < protocol::kSettingsFieldCount; ++i)
        if (i != protocol::kGprsField)
            s.*protocol::kSettingsFields[size_t(i)].member =
                profile_.settings[size_t(i)].value_or(QByteArray());
    const protocol::GprsSetting gprs = profile_.gprs.value_or(protocol::GprsSetting{});
    s.GPRSAPN = protocol::gprsStoredForm(gprs.apn, gprs.user, gprs.password.value_or(QByteArray()));
    return s;
}

QList<QByteArray> ProfileEditor::numberItems() const {
    // The list reaches the highest slot in use but has at least kNewProfileSlots items. Numbers in
    // slots 2 and 7 give 7 items, five of them kEmptyItem; a number in slot 2 alone gives 5.
    // lastKey() needs a map that is not empty, hence the test.
    const int slotCount =
        std::max(kNewProfileSlots, profile_.numbers.isEmpty() ? 0 : profile_.numbers.lastKey());
    QList<QByteArray> items;
    for (int slot = 1; slot <= slotCount; ++slot) {
        const QByteArray number = profile_.numbers.value(slot);
        items.append(number.isEmpty() ? QByteArray(protocol::kEmptyItem) : number);
    }
    return items;
}

void ProfileEditor::show() {
    showing_ = true;
    // The destructor clears the flag on every way out of the function, so a later report from the
    // device is not mistaken for the profile's values.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{showing_};
    session_.showValues(settings(), numberItems());
}
