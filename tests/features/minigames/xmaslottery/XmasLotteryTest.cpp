// The Christmas lottery: its entry, the terms page live and on staging 3, the fly-in order,
// the amount of the main scene, the lose scene with two, three or four groups, a failed collect
// that works again, the collect that opens the equip popup, and the win scene's close at 3.5 s.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "features/bonuses/useractions/EventWorldFixture.h"
#include "features/bonuses/useractions/UserActionsEvent.h"
#include "features/minigames/xmaslottery/EquipCosmeticScene.h"
#include "features/minigames/xmaslottery/HelpView.h"
#include "features/minigames/xmaslottery/HomeView.h"
#include "features/minigames/xmaslottery/LoseScene.h"
#include "features/minigames/xmaslottery/MainScene.h"
#include "features/minigames/xmaslottery/RewardDetailsView.h"
#include "features/minigames/xmaslottery/RewardsGroup.h"
#include "features/minigames/xmaslottery/SelectRewardView.h"
#include "features/minigames/xmaslottery/WinScene.h"
#include "features/minigames/xmaslottery/XmasLotteryContent.h"
#include "features/minigames/xmaslottery/XmasLotteryEvent.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Event.h"
#include "ui/DefaultButton.h"

namespace xmaslotterytest {
namespace {

namespace XmasLottery = features::minigames::XmasLottery;
namespace UserActions = features::bonuses::UserActions;
using core::Configuration::ApiServiceConfig;
using eventworldtest::EventEntry;
using eventworldtest::HeartbeatWith;

// Builds the reply body for the status and perform calls, with groups numbered from 1 to count.
// Each group holds an avatar, a hat and a shoe, and the id is also the avatar's file name:
// Groups(3) gives the second group "/avatars/default/2.png", so a test can tell from a picture
// which group was used. With count 0 the SelectableRewards array is empty, but the reply still has
// status 200.
std::string Groups(int count) {
    std::string list;
    for (int id = 1; id <= count; ++id) {
        // The comma goes in front of an entry and is left out while the list is empty, so neither
        // end of the array gets a stray one.
        list += std::string(list.empty() ? "" : ",") + R"({"Id":)" + std::to_string(id) +
                R"(,"Rewards":[{"type":"avatar","data":"/avatars/default/)" + std::to_string(id) +
                R"(.png"},{"type":"cosmetic","subType":"hat","data":"hat-crown"},)"
                R"({"type":"cosmetic","subType":"shoe","data":"shoe-red"}]})";
    }
    return R"({"status":200,"Data":{"Status":"open","UserParticipated":true,"Rewards":[],)"
           R"("SelectableRewards":[)" +
           list + "]}}";
}

