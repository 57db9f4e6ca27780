// The loyalty programme against the backend emulator: the tier table and the player line at
// start-up, the tier bar's icon opening the overview, the tier push with its tier-up popup, and
// the monthly gift of "loyalty-gift" opened, revealed and claimed (the popup closes and a
// heartbeat follows), or kept open with its collect button when every claim fails.

#include <gtest/gtest.h>

#include <string>

#include "app/App.h"
#include "app/StartUpFixture.h"
#include "core/scenes/ScenesManager.h"
#include "features/progression/loyalty/Gift.h"
#include "features/progression/loyalty/LoyaltyFeature.h"
#include "features/progression/loyalty/LoyaltyGiftScene.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/RewardPrefab.h"

namespace loyaltyintegration {
namespace {

namespace Loyalty = features::progression::Loyalty;

// Runs the whole app against the emulator and judges it by the lines the player sees, the logs and
// the number of requests. A scenario is chosen before StartInLobby, which boots the app and waits
// for the lobby and the loyalty data; GiftPopup and OpenGift then work on the live popup. Answers
// arrive while the loop runs, so a test waits with RunUntil for a visible sign before it checks a
// state.
class LoyaltyIntegrationTest : public apptest::StartUpTest {
protected:
    void StartInLobby() {
        Boot();
        ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
        // Both lines must have appeared, in either order. A failed ASSERT leaves only this helper,
        // and the calling test runs on.
        ASSERT_TRUE(RunUntil([this] {
            return Saw("Opened base scene lobby/scenes/Lobby") && Saw("Loyalty: tier");
        })) << ::testing::PrintToString(player);
    }
    // Searches all lines held so far for a part of the text. An older line matches too, so a wait
    // needs a text that the step before it could not have produced, such as tier 2 after a start
    // at tier 1.
    bool Saw(const std::string& line) const {
        for (const auto& shown : player) {
            if (shown.find(line) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    // Gives null while the popup is not shown, and also if its controller is of another type, so
    // tests can poll it.
    static Loyalty::LoyaltyGiftScene* GiftPopup() {
        const auto* handle = ShownPopup(Loyalty::Feature::GiftAddress);
        return handle ? dynamic_cast<Loyalty::LoyaltyGiftScene*>(handle->Controller()) : nullptr;
    }
    // Drags the lid open and waits for the collect button.
    void OpenGift(Loyalty::LoyaltyGiftScene& popup) {
        ASSERT_NE(popup.gift, nullptr);
        loop.RunFrames(3);  // the box has started and noted where its lid is
        const auto lid = popup.gift->lid->AnchoredPosition();
        // The move starts from where the lid rests, and 150 is beyond the 100 units that open the
        // box.
        popup.gift->lid->SetAnchoredPosition({lid.x, lid.y + 150});
        ASSERT_TRUE(RunUntil([&popup] { return popup.collectButton->ActiveInHierarchy(); }, 10))
            << ::testing::PrintToString(player);
        EXPECT_TRUE(popup.gift->IsOpened());
    }
};

TEST_F(LoyaltyIntegrationTest, TheTierBarOpensTheOverviewAndATierPushTheTierUpPopup) {
    StartInLobby();
    EXPECT_TRUE(Saw("Loyalty: tier 1 quartz | 250 points | month 120/1000 | offer offer499"))
        << ::testing::PrintToString(player);
    EXPECT_EQ(CountRequests("/loyalty/allDetails"), 1u);
    // The tier table has a request of its own, so it may come after the tier line; the points to
    // the next tier depend on it.
    ASSERT_TRUE(RunUntil([] { return Loyalty::Feature::Instance()->HasTierTable(); }));
    EXPECT_EQ(Loyalty::Feature::Instance()->PointsToLevelUp(), 1000);
    platform::ui::Button* icon = nullptr;
    // The icon is looked up again in each round until a loaded scene contains it. If several
    // buttons had the name, the last one would be taken.
    ASSERT_TRUE(RunUntil([&] {
        for (auto* scene : loop.Scenes().LoadedScenes()) {
            for (auto* button : scene->FindComponents<platform::ui::Button>()) {
                icon = button->GetObject().Name() == "LoyaltyIcon" ? button : icon;
            }
        }
        return icon != nullptr;
    }));
    icon->OnClick.Raise();
    ASSERT_TRUE(RunUntil([this] { return Saw("Opened overlay loyalty/scenes/Loyalty"); }))
        << ::testing::PrintToString(player);

    ASSERT_EQ(sim.Post("/__sim/loyalty-level", R"({"level": 2})").status, 200);
    ASSERT_TRUE(RunUntil([this] {
        return Saw("Loyalty: tier 2 amber") && Saw("Opened popup loyalty/scenes/LoyaltyLevelUp");
    })) << ::testing::PrintToString(player);
    ASSERT_EQ(sim.Post("/__sim/loyalty-level", R"({"level": 12})").status, 200);
    // The log line proves that the push has arrived. Without this wait the check below could pass
    // before the push was handled. SetLevel would clamp 12 to 8, so a level still at 2 shows that
    // the push was dropped as a whole.
    ASSERT_TRUE(RunUntil([this] {
        for (const auto& line : logs) {
            if (line.find("Loyalty push ignored: the tier 12 is outside 0..8") !=
                std::string::npos) {
                return true;
            }
        }
        return false;
    }));
    EXPECT_EQ(Loyalty::Feature::Instance()->Level(), 2);
}

TEST_F(LoyaltyIntegrationTest, TheMonthlyGiftIsOpenedRevealedAndClaimed) {
    sim.Scenario("loyalty-gift");
    StartInLobby();
    ASSERT_TRUE(RunUntil([] { return GiftPopup() != nullptr; }))
        << ::testing::PrintToString(player);
    auto* popup = GiftPopup();
    OpenGift(*popup);
    EXPECT_TRUE(popup->reward1->GetObject().ActiveSelf());
    EXPECT_TRUE(popup->reward2->GetObject().ActiveSelf());
    // Counted before the claim, so that a heartbeat sent because of it shows as an increase.
    const auto heartbeats = CountRequests("/heartbeat");
    popup->ClaimGift();
    ASSERT_TRUE(RunUntil([this] { return Saw("Closed loyalty/scenes/LoyaltyGift"); }))
        << ::testing::PrintToString(player);
    EXPECT_EQ(CountRequests("/loyalty/claimSurprise"), 1u);
    ASSERT_TRUE(RunUntil([&] { return CountRequests("/heartbeat") > heartbeats; }));
    // The request is counted before its answer is applied, so the gift's disappearance needs a
    // wait of its own.
    ASSERT_TRUE(RunUntil([] { return !Loyalty::Feature::Instance()->Gift(); }))
        << "the next heartbeat has no gift layer";
}

TEST_F(LoyaltyIntegrationTest, AFailedClaimKeepsThePopupWithItsCollectButton) {
    sim.Scenario("loyalty-claim-fails");
    StartInLobby();
    ASSERT_TRUE(RunUntil([] { return GiftPopup() != nullptr; }))
        << ::testing::PrintToString(player);
    auto* popup = GiftPopup();
    OpenGift(*popup);
    popup->ClaimGift();
    ASSERT_TRUE(RunUntil([this] { return CountRequests("/loyalty/claimSurprise") == 1; }));
    // A counted request may still be unanswered. Only after the logged failure does an open popup
    // say anything about how the error was handled.
    ASSERT_TRUE(RunUntil([this] {
        for (const auto& line : logs) {
            if (line.find("Request failed <Status 500>") != std::string::npos) {
                return true;
            }
        }
        return false;
    }));
    // The same pointer means the popup stayed open and was not closed and shown anew.
    EXPECT_EQ(GiftPopup(), popup);
    EXPECT_TRUE(popup->collectButton->ActiveInHierarchy());
    popup->ClaimGift();
    ASSERT_TRUE(RunUntil([this] { return CountRequests("/loyalty/claimSurprise") == 2; }))
        << "the button claims again";
}

}  // namespace
}  // namespace loyaltyintegration
