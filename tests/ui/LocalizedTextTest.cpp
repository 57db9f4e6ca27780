// The localised texts and images with a running localisation manager: the first draw when the
// text wakes, prefix and suffix, slug changes, replacements (added, replaced, from the scene),
// several texts on one object, redraws at every language change, the escape table, a missing
// Text, and the language variant of an image.

#include "ui/LocalizedText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreTestSupport.h"
#include "core/config/Config.h"
#include "core/l10n/L10nFixture.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/assets/internal/AssetLayerReset.h"
#include "platform/device/locale/CultureInfo.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/LocalizedImage.h"
#include "ui/LocalizedTextReplacement.h"

namespace {

using core::l10n::LocalizationManager;
using core::l10n::TextReplacement;
using platform::engine::LogLevel;
using ui::LocalizedText;
namespace engine = platform::engine;

// A section name and a key join with a dot to make a slug, so `goodbye` under `[lobby]` is looked
// up as "lobby.goodbye". The `\\n` in `welcome` puts a backslash and an n into the mapping, and
// the label is expected to show a real line break there. Names in braces are placeholders; one
// without a replacement stays visible with its braces, which many checks below rely on.
constexpr const char* kTexts =
    "[lobby]\n"
    "welcome = Hello {name}\\nwelcome\n"
    "goodbye = Bye {name}\n"
    "bonus = {amount} chips for {name}\n"
    "play = Play at {casino}\n";

class LocalizedTextTest : public ::testing::Test {
protected:
    // The mapping and the locale must be set before Load, and Load must run before a text wakes,
    // because waking already draws. Taking the log at the end drops the lines of start-up, so the
    // exact error lists in the tests hold only what the test itself caused.
    LocalizedTextTest() {
        app.textMapping = kTexts;
        app.userLocale = "en_GB";
        app.Load();
        log.Take();
    }

    // An inactive object with a Text and LocalizedTexts of these slugs; `configure` sets the
    // scene's fields; then the object wakes.
    LocalizedText& MakeText(
        std::vector<std::string> slugs,
        const std::function<void(LocalizedText&, std::size_t)>& configure = {}) {
        // The object is made inactive first so that adding components does not wake them.
        // Otherwise a text would draw before its slug, prefix and suffix were filled in.
        auto& object = app.scene->CreateObject("Label");
        object.SetActive(false);
        label = &object.AddComponent<platform::ui::Text>();
        // This marker tells "nothing was drawn" apart from "an empty text was drawn".
        label->SetText("from the scene");
        LocalizedText* first = nullptr;
        for (std::size_t i = 0; i < slugs.size(); ++i) {
            auto& text = object.AddComponent<LocalizedText>();
            text.translationSlug = slugs[i];
            // The default `configure` is an empty function, and calling an empty std::function
            // throws, hence the test before the call.
            if (configure) {
                configure(text, i);
            }
            // Keeps the first component for the return value. At least one slug must be given,
            // even if it is "", because the pointer is dereferenced below.
            first = first ? first : &text;
        }
        // All components wake here, with the Text and every sibling already on the object. The
        // texts with several lines depend on that.
        object.SetActive(true);
        return *first;
    }

