// The digging reward popup: rewards merged by type and multiplier into items that show their
// sum, the items' pop-in delays, and a parameter that is no reward list.

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/bonuses/useractions/EventWorldFixture.h"
#include "features/minigames/dinodigger/DinoDiggerEvent.h"
#include "features/minigames/dinodigger/RewardItem.h"
#include "features/minigames/dinodigger/RewardLayer.h"
#include "foundation/SceneParameter.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"

namespace dinodiggerrewardtest {
namespace {

namespace DinoDigger = features::minigames::DinoDigger;
using eventworldtest::Object;

// Opens the layer of the reward popup inside a fixture scene and checks the items it builds from a
// reward list. The subclass republishes Initialize so that a test can hand over a scene parameter
// directly. SetUp must give the layer its holder and its item template before Open is called,
// since the items are built from them. Afterwards an item is looked up by its merge key, the type
// followed directly by the multiplier.
class TestRewards : public DinoDigger::RewardLayer {
public:
    using DinoDigger::RewardLayer::Initialize;
};

DinoDigger::RewardData Reward(const std::string& type, const std::string& amount,
                              const std::string& multiplier = "") {
    DinoDigger::RewardData reward;
    reward.Type = type;
    reward.Amount = amount;
    reward.Multiplier = multiplier;
    return reward;
}

class RewardLayerTest : public eventworldtest::EventWorldTest {
protected:
    std::vector<std::string> Channels() const override { return {"dino-digger", "mapi"}; }
    void SetUp() override {
        EventWorldTest::SetUp();
        auto& object = Object::Create("RewardsLayer", root);
        layer = &object.AddComponent<TestRewards>();
        layer->rewardsHolder = Object::Create("Rewards", &object);
        // Makes a fresh object under the parent it is handed and returns the RewardItem added to
        // it, so no laid-out scene is needed.
        layer->rewardItemTemplate = [](Object& parent) -> DinoDigger::RewardItem& {
            return Object::Create("Reward", &parent).AddComponent<DinoDigger::RewardItem>();
        };
    }
    void Open(const std::vector<DinoDigger::RewardData>& rewards) {
        layer->Initialize(foundation::SceneParameter("rewards", rewards));
    }

    TestRewards* layer = nullptr;
};

TEST_F(RewardLayerTest, RewardsOfOneTypeAndMultiplierMergeIntoOneItem) {
    // Five rewards make three keys: chips sums 2500 + 1500 + 1000 = 5000, while jokers2 and
    // jokers3 stay apart because the multiplier belongs to the key.
    Open({Reward("chips", "2500"), Reward("jokers", "2", "2"), Reward("chips", "1500"),
          Reward("jokers", "3", "3"), Reward("chips", "1000")});
    EXPECT_EQ(layer->ItemCount(), 3u);
    ASSERT_NE(layer->Item("chips"), nullptr);
    EXPECT_EQ(layer->Item("chips")->Amount(), 5000);
    EXPECT_EQ(layer->Item("chips")->AmountText(),
              core::l10n::CoreExtensionMethods::ToChipString(5000, false, false));
    ASSERT_NE(layer->Item("jokers2"), nullptr);
    ASSERT_NE(layer->Item("jokers3"), nullptr);
    EXPECT_EQ(layer->Item("jokers2")->Amount(), 2);
    EXPECT_EQ(DinoDigger::RewardLayer::MergeKey(Reward("xp-booster", "1", "1.5")), "xp-booster1.5");
}

TEST_F(RewardLayerTest, ItemsPopInOneAfterAnother) {
    Open({Reward("chips", "1"), Reward("jokers", "1"), Reward("xp-booster", "1"),
          Reward("loyalty", "1")});
    EXPECT_DOUBLE_EQ(layer->Item("chips")->PopDelay(), 0.0);
    // The first item has no delay and the fourth waits 0.45, which is 3 x 0.15 when the steps are
    // even. The tolerance absorbs floating-point rounding.
    EXPECT_NEAR(layer->Item("loyalty")->PopDelay(), 0.45, 1e-9);
    // A pending delay does not mean a hidden object: it is already active here, before the test
    // has run a frame.
    EXPECT_TRUE(layer->Item("loyalty")->GetObject().ActiveSelf());
}

TEST_F(RewardLayerTest, AParameterThatIsNoRewardListLeavesThePopupEmpty) {
    // A value of the wrong type and a proper but empty list must end alike, with no items and no
    // exception.
    for (const std::any& value :
         {std::any(std::string("x")), std::any(std::vector<DinoDigger::RewardData>{})}) {
        foundation::SceneParameter parameter;
        parameter.Add("rewards", value);
        layer->Initialize(parameter);
        EXPECT_EQ(layer->ItemCount(), 0u);
    }
    // Here the "rewards" entry is missing altogether, while in the loop it is present with a
    // string or an empty list.
    layer->Initialize(foundation::SceneParameter());
    EXPECT_EQ(layer->ItemCount(), 0u);
}

}  // namespace
}  // namespace dinodiggerrewardtest
