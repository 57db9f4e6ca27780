// The achievements feature: reward keys, the category slug helpers, pushes with the overlay
// open and closed (toast, KPI once), bad pushes, the refused overview, opening below the
// activation level, popups as children of the overlay, the focused area and the player line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AchievementsFixture.h"
#include "core/base/SerializedReward.h"
#include "features/profile/achievements/AchievementsLine.h"
#include "features/profile/achievements/UnlockAchievementNotification.h"

namespace achievementstest {
namespace {

using Area = Feature::FocusedCategoryTypes;
using Ui = Feature::UiActionTypes;

// The match is on the whole key and on case: "gem" becomes "gems" while "Gem" is left alone, and a
// key already in its final form stays as it is. The reward itself is not touched.
TEST_F(AchievementsTest, HandleRewardRewritesOnlyTheExactKeys) {
    const std::pair<const char*, const char*> cases[] = {
        {"gem", "gems"},
        {"gems", "gems"},
        {"Gem", "Gem"},
        {"achievementpoints", "achievement-points"},
        {"AchievementPoints", "AchievementPoints"},
        {"chips", "chips"},
    };
    for (const auto& [key, expected] : cases) {
        // HandleReward writes the new key into its argument, so each case needs a string of its
        // own instead of the table's literal.
        std::string rewritten = key;
        core::data::SerializedReward reward;
        reward.Amount = "5";
        feature->HandleReward(rewritten, reward);
        EXPECT_EQ(rewritten, expected) << key;
        EXPECT_EQ(reward.Amount, "5");
    }
}

// The text is split at the first colon: "features:a:b" gives the area features and the rest "a:b".
// Before a colon, singular prefixes become the plural area names and an unknown prefix becomes
// main. Without a colon, or with one at the very start, the text comes back unchanged with an
// empty sub slug. That is why "game-specific" alone keeps its singular form, although its type is
// still SlotMaster.
TEST(AchievementsHelpersTest, CategorySlugsNameTheirArea) {
    struct Case {
        const char* text;
        const char* area;
        const char* sub;
        Area type;
    };
    const Case cases[] = {
        {"game-specific:book-of-vantaro", "games-specific", "book-of-vantaro", Area::SlotMaster},
        {"games-specific:x", "games-specific", "x", Area::SlotMaster},
        {"feature:daily-bonus", "features", "daily-bonus", Area::Features},
        {"features:a:b", "features", "a:b", Area::Features},
        {"game-general:x", "games-general", "x", Area::GamesGeneral},
        {"unknown:x", "main", "x", Area::Main},
        {"general", "general", "", Area::General},
        {"features", "features", "", Area::Features},
        {"game-specific", "game-specific", "", Area::SlotMaster},
        {":features", ":features", "", Area::Main},
        {"", "", "", Area::Main},
        {"   ", "   ", "", Area::Main},
        {"nothing", "nothing", "", Area::Main},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Feature::GetCategorySlugFromString(c.text), c.area) << '"' << c.text << '"';
        EXPECT_EQ(Feature::GetSubCategorySlugFromString(c.text), c.sub) << '"' << c.text << '"';
        EXPECT_EQ(Feature::GetCategoryTypeBySlug(c.text), c.type) << '"' << c.text << '"';
    }
    EXPECT_EQ(Feature::GetCategorySlugByType(Area::SlotMaster), "games-specific");
    EXPECT_EQ(Feature::GetCategorySlugByType(Area::Main), "main");
    // A value outside the enum falls back to main, as unknown text does.
    EXPECT_EQ(Feature::GetCategorySlugByType(static_cast<Area>(9)), "main");
}

// All 350 of 350 points are achieved, so the record is unlocked, and the open stage 3 leaves a
// reward to collect. The notification and player line tests rely on that open stage, the push test
// on the unlocked state.
const std::string Finished = Record(
    "spin-master", "games-general",
    R"("stage": 3, "pointsTotal": 350, "pointsAchieved": 350, "stages": [{"stage": 3, "points": 200}],
       "openStages": [3])");

// The record is updated for each event name, even one without special handling such as "seen". The
// toast depends on the event and on the overlay being closed; tracking depends only on
// achievement-finished. The same record is pushed five times, so the reactions follow the event
// name and not a change in the data.
TEST_F(AchievementsTest, PushesUpdateTheRecordAndToastOnlyWhileTheOverlayIsClosed) {
    Initialize();
    struct Case {
        const char* event;
        bool overlayOpen;
        std::vector<Action> actions;
        bool toast;
        bool tracked;
    };
    const Case cases[] = {
        {"achievement-finished",
         false,
         {Action::UpdateData, Action::AchievementFinished},
         true,
         true},
        {"achievement-finished",
         true,
         {Action::UpdateData, Action::AchievementFinished},
         false,
         true},
        {"stage-finished", false, {Action::UpdateData, Action::StageFinished}, true, false},
        {"stage-finished", true, {Action::UpdateData, Action::StageFinished}, false, false},
        {"seen", false, {Action::UpdateData}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.event) + (c.overlayOpen ? " open" : " closed"));
        overlayOpen = c.overlayOpen;
        // The fixture gathers toasts and tracking calls across pushes, so they are emptied to
        // judge each case by itself.
        toasts.clear();
        tracked.clear();
        trackedParameters.clear();
        std::vector<Action> actions;
        // The scoped subscription ends with each pass. It is declared after the vector it writes
        // to, so it is released first and never refers to a destroyed list.
        auto s = Controller().AchievementDataUpdateEvent.SubscribeScoped(
            [&](Action action, const AchievementPtr&) { actions.push_back(action); });
        Push(R"({"event": ")" + std::string(c.event) + R"(", "achievement": )" + Finished + "}");
        EXPECT_EQ(actions, c.actions);
        const auto record = Controller().GetAchievementData("spin-mastergames-general");
        ASSERT_NE(record, nullptr);
        EXPECT_TRUE(record->IsUnlocked());
        // This has to be an assert: the lines below read toasts[0], which does not exist if the
        // toast is missing.
        ASSERT_EQ(toasts.size(), c.toast ? 1U : 0U);
        if (c.toast) {
            EXPECT_EQ(toasts[0]->PrefabAddress,
                      "achievements/Prefabs/UnlockAchievementNotification");
            EXPECT_EQ(toasts[0]->DisplayTime, 6);
            // The toast must carry the stored record itself, so this compares it with the pointer
            // fetched from the controller after the push.
            EXPECT_EQ(foundation::ExtensionMethods::GetValueAs<AchievementPtr>(toasts[0]->Data,
                                                                               "achievementData"),
                      record);
        }
        if (c.tracked) {
            ASSERT_EQ(tracked, std::vector<std::string>{"UnlockAchievement"});
            EXPECT_EQ(
                trackedParameters[0],
                (core::app::TrackingParameters{{"achievement_id", "spin-mastergames-general"}}));
        } else {
            EXPECT_TRUE(tracked.empty());
        }
    }
}

