/*
 * Compresses RGBA images to JPEG in memory, and crops and scales them. The three public functions
 * share one validity check, which lets their loops index pixels without further bounds tests.
 * EncodeJpeg strips the alpha into a temporary RGB buffer and hands it to a libjpeg wrapper that
 * recovers from fatal errors by a jump. Crop and scale return new images and leave the source
 * alone, so their results can be chained into the encoder.
 */
#include "platform/content/ImageEncoder.h"

// clang-format off
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace platform::content {

namespace {

// libjpeg reports fatal errors through error_exit, which must not return: it jumps back to the
// encoder. Nothing with a destructor lives between the setjmp and the jumps.
struct ImageEncoderJpegError {
    // Must stay the first member, since the error handler casts a pointer to it back to the
    // enclosing struct.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

void ImageEncoderJpegErrorExit(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ImageEncoderJpegError*>(info->err)->jump, 1);
}

void ImageEncoderJpegSilence(j_common_ptr) {}

// The product is computed in size_t so that large sides do not overflow int. A 2x2 image must hold
// exactly 16 bytes.
bool Valid(const DecodedImage& image) {
    return image.width > 0 && image.height > 0 &&
           image.rgba.size() ==
               static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
}

// Writes the RGB rows into `out` (allocated by libjpeg, freed by the caller).
bool EncodeInto(const DecodedImage& image, const std::vector<std::uint8_t>& rgb, int quality,
                unsigned char*& out, unsigned long& size) {
    jpeg_compress_struct info;
    ImageEncoderJpegError jerr;
    std::memset(&info, 0, sizeof(info));
    info.err = jpeg_std_error(&jerr.manager);
    jerr.manager.error_exit = ImageEncoderJpegErrorExit;
    jerr.manager.output_message = ImageEncoderJpegSilence;
    // Armed before jpeg_create_compress, which can itself fail; `info` is zeroed so that
    // destroying it is valid even then.
    if (setjmp(jerr.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = static_cast<JDIMENSION>(image.width);
    info.image_height = static_cast<JDIMENSION>(image.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Reads in_color_space, so the input fields come first. The quality follows because the
    // defaults would overwrite its quantisation tables.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    const std::size_t stride = static_cast<std::size_t>(image.width) * 3;
    while (info.next_scanline < info.image_height) {
        // libjpeg's interface wants a non-const row pointer but only reads the samples.
        auto* row = const_cast<JSAMPLE*>(rgb.data() + info.next_scanline * stride);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> EncodeJpeg(const DecodedImage& image, int quality) {
    if (!Valid(image)) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(image.width) *
                                  static_cast<std::size_t>(image.height) * 3);
    for (std::size_t i = 0, j = 0; i < image.rgba.size(); i += 4, j += 3) {
        rgb[j] = image.rgba[i];
        rgb[j + 1] = image.rgba[i + 1];
        rgb[j + 2] = image.rgba[i + 2];
    }
    // A null buffer and zero size tell libjpeg to allocate the output itself.
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // Out-of-range qualities are clamped, not refused: 0 becomes 1 and 250 becomes 100.
    const bool ok = EncodeInto(image, rgb, std::clamp(quality, 1, 100), out, size);
    std::optional<std::vector<std::uint8_t>> bytes;
    if (ok && out) {
        bytes.emplace(out, out + size);
    }
    // libjpeg allocated the buffer with malloc, so it is released with free, which accepts null.
    std::free(out);
    return bytes;
}

DecodedImage CropImage(const DecodedImage& image, int x, int y, int width, int height) {
    DecodedImage result;
    result.format = image.format;
    if (!Valid(image)) {
        return result;
    }
    // The corner is clamped first, then the size to what remains. In an image 100 wide, x 80 with
    // width 50 gives 20 columns; x -10 with width 50 starts at 0 and keeps 50.
    const int left = std::clamp(x, 0, image.width);
    const int top = std::clamp(y, 0, image.height);
    result.width = std::clamp(width, 0, image.width - left);
    result.height = std::clamp(height, 0, image.height - top);
    result.rgba.reserve(static_cast<std::size_t>(result.width) * result.height * 4);
    for (int row = 0; row < result.height; ++row) {
        const auto begin =
            image.rgba.begin() + (static_cast<std::ptrdiff_t>(top + row) * image.width + left) * 4;
        result.rgba.insert(result.rgba.end(), begin, begin + result.width * 4);
    }
    return result;
}

DecodedImage ScaleImage(const DecodedImage& image, int width, int height) {
    DecodedImage result;
    result.format = image.format;
    // An empty crop result also fails Valid, so it scales to an empty image.
    if (!Valid(image) || width < 1 || height < 1) {
        return result;
    }
    result.width = width;
    result.height = height;
    result.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    for (int ty = 0; ty < height; ++ty) {
        // Each target row covers source rows y0 up to but excluding y1. Shrinking 3 rows to 2
        // gives 0..1 and 1..3; growing 2 to 4 gives starts 0, 0, 1, 1, where the max keeps one row
        // in the span and so prevents a division by zero.
        const int y0 = static_cast<int>(static_cast<long long>(ty) * image.height / height);
        const int y1 = std::max(
            y0 + 1, static_cast<int>(static_cast<long long>(ty + 1) * image.height / height));
        for (int tx = 0; tx < width; ++tx) {
            const int x0 = static_cast<int>(static_cast<long long>(tx) * image.width / width);
            const int x1 = std::max(
                x0 + 1, static_cast<int>(static_cast<long long>(tx + 1) * image.width / width));
            std::uint64_t sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy) {
                for (int sx = x0; sx < x1; ++sx) {
                    const std::size_t at = (static_cast<std::size_t>(sy) * image.width + sx) * 4;
                    for (int c = 0; c < 4; ++c) {
                        sum[c] += image.rgba[at + c];
                    }
                }
            }
            const std::uint64_t count = static_cast<std::uint64_t>(y1 - y0) * (x1 - x0);
            const std::size_t to = (static_cast<std::size_t>(ty) * width + tx) * 4;
            for (int c = 0; c < 4; ++c) {
                // The division truncates, so values 10 and 13 average to 11. Alpha is averaged
                // like the colours and does not weight them.
                result.rgba[to + c] = static_cast<std::uint8_t>(sum[c] / count);
            }
        }
    }
    return result;
}

}  // namespace platform::content
