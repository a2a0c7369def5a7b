#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

#include "protocol/profile.h"
#include "protocol/profileapply.h"

class ProfileJob;

// Setting a device to a profile, one flow for the window and the command line: the device as
// read compared with the profile, the lines planned for the fields chosen, sent one at a time
// over a ProfileJob, the device read back, each field checked against what it holds now, and
// the apply added to the audit log. The flow asks nobody and shows nothing: its faces present
// each step and put the questions.
class ApplyFlow : public QObject {
    Q_OBJECT
  public:
    // What became of an apply.
    struct Outcome {
        protocol::Profile before;          // the device before the commands
        QList<protocol::CompareRow> rows;  // the rows applied
        int planned = 0;                   // the lines of the plan
        int sent = 0;                      // of them, those that left the program whole
        // Of those, the last ones the device did not answer before the link was lost: they
        // left the program, but may not have reached the device.
        int unanswered = 0;
        QList<protocol::ProfileItem> itemsSent;  // the items all of whose lines were sent
        QStringList answered;   // the lines the device answered, as shown (secrets masked)
        bool readBack = false;  // the device was read after the commands
        QString why;            // why the job ended before that
        QList<protocol::ApplyCheck> checks;  // field by field, after the read-back
        // Read back, every field holds the profile's value, and nothing was left out.
        bool confirmed = false;
    };

    // `origin` names the face in the audit log: "window", "command line".
    explicit ApplyFlow(const QString& origin, QObject* parent = nullptr);

    // The program as the profiles it makes name it.
    static QString toolVersion();
    // A sentence saying that the last `unanswered` commands sent may not have reached the
    // device (Outcome::unanswered); empty for none.
    static QString unansweredNote(int unanswered);

    // The profile to apply, read from `path`.
    void setProfile(const protocol::Profile& profile, const QString& path);
    // The device as just read. Gives the items that hold other values than at the read before
    // (none at the first): the device was changed meanwhile.
    QList<protocol::ProfileItem> setDevice(const protocol::Profile& device);

    const protocol::Profile& device() const { return device_; }
    const protocol::Profile& profile() const { return profile_; }
    const QString& profilePath() const { return profilePath_; }

    // The device against the profile, field by field.
    QList<protocol::CompareRow> rows() const;
    // Of those, the fields to change (CompareRow::toApply): all the profile would change.
    QList<protocol::CompareRow> rowsToApply() const;
    // The lines that give the device the profile's values of `rows`, and what cannot be applied.
    protocol::ApplyPlan plan(const QList<protocol::CompareRow>& rows) const;

    // Sends the lines of `plan` (made for `rows`) with `job`, one at a time, then reads the
    // device back, unless the job ended, and checks each row against what it holds now. The
    // device read back is the flow's device from then on.
    Outcome apply(ProfileJob& job, const QList<protocol::CompareRow>& rows,
                  const protocol::ApplyPlan& plan);

    // Adds `outcome`, an apply to the device on `port`, to the audit log at `logPath`. Empty
    // when it was added, else why not.
    QString audit(const Outcome& outcome, const QString& port, const QString& logPath) const;

  signals:
    // The commands have gone out; the device is read back now.
    void readingBack();

  private:
    QString origin_;
    protocol::Profile device_, profile_;
    bool deviceRead_ = false;
    QString profilePath_;
};
