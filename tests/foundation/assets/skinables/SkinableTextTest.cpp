// Skinable texts: the font, the colour (skin colours, the custom colour, gradients) and the
// font material (the font's own, derived materials shared through the lookup).

#include <memory>
#include <string>
#include <vector>

#include "SkinablesTestSupport.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/Font.h"
#include "platform/content/Material.h"
#include "platform/ui/Material.h"

namespace skinabletest {
namespace {

using foundation::SkinableText;
using foundation::SkinColor;
using platform::engine::Color;

// Runs texts on a small content root with two fonts, a gradient colour, a plain colour and one
// material template. A test sets a text's addresses first and then steps the loop through Finish;
// MakeText runs no frame, so fields written in between still reach the first load.
class SkinableTextTest : public SkinablesTest {
protected:
    void SetUp() override {
        SkinablesTest::SetUp();
        // The materials derived for fonts sit in a static lookup that outlives a text and its
        // Release. Entries from an earlier test would spoil the lookup sizes counted below, so it
        // is emptied on both sides of a test.
        SkinableText::ClearTempFontShaders();
        UseContent({
            {"fonts/main-regular", "Font", "main-regular.json", FontBody("Main")},
            {"fonts/main-bold", "Font", "main-bold.json", FontBody("MainBold")},
            {"colors/gold", "Color", "gold.json", ColorBody("#FFD700", true)},
            {"colors/plain", "Color", "plain.json", ColorBody("#00FF0080")},
            {"fonts/materials/glow", "Material", "glow.json",
             R"({"shader": "UI/Glow", "properties": {"_GlowPower": 0.5, "_Mode": "additive",
                 "_GlowColor": "#FFCC00"}})"},
        });
    }
    void TearDown() override {
        SkinableText::ClearTempFontShaders();
        SkinablesTest::TearDown();
    }

    SkinableText& MakeText(const std::string& colorAddress = {},
                           const std::string& materialAddress = {}) {
        Object& object = Object::Create("Label");
        auto& text = object.AddComponent<SkinableText>();
        text.colorAddress = colorAddress;
        text.materialAddress = materialAddress;
        // A colour that none of the content files has, so a load that leaves the colour alone can
        // be told from one that writes its own.
        text.SetColor({0.1, 0.2, 0.3, 0.4});
        return text;
    }
    // The assertion returns from this helper and not from the test that called it, so after a
    // timeout the caller goes on with a text that is still loading.
    void Finish(SkinableText& text) {
        ASSERT_TRUE(RunUntil([&] { return text.HasFinishedLoading(); }));
    }
};

// fontAddress keeps its default here, which the first serialized address shows to be
// fonts/main-regular.
TEST_F(SkinableTextTest, WithoutAddressesItLoadsTheMainFontWithItsOwnMaterial) {
    auto& text = MakeText();
    Finish(text);
    EXPECT_EQ(text.Font(), "fonts/main-regular");
    ASSERT_NE(text.FontAsset(), nullptr);
    EXPECT_EQ(text.FontAsset()->Family(), "Main");
    EXPECT_EQ(text.GetColor(), (Color{0.1, 0.2, 0.3, 0.4}));
    ASSERT_NE(text.GetMaterial(), nullptr);
    // The same pointer, not just an equal material: without a material address nothing is derived.
    EXPECT_EQ(text.GetMaterial(), text.FontOwnMaterial());
    EXPECT_EQ(text.GetMaterial()->ShaderName(), "UI/Default Font");
    EXPECT_EQ(text.GetMaterial()->GetTexture("_MainTex"), "Main.ttf");
    EXPECT_FALSE(text.HasErrorLoading());
    EXPECT_TRUE(text.IsSkinned());
    EXPECT_EQ(text.SerializedAddresses(), (std::vector<std::string>{"fonts/main-regular", "", ""}));
}