    // Declaration order matters: the loop is built on the clock and the app on the loop, and
    // members are destroyed in reverse. The log comes first, so it captures while the others are
    // built and torn down.
    coretest::LogCapture log;
    coretest::DeviceOverride device;
    engine::ManualClock clock;
    engine::Loop loop{clock};
    l10ntest::L10nApp app{loop};
    // The Text of the object made last, set by MakeText or by the test itself. The object owns it;
    // this is only a way to look at what is shown.
    platform::ui::Text* label = nullptr;
};

TEST_F(LocalizedTextTest, DrawsWhenItWakesBetweenPrefixAndSuffix) {
    auto& text = MakeText({"lobby.goodbye"}, [](LocalizedText& t, std::size_t) {
        t.prefix = "<b>";
        t.suffix = "!";
    });
    // No replacement was given, so `{name}` is shown as it stands in the mapping.
    EXPECT_EQ(label->GetText(), "<b>Bye {name}!");
    EXPECT_EQ(text.InternalText(), "<b>Bye {name}!");
    ASSERT_TRUE(text.Translation().has_value());
    EXPECT_EQ(text.Translation()->Slug(), "lobby.goodbye");
    // The setters redraw without a frame being run. The prefix given before waking is kept, and
    // the new suffix is still there when the prefix is emptied next.
    text.SetSuffix("?");
    EXPECT_EQ(label->GetText(), "<b>Bye {name}?");
    text.SetPrefix("");
    EXPECT_EQ(text.Text(), "Bye {name}?");
}

TEST_F(LocalizedTextTest, SlugChangesRedrawAtOnce) {
    auto& text = MakeText({""});
    EXPECT_EQ(label->GetText(), "from the scene");  // an empty slug keeps the scene's text
    text.SetTranslationSlug("lobby.goodbye");
    EXPECT_EQ(text.TranslationSlug(), "lobby.goodbye");
    EXPECT_EQ(label->GetText(), "Bye {name}");
    text.SetTranslationSlug("lobby.welcome");
    EXPECT_EQ(label->GetText(), "Hello {name}\nwelcome");
}

// Waking with an empty slug leaves the label alone, but the redraw at a language change does not
// skip it: the translation counts as empty and what remains is "[" + "" + "]".
TEST_F(LocalizedTextTest, AnEmptySlugShowsPrefixAndSuffixAtTheNextLanguageChange) {
    MakeText({""}, [](LocalizedText& t, std::size_t) {
        t.prefix = "[";
        t.suffix = "]";
    });
    EXPECT_EQ(label->GetText(), "from the scene");
    // The event is raised directly on the static member. That runs the subscribed texts without
    // loading another mapping.
    LocalizationManager::OnLocaleChanged.Raise("de_DE");
    EXPECT_EQ(label->GetText(), "[]");
}

// Every call draws at once, so each label check shows the set of replacements held at that moment.
TEST_F(LocalizedTextTest, AddedReplacementsAccumulateAndSetReplacementsStartsOver) {
    auto& text = MakeText({"lobby.bonus"});
    text.AddReplacement("amount", "500");
    EXPECT_EQ(label->GetText(), "500 chips for {name}");
    text.AddReplacement("name", "Ada");
    EXPECT_EQ(label->GetText(), "500 chips for Ada");
    text.AddReplacement("amount", "700");  // same key: the value is replaced
    EXPECT_EQ(label->GetText(), "700 chips for Ada");

    // An empty second key means there is no second pair, which the key count of 1 confirms. The
    // earlier "amount" is gone, so its placeholder shows again.
    text.SetReplacements("name", "Bo", "", "");
    EXPECT_EQ(label->GetText(), "{amount} chips for Bo");
    ASSERT_TRUE(text.Translation()->Replacements().has_value());
    EXPECT_EQ(text.Translation()->Replacements()->ReplacementKeys().size(), 1u);

    text.SetReplacements(TextReplacement("amount", "9"));
    EXPECT_EQ(label->GetText(), "9 chips for {name}");
    text.SetReplacements(std::nullopt);  // none: nothing changes
    EXPECT_EQ(label->GetText(), "9 chips for {name}");
}

TEST_F(LocalizedTextTest, EveryLanguageChangeRedrawsWithTheReplacements) {
    auto& text = MakeText({"lobby.bonus"});
    text.SetReplacements("amount", "5", "name", "Ada");
    // Overwriting the label behind the component's back proves that the next text comes from a
    // redraw and not from the earlier draw.
    label->SetText("stale");
    LocalizationManager::OnLocaleChanged.Raise("de_DE");
    // The words are still English because the fixture loaded a single mapping; what is tested is
    // that the replacements survive the redraw.
    EXPECT_EQ(label->GetText(), "5 chips for Ada");
}

// The components share one Text, so any change to one of them has to rebuild all the lines, joined
// by a line break.
TEST_F(LocalizedTextTest, SeveralTextsOnOneObjectShowOneLineEachInComponentOrder) {
    auto& first = MakeText({"lobby.goodbye", "lobby.bonus"}, [](LocalizedText& t, std::size_t i) {
        t.prefix = i == 0 ? "1: " : "2: ";
    });
    EXPECT_TRUE(first.IsMultiLine());
    EXPECT_EQ(label->GetText(), "1: Bye {name}\n2: {amount} chips for {name}");
    // Replacements belong to one component. The second line also has a `{name}`, and it stays
    // unfilled.
    first.AddReplacement("name", "Ada");
    EXPECT_EQ(label->GetText(), "1: Bye Ada\n2: {amount} chips for {name}");
}

TEST_F(LocalizedTextTest, TheEscapeTableNeverBlocksADraw) {
    struct Case {
        const char* name;
        std::string value;
        std::string shown;
    };
    // The raw strings hold the backslash as a character: `R"(a\nb)"` is four characters and is
    // shown as three. In `R"(a\\nb)"` the pair of backslashes becomes one and the n after it is
    // plain text, giving four characters from five. An unknown escape or a backslash at the end is
    // kept unchanged.
    const Case cases[] = {
        {"line break", R"(a\nb)", "a\nb"},
        {"tab", R"(a\tb)", "a\tb"},
        {"doubled backslash", R"(a\\nb)", "a\\nb"},
        {"unknown escape", R"(a\q)", "a\\q"},
        {"trailing backslash", "a\\", "a\\"},
        {"lone backslash", "\\", "\\"},
        {"plain", "Ada", "Ada"},
    };
    auto& text = MakeText({"lobby.goodbye"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // SetReplacements starts over, so one text can serve all cases without values left from
        // the case before.
        text.SetReplacements("name", c.value, "", "");
        EXPECT_EQ(label->GetText(), "Bye " + c.shown);
        // The static function is checked next to the drawn label, so a difference between the two
        // paths shows up.
        EXPECT_EQ(LocalizedText::Unescape(c.value), c.shown);
    }
}

TEST_F(LocalizedTextTest, WithoutATextNothingIsDrawnAndSetTranslationSaysSo) {
    auto& object = app.scene->CreateObject("NoLabel");
    object.SetActive(false);
    auto& text = object.AddComponent<LocalizedText>();
    text.translationSlug = "lobby.goodbye";
    object.SetActive(true);
    // Waking without a Text is silent. The error comes from the explicit SetTranslation call below
    // and names the object.
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
    text.SetTranslation();
    EXPECT_EQ(log.Texts(LogLevel::Error),
              std::vector<std::string>{"LocalizedText - no Text component found on NoLabel"});
    text.AddReplacement("name", "Ada");
    text.SetReplacements("name", "Ada", "", "");
    // Without a Text to draw on, the two calls above are not even remembered, although the
    // translation itself exists.
    EXPECT_FALSE(text.Translation()->Replacements().has_value());
    EXPECT_EQ(text.Text(), "");
}

TEST_F(LocalizedTextTest, SceneReplacementsFillTheTextAndTheAppName) {
    core::Configuration::ConfigServices config;
    // Any slug outside "appnames." gives "?", so a lookup under another prefix would be visible in
    // the label.
    config.translatedText = [](const std::string& slug) {
        return slug.starts_with("appnames.") ? std::string("Lucky Palace") : "?";
    };
    core::Configuration::Config::SetServices(std::move(config));
    auto& object = app.scene->CreateObject("Banner");
    object.SetActive(false);
    label = &object.AddComponent<platform::ui::Text>();
    object.AddComponent<LocalizedText>().translationSlug = "lobby.play";
    auto& values = object.AddComponent<ui::LocalizedTextReplacement>();
    // The whole value gives way to the app name, not just the `%casino` inside it: "the great
    // %casino tonight" ends as "Lucky Palace". The key "unused" has no placeholder in "Play at
    // {casino}" and changes nothing.
    values.replacements = {{"casino", "the great %casino tonight"}, {"unused", "1"}};
    object.SetActive(true);
    loop.RunFrames(1);  // replacements apply when they start
    EXPECT_EQ(label->GetText(), "Play at Lucky Palace");
    // The resolved name is written back into the component's field.
    EXPECT_EQ(values.replacements[0].value, "Lucky Palace");
    // The services are static and would leak into later tests. The checks above are EXPECTs, which
    // do not stop the test, so this line runs even if one of them fails.
    core::Configuration::Config::SetServices({});
}

class LocalizedImageTest : public ::testing::Test {
protected:
    // The locale of the asset layer is static state, so it is reset on both sides of every test.
    void SetUp() override { foundation::internal::ResetAssetLayer(); }
    void TearDown() override { foundation::internal::ResetAssetLayer(); }

    // Makes a square sprite whose side is `size`, so the width of its rect identifies it.
    static platform::ui::SpriteRef Named(const std::string& name, int size) {
        return platform::ui::Sprite::Make(
            name, "textures/banners", 256, 256,
            {0, 0, static_cast<double>(size), static_cast<double>(size)});
    }

    ui::LocalizedImage& MakeImage(std::vector<platform::ui::SpriteRef> sprites) {
        auto& object = engine::Object::Create("Banner");
        object.SetActive(false);
        auto& image = object.AddComponent<ui::LocalizedImage>();
        // The sprites are set before activation, because the image makes its choice when it wakes.
        image.SetSprites(std::move(sprites));
        object.SetActive(true);
        return image;
    }

    coretest::LogCapture log;
    engine::ManualClock clock;
    engine::Loop loop{clock};
};

TEST_F(LocalizedImageTest, ChoosesTheSpriteOfTheLanguageElseEnglish) {
    struct Case {
        const char* culture;
        std::vector<std::string> names;
        std::string shown;  // "" for none
    };
    // The name's ending is matched against the culture. pt-BR takes "pt-br", but does not fall
    // back to plain "pt": with `a_pt` and `a_en` it goes to English. pt-PT does take "pt". With
    // neither a match nor an English sprite, as for it-IT, none is shown.
    const Case cases[] = {
        {"de-DE", {"a_en", "a_de"}, "a_de"},
        {"fr-FR", {"a_en", "a_de"}, "a_en"},
        {"pt-BR", {"a_pt", "a_en", "a_pt-br"}, "a_pt-br"},
        {"pt-BR", {"a_pt", "a_en"}, "a_en"},
        {"pt-PT", {"a_pt-br", "a_pt"}, "a_pt"},
        {"it-IT", {"a_de"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.culture) + " -> " + c.shown);
        // Must come before MakeImage, since the language is read when the image wakes.
        foundation::AssetManager::SetLocale(platform::device::CultureInfo::Get(c.culture));
        std::vector<platform::ui::SpriteRef> sprites;
        for (const auto& name : c.names) {
            // Sides of 40, 41, 42 and so on differ within a case, so the size check below also
            // tells which sprite set the rect. In the first pt-BR case `a_pt-br` is 42 wide.
            sprites.push_back(Named(name, 40 + static_cast<int>(sprites.size())));
        }
        auto& image = MakeImage(sprites);
        const auto& shown = image.GetSprite();
        EXPECT_EQ(shown ? shown->name : "", c.shown);
        if (shown) {
            // Native size: the rect takes the chosen sprite's size.
            EXPECT_DOUBLE_EQ(image.GetRectTransform().SizeDelta().x, shown->rect.width);
        }
        // Later language changes leave it alone.
        foundation::AssetManager::SetLocale(platform::device::CultureInfo::Get("en-GB"));
        EXPECT_EQ(image.GetSprite(), shown);
        engine::Object::Destroy(image.GetObject());
        loop.RunFrames(1);
    }
    // Finding no sprite for a language is not an error, so the it-IT case logs nothing.
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}

// One null entry is enough: the image is disabled and shows nothing, although the English sprite
// in the list could have been chosen.
TEST_F(LocalizedImageTest, AMissingSpriteDisablesTheImage) {
    auto& image = MakeImage({Named("a_en", 40), nullptr});
    EXPECT_FALSE(image.Enabled());
    EXPECT_EQ(image.GetSprite(), nullptr);
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{"Some sprites are missing!"});
}

}  // namespace
