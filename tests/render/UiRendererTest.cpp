// The renderer against a known scene: the picture is compared with a stored one, and the
// topmost drawn graphic at a few points is the raycast's first hit.
//
// Rewriting the stored picture after an intended change of the drawing:
//   CASINO_UPDATE_PICTURES=1 build/dev/tests/render_tests --gtest_filter='UiRendererTest.*'
// On a mismatch the actual picture and a difference picture are written to
// CASINO_RENDER_OUTPUT_DIR (build/dev/tests/render-output).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "platform/content/ImageDecoder.h"
#include "platform/engine/PlatformLog.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ImmediateGui.h"
#include "platform/ui/LineRenderer.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/SpriteClip.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"
#include "render/OffscreenRenderer.h"
#include "render/UiRenderer.h"
#include "support/SourcePaths.h"

namespace rendertest {
namespace {

using namespace uitest;
using render::OffscreenRenderer;
using render::Picture;

// With the canvas centre at pixel (160, 90), a UI position (x, y) lands at pixel (160 + x, 90 - y)
// from the top left: (-130, 50) becomes (30, 40). The scenes and probes below rely on this size.
constexpr int kWidth = 320;
constexpr int kHeight = 180;

// A file that cannot be opened gives an empty list, not an error, so failure shows only when the
// bytes are decoded.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Gives no value when the bytes do not decode; the caller has to check before it uses the picture.
std::optional<Picture> ReadPicture(const std::filesystem::path& file) {
    const auto bytes = ReadBytes(file);
    auto image = platform::content::DecodeImage(bytes);
    if (!image) {
        return std::nullopt;
    }
    return Picture{image->width, image->height, std::move(image->rgba)};
}

// Pixel (x, y from the top left) as RGBA.
std::array<int, 4> PixelAt(const Picture& p, int x, int y) {
    // Rows lie one after another, four bytes per pixel: in a picture 320 wide, (1, 2) starts at (2
    // x 320 + 1) x 4 = 2564. The coordinates are not checked against the picture's size.
    const std::size_t at = (static_cast<std::size_t>(y) * p.width + x) * 4;
    return {p.rgba[at], p.rgba[at + 1], p.rgba[at + 2], p.rgba[at + 3]};
}

class UiRendererTest : public UiTest {
protected:
    void SetUp() override {
        // The base reset comes first; run after SetResolution it would throw the small screen
        // away.
        UiTest::SetUp();
        Screen::SetResolution(kWidth, kHeight);
    }

    // Each call decodes the file and makes a new texture, so sprites meant to share one texture
    // must use the result of a single call.
    std::shared_ptr<const platform::content::Texture> Quadrants() {
        auto image = platform::content::DecodeImage(
            ReadBytes(std::filesystem::path(CASINO_FIXTURES_DIR) / "render" / "quadrants.png"));
        EXPECT_TRUE(image);
        return platform::content::MakeTexture("textures/quadrants", std::move(*image));
    }

    Image& Place(Object& parent, const std::string& name, Vector2 size, Vector2 position) {
        return *MakeImage(name, parent, size, position).GetComponent<Image>();
    }

