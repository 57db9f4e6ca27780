/*
 * Turns PNG or JPEG bytes into RGBA pixels, four bytes per pixel. DecodeImage picks the decoder
 * from the leading bytes, and both decoders check the size before they allocate the pixel buffer.
 * PNG goes through libpng's simplified read calls, while JPEG is first scanned for its frame size
 * and then decoded by libjpeg into a buffer that already exists. Failures come back as an empty
 * optional plus a text passed up through `error`. The calls share no mutable state.
 */
#include "platform/content/ImageDecoder.h"

// clang-format off
#include <csetjmp>
#include <cstdio>
#include <png.h>
#include <jpeglib.h>
// clang-format on

#include <cstring>

namespace platform::content {
namespace {

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool IsPng(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 8 && std::memcmp(bytes.data(), kPngSignature, 8) == 0;
}

bool IsJpeg(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

// The limit is inclusive: 8192 passes and 8193 is refused. At the limit the pixels take 8192 *
// 8192 * 4 = 268,435,456 bytes, which still fits an int. Where long has 32 bits, a PNG side above
// 2,147,483,647 turns negative and is refused by the first test.
bool SizeAllowed(long width, long height, std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "image has no pixels";
        return false;
    }
    if (width > kMaxImageSide || height > kMaxImageSide) {
        error = "image of " + std::to_string(width) + "x" + std::to_string(height) +
                " pixels is larger than " + std::to_string(kMaxImageSide) + " per side";
        return false;
    }
    return true;
}

// The caller must ensure that four bytes exist at `at`. The casts come before the shifts so that a
// high first byte is not shifted into the sign bit of an int. Bytes 00 00 02 80 give 640.
std::uint32_t BigEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return (static_cast<std::uint32_t>(bytes[at]) << 24) |
           (static_cast<std::uint32_t>(bytes[at + 1]) << 16) |
           (static_cast<std::uint32_t>(bytes[at + 2]) << 8) | bytes[at + 3];
}

// A PNG starts with 8 signature bytes and a 4-byte chunk length, so the chunk type sits at 12, the
// width at 16 and the height at 20; hence the 24-byte minimum. Input that fails this layout test
// goes on to libpng, which supplies the error text.
std::optional<DecodedImage> DecodePng(std::span<const std::uint8_t> bytes, std::string& error) {
    // The size is refused from the header itself, before libpng reads any further.
    if (bytes.size() >= 24 && std::memcmp(bytes.data() + 12, "IHDR", 4) == 0 &&
        !SizeAllowed(static_cast<long>(BigEndian32(bytes, 16)),
                     static_cast<long>(BigEndian32(bytes, 20)), error)) {
        return std::nullopt;
    }
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        error = std::string("PNG: ") + image.message;
        return std::nullopt;
    }
    // Repeats the check on the size libpng itself reports, since the allocation below uses that
    // one. Leaving early here must release the state that the begin call allocated.
    if (!SizeAllowed(static_cast<long>(image.width), static_cast<long>(image.height), error)) {
        png_image_free(&image);
        return std::nullopt;
    }
    // Must be set before PNG_IMAGE_SIZE, which derives the bytes per pixel from it: a 2x3 image
    // needs 24 bytes.
    image.format = PNG_FORMAT_RGBA;
    DecodedImage result;
    result.width = static_cast<int>(image.width);
    result.height = static_cast<int>(image.height);
    result.format = ImageFormat::Png;
    result.rgba.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means tightly packed rows. No background colour is needed because the
    // output keeps its alpha.
    if (!png_image_finish_read(&image, nullptr, result.rgba.data(), 0, nullptr)) {
        error = std::string("PNG: ") + image.message;
        png_image_free(&image);
        return std::nullopt;
    }
    return result;
}

// libjpeg reports fatal errors through error_exit, which must not return: it jumps back to
// the decoder. Nothing with a destructor lives between the setjmp and the jumps.
struct JpegError {
    // Must stay the first member: JpegErrorExit casts libjpeg's pointer to this field back to the
    // whole JpegError.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// The text is formatted before the jump because the branch after setjmp only reads `message`.
void JpegErrorExit(j_common_ptr info) {
    auto* error = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, error->message);
    std::longjmp(error->jump, 1);
}

// Replaces the default handler, which prints to stderr. Warnings are still counted in
// num_warnings, which DecodeJpegInto reads at the end.
void JpegSilence(j_common_ptr) {}

