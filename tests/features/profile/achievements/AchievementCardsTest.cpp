// The achievements outside the overlay: the feature teaser and the two profile cards before the
// data, for a player of rank 3 with 1200 of 2000 points, and below the unlock level.

#include <gtest/gtest.h>

#include <string>

#include "AchievementsFixture.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/profile/achievements/AchievementsContent.h"
#include "features/profile/achievements/AchievementsFeatureCard.h"
#include "features/profile/achievements/FeatureTeaser.h"
#include "features/profile/achievements/ProfileAchievementFeature.h"
#include "features/profile/achievements/ProfileCardPlacement.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"

namespace achievementstest {
namespace {

using platform::engine::Object;
namespace Cards = Achievements::ProfileCardPlacement;

// Formats the expected text with the same chip formatting as the cards, so the tests hold whatever
// thousands separator the running culture uses.
std::string Progress(std::int64_t a, std::int64_t b) {
    using core::l10n::CoreExtensionMethods;
    return CoreExtensionMethods::ToChipString(a) + " / " + CoreExtensionMethods::ToChipString(b);
}

class AchievementCardsTest : public AchievementsTest {
protected:
    // Builds the teaser and lets one frame pass so that its components are awake. It doesn't fill
    // it: the test calls OnUpdate with the feature itself.
    Achievements::FeatureTeaser& Teaser() {
        Object& root = Scene().CreateObject("Teaser");
        Achievements::BuildFeatureTeaser(root);
        loop.RunFrame();
        return *root.GetComponent<Achievements::FeatureTeaser>();
    }
    // The frame has to come before Initialize, so that the built parts are awake when the card
    // reads the feature.
    Achievements::AchievementsFeature& NewCard() {
        auto& card = Cards::BuildAchievementsProfileCard(Scene().CreateObject("Overview"));
        loop.RunFrame();
        card.Initialize();
        return card;
    }
    // Unlike the new card, this one needs no Initialize call from the test: after one frame it has
    // already read the feature.
    Achievements::ProfileAchievementFeature& OldCard() {
        auto& card = Cards::BuildProfileAchievementCard(Scene().CreateObject("Window"));
        loop.RunFrame();
        return card;
    }
    // A missing graphic counts as hidden, so a false result doesn't prove that the graphic exists.
    static bool Shown(const platform::ui::Graphic* graphic) {
        return graphic && graphic->GetObject().ActiveSelf();
    }
};

TEST_F(AchievementCardsTest, BeforeTheDataTheCardsShowNoRank) {
    // Started without waiting for its end, because the overview request stays open in this test.
    // The ten frames bring the feature to the point where it waits for the answer.
    feature->InitializeOnStartUpAsync().Forget();
    loop.RunFrames(10);  // the overview is not answered
    auto& teaser = Teaser();
    teaser.OnUpdate(*feature);
    EXPECT_EQ(teaser.progressBar->ProgressText(), "- / -");
    EXPECT_FLOAT_EQ(teaser.Progress(), 0);
    EXPECT_TRUE(Logged("FeatureTeaser - Achievements user has no UserData"));
    // The logo depends on the language alone, so it is set even though there is no user data.
    EXPECT_EQ(teaser.logo->Address(), "achievements/Images/icons/menu/tile_achievement_en");

    // Without data the two cards differ: the new one stays visible with the rank 5 picture as its
    // default icon and hides its status text, while the old one hides itself altogether.
    auto& card = NewCard();
    EXPECT_FALSE(card.Available());
    EXPECT_TRUE(Shown(card.defaultIcon.Get()));
    EXPECT_EQ(card.defaultIcon->Address(), "achievements/images/icons/ranks/ico_rank_5");
    EXPECT_FALSE(card.featureStatus->GetObject().ActiveSelf());

    auto& old = OldCard();
    EXPECT_FALSE(old.Available());
    EXPECT_FALSE(old.GetObject().ActiveSelf());
    EXPECT_TRUE(Logged("ProfileAchievementFeature - Achievements user has no UserData"));
}

// The bar is points over goal: 1200 / 2000 = 0.6. The teaser and the old card must reach the same
// value and the same text from one set of user data.
TEST_F(AchievementCardsTest, ARankThreePlayerWith1200Of2000PointsSeesTheBarAtSixTenths) {
    Initialize();
    auto& teaser = Teaser();
    teaser.OnUpdate(*feature);
    EXPECT_FLOAT_EQ(teaser.Progress(), 0.6f);
    EXPECT_EQ(teaser.progressBar->ProgressText(), Progress(1200, 2000));

    auto& card = NewCard();
    EXPECT_TRUE(card.Available());
    EXPECT_FALSE(Shown(card.defaultIcon.Get()));
    EXPECT_EQ(card.featureIcon->Address(), "achievements/images/icons/ranks/ico_rank_3");
    EXPECT_EQ(card.featureStatus->GetText(), Progress(1200, 2000));
    // For an available card the press leads to the main scene; below the unlock level the same
    // call leads to the help scene.
    card.OpenFeature();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().address, Feature::MainScene);

    auto& old = OldCard();
    EXPECT_TRUE(old.Available());
    EXPECT_TRUE(old.GetObject().ActiveSelf());
    EXPECT_EQ(old.status->TranslationSlug(), "achievements.rank_3");
    // The icon is held under a more general type, so its address can only be read through the
    // cast. The comparison is case-sensitive: the old card uses "Images" where the new card uses
    // "images".
    EXPECT_EQ(dynamic_cast<foundation::SkinableImage*>(old.bigIcon.Get())->Address(),
              "achievements/Images/icons/ranks/ico_rank_3");
    EXPECT_FLOAT_EQ(old.progressBar->Progress(), 0.6f);
    EXPECT_EQ(old.progressBar->ProgressText(), Progress(1200, 2000));
    // The header's translation key is expected as it stands, after the amount and a space.
    EXPECT_EQ(old.detail->GetText(),
              core::l10n::CoreExtensionMethods::ToChipString(1200) + " achievements.rank_header");
}

TEST_F(AchievementCardsTest, BelowTheUnlockLevelTheNewCardOpensHelpAndTheOldOneHides) {
    Initialize();
    // Raised after Initialize, so the user data is present and the level alone makes the cards
    // unavailable.
    feature->featureUnlockLevel = 99;
    auto& card = NewCard();
    EXPECT_FALSE(card.Available());
    card.OpenFeature();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().address, Achievements::AchievementsFeature::HelpSceneAddress);
    auto& old = OldCard();
    EXPECT_FALSE(old.GetObject().ActiveSelf());

    // Reaching it: the feature's Updated brings the card back.
    feature->featureUnlockLevel = 0;
    // The change of level by itself tells nobody. SetDirty announces it, and the frames let the
    // update reach the card, which is the same object as before and isn't built again.
    feature->SetDirty();
    loop.RunFrames(2);
    EXPECT_TRUE(card.Available());
}

// The language is the part before "-" or "_", in lower case: "de-DE" gives "de" and "FR" gives
// "fr". An empty locale falls back to "en".
TEST_F(AchievementCardsTest, TheTeaserLogoTakesTheLanguageOfTheLocale) {
    const std::pair<const char*, const char*> cases[] = {
        {"de-DE", "de"}, {"en_GB", "en"}, {"FR", "fr"}, {"", "en"}};
    for (const auto& [locale, language] : cases) {
        EXPECT_EQ(Achievements::FeatureTeaser::Language(locale), language) << locale;
    }
}

}  // namespace
}  // namespace achievementstest
