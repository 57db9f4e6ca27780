#pragma once
// ContentPack: a downloaded pack of data files, loaded by URL and cache version. While it is
// loaded its entries are locations of the catalogue (source "pack:<url>"), loadable like any
// other; unloading it takes them out again.
//
//   ContentHandle handle = content.LoadPack(cdn + "/packs/journey.zip", 7);
//   co_await handle.Completion();
//   if (ContentPack* pack = handle.Pack()) {
//       for (const LocationPtr& location : pack->Locations()) { ... }
//       content.UnloadPack(*pack, /*unloadAllLoadedObjects=*/true);
//   }
//
// A pack is a zip file whose "manifest.json" lists its entries:
//   {"name": "journey", "entries": [
//       {"address": "journey/sprites/map", "type": "Sprite", "file": "map.png",
//        "labels": ["journey"]},
//       {"address": "journey/prefabs/node", "type": "ObjectTemplate",
//        "builder": "journey/prefabs/node"}]}
// Packs carry data only: Scene and ObjectTemplate entries name compiled-in builders.
//
// Rules: main thread only. The content system owns every pack; hold one through
// Ref<ContentPack>, which reads null once the pack is unloaded.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/content/ResourceLocation.h"
#include "platform/engine/Ref.h"

namespace platform::content {

class ContentPack final : public engine::Trackable {
public:
    ContentPack(std::string name, std::string url, std::uint32_t version, LocationPtr location,
                std::vector<LocationPtr> locations)
        : _name(std::move(name)),
          _url(std::move(url)),
          _version(version),
          _location(std::move(location)),
          _locations(std::move(locations)) {}

    // The manifest's name (the URL's file name when the manifest has none).
    const std::string& Name() const { return _name; }
    const std::string& Url() const { return _url; }
    std::uint32_t Version() const { return _version; }
    // The Pack location that every entry depends on.
    const LocationPtr& Location() const { return _location; }
    // The entries, in manifest order.
    const std::vector<LocationPtr>& Locations() const { return _locations; }

private:
    std::string _name;
    std::string _url;
    std::uint32_t _version;
    LocationPtr _location;
    std::vector<LocationPtr> _locations;
};

}  // namespace platform::content
