// The league against the backend emulator: the heartbeat's block and its line, the league scene
// with its eleven divisions and the player's row, the scene closed before its answer, a
// failing ladder call, and the season finale whose collect sets the wallet.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/App.h"
#include "app/StartUpFixture.h"
#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/scenes/ScenesManager.h"
#include "features/leagues/league/DivisionListEntry.h"
#include "features/leagues/league/LeagueFeature.h"
#include "features/leagues/league/LeagueScene.h"
#include "features/leagues/league/SeasonFinaleScene.h"
#include "platform/engine/Scene.h"
#include "platform/ui/ScrollRect.h"

namespace leagueintegration {
namespace {

using features::leagues::League::Feature;
using features::leagues::League::LeagueScene;
using features::leagues::League::SeasonFinaleScene;

// Runs the league feature inside the whole app against the emulator, `sim`, and checks it through
// the feature's getters, the open scenes, the lines captured in `player` and the number of
// requests sent. A test calls Start first, which boots the app and waits for the league data;
// whatever the emulator must answer differently at boot has to be set before that. Scenes are
// looked up anew by address through Open, so a closed one reads as null. Effects that take some
// frames to show are awaited with RunUntil.
class LeagueIntegrationTest : public apptest::StartUpTest {
protected:
    void Start() {
        Boot();
        ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
        // Being started does not by itself show that the league data has arrived, so this also
        // waits for division 8, the state the tests build on.
        ASSERT_TRUE(RunUntil([] {
            const auto* feature = Feature::Instance();
            return feature && feature->Division() == 8;
        }));
    }

    // A step of this lookup can be missing while a scene loads or closes, so each is checked and
    // null comes back for an unknown or not yet activated handle or a scene without a T. The same
    // call can thus wait for a scene to open and, compared with null, to close.
    template <class T>
    static T* Open(std::string_view address) {
        auto* scenes = App() ? App()->Scenes() : nullptr;
        const auto* handle = scenes ? scenes->FindSceneHandle(address) : nullptr;
        auto* scene = handle && handle->IsActivated() ? handle->Scene() : nullptr;
        const auto found = scene ? scene->FindComponents<T>() : std::vector<T*>{};
        return found.empty() ? nullptr : found.front();
    }

    static LeagueScene* League() { return Open<LeagueScene>(Feature::LeagueAddress); }

