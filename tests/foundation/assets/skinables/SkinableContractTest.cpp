// The loading contract shared by every skinable: idle, loading, finished; a missing address
// ends finished with the error flag; a component destroyed while its load runs takes nothing
// from the late answer (the content's references go back to zero). Also the colour tolerance
// and the sprite conversion the skinables share.

#include <functional>
#include <string>
#include <vector>

#include "SkinablesTestSupport.h"
#include "foundation/assets/ISkinable.h"
#include "foundation/assets/SkinableAudioInjector.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinablePrefab.h"
#include "foundation/assets/SkinableSpriteSheetAnimator.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/Sprite.h"
#include "platform/content/Texture.h"
#include "platform/device/audio/AudioSource.h"
#include "platform/engine/Template.h"
#include "platform/ui/Image.h"

namespace skinabletest {
namespace {

using foundation::ISkinable;
using platform::engine::Color;

// One row per skinable type. The add function attaches the component, and any component it is
// paired with, to the given object, then returns it as ISkinable so that one loop can test every
// kind. The address is passed in separately from the row so that a test can replace it with one
// that leads nowhere.
struct Kind {
    const char* name;
    std::string address;
    std::function<ISkinable&(Object&, const std::string&)> add;
};

// The field that takes the address differs by class (address, fontAddress, prefabAddress), so each
// row sets its own inside the lambda. The addresses must match the entries that SetUp gives to
// UseContent, otherwise the loading tests would end with the error flag.
std::vector<Kind> Kinds() {
    return {
        {"image", "tests/sprites/coin",
         [](Object& o, const std::string& a) -> ISkinable& {
             auto& c = o.AddComponent<foundation::SkinableImage>();
             c.address = a;
             return c;
         }},
        {"text", "fonts/main-regular",
         [](Object& o, const std::string& a) -> ISkinable& {
             auto& c = o.AddComponent<foundation::SkinableText>();
             c.fontAddress = a;
             return c;
         }},
        {"animator", "tests/sheets/coins",
         [](Object& o, const std::string& a) -> ISkinable& {
             // The Image goes on first, so it is already on the object when the animator is added;
             // the audio row does the same with its AudioSource.
             o.AddComponent<platform::ui::Image>();
             auto& c = o.AddComponent<foundation::SkinableSpriteSheetAnimator>();
             c.address = a;
             return c;
         }},
        {"template", "tests/prefabs/token",
         [](Object& o, const std::string& a) -> ISkinable& {
             auto& c = o.AddComponent<foundation::SkinablePrefab>();
             c.prefabAddress = a;
             return c;
         }},
        {"audio", "tests/audio/click",
         [](Object& o, const std::string& a) -> ISkinable& {
             o.AddComponent<platform::device::AudioSource>();
             auto& c = o.AddComponent<foundation::SkinableAudioInjector>();
             c.address = a;
             return c;
         }},
    };
}

class SkinableContractTest : public SkinablesTest {
protected:
    void SetUp() override {
        SkinablesTest::SetUp();
        // Two names are in play: the content address tests/prefabs/token leads to an
        // ObjectTemplate entry, and that entry names the builder tests/skinables/token registered
        // here. Both strings must stay in step for the template row to instantiate.
        platform::engine::TemplateRegistry::Register(
            "tests/skinables/token", [](Object& root) { Object::Create("Face", &root); });
        UseContent({
            {"tests/sprites/coin", "Sprite", "coin.png"},
            {"fonts/main-regular", "Font", "main-regular.json", FontBody("Main")},
            {"tests/sheets/coins", "Sprite", "coins.json", SheetBody({"c_1", "c_2"})},
            {"tests/prefabs/token", "ObjectTemplate", "tests/skinables/token"},
            {"tests/audio/click", "AudioClip", "click.json", R"({"length": 0.5})"},
        });
    }
    void TearDown() override {
        // The base fixture is torn down while the builder is still registered. The registry is
        // reached through static calls, so without the Unregister the entry would carry over into
        // later tests.
        SkinablesTest::TearDown();
        platform::engine::TemplateRegistry::Unregister("tests/skinables/token");
    }
};

TEST_F(SkinableContractTest, LoadGoesFromIdleThroughLoadingToFinished) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        Object& host = Object::Create(kind.name);
        ISkinable& skinable = kind.add(host, kind.address);
        // Adding the component and setting its address starts nothing by itself; both flags stay
        // false until the loop runs a frame.
        EXPECT_FALSE(skinable.IsLoading());
        EXPECT_FALSE(skinable.HasFinishedLoading());

