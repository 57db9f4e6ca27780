#pragma once
// ImageDecoder: PNG and JPEG bytes to 8-bit RGBA pixels. The format is told by the bytes'
// signature, not by a file name.
//
//   std::string error;
//   std::optional<DecodedImage> image = DecodeImage(bytes, &error);
//   if (!image) Log("picture rejected: " + error);
//   auto texture = MakeTexture("avatar", std::move(*image));
//
// Images wider or higher than kMaxImageSide pixels are refused before their pixels are
// allocated. Rules: pure functions, any thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/content/Texture.h"

namespace platform::content {

inline constexpr int kMaxImageSide = 8192;

struct DecodedImage {
    int width = 0;
    int height = 0;
    ImageFormat format = ImageFormat::Png;
    std::vector<std::uint8_t> rgba;
};

// nullopt for anything that is not a complete, valid PNG or JPEG; `error` then says why.
std::optional<DecodedImage> DecodeImage(std::span<const std::uint8_t> bytes,
                                        std::string* error = nullptr);

// Whether the bytes start with a PNG or JPEG signature.
bool LooksLikeImage(std::span<const std::uint8_t> bytes);

std::shared_ptr<Texture> MakeTexture(std::string name, DecodedImage image);

}  // namespace platform::content
