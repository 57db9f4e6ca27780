// The level-up popups: the loyalty bonus as a whole percentage, the player line, and the
// popup on the manual clock (the chips card in any case, cards dealt 0.3 s apart, the
// background closable from 1.5 s on, the close after 10 s with exactly one roadmap check and
// one heartbeat), and the max-level popup's rewards and its required parameter.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/progression/levelroadmap/LevelsFixture.h"
#include "features/progression/levelup/LevelUpLine.h"
#include "features/progression/levelup/LevelUpReward.h"
#include "features/progression/levelup/MaxLevelScene.h"
#include "foundation/assets/SkinableText.h"
#include "platform/device/audio/AudioSource.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "ui/DefaultButton.h"
#include "ui/Jukebox.h"
#include "ui/LocalizedText.h"
#include "ui/RewardItem.h"

namespace leveluptest {
namespace {

using namespace levelstest;
using core::data::RewardHelper::LevelUpRewardParams;
using core::data::RewardHelper::RewardType;

LevelUpRewardParams Card(RewardType type, std::string slug, std::int64_t amount) {
    LevelUpRewardParams card;
    card.rewardType = type;
    card.slug = std::move(slug);
    card.amount = amount;
    return card;
}

// The slug of the chips card can be changed so that a test can send it in another letter case. The
// clubs card is of the Feature kind and has no amount.
LevelUp::LevelUpScene::Cards ChipsAndClubs(const std::string& chipsSlug = "chips") {
    return {Card(RewardType::Reward, chipsSlug, 5'000'000), Card(RewardType::Feature, "clubs", 0)};
}

// The two ties show the rule: 0.125 is 12.5 percent and goes down to 12, 0.135 is 13.5 percent and
// goes up to 14, each to the even neighbour. Rounding halves up would give 13 for the first.
TEST(LevelUpTextTest, TheBonusIsAWholePercentageRoundedHalfToEven) {
    const struct {
        float extra;
        const char* text;
    } cases[] = {
        {0.15F, " +15%"}, {0.25F, " +25%"},  {0.05F, " +5%"},   {0.1F, " +10%"},
        {1.0F, " +100%"}, {0.125F, " +12%"}, {0.135F, " +14%"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LevelUp::LevelUpScene::BonusSuffix(c.extra), c.text) << c.extra;
    }
}

// Reward amounts are grouped by thousands with a space, and a Feature card shows only its slug.
// Without a bonus the whole loyalty part is left out, including its separator.
TEST(LevelUpTextTest, TheLineNamesTheLevelTheCardsAndTheBonus) {
    EXPECT_EQ(
        LevelUp::LevelUpLine::Text(
            15, {Card(RewardType::Reward, "chips", 250'000), Card(RewardType::Feature, "clubs", 0)},
            0.15F),
        "Level up: 15 | cards: chips 250 000, clubs | loyalty +15%");
    EXPECT_EQ(LevelUp::LevelUpLine::Text(7, {Card(RewardType::Reward, "jokers", 5)}, std::nullopt),
              "Level up: 7 | cards: jokers 5");
}

class LevelUpTest : public LevelsTest {
protected:
    LevelUp::LevelUpScene& Open(LevelUp::LevelUpScene::Cards cards, int level = 15) {
        foundation::SceneParameter parameters("level", level);
        parameters.Add("rewardParams", std::move(cards));
        scenes->ShowPopupScene(std::string(LevelUp::LevelUpAddress), std::move(parameters));
        // The popup is loaded over several frames, so the helper waits until it is both open and
        // initialized, for up to 5 s.
        loop.RunUntil([this] { return LevelUpPopup() && LevelUpPopup()->Initialized(); }, 5);
        EXPECT_NE(LevelUpPopup(), nullptr);
        // Zero point of the times in these tests: the moment the popup is seen initialized, not
        // the moment it was asked for. Each Open sets it again.
        opened = platform::engine::Time::Now();
        return *LevelUpPopup();
    }
    double Since() const { return platform::engine::Time::Now() - opened; }
    double opened = 0;
};

// The second pass spells the slug in capitals and expects the same total and chips card, so the
// slug must be matched without regard to case.
TEST_F(LevelUpTest, TheCardsAreDealtApartAndTheChipsCountUp) {
    StartRoadmap();
    for (const char* slug : {"chips", "CHIPS"}) {
        SCOPED_TRACE(slug);
        auto& popup = Open(ChipsAndClubs(slug));
        EXPECT_TRUE(popup.HasChipsCard());
        EXPECT_EQ(popup.TotalChips(), 5'000'000);
        // rfind with position 0 can match only at the start of the text, so this checks that the
        // count begins at zero.
        EXPECT_EQ(popup.chipsAmount->GetText().rfind("0 ", 0), 0U) << popup.chipsAmount->GetText();
        EXPECT_EQ(popup.levelText->GetText(), "15");
        // No loyalty tier: the bonus line is hidden.
        EXPECT_FALSE(popup.loyaltyBonus->GetObject().Parent()->ActiveSelf());
        std::vector<double> dealtAt;
        // Runs frame by frame to catch the time at which each card appears, and gives up after 2 s
        // so that a missing card fails the test instead of hanging it. At most one time is noted
        // per frame, so two cards dealt together would show a gap far below 0.3 s.
        while (dealtAt.size() < 2 && Since() < 2) {
            loop.RunFrame();
            if (popup.Dealt().size() > dealtAt.size()) {
                dealtAt.push_back(Since());
            }
        }
        ASSERT_EQ(dealtAt.size(), 2U);
        ASSERT_NE(popup.jukebox, nullptr);
        EXPECT_TRUE(popup.jukebox->GetTrack("reward")->IsPlaying());
        // The first card comes about 0.2 s after the popup is ready and the second at about 0.5 s;
        // the tolerance covers the length of a frame.
        EXPECT_NEAR(dealtAt[0], 0.2, 0.05);
        EXPECT_NEAR(dealtAt[1] - dealtAt[0], 0.3, 0.05);
        auto* second = popup.Dealt()[1];
        // A Feature card has one title for all features, and its subtitle key is built from the
        // slug, here "levelup." followed by "clubs".
        EXPECT_EQ(
            second->rewardTitle->GetObject().GetComponent<ui::LocalizedText>()->translationSlug,
            "levelup.newFeature");
        EXPECT_EQ(
            second->rewardSubtitle->GetObject().GetComponent<ui::LocalizedText>()->translationSlug,
            "levelup.clubs");
        EXPECT_EQ(popup.Dealt()[0]->rewardSubtitle->GetText().find("000 000") != std::string::npos,
                  true);
        // By now the count has had time to reach its end, so the text shows the grouped total of 5
        // 000 000 and no longer a zero.
        loop.RunFor(1.0);
        EXPECT_NE(popup.chipsAmount->GetText().find("000 000"), std::string::npos)
            << popup.chipsAmount->GetText();
        // Closed and given time to leave, since LevelUpPopup returns the first popup it finds and
        // the second pass must not get this one.
        popup.CloseScene();
        loop.RunFor(0.5);
    }
}

TEST_F(LevelUpTest, ThePopupClosesAfterTenSecondsWithOneCheckAndOneHeartbeat) {
    StartRoadmap();
    SetLevel(15);
    auto& popup = Open(ChipsAndClubs());
    EXPECT_FALSE(popup.background->Interactable());
    // The waits subtract the time already passed, so the checks fall at about 1.4 and 1.6 s, on
    // both sides of 1.5, and further down at about 9.9 and 10.1 s around the close.
    loop.RunFor(1.4 - Since());
    EXPECT_FALSE(popup.background->Interactable());
    loop.RunFor(0.2);
    EXPECT_TRUE(popup.background->Interactable());
    loop.RunFor(9.9 - Since());
    EXPECT_NE(LevelUpPopup(), nullptr);
    EXPECT_EQ(heartbeats, 0);
    loop.RunFor(0.2);
    EXPECT_EQ(heartbeats, 1);
    // Another second lets the popup leave and the roadmap open.
    loop.RunFor(1.0);
    EXPECT_EQ(LevelUpPopup(), nullptr);
    // Level 15 is a milestone: the check opened the roadmap.
    EXPECT_NE(Roadmap(), nullptr);
    // One get from start-up and one from the opened roadmap.
    EXPECT_EQ(backend->Sent("road-to-vegas/get"), 2U);
}

// The tap at 2 s comes after the background has become closable, and the run then goes on past the
// 10 s mark. If the timer still acted after the tap, the heartbeat count would be 2.
TEST_F(LevelUpTest, ATapBeforeTheTimerClosesOnceAndAnOtherLevelOpensNoRoadmap) {
    StartRoadmap();
    SetLevel(14);
    auto& popup = Open(ChipsAndClubs(), 14);
    loop.RunFor(2.0);
    popup.background->Clicked.Raise();
    loop.RunFor(10.0);
    EXPECT_EQ(LevelUpPopup(), nullptr);
    EXPECT_EQ(heartbeats, 1);
    EXPECT_EQ(Roadmap(), nullptr);
}

TEST_F(LevelUpTest, TheMaxLevelPopupShowsOneRewardPerCardAndNeedsItsCards) {
    foundation::SceneParameter parameters("level", 100);
    parameters.Add("rewardParams", ChipsAndClubs());
    scenes->ShowPopupScene(std::string(LevelUp::MaxLevelAddress), std::move(parameters));
    loop.RunFor(0.5);
    LevelUp::MaxLevelScene* popup = nullptr;
    for (auto* controller : scenes->CurrentPopupScenes()) {
        // Keeps the first match and lets the loop run on, so later popups do not replace it.
        popup = popup ? popup : dynamic_cast<LevelUp::MaxLevelScene*>(controller);
    }
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->Rewards().size(), 2U);
    // No timer closes it.
    loop.RunFor(12);
    EXPECT_TRUE(scenes->IsSceneOpen(LevelUp::MaxLevelAddress));
    scenes->CloseScene(std::string(LevelUp::MaxLevelAddress));
    // Lets the close finish before the same address is shown again; otherwise the last check could
    // see the first popup.
    loop.RunFor(0.5);

    // The same scene with only the level and no rewardParams: it must not stay open.
    scenes->ShowPopupScene(std::string(LevelUp::MaxLevelAddress),
                           foundation::SceneParameter("level", 100));
    loop.RunFor(1.0);
    EXPECT_FALSE(scenes->IsSceneOpen(LevelUp::MaxLevelAddress));
}

}  // namespace
}  // namespace leveluptest
