/*
 * Stores a picture's data, resolves its address and loads it, or shows the fallback sprite when
 * there is none.
 */
#include "features/profile/profile/AvatarItem.h"

#include <utility>

#include "core/config/Config.h"
#include "features/profile/profile/ProfileLogChannel.h"
#include "ui/RemoteImage.h"

namespace features::profile::ProfileV2 {

std::string AvatarItem::ResolveUrl(const std::string& url) {
    // rfind from position 0 tests the prefix only. "/avatars/7_big.jpg" gets the CDN in front;
    // without a config it stays relative.
    if (url.empty() || url.rfind("http", 0) == 0) {
        return url;
    }
    auto* config = core::Configuration::Config::Running();
    return (config ? config->WebCdn() : std::string()) + url;
}

void AvatarItem::SetData(AvatarData data) {
    _avatarData = std::move(data);
    _url = ResolveUrl(_avatarData.Big);
    auto* image = avatarImage.Get();
    if (!image) {
        return;
    }
    if (_url.empty()) {
        image->SetSprite(fallbackAvatar);
        return;
    }
    image->LoadUrl(_url).Forget(LogChannelName);
}

}  // namespace features::profile::ProfileV2
