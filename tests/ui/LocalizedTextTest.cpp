// The localised text component with a running localisation manager: first render at Start,
// slug changes, replacements, escape sequences and renders at every language change.

#include "ui/LocalizedText.h"

#include <gtest/gtest.h>

#include <string>

#include "core/CoreTestSupport.h"
#include "core/l10n/L10nFixture.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Text.h"

namespace {

using core::l10n::LocalizationManager;
using core::l10n::TextReplacement;
using ui::LocalizedText;
namespace engine = platform::engine;

constexpr const char* kTexts = "[lobby]\nwelcome = Hello {name}\\nwelcome\ngoodbye = Bye {name}\n";

class LocalizedTextTest : public ::testing::Test {
protected:
    LocalizedTextTest() {
        app.textMapping = kTexts;
        app.userLocale = "en_GB";
        app.Load();
        auto& object = app.scene->CreateObject("Label");
        label = &object.AddComponent<platform::ui::Text>();
        text = &object.AddComponent<LocalizedText>();
        text->translationSlug = "lobby.welcome";
    }

    coretest::LogCapture log;
    coretest::DeviceOverride device;
    engine::ManualClock clock;
    engine::Loop loop{clock};
    l10ntest::L10nApp app{loop};
    platform::ui::Text* label = nullptr;
    LocalizedText* text = nullptr;
};

TEST_F(LocalizedTextTest, RendersAtStartWithEscapesTurnedIntoCharacters) {
    EXPECT_EQ(label->GetText(), "");
    loop.RunFrames(1);
    EXPECT_EQ(label->GetText(), "Hello {name}\nwelcome");
    ASSERT_TRUE(text->Translation().has_value());
    EXPECT_EQ(text->Translation()->Slug(), "lobby.welcome");
}

TEST_F(LocalizedTextTest, SlugChangesRenderOnceBound) {
    text->SetTranslationSlug("lobby.goodbye");  // not bound yet: only stored
    EXPECT_EQ(label->GetText(), "");
    EXPECT_FALSE(text->Translation().has_value());
    loop.RunFrames(1);
    EXPECT_EQ(label->GetText(), "Bye {name}");
    text->SetTranslationSlug("lobby.welcome");
    EXPECT_EQ(text->TranslationSlug(), "lobby.welcome");
    EXPECT_EQ(label->GetText(), "Hello {name}\nwelcome");
}

TEST_F(LocalizedTextTest, ReplacementsBindAndStayWhenNoneIsGiven) {
    text->SetReplacements(TextReplacement("name", "Ada"));
    EXPECT_EQ(label->GetText(), "Hello Ada\nwelcome");
    text->SetReplacements(std::nullopt);
    text->SetTranslationSlug("lobby.goodbye");
    EXPECT_EQ(label->GetText(), "Bye Ada");
}

TEST_F(LocalizedTextTest, EveryLanguageChangeRendersAgain) {
    loop.RunFrames(1);
    label->SetText("stale");
    LocalizationManager::OnLocaleChanged.Raise("de_DE");
    EXPECT_EQ(label->GetText(), "Hello {name}\nwelcome");
}

TEST(LocalizedTextUnescape, TurnsTheKnownSequences) {
    EXPECT_EQ(LocalizedText::Unescape(R"(a\nb\tc\\d\qe\)"), "a\nb\tc\\d\\qe\\");
    EXPECT_EQ(LocalizedText::Unescape(""), "");
}

}  // namespace
