/*
 * Builds a sprite from a decoded texture, copying its name and size and sharing its ownership;
 * without a texture those fields keep their defaults.
 */
#include "platform/ui/Sprite.h"

#include "platform/content/Texture.h"

namespace platform::ui {

SpriteRef Sprite::Make(std::string name, std::shared_ptr<const content::Texture> texture, Rect rect,
                       SpriteBorder border) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    if (texture) {
        s->texture = texture->Name();
        s->textureWidth = texture->Width();
        s->textureHeight = texture->Height();
    }
    s->rect = rect;
    s->border = border;
    // Moved only after the last read of the texture above.
    s->pixels = std::move(texture);
    return s;
}

}  // namespace platform::ui
