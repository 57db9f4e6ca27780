// The digging game's two popups as the event opens them from its content: the shop fills its
// three slots from the offers and closes with an error on a count that does not fit; the
// reward popup merges the finished game's rewards and its collect closes it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/bonuses/useractions/EventWorldFixture.h"
#include "features/minigames/dinodigger/DinoDiggerContent.h"
#include "features/minigames/dinodigger/DinoDiggerEvent.h"
#include "features/minigames/dinodigger/RewardLayer.h"
#include "features/minigames/dinodigger/ShopItem.h"
#include "features/minigames/dinodigger/ShopLayer.h"
#include "platform/ui/Text.h"

namespace dinodiggerpopupstest {
namespace {

namespace DinoDigger = features::minigames::DinoDigger;
using DinoDigger::Event;
using DinoDigger::ShopData;

// Starts the event from registered content, hands its open methods hand-built offers or rewards,
// and reads the popup that Shown finds under the event's scene path. The tests act on the popup's
// own components, so a tap is a direct call to its handler. Closing is judged by the scene handle,
// which is looked up only after the loop has run for a second.
class DinoDiggerPopupsTest : public eventworldtest::EventWorldTest {
protected:
    void RegisterContent() override { DinoDigger::RegisterDinoDiggerContent({"default"}); }
    std::vector<std::string> Channels() const override {
        return {"dino-digger", "mapi", "overlay"};
    }
    void SetUp() override {
        EventWorldTest::SetUp();
        event = &StartFeature<Event>("dino-digger");
    }

    Event* event = nullptr;
};

TEST_F(DinoDiggerPopupsTest, TheShopFillsItsSlotsAndRefusesOffersThatDoNotFit) {
    event->OpenShopLayer({{"s1", "dino-digger-shovel", 1, 3},
                          {"s5", "dino-digger-shovel", 5, 12},
                          {"x1", "dino-digger-xray", 1, 4}});
    auto* shop = Shown<DinoDigger::ShopLayer>(Event::ShopLayerPath);
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->items.size(), 3u);
    // The label starts with the offer's amount, so 5 gives 5x; the price of 12 goes to the
    // separate price text.
    EXPECT_EQ(shop->items[1]->itemName->GetText(), "5x dinodigger.shovels");
    EXPECT_EQ(shop->items[2]->itemPrice->GetText(), "4");
    shop->items[2]->OnTapBuy();
    loop.RunFor(1.0);
    EXPECT_EQ(scenes->FindSceneHandle(Event::ShopLayerPath), nullptr) << "a buy closes the shop";

    // One offer meets three slots. The refusal has to show in two ways, as an error line with both
    // counts and as a popup that does not stay open.
    event->OpenShopLayer({{"s1", "dino-digger-shovel", 1, 3}});
    loop.RunFor(1.0);
    EXPECT_GE(Lines("Items size mismatch! 1 != 3"), 1u);
    EXPECT_FALSE(Shown<DinoDigger::ShopLayer>(Event::ShopLayerPath, 0.5));
}

TEST_F(DinoDiggerPopupsTest, TheRewardPopupMergesTheRewardsAndItsCollectClosesIt) {
    DinoDigger::RewardData chips;
    chips.Type = "chips";
    chips.Amount = "2500";
    // The copy keeps the type chips, and jokers is placed between the two chips records, so the
    // merge has to work by type and not only on neighbours.
    DinoDigger::RewardData more = chips;
    more.Amount = "1500";
    DinoDigger::RewardData jokers;
    jokers.Type = "jokers";
    jokers.Amount = "2";
    event->OpenRewardLayer({chips, jokers, more});
    auto* rewards = Shown<DinoDigger::RewardLayer>(Event::RewardLayerPath);
    ASSERT_NE(rewards, nullptr);
    // Three records of two types leave two items.
    EXPECT_EQ(rewards->ItemCount(), 2u);
    rewards->OnTapCollect();
    loop.RunFor(1.0);
    EXPECT_EQ(scenes->FindSceneHandle(Event::RewardLayerPath), nullptr);
}

}  // namespace
}  // namespace dinodiggerpopupstest
