/*
 * Feeds sample pictures and broken inputs to DecodeImage and checks what comes back. Good samples
 * must give the listed size and format with four bytes per pixel. Two tests then pass the decoded
 * image on to MakeTexture and read single pixels, exactly for PNG and within a tolerance for JPEG.
 * Bad inputs are text, samples cut short by Cut, and a header built by HugePngHeader with a
 * checksum from Crc32; they must give no image and an error holding the expected words.
 */
#include "platform/content/ImageDecoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContentTestSupport.h"
#include "support/CasePrinter.h"

namespace platform::content {
namespace {

using testing::ReadFile;
using testing::SamplesRoot;

// The braces pick the vector's iterator-range constructor, because string iterators cannot convert
// to bytes. The string's length bounds the copy, so zero bytes inside the data survive.
std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

struct ImageCase {
    const char* file;
    int width;
    int height;
    ImageFormat format;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ImageCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const ImageCase& c, std::ostream* os) {
    *os << c.file;
}

class ImageDecodeSize : public ::testing::TestWithParam<ImageCase> {};

TEST_P(ImageDecodeSize, GivesTheImagesSizeAndAllItsPixels) {
    const auto& c = GetParam();
    std::string error;
    auto image = DecodeImage(Bytes(ReadFile(SamplesRoot() / "samples" / c.file)), &error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width, c.width);
    EXPECT_EQ(image->height, c.height);
    EXPECT_EQ(image->format, c.format);
    // Rows are packed without padding: coin.png gives 4 * 3 * 4 = 48 bytes.
    EXPECT_EQ(image->rgba.size(), static_cast<std::size_t>(c.width * c.height * 4));
}

INSTANTIATE_TEST_SUITE_P(Samples, ImageDecodeSize,
                         ::testing::Values(ImageCase{"coin.png", 4, 3, ImageFormat::Png},
                                           ImageCase{"chips.png", 16, 8, ImageFormat::Png},
                                           ImageCase{"photo.jpg", 5, 7, ImageFormat::Jpeg}));

TEST(ImageDecoder, PngPixelsArrivePlaceByPlace) {
    auto image = DecodeImage(Bytes(ReadFile(SamplesRoot() / "samples/coin.png")));
    ASSERT_TRUE(image);
    // The pixels are moved into the texture, so image must not be read after this.
    auto texture = MakeTexture("coin", std::move(*image));
    EXPECT_EQ(texture->GetPixel(0, 0), (engine::Color{1, 0, 0, 1}));  // red top left
    EXPECT_EQ(texture->GetPixel(3, 0), (engine::Color{0, 1, 0, 1}));  // green top right
    EXPECT_EQ(texture->GetPixel(0, 2), (engine::Color{0, 0, 1, 1}));  // blue bottom left
    EXPECT_EQ(texture->GetPixel(3, 2), (engine::Color{1, 1, 1, 1}));
    // The picture is 4 wide, so x runs from 0 to 3; a read past the edge answers transparent
    // black.
    EXPECT_EQ(texture->GetPixel(4, 0), (engine::Color{0, 0, 0, 0}));  // outside
}

TEST(ImageDecoder, JpegColoursSurviveWithinTheLossOfTheFormat) {
    auto image = DecodeImage(Bytes(ReadFile(SamplesRoot() / "samples/photo.jpg")));
    ASSERT_TRUE(image);
    auto texture = MakeTexture("photo", std::move(*image));
    const auto pixel = texture->GetPixel(2, 3);
    // The tolerance of 0.05 is about 13 steps of 255. Alpha is compared exactly because JPEG
    // stores none and so cannot lose any.
    EXPECT_NEAR(pixel.r, 200 / 255.0, 0.05);
    EXPECT_NEAR(pixel.g, 40 / 255.0, 0.05);
    EXPECT_EQ(pixel.a, 1);
}

struct BadImageCase {
    const char* name;
    std::string bytes;
    const char* error;
};

using testsupport::PrintTo;

// Keeps the leading share of a sample, rounded down to whole bytes: 0.6 of 101 bytes keeps 60.
std::string Cut(const char* file, double share) {
    const std::string data = ReadFile(SamplesRoot() / "samples" / file);
    return data.substr(0, static_cast<std::size_t>(data.size() * share));
}

std::uint32_t Crc32(const std::string& data) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : data) {
        crc ^= static_cast<unsigned char>(c);
        for (int bit = 0; bit < 8; ++bit) {
            // The bracket is all ones when the low bit is set and zero otherwise, so the constant
            // is mixed in only for a set bit, without a branch.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

// A valid PNG header announcing 9000 x 2 pixels, with no pixel data after it.
std::string HugePngHeader() {
    // The explicit lengths 4 and 13 are needed because a plain literal would end at its first zero
    // byte. The width bytes 0x23 0x28 make 35 * 256 + 40 = 9000.
    const std::string chunk =
        std::string("IHDR", 4) + std::string("\0\0\x23\x28\0\0\0\x02\x08\x06\0\0\0", 13);
    // The checksum covers the chunk's type and data but not the length field written before them.
    const std::uint32_t crc = Crc32(chunk);
    std::string png = "\x89PNG\r\n\x1a\n";
    png += std::string("\0\0\0\x0d", 4) + chunk;
    // PNG numbers are big-endian, so the top byte goes first, with shifts of 24, 16, 8 and 0.
    for (int shift = 24; shift >= 0; shift -= 8) {
        png += static_cast<char>((crc >> shift) & 0xFF);
    }
    return png;
}

class ImageDecodeFailure : public ::testing::TestWithParam<BadImageCase> {};

TEST_P(ImageDecodeFailure, IsRefusedWithAReason) {
    const auto& c = GetParam();
    std::string error;
    EXPECT_FALSE(DecodeImage(Bytes(c.bytes), &error));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
}

// The huge_png case passes the limit by its width alone, 9000 against 8192, and must be refused
// from the header since no pixels follow.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageDecodeFailure,
    ::testing::Values(BadImageCase{"text", "hello, not a picture", "not a PNG or JPEG"},
                      BadImageCase{"empty", "", "not a PNG or JPEG"},
                      BadImageCase{"truncated_png", Cut("coin.png", 0.6), "PNG"},
                      BadImageCase{"truncated_jpeg", Cut("photo.jpg", 0.6), "JPEG"},
                      BadImageCase{"huge_png", HugePngHeader(), "larger than 8192"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace platform::content
