// The Plus layer: which box sells, shows its check mark or fades for what is bought, how the
// details are laid out in rows, the double offer's picture and its purchase slug across a
// reload, and the choice of scene.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/shop/pluslayer/PlusLayerContent.h"
#include "features/shop/pluslayer/PlusLayerEvent.h"
#include "features/shop/pluslayer/PlusLayerParams.h"
#include "features/shop/pluslayer/PlusScene.h"
#include "features/shop/pluslayer/PurchaseBox.h"
#include "features/shop/pluslayer/RewardRow.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/BuyButton.h"

namespace pluslayertest {
namespace {

namespace PlusLayer = features::shop::PlusLayer;
using platform::engine::Object;
using PlusLayer::PlusLayerParams;
using PlusLayer::PlusLayerShopItem;
using PlusLayer::PurchaseBox;

core::data::SerializedReward Reward(std::string type, std::string amount = "1") {
    core::data::SerializedReward reward;
    reward.Type = std::move(type);
    reward.Amount = std::move(amount);
    return reward;
}

// The slug is the part the tests tell items apart by, and the price comes back as the button's
// price tier. The single chips reward is a default that the row test replaces with its own list.
PlusLayerShopItem Item(std::string slug, std::int32_t price) {
    return PlusLayerShopItem{std::move(slug), price, {Reward("chips", "100000")}, 100000, 250000};
}

// Lifts Initialize into the public section so that a test can start the scene with parameters of
// its own choosing.
class TestPlusScene : public PlusLayer::PlusScene {
public:
    using PlusScene::Initialize;
};

// One recorded call of the purchase service; the two flags the service also receives are dropped.
struct Bought {
    std::string slug, cart;
};

class PlusLayerTest : public ::testing::Test {
protected:
    // The order matters: services first, because the boxes built further down hold buy buttons,
    // then the scene, then the controller with its two box references, and a frame last so that
    // everything has been through one update before a test body runs.
    PlusLayerTest() {
        ui::BuyButtonServices services;
        services.loadTier = [](std::int32_t, ui::BuyButtonServices::LoadedFn,
                               ui::BuyButtonServices::FailedFn) {};
        // Answers that no store product exists, so the tests run without a device store behind
        // them.
        services.getProduct = [](std::string_view) -> platform::device::StoreProduct* {
            return nullptr;
        };
        services.subscribeProductsLoaded = [](std::function<void()>) {
            return platform::engine::Subscription();
        };
        // Captures the fixture itself, so the service may not outlive it; the destructor replaces
        // it for that reason.
        services.purchase = [this](const std::string&, const std::string& slug,
                                   const std::string& cart, bool, bool) {
            bought.push_back({slug, cart});
        };
        ui::BuyButtonServices::Set(services);
        event =
            &loop.Scenes().ActiveScene().CreateObject("PlusLayer").AddComponent<PlusLayer::Event>();
        PlusLayer::BuildPlusScene(loop.Scenes().ActiveScene(), 2);
        // The conditional picks which member pointer to assign: a box with singleOffer set lands
        // in box1, the other in box2. Each pointer is filled because the scene has one box of each
        // sort.
        for (auto* box : loop.Scenes().ActiveScene().FindComponents<PurchaseBox>(true)) {
            (box->singleOffer ? box1 : box2) = box;
        }
        scene =
            &loop.Scenes().ActiveScene().CreateObject("Controller").AddComponent<TestPlusScene>();
        scene->box1 = box1;
        scene->box2 = box2;
        loop.RunFrame();
    }
    // Runs while the members still exist, so the purchase callback is replaced before the list it
    // writes to is destroyed.
    ~PlusLayerTest() override { ui::BuyButtonServices::Set({}); }

    // Wraps the pointer, not a copy of the parameters, so two calls with the same pointer hand
    // over the same object.
    static foundation::SceneParameter Parameter(std::shared_ptr<PlusLayerParams> params) {
        return foundation::SceneParameter(std::string(PlusLayer::Event::ParamsKey), params);
    }

    static bool Sells(const PurchaseBox& box) { return box.buyButton->GetObject().ActiveSelf(); }
    static bool Checked(const PurchaseBox& box) { return box.checkmark->ActiveSelf(); }
    static double Alpha(const PurchaseBox& box) { return box.canvasGroup->Alpha(); }

