#pragma once
// MapBundle: the content pack of one journey map, "rudevavjourney/" + the map's slug (namespace
// features::leagues::RudevavJourney). It carries the sprites "bg", "map" and "thumbnail" and
// the Json entry "map_prefab" (the node layout, see Map.h); entries are found by the last
// part of their address.
//
//   PackRef pack = co_await MapBundle::Load(slug);
//   if (pack) { SpriteRef bg = co_await MapBundle::LoadSprite(*pack, "bg"); ... }
//   MapBundle::Release(pack);                           // once per successful load
//
// Hooks (tests): every operation goes through the installed Services; an empty hook uses the
// DLC manager and the content system.
//
// Rules: main thread only.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/content/ContentPack.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"
#include "platform/ui/Sprite.h"

namespace features::leagues::RudevavJourney {

class MapBundle {
public:
    using PackRef = platform::engine::Ref<platform::content::ContentPack>;

    struct Services {
        std::function<platform::engine::Task<PackRef>(std::string address)> loadBundle;
        std::function<void(const platform::content::ContentPack* pack)> releaseBundle;
        std::function<platform::engine::Task<platform::ui::SpriteRef>(
            const platform::content::ContentPack& pack, std::string name)>
            loadSprite;
        std::function<platform::engine::Task<std::optional<std::string>>(
            const platform::content::ContentPack& pack, std::string name)>
            loadText;
    };
    static void SetServices(Services services);

    static std::string Address(std::string_view slug) {
        return "rudevavjourney/" + std::string(slug);
    }
    static platform::engine::Task<PackRef> Load(std::string slug);
    static void Release(const PackRef& pack);
    // The entry whose address ends in "/" + name; null without one.
    static platform::content::LocationPtr Entry(const platform::content::ContentPack& pack,
                                                std::string_view name);
    // Null when the pack has no such sprite or it does not load.
    static platform::engine::Task<platform::ui::SpriteRef> LoadSprite(
        const platform::content::ContentPack& pack, std::string name);
    // The text of a Json or text entry; none when absent or not loadable.
    static platform::engine::Task<std::optional<std::string>> LoadText(
        const platform::content::ContentPack& pack, std::string name);
};

}  // namespace features::leagues::RudevavJourney
