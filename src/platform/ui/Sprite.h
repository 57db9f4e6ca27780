#pragma once
// Sprite: a named region of a texture, as images show it. Sprites are immutable values
// shared through SpriteRef; the content system makes them from sprite sheets.
//
//   SpriteRef chip = Sprite::Make("chip", "textures/chips", 512, 512, {0, 0, 128, 128});
//   image.SetSprite(chip);
//   image.SetNativeSize();                // 128 x 128
//
// Rect and border are in texture pixels (border: left, bottom, right, top, the parts a
// sliced image keeps unstretched; the rect's y counts from the texture's bottom row); the
// pivot is normalised within the rect. At the default 100 pixels per unit one sprite pixel is
// one UI unit.
// Pixels: a sprite made from a decoded texture keeps it (`pixels`), so whatever shows the
// sprite keeps its pixels alive; a renderer draws sprites without pixels as their colour.
// Rules: a plain value; any thread.

#include <memory>
#include <string>

#include "platform/ui/Rect.h"

namespace platform::content {
class Texture;
}

namespace platform::ui {

struct SpriteBorder {
    double left = 0;
    double bottom = 0;
    double right = 0;
    double top = 0;

    friend bool operator==(const SpriteBorder&, const SpriteBorder&) = default;
};

struct Sprite;
using SpriteRef = std::shared_ptr<const Sprite>;

struct Sprite {
    std::string name;
    // The texture's content address.
    std::string texture;
    int textureWidth = 0;
    int textureHeight = 0;
    Rect rect;
    Vector2 pivot{0.5, 0.5};
    SpriteBorder border;
    double pixelsPerUnit = 100;
    // The decoded texture; nullptr when only its address is known.
    std::shared_ptr<const content::Texture> pixels;

    // UI units per sprite pixel at the reference of 100 pixels per unit.
    double UnitsPerPixel() const { return pixelsPerUnit > 0 ? 100.0 / pixelsPerUnit : 1.0; }

    static SpriteRef Make(std::string name, std::string texture, int textureWidth,
                          int textureHeight, Rect rect, SpriteBorder border = {}) {
        auto s = std::make_shared<Sprite>();
        s->name = std::move(name);
        s->texture = std::move(texture);
        s->textureWidth = textureWidth;
        s->textureHeight = textureHeight;
        s->rect = rect;
        s->border = border;
        return s;
    }
    // A sprite of a decoded texture: its address and size come from the texture.
    static SpriteRef Make(std::string name, std::shared_ptr<const content::Texture> texture,
                          Rect rect, SpriteBorder border = {});
};

}  // namespace platform::ui
