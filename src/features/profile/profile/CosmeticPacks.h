#pragma once
// The content of one cosmetic item as the profile's grids and reward icons place it
// (namespace features::profile::ProfileV2): the pack is loaded and its "cosmetic" object placed
// by ui::Avatar::InstantiateCosmeticAsync; the object's picture is the pack's first sprite,
// loaded from the pack and shown on the object's image.
//
//   auto loaded = co_await ui::Avatar::InstantiateCosmeticAsync(data, parent);
//   _sprite = co_await CosmeticPacks::ShowSprite(loaded.first, loaded.second);
//   ...
//   CosmeticPacks::ReleaseSprite(_sprite);          // the sprite's texture goes with it
//   CosmeticPacks::Release(data.ItemSlug);          // one use of the pack less
//
// Rules: main thread only.

#include <string_view>

#include "platform/content/ContentHandle.h"
#include "platform/content/ContentPack.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"
#include "platform/ui/Sprite.h"

namespace platform::engine {
class Object;
}

namespace features::profile::ProfileV2::CosmeticPacks {

// Loads the pack's first sprite and shows it on the placed object's image (when both are still
// there). The handle holds the sprite; empty when there was nothing to load.
platform::engine::Task<platform::content::ContentHandle> ShowSprite(
    platform::engine::Ref<platform::content::ContentPack> pack,
    platform::engine::Ref<platform::engine::Object> placed);
void ReleaseSprite(platform::content::ContentHandle& sprite);
// The picture the placed object shows; none while it is loading or when there is none.
platform::ui::SpriteRef SpriteOf(const platform::engine::Object* placed);
// Gives back one use of the item's pack, through ui::AvatarServices when installed.
void Release(std::string_view slug);

}  // namespace features::profile::ProfileV2::CosmeticPacks