TEST_F(SkinableTextTest, MissingFontFallsBackToTheDefaultFontAndFinishesWithTheFlag) {
    // One address is absent from the index, the other is empty. Both have to finish with the flag
    // set; a text that kept waiting would run into the timeout in Finish.
    for (const std::string address : {"fonts/none", ""}) {
        SCOPED_TRACE(address);
        auto& text = MakeText("colors/plain");
        text.fontAddress = address;
        Finish(text);
        EXPECT_TRUE(text.HasErrorLoading());
        EXPECT_EQ(text.Font(), "");
        EXPECT_EQ(text.GetMaterial(), nullptr);
        // The file has #00FF0080, and 0x80 is 128 of 255.
        EXPECT_EQ(text.GetColor(), (Color{0, 1, 0, 128 / 255.0})) << "the colour still applies";
    }
}

TEST_F(SkinableTextTest, ColourSources) {
    struct Case {
        const char* name;
        std::string colorAddress;
        std::shared_ptr<const SkinColor> custom;
        Color expected;
        bool gradient;
    };
    const Color before{0.1, 0.2, 0.3, 0.4};
    const auto customRed = std::make_shared<const SkinColor>("red", Color{1, 0, 0, 1}, false,
                                                             platform::content::ColorGradient{});
    // The cases that find no colour expect the one set in MakeText: no address, Custom without a
    // colour, and an address missing from the index. The gold case comes from #FFD700, where green
    // 0xD7 is 215.
    const Case cases[] = {
        {"no colour address", "", nullptr, before, false},
        {"custom without a colour", "Custom", nullptr, before, false},
        {"custom colour", "Custom", customRed, {1, 0, 0, 1}, false},
        {"skin colour with alpha", "colors/plain", nullptr, {0, 1, 0, 128 / 255.0}, false},
        {"gradient colour", "colors/gold", nullptr, {1, 215 / 255.0, 0, 1}, true},
        {"missing colour", "colors/none", nullptr, before, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& text = MakeText(c.colorAddress);
        text.customColor = c.custom;
        Finish(text);
        EXPECT_EQ(text.GetColor(), c.expected);
        EXPECT_EQ(text.GetColorGradient().has_value(), c.gradient);
        EXPECT_FALSE(text.HasErrorLoading()) << "a colour never counts as an error";
    }
}

TEST_F(SkinableTextTest, PlainColourAfterAGradientSwitchesTheGradientOff) {
    auto& text = MakeText("colors/gold");
    Finish(text);
    ASSERT_TRUE(text.GetColorGradient().has_value());
    // ColorBody writes fixed corners for a gradient: red at the top left, white at the bottom
    // right.
    EXPECT_EQ(text.GetColorGradient()->topLeft, (Color{1, 0, 0, 1}));
    EXPECT_EQ(text.GetColorGradient()->bottomRight, (Color{1, 1, 1, 1}));
    EXPECT_TRUE(text.IsSkinned());

    text.SetColorAddress("colors/plain");
    Finish(text);
    EXPECT_FALSE(text.GetColorGradient().has_value());
    EXPECT_EQ(text.GetColor(), (Color{0, 1, 0, 128 / 255.0}));
}

TEST_F(SkinableTextTest, CustomColourChangesOnlyTheColour) {
    auto& text = MakeText("Custom");
    Finish(text);
    // Handles add up from load to load, so a reload caused by SetCustomColor would raise this
    // count.
    const auto handles = text.AddressableHandles().size();
    text.SetCustomColor(std::make_shared<const SkinColor>("blue", Color{0, 0, 1, 1}, false,
                                                          platform::content::ColorGradient{}));
    // No frame runs between the setter and this check: the colour is applied inside the call.
    EXPECT_EQ(text.GetColor(), (Color{0, 0, 1, 1}));
    EXPECT_TRUE(text.HasFinishedLoading());
    EXPECT_FALSE(text.IsLoading());
    EXPECT_EQ(text.AddressableHandles().size(), handles) << "no font reload";
}

TEST_F(SkinableTextTest, DerivedMaterialsAreSharedPerFontAndTemplate) {
    auto& first = MakeText({}, "fonts/materials/glow");
    auto& second = MakeText({}, "fonts/materials/glow");
    auto& bold = MakeText({}, "fonts/materials/glow");
    // Still before the first frame, so the first load already asks for the bold font.
    bold.fontAddress = "fonts/main-bold";
    Finish(first);
    Finish(second);
    Finish(bold);

    ASSERT_NE(first.GetMaterial(), nullptr);
    EXPECT_EQ(first.GetMaterial(), second.GetMaterial());
    EXPECT_NE(first.GetMaterial(), bold.GetMaterial());
    // Three texts but two entries, one per font for the same template; the first two texts share
    // theirs.
    EXPECT_EQ(SkinableText::FontLookup().size(), 2u);

    const auto& derived = *first.GetMaterial();
    EXPECT_EQ(derived.ShaderName(), "UI/Glow");
    EXPECT_EQ(derived.GetFloat("_GlowPower"), 0.5);
    // A string property that is not a colour reads back through GetTexture.
    EXPECT_EQ(derived.GetTexture("_Mode"), "additive");
    // The template sets no _MainTex, so the derived material has to take it from the font.
    EXPECT_EQ(derived.GetTexture("_MainTex"), "Main.ttf") << "the font's atlas";
    EXPECT_EQ(bold.GetMaterial()->GetTexture("_MainTex"), "MainBold.ttf");
    EXPECT_NE(first.GetMaterial(), first.FontOwnMaterial());
    EXPECT_TRUE(first.IsSkinned());
}

TEST_F(SkinableTextTest, MaterialChoices) {
    auto templ = std::make_shared<const platform::content::Material>(
        "outline", "UI/Outline",
        std::map<std::string, platform::content::MaterialValue, std::less<>>{{"_Width", 2.0}});
    struct Case {
        const char* name;
        std::string materialAddress;
        bool own;
        std::string shader;
    };
    const Case cases[] = {
        {"empty", "", true, "UI/Default Font"},
        {"default", "Default", true, "UI/Default Font"},
        {"custom", "Custom", false, "UI/Outline"},
        {"missing", "fonts/materials/none", true, "UI/Default Font"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& text = MakeText({}, c.materialAddress);
        // Set in all cases, though only the address Custom may use it; the other cases show that
        // the template is ignored there.
        text.customMaterial = templ;
        Finish(text);
        ASSERT_NE(text.GetMaterial(), nullptr);
        EXPECT_EQ(text.GetMaterial() == text.FontOwnMaterial(), c.own);
        EXPECT_EQ(text.GetMaterial()->ShaderName(), c.shader);
        EXPECT_FALSE(text.HasErrorLoading());
    }

    // Clearing a closing scene's custom material puts the font's own one back.
    auto& text = MakeText({}, "Custom");
    text.customMaterial = templ;
    Finish(text);
    // No frame runs after this call, so the switch back happens inside it.
    text.SetCustomMaterial(nullptr);
    EXPECT_EQ(text.GetMaterial(), text.FontOwnMaterial());
}

TEST_F(SkinableTextTest, ReleaseGivesBackFontColourAndMaterialOfEveryLoad) {
    auto& text = MakeText("colors/gold", "fonts/materials/glow");
    Finish(text);
    text.SetFontAddress("fonts/main-bold");
    Finish(text);
    // Two loads of font, colour and material make six: the handles of the first load stay next to
    // the new ones until Release.
    EXPECT_EQ(text.AddressableHandles().size(), 6u);
    text.Release();
    EXPECT_EQ(content->LoadedAssetCount(), 0u);
    // The template was combined with the regular font and then with the bold one. Giving back the
    // handles does not touch these entries, which is why the fixture clears them itself.
    EXPECT_EQ(SkinableText::FontLookup().size(), 2u) << "derived materials stay";
}

// Hashing needs neither content nor a loop, hence no fixture. The result is 32 lowercase hex
// digits; upper case would fail the comparison.
TEST(SkinableTextHash, Md5OfTheUtf8Bytes) {
    EXPECT_EQ(SkinableText::GetMD5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(SkinableText::GetMD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
}  // namespace skinabletest
