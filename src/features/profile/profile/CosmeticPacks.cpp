/*
 * Puts a cosmetic pack's picture on its placed object and hands back what was borrowed. ShowSprite
 * finds the sprite's location in the pack, loads it and passes the handle to the caller, who must
 * end it with ReleaseSprite. The pack use is counted apart from the sprite and goes back through
 * Release.
 */
#include "features/profile/profile/CosmeticPacks.h"

#include <string>

#include "foundation/assets/AssetManager.h"
#include "foundation/assets/DLCManager.h"
#include "foundation/assets/ISkinable.h"
#include "platform/content/ContentSystem.h"
#include "platform/content/Sprite.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "ui/Avatar.h"

namespace features::profile::ProfileV2::CosmeticPacks {

platform::engine::Task<platform::content::ContentHandle> ShowSprite(
    platform::engine::Ref<platform::content::ContentPack> pack,
    platform::engine::Ref<platform::engine::Object> placed) {
    auto* content = foundation::AssetManager::Content();
    platform::content::LocationPtr sprite;
    if (const auto* loaded = pack.Get()) {
        for (const auto& location : loaded->Locations()) {
            if (location && location->resourceType == platform::content::ResourceType::Sprite) {
                sprite = location;
                break;
            }
        }
    }
    // Without the content system, a sprite in the pack or the object, no load is started and the
    // empty handle needs no release.
    if (!content || !sprite || !placed) {
        co_return platform::content::ContentHandle();
    }
    auto handle = content->LoadAssetAsync(sprite, platform::content::ResourceType::Sprite);
    co_await handle.Completion();
    const auto* asset = handle.ResultAs<platform::content::Sprite>();
    // The object is looked up again because it may have been destroyed during the await. If it or
    // its image is gone, or the load failed, the handle is released here and the caller gets an
    // empty one.
    auto* image = placed ? placed->GetComponent<platform::ui::Image>() : nullptr;
    if (!asset || !image) {
        ReleaseSprite(handle);
        co_return platform::content::ContentHandle();
    }
    image->SetSprite(foundation::Skinables::ToUiSprite(*asset));
    co_return handle;
}

void ReleaseSprite(platform::content::ContentHandle& sprite) {
    if (auto* content = foundation::AssetManager::Content(); content && sprite.IsValid()) {
        content->Release(sprite);
    }
    // Clearing the caller's handle makes a second call harmless: IsValid is then false and nothing
    // is released twice.
    sprite = {};
}

platform::ui::SpriteRef SpriteOf(const platform::engine::Object* placed) {
    const auto* image = placed ? placed->GetComponent<platform::ui::Image>() : nullptr;
    return image ? image->GetSprite() : nullptr;
}

void Release(std::string_view slug) {
    const std::string address = std::string(ui::Avatar::AddressPrefix) + std::string(slug);
    // An installed hook replaces the DLCManager call, so one use is given back once, by one of the
    // two.
    if (const auto& hook = ui::AvatarServices::Get().releasePack) {
        hook(address);
    } else {
        foundation::DLCManager::ReleaseBundle(address);
    }
}

}  // namespace features::profile::ProfileV2::CosmeticPacks
