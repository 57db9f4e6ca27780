#pragma once
// ImageEncoder: 8-bit RGBA pixels to JPEG bytes, and the scaling of pixels (the counterpart of
// ImageDecoder). JPEG has no alpha: each pixel is written as its colour, the alpha dropped.
//
//   std::optional<std::vector<std::uint8_t>> jpeg = EncodeJpeg(image);      // quality 75
//   DecodedImage square = ScaleImage(CropImage(image, x, y, side, side), 185, 185);
//
// Rules: pure functions, any thread.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/content/ImageDecoder.h"

namespace platform::content {

inline constexpr int kDefaultJpegQuality = 75;

// nullopt for an empty image, pixels that do not match the size, or an encoder failure.
std::optional<std::vector<std::uint8_t>> EncodeJpeg(const DecodedImage& image,
                                                    int quality = kDefaultJpegQuality);

// The rectangle (clamped to the image) as a new image.
DecodedImage CropImage(const DecodedImage& image, int x, int y, int width, int height);

// The image resampled to width x height (each target pixel the mean of the source pixels it
// covers when shrinking, the nearest one when growing); empty for a size below 1.
DecodedImage ScaleImage(const DecodedImage& image, int width, int height);

}  // namespace platform::content
