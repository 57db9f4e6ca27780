// The spin cup's booster tile over a loaded booster inventory: the x2 "spincup-booster" shown
// with its state, a tap on an open one activating it and on an active one nothing, the item's
// buy opening the purchase layer, and no booster hiding the item.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/network/ApiFixture.h"
#include "features/competitions/spincup/BoosterPrefab.h"
#include "features/progression/boosterinventory/BoosterInventoryFeature.h"
#include "features/progression/boosterinventory/BoosterItemV2.h"
#include "foundation/SceneParameter.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"

namespace spincupboostertest {
namespace {

namespace Boosters = features::progression::BoosterInventoryV2;
using features::competitions::SpinCup::BoosterPrefab;
using platform::engine::Object;

// Loads an inventory from a JSON answer, builds a tile over it and raises the item's tap and buy
// events by hand, then looks at the requests sent and the popup addresses recorded. InventoryWith
// puts the given status on the spin cup booster, and an empty status leaves that category out. An
// open xp booster is in the answer in either case, so the tile has to pick by category. Load must
// run before Tile, which reads the inventory as it wakes.
std::string InventoryWith(const std::string& spinCupStatus) {
    const std::string category =
        spinCupStatus.empty()
            ? std::string()
            : R"(,"spincup":{"type":"spincup-booster","enabled":true,"categoryId":12,"boosters":[)"
              R"({"type":"spincup-booster","status":")" +
                  spinCupStatus +
                  R"(","multiplier":"2","spinCount":3,"buy":{"spins":5,"joker":15}}]})";
    return R"({"status":200,"data":{"xp":{"type":"xp-booster","enabled":true,"categoryId":1,)"
           R"("boosters":[{"type":"xp-booster","status":"open","multiplier":"2"}]})" +
           category + "}}";
}

class SpinCupBoosterTest : public apitest::ApiTest {
protected:
    // The services are set before the feature is created. The popup service only records the
    // address, so a test can check which layer was asked for without opening a scene.
    SpinCupBoosterTest() {
        Boosters::Feature::Services services;
        services.walletJokers = [] { return 100; };
        services.showPopupScene = [this](const std::string& address,
                                         std::optional<foundation::SceneParameter>) {
            shown.push_back(address);
        };
        Boosters::Feature::SetServices(std::move(services));
        feature =
            &loop.Scenes().ActiveScene().CreateObject("Boosters").AddComponent<Boosters::Feature>();
        feature->featureName = "booster-inventory";
        loop.RunFrame();
    }
    // The services are static and one of them captures this fixture, so they are replaced before
    // it goes; otherwise the next test would find a callback into a destroyed object.
    ~SpinCupBoosterTest() override { Boosters::Feature::SetServices({}); }

    // Sends the inventory request and answers it, with frames before and after so that both have
    // been processed when the test goes on.
    void Load(const std::string& status) {
        feature->SendGetUserBoosterRequest({}, Boosters::ModifiedBy::Get);
        loop.RunFrames(3);
        AnswerJson(InventoryWith(status));
        loop.RunFrames(3);
    }

    // The tile as the content builds it: woken once its item is set.
    BoosterPrefab& Tile() {
        Object& tile = loop.Scenes().ActiveScene().CreateObject("BoosterTile");
        tile.SetActive(false);
        auto& prefab = tile.AddComponent<BoosterPrefab>();
        prefab.boosterItemView =
            &Object::Create("Item", &tile).AddComponent<Boosters::BoosterItemV2>();
        tile.SetActive(true);
        loop.RunFrame();
        return prefab;
    }

    // Counts by address because the list of sent requests also holds the one from Load.
    std::size_t Activations() const {
        return static_cast<std::size_t>(std::count_if(sent.begin(), sent.end(), [](const auto& r) {
            return r.url.find("user-boosters-v2/activateV2") != std::string::npos;
        }));
    }

    Boosters::Feature* feature = nullptr;
    std::vector<std::string> shown;
};

TEST_F(SpinCupBoosterTest, AnOpenBoosterIsShownAndATapActivatesIt) {
    Load("open");
    auto& tile = Tile();
    auto& item = *tile.boosterItemView;
    ASSERT_TRUE(item.GetObject().ActiveSelf());
    // Checked with ASSERT, as the next lines dereference the data.
    ASSERT_TRUE(item.Data);
    EXPECT_EQ(item.Data->Type, "spincup-booster");
    EXPECT_EQ(item.Data->Multiplier, "2");
    // Raising the event stands in for the player's tap, and the activation must be the latest
    // request.
    item.OnTap.Raise(item);
    ASSERT_EQ(Activations(), 1u);
    EXPECT_NE(sent.back().body.find(R"("type":"spincup-booster")"), std::string::npos);
    item.OnBuy.Raise(item, Boosters::BoosterPurchaseTypes::Jokers);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), std::string(Boosters::Feature::BuyWithJokersAddress));
}

TEST_F(SpinCupBoosterTest, AnActiveBoosterIgnoresTheTap) {
    Load("active");
    // The same steps as for the open booster, so the status alone accounts for the missing
    // request.
    auto& item = *Tile().boosterItemView;
    item.OnTap.Raise(item);
    EXPECT_EQ(Activations(), 0u);
}

TEST_F(SpinCupBoosterTest, WithoutTheBoosterTheItemIsHidden) {
    Load("");
    // The xp booster is still in this inventory and open, but the tile must not fall back to it.
    EXPECT_FALSE(Tile().boosterItemView->GetObject().ActiveSelf());
}

TEST_F(SpinCupBoosterTest, ADisabledTileNoLongerListens) {
    Load("open");
    auto& tile = Tile();
    auto& item = *tile.boosterItemView;
    // The booster is open and would be activated by a tap. The event is raised on the item itself,
    // so a count of 0 shows that the disabled tile has dropped its subscription.
    tile.GetObject().SetActive(false);
    item.OnTap.Raise(item);
    EXPECT_EQ(Activations(), 0u);
}

}  // namespace
}  // namespace spincupboostertest