// Returns false with the message on failure. `pixels` is sized by the caller's callback once
// the header is known; it is allocated before the jump point so no destructor is skipped.
bool DecodeJpegInto(std::span<const std::uint8_t> bytes, std::vector<std::uint8_t>& pixels,
                    int& width, int& height, std::string& error) {
    jpeg_decompress_struct info;
    JpegError jerr;
    std::memset(&info, 0, sizeof(info));
    info.err = jpeg_std_error(&jerr.manager);
    jerr.manager.error_exit = JpegErrorExit;
    jerr.manager.output_message = JpegSilence;
    jerr.message[0] = '\0';
    // Armed before jpeg_create_decompress because that call can already raise an error. The zeroed
    // `info` lets the destroy call cope with an object that was never fully created.
    if (setjmp(jerr.jump)) {
        jpeg_destroy_decompress(&info);
        error = std::string("JPEG: ") + jerr.message;
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // libjpeg's own header reading is checked too, since it may disagree with JpegSize. This path
    // leaves `error` empty, and DecodeJpeg then fills in a general message.
    if (info.image_width > static_cast<JDIMENSION>(kMaxImageSide) ||
        info.image_height > static_cast<JDIMENSION>(kMaxImageSide) || info.image_width == 0 ||
        info.image_height == 0) {
        width = static_cast<int>(info.image_width);
        height = static_cast<int>(info.image_height);
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Has to come after jpeg_read_header, which sets the default output space, and before
    // jpeg_start_decompress, which fixes it.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    width = static_cast<int>(info.output_width);
    height = static_cast<int>(info.output_height);
    if (pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4 ||
        info.output_components != 4) {
        // The caller reserved for the header's size; a scaled output would not fit.
        jpeg_destroy_decompress(&info);
        error = "JPEG: unexpected output layout";
        return false;
    }
    // jpeg_read_scanlines advances output_scanline, so the loop needs no counter of its own.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels.data() + static_cast<std::size_t>(info.output_scanline) *
                                           static_cast<std::size_t>(width) * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    // libjpeg only warns about cut-short or damaged data and fills in grey.
    const bool damaged = jerr.manager.num_warnings > 0;
    jpeg_destroy_decompress(&info);
    if (damaged) {
        error = "JPEG: corrupt or truncated data";
        return false;
    }
    return true;
}

// Reads the frame size from the JPEG header markers so the pixel buffer can be made before
// the decoder runs.
bool JpegSize(std::span<const std::uint8_t> bytes, int& width, int& height) {
    // Starts behind the two start-of-image bytes that IsJpeg has matched.
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != 0xFF) {
            return false;
        }
        const std::uint8_t marker = bytes[at + 1];
        // Extra 0xFF bytes before a marker are padding, so the scan moves on by one byte only.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        // The length counts its own two bytes but not the two marker bytes. A segment at 2 with
        // length 16 therefore ends at 20, where the next marker is expected. A value below 2
        // cannot be valid.
        const std::size_t length = (static_cast<std::size_t>(bytes[at + 2]) << 8) | bytes[at + 3];
        if (length < 2) {
            return false;
        }
        // C0 to CF are frame headers except C4, C8 and CC, which carry Huffman tables, a reserved
        // code and arithmetic coding settings.
        const bool startOfFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            // After marker and length come one precision byte, then height before width, two bytes
            // each, so nine bytes must be present.
            if (at + 9 > bytes.size()) {
                return false;
            }
            height = (bytes[at + 5] << 8) | bytes[at + 6];
            width = (bytes[at + 7] << 8) | bytes[at + 8];
            return true;
        }
        at += 2 + length;
    }
    return false;
}

std::optional<DecodedImage> DecodeJpeg(std::span<const std::uint8_t> bytes, std::string& error) {
    int width = 0;
    int height = 0;
    if (!JpegSize(bytes, width, height)) {
        error = "JPEG: no frame header";
        return std::nullopt;
    }
    if (!SizeAllowed(width, height, error)) {
        return std::nullopt;
    }
    DecodedImage result;
    result.format = ImageFormat::Jpeg;
    // Sized here, outside the function that calls setjmp, so a jump cannot skip the vector's
    // destructor.
    result.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    if (!DecodeJpegInto(bytes, result.rgba, result.width, result.height, error)) {
        if (error.empty()) {
            error = "JPEG: frame size does not match its header";
        }
        return std::nullopt;
    }
    return result;
}

}  // namespace

bool LooksLikeImage(std::span<const std::uint8_t> bytes) {
    return IsPng(bytes) || IsJpeg(bytes);
}

// The text is gathered locally so that `error` may be null. On success the caller's string is left
// untouched.
std::optional<DecodedImage> DecodeImage(std::span<const std::uint8_t> bytes, std::string* error) {
    std::string message;
    std::optional<DecodedImage> result;
    if (IsPng(bytes)) {
        result = DecodePng(bytes, message);
    } else if (IsJpeg(bytes)) {
        result = DecodeJpeg(bytes, message);
    } else {
        message = "not a PNG or JPEG image";
    }
    if (!result && error) {
        *error = message;
    }
    return result;
}

std::shared_ptr<Texture> MakeTexture(std::string name, DecodedImage image) {
    return std::make_shared<Texture>(std::move(name), image.width, image.height,
                                     std::move(image.rgba), image.format);
}

}  // namespace platform::content
