#pragma once
// AvatarItem: a profile picture in the avatar tab's Profile grid (namespace
// features::profile::ProfileV2). Its data's Big is shown: an empty URL shows the fallback, a
// URL that does not start with "http" is put after the web CDN.
//
//   item.SetData({.Id = "7", .Active = true, .Big = "/avatars/7_big.jpg"});
//
// Rules: main thread only.

#include <string>

#include "features/profile/profile/ViewItem.h"
#include "platform/ui/Sprite.h"

namespace ui {
class RemoteImage;
}

namespace features::profile::ProfileV2 {

class AvatarItem : public ViewItem {
public:
    // --- Set in the scene
    platform::engine::Ref<ui::RemoteImage> avatarImage;
    platform::ui::SpriteRef fallbackAvatar;

    GroupType Group() const override { return GroupType::Profile; }
    bool Purchased() const override { return true; }
    const core::network::AvatarCosmeticData* CosmeticData() const override { return nullptr; }
    const AvatarData* PictureData() const override { return &_avatarData; }

    void SetData(AvatarData data);
    // The address the picture loads from ("" for the fallback).
    const std::string& PictureUrl() const { return _url; }

    // The web CDN before a relative URL; an absolute one as it is.
    static std::string ResolveUrl(const std::string& url);

private:
    AvatarData _avatarData;
    std::string _url;
};

}  // namespace features::profile::ProfileV2
