/*
 * Fetches a map's content pack by slug and reads sprites and texts out of it. Load and Release
 * frame the pack's use; between them LoadSprite and LoadText find an entry by name, load it, take
 * what they need and release the handle. Each of these four steps first looks for a hook installed
 * through SetServices and otherwise uses the asset managers.
 */
#include "features/leagues/rudevavjourney/MapBundle.h"

#include <utility>

#include "foundation/assets/AssetManager.h"
#include "foundation/assets/DLCManager.h"
#include "foundation/assets/ISkinable.h"
#include "platform/content/ContentSystem.h"
#include "platform/content/JsonAsset.h"
#include "platform/content/ResourceLocation.h"
#include "platform/content/Sprite.h"
#include "platform/content/TextAsset.h"

namespace features::leagues::RudevavJourney {

namespace {

// A function-local static, so the one shared set exists from its first use, whatever the order of
// static initialisation.
MapBundle::Services& InstalledBundleServices() {
    static MapBundle::Services services;
    return services;
}

}  // namespace

// Replaces the whole set: a hook left empty falls back to the default path. Install loadBundle and
// releaseBundle together, so that a pack is released by the side that loaded it.
void MapBundle::SetServices(Services services) {
    InstalledBundleServices() = std::move(services);
}

platform::engine::Task<MapBundle::PackRef> MapBundle::Load(std::string slug) {
    if (const auto& hook = InstalledBundleServices().loadBundle) {
        co_return co_await hook(Address(slug));
    }
    co_return co_await foundation::DLCManager::LoadAssetBundleAsync(Address(slug));
}

void MapBundle::Release(const PackRef& pack) {
    if (!pack) {
        return;
    }
    if (const auto& hook = InstalledBundleServices().releaseBundle) {
        hook(pack.Get());
    } else {
        foundation::DLCManager::ReleaseBundle(pack.Get());
    }
}

platform::content::LocationPtr MapBundle::Entry(const platform::content::ContentPack& pack,
                                                std::string_view name) {
    // The slash makes the name match a whole last segment: "map" finds "x/map" but not
    // "x/minimap". The first match wins.
    const std::string suffix = "/" + std::string(name);
    for (const auto& location : pack.Locations()) {
        if (location && location->primaryKey.ends_with(suffix)) {
            return location;
        }
    }
    return nullptr;
}

// The pack is taken by reference, so the caller must keep it alive until the task ends. A missing
// entry, no content system or an asset of another type gives a null sprite.
platform::engine::Task<platform::ui::SpriteRef> MapBundle::LoadSprite(
    const platform::content::ContentPack& pack, std::string name) {
    if (const auto& hook = InstalledBundleServices().loadSprite) {
        co_return co_await hook(pack, std::move(name));
    }
    auto location = Entry(pack, name);
    auto* content = foundation::AssetManager::Content();
    if (!location || !content) {
        co_return nullptr;
    }
    auto handle = content->LoadAssetAsync<platform::content::Sprite>(location);
    co_await handle.Completion();
    platform::ui::SpriteRef sprite;
    if (const auto* asset = handle.ResultAs<platform::content::Sprite>()) {
        sprite = foundation::Skinables::ToUiSprite(*asset);
    }
    // Release comes after the conversion, because asset is read from the handle's result.
    content->Release(handle);
    co_return sprite;
}

platform::engine::Task<std::optional<std::string>> MapBundle::LoadText(
    const platform::content::ContentPack& pack, std::string name) {
    if (const auto& hook = InstalledBundleServices().loadText) {
        co_return co_await hook(pack, std::move(name));
    }
    auto location = Entry(pack, name);
    auto* content = foundation::AssetManager::Content();
    if (!location || !content) {
        co_return std::nullopt;
    }
    auto handle = content->LoadAssetAsync(location);
    co_await handle.Completion();
    // Stays empty if the asset is not text, which keeps a failed load apart from an empty text.
    // The text is copied out before the handle is released.
    std::optional<std::string> text;
    if (const auto* asset = handle.ResultAs<platform::content::TextAsset>()) {
        text = asset->Text();
    }
    content->Release(handle);
    co_return text;
}

}  // namespace features::leagues::RudevavJourney
