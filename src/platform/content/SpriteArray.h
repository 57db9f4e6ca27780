#pragma once
// SpriteArray: every frame of a sprite sheet, in the sheet's order (a plain image gives one).
//
//   const SpriteArray* chips = handle.ResultAs<SpriteArray>();
//   for (const auto& sprite : chips->Sprites()) { ... sprite->Name() ... }
//   const Sprite* red = chips->Find("chip-red");
//
// Rules: immutable; see Asset. The frames live as long as the array.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/Asset.h"
#include "platform/content/Sprite.h"

namespace platform::content {

class SpriteArray final : public Asset {
public:
    static constexpr ResourceType kType = ResourceType::SpriteArray;

    SpriteArray(std::string name, std::vector<std::shared_ptr<const Sprite>> sprites)
        : Asset(std::move(name)), _sprites(std::move(sprites)) {}

    ResourceType Type() const override { return kType; }
    const std::vector<std::shared_ptr<const Sprite>>& Sprites() const { return _sprites; }
    std::size_t Count() const { return _sprites.size(); }
    // The first frame of that name, or nullptr.
    const Sprite* Find(std::string_view name) const {
        for (const auto& sprite : _sprites) {
            if (sprite->Name() == name) {
                return sprite.get();
            }
        }
        return nullptr;
    }

private:
    std::vector<std::shared_ptr<const Sprite>> _sprites;
};

}  // namespace platform::content