    // Matches the text anywhere in a line, not just at its start, and searches all lines captured
    // so far, so a line printed before the call counts too.
    bool Saw(std::string_view prefix) const {
        return std::any_of(player.begin(), player.end(), [prefix](const std::string& line) {
            return line.find(prefix) != std::string::npos;
        });
    }
};

TEST_F(LeagueIntegrationTest, TheLeagueSceneShowsElevenDivisionsAndTheOwnRow) {
    Start();
    const auto* feature = Feature::Instance();
    EXPECT_EQ(feature->Rank(), 4);
    EXPECT_EQ(feature->LeaguePoints(), 1200);
    EXPECT_EQ(feature->PreviousDivision(), 9);
    EXPECT_TRUE(feature->RewardCollected());
    EXPECT_EQ(feature->DivisionProgression(), Feature::Progression::Better);
    ASSERT_TRUE(RunUntil([this] {
        return Saw("[player] League: division 8 | rank 4 | 1 200 points | 3 days left");
    })) << ::testing::PrintToString(player);
    EXPECT_EQ(ShownPopup(Feature::SeasonFinaleAddress), nullptr) << "nothing to collect";

    Feature::Instance()->OpenLeague();
    ASSERT_TRUE(RunUntil([] { return League() && League()->IsListShown(); }));
    EXPECT_EQ(CountRequests("/league2/division/get/path"), 1u);
    auto* scene = League();
    ASSERT_EQ(scene->divisions.size(), 11u);
    // The list is indexed from zero, so index 7 is the player's division 8, which comes with its
    // 20 users.
    EXPECT_TRUE(scene->divisions[7]->RankingUsers().size() == 20);
    EXPECT_TRUE(scene->divisions[0]->RankingUsers().empty()) << "collapsed";
    ASSERT_NE(scene->PlayerRank(), nullptr);
    EXPECT_EQ(scene->PlayerRank()->Name(), "Rank 4");
    ASSERT_TRUE(RunUntil([this] {
        return Saw("[player] League list: 8: 1 Mia, 2 Ben, 3 Lea, 4 ");
    })) << ::testing::PrintToString(player);
    EXPECT_EQ(CountLogs("Division Count in scene"), 0u);
    ASSERT_TRUE(RunUntil([scene] { return scene->scrollRect->VerticalNormalizedPosition() < 0.5; }))
        << "the list scrolls to the player's row in the eighth division";
    ExpectNoSecretInOutput();
}

TEST_F(LeagueIntegrationTest, ASceneClosedBeforeItsAnswerAndAFailingCallLeaveNothingBehind) {
    Start();
    // Holding the answer back for 1500 ms lets the scene open and close while its request is still
    // pending.
    sim.Script(R"({"league2/division/get/path": [{"delayMs": 1500}]})");
    Feature::Instance()->OpenLeague();
    ASSERT_TRUE(RunUntil([] { return League() != nullptr; }));
    League()->CloseScene();
    ASSERT_TRUE(RunUntil([] { return League() == nullptr; }));
    ASSERT_TRUE(RunUntil([this] { return CountRequests("/league2/division/get/path") == 1; }));
    // The condition never holds, so this just runs the app until the limit is used up, long enough
    // for the delayed answer to come in. The false result is expected and not checked.
    RunUntil([] { return false; }, 2);
    EXPECT_EQ(CountLogs("Division Count in scene"), 0u) << "the late answer reached nobody";

    sim.Script(
        R"({"league2/division/get/path": [{"httpStatus": 500, "status": 500, "errors": [{"code": 500, "message": "Internal server error"}]}]})");
    Feature::Instance()->OpenLeague();
    // Requests are counted over the whole test: one from the closed scene plus one from this scene
    // makes 2.
    ASSERT_TRUE(
        RunUntil([this] { return League() && CountRequests("/league2/division/get/path") == 2; }));
    RunUntil([] { return false; }, 2);
    ASSERT_NE(League(), nullptr);
    EXPECT_FALSE(League()->IsListShown()) << "the loader stays";
    EXPECT_TRUE(League()->loadingIndicator->ActiveSelf());
}

class LeagueFinaleIntegrationTest : public LeagueIntegrationTest {
protected:
    void SetUp() override {
        LeagueIntegrationTest::SetUp();
        // The test body calls Start after SetUp, so the scenario is in place before the app boots.
        const auto selected = sim.Post("/__sim/scenario", R"({"name": "league-finale"})");
        ASSERT_EQ(selected.status, 200) << selected.body;
    }
};

TEST_F(LeagueFinaleIntegrationTest, TheFinaleOpensAtStartUpAndItsCollectSetsTheWallet) {
    Start();
    ASSERT_TRUE(RunUntil([] { return Open<SeasonFinaleScene>(Feature::SeasonFinaleAddress); }));
    EXPECT_FALSE(Feature::Instance()->RewardCollected());
    EXPECT_EQ(Feature::Instance()->RankingReward(), 50000);
    auto* finale = Open<SeasonFinaleScene>(Feature::SeasonFinaleAddress);
    ASSERT_TRUE(RunUntil([&] { return finale->collectButton->ActiveSelf(); }, 10));
    // Reading the balance before collecting keeps the check independent of the starting wallet: it
    // must grow by exactly the 50000 reward.
    const std::int64_t before = App()->Data()->User().WalletChips();
    finale->Collect();
    ASSERT_TRUE(RunUntil([&] {
        return Feature::Instance()->RewardCollected() &&
               App()->Data()->User().WalletChips() == before + 50000;
    }));
    EXPECT_EQ(CountRequests("/league2/season/reward/collect"), 1u);
    EXPECT_TRUE(
        RunUntil([] { return Open<SeasonFinaleScene>(Feature::SeasonFinaleAddress) == nullptr; }));
}

}  // namespace
}  // namespace leagueintegration
