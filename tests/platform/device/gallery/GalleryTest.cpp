// The gallery picker and the cropper with their stand-ins: a pick answers the given file or
// cancelled, a picked file is decoded and scaled down, the cropper cuts the centred square and
// resizes it, and the JPEG it gives decodes to that size.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/content/ImageEncoder.h"
#include "platform/device/gallery/GalleryPicker.h"
#include "platform/device/gallery/GalleryPickerStandIn.h"
#include "platform/device/gallery/ImageCropper.h"
#include "platform/device/gallery/ImageCropperStandIn.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"

namespace {

using platform::content::DecodedImage;
using platform::device::CropResult;
using platform::device::CropSettings;

// Fills the four channels, alpha included, with 90. The cast comes first so that the product is
// worked out in size_t and not in int.
DecodedImage Solid(int width, int height) {
    DecodedImage image;
    image.width = width;
    image.height = height;
    image.rgba.assign(static_cast<std::size_t>(width) * height * 4, 90);
    return image;
}

// A portrait picture: its top half red, its bottom half blue.
DecodedImage Portrait() {
    DecodedImage image = Solid(40, 80);
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 40; ++x) {
            // Four bytes per pixel, rows from the top: the first blue pixel, y = 40 and x = 0,
            // starts at byte 1600 * 4 = 6400. Green is not set here and keeps the 90 from Solid.
            auto* p = &image.rgba[(static_cast<std::size_t>(y) * 40 + x) * 4];
            p[0] = y < 40 ? 255 : 0;
            p[2] = y < 40 ? 0 : 255;
            p[3] = 255;
        }
    }
    return image;
}

class GalleryTest : public ::testing::Test {
protected:
    ~GalleryTest() override {
        platform::device::GalleryPicker::Install(nullptr);
        platform::device::ImageCropper::Install(nullptr);
    }
    // The clock is declared before the loop that takes it, and so is also destroyed after it.
    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
};

// With no picker installed the answer is the same as for a cancelled pick: the callback still
// comes, with an empty path.
TEST_F(GalleryTest, APickAnswersTheStandInsFileOrCancelledOnTheNextTurn) {
    struct Case {
        bool installed;
        std::optional<std::string> file;
    };
    for (const Case& c : {Case{false, std::nullopt}, Case{true, std::nullopt},
                          Case{true, std::string("/photos/a.png")}}) {
        platform::device::GalleryPickerStandIn picker(c.file);
        platform::device::GalleryPicker::Install(c.installed ? &picker : nullptr);
        bool answered = false;
        // Starting from a filled value tells a cancelled answer, which empties it, from a callback
        // that never ran.
        std::optional<std::string> path = std::string("unset");
        // The callback writes to locals of this round by reference, so the loop has to deliver it
        // before the round ends.
        platform::device::GalleryPicker::PickImage("image/*", "", [&](auto picked) {
            answered = true;
            path = picked;
        });
        // The answer may not arrive inside PickImage itself, only once the loop has turned.
        EXPECT_FALSE(answered);
        loop.RunFrames(1);
        EXPECT_TRUE(answered);
        EXPECT_EQ(path, c.file);
    }
}

TEST_F(GalleryTest, ALoadedPictureIsScaledDownAndAnUnreadableOneRefused) {
    const auto dir = std::filesystem::temp_directory_path();
    const auto big = dir / "casino-gallery-big.jpg";
    const auto jpeg = platform::content::EncodeJpeg(Solid(4000, 3000));
    ASSERT_TRUE(jpeg);
    // The stream is a temporary that closes at the end of this statement, so the file is
    // completely written before LoadImage opens it.
    std::ofstream(big, std::ios::binary)
        .write(reinterpret_cast<const char*>(jpeg->data()),
               static_cast<std::streamsize>(jpeg->size()));
    const auto loaded = platform::device::GalleryPicker::LoadImage(big.string());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->width, platform::device::GalleryPicker::kMaxPickedSide);
    // The longer side shrinks to the limit and the other keeps the 4:3 ratio: 3000 * 2048 / 4000 =
    // 1536.
    EXPECT_EQ(loaded->height, 1536);

    const auto junk = dir / "casino-gallery-junk.png";
    std::ofstream(junk) << "no picture";
    std::string error;
    EXPECT_FALSE(platform::device::GalleryPicker::LoadImage(junk.string(), &error));
    EXPECT_FALSE(error.empty());
    // The error argument may be left out, and a file that does not exist is refused like an
    // unreadable one.
    EXPECT_FALSE(platform::device::GalleryPicker::LoadImage((dir / "casino-none.png").string()));
    std::filesystem::remove(big);
    std::filesystem::remove(junk);
}

TEST_F(GalleryTest, TheCropperCutsTheCentredSquareAndResizesIt) {
    platform::device::ImageCropperStandIn cropper;
    platform::device::ImageCropper::Install(&cropper);
    std::optional<CropResult> result;
    CropSettings settings;
    settings.ovalSelection = true;
    settings.resultWidth = 185;
    settings.resultHeight = 185;
    // The 40 x 80 picture yields a 40 x 40 square from rows 20 to 59. The colour changes at row
    // 40, so the square is half red and half blue before it is enlarged to 185.
    platform::device::ImageCropper::Crop(Portrait(), settings,
                                         [&](CropResult r) { result = std::move(r); });
    loop.RunFrames(1);
    ASSERT_TRUE(result);
    ASSERT_TRUE(result->success);
    // The result also carries the uncropped picture at its full height.
    EXPECT_EQ(result->original.height, 80);
    EXPECT_EQ(result->cropped.width, 185);
    EXPECT_EQ(result->cropped.height, 185);
    // The centred square of a red-over-blue portrait: red at its top, blue at its bottom.
    EXPECT_EQ(result->cropped.rgba[0], 255);
    // The last pixel takes the final four bytes, so size minus 2 is its blue channel. Both checked
    // pixels are corners and keep their colour even though ovalSelection is set.
    EXPECT_EQ(result->cropped.rgba[result->cropped.rgba.size() - 2], 255);

    const auto jpeg = platform::content::EncodeJpeg(result->cropped, 75);
    ASSERT_TRUE(jpeg);
    const auto decoded = platform::content::DecodeImage(*jpeg);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 185);
    EXPECT_EQ(decoded->height, 185);
}

// A missing cropper still answers through the callback on the next turn, with success false, so
// callers are not left waiting.
TEST_F(GalleryTest, WithoutACropperEveryCropFails) {
    std::optional<CropResult> result;
    platform::device::ImageCropper::Crop(Solid(10, 10), {}, [&](CropResult r) { result = r; });
    loop.RunFrames(1);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->success);
    // An image without size or pixels cannot be encoded and gives an empty result.
    EXPECT_FALSE(platform::content::EncodeJpeg(DecodedImage{}));
}

}  // namespace