    // Builds a new renderer each time, so nothing uploaded or reported carries over from one call
    // to the next. Tests about such carried state create their own renderer and run the frame
    // themselves. The set-up callback names the greyscale material and the property that holds its
    // strength, which the scene's grey image uses.
    Picture Render() {
        loop.RunFrame();  // canvases follow the screen and their cameras
        OffscreenRenderer offscreen(
            [](render::UiRenderer& ui) { ui.SetGreyscaleMaterial("UI/Greyscale", "_Amount"); });
        return offscreen.Render();
    }
};

// Builds one scene in three layers, compares its picture with the stored one within a tolerance,
// then probes single pixels. The probes also guard against a wrong picture being stored, because
// their expected colours are written out in the code.
TEST_F(UiRendererTest, KnownSceneMatchesTheStoredPicture) {
    Object& baseEye = Object::Create("Main Camera");
    auto& base = baseEye.AddComponent<Camera>();
    Object& popupEye = Object::Create("Popup Camera");
    auto& popup = popupEye.AddComponent<Camera>();
    popup.SetRenderType(CameraRenderType::Overlay);
    // Stacking the popup camera on the base camera puts its canvas over the lobby in the final
    // picture.
    base.AddToStack(popup);

    // The base camera's canvas: a backdrop, sprites of every image type, a half-alpha group.
    Object& lobby = MakeCanvas("Lobby");
    lobby.GetComponent<Canvas>()->SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
    lobby.GetComponent<Canvas>()->SetWorldCamera(&base);
    // This colour comes out as about (38, 25, 76) in bytes, the value the probes expect wherever
    // nothing covers the backdrop.
    Place(lobby, "Backdrop", {320, 180}, {}).SetColor({0.15, 0.1, 0.3, 1});
    const auto texture = Quadrants();
    const auto quadrants = Sprite::Make("quadrants", texture, {0, 0, 16, 16});
    // Same pixels as the plain sprite, but with a border of 4 on each side, which slicing keeps at
    // its size while the middle stretches.
    const auto framed = Sprite::Make("framed", texture, {0, 0, 16, 16}, {4, 4, 4, 4});
    Place(lobby, "Simple", {48, 48}, {-130, 50}).SetSprite(quadrants);
    Image& sliced = Place(lobby, "Sliced", {80, 40}, {-60, 50});
    sliced.SetSprite(framed);
    sliced.SetType(ImageType::Sliced);
    Image& filled = Place(lobby, "Filled", {48, 48}, {20, 50});
    filled.SetSprite(quadrants);
    filled.SetType(ImageType::Filled);
    filled.SetFillAmount(0.25);
    Image& grey = Place(lobby, "Grey", {32, 32}, {130, 50});
    grey.SetSprite(quadrants);
    auto greyMaterial = std::make_shared<Material>("UI/Greyscale");
    // An amount of 1 removes all colour.
    greyMaterial->SetFloat("_Amount", 1);
    grey.SetMaterial(greyMaterial);
    // The alpha sits on the group while the child itself is opaque red, so the half-transparent
    // result shows that group alpha reaches children.
    Object& group = MakeRect("Group", lobby, {60, 30}, {80, 50});
    group.AddComponent<CanvasGroup>().SetAlpha(0.5);
    Place(group, "HalfRed", {60, 30}, {}).SetColor({1, 0, 0, 1});
    Image& rotated = Place(lobby, "Rotated", {40, 20}, {-120, -40});
    rotated.SetSprite(quadrants);
    // No probe looks at the rotated sprite; only the stored picture covers it.
    rotated.GetObject().GetTransform().SetLocalEulerAngles({0, 0, 30});

    // The overlay camera's canvas: a two-colour text line.
    Object& popupCanvas = MakeCanvas("Popup");
    popupCanvas.GetComponent<Canvas>()->SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
    popupCanvas.GetComponent<Canvas>()->SetWorldCamera(&popup);
    Object& label = MakeRect("Label", popupCanvas, {200, 30}, {0, -5});
    auto& text = label.AddComponent<Text>();
    text.SetFontSize(20);
    text.SetAlignment(TextAnchor::MiddleCenter);
    text.SetText("Win <color=#FFD700>1,000</color>");

    // An overlay canvas: a mask clipping a child, and a nested canvas with override sorting
    // that draws above its later sibling.
    Object& overlay = MakeCanvas("Overlay", 5);
    // In pixels the viewport spans x 230 to 290 and y 125 to 165. Its child starts at x 230 too
    // but is 120 wide, so without the mask it would run on to the screen's edge.
    Object& viewport = MakeRect("Viewport", overlay, {60, 40}, {100, -55});
    viewport.AddComponent<RectMask2D>();
    Place(viewport, "Wide", {120, 20}, {30, 0}).SetColor({0.2, 0.8, 0.9, 1});
    // The badge covers x 115 to 145 and y 130 to 160, the later sibling x 130 to 160 and y 140 to
    // 170. Sibling order alone would put the green one on top where they overlap; order 9 against
    // the overlay's 5 turns that round.
    Object& badge = MakeRect("Badge", overlay, {30, 30}, {-30, -55});
    auto& badgeCanvas = badge.AddComponent<Canvas>();
    badgeCanvas.SetOverrideSorting(true);
    badgeCanvas.SetSortingOrder(9);
    Place(badge, "BadgeImage", {30, 30}, {}).SetColor({1, 1, 1, 1});
    Place(overlay, "LaterSibling", {30, 30}, {-15, -65}).SetColor({0, 0.6, 0, 1});

    const Picture actual = Render();
    ASSERT_EQ(actual.width, kWidth);
    ASSERT_EQ(actual.height, kHeight);

    const auto stored = std::filesystem::path(CASINO_SOURCE_DIR) / "tests" / "fixtures" / "render" /
                        "known-scene.png";
    // Only a value that starts with 1 rewrites the file. The test then goes on and reads back what
    // it wrote, so the comparison passes and the pixel probes are what can still fail.
    if (const char* update = std::getenv("CASINO_UPDATE_PICTURES"); update && *update == '1') {
        std::string error;
        ASSERT_TRUE(render::WritePng(stored, actual, &error)) << error;
    }
    const auto expected = ReadPicture(stored);
    ASSERT_TRUE(expected) << stored << " (CASINO_UPDATE_PICTURES=1 writes it)";
    // Both sizes are checked before the loop, which uses one offset to index both pixel arrays.
    ASSERT_EQ(expected->width, kWidth);
    ASSERT_EQ(expected->height, kHeight);

    // Font rasterisation may move a little: a channel may be off by kChannel, and a small
    // share of pixels by more.
    constexpr int kChannel = 24;
    constexpr double kShare = 0.01;
    // Starts as opaque white; the loop writes only the three colour channels, so alpha stays at
    // 255.
    Picture difference{kWidth, kHeight, std::vector<std::uint8_t>(actual.rgba.size(), 255)};
    int beyond = 0;
    for (std::size_t i = 0; i < actual.rgba.size(); i += 4) {
        // A pixel is judged by its worst channel, alpha included, so an error in one channel is
        // not averaged away.
        int worst = 0;
        for (int c = 0; c < 4; ++c) {
            worst = std::max(worst, std::abs(actual.rgba[i + c] - expected->rgba[i + c]));
        }
        if (worst > kChannel) {
            ++beyond;
            difference.rgba[i] = 255;
            difference.rgba[i + 1] = difference.rgba[i + 2] = 0;
        } else {
            // Small differences are shown as grey, darker for larger ones: 10 becomes 255 - 40 =
            // 215. In this branch worst is at most 24, so the value stays at 159 or above and fits
            // a byte.
            difference.rgba[i] = difference.rgba[i + 1] = difference.rgba[i + 2] =
                static_cast<std::uint8_t>(255 - worst * 4);
        }
    }
    // The picture has 57,600 pixels, so up to 576 of them may lie beyond the channel tolerance.
    const double share = static_cast<double>(beyond) / (kWidth * kHeight);
    if (share > kShare) {
        // Written only on a mismatch. The failure is not fatal, so the probes below still run and
        // help to tell which part changed.
        const std::filesystem::path out(CASINO_RENDER_OUTPUT_DIR);
        std::filesystem::create_directories(out);
        render::WritePng(out / "known-scene.actual.png", actual, nullptr);
        render::WritePng(out / "known-scene.difference.png", difference, nullptr);
        ADD_FAILURE() << beyond << " pixels differ by more than " << kChannel << "; pictures in "
                      << out;
    }

    // A few pixels that say what each part must look like, whatever the stored picture.
    const auto near = [](std::array<int, 4> got, std::array<int, 3> want, const char* what) {
        // Alpha is left out; each colour channel may be off by 12, enough for blending and
        // filtering to vary a little.
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(got[c], want[c], 12) << what << " channel " << c;
        }
    };
    // Simple sprite at (30, 40) centre, 48 px: its top-left quadrant is yellow.
    near(PixelAt(actual, 24, 34), {250, 220, 20}, "simple: yellow top left");
    // The sliced frame keeps its 4 px blue border along the 80 px width.
    near(PixelAt(actual, 100 - 38, 40), {20, 40, 160}, "sliced: left border");
    // The frame is centred at (100, 40) and is 80 x 40, so its left edge is x 60 and its top edge
    // y 20. Both probes sit 2 pixels inside, in the middle of the 4 pixel border.
    near(PixelAt(actual, 100, 40 - 18), {20, 40, 160}, "sliced: top border");
    // A quarter radial fill from the bottom, clockwise: the lower-left quarter only.
    near(PixelAt(actual, 175, 45), {30, 180, 60}, "filled: lower left shown");
    // The point lies inside the image's 48 x 48 rect but in the part left unfilled, so the
    // backdrop shows through.
    near(PixelAt(actual, 180 + 10, 40 - 10), {38, 25, 76}, "filled: upper right empty");
    // The grey material: the yellow quadrant turns grey.
    const auto greyPixel = PixelAt(actual, 290 - 6, 40 - 6);
    // Yellow has a red far above its blue (250 against 20), so nearly equal channels prove that
    // the material took effect.
    EXPECT_NEAR(greyPixel[0], greyPixel[2], 4) << "grey: no colour left";
    // Red at half alpha over the backdrop.
    near(PixelAt(actual, 240, 40), {140, 13, 38}, "group: half red");
    // The mask cuts the wide child at the viewport's right edge (x 290).
    near(PixelAt(actual, 285, 145), {51, 204, 230}, "mask: inside");
    // 10 pixels past the mask's edge, where the child would still reach without clipping.
    near(PixelAt(actual, 300, 145), {38, 25, 76}, "mask: clipped");
    // The overriding badge (white) covers its later sibling (green) where they overlap.
    near(PixelAt(actual, 140, 150), {255, 255, 255}, "badge above later sibling");
}

// Drawing order and hit order must agree, or a player would touch something other than what is
// seen. Each case finds the first raycast hit at a point and compares that graphic's colour with
// the pixel drawn there.
TEST_F(UiRendererTest, TopmostDrawnGraphicIsTheRaycastsFirstHit) {
    Object& baseEye = Object::Create("Main Camera");
    auto& base = baseEye.AddComponent<Camera>();
    Object& popupEye = Object::Create("Popup Camera");
    auto& popup = popupEye.AddComponent<Camera>();
    popup.SetRenderType(CameraRenderType::Overlay);
    base.AddToStack(popup);
    // Takes a sorting order so that the cases can set the order against the camera stack and see
    // which one wins.
    const auto cameraCanvas = [&](const char* name, Camera& camera, int order) -> Object& {
        Object& root = MakeCanvas(name, order);
        root.GetComponent<Canvas>()->SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
        root.GetComponent<Canvas>()->SetWorldCamera(&camera);
        return root;
    };
    // Opaque colours, one per graphic, overlapping across cameras, orders and hierarchy.
    std::vector<Image*> images;
    // The colour comes from the image's number: the first gets (0.37, 0.61, 0.83), the second
    // (0.74, 0.22, 0.66). Being opaque, the topmost one alone decides the pixel.
    const auto add = [&](Object& parent, const char* name, Vector2 size, Vector2 at) -> Object& {
        Image& image = Place(parent, name, size, at);
        const double n = static_cast<double>(images.size() + 1);
        image.SetColor(
            {std::fmod(n * 0.37, 1.0), std::fmod(n * 0.61, 1.0), std::fmod(n * 0.83, 1.0), 1});
        images.push_back(&image);
        return image.GetObject();
    };
    // The lobby has order 50 and the popup 0, yet the popup must win, because the camera stack
    // comes before the sorting order. The overlay's -10 tests the same against both cameras.
    Object& lobby = cameraCanvas("Lobby", base, 50);
    add(lobby, "LobbyBack", {320, 180}, {});
    Object& card = add(lobby, "Card", {100, 100}, {-60, 0});
    add(card, "CardChild", {40, 40}, {20, 0});
    Object& popupCanvas = cameraCanvas("Popup", popup, 0);
    add(popupCanvas, "PopupPanel", {80, 80}, {20, 0});
    Object& overlay = MakeCanvas("Overlay", -10);
    add(overlay, "OverlayDot", {20, 20}, {40, 0});
    // The nested rect spans x 250 to 310 and y 110 to 170 from the lower left, and the later
    // sibling x 230 to 290 and y 100 to 160. So (270, 130) lies in both and (300, 165) only in the
    // nested one.
    Object& nested = MakeRect("Nested", overlay, {60, 60}, {120, 50});
    nested.AddComponent<Canvas>();  // draws at its parent's order
    add(nested, "NestedImage", {60, 60}, {});
    add(overlay, "Later", {60, 60}, {100, 40});
    // Inactive, and last in the lobby at full size: if it were drawn or hit, it would replace the
    // lobby graphics in the first three cases.
    Place(lobby, "Hidden", {320, 180}, {}).GetObject().SetActive(false);

    const Picture picture = Render();
    ASSERT_EQ(picture.width, kWidth);
    const struct {
        Vector2 point;  // screen pixels, origin lower left
        const char* topmost;
    } cases[] = {
        {{10, 10}, "LobbyBack"},      // nothing else there
        {{60, 90}, "Card"},           // the card over the lobby's backdrop
        {{120, 90}, "CardChild"},     // a child over its parent
        {{145, 90}, "PopupPanel"},    // the overlay camera's canvas over the base camera's
        {{200, 90}, "OverlayDot"},    // an overlay canvas over camera canvases (lower order)
        {{270, 130}, "Later"},        // a later sibling over a nested canvas of equal order
        {{300, 165}, "NestedImage"},  // the nested canvas where nothing covers it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.topmost);
        // The raycast is static and needs no event system object in the scene. It runs after
        // Render, whose frame has laid out the canvases.
        const auto hits = EventSystem::RaycastAll(c.point);
        ASSERT_FALSE(hits.empty());
        EXPECT_EQ(hits.front().object->Name(), c.topmost);
        const auto color = hits.front().graphic->GetColor();
        // Points count rows from the bottom and the picture from the top, hence the flip: y 90 is
        // row 89 and y 165 is row 14.
        const auto pixel = PixelAt(picture, static_cast<int>(c.point.x),
                                   kHeight - 1 - static_cast<int>(c.point.y));
        // A tolerance of 2 allows for rounding to bytes, while the generated colours lie much
        // further apart.
        EXPECT_NEAR(pixel[0], color.r * 255, 2);
        EXPECT_NEAR(pixel[1], color.g * 255, 2);
        EXPECT_NEAR(pixel[2], color.b * 255, 2);
    }
}

// Both sprites name the same texture address and neither has pixels. The test captures the log for
// one render to see a single line for the two of them.
TEST_F(UiRendererTest, SpritesWithoutPixelsDrawTheirColourAndAreReportedOnce) {
    foundation::LogTag channel;
    channel.name = std::string(foundation::LogChannel::Render);
    foundation::Log::SetLogTags({channel});
    foundation::Log::SetIsBuild(true);
    std::vector<std::string> lines;
    // The sink writes to a local list by reference, so the former sink has to be back in place
    // before the test returns.
    auto previous =
        PlatformLog::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    Object& canvas = MakeCanvas("Canvas");
    for (const char* name : {"A", "B"}) {
        Image& image = Place(canvas, name, {320, 180}, {});
        // This form of Make takes an address and a size, 16 x 16, with no texture behind them.
        image.SetSprite(Sprite::Make(name, "textures/missing", 16, 16, {0, 0, 16, 16}));
        image.SetColor({0, 0, 1, 1});
    }
    const Picture picture = Render();
    // The sink and the log settings are static and outlive the test, so they are put back before
    // the checks.
    PlatformLog::SetSink(previous);
    foundation::Log::SetLogTags({});
    foundation::Log::SetIsBuild(false);
    const auto pixel = PixelAt(picture, 160, 90);
    EXPECT_EQ((std::array<int, 3>{pixel[0], pixel[1], pixel[2]}), (std::array<int, 3>{0, 0, 255}));
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "[render] texture textures/missing has no pixels; its sprites draw as "
                         "their colour"}));
}

