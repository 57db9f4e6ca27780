/*
 * Looks up a material's named values; the Has methods tell an unset property from one set to its
 * default.
 */
#include "platform/ui/Material.h"

namespace platform::ui {

bool Material::HasFloat(std::string_view property) const {
    return _floats.find(property) != _floats.end();
}

double Material::GetFloat(std::string_view property) const {
    auto it = _floats.find(property);
    return it == _floats.end() ? 0.0 : it->second;
}

bool Material::HasColor(std::string_view property) const {
    return _colors.find(property) != _colors.end();
}

engine::Color Material::GetColor(std::string_view property) const {
    auto it = _colors.find(property);
    return it == _colors.end() ? engine::Color{} : it->second;
}

bool Material::HasTexture(std::string_view property) const {
    return _textures.find(property) != _textures.end();
}

const std::string& Material::GetTexture(std::string_view property) const {
    // The result is a reference, so the fallback must outlive the call. A reference to a set
    // property stays valid while others are added, since map nodes do not move.
    static const std::string none;
    auto it = _textures.find(property);
    return it == _textures.end() ? none : it->second;
}

}  // namespace platform::ui
