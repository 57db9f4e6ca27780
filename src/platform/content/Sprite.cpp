/*
 * Builds a sprite only when it has a texture and a non-empty rect inside that texture, so the
 * accessors need no checks.
 */
#include "platform/content/Sprite.h"

#include <stdexcept>

namespace platform::content {

Sprite::Sprite(std::string name, std::shared_ptr<const Texture> texture, PixelRect rect,
               engine::Vector2 pivot)
    : Asset(std::move(name)), _texture(std::move(texture)), _rect(rect), _pivot(pivot) {
    if (!_texture) {
        throw std::invalid_argument("a sprite needs a texture");
    }
    // Subtracting avoids the int overflow that x + width could hit. In a texture 100 wide, a rect
    // 30 wide may start at x = 70 at most; a rect wider than the texture gives a negative limit
    // and fails.
    if (rect.x < 0 || rect.y < 0 || rect.width <= 0 || rect.height <= 0 ||
        rect.x > _texture->Width() - rect.width || rect.y > _texture->Height() - rect.height) {
        throw std::invalid_argument("sprite rect lies outside its texture");
    }
}

}  // namespace platform::content
