#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QObject>
#include <QString>

#include "device/profilefile.h"
#include "protocol/profile.h"
#include "protocol/settings.h"

class DeviceSession;

// A profile edited without a device: the file's configuration, where it is kept, and whether it
// holds edits not saved yet. The command lines the pages compose change the profile as they would
// change a device, and the profile is shown by the same path a device's values take
// (DeviceSession::showValues), so every page shows and edits it with its own controls.
class ProfileEditor : public QObject {
    Q_OBJECT
  public:
    // A profile without numbers offers as many slots as the device's number list has.
    static constexpr int kNewProfileSlots = 5;

    explicit ProfileEditor(DeviceSession& session, QObject* parent = nullptr);

    bool isOpen() const { return open_; }
    // The file the profile is kept in; empty for a new profile not saved yet.
    const QString& path() const { return path_; }
    bool isModified() const { return modified_; }
    const protocol::Profile& profile() const { return profile_; }

    // Opens the profile file at `path` in place of the one open, and shows it. A file that cannot
    // be read or is not a whole valid profile changes nothing; the result says why (empty when
    // it was opened).
    QString open(const QString& path);
    // Starts a profile that holds nothing, made by `toolVersion`, and shows it.
    void openNew(const QString& toolVersion);
    // Writes the profile to `path` (its secrets included, the file then readable by its owner
    // only); once written, the profile is kept there and holds no unsaved edits.
    ProfileSave save(const QString& path);
    // Stops editing: what the device last reported is shown again.
    void close();

    // What a command line does while the profile is open.
    enum class Effect {
        Edited,      // it set fields of the profile (perhaps to the values they held)
        Shown,       // a read of the settings or the number list: the profile is shown again
        Readings,    // the read of the live readings, which a profile does not hold
        DeviceOnly,  // it sets nothing a profile holds: it is for a device
        Refused,     // it would leave the profile invalid; `problem` says why
    };
    struct Result {
        Effect effect;
        QString problem;
    };
    // Applies `line` to the profile (and shows the profile after an edit or a read).
    Result take(QByteArrayView line);

    // The profile as a device holding it would report it: a field the profile leaves out is
    // empty, and the GPRS setting is in its stored form.
    protocol::DeviceSettings settings() const;
    // One item per slot, a slot without a number as the device lists it (a single space).
    QList<QByteArray> numberItems() const;

    // Shows the profile wherever a device's values are shown.
    void show();
    // The values going out now are the profile's (show() is running).
    bool showing() const { return showing_; }

  signals:
    // Opened, closed, saved, edited: the path, the unsaved state or the profile changed.
    void stateChanged();

  private:
    void setModified(bool modified);

    DeviceSession& session_;
    bool open_ = false;
    bool modified_ = false;
    bool showing_ = false;
    QString path_;
    protocol::Profile profile_;
    // What the device last reported, shown again once the profile is closed.
    protocol::DeviceSettings deviceSettings_;
    QList<QByteArray> deviceNumbers_;
};
