#pragma once
// Sprite: a rectangle of a texture, the unit that images show. A plain image loads as one
// sprite covering it; a sprite sheet (image + JSON frames) loads as its first frame, or as a
// SpriteArray of all frames.
//
//   const Sprite* coin = handle.ResultAs<Sprite>();
//   coin->Width();                       // the frame's width in pixels
//   coin->GetTexture().Width();          // the whole image
//
// Rules: immutable; the texture is shared by every sprite of one sheet. See Asset.

#include <memory>
#include <string>

#include "platform/content/Asset.h"
#include "platform/content/Texture.h"
#include "platform/engine/Vector.h"

namespace platform::content {

// A pixel rectangle; x, y is the top-left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

class Sprite final : public Asset {
public:
    static constexpr ResourceType kType = ResourceType::Sprite;

    Sprite(std::string name, std::shared_ptr<const Texture> texture, PixelRect rect,
           engine::Vector2 pivot = {0.5, 0.5});

    ResourceType Type() const override { return kType; }
    const Texture& GetTexture() const { return *_texture; }
    const std::shared_ptr<const Texture>& SharedTexture() const { return _texture; }
    const PixelRect& Rect() const { return _rect; }
    int Width() const { return _rect.width; }
    int Height() const { return _rect.height; }
    // 0..1 within the rect, 0, 0 the bottom left (0.5, 0.5 the centre).
    engine::Vector2 Pivot() const { return _pivot; }

private:
    std::shared_ptr<const Texture> _texture;
    PixelRect _rect;
    engine::Vector2 _pivot;
};

}  // namespace platform::content
