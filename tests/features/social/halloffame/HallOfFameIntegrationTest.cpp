// The hall of fame against the backend emulator: the start-up status with its badge and line,
// the overview's waiting reward opening the collect popup, the ids loaded into both caches,
// pages of more entries that end, and a collect that clears the reward.

#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "app/StartUpFixture.h"
#include "core/data/AvatarDataCache.h"
#include "features/social/clubs/ClubDataCache.h"
#include "features/social/halloffame/HallOfFameFeature.h"

namespace halloffameintegration {
namespace {

using features::social::HallOfFame::Feature;
using features::social::HallOfFame::Item;
using features::social::HallOfFame::RankingOverviewResponse;

// Runs the feature through the whole start-up instead of building it by hand. Tests call
// BootWithStatus first, send requests through Hall and then drive the loop with RunUntil, since
// answers arrive over later frames. Popups are recorded rather than opened.
class HallOfFameIntegrationTest : public apptest::StartUpTest {
protected:
    void BootWithStatus() {
        Boot();
        ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
        // The instance is tested before its status because this predicate may run before the
        // feature exists.
        ASSERT_TRUE(RunUntil([] { return Feature::Instance() && Feature::Instance()->Status(); }));
        Feature::Services services;
        services.showCollectPopup = [this](const std::string& address,
                                           foundation::SceneParameter parameters) {
            popups.emplace_back(address, std::move(parameters));
        };
        Feature::SetServices(std::move(services));
    }
    void TearDown() override {
        // The service lambda captures this fixture, so it is dropped before the rest of the
        // teardown and before popups is destroyed.
        Feature::SetServices({});
        StartUpTest::TearDown();
    }
    // Matches a substring in any line collected so far, so a line printed before the call counts
    // too.
    bool Saw(const std::string& line) const {
        for (const auto& shown : player) {
            if (shown.find(line) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    // Dereferences the instance without a check, so it may be used only after BootWithStatus has
    // seen the feature.
    static Feature& Hall() { return *Feature::Instance(); }

    std::vector<std::pair<std::string, foundation::SceneParameter>> popups;
};

TEST_F(HallOfFameIntegrationTest, TheStatusShowsTheWaitingClubsReward) {
    BootWithStatus();
    EXPECT_TRUE(Hall().HasOpenReward("clubs"));
    EXPECT_FALSE(Hall().HasOpenReward("winnings"));
    // Types are compared case-sensitively: "clubs" has a reward while "Clubs" has none.
    EXPECT_FALSE(Hall().HasOpenReward("Clubs"));
    EXPECT_TRUE(Hall().HasNotification());
    EXPECT_TRUE(RunUntil([&] { return Saw("[player] Hall of fame: rewards waiting: clubs"); }));
    Hall().Collect("clubs");
    ASSERT_TRUE(RunUntil([] { return !Feature::Instance()->HasNotification(); }));
    EXPECT_TRUE(RunUntil([&] { return Saw("[player] Hall of fame: no rewards waiting"); }));
    EXPECT_EQ(CountLogs("Error: [halloffame]"), 0u);
}

TEST_F(HallOfFameIntegrationTest, AnOverviewWithAWaitingRewardOpensTheCollectPopup) {
    BootWithStatus();
    std::optional<RankingOverviewResponse::Ranking> winnings;
    Hall().RequestOverview("winnings", [&](const auto& ranking) { winnings = ranking; });
    // Waits for both the ranking and the popup, as they come through separate callbacks.
    // Afterwards popups[0] can be read.
    ASSERT_TRUE(RunUntil([&] { return winnings.has_value() && !popups.empty(); }));
    EXPECT_EQ(winnings->Rankings.size(), 3u);
    EXPECT_EQ(popups[0].first, "halloffame/scenes/collect scene");
    // any_cast needs the exact stored type, so the place must be passed on as an int and the type
    // as a std::string, not as a character pointer.
    EXPECT_EQ(std::any_cast<int>(*popups[0].second.Find("place")), 3);
    EXPECT_EQ(std::any_cast<std::string>(*popups[0].second.Find("type")), "winnings");
    ASSERT_TRUE(RunUntil([] {
        return features::social::Clubs::ClubDataCache::CachedClubs().size() >= 2 &&
               core::data::AvatarDataCache::LoadingIDs().empty();
    }));
    bool clubsDone = false;
    Hall().RequestOverview("clubs", [&](const auto&) { clubsDone = true; });
    ASSERT_TRUE(RunUntil([&] { return clubsDone; }));
    // Gives a second popup time to appear after the clubs answer; the count of 1 is still the one
    // from winnings.
    loop.RunFor(0.5);
    EXPECT_EQ(popups.size(), 1u);
}

TEST_F(HallOfFameIntegrationTest, MoreEntriesComePageByPageUntilTheyEnd) {
    BootWithStatus();
    std::vector<std::size_t> pages;
    // The list ends after 25 entries: skips 0 and 10 give full pages of 10, skip 20 gives the last
    // 5, and skip 30 still calls back, with an empty page. Waiting on done inside the loop keeps
    // the pages in order.
    for (int skip : {0, 10, 20, 30}) {
        bool done = false;
        Hall().RequestMoreRankingItems("winnings", "week", skip,
                                       [&](const std::vector<Item>& items) {
                                           pages.push_back(items.size());
                                           done = true;
                                       });
        ASSERT_TRUE(RunUntil([&] { return done; }));
    }
    EXPECT_EQ(pages, (std::vector<std::size_t>{10, 10, 5, 0}));
    std::optional<Item> current;
    Hall().RequestDetails("clubs", "month", [&](const auto& data) { current = data.CurrentItem; });
    ASSERT_TRUE(RunUntil([&] { return current.has_value(); }));
    EXPECT_EQ(current->RefType, "club");
}

}  // namespace
}  // namespace halloffameintegration
