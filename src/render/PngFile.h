#pragma once
// PngFile: writes 8-bit RGBA pixels (rows top to bottom) as a PNG file through libpng
// (namespace render). The file is written beside its target and renamed, so a reader never
// sees half a picture.
//
//   std::string error;
//   if (!WritePng("shot.png", picture, &error)) log(error);

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace render {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

bool WritePng(const std::filesystem::path& file, const Picture& picture, std::string* error);

}  // namespace render