// The staging address comes from a template: Staging3 puts 3 in place of {number}, while LIVE
// takes the first address as it is. Both then get the same path.
TEST(XmasLotteryRules, TheTermsPageIsTheLiveSiteOrTheStagingSiteOfItsNumber) {
    const struct {
        ApiServiceConfig::Server server;
        const char* page;
    } cases[] = {
        {ApiServiceConfig::Server::LIVE,
         "https://www.site.invalid/terms-and-conditions/suitcase-raffle"},
        {ApiServiceConfig::Server::Staging3,
         "https://staging3.site.invalid/terms-and-conditions/suitcase-raffle"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(XmasLottery::HelpView::TermsAddress(c.server, "https://www.site.invalid",
                                                      "https://staging{number}.site.invalid"),
                  c.page);
    }
    EXPECT_EQ(XmasLottery::HelpView::TermsAddress(ApiServiceConfig::Server::Staging3,
                                                  "https://www.site.invalid", ""),
              "")
        << "no staging site set: no page";
}

TEST(XmasLotteryRules, TheLastItemOfTheListFliesInFirst) {
    const auto delays = XmasLottery::RewardDetailsView::FlyInDelays(4, 0.2);
    const std::vector<double> expected{0.8, 0.6, 0.4, 0.2};
    ASSERT_EQ(delays.size(), expected.size());
    for (std::size_t i = 0; i < delays.size(); ++i) {
        // The delays are compared as doubles with a small tolerance, since a product such as 3 *
        // 0.2 isn't exactly 0.6 in binary.
        EXPECT_DOUBLE_EQ(delays[i], expected[i]) << i;
    }
    EXPECT_TRUE(XmasLottery::RewardDetailsView::FlyInDelays(0, 0.2).empty());
}

class XmasLotteryTest : public eventworldtest::EventWorldTest {
protected:
    void RegisterContent() override { XmasLottery::RegisterXmasLotteryContent({"default"}); }
    std::vector<std::string> Channels() const override {
        return {"xmaslottery", "useractions", "overlay", "mapi"};
    }
    // The services are in place before the two features start, so both start with the recording
    // callbacks of this fixture.
    void SetUp() override {
        EventWorldTest::SetUp();
        UserActions::Event::Services services;
        // Keeps the force flag of each reload. The tests compare the whole list, which checks the
        // number of reloads as well as the flag.
        services.reloadSession = [this](bool force) { reloads.push_back(force); };
        services.subscribeSessionUpdated = [this](std::function<void()> handler) {
            return sessionUpdated.SubscribeScoped(std::move(handler));
        };
        UserActions::Event::SetServices(std::move(services));
        lottery = &StartFeature<XmasLottery::Event>("raffle-item");
        actions = &StartFeature<UserActions::Event>("user-actions");
    }
    // The services are set through the class and not through an object, and their callbacks
    // capture this fixture. They are replaced with empty ones before the base tears down, so no
    // callback pointing to a finished test stays behind.
    void TearDown() override {
        UserActions::Event::SetServices({});
        EventWorldTest::TearDown();
    }
    // Brings a test up to an open win or lose scene: the heartbeat activates both features for
    // xmas23, the outcome picks the scene, OpenScene asks for the status and the answer supplies
    // the groups. The outcome is pasted into the JSON unescaped, so it must be a plain word such
    // as "lose".
    void Draw(const std::string& outcome, const std::string& answer) {
        Heartbeat(HeartbeatWith(
            {EventEntry("raffle-item", "xmas23"),
             EventEntry("user-actions", "xmas23", R"({"outcome":")" + outcome + "\"}")}));
        actions->OpenScene();
        backend->Answer("user-actions/status", answer);
    }

    XmasLottery::Event* lottery = nullptr;
    UserActions::Event* actions = nullptr;
    std::vector<bool> reloads;
    platform::engine::Event<> sessionUpdated;
};

// The heartbeat with "XMAS23" leaves the lottery inactive; the same entry as "xmas23" activates
// it. Opening then waits for raffle-item/get, so the scene must still be closed before the answer
// arrives.
TEST_F(XmasLotteryTest, TheEntryNeedsTheSubTypeInLowerCaseAndTheSceneAFreshAmount) {
    Heartbeat(HeartbeatWith({EventEntry("raffle-item", "XMAS23")}));
    EXPECT_FALSE(lottery->IsActive());
    Heartbeat(HeartbeatWith({EventEntry("raffle-item", "xmas23")}));
    EXPECT_TRUE(lottery->IsActive());
    lottery->OpenScene();
    lottery->OpenScene();
    EXPECT_EQ(Sent("raffle-item/get"), 1u) << "the second ends while the first is in flight";
    EXPECT_FALSE(Open(XmasLottery::Event::MainSceneAddress));
    backend->Answer("raffle-item/get", R"({"status":200,"Data":{"Amount":12345}})");
    auto* main = Shown<XmasLottery::MainScene>(XmasLottery::Event::MainSceneAddress);
    ASSERT_NE(main, nullptr);
    // The amount 12345 is grouped in thousands. The test searches for it inside the text, so the
    // wording around it may change.
    EXPECT_NE(main->home->amountTxt->GetText().find("12 345"), std::string::npos)
        << main->home->amountTxt->GetText();
    EXPECT_FALSE(main->help->GetObject().ActiveSelf());
}

// Four groups aren't cut down to three: group3 stays empty for 4 just as it does for 2. The full
// case comes last, so the views have to fill after two rounds that left them without data.
TEST_F(XmasLotteryTest, OnlyThreeGroupsFillTheGroupViews) {
    for (const int count : {2, 4, 3}) {
        Draw("lose", Groups(count));
        auto* lose = Shown<XmasLottery::LoseScene>(UserActions::Event::LoseSceneAddress);
        ASSERT_NE(lose, nullptr) << count;
        const auto& view = *lose->selectReward;
        EXPECT_EQ(view.group3->Data().has_value(), count == 3) << count;
        if (count == 3) {
            EXPECT_EQ(view.group2->Data()->Id, 2);
            // Each reward of the second group lands in its own place: the avatar becomes the
            // profile picture and the hat the hat reward. The shoe must not turn up as a frame.
            EXPECT_EQ(view.group2->ProfilePicUrl(), "/avatars/default/2.png");
            EXPECT_TRUE(view.group2->HatReward());
            EXPECT_FALSE(view.group2->FrameReward()) << "the shoe is not shown";
        }
        lose->CloseScene();
        // Gives the closing scene time to go away, so the next round finds the scene of its own
        // Draw and not the old one.
        loop.RunFrames(30);
    }
}

