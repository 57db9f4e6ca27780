#pragma once
// ResourceLocation: the catalogue's record of one loadable asset.
//
//   for (const LocationPtr& location : content.LocationsByLabel("base")) {
//       location->primaryKey;        // the content address, "common/sprites/coin"
//       location->resourceType;      // ResourceType::Sprite
//       location->labels;            // {"default", "base"}
//       location->dependencies;      // the packs that hold it (Pack locations)
//   }
//
// What `internalId` names depends on the location:
//   Scene, ObjectTemplate   the address of the compiled-in builder (SceneRegistry /
//                           TemplateRegistry); packs and files never carry code.
//   Pack                    the pack's download URL; `size` is its byte count as published
//                           (0: unknown) and `cacheVersion` the version its cache entry is
//                           kept under (a new version is downloaded again).
//   anything else           a file: with a Pack dependency the entry's name inside the pack,
//                           otherwise a path relative to the content root.
// The same address may appear in several locations (one per skin label, one per type).
//
// Rules: locations are immutable once published; share them as LocationPtr. A catalogue
// update publishes new ones and leaves the old ones valid for whoever still holds them.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/ResourceType.h"

namespace platform::content {

struct ResourceLocation;
using LocationPtr = std::shared_ptr<const ResourceLocation>;

struct ResourceLocation {
    std::string primaryKey;
    ResourceType resourceType = ResourceType::Text;
    std::string internalId;
    std::vector<std::string> labels;
    std::vector<LocationPtr> dependencies;
    // Pack locations only.
    std::uint64_t size = 0;
    std::string cacheVersion;
    // The catalogue source that published it ("builtin", "local", a catalogue URL, "pack:<url>").
    std::string sourceId;

    bool HasLabel(std::string_view label) const;
    // "Sprite 'common/sprites/coin'", for log lines and handle names.
    std::string Describe() const;
};

}  // namespace platform::content
