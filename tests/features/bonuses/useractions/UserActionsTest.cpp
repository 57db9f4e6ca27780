// The user-actions event: the live action by sub-type, the draw's scene by the outcome of the
// settings (whatever the status answer says), the perform's one teaser rebuild per session
// update and one forced heartbeat per answer, and the calls without an entry.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "features/bonuses/useractions/EventWorldFixture.h"
#include "features/bonuses/useractions/UserActionsEvent.h"
#include "platform/engine/Event.h"

namespace useractionstest {
namespace {

namespace UserActions = features::bonuses::UserActions;
using eventworldtest::EventEntry;
using eventworldtest::HeartbeatWith;
using UserActions::Event;

// The answer says "won" whichever outcome a test puts in the settings, so a draw that followed the
// status would open the wrong scene in the "lose" case. The same text also answers the perform
// calls. Its single selectable reward has Id 1, which the draw test reads back through
// GetActionResponse.
constexpr const char* StatusAnswer =
    R"({"status":200,"Data":{"Status":"won","UserParticipated":true,"Rewards":[],)"
    R"("SelectableRewards":[{"Id":1,"Rewards":[{"type":"avatar","data":"/a.png"}]}]}})";

class UserActionsTest : public eventworldtest::EventWorldTest {
protected:
    void SetUp() override {
        EventWorldTest::SetUp();
        Event::Services services;
        // Records the force flag of each reload, so the tests can check both how many heartbeats
        // were asked for and that they were forced.
        services.reloadSession = [this](bool force) { reloads.push_back(force); };
        // The scoped subscription goes back to the event, which then owns it.
        // sessionUpdated.Count() therefore shows whether the event still holds a live handler.
        services.subscribeSessionUpdated = [this](std::function<void()> handler) {
            return sessionUpdated.SubscribeScoped(std::move(handler));
        };
        services.showOverlayScene = [this](const std::string& address) {
            overlays.push_back(address);
        };
        Event::SetServices(std::move(services));
        event = &StartFeature<Event>("user-actions");
    }
    // The services are static and their lambdas capture this fixture. They are emptied before the
    // base tears down, so no callback into a destroyed fixture outlives the test.
    void TearDown() override {
        Event::SetServices({});
        EventWorldTest::TearDown();
    }
    std::vector<std::string> Channels() const override { return {"useractions", "mapi"}; }

    // Sends a heartbeat whose list holds just this one entry, so a second call in the same test
    // replaces the sub-type and settings of the first.
    void Live(const std::string& subType, const std::string& settings = "{}") {
        Heartbeat(HeartbeatWith({EventEntry("user-actions", subType, settings)}));
    }

