/*
 * Maps resource types to their file names and back, and decides which stored type may serve which
 * request. One table drives both directions, so a listed name parses back to the type it came
 * from.
 */
#include "platform/content/ResourceType.h"

#include <array>
#include <utility>

namespace platform::content {
namespace {

// A new enumerator needs a row here and a higher count; without a row ResourceTypeName answers
// "Unknown" for it and ParseResourceType rejects its name.
constexpr std::array<std::pair<ResourceType, std::string_view>, 12> kNames{{
    {ResourceType::Scene, "Scene"},
    {ResourceType::ObjectTemplate, "ObjectTemplate"},
    {ResourceType::Sprite, "Sprite"},
    {ResourceType::SpriteArray, "SpriteArray"},
    {ResourceType::Texture, "Texture"},
    {ResourceType::Font, "Font"},
    {ResourceType::Material, "Material"},
    {ResourceType::Color, "Color"},
    {ResourceType::AudioClip, "AudioClip"},
    {ResourceType::Text, "Text"},
    {ResourceType::Json, "Json"},
    {ResourceType::Pack, "Pack"},
}};

bool IsImageType(ResourceType type) {
    return type == ResourceType::Sprite || type == ResourceType::SpriteArray ||
           type == ResourceType::Texture;
}

}  // namespace

std::string_view ResourceTypeName(ResourceType type) {
    for (const auto& [value, name] : kNames) {
        if (value == type) {
            return name;
        }
    }
    return "Unknown";
}

std::optional<ResourceType> ParseResourceType(std::string_view name) {
    for (const auto& [value, text] : kNames) {
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}

bool CanLoadAs(ResourceType stored, ResourceType requested) {
    // Tested before equality, since Pack requested as Pack would otherwise pass as the same type.
    if (stored == ResourceType::Pack || requested == ResourceType::Pack) {
        return false;
    }
    if (stored == requested) {
        return true;
    }
    if (IsImageType(stored) && IsImageType(requested)) {
        return true;
    }
    // One way only: Json is readable as Text, but a Text location requested as Json is refused, as
    // nothing says its content parses.
    return stored == ResourceType::Json && requested == ResourceType::Text;
}

}  // namespace platform::content