        loop.RunFrame();  // the first run starts the load
        EXPECT_TRUE(skinable.IsLoading());
        EXPECT_FALSE(skinable.HasFinishedLoading());

        ASSERT_TRUE(RunUntil([&] { return skinable.HasFinishedLoading(); }));
        EXPECT_FALSE(skinable.IsLoading());
        EXPECT_FALSE(skinable.HasErrorLoading());
        EXPECT_TRUE(skinable.IsSkinned());
        // Each round ends with a count of zero, so a count above zero here can only come from the
        // kind being tested.
        EXPECT_GT(content->LoadedAssetCount(), 0u);

        // Release is called while the host still exists, which shows that it gives the content
        // back without help from destruction. The count is read after one more frame, so work left
        // to that frame is included.
        skinable.Release();
        loop.RunFrame();
        EXPECT_EQ(content->LoadedAssetCount(), 0u);
        Object::DestroyImmediate(host);
    }
    // The log is not emptied between rounds, so this one check covers a normal load and release of
    // all the kinds.
    EXPECT_TRUE(Texts(LogLevel::Warning).empty());
}

TEST_F(SkinableContractTest, MissingAddressEndsFinishedWithTheErrorFlag) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        Object& host = Object::Create(kind.name);
        // The row's own address is ignored in favour of one that UseContent does not list. A
        // failed load must still reach the finished state, or callers waiting for it would never
        // go on.
        ISkinable& skinable = kind.add(host, "tests/nothing/here");
        ASSERT_TRUE(RunUntil([&] { return skinable.HasFinishedLoading(); }));
        EXPECT_FALSE(skinable.IsLoading());
        EXPECT_TRUE(skinable.HasErrorLoading());
        EXPECT_FALSE(skinable.IsSkinned());
        EXPECT_EQ(content->LoadedAssetCount(), 0u);
        Object::DestroyImmediate(host);
    }
}

TEST_F(SkinableContractTest, SecondLoadWhileOneRunsIsRefusedWithAWarning) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        // The log is emptied in each round because the same warning is expected for every kind.
        // Without this the count would be 2 in the second round instead of 1.
        log.Take();
        Object& host = Object::Create(kind.name);
        ISkinable& skinable = kind.add(host, kind.address);
        loop.RunFrame();
        ASSERT_TRUE(skinable.IsLoading());
        auto refused = skinable.SetSkinAsync(true);
        // The refused call returns a task that is already complete, so awaiting it does not wait
        // for the running load. That first load goes on undisturbed and ends without an error.
        EXPECT_TRUE(refused.IsCompleted());
        EXPECT_EQ(CountLogged(LogLevel::Warning,
                              "You are trying to set the skin of an already loading Skinable."),
                  1);
        ASSERT_TRUE(RunUntil([&] { return skinable.HasFinishedLoading(); }));
        EXPECT_FALSE(skinable.HasErrorLoading());
        Object::DestroyImmediate(host);
        loop.RunFrame();
    }
}