    Event* event = nullptr;
    std::vector<bool> reloads;
    std::vector<std::string> overlays;
    platform::engine::Event<> sessionUpdated;
};

TEST_F(UserActionsTest, TheSubTypeNamesTheActionExactly) {
    const struct {
        const char* subType;
        UserActions::UserActions action;
    } cases[] = {{"xmas23", UserActions::UserActions::Xmas23},
                 {"Xmas23", UserActions::UserActions::None},
                 {"welcome-zq2-layer", UserActions::UserActions::WelcomeZq2Layer},
                 {"address-layer-high-pay", UserActions::UserActions::AddressLayerHighPay},
                 {"", UserActions::UserActions::None}};
    // One event goes through the cases in turn. "Xmas23" after "xmas23" must fall back to None,
    // which shows that case matters and that the earlier action does not linger.
    for (const auto& c : cases) {
        Live(c.subType);
        EXPECT_EQ(event->GetAction(), c.action) << c.subType;
    }
    EXPECT_EQ(event->ConvertToActionString(UserActions::UserActions::None), std::nullopt);
}

TEST_F(UserActionsTest, TheDrawOpensTheSceneOfTheSettingsOutcomeOnceTheStatusArrives) {
    const struct {
        const char* outcome;
        std::vector<std::string> opened;
        std::size_t warnings;
    } cases[] = {{"lose", {std::string(Event::LoseSceneAddress)}, 0},
                 {"win", {std::string(Event::WinSceneAddress)}, 0},
                 {"maybe", {}, 1}};
    for (const auto& c : cases) {
        // The loop reuses one fixture, so scenes opened by the previous outcome are dropped before
        // the next comparison.
        overlays.clear();
        Live("xmas23", std::string(R"({"outcome":")") + c.outcome + "\"}");
        // The log keeps growing over the cases, so the warning is checked as a difference: 0 for
        // "lose" and "win", 1 for "maybe".
        const std::size_t before = Lines("Unknown LotteryResult: maybe");
        event->OpenScene();
        EXPECT_TRUE(overlays.empty()) << c.outcome << ": nothing before the answer";
        backend->Answer("user-actions/status", StatusAnswer);
        EXPECT_EQ(overlays, c.opened) << c.outcome;
        EXPECT_EQ(Lines("Unknown LotteryResult: maybe") - before, c.warnings) << c.outcome;
    }
    // The request carries the action as its sub-type text, not as an enum number.
    EXPECT_EQ(Body("user-actions/status")["action"].AsString(), "xmas23");
    ASSERT_TRUE(event->GetActionResponse());
    EXPECT_EQ(event->GetActionResponse()->SelectableRewards->front().Id, 1);
}

TEST_F(UserActionsTest, AnotherActionOpensNothingAndAFailedStatusEndsSilently) {
    Live("incentive-layer", R"({"outcome":"lose"})");
    event->OpenScene();
    // The frames give a request that is sent late the chance to appear before the count of zero is
    // checked.
    loop.RunFrames(3);
    EXPECT_EQ(Sent("user-actions/status"), 0u);
    Live("xmas23", R"({"outcome":"lose"})");
    event->OpenScene();
    // The failure is given twice, in the body's status and as the HTTP code. The settings hold a
    // valid "lose", so it is the missing answer alone that keeps the scene closed.
    backend->Answer("user-actions/status", R"({"status":500,"errors":[{"code":500}]})", 500);
    EXPECT_TRUE(overlays.empty());
    EXPECT_FALSE(event->GetActionResponse());
}

TEST_F(UserActionsTest, EachPerformAnswerForcesAHeartbeatAndTheTeaserRebuildsOncePerUpdate) {
    Live("xmas23");
    int done = 0;
    for (int i = 0; i < 2; ++i) {
        // The fail callback is left empty here, since both performs are answered with success.
        event->SendPerformRequest(UserActions::UserActions::Xmas23, 2,
                                  [&](const UserActions::ActionResponse&) { ++done; }, {});
        backend->Answer("user-actions/perform", StatusAnswer);
    }
    EXPECT_EQ(done, 2);
    EXPECT_EQ(reloads, (std::vector<bool>{true, true}));
    EXPECT_EQ(sessionUpdated.Count(), 1u) << "the second perform replaced the first subscription";
    // The handler drops its own subscription while the event is being raised, so a further session
    // update would not rebuild the teaser again.
    sessionUpdated.Raise();
    EXPECT_EQ(sessionUpdated.Count(), 0u) << "the rebuild unsubscribes itself";
    // Index 1 is the second perform, as the bodies are counted from zero.
    EXPECT_EQ(Body("user-actions/perform", 1)["rewardGroupId"].AsInt64(), 2);
}

TEST_F(UserActionsTest, AFailedPerformCallsTheFailCallbackOnly) {
    Live("xmas23");
    int done = 0;
    int failed = 0;
    event->SendPerformRequest(
        UserActions::UserActions::Xmas23, 3, [&](const UserActions::ActionResponse&) { ++done; },
        [&] { ++failed; });
    backend->Answer("user-actions/perform", R"({"status":500,"errors":[{"code":500}]})", 500);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(failed, 1);
    // A failed perform must leave no trace: no forced heartbeat and no subscription waiting for a
    // session update that would rebuild the teaser.
    EXPECT_TRUE(reloads.empty());
    EXPECT_EQ(sessionUpdated.Count(), 0u);
}

TEST_F(UserActionsTest, WithoutAnEntryTheCallsCarryNoAction) {
    // No heartbeat has listed the event at this point. The action passed in is still left out of
    // the body, while the device id is sent as usual.
    event->SendStatusRequest(UserActions::UserActions::Xmas23, {});
    backend->Answer("user-actions/status", StatusAnswer);
    const auto body = Body("user-actions/status");
    EXPECT_FALSE(body.Find("action"));
    EXPECT_TRUE(body.Find("deviceId"));
}

}  // namespace
}  // namespace useractionstest