    // The loop keeps working with this clock, so the clock is declared first and destroyed after
    // it.
    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
    PlusLayer::Event* event = nullptr;
    PurchaseBox* box1 = nullptr;
    PurchaseBox* box2 = nullptr;
    TestPlusScene* scene = nullptr;
    std::vector<Bought> bought;
};

// A bought offer loses its button, gains the check mark and stays at full alpha, while the other
// one loses its button and fades to 0.5. With nothing bought both sell at alpha 1.
TEST_F(PlusLayerTest, BuyingOneOfferDisablesTheOther) {
    struct Case {
        const char* what;
        bool two, singleBought, doubleBought;
        bool sells1, checked1;
        double alpha1;
        bool sells2, checked2;
        double alpha2;
    } cases[] = {
        {"two items, single bought", true, true, false, false, true, 1.0, false, false, 0.5},
        {"two items, nothing bought", true, false, false, true, false, 1.0, true, false, 1.0},
        {"two items, double bought", true, false, true, false, false, 0.5, false, true, 1.0},
        {"one item, bought", false, true, false, false, true, 1.0, true, false, 1.0},
    };
    // The rows share one scene, so what a row leaves on the boxes is the starting state of the
    // next one.
    for (const auto& c : cases) {
        auto params = std::make_shared<PlusLayerParams>();
        params->EventTheme = "slot-race";
        params->IsSingleBought = c.singleBought;
        params->IsDoubleBought = c.doubleBought;
        params->PlusShopItem1 = Item("plus-normal", 499);
        if (c.two) {
            params->PlusShopItem2 = Item("plus-normal-double", 999);
        } else {
            // Box 2 still carries the check mark from the double-bought row before, so it is put
            // back by hand. The expected values for the one-item row equal this state, which shows
            // that a reload without a second item leaves box 2 as it was.
            box2->buyButton->GetObject().SetActive(true);
            box2->checkmark->SetActive(false);
            box2->canvasGroup->SetAlpha(1);
        }
        scene->Reload(Parameter(params));
        EXPECT_EQ(Sells(*box1), c.sells1) << c.what;
        EXPECT_EQ(Checked(*box1), c.checked1) << c.what;
        EXPECT_DOUBLE_EQ(Alpha(*box1), c.alpha1) << c.what;
        EXPECT_EQ(Sells(*box2), c.sells2) << c.what;
        EXPECT_EQ(Checked(*box2), c.checked2) << c.what;
        EXPECT_DOUBLE_EQ(Alpha(*box2), c.alpha2) << c.what;
    }
}

// Six rewards become four rows of 2, 1, 1 and 2. Kept in their given order, that is chips with
// xpbooster, freespins alone, cosmetic alone, and chips with the joker. The check covers the row
// sizes, not which reward stands in which row.
TEST_F(PlusLayerTest, ShortRewardsGoTwoToARowAndLongOnesAlone) {
    auto item = Item("plus-normal", 499);
    item.Details = {Reward("chips"),    Reward("xpbooster"), Reward("freespins"),
                    Reward("cosmetic"), Reward("chips"),     Reward("rudevav-joker")};
    box1->Initialize(item, false, false, "slot-race");
    box1->ShowDetails();
    std::vector<std::size_t> rows;
    for (auto* row : box1->content->Children()) {
        // Each child of the content is one row, and its size is the number of RewardRow components
        // found beneath it.
        rows.push_back(row->GetComponentsInChildren<PlusLayer::RewardRow>(true).size());
    }
    EXPECT_EQ(rows, (std::vector<std::size_t>{2, 1, 1, 2}));
    EXPECT_FALSE(box1->info->ActiveSelf());
    EXPECT_TRUE(box1->details->ActiveSelf());
    // No frame runs between this call and the count, so the old rows have to leave the content at
    // once; rows that lingered until the next frame would make it eight.
    box1->ShowDetails();
    EXPECT_EQ(box1->content->Children().size(), 4U) << "built anew, not added to";
    box1->HideDetails();
    EXPECT_TRUE(box1->info->ActiveSelf());
}

// The double offer's picture is named differently from its slug, while the slug must still reach
// the purchase unchanged. The single offer uses its slug as the picture name.
TEST_F(PlusLayerTest, TheDoubleOffersPictureChangesButItsPurchaseKeepsTheSlugAcrossAReload) {
    auto params = std::make_shared<PlusLayerParams>();
    params->EventTheme = "slot-race";
    params->PlusShopItem1 = Item("plus-normal", 499);
    params->PlusShopItem2 = Item("plus-normal-double", 999);
    scene->Initialize(Parameter(params));
    EXPECT_EQ(box1->PictureAddress(), "plus-layers/slot-race/plus-normal.png");
    EXPECT_EQ(box2->PictureAddress(), "plus-layers/slot-race/plus-double-chips-double.png");
    // Passes the same parameter object a second time. Had the first pass written the picture's
    // name into the item's slug, this pass and the purchases below would show it.
    event->ReloadScene(Parameter(params));
    EXPECT_EQ(box2->PictureAddress(), "plus-layers/slot-race/plus-double-chips-double.png");
    box1->buyButton->Purchase();
    box2->buyButton->Purchase();
    // Stops the test here if a purchase is missing, since the lines below index into the list.
    ASSERT_EQ(bought.size(), 2U);
    EXPECT_EQ(bought[0].slug, "plus-normal");
    EXPECT_EQ(bought[1].slug, "plus-normal-double");
    EXPECT_EQ(bought[1].cart, "");
    EXPECT_EQ(box2->buyButton->PriceTier(), 999);
}

TEST_F(PlusLayerTest, BothItemsPickTheTwoOfferScene) {
    std::vector<std::string> shown;
    // The callback writes to a local list by reference, so it must be removed before the test
    // returns.
    PlusLayer::Event::SetServices(
        {.showScene = [&](const std::string& address, const foundation::SceneParameter&, bool) {
            shown.push_back(address);
        }});
    auto params = std::make_shared<PlusLayerParams>();
    params->PlusShopItem1 = Item("plus-normal", 499);
    event->ShowPlusLayer(Parameter(params), true);
    // Adding the second item is what moves the choice from the single scene to the two-offer
    // scene; the first call has already recorded its address.
    params->PlusShopItem2 = Item("plus-normal-double", 999);
    event->ShowPlusLayer(Parameter(params), false);
    // A non-fatal check on purpose: a fatal one would return early and leave the callback
    // installed.
    EXPECT_EQ(shown, (std::vector<std::string>{std::string(PlusLayer::Event::SinglePlusScenePath),
                                               std::string(PlusLayer::Event::PlusScenePath)}));
    PlusLayer::Event::SetServices({});
}

}  // namespace
}  // namespace pluslayertest