TEST_F(UiRendererTest, AFontFileThatCannotBeOpenedFallsBackToTheBundledFontWithOneError) {
    foundation::LogTag channel;
    channel.name = std::string(foundation::LogChannel::Render);
    foundation::Log::SetLogTags({channel});
    foundation::Log::SetIsBuild(true);
    std::vector<std::string> errors;
    // Only errors are collected; lines of other levels may appear without failing the test.
    auto previous = PlatformLog::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) {
            errors.emplace_back(line);
        }
    });
    Object& canvas = MakeCanvas("Canvas");
    auto& text = MakeRect("Label", canvas, {300, 60}).AddComponent<Text>();
    text.SetFont("fonts/broken");
    text.SetFontSize(40);
    text.SetText("Jackpot");
    // The shared Render helper is not used here, so the frame has to be run by hand.
    loop.RunFrame();
    OffscreenRenderer offscreen([](render::UiRenderer& ui) {
        ui.SetFontResolver([](const std::string& address) {
            return address == "fonts/broken" ? std::string("/nonexistent/broken.ttf")
                                             : std::string();
        });
    });
    // The same renderer draws twice: a renderer that tried the file again on each pass would log a
    // second error. The picture checked below is from the second pass.
    offscreen.Render();
    const Picture picture = offscreen.Render();
    // Must come before the ASSERT below, which leaves the test on failure and would keep the sink
    // and settings changed for later tests.
    PlatformLog::SetSink(previous);
    foundation::Log::SetLogTags({});
    foundation::Log::SetIsBuild(false);

    ASSERT_EQ(errors.size(), 1u);
    // A result of 0 from rfind means that the line starts with this text. The reason inside the
    // parentheses is left open; only the fixed start and end of the message are compared.
    EXPECT_EQ(errors[0].rfind("[render] font /nonexistent/broken.ttf cannot be opened (", 0), 0u)
        << errors[0];
    EXPECT_NE(errors[0].find("); the bundled font is used"), std::string::npos) << errors[0];
    int lit = 0;
    // Counts pixels with a bright red channel. More than 100 of them are enough to show that
    // glyphs were drawn, without depending on their exact shape.
    for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
        lit += picture.rgba[i] > 128 ? 1 : 0;
    }
    EXPECT_GT(lit, 100) << "the text is drawn with the bundled font";
}