TEST_F(XmasLotteryTest, AFailedCollectWorksAgainAndAGoodOneOpensTheEquipPopup) {
    Draw("lose", Groups(3));
    auto* lose = Shown<XmasLottery::LoseScene>(UserActions::Event::LoseSceneAddress);
    ASSERT_NE(lose, nullptr);
    // Raising the shared click event with group2 stands for a tap on that group. The details view
    // must then take over exactly this group as its target.
    XmasLottery::RewardsGroup::OnClick.Raise(*lose->selectReward->group2);
    loop.RunFor(1);
    auto& details = *lose->rewardDetails;
    EXPECT_TRUE(details.GetObject().ActiveSelf());
    EXPECT_EQ(details.TargetGroup(), lose->selectReward->group2.Get());
    // The button is locked as long as the request runs, which keeps a second tap from sending
    // another one. The error answer has to unlock it and leave the scene open.
    details.OnTapCollect();
    EXPECT_FALSE(details.collectBtn->Interactable());
    backend->Answer("user-actions/perform", R"({"status":500,"errors":[{"code":500}]})", 500);
    EXPECT_TRUE(details.collectBtn->Interactable());
    EXPECT_TRUE(Open(UserActions::Event::LoseSceneAddress));
    details.OnTapCollect();
    // Only the good status counts here; the reply needs no groups to complete the collect.
    backend->Answer("user-actions/perform", Groups(0));
    EXPECT_EQ(Sent("user-actions/perform"), 2u);
    // Index 1 is the second request, so this checks that the retry after the error still carries
    // group 2 and the event's sub type.
    EXPECT_EQ(Body("user-actions/perform", 1)["rewardGroupId"].AsInt64(), 2);
    EXPECT_EQ(Body("user-actions/perform", 1)["action"].AsString(), "xmas23");
    auto* equip =
        Shown<XmasLottery::EquipCosmeticScene>(XmasLottery::LoseScene::EquipCosmeticsAddress);
    ASSERT_NE(equip, nullptr);
    ASSERT_TRUE(equip->Collected());
    EXPECT_EQ(equip->Collected()->ProfilePicUrl, "/avatars/default/2.png");
    // One forced reload in all: the failed attempt must not have caused one.
    EXPECT_EQ(reloads, (std::vector<bool>{true}));
}

TEST_F(XmasLotteryTest, NoGroupsCloseTheLoseSceneWithItsError) {
    Draw("lose", Groups(0));
    loop.RunFrames(30);
    EXPECT_FALSE(Open(UserActions::Event::LoseSceneAddress));
    EXPECT_EQ(Lines("Cannot open LoseScene because rewardGroups is null or empty"), 1u);
}

// The waits add up to 2.1, 5.4 and 5.7 seconds. The scene must be open at 5.4 and closed after
// 5.7, so with a delay of 3.5 the animation has to end between about 1.9 and 2.1 seconds.
TEST_F(XmasLotteryTest, TheWinSceneClosesThreeAndAHalfSecondsAfterItsAnimation) {
    Draw("win", Groups(3));
    auto* win = Shown<XmasLottery::WinScene>(UserActions::Event::WinSceneAddress);
    ASSERT_NE(win, nullptr);
    EXPECT_FALSE(win->rewardImg->ActiveSelf());
    loop.RunFor(2.1);
    EXPECT_TRUE(win->rewardImg->ActiveSelf()) << "the animation has completed";
    loop.RunFor(3.3);
    EXPECT_TRUE(Open(UserActions::Event::WinSceneAddress));
    // The session is reloaded when the scene closes, not when the reward image appears.
    EXPECT_TRUE(reloads.empty());
    loop.RunFor(0.3);
    loop.RunFrames(30);
    EXPECT_FALSE(Open(UserActions::Event::WinSceneAddress));
    EXPECT_EQ(reloads, (std::vector<bool>{true}));
}

}  // namespace
}  // namespace xmaslotterytest
