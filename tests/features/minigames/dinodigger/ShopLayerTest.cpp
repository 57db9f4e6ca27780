// The digging shop: the slot names by type and amount, the popup's refusal of a parameter
// that is no offer list or does not fit its slots, and a buy that the wallet's jokers do not
// pay (the bail-out, nothing sent) beside one they do.

#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "features/bonuses/useractions/EventWorldFixture.h"
#include "features/minigames/dinodigger/DinoDiggerEvent.h"
#include "features/minigames/dinodigger/ShopItem.h"
#include "features/minigames/dinodigger/ShopLayer.h"
#include "foundation/SceneParameter.h"

namespace dinodiggershoptest {
namespace {

namespace DinoDigger = features::minigames::DinoDigger;
using DinoDigger::ShopData;
using eventworldtest::Object;

// Checks how the digging shop names its offers, which offer lists it accepts and when a buy
// reaches the backend. The subclass republishes Initialize, and the fixture hangs three item slots
// on the layer, so a fitting list has exactly three offers. A test passes the list in as the
// "items" parameter, taps a slot and counts the requests recorded by the fixture's backend. The
// naming test needs none of this and runs without the fixture.
class TestShop : public DinoDigger::ShopLayer {
public:
    using DinoDigger::ShopLayer::Initialize;
};

class ShopLayerTest : public eventworldtest::EventWorldTest {
protected:
    std::vector<std::string> Channels() const override { return {"dino-digger", "mapi"}; }
    void SetUp() override {
        EventWorldTest::SetUp();
        event = &StartFeature<DinoDigger::Event>("dino-digger");
        auto& object = Object::Create("ShopLayer", root);
        shop = &object.AddComponent<TestShop>();
        for (int i = 0; i < 3; ++i) {
            shop->items.emplace_back(
                Object::Create("Item", &object).AddComponent<DinoDigger::ShopItem>());
        }
    }
    // Counts requests whose URL is exactly the API address plus the path; one with anything
    // appended, such as a query, would not be counted.
    std::size_t Sent(const std::string& path) const {
        std::size_t count = 0;
        for (const auto& request : backend->sent) {
            count += request.url == std::string(eventworldtest::ApiUrl) + path ? 1 : 0;
        }
        return count;
    }

    DinoDigger::Event* event = nullptr;
    TestShop* shop = nullptr;
};

TEST(ShopItemTest, TheNameTellsTheKindAndTheAmount) {
    // The amount chooses singular or plural, and the exact type "dino-digger-shovel" chooses the
    // shovel words. Another type reads as a detector, and so does "Dino-Digger-Shovel", because
    // the comparison minds upper and lower case.
    const std::pair<ShopData, const char*> cases[] = {
        {{"a", "dino-digger-xray", 5, 4}, "5x dinodigger.detectors"},
        {{"b", "dino-digger-shovel", 1, 3}, "1x dinodigger.shovel"},
        {{"c", "dino-digger-shovel", 2, 6}, "2x dinodigger.shovels"},
        {{"d", "anything", 1, 1}, "1x dinodigger.detector"},
        {{"e", "Dino-Digger-Shovel", 3, 1}, "3x dinodigger.detectors"},
    };
    for (const auto& [offer, name] : cases) {
        EXPECT_EQ(DinoDigger::ShopItem::ItemName(offer), name) << offer.Id;
    }
}

TEST_F(ShopLayerTest, AParameterThatIsNoFittingOfferListIsRefused) {
    struct Case {
        const char* name;
        std::any value;
        const char* error;
    };
    const std::vector<ShopData> three(3, ShopData{"a", "dino-digger-shovel", 1, 3});
    const std::vector<ShopData> four(4, ShopData{"a", "dino-digger-shovel", 1, 3});
    const Case cases[] = {
        {"no list", std::string("offers"), "itemsData is null"},
        {"more offers than slots", four, "Items size mismatch! 4 != 3"},
        {"fewer offers than slots", std::vector<ShopData>(2), "Items size mismatch! 2 != 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        foundation::SceneParameter parameter;
        parameter.Add("items", c.value);
        try {
            shop->Initialize(parameter);
            // A list that gets through without an exception must fail its row, since the error
            // text is compared only in the handler.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    }
    // A missing "items" entry is no error, unlike an entry of the wrong type: the call returns and
    // the first slot still has no offer.
    shop->Initialize(foundation::SceneParameter());
    EXPECT_FALSE(shop->items[0]->Offer()) << "without the parameter nothing happens";
    shop->Initialize(foundation::SceneParameter("items", three));
    // The icon address ends in the offer's type, so the type doubles as the picture's name.
    EXPECT_EQ(shop->items[2]->IconAddress(), "dinodigger/Images/buylayer/dino-digger-shovel");
}

TEST_F(ShopLayerTest, ABuyTheJokersDoNotPaySendsNothing) {
    // The last number is the price in jokers: 0, 1000000 and 0. The third offer is there because
    // the list must fill the three slots.
    const std::vector<ShopData> offers{{"cheap", "dino-digger-shovel", 1, 0},
                                       {"dear", "dino-digger-xray", 1, 1000000},
                                       {"other", "dino-digger-shovel", 5, 0}};
    shop->Initialize(foundation::SceneParameter("items", offers));
    shop->items[1]->OnTapBuy();
    // Frames are run before counting, so that a request set off by the tap would have had time to
    // go out and a count of zero means something.
    loop.RunFrames(2);
    EXPECT_EQ(Sent("competitions3/buyGameItem"), 0u);
    // The counterpart at price 0: the count goes to exactly 1, so the tap on the dear offer has
    // still sent nothing.
    shop->items[0]->OnTapBuy();
    loop.RunFrames(2);
    EXPECT_EQ(Sent("competitions3/buyGameItem"), 1u);
}

}  // namespace
}  // namespace dinodiggershoptest
