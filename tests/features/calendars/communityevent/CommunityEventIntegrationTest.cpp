// The community event against the backend emulator: the heartbeat activates it, the event
// arrives with its player line and rotation teaser, the main scene opens with fresh data, a
// pay-in moves the calendar balance, other players' pay-ins broadcast the progress and then
// the finished milestone whose reward is collected, a failing pay-in changes nothing, and the
// end countdown runs on the device clock while the calendar's runs on the server's.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/App.h"
#include "app/StartUpFixture.h"
#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/feature/TeaserType.h"
#include "features/calendars/communityevent/CommunityEventCollectPopup.h"
#include "features/calendars/communityevent/CommunityEventEvent.h"
#include "features/calendars/communityevent/CommunityEventScene.h"
#include "features/calendars/communityevent/MainView.h"
#include "features/calendars/communityevent/ParticipationMilestone.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"
#include "foundation/UnixTime.h"
#include "foundation/assets/SkinableImage.h"
#include "platform/engine/Random.h"
#include "platform/ui/Text.h"
#include "ui/LocalizedText.h"

namespace communityintegration {
namespace {

using features::calendars::CommunityEvent::CommunityEventCollectPopup;
using features::calendars::CommunityEvent::CommunityEventScene;
using features::calendars::CommunityEvent::Event;
using features::calendars::CommunityEvent::ParticipationMilestone;
using Calendar = features::calendars::DailyBonusCalendar::Event;

// Runs the whole app against the emulator. Conditions are awaited with RunUntil because answers
// and broadcasts arrive over several frames, and the helpers return null or -1 while their data is
// not there yet.
class CommunityEventIntegrationTest : public apptest::StartUpTest {
protected:
    // One test replaces the random source, which is static; it is put back here even if that test
    // stops at a failed assertion.
    void TearDown() override {
        platform::engine::Random::SetSource({});
        StartUpTest::TearDown();
    }
    // Compares the whole line, prefix included, so a part of the text is not enough for a match.
    bool PlayerWrote(const std::string& text) const {
        return std::find(player.begin(), player.end(), "[player] " + text) != player.end();
    }
    // Finds a component in an open scene by address. Null covers a scene that is not open, one
    // still loading and one without the component, so it can be polled inside RunUntil.
    template <class Component>
    static Component* Shown(std::string_view address) {
        const auto* handle = ShownPopup(address);
        auto* scene = handle ? handle->Scene() : nullptr;
        const auto found =
            scene ? scene->FindComponents<Component>(true) : std::vector<Component*>{};
        return found.empty() ? nullptr : found.front();
    }
    static const features::calendars::CommunityEvent::CommunityEventDataController* Controller() {
        auto* event = Event::Instance();
        // The controller exists before its first answer, so its data is checked as well. Callers
        // can then read figures without a further test.
        return event && event->DataController() && event->DataController()->GetData()
                   ? event->DataController().get()
                   : nullptr;
    }
    static std::int64_t Balance() {
        auto* calendar = Calendar::Instance();
        // -1 stands for a calendar that is not there or has no data yet, which keeps it apart from
        // a real balance of zero.
        return calendar && calendar->Data() ? calendar->Data()->Collectables.Amount : -1;
    }
    void Loaded() {
        Boot();
        ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
        // The event and the calendar load independently, and the pay-in tests need both, so both
        // are awaited.
        ASSERT_TRUE(RunUntil([] { return Controller() && Balance() >= 0; }));
    }
    // The main scene's pay-in control, shown by the participate button.
    ParticipationMilestone* OpenPayIn() {
        Event::Instance()->ShowMainView();
        CommunityEventScene* scene = nullptr;
        EXPECT_TRUE(RunUntil([&] {
            scene = Shown<CommunityEventScene>(Event::MainSceneAddress);
            return scene != nullptr;
        })) << ::testing::PrintToString(player);
        // The expectation above does not stop this helper, so null is returned and the caller's
        // assertion ends the test.
        if (!scene) {
            return nullptr;
        }
        scene->OnTapParticipate();
        ParticipationMilestone* control = nullptr;
        EXPECT_TRUE(RunUntil([&] {
            control = Shown<ParticipationMilestone>(Event::MainSceneAddress);
            // The control can be found before it is filled in. An amount above zero shows that its
            // step is set and that it can be tapped.
            return control && control->Amount() > 0;
        }));
        return control;
    }
    // Goes through the emulator's whole log and keeps overwriting the result, so the last request
    // to the path remains. The text is empty if there was none.
    std::string LastBody(const std::string& path) const {
        const auto log = foundation::json::Value::Parse(sim.Log());
        std::string body;
        for (std::size_t i = 0; i < log.Size(); ++i) {
            if (log.At(i)["path"].AsString() == path) {
                body = log.At(i)["json"].Dump();
            }
        }
        return body;
    }
};

TEST_F(CommunityEventIntegrationTest, ActivatesWithItsLineAndTeaserAndOpensTheMainSceneFresh) {
    Loaded();
    EXPECT_TRUE(RunUntil([&] {
        // The end is 2 d 3 h and some seconds after the emulator's first call.
        return PlayerWrote(
            "Community event: 1 250/5 000 | milestone 1 bronze reached | paid in 40 | ends in 2 d "
            "03:00");
    })) << ::testing::PrintToString(player);
    EXPECT_TRUE(Event::Instance()->GetTeaser(core::feature::TeaserType::Rotation));
    // The count is taken before the scene opens, so the check for one more get does not depend on
    // how many the start-up needed.
    const auto gets = CountRequests("/community-event/event/get");
    Event::Instance()->ShowMainView();
    ASSERT_TRUE(RunUntil([] { return Shown<CommunityEventScene>(Event::MainSceneAddress); }));
    EXPECT_EQ(CountRequests("/community-event/event/get"), gets + 1) << "read again first";
    EXPECT_TRUE(PlayerWrote("Opened overlay communityevent/scenes/mainscene"));
    EXPECT_EQ(CountLogs("community-event - "), 0u) << "no missing scene";
}

TEST_F(CommunityEventIntegrationTest, APayInTakesTheCalendarCurrencyAndAShortBalanceOpensTheShop) {
    Loaded();
    ASSERT_EQ(Balance(), 120);
    auto* control = OpenPayIn();
    ASSERT_NE(control, nullptr);
    // Raises the amount by one step, from 10 to 20. After the pay-in the player's total goes from
    // 40 to 60 and the calendar balance from 120 to 100.
    control->IncreaseParticipationAmount();
    control->OnTapContribute();
    ASSERT_TRUE(RunUntil([] { return Controller()->GetPaidIn() == 60 && Balance() == 100; }))
        << Balance();
    EXPECT_NE(LastBody("/community-event/event/participate").find(R"("payIn":20)"),
              std::string::npos);
    EXPECT_EQ(control->Amount(), 10) << "back to one step";

    // Takes 95 from the 100 that are left. The remaining 5 is less than the single step of 10 the
    // control has gone back to, so the tap leads to the shop.
    sim.Post("/__sim/dbc-currency", R"({"amount": -95})");
    ASSERT_TRUE(RunUntil([] { return Balance() == 5; }));
    control->OnTapContribute();
    EXPECT_TRUE(RunUntil([&] {
        return PlayerWrote("Opened popup dailybonuscalendardefault/scenes/CurrencyShopScene");
    })) << ::testing::PrintToString(player);
    // The one request counted is the earlier, successful pay-in.
    EXPECT_EQ(CountRequests("/community-event/event/participate"), 1u) << "nothing sent";
}

TEST_F(CommunityEventIntegrationTest,
       BroadcastsMoveTheProgressThenTheFinishedMilestoneIsCollected) {
    Loaded();
    // Other players add 1250 to the 1250 already reached, and 2500 of 5000 is a progress of 50.
    ASSERT_EQ(sim.Post("/__sim/community", R"({"paidIn": 1250})").status, 200);
    ASSERT_TRUE(RunUntil([] { return Controller()->MilestoneProgress() == 50; }));

    const auto gets = CountRequests("/community-event/event/get");
    // The event waits a random time before it reads again after a finished milestone. A fixed
    // source makes that wait known, so the clock can be moved by exactly that much.
    platform::engine::Random::SetSource([] { return 0; });  // the shortest wait, 5 s
    // Another 2500 fills the milestone to 5000. The broadcast alone resets the player's paid-in
    // amount to 0; the reward and the next milestone come with the later get.
    ASSERT_EQ(sim.Post("/__sim/community", R"({"paidIn": 2500})").status, 200);
    ASSERT_TRUE(RunUntil([] { return Controller()->GetPaidIn() == 0; }));
    EXPECT_EQ(CountRequests("/community-event/event/get"), gets) << "not at once";
    // Moves the clock over the wait instead of letting it pass. The get that follows is what
    // brings the collect popup.
    clock.Jump(5);
    const auto address = std::string(Event::CollectPopupAddress);
    CommunityEventCollectPopup* popup = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        popup = Shown<CommunityEventCollectPopup>(address);
        return popup != nullptr;
    })) << ::testing::PrintToString(player);
    EXPECT_EQ(CountRequests("/community-event/event/get"), gets + 1);
    EXPECT_TRUE(PlayerWrote("Opened popup " + address));
    // The popup is about the finished milestone 1, while the controller has already moved on to
    // milestone 2.
    EXPECT_EQ(popup->MilestoneToCollect(), 1);
    EXPECT_EQ(Controller()->CurrentMilestone(), 2);
    // Milestone 1 was reached with bronze: its banner, badge, text and colour.
    EXPECT_TRUE(RunUntil([&] { return popup->banner->Text() == "Goal 1"; }))
        << popup->banner->Text();
    EXPECT_EQ(popup->stageText->Text(), "Bronze reward");
    // Colour channels run from 0 to 1, so they are scaled by 255 and compared with a small
    // tolerance for rounding.
    const auto colour = popup->stageText->TextField()->GetColor();
    EXPECT_NEAR(colour.r * 255, 209, 1e-6);
    EXPECT_NEAR(colour.g * 255, 133, 1e-6);
    EXPECT_NEAR(colour.b * 255, 88, 1e-6);
    EXPECT_EQ(popup->stageBadge->Address(), "communityevent/images/ico_bronze");

    popup->OnTapCollect();
    // The popup closes after the collect, so its pointer must not be used from here on; the checks
    // below read the emulator's log and the controller.
    ASSERT_TRUE(RunUntil([&] { return !ShownPopup(address); }));
    EXPECT_NE(LastBody("/community-event/event/reward/collect").find(R"("milestone":1)"),
              std::string::npos);
    EXPECT_EQ(Controller()->GetUserRewardsStatusByMilestone(1), "collected");
}

