#pragma once

#include <QByteArray>
#include <QString>

#include "protocol/profile.h"
#include "protocol/profileapply.h"

// One digest of a device's configuration, so that a commissioning report, a profile file and an
// audit entry of the same configuration can be matched: the same settings and numbers give the
// same digest whoever read them, whenever, and with or without the secrets in the file.
namespace protocol {

// The code, the PIN and the GPRS password.
bool isSecretItem(const ProfileItem& item);

// The text the digest is taken of: one line for each item of the profile that is not a secret,
// in the order of profileItems(), "NAME=value" with the value percent-encoded. The time it was
// read and the tool that read it are not part of it.
QByteArray configurationText(const Profile& profile);

// SHA-256 of configurationText() in hex (64 digits).
QString configurationSha256(const Profile& profile);

}  // namespace protocol
