#pragma once
// Texture: a decoded image (PNG or JPEG) with its size and its pixels.
//
//   const Texture* texture = handle.ResultAs<Texture>();
//   texture->Width(); texture->Height();
//   engine::Color corner = texture->GetPixel(0, 0);     // top-left, 0..1 per channel
//
// Pixels are 8-bit RGBA, rows top to bottom, kept in memory for the few readers of pixels.
// Rules: immutable; see Asset.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/content/Asset.h"
#include "platform/engine/Vector.h"

namespace platform::content {

enum class ImageFormat { Png, Jpeg };

class Texture final : public Asset {
public:
    static constexpr ResourceType kType = ResourceType::Texture;

    Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba,
            ImageFormat format);

    ResourceType Type() const override { return kType; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    ImageFormat SourceFormat() const { return _format; }
    // width * height * 4 bytes.
    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
    // The pixel at column x, row y (0, 0 is the top left); transparent black outside.
    engine::Color GetPixel(int x, int y) const;

private:
    int _width;
    int _height;
    std::vector<std::uint8_t> _pixels;
    ImageFormat _format;
};

}  // namespace platform::content
