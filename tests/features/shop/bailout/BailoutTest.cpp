// The bail-outs without a backend: the step table and the push reading, the scale of the paid
// side's goods, and the double layout's two sides (taps, a purchase, a refused and a granted
// collect).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scenes/ScenesFixture.h"
#include "features/shop/bailout/BailoutContent.h"
#include "features/shop/bailout/BailoutDoubleScene.h"
#include "features/shop/bailout/BailoutFeature.h"
#include "features/shop/bailout/BailoutPayments.h"
#include "features/shop/bailout/OfferView.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "ui/BuyButton.h"
#include "ui/DefaultButton.h"
#include "ui/RewardPrefab.h"
#include "ui/RewardSpawner.h"
#include "ui/effects/FountainAnimation.h"

namespace bailouttest {
namespace {

namespace Bailout = features::shop::Bailout;
using Bailout::BailoutDoubleScene;
using Bailout::DataResponse;
using Bailout::Feature;
using foundation::json::Value;

// Data builds a DataResponse by parsing JSON text, with a chosen step and number of secondary
// goods. The fixture replaces two outward paths of the feature: overlay requests are recorded in
// queued, and payment listeners are attached to the local event success, which a test raises by
// hand. Tests of steps and pushes inspect queued. Tests of the layout bypass that recorder and use
// OpenDouble, which queues the real scene with its data at the scenes manager.
DataResponse Data(int step, int secondaries = 3) {
    std::string goods;
    for (int i = 0; i < secondaries; ++i) {
        // The comma goes in front of the second and later entries only; with no secondaries the
        // array stays empty and the JSON valid.
        goods +=
            std::string(goods.empty() ? "" : ", ") + R"({"type": "loyalty-points", "amount": "6"})";
    }
    return foundation::json::Parse<DataResponse>(
        R"({"step": )" + std::to_string(step) +
        R"(, "chips": 500000, "offer": {"uniqueOfferSetId": "bail-set", "pricePoints": [)"
        R"({"priceMobile": 99, "uniqueOfferId": "other", "shoppingCartId": "cart-b", )"
        R"("primary": {"type": "Chips", "amount": 250000}, "secondaries": [)" +
        goods + "]}]}}");
}

class BailoutTest : public scenestest::ScenesTest {
protected:
    // The base set-up comes first because loop is used below. Services and payment hook are in
    // place before the feature is created, and the content is registered before Start.
    void SetUp() override {
        ScenesTest::SetUp();
        Feature::Services services;
        services.queueOverlayScene = [this](const std::string& address,
                                            foundation::SceneParameter parameter) {
            // The pointer form of any_cast gives null instead of throwing when the parameter is
            // missing or holds another type. Such a request is recorded with step -1, so it cannot
            // pass for a real one.
            const auto* data = std::any_cast<DataResponse>(parameter.Find(Feature::DataKey));
            queued.push_back({address, data ? data->Step : -1});
        };
        Feature::SetServices(std::move(services));
        // The caller receives the scoped subscription, so the listener lives as long as the scene
        // code keeps it.
        Bailout::SetPaymentSuccessHook([this](Bailout::PaymentHandler handler) {
            return success.SubscribeScoped(std::move(handler));
        });
        feature = &loop.Scenes().ActiveScene().CreateObject("Bailout").AddComponent<Feature>();
        platform::engine::SceneRegistry::Register("tests/bailout/double",
                                                  &Bailout::BuildDoubleLayout);
        // Ties the layer address to the builder registered above. The name "tests/bailout/double"
        // has to be the same here, in Register and in Unregister.
        UseContent({{std::string(Feature::DoubleLayerAddress),
                     "Scene",
                     "tests/bailout/double",
                     {"skin"}}});
        Start();
    }
    // The hook and the services are set outside the fixture and their lambdas capture this, so
    // they are cleared before the fixture goes away. Otherwise a later test could call into a
    // destroyed object.
    void TearDown() override {
        platform::engine::SceneRegistry::Unregister("tests/bailout/double");
        Bailout::SetPaymentSuccessHook({});
        Feature::SetServices({});
        ScenesTest::TearDown();
    }

    // Returns null if the scene is not activated in time or its controller has another type, so a
    // test has to check the result before using it.
    BailoutDoubleScene* OpenDouble(const DataResponse& data) {
        manager->QueueOverlayScene(std::string(Feature::DoubleLayerAddress),
                                   foundation::SceneParameter(std::string(Feature::DataKey), data));
        if (!Until([&] {
                auto* handle = manager->FindSceneHandle(Feature::DoubleLayerAddress);
                return handle && handle->IsActivated();
            })) {
            return nullptr;
        }
        return dynamic_cast<BailoutDoubleScene*>(
            manager->FindSceneHandle(Feature::DoubleLayerAddress)->Controller());
    }

