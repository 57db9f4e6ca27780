/*
 * Holds decoded pixels whose byte count is checked once on construction, which GetPixel relies on
 * when it indexes.
 */
#include "platform/content/Texture.h"

#include <stdexcept>

namespace platform::content {

Texture::Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba,
                 ImageFormat format)
    : Asset(std::move(name)),
      _width(width),
      _height(height),
      _pixels(std::move(rgba)),
      _format(format) {
    // Negative sizes are caught before the casts, which would turn them into huge unsigned values.
    // A 2 x 3 image needs exactly 24 bytes.
    if (width < 0 || height < 0 ||
        _pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        throw std::invalid_argument("texture pixels do not match its size");
    }
}

engine::Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return {0, 0, 0, 0};
    }
    // With width 10, column 3 of row 2 starts at byte (2 * 10 + 3) * 4 = 92, and its alpha is byte
    // 95.
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) +
                            static_cast<std::size_t>(x)) *
                           4;
    return {_pixels[at] / 255.0, _pixels[at + 1] / 255.0, _pixels[at + 2] / 255.0,
            _pixels[at + 3] / 255.0};
}

}  // namespace platform::content