TEST_F(UiRendererTest, AQuarterTurnedLabelDrawsItsLineUpright) {
    // A line of underscores: turned a quarter, its lit pixels stand tall and thin. A plain copy
    // into the turned box's bounds would leave the line lying, squeezed into the box's width.
    Object& canvas = MakeCanvas("Canvas");
    auto& text = MakeRect("Label", canvas, {160, 50}).AddComponent<Text>();
    // Turned, the 160 x 50 rect stands 160 pixels tall, which still fits the screen's 180.
    text.GetTransform().SetLocalEulerAngles({0, 0, 90});
    text.SetFontSize(40);
    text.SetColor({1, 1, 1, 1});
    text.SetText("________");
    const Picture picture = Render();
    // The bounds start inside out, so if no pixel is lit x1 stays at -1, below x0, and the ASSERT
    // after the loop reports it.
    int x0 = kWidth, x1 = -1, y0 = kHeight, y1 = -1;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (PixelAt(picture, x, y)[0] > 128) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    }
    ASSERT_GE(x1, x0) << "the label is drawn";
    // Upright means more than three times as tall as wide. The comparison works on the lit pixels'
    // bounds, not on the label's rect.
    EXPECT_GT(y1 - y0, 3 * (x1 - x0 + 1))
        << "lit x " << x0 << ".." << x1 << ", y " << y0 << ".." << y1;
}

