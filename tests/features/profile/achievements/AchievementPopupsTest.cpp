// The achievement popups: the detail popup's stage states, rewards and players text, the
// collect popup's request (with and without a game, a failed collect keeping the rewards), the
// filter popup (a switch without entries locked, a close writing back four filters and
// redrawing once) and the sort popup's closing rule.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AchievementsFixture.h"
#include "features/profile/achievements/CollectAchievementScene.h"
#include "features/profile/achievements/FilterScene.h"
#include "features/profile/achievements/InfoPopupScene.h"
#include "features/profile/achievements/SortScene.h"
#include "foundation/assets/SkinableText.h"
#include "ui/LocalizedText.h"
#include "ui/SwapButton.h"

namespace achievementstest {
namespace {

using Achievements::InfoPopupScene;
using platform::engine::Object;
using StageState = InfoPopupScene::StageState;
using UiAction = Feature::UiActionTypes;

// This class and the three after it re-declare inherited functions in a public section, so a test
// calls them directly and decides itself when a popup opens or closes.
class TestInfo : public InfoPopupScene {
public:
    using InfoPopupScene::Initialize;
};
class TestCollect : public Achievements::CollectAchievementScene {
public:
    using CollectAchievementScene::Initialize;
};
class TestFilter : public Achievements::FilterScene {
public:
    using FilterScene::Initialize;
    using FilterScene::OnRequestCloseScene;
};
class TestSort : public Achievements::SortScene {
public:
    using SortScene::Initialize;
    using SortScene::OnRequestCloseScene;
};

AchievementPtr Make(const std::string& json) {
    return std::make_shared<const Achievements::Achievement>(
        json::Read<Achievements::Achievement>(json::Value::Parse(json), "test"));
}

// Packs the achievement under the key by which the detail and collect popups look it up. The
// filter and sort popups need no achievement and get an empty parameter.
foundation::SceneParameter With(const AchievementPtr& achievement) {
    return foundation::SceneParameter(std::string(Feature::AchievementDataKey), achievement);
}

ui::SwapButton& Switch(Object& parent, const std::string& name) {
    Object& object = Object::Create(name, &parent);
    auto& button = object.AddComponent<ui::SwapButton>();
    button.clickSound = false;
    button.defaultSwap = &Object::Create("Off", &object);
    button.activeSwap = &Object::Create("On", &object);
    return button;
}

class AchievementPopupsTest : public AchievementsTest {
protected:
    // The base class is built first, so feature exists here and the listener is in place before a
    // test calls Initialize. Actions raised during setup are recorded too, so a test clears the
    // list before it counts.
    AchievementPopupsTest() {
        actions = feature->UiActionEvent.SubscribeScoped(
            [this](UiAction type) { raised.push_back(type); });
    }
    template <class T>
    T& Add(const std::string& name) {
        return Scene().CreateObject(name).AddComponent<T>();
    }

