#include "UiFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace uitest {
namespace {

using TextTest = UiTest;

// A tag with an unknown name, a bad value or no closing bracket stays as text. Each tag is judged
// alone: the bad colour's opening tag is kept, yet its closing tag is known and removed. Line
// break tags and CR LF both become one newline, and a sprite leaves no text.
TEST(RichTextTest, StripRemovesKnownTagsAndKeepsTheRest) {
    struct Case {
        const char* input;
        const char* plain;
    };
    const Case cases[] = {
        {"<b>Win</b> big", "Win big"},
        {"<i>a</i><color=#FFD700>1,000</color>", "a1,000"},
        {"<color=#FF000080>half</color> <color=red>red</color>", "half red"},
        {"<nobr>10 000</nobr> coins", "10 000 coins"},
        {"<s>4,99 € </s>3,99 €", "4,99 € 3,99 €"},
        {"<size=50%>small</size><size=20>abs</size>", "smallabs"},
        {"up<voffset=0.5em>high</voffset>", "uphigh"},
        {"chips <sprite=\"icons\" name=\"chip\"> x2", "chips  x2"},
        {"line<br>break\nagain", "line\nbreak\nagain"},
        {"a < b and <unknown>tag</unknown>", "a < b and <unknown>tag</unknown>"},
        {"<color=#GG0000>bad colour</color>", "<color=#GG0000>bad colour"},
        {"<B>caps</B>", "caps"},
        {"Grüße 😀", "Grüße 😀"},
        {"<<b>>bold</b>", "<>bold"},
        {"a<b<c>d", "a<b<c>d"},
        {"tail<br", "tail<br"},
        {"a\r\nb<br><sprite name=\"s\">", "a\nb\n"},
        {"<size=50%><<color=red>x</color>", "<x"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RichText::Strip(c.input), c.plain) << c.input;
        // The plain text is read without glyphs; it must be the glyphs' text.
        EXPECT_EQ(RichText::PlainOf(RichText::Parse(c.input)), c.plain) << c.input;
    }
}

TEST(RichTextTest, GlyphsCarryTheirStyle) {
    const auto glyphs =
        RichText::Parse("<b><color=#00FF00>g</color></b><size=50%>s</size><sprite name=\"star\">");
    // The sprite is a glyph of its own beside the two letters. The assertion stops the test here,
    // before a shorter list is indexed.
    ASSERT_EQ(glyphs.size(), 3u);
    EXPECT_TRUE(glyphs[0].bold);
    ASSERT_TRUE(glyphs[0].color.has_value());
    // Six colour digits leave alpha at 1.
    EXPECT_EQ(*glyphs[0].color, (Color{0, 1, 0, 1}));
    EXPECT_FALSE(glyphs[1].bold);
    EXPECT_FALSE(glyphs[1].color.has_value());
    // The size is kept as 50 % and resolved against the font size given, so 40 yields 20.
    EXPECT_EQ(glyphs[1].size.Resolve(40), 20);
    EXPECT_EQ(glyphs[2].kind, TextGlyph::Kind::Sprite);
    EXPECT_EQ(glyphs[2].spriteName, "star");
    EXPECT_EQ(glyphs[2].spriteAtlas, "");

    const auto struck = RichText::Parse("<s>a</s>b");
    ASSERT_EQ(struck.size(), 2u);
    EXPECT_TRUE(struck[0].strikethrough);
    EXPECT_FALSE(struck[1].strikethrough);

    // With rich text off, tags are ordinary characters.
    const auto literal = RichText::Parse("<b>x</b>", false);
    EXPECT_EQ(RichText::PlainOf(literal), "<b>x</b>");
}

TEST_F(TextTest, MeasuredSizeFollowsTheFixedMetric) {
    struct Case {
        const char* text;
        double fontSize;
        Vector2 size;
    };
    // "Hello" at 40 is 5 x 20 = 100 by 1.2 x 40 = 48. In the mixed line a is 5 and b at 200 % is
    // 10 wide, and the taller glyph sets the height: 1.2 x 20 = 24. A trailing newline adds an
    // empty line, while empty text has no height.
    const Case cases[] = {
        {"", 40, {0, 0}},
        {"Hello", 40, {100, 48}},
        {"<b>Big</b> win", 40, {140, 48}},
        {"two\nlines!", 20, {60, 48}},
        {"a<size=200%>b</size>", 10, {15, 24}},
        {"<sprite name=\"chip\">x", 20, {30, 24}},
        {"end\n", 10, {15, 24}},
    };
    // Wide enough that none of the cases wraps.
    Object& label = MakeRect("Label", MakeCanvas("Canvas"), {1000, 1000});
    auto& text = label.AddComponent<Text>();
    for (const auto& c : cases) {
        text.SetFontSize(c.fontSize);
        text.SetText(c.text);
        ExpectVector(text.MeasuredSize(), c.size, c.text);
    }
}

TEST_F(TextTest, WrappingBreaksAtSpacesAndKeepsNoBreakRunsTogether) {
    struct Case {
        const char* text;
        double width;
        std::vector<std::string> lines;
    };
    // "aaaa bbbb" is nine characters, so 90 units: it fits a width of exactly 90 but not 89. The
    // space at a break is dropped. A word longer than the line is cut at the width, unless it is
    // in nobr, which then runs over; a space inside nobr is no place to break.
    const Case cases[] = {
        {"aaaa bbbb cccc", 100, {"aaaa bbbb", "cccc"}},
        {"aaaa bbbb cccc", 90, {"aaaa bbbb", "cccc"}},
        {"aaaa bbbb cccc", 89, {"aaaa", "bbbb", "cccc"}},
        {"abcdefghijkl", 50, {"abcde", "fghij", "kl"}},
        {"<nobr>abcdefghijkl</nobr>", 50, {"abcdefghijkl"}},
        {"pay <nobr>10 000</nobr>", 60, {"pay", "10 000"}},
        {"a\n\nb", 100, {"a", "", "b"}},
    };
    Object& label = MakeRect("Label", MakeCanvas("Canvas"), {100, 500});
    auto& text = label.AddComponent<Text>();
    text.SetFontSize(20);  // 10 units per character
    for (const auto& c : cases) {
        RT(label).SetSizeDelta({c.width, 500});
        text.SetText(c.text);
        EXPECT_EQ(text.Lines(), c.lines) << c.text << " in " << c.width;
    }
    text.SetWordWrapping(false);
    text.SetText("aaaa bbbb cccc");
    EXPECT_EQ(text.Lines().size(), 1u);
    // All 14 characters at 10 units, although the label is just 100 wide.
    EXPECT_EQ(text.PreferredWidth(), 140);
}

TEST_F(TextTest, AutoSizePicksTheLargestWholeSizeThatFits) {
    Object& label = MakeRect("Label", MakeCanvas("Canvas"), {100, 30});
    auto& text = label.AddComponent<Text>();
    text.SetWordWrapping(false);
    text.SetAutoSize(true);
    text.SetFontSizeMin(10);
    text.SetFontSizeMax(40);
    // One size up, 26 would need 104 x 31.2 and miss both limits.
    text.SetText("12345678");  // 4 x size wide: fits at 25 (100 wide, 30 high)
    EXPECT_EQ(text.ComputedFontSize(), 25);
    // 25 characters are 12.5 x size wide, so 100 allows 8. The minimum of 10 wins and the text
    // runs over.
    text.SetText("1234567890123456789012345");  // needs 8: below the minimum
    EXPECT_EQ(text.ComputedFontSize(), 10);
    text.SetText("1");
    EXPECT_EQ(text.ComputedFontSize(), 25) << "limited by the height: 1.2 x 25 = 30";
    text.SetAutoSize(false);
    // With automatic sizing off the label's own font size counts again, which this test never set.
    EXPECT_EQ(text.ComputedFontSize(), 36);
}

TEST_F(TextTest, ImageSizesComeFromItsSprite) {
    Object& icon = MakeRect("Icon", MakeCanvas("Canvas"), {10, 10});
    auto& image = icon.AddComponent<Image>();
    EXPECT_EQ(LayoutUtility::GetPreferredWidth(RT(icon)), 0);
    image.SetNativeSize();
    EXPECT_EQ(RT(icon).GetRect().width, 10) << "no sprite: nothing";

    // The sprite is a 128 x 64 part of a 512 x 512 texture, and its size comes from that part and
    // not from the texture.
    image.SetSprite(Sprite::Make("chip", "textures/chips", 512, 512, {0, 0, 128, 64},
                                 {.left = 10, .bottom = 4, .right = 12, .top = 6}));
    image.SetNativeSize();
    ExpectVector(RT(icon).GetRect().Size(), {128, 64}, "native size");
    EXPECT_EQ(LayoutUtility::GetPreferredWidth(RT(icon)), 128);
    image.SetType(ImageType::Sliced);
    // A sliced image can shrink to its borders, so the preferred size is their sum: 10 + 12 = 22
    // wide and 4 + 6 = 10 high.
    EXPECT_EQ(LayoutUtility::GetPreferredWidth(RT(icon)), 22);
    EXPECT_EQ(LayoutUtility::GetPreferredHeight(RT(icon)), 10);

    image.SetType(ImageType::Filled);
    // Fill amounts above 1 are held to 1.
    image.SetFillAmount(1.5);
    EXPECT_EQ(image.FillAmount(), 1);
    RT(icon).SetSizeDelta({200, 200});
    image.SetPreserveAspect(true);
    // The sprite's 2:1 shape fills the width of 200 and takes a height of 100, centred in the
    // rect, hence y = -50.
    ExpectRect(image.DrawingRect(), {-100, -50, 200, 100}, "fitted 2:1 inside 200 x 200");
}

TEST_F(TextTest, GraphicsCountRedrawsAndCarryMaterials) {
    Object& o = MakeRect("Glow", MakeCanvas("Canvas"), {10, 10});
    auto& image = o.AddComponent<Image>();
    const auto before = image.Version();
    image.SetColor({1, 0, 0, 0.5});
    // Only the growth is checked, so a change may raise the version by more than one.
    EXPECT_GT(image.Version(), before);
    const auto same = image.Version();
    image.SetColor({1, 0, 0, 0.5});
    EXPECT_EQ(image.Version(), same) << "no change, no redraw";

    auto material = std::make_shared<Material>("UI/Glow");
    material->SetFloat("_Intensity", 0.8);
    material->SetTexture("_Mask", "textures/mask");
    image.SetMaterial(material);
    EXPECT_EQ(image.GetMaterial()->GetFloat("_Intensity"), 0.8);
    // Reading a value that was never set gives 0.
    EXPECT_EQ(image.GetMaterial()->GetFloat("_Missing"), 0);
    EXPECT_EQ(image.GetMaterial()->GetTexture("_Mask"), "textures/mask");
    EXPECT_EQ(image.EffectiveAlpha(), 0.5);
    image.SetAlpha(0.25);
    EXPECT_EQ(image.GetColor(), (Color{1, 0, 0, 0.25})) << "red, green and blue kept";
}

}  // namespace
}  // namespace uitest