// One renderer is kept through the whole test, because the count is about what it holds from one
// render to the next.
TEST_F(UiRendererTest, UploadsAreKeptWhileASpriteHoldsThePixelsAndDroppedAfter) {
    Object& canvas = MakeCanvas("Canvas");
    Image& a = Place(canvas, "A", {64, 64}, {-40, 0});
    Image& b = Place(canvas, "B", {64, 64}, {40, 0});
    {
        // The block ends this local hold on the texture, so afterwards it is kept alive only
        // through the two sprites. With the variable still in scope, the last count could not show
        // a release.
        const auto texture = Quadrants();
        a.SetSprite(Sprite::Make("a", texture, {0, 0, 8, 8}));
        b.SetSprite(Sprite::Make("b", texture, {8, 8, 8, 8}));
    }
    loop.RunFrame();
    OffscreenRenderer offscreen;
    offscreen.Render();
    EXPECT_EQ(offscreen.UploadedTextures(), 1u) << "one upload for two sprites of one texture";
    // Releases the first sprite, but the second still refers to the same texture, so the upload
    // must survive the next render.
    a.SetSprite(nullptr);
    offscreen.Render();
    EXPECT_EQ(offscreen.UploadedTextures(), 1u) << "B still shows the texture";
    // With the last sprite gone nothing holds the pixels any more, and the next render drops the
    // upload.
    b.SetSprite(nullptr);
    offscreen.Render();
    EXPECT_EQ(offscreen.UploadedTextures(), 0u);
}