    // Must stay declared before actions: members are destroyed in reverse order, so the
    // subscription ends while the vector its callback writes to still exists.
    std::vector<UiAction> raised;
    platform::engine::Subscription actions;
};

TEST_F(AchievementPopupsTest, TheDetailPopupMarksStagesByTheCurrentOneAndListsRewards) {
    struct Case {
        const char* name;
        std::string record;
        std::vector<StageState> states;
        std::size_t target;
        // Pairs of reward type and stage number, in row order. Stage 0 stands for the whole
        // achievement: pointsTotal and gemsTotal give rows with 0, the chips of the second stage
        // give 2.
        std::vector<std::pair<std::string, std::int32_t>> rewards;
    };
    // Stage 2 alone carries a reward, so the chips row shows that its number is the stage and not
    // its place in the list: in the unlocked case it is at index 1 and still says 2.
    const std::string stages = R"("stages": [{"stage": 1}, {"stage": 2,
        "rewards": [{"type": "chips", "amount": "500"}]}, {"stage": 3}, {"stage": 4}])";
    // With 40 of 100 points the stage number decides: stage 1 is done, 2 runs, 3 and 4 wait, and
    // the scroll target is the zero-based index 1. With 100 of 100 the points win over the same
    // stage number: all four are done and the target is the last index, 3.
    const Case cases[] = {
        {"stage 2 of 4",
         Record(
             "spin-master", "games-general",
             R"("stage": 2, "pointsTotal": 100, "pointsAchieved": 40, "gemsTotal": 5, )" + stages),
         {StageState::Done, StageState::Running, StageState::Wait, StageState::Wait},
         1,
         {{"achievement-points", 0}, {"gems", 0}, {"chips", 2}}},
        {"unlocked",
         Record("spin-master", "games-general",
                R"("stage": 2, "pointsTotal": 100, "pointsAchieved": 100, )" + stages),
         {StageState::Done, StageState::Done, StageState::Done, StageState::Done},
         3,
         {{"achievement-points", 0}, {"chips", 2}}},
        // Without points nothing is left to reach: every stage is done.
        {"no points or gems",
         Record("spin-master", "games-general", R"("stage": 1, )" + stages),
         {StageState::Done, StageState::Done, StageState::Done, StageState::Done},
         3,
         {{"chips", 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& popup = Add<TestInfo>("Info");
        popup.Initialize(With(Make(c.record)));
        EXPECT_EQ(popup.StageStates(), c.states);
        EXPECT_EQ(popup.ScrollTarget(), c.target);
        EXPECT_EQ(popup.RewardRows(), c.rewards);
    }
}

TEST_F(AchievementPopupsTest, ThePlayersTextIsPluralAboveOne) {
    // A missing rate has to read as the singular, the same as 1; 2 is the smallest value that
    // gives the plural.
    const std::pair<std::optional<std::int32_t>, const char*> cases[] = {
        {1, "achievements.details_unlock_players_sin"},
        {std::nullopt, "achievements.details_unlock_players_sin"},
        {2, "achievements.details_unlock_players_plu"}};
    for (const auto& [rate, key] : cases) {
        EXPECT_EQ(InfoPopupScene::PlayersKey(rate), key);
        auto& popup = Add<TestInfo>("Info");
        Object& text = Object::Create("Players", &popup.GetObject());
        text.AddComponent<foundation::SkinableText>();
        popup.progressBarSubText = &text.AddComponent<ui::LocalizedText>();
        // An empty rate adds no finishingRate to the record, so the nullopt case covers an absent
        // key and not a zero. The label is attached before this call because Initialize writes the
        // key to it.
        popup.Initialize(With(
            Make(Record("first-spin", "general",
                        rate ? R"("finishingRate": )" + std::to_string(*rate) : std::string()))));
        EXPECT_EQ(popup.progressBarSubText->TranslationSlug(), key);
    }
}

TEST_F(AchievementPopupsTest, TheCollectPopupAsksForTheAchievementWithItsGameWhenItHasOne) {
    Initialize();
    const std::string open = R"("openStages": [1], "stages": [{"stage": 1, "gems": 5}])";
    LoadCategory("features:daily-bonus", {Record("daily-collector", "features:daily-bonus", open)});
    // The first achievement is made by hand and has a game. The second comes from the controller,
    // under its slug directly followed by its category, because the end of the test asks the
    // controller whether its rewards survived.
    const std::pair<AchievementPtr, bool> cases[] = {
        {Make(Record("vantaro-hunter", "games-specific:book-of-vantaro", open, "book-of-vantaro")),
         true},
        {Controller().GetAchievementData("daily-collectorfeatures:daily-bonus"), false}};
    for (const auto& [achievement, withGame] : cases) {
        ASSERT_NE(achievement, nullptr);
        auto& popup = Add<TestCollect>("Collect");
        popup.Initialize(With(achievement));
        popup.OnCollect();
        loop.RunFrames(3);
        ASSERT_EQ(sent.back().url, "https://api.test.invalid/achievements/user/stages/collect");
        const auto& body = sent.back().body;
        EXPECT_NE(body.find("\"achievementSlug\":\"" + achievement->AchievementSlug + "\""),
                  std::string::npos)
            << body;
        EXPECT_EQ(body.find("\"gameSlug\":\"book-of-vantaro\"") != std::string::npos, withGame)
            << body;
        // The collect fails (as in achievements-collect-fails): the rewards stay open.
        AnswerJson(R"({"status": 500, "errors": [{"code": 500, "message": "down"}]})", 500);
        loop.RunFrames(3);
    }
    // Looks the achievement up again instead of reusing the pointer from the table, since the
    // controller could by now hold a different object under this key.
    const auto kept = Controller().GetAchievementData("daily-collectorfeatures:daily-bonus");
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(kept->HasOpenRewards());
}

TEST_F(AchievementPopupsTest, TheFilterPopupLocksEmptySwitchesAndWritesBackOnEveryClose) {
    Initialize();
    // Counts of the list shown last: two in progress, one unlocked, none else.
    LoadCategory("general", {Record("a", "general", R"("pointsTotal": 10, "pointsAchieved": 5)"),
                             Record("b", "general", R"("pointsTotal": 10, "pointsAchieved": 5)"),
                             Record("c", "general", R"("pointsTotal": 10, "pointsAchieved": 10)")});
    Controller().GetAchievements("general");
    // Leaves a filter on whose count in the general list is 0, the combination in which a locked
    // switch also has to be shown active.
    Controller().SetFilter(Filter::AvailableRewards, true);  // set for another list
    auto& popup = Add<TestFilter>("Filter");
    // The order has to match popup.switches and FilterScene::Filters, because names, switches and
    // counts are compared by the same index below.
    const char* names[] = {"NotStarted", "InProgress", "Available", "Unlocked"};
    for (std::size_t i = 0; i < 4; ++i) {
        auto& button = Switch(popup.GetObject(), names[i]);
        popup.switches[i].button = &button;
        popup.switches[i].amountText =
            &Object::Create("Amount", &button.GetObject()).AddComponent<foundation::SkinableText>();
    }
    loop.RunFrame();
    popup.Initialize({});
    std::vector<int> counts;
    for (const auto filter : Achievements::FilterScene::Filters) {
        counts.push_back(Controller().GetFilterAmount(filter));
    }
    // Uses the enum value as an index into counts, which works as long as it equals the filter's
    // position in Filters.
    ASSERT_EQ(counts[static_cast<int>(Filter::AvailableRewards)], 0);
    for (std::size_t i = 0; i < 4; ++i) {
        auto& entry = popup.switches[i];
        const bool empty = counts[i] == 0;
        EXPECT_EQ(entry.amountText->GetText(), std::to_string(counts[i])) << names[i];
        EXPECT_EQ(entry.button->Interactable(), !empty) << names[i];
        EXPECT_EQ(entry.button->WillToggle(), !empty) << names[i];
    }
    EXPECT_TRUE(popup.switches[2].button->Active());  // shown active, cannot change

    int redraws = 0;
    auto s = feature->UpdateList.SubscribeScoped([&] { ++redraws; });
    // Drops what setup and Initialize raised, so the count below belongs to the close alone.
    raised.clear();
    popup.OnRequestCloseScene();
    EXPECT_EQ(std::count(raised.begin(), raised.end(), UiAction::FilterUpdate), 4);
    EXPECT_EQ(redraws, 1);
    // The close takes its values from the switches, so this filter survives because its locked
    // switch was shown active. Shown inactive, it would be lost just by opening and closing the
    // popup.
    EXPECT_EQ(Controller().GetActiveFilterTypes(), std::vector<Filter>{Filter::AvailableRewards});
}

TEST_F(AchievementPopupsTest, TheSortPopupTakesTheFirstActiveOfAlphabetProgressAndNew) {
    Initialize();
    struct Case {
        bool alphabet, progress, fresh;
        Sort expected;
    };
    // The first two rows set two flags each: alphabet beats progress, and progress beats new. With
    // none of the three active the order becomes Default, although it was Progress when the popup
    // opened.
    const Case cases[] = {{true, true, false, Sort::Alphabet},
                          {false, true, true, Sort::Progress},
                          {false, false, true, Sort::New},
                          {false, false, false, Sort::Default}};
    for (const auto& c : cases) {
        Controller().SetSortTyp(Sort::Progress);
        auto& popup = Add<TestSort>("Sort");
        popup.defaultButton = &Switch(popup.GetObject(), "Default");
        popup.alphabetButton = &Switch(popup.GetObject(), "Alphabet");
        popup.progressButton = &Switch(popup.GetObject(), "Progress");
        popup.newButton = &Switch(popup.GetObject(), "New");
        loop.RunFrame();
        popup.Initialize({});
        EXPECT_TRUE(popup.progressButton->Active());  // opens with the current order
        // All three are set explicitly. Progress is active from the opening, so without its call
        // the last two cases would still close with it on.
        popup.alphabetButton->SetActive(c.alphabet);
        popup.progressButton->SetActive(c.progress);
        popup.newButton->SetActive(c.fresh);
        popup.OnRequestCloseScene();
        EXPECT_EQ(Controller().GetSortTyp(), c.expected);
    }
}

}  // namespace
}  // namespace achievementstest