    Feature* feature = nullptr;
    std::vector<std::pair<std::string, int>> queued;
    platform::engine::Event<platform::device::StoreProduct&> success;
    platform::device::StoreProduct product;
};

// For step 4 the message reads "current step [4] - Bailout step is out of range [1..3]".
// ADD_FAILURE is reached only when nothing is thrown.
TEST_F(BailoutTest, TheStepPicksTheLayoutAndAnyOtherStepOpensNothing) {
    const std::vector<std::pair<int, std::string>> layouts = {
        {1, "bailout/scenes/default-single1"},
        {2, "bailout/scenes/default-single2"},
        {3, "bailout/scenes/default-double"},
    };
    for (const auto& [step, address] : layouts) {
        feature->OpenBailout(Data(step));
        ASSERT_FALSE(queued.empty());
        EXPECT_EQ(queued.back(), std::make_pair(address, step));
    }
    for (int step : {0, 4}) {
        try {
            feature->OpenBailout(Data(step));
            ADD_FAILURE() << step;
        } catch (const std::out_of_range& e) {
            EXPECT_EQ(std::string(e.what()), "current step [" + std::to_string(step) +
                                                 "] - Bailout step is out of range [1..3]");
        }
    }
    // Still three entries: the rejected steps threw before anything was queued.
    EXPECT_EQ(queued.size(), layouts.size());
}

// The payload may be an object or a string that itself contains JSON, as in the last push. A
// missing payload is no error, but an array or a step given as a word throws.
TEST_F(BailoutTest, PushesWithoutPayloadAreIgnoredAndUnreadableOnesThrow) {
    feature->ParseMessage(Value::Parse(R"({"s": "suite", "type": "bailout2"})"));
    EXPECT_TRUE(queued.empty());
    EXPECT_ANY_THROW(feature->ParseMessage(Value::Parse(R"({"payload": [3]})")));
    EXPECT_ANY_THROW(feature->ParseMessage(Value::Parse(R"({"payload": {"step": "three"}})")));
    feature->ParseMessage(Value::Parse(R"({"payload": "{\"step\": 2, \"chips\": 10}"})"));
    // Compares the whole list, so it also shows that the pushes which threw left no entry behind.
    EXPECT_EQ(queued,
              (std::vector<std::pair<std::string, int>>{{"bailout/scenes/default-single2", 2}}));
}

// Up to three goods keep full size, four get 0.9 and six get 0.75. Only width and height shrink; z
// stays 1.
TEST_F(BailoutTest, ThePaidSidesGoodsShrinkWithTheirNumber) {
    const std::vector<std::pair<int, double>> cases = {{0, 1}, {3, 1}, {4, 0.9}, {6, 0.75}};
    for (const auto& [goods, scale] : cases) {
        const auto vector = Bailout::OfferView::GetRewardScale(goods);
        EXPECT_DOUBLE_EQ(vector.x, scale) << goods;
        EXPECT_DOUBLE_EQ(vector.y, scale) << goods;
        EXPECT_DOUBLE_EQ(vector.z, 1) << goods;
    }
    // Four secondaries produce four spawned rewards, so the primary chips are not among them, and
    // the scale for four, 0.9, must arrive at the spawned objects.
    auto* scene = OpenDouble(Data(3, 4));
    ASSERT_NE(scene, nullptr);
    const auto& spawned = scene->offerView->rewardSpawner->SpawnedRewards();
    ASSERT_EQ(spawned.size(), 4u);
    EXPECT_DOUBLE_EQ(spawned[0]->GetObject().GetTransform().LocalScale().x, 0.9);
    EXPECT_EQ(scene->buyBtn->PriceTier(), 99);
}

TEST_F(BailoutTest, TwoTapsListenOnceAndTheSuccessPlaysTheBoughtSideOnce) {
    auto* scene = OpenDouble(Data(3));
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->purchaseCheckmark->ActiveSelf());
    EXPECT_FALSE(scene->freeCheckmark->ActiveSelf());
    scene->OnTapBuy();
    scene->OnTapBuy();
    EXPECT_EQ(success.Count(), 1u) << "one listener for both taps";

    success.Raise(product);
    EXPECT_TRUE(scene->purchaseCheckmark->ActiveSelf());
    EXPECT_FALSE(scene->buyBtn->GetObject().ActiveSelf());
    // startPositions packs two horizontal starts into one vector: y is the paid side's, x the free
    // side's.
    EXPECT_DOUBLE_EQ(scene->chipsStartPos->AnchoredPosition().x, scene->startPositions.y);
    EXPECT_TRUE(scene->chipsAnimator->IsPlaying());
    // The listener is dropped once the success has been handled, so a further success would not
    // play the side again.
    EXPECT_TRUE(success.Empty());
    EXPECT_FALSE(scene->freeCheckmark->ActiveSelf());

    // The layout stays; the player closes it.
    loop.RunFrames(5);
    EXPECT_TRUE(manager->IsSceneOpen(Feature::DoubleLayerAddress));
    // Taps again and closes without raising a success. The wait needs both the closed scene and an
    // empty event, since a listener left behind would be called for a scene that is gone.
    scene->OnTapBuy();
    scene->CloseScene();
    EXPECT_TRUE(Until([&] {
        return !manager->IsSceneOpen(Feature::DoubleLayerAddress) && success.Empty();
    })) << "the listener goes with the scene";
}

TEST_F(BailoutTest, TheFreeSideFliesFromItsOwnStartAndStaysOpen) {
    auto* scene = OpenDouble(Data(3));
    ASSERT_NE(scene, nullptr);
    // A refused collect must leave the side as it was, with the button usable for another try.
    scene->OnFreeChipsCollected(false);
    EXPECT_FALSE(scene->freeCheckmark->ActiveSelf());
    EXPECT_FALSE(scene->chipsAnimator->IsPlaying());
    EXPECT_TRUE(scene->collectBtn->Interactable());

    scene->OnFreeChipsCollected(true);
    EXPECT_TRUE(scene->freeCheckmark->ActiveSelf());
    EXPECT_FALSE(scene->collectBtn->GetObject().ActiveSelf());
    EXPECT_DOUBLE_EQ(scene->chipsStartPos->AnchoredPosition().x, scene->startPositions.x);
    EXPECT_TRUE(scene->chipsAnimator->IsPlaying());
    // Waits for the flight to finish before checking the scene, because a close tied to its end
    // would not show earlier.
    EXPECT_TRUE(Until([&] { return !scene->chipsAnimator->IsPlaying(); }));
    EXPECT_TRUE(manager->IsSceneOpen(Feature::DoubleLayerAddress));
}

}  // namespace
}  // namespace bailouttest