TEST_F(UiRendererTest, TheGuiPassPaintsOverTheUiCountingFromTheTop) {
    Object& canvas = MakeCanvas("Canvas");
    Place(canvas, "Backdrop", {kWidth, kHeight}, {}).SetColor({0, 0, 1, 1});
    // The subscription is held in a local so that it is still there when Render runs the callback.
    auto gui = platform::ui::ImmediateGui::Subscribe([] {
        platform::ui::ImmediateGui::DrawBox({10, 20, 30, 40}, {1, 0, 0, 1});
        platform::ui::ImmediateGui::DrawLabel({100, 100, 10, 10}, "wide label\nline two", 20,
                                              {1, 1, 1, 1});
    });
    const Picture picture = Render();
    const auto rgb = [&](int x, int y) {
        const auto p = PixelAt(picture, x, y);
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    // The box covers x 10 to 40 and y 20 to 60 from the top. Counted from the bottom it would span
    // rows 120 to 160, and the first probe would find the blue backdrop.
    EXPECT_EQ(rgb(15, 25), (std::array<int, 3>{255, 0, 0})) << "inside the box";
    EXPECT_EQ(rgb(15, 65), (std::array<int, 3>{0, 0, 255})) << "below the box";
    // The label runs past its 10 x 10 rect, on two lines.
    int lit = 0;
    for (int y = 100; y < 150; ++y) {
        for (int x = 100; x < 200; ++x) {
            // Skips the label's own 10 x 10 rect and counts nearly white pixels outside it. Blue
            // must be high as well as red, and the backdrop has no red, so only label pixels
            // count.
            lit += (x >= 110 || y >= 110) && rgb(x, y)[0] > 200 && rgb(x, y)[2] > 200;
        }
    }
    EXPECT_GT(lit, 20);
}

// The cut comes at the first question mark or hash, so session values and tokens in a URL do not
// reach the label. An address without either stays whole.
TEST(UiRendererUrls, WebViewLabelsDropQueryAndFragment) {
    const struct {
        const char* url;
        const char* label;
    } cases[] = {
        {"https://games.example/slot?session=abc", "https://games.example/slot"},
        {"https://games.example/slot#token=1", "https://games.example/slot"},
        {"https://games.example/slot", "https://games.example/slot"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(render::UiRenderer::WithoutQuery(c.url), c.label) << c.url;
    }
}

TEST_F(UiRendererTest, ACutPictureDrawsOnlyItsSideAndALineDrawsAsAStrip) {
    Object& canvas = MakeCanvas("Canvas");
    // Fills the screen, so any pixel missing from the right half is missing because of the
    // polygon.
    Image& half = Place(canvas, "Half", {320, 180}, {});
    half.SetColor({1, 0, 0, 1});
    // Rect space, centre (0, 0): the left half of the screen only.
    half.GetObject().AddComponent<platform::ui::SpriteClip>().SetPolygon(
        {{-160, -90}, {0, -90}, {0, 90}, {-160, 90}});
    // The rect is just 1 x 1 while the line crosses the whole screen: its shape comes from its
    // points, not from its rect.
    Object& lineObject = MakeRect("Line", canvas, {1, 1});
    auto& line = lineObject.AddComponent<platform::ui::LineRenderer>(2);
    line.SetColors({0, 1, 0, 1}, {0, 1, 0, 1});
    line.SetWidth(10);
    // The frame fits the canvas to the screen first; the points below are converted through the
    // canvas's transform and would be wrong if it changed afterwards.
    loop.RunFrame();
    const auto world = [&](double x, double y) {
        return canvas.GetTransform().TransformPoint({x, y, 0});
    };
    // Positions are given in world space. At 60 units below the centre the line's middle is pixel
    // row 90 + 60 = 150, and its width of 10 covers about rows 145 to 155.
    line.SetPosition(0, world(-160, -60));
    line.SetPosition(1, world(160, -60));
    const Picture picture = Render();
    // The probes keep away from the edges, so exact colours can be expected. The two at row 150
    // show that the line is drawn over the red half and that the image's polygon does not clip it.
    struct Probe {
        int x;
        int y;
        std::array<int, 3> rgb;
    } probes[] = {
        {80, 40, {255, 0, 0}},    // the kept side
        {240, 40, {0, 0, 0}},     // clipped away
        {240, 150, {0, 255, 0}},  // the line, 60 units below the centre
        {80, 150, {0, 255, 0}},
    };
    for (const auto& p : probes) {
        const auto pixel = PixelAt(picture, p.x, p.y);
        EXPECT_EQ((std::array<int, 3>{pixel[0], pixel[1], pixel[2]}), p.rgb) << p.x << "," << p.y;
    }
}

}  // namespace
}  // namespace rendertest