// Two kinds of bad push are told apart. If the achievement is absent or null, the push is skipped
// silently; if one is present but unusable, being a number, a list or an object without a slug,
// the push is logged as ignored.
TEST_F(AchievementsTest, BadPushesChangeNothing) {
    Initialize();
    struct Case {
        const char* name;
        std::string payload;
        bool logged;
    };
    const Case cases[] = {
        {"no payload", "null", false},
        {"payload text", R"("x")", false},
        {"no achievement", R"({"event": "achievement-finished"})", false},
        {"achievement null", R"({"event": "achievement-finished", "achievement": null})", false},
        {"achievement a number", R"({"event": "achievement-finished", "achievement": 7})", true},
        {"achievement a list", R"({"event": "achievement-finished", "achievement": []})", true},
        {"achievement without slug",
         R"({"event": "achievement-finished", "achievement": {"categorySlug": "general"}})", true},
    };
    int events = 0;
    auto s = Controller().AchievementDataUpdateEvent.SubscribeScoped(
        [&](Action, const AchievementPtr&) { ++events; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the line logged by an earlier case would still be found and hide a case
        // that logs nothing.
        lines.clear();
        Push(c.payload);
        EXPECT_EQ(Logged("[achievements] Message _user_achievements ignored"), c.logged);
    }
    // Checked once after all cases, so a single event from any of them fails the test.
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(toasts.empty());
    EXPECT_TRUE(tracked.empty());
    EXPECT_TRUE(Controller().AchievementRecords().empty());
}

// Only the 403 answer leads to the removal, and it happens once. The test after this one sends 500
// to show that other failures leave the teasers alone, while in both the overview stays unset.
TEST_F(AchievementsTest, AnOverviewRefusedWith403RemovesTheTeasers) {
    Initialize(R"({"status": 403, "errors": [{"code": 403}]})");
    EXPECT_EQ(teaserRemovals, 1);
    EXPECT_FALSE(Controller().UserOverviewData.has_value());
}

TEST_F(AchievementsTest, AnOverviewFailingOtherwiseKeepsTheTeasers) {
    Initialize(R"({"status": 500, "errors": [{"code": 500}]})");
    EXPECT_EQ(teaserRemovals, 0);
    EXPECT_FALSE(Controller().UserOverviewData.has_value());
}

// The level needed is inclusive: with 5 required, 4 opens nothing and 5 opens the scene. The
// argument has no effect on the address, and no achievement is passed along.
TEST_F(AchievementsTest, OpenMainSceneNeedsTheActivationLevel) {
    Initialize();
    feature->featureActivateLevel = 5;
    level = 4;
    feature->OpenMainScene("ignored");
    EXPECT_TRUE(shown.empty());
    level = 5;
    feature->OpenMainScene("ignored");
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0].address, "achievements/Scenes/AchievementScene");
    EXPECT_EQ(shown[0].achievement, nullptr);
}

