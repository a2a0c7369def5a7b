#include "device/profilefile.h"

#include <QCoreApplication>
#include <QFileDevice>

#include "device/fileio.h"

protocol::ProfileLoad loadProfile(const QString& path) {
    const fileio::Read read = fileio::readRegularFile(path, protocol::kProfileSizeLimit);
    if (!read.bytes) {
        protocol::ProfileLoad result;
        //: Follows "The profile FILE cannot be used:"; %1 is the system's reason.
        result.errors.append(
            QCoreApplication::translate("Profile", "cannot be read: %1.").arg(read.error));
        return result;
    }
    return protocol::parseProfile(*read.bytes);
}

ProfileSave saveProfile(const QString& path, const protocol::Profile& profile,
                        bool includeSecrets) {
    ProfileSave result;
    fileio::SaveOptions options;
    // The mode is set on the new file before any byte of it is written.
    const bool ownerOnly = includeSecrets && protocol::hasSecrets(profile);
    if (ownerOnly)
        options.permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const fileio::Save save =
        fileio::saveFile(path, protocol::profileToJson(profile, includeSecrets), options);
    if (save.step == fileio::Step::Permissions)
        //: %1 is the system's reason.
        result.error = QCoreApplication::translate(
                           "Profile", "cannot make the file readable by its owner only: %1")
                           .arg(save.reason);
    else
        result.error = save.reason;
    result.ok = save.ok();
    result.ownerOnly = result.ok && ownerOnly;
    return result;
}
