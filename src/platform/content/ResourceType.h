#pragma once
// ResourceType: what kind of asset a resource location names, and what a load may ask for.
//
//   auto type = ParseResourceType("Sprite");          // ResourceType::Sprite
//   ResourceTypeName(ResourceType::SpriteArray);      // "SpriteArray"
//   CanLoadAs(ResourceType::Sprite, ResourceType::SpriteArray);   // true: a sheet's frames
//
// The names are the ones catalogue and index files write. Scene and ObjectTemplate locations
// name compiled-in builders; Pack locations name downloadable packs (the dependencies of
// other locations) and are never loaded as assets.
//
// Rules: plain values, any thread.

#include <optional>
#include <string_view>

namespace platform::content {

enum class ResourceType {
    Scene,
    ObjectTemplate,
    Sprite,
    SpriteArray,
    Texture,
    Font,
    Material,
    Color,
    AudioClip,
    Text,
    Json,
    Pack,
};

std::string_view ResourceTypeName(ResourceType type);
// The type of a name as files write it (case-sensitive); nullopt for an unknown name.
std::optional<ResourceType> ParseResourceType(std::string_view name);

// Whether a location of type `stored` may be loaded as `requested`: the same type, any of
// Sprite / SpriteArray / Texture as another of them (one image, or a sheet and its frames),
// and Json as Text.
bool CanLoadAs(ResourceType stored, ResourceType requested);

}  // namespace platform::content