TEST_F(SkinableContractTest, DestroyedBeforeTheAnswerTakesNothingFromIt) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        log.Take();
        Object& host = Object::Create(kind.name);
        ISkinable& skinable = kind.add(host, kind.address);
        // The template holder waits a moment before it instantiates; catch it in flight.
        auto* holder = dynamic_cast<foundation::SkinablePrefab*>(&skinable);
        // For kinds other than the template holder the cast gives null, so the condition is just
        // IsLoading. For the holder it also waits for a valid handle, so the host is destroyed
        // after the request was made but before the instance exists.
        ASSERT_TRUE(RunUntil(
            [&] { return skinable.IsLoading() && (!holder || holder->Handle().IsValid()); }));
        // From here on skinable and holder refer to a destroyed component, so the checks below
        // read only the content, the scene and the log.
        Object::DestroyImmediate(host);

        // One second of loop time lets the late answer arrive, so the zero count means it was
        // given back and not merely still pending.
        loop.RunFor(1.0);
        EXPECT_EQ(content->LoadedAssetCount(), 0u);
        auto& scene = loop.Scenes().ActiveScene();
        EXPECT_EQ(scene.RootCount(), 0u) << "nothing instantiated at the root";
        EXPECT_TRUE(Texts(LogLevel::Warning).empty());
        EXPECT_TRUE(Texts(LogLevel::Error).empty());
    }
}

TEST(SkinableColors, EqualWithinTheEngineTolerance) {
    struct Case {
        Color a;
        Color b;
        bool equal;
    };
    // The compared value is the sum of the squared differences of all four channels, and it must
    // be strictly below 1e-10. In the last row only blue differs, by 0.001, which gives 1e-6 and
    // is far too much.
    const Case cases[] = {
        {{0, 0, 0, 0}, {0, 0, 0, 0}, true},
        {{0, 0, 0, 0}, {0, 0, 0, 5e-6}, true},            // 2.5e-11 squared distance
        {{0, 0, 0, 0}, {5e-6, 5e-6, 5e-6, 5e-6}, false},  // 1e-10
        {{0, 0, 0, 0}, {0, 0, 0, 1e-5}, false},           // 1e-10 is not below the tolerance
        {{1, 1, 1, 1}, {1, 1, 1, 1}, true},
        {{1, 0.5, 0, 1}, {1, 0.5, 0.001, 1}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(foundation::Skinables::ColorsEqual(c.a, c.b), c.equal)
            << c.b.r << " " << c.b.g << " " << c.b.b << " " << c.b.a;
    }
    EXPECT_EQ(foundation::Skinables::BackupColor({0, 0, 0, 0}), (Color{1, 1, 1, 1}));
    // An alpha of 1e-6 gives a squared distance of 1e-12 from the all-zero colour, which is within
    // the tolerance, so it counts as hidden and becomes white. A colour clearly different from
    // zero comes back unchanged.
    EXPECT_EQ(foundation::Skinables::BackupColor({0, 0, 0, 1e-6}), (Color{1, 1, 1, 1}));
    EXPECT_EQ(foundation::Skinables::BackupColor({0.2, 0.3, 0.4, 0.5}),
              (Color{0.2, 0.3, 0.4, 0.5}));
}

TEST(SkinableSprites, UiSpriteKeepsNameSizePivotAndPixelsWithTheRectFromTheBottom) {
    // The buffer holds four bytes for each of the 16 by 8 pixels, 512 in all.
    auto texture = std::make_shared<const platform::content::Texture>(
        "sheet", 16, 8, std::vector<std::uint8_t>(16 * 8 * 4), platform::content::ImageFormat::Png);
    platform::content::Sprite sprite("chip-blue", texture, {8, 2, 4, 3}, {0.5, 0});
    auto ui = foundation::Skinables::ToUiSprite(sprite);
    EXPECT_EQ(ui->name, "chip-blue");
    EXPECT_EQ(ui->texture, "sheet");
    EXPECT_EQ(ui->textureWidth, 16);
    EXPECT_EQ(ui->textureHeight, 8);
    // The vertical origin moves from the top edge to the bottom: texture height 8, minus top
    // offset 2, minus sprite height 3, gives y = 3. The x position and the size do not change.
    EXPECT_EQ(ui->rect, (platform::ui::Rect{8, 3, 4, 3}));  // rows 2..4 from the top
    EXPECT_EQ(ui->pivot, (platform::engine::Vector2{0.5, 0}));
    EXPECT_EQ(ui->pixels, texture);  // a shown sprite keeps its pixels
}

}  // namespace
}  // namespace skinabletest
