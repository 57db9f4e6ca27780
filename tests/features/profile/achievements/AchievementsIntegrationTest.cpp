// The achievements against the backend emulator: the start-up loads the overview (the player
// line), the gem balance comes from "premiumshop/userinit", and an "achievement-finished" push
// raises the unlock toast, tracks UnlockAchievement once and writes a new player line.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/App.h"
#include "app/StartUpFixture.h"
#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/network/socket/CasinoSocket.h"
#include "features/profile/achievements/AchievementsFeature.h"
#include "features/progression/trophyshop/TrophyShopFeature.h"

namespace achievementsintegration {
namespace {

namespace Achievements = features::profile::Achievements;
namespace TrophyShop = features::progression::TrophyShop;

class AchievementsIntegrationTest : public apptest::StartUpTest {
protected:
    std::size_t Count(const std::vector<std::string>& lines, const std::string& part) const {
        return static_cast<std::size_t>(std::count_if(
            lines.begin(), lines.end(),
            [&](const std::string& line) { return line.find(part) != std::string::npos; }));
    }
};

TEST_F(AchievementsIntegrationTest, APushedUnlockShowsTheToastAndTracksOnce) {
    Boot();
    ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
    ASSERT_TRUE(RunUntil([&] {
        auto* app = App();
        return app && app->Socket() &&
               app->Socket()->SocketState() == platform::net::SocketIoState::Open &&
               Count(player, "Achievements: rank 3 | 1200 / 2000 points | 2 to collect") == 1;
    })) << ::testing::PrintToString(player);
    ASSERT_TRUE(RunUntil([] {
        auto* shop = TrophyShop::Feature::Instance();
        return shop && shop->GemsWallet() == 120;
    }));

    const std::string userId = App()->Data()->User().Id();
    const auto pushed =
        sim.Post("/__sim/achievement",
                 R"({"userId": ")" + userId + R"(", "event": "achievement-finished"})");
    ASSERT_EQ(pushed.status, 200) << pushed.body;
    ASSERT_TRUE(RunUntil([&] {
        return Count(player, "Toast: Spin master | ") == 1 &&
               Count(player, "Achievements: rank 3 | 1200 / 2000 points | 3 to collect") == 1;
    })) << ::testing::PrintToString(player);
    EXPECT_EQ(Count(logs, "Requested to track kpi event type: UnlockAchievement"), 1U);
    const auto record = Achievements::Feature::Instance()->DataController()->GetAchievementData(
        "spin-mastergames-general");
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->IsUnlocked());
    // No error of the feature, its content included.
    for (const auto& line : logs) {
        EXPECT_FALSE(line.rfind("Error", 0) == 0 && line.find("achievements") != std::string::npos)
            << line;
    }
}

}  // namespace
}  // namespace achievementsintegration