TEST_F(CommunityEventIntegrationTest, AFailingPayInChangesNeitherTheBalanceNorThePaidIn) {
    // The scenario is chosen before the app boots, so it is in force when the pay-in is sent.
    sim.Scenario("community-participate-fails");
    Loaded();
    auto* control = OpenPayIn();
    ASSERT_NE(control, nullptr);
    control->IncreaseParticipationAmount();
    control->OnTapContribute();
    ASSERT_TRUE(RunUntil([&] { return CountRequests("/community-event/event/participate") >= 1; }));
    // The request has been seen, but its failure may still be on the way. Two more seconds give a
    // wrong change of balance or amount the time to show.
    loop.RunFor(2);
    EXPECT_EQ(Controller()->GetPaidIn(), 40);
    EXPECT_EQ(Balance(), 120);
    // The amount was raised from 10 to 20 and is not reset as after a successful pay-in, so the
    // player can try again with the same choice.
    EXPECT_EQ(control->Amount(), 20) << "the chosen amount stays";
}

TEST_F(CommunityEventIntegrationTest, TheEndRunsOnTheDeviceClockAndTheCalendarsOnTheServers) {
    // Must equal the offsetSeconds in the request below, which is written out as text.
    constexpr int Offset = 3600;
    // The server's clock is moved before the start, so the end times the app receives are already
    // based on it.
    ASSERT_EQ(sim.Post("/__sim/clock", R"({"offsetSeconds": 3600})").status, 200);
    Loaded();
    const std::int64_t end = Controller()->EventEndTime();
    const std::int64_t serverNow =
        foundation::UnixTime::ToTimestamp(core::data::DataManager::CurrentServerTime());
    // This time is measured on the device clock. With the device an hour behind, the end looks
    // 3600 seconds further away than it does from the server's time.
    const auto left = Event::Instance()->TimeUntilEnd().count();
    EXPECT_NEAR(left - (end - serverNow), Offset, 3) << "the device is an hour behind";
    // The expected value is 172800 + 10800 + 59 + 3600 = 187259 seconds. The tolerance of 60
    // allows for the seconds that pass while the app starts.
    EXPECT_NEAR(left, 2 * 86400 + 3 * 3600 + 59 + Offset, 60);
    // The calendar's doors end with the emulator's events, three days after its first call.
    const auto calendarLeft = Calendar::Instance()->Data()->Calendar.End - serverNow;
    // The calendar's end is measured from the server's time, so the hour of offset does not appear
    // here.
    EXPECT_NEAR(calendarLeft, 3 * 86400, 60);
}

}  // namespace
}  // namespace communityintegration
