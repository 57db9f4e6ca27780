// The personal rudevav leaderboard against the backend emulator: the heartbeat's event loads the
// listing at start-up, a pushed round win opens its popup whose closing collects it, and a
// reached goal is booked with its popup.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/App.h"
#include "app/StartUpFixture.h"
#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/network/socket/CasinoSocket.h"
#include "core/scenes/ScenesManager.h"
#include "features/leagues/myrudevavleague/MyRudevavLeagueEvent.h"
#include "features/leagues/myrudevavleague/RoundWinScene.h"

namespace myrudevavleagueintegration {
namespace {

using features::leagues::MyRudevavLeague::Event;

class MyRudevavLeagueIntegrationTest : public apptest::StartUpTest {
protected:
    // Returns void because the ASSERT macros leave the enclosing function with a plain return.
    // Every test here calls it first, so the app has started and the event holds its data.
    void StartAndConnect() {
        Boot();
        ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
        // An open socket is needed before the emulator can push anything, and the twelve users
        // show that the first leaderboard answer has been taken.
        ASSERT_TRUE(RunUntil([] {
            auto* app = App();
            auto* event = Event::Instance();
            return app && app->Socket() &&
                   app->Socket()->SocketState() == platform::net::SocketIoState::Open && event &&
                   event->BookingGoals() && event->Users().size() == 12;
        }));
    }

    // Gives the first component of type T in the popup's scene, or null while the popup is not
    // shown, has no scene yet or lacks the component. That makes it usable as a RunUntil
    // condition.
    template <class T>
    static T* Open(std::string_view address) {
        const auto* handle = ShownPopup(address);
        auto* scene = handle ? handle->Scene() : nullptr;
        const auto found = scene ? scene->FindComponents<T>() : std::vector<T*>{};
        return found.empty() ? nullptr : found.front();
    }

    // Makes the emulator change its league state or push an event. A refused command fails here,
    // with the emulator's answer as the message.
    void Control(const std::string& body) {
        const auto answer = sim.Post("/__sim/my-rudevav-league", body);
        ASSERT_EQ(answer.status, 200) << answer.body;
    }
};

TEST_F(MyRudevavLeagueIntegrationTest, ThePlayerIsFourthOfTwelveWithTheRoundClockRunning) {
    StartAndConnect();
    auto* event = Event::Instance();
    EXPECT_EQ(CountRequests("/league2/leaderboard/user/get"), 1u);
    const std::string id = App()->Data()->User().Id();
    const auto me = std::find_if(event->Users().begin(), event->Users().end(),
                                 [&](const auto& user) { return user.Id == id; });
    ASSERT_NE(me, event->Users().end());
    EXPECT_EQ(me->RankOrZero(), 4);
    // Leaves some room below the full round time for the seconds spent starting and connecting.
    EXPECT_GT(event->RoundDuration().count(), 7900);
    EXPECT_EQ(event->BookingGoals()->front().Level, 3);
    EXPECT_FALSE(event->HasNotification());
}

TEST_F(MyRudevavLeagueIntegrationTest, APushedRoundWinOpensItsPopupAndClosingItCollectsTheWin) {
    StartAndConnect();
    // Taken before the push, so the reward can be checked as a difference whatever the wallet
    // starts with.
    const std::int64_t before = App()->Data()->User().WalletChips();
    Control(R"({"event": "round-reward", "rank": 2})");
    ASSERT_TRUE(RunUntil([] {
        return Open<features::leagues::MyRudevavLeague::RoundWinScene>(Event::RoundWinAddress);
    }));
    EXPECT_GE(CountLogs("Round won: 2"), 1u);
    // The first request is the one from start-up, so the second must be the refresh that the
    // message caused.
    ASSERT_TRUE(RunUntil([&] { return CountRequests("/league2/leaderboard/user/get") == 2; }))
        << "refreshed a second after the message";
    Open<features::leagues::MyRudevavLeague::RoundWinScene>(Event::RoundWinAddress)->CloseScene();
    // Waits for the request and for its effect on the wallet: second place is worth 100000 chips
    // here.
    ASSERT_TRUE(RunUntil([&] {
        return CountRequests("/league2/leaderboard/reward/collect") == 1 &&
               App()->Data()->User().WalletChips() == before + 100000;
    }));
}

TEST_F(MyRudevavLeagueIntegrationTest, AReachedGoalIsBookedOnceWithItsPopup) {
    StartAndConnect();
    auto* event = Event::Instance();
    // The added points make the goal at index 1 collectable, but that alone does not open the
    // reward.
    Control(R"({"event": "goal-increased", "points": 200})");
    ASSERT_TRUE(RunUntil([&] {
        return event->BookingGoals() && (*event->BookingGoals())[1].State == "collectable";
    }));
    // The open reward is pushed separately and waited for, because booking needs both the
    // collectable goal and the open reward.
    Control(R"({"event": "user-reward-open"})");
    ASSERT_TRUE(RunUntil([&] { return event->HasOpenGoalReward(); }));
    EXPECT_TRUE(event->HasNotification());
    // Called twice on purpose: the second call must not lead to another collect request.
    event->TryBookMilestoneReward();
    event->TryBookMilestoneReward();
    ASSERT_TRUE(RunUntil([] { return ShownPopup(Event::GoalWinAddress) != nullptr; }));
    ASSERT_TRUE(
        RunUntil([&] { return CountRequests("/league2/leaderboard/milestone/collect") == 1; }));
    EXPECT_EQ((*event->BookingGoals())[1].State, "finished");
}

}  // namespace
}  // namespace myrudevavleagueintegration
