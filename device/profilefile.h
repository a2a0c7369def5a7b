#pragma once

#include <QString>

#include "protocol/profile.h"

// A profile (protocol/profile.h) as a file the user names: read whole or refused with the reason,
// written whole or not at all.

// The profile in the file at `path`, or everything that is wrong with it (a file that cannot be
// read among them).
protocol::ProfileLoad loadProfile(const QString& path);

struct ProfileSave {
    bool ok = false;
    bool ownerOnly = false;  // the file holds secrets and was made readable by its owner only
    QString error;           // why it could not be written; the old file, if any, is untouched
};

// Writes the whole file or nothing. A file holding secrets gets mode 0600.
ProfileSave saveProfile(const QString& path, const protocol::Profile& profile, bool includeSecrets);
