/*
 * Checks a picture, writes it with libpng's simplified API under a temporary name and renames that
 * to the target; a failure after the check tries to remove the temporary file and reports why.
 */
#include "render/PngFile.h"

#include <png.h>

#include <cstring>
#include <system_error>

namespace render {

bool WritePng(const std::filesystem::path& file, const Picture& picture, std::string* error) {
    const auto fail = [&](const std::string& why) {
        if (error) {
            *error = why;
        }
        return false;
    };
    // libpng is given no buffer length, so the size must match exactly: 2 x 3 pixels need 24
    // bytes.
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.rgba.size() != static_cast<std::size_t>(picture.width) *
                                   static_cast<std::size_t>(picture.height) * 4) {
        return fail("the picture has no pixels");
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGBA;
    // Beside the target, so the rename stays within one directory.
    std::filesystem::path temporary = file;
    temporary += ".part";
    // Row stride 0 means rows packed without gaps.
    if (!png_image_write_to_file(&image, temporary.c_str(), 0, picture.rgba.data(), 0, nullptr)) {
        const std::string why = image.message[0] ? image.message : "libpng failed";
        png_image_free(&image);
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return fail(why);
    }
    // The error_code form reports a failed rename without throwing.
    std::error_code renamed;
    std::filesystem::rename(temporary, file, renamed);
    if (renamed) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return fail(renamed.message());
    }
    return true;
}

}  // namespace render
