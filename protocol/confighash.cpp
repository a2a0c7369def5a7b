#include "protocol/confighash.h"

#include "protocol/audit.h"

namespace protocol {

bool isSecretItem(const ProfileItem& item) {
    return item.kind == ProfileItem::GprsPassword ||
           (item.kind == ProfileItem::Setting && isSecretField(item.index));
}

QByteArray configurationText(const Profile& profile) {
    // A first line that names the form, so that another form later is another digest.
    QByteArray text = "velkor-configuration 1\n";
    for (const ProfileItem& item : profileItems(profile, profile)) {
        if (isSecretItem(item))
            continue;
        const std::optional<QByteArray> value = itemValue(profile, item);
        if (!value)
            continue;
        text += itemName(item).toUtf8() + '=' + value->toPercentEncoding(" ") + '\n';
    }
    return text;
}

QString configurationSha256(const Profile& profile) {
    return sha256Hex(configurationText(profile));
}

}  // namespace protocol