TEST_F(AchievementsTest, PopupsAreChildrenOfTheOverlayWhileItIsOpen) {
    Initialize();
    const auto achievement = std::make_shared<const Achievements::Achievement>();
    // Both overlay states run through the same calls, and the order of the calls must match the
    // address list below, since they are compared by index.
    for (const bool open : {false, true}) {
        overlayOpen = open;
        shown.clear();
        feature->ShowHelpPopUp();
        feature->ShowSortPopUp();
        feature->ShowFilterPopUp();
        feature->ShowShopPopUp();
        feature->ShowCollectPopup(achievement);
        feature->ShowInfoPopup(achievement);
        feature->ShowShopHelpPopup();
        const std::vector<std::string> addresses = {
            "achievements/Scenes/HelpScene",
            "achievements/Scenes/SortScene",
            "achievements/Scenes/FilterScene",
            "achievements/Scenes/ShopPopupScene",
            "achievements/Scenes/CollectAchievementScene",
            "achievements/Scenes/InfoPopupScene",
            "achievements/Scenes/AchievementShopHelpPopupScene"};
        ASSERT_EQ(shown.size(), addresses.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].address, addresses[i]);
            // The shop help popup is the exception: it is shown last and is not a child even while
            // the overlay is open. The condition i + 1 < size leaves out just that last entry.
            EXPECT_EQ(shown[i].asChild, open && i + 1 < shown.size()) << shown[i].address;
        }
        // Indexes 4 and 5 are the collect and info popups, the two that are given an achievement
        // to show.
        EXPECT_EQ(shown[4].achievement, achievement);
        EXPECT_EQ(shown[5].achievement, achievement);
    }
}

// GamesGeneral is the focused area after Initialize, so choosing it again changes nothing but the
// back step, and the active filter survives. Moving to another area clears the filters first,
// which explains the FilterUpdate ahead of the side bar and back button actions.
TEST_F(AchievementsTest, FocusingTheCurrentAreaOnlyPressesBack) {
    Initialize();
    std::vector<Ui> actions;
    auto s = feature->UiActionEvent.SubscribeScoped([&](Ui type) { actions.push_back(type); });
    Controller().SetFilter(Filter::Unlocked, true);
    // Setting the filter has itself raised a FilterUpdate, which must not be mixed up with what
    // the focus change raises.
    actions.clear();
    feature->SetFocusedCategoryType(Area::GamesGeneral);
    EXPECT_EQ(actions, std::vector<Ui>{Ui::PressBackButton});
    EXPECT_TRUE(Controller().HasFilterSet());

    actions.clear();
    feature->SetFocusedCategoryType(Area::Features);
    EXPECT_EQ(actions,
              (std::vector<Ui>{Ui::FilterUpdate, Ui::InteractSideBar, Ui::HideBackButton}));
    EXPECT_FALSE(Controller().HasFilterSet());
    EXPECT_EQ(Controller().GetFocusedCategoryType(), Area::Features);
    EXPECT_TRUE(Logged("SetFocusedCategoryType: features"));
}

// The query must work before Initialize, when there is no controller, and then answer false. Later
// a single pushed record with an open stage is enough to turn it true, with no category loaded.
TEST_F(AchievementsTest, HasUserNotificationFollowsTheRecords) {
    EXPECT_FALSE(feature->HasUserNotification()) << "no controller yet";
    Initialize();
    EXPECT_FALSE(feature->HasUserNotification());
    Push(R"({"achievement": )" + Finished + "}");
    EXPECT_TRUE(feature->HasUserNotification());
}

// Five updates write two lines, because a line is written only when there is data and its text
// differs from the last one. An achievement known both as a hot topic and as a record is counted
// once.
TEST_F(AchievementsTest, ThePlayerLineCountsRecordsAndFeaturedAchievementsToCollect) {
    std::vector<std::string> written;
    Achievements::AchievementsLine line([&](const std::string& text) { written.push_back(text); });
    // Before Initialize there is no data to show, so this update writes nothing.
    line.Update();
    Initialize(
        R"({"status": 200, "data": {
        "user": {"rank": 3, "rankNextPoints": 2000, "achievementPoints": 1200},
        "hotTopics": [)" +
        Finished + "," +
        Record("other", "general", R"("openStages": [1], "stages": [{"stage": 1, "gems": 5}])") +
        "," + Record("idle", "general") + "]}}");
    // "spin-master" and "other" have open stages and "idle" has none, which gives 2 to collect.
    // The second call produces the same text and is not written again.
    line.Update();
    line.Update();
    // This achievement was already counted as a hot topic, so becoming a record as well leaves the
    // count at 2 and nothing is written.
    Push(R"({"achievement": )" + Finished + "}");
    line.Update();
    // The pushed record replaces what the hot topic said about "idle": an open reward counts like
    // an open stage, so the count rises to 3 and the second line appears.
    Push(R"({"achievement": )" +
         Record("idle", "general", R"("openRewards": [{"type": "chips", "amount": "1"}])") + "}");
    line.Update();
    EXPECT_EQ(written, (std::vector<std::string>{
                           "Achievements: rank 3 | 1200 / 2000 points | 2 to collect",
                           "Achievements: rank 3 | 1200 / 2000 points | 3 to collect"}));
}

}  // namespace
}  // namespace achievementstest
