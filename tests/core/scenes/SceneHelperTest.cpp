// The scene layer's shortcuts: the shop through the feature lookup (and its error without a
// shop), the purchase-result choice by the goods, the payment-bar bonus popup and the feature
// bar's close, on the real scene manager with the shop's scenes served by the asset layer.

#include <gtest/gtest.h>

#include "ScenesFixture.h"
#include "core/base/FeatureAddresses.h"
#include "core/data/RewardHelper.h"
#include "core/network/requests/purchase/ClosePurchaseResponse.h"
#include "core/scenes/SceneHelper.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"

namespace scenestest {
namespace {

using core::network::ClosePurchaseResponse;
using core::scenes::FeatureAddresses;
using core::scenes::SceneHelper;
using platform::engine::LogLevel;

// The defaults of the feature addresses serve as the expected popups, so the tests follow a change
// of those constants.
const std::string Jokers(FeatureAddresses::JokersSubscriptionPurchased.defaultAddress);
const std::string Chips(FeatureAddresses::ChipsSubscriptionPurchased.defaultAddress);
const std::string Purchased(SceneHelper::PurchasedSceneAddress);
const std::string Bonus(SceneHelper::PaymentBarBonusSceneAddress);
const std::string FeatureBar(SceneHelper::FeatureBarSceneAddress);

// Serves a small test scene at each address that the helper opens, so the helper's own choice of
// address and parameter can be observed. Two counters record the static purchase events.
class SceneHelperTest : public ScenesTest {
protected:
    void SetUp() override {
        ScenesTest::SetUp();
        foundation::LogTag overlay;
        overlay.name = std::string(foundation::LogChannel::Overlay);
        // The log lines compared in this file carry the "[overlay]" prefix of this channel.
        // TearDown empties the tag list again.
        foundation::Log::SetLogTags({overlay});
        // The shop's popups at their own addresses, and one popup to queue in front of them.
        std::vector<assettest::Entry> entries;
        for (const auto& address : {Jokers, Chips, Purchased, Bonus, FeatureBar}) {
            // `registered` grows with each pass, so its size gives each scene builder a name of
            // its own.
            const std::string name = "helper-" + std::to_string(registered.size());
            platform::engine::SceneRegistry::Register("tests/scenebuilders/" + name,
                                                      [this](Scene& scene) { Build(scene, {}); });
            registered.push_back(name);
            entries.push_back({address, "Scene", "tests/scenebuilders/" + name, {"skin"}});
        }
        // Has to exist before the builder below runs, because `at` throws for a missing key.
        specs["queued"] = {};
        platform::engine::SceneRegistry::Register(
            "tests/scenebuilders/queued",
            [this](Scene& scene) { Build(scene, specs.at("queued")); });
        registered.push_back("queued");
        entries.push_back({Address("queued"), "Scene", "tests/scenebuilders/queued", {"skin"}});
        // Content comes before Start, so that the manager finds the addresses being served from
        // its first request on.
        UseContent(entries);
        Start();

        // The events are static and the handlers hold `this`, so both tokens are kept and given
        // back in TearDown before the fixture goes.
        purchasedToken = SceneHelper::PurchasedLayerDisplayed.Subscribe([this] { ++purchased; });
        subscriptionToken =
            SceneHelper::SubscriptionPurchasedLayerDisplayed.Subscribe([this] { ++subscription; });
        // Drops the lines logged during start-up, since some tests compare the whole list of
        // warnings or errors.
        log.Take();
    }
    void TearDown() override {
        SceneHelper::PurchasedLayerDisplayed.Unsubscribe(purchasedToken);
        SceneHelper::SubscriptionPurchasedLayerDisplayed.Unsubscribe(subscriptionToken);
        foundation::Log::SetLogTags({});
        ScenesTest::TearDown();
    }

    // Replaces the feature lookup and leaves the other services as they are. An empty function
    // stands for a program in which no lookup is installed.
    void OpenFeatures(std::function<bool(const std::string&, const std::string&)> open) {
        auto services = ScenesManager::Services();
        services.openFeatureMainScene = std::move(open);
        ScenesManager::SetServices(std::move(services));
    }

    // Takes a full address, unlike the base fixture's UntilActive, which the tests call with a
    // scene's short name.
    bool UntilShown(const std::string& address) {
        return Until([&] {
            auto* handle = manager->FindSceneHandle(address);
            return handle && handle->IsActivated();
        });
    }
    // Null when nothing is open at the address or when its controller is not a test scene, so use
    // it after UntilShown has succeeded.
    const TestScene* Shown(const std::string& address) const {
        auto* handle = manager->FindSceneHandle(address);
        return handle ? dynamic_cast<const TestScene*>(handle->Controller()) : nullptr;
    }

    // One good per type, in the given order. The transaction id lets a test recognise this answer
    // when it arrives in the popup; the amount plays no part in the choice.
    static ClosePurchaseResponse Answer(std::vector<std::string> goodsTypes) {
        ClosePurchaseResponse answer;
        answer.TransactionId = "t-7";
        for (auto& type : goodsTypes) {
            core::data::SerializedReward good;
            good.Type = std::move(type);
            good.Amount = "5000";
            answer.Goods.push_back(std::move(good));
        }
        return answer;
    }

    int purchased = 0;
    int subscription = 0;
    platform::engine::EventToken purchasedToken = 0;
    platform::engine::EventToken subscriptionToken = 0;
};

TEST_F(SceneHelperTest, ShowShopOpensTheShopFeatureOrLogsItsAbsence) {
    struct Case {
        const char* name;
        bool installed;
        bool shopExists;
        const char* goTo;
        // Feature and page joined by a space, which is why an empty page leaves "shopv2 " with the
        // space at its end.
        std::vector<std::string> opened;
        std::vector<std::string> errors;
    };
    const std::string missing = "[overlay] ShowShop: no feature 'shopv2'";
    const Case cases[] = {
        {"shop on a page", true, true, "joker", {"shopv2 joker"}, {}},
        {"shop without page", true, true, "", {"shopv2 "}, {}},
        {"no shop feature", true, false, "chips", {"shopv2 chips"}, {missing}},
        {"no lookup installed", false, false, "chips", {}, {missing}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> opened;
        if (c.installed) {
            // Holds references to this pass's variables. The next pass replaces the function, and
            // the last row installs an empty one, so none is left behind after the loop.
            OpenFeatures([&](const std::string& feature, const std::string& parameter) {
                opened.push_back(feature + " " + parameter);
                // False tells the helper that the feature doesn't exist. It logs the same error as
                // without any lookup.
                return c.shopExists;
            });
        } else {
            OpenFeatures({});
        }
        log.Take();
        ScenesManager::Helper().ShowShop(c.goTo);
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(Logged(LogLevel::Error), c.errors);
        loop.RunFrames(2);
        // The helper opens nothing by itself here: showing the shop is left entirely to the
        // lookup.
        EXPECT_TRUE(manager->SceneHandles().empty());
    }
}

// A joker subscription among the goods wins over a chips subscription, whatever their order in the
// list or the ordinary goods beside them; without either, the general popup opens. The goods alone
// decide: `wasSubscription` is true for plain chips in one row and the general popup still opens.
TEST_F(SceneHelperTest, PurchaseResultPopupFollowsTheGoods) {
    struct Case {
        std::vector<std::string> goods;
        bool wasSubscription;
        std::string address;
        int purchasedEvents;
        int subscriptionEvents;
    };
    const Case cases[] = {
        {{"chips", "dlbChipsSubscription", "dlbJokerSubscription"}, false, Jokers, 0, 1},
        {{"dlbChipsSubscription"}, false, Chips, 0, 1},
        {{"dlbChipsSubscription"}, true, Chips, 0, 1},
        {{"chips", "joker"}, false, Purchased, 1, 0},
        {{"chips"}, true, Purchased, 1, 0},
        // Types are compared exactly: the backend's spelling only.
        {{"dlbjokersubscription"}, false, Purchased, 1, 0},
        {{}, false, Purchased, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address + " of " + std::to_string(c.goods.size()) + " goods");
        // The counters run on across cases, so each case starts them from zero.
        purchased = subscription = 0;
        // A queued popup in front: the result opens past the queue all the same.
        manager->QueuePopupScene(Address("queued"));
        ASSERT_TRUE(UntilActive("queued"));
        ScenesManager::Helper().ShowShopPurchaseResult(Answer(c.goods), c.wasSubscription);
        // Events are raised during the call itself, before the popup has loaded; no frame has run
        // yet.
        EXPECT_EQ(purchased, c.purchasedEvents);
        EXPECT_EQ(subscription, c.subscriptionEvents);
        ASSERT_TRUE(UntilShown(c.address));
        // Exactly one result popup.
        EXPECT_EQ(manager->SceneHandles().size(), 2u);

        const auto& received = Shown(c.address)->received;
        ASSERT_TRUE(received.has_value());
        // The general popup receives the whole answer, even one with no goods; the subscription
        // popups are opened with an empty parameter.
        if (c.address == Purchased) {
            ClosePurchaseResponse answer;
            ASSERT_TRUE(foundation::ExtensionMethods::TryGetValueAs(
                *received, SceneHelper::PurchaseResponseKey, answer));
            EXPECT_EQ(answer.TransactionId, "t-7");
            EXPECT_EQ(answer.Goods.size(), c.goods.size());
        } else {
            EXPECT_EQ(received->Count(), 0u);
        }
        // Clears the queued popup too; otherwise the next case would start with two scenes already
        // open and its count would be off.
        manager->CloseAllPopupScenes();
        ASSERT_TRUE(Until([&] { return manager->SceneHandles().empty(); }));
    }
}

TEST_F(SceneHelperTest, PaymentBarBonusPopupCarriesTheRewards) {
    std::vector<core::data::RewardHelper::Reward> rewards;
    rewards.emplace_back("chips", 5000, "", std::nullopt, 0, nullptr);
    rewards.emplace_back("joker", 3, "", std::nullopt, 0, nullptr);
    // Passes the rewards on as a list of the same type and order: the second one read back still
    // has the amount 3. This popup raises neither purchase event.
    ScenesManager::Helper().ShowPaymentBarBonusReward(rewards);
    ASSERT_TRUE(UntilShown(Bonus));
    std::vector<core::data::RewardHelper::Reward> given;
    ASSERT_TRUE(foundation::ExtensionMethods::TryGetValueAs(*Shown(Bonus)->received,
                                                            SceneHelper::RewardsKey, given));
    ASSERT_EQ(given.size(), 2u);
    EXPECT_EQ(given[1].Amount(), 3);
    EXPECT_EQ(purchased + subscription, 0);
}

TEST_F(SceneHelperTest, FeatureBarClosesWithoutGoingBackToThePreviousOverlay) {
    manager->ShowOverlayScene(Address("queued"));
    ASSERT_TRUE(UntilActive("queued"));
    manager->ShowOverlayScene(FeatureBar);
    ASSERT_TRUE(UntilShown(FeatureBar));
    // Opening the feature bar has pushed the first overlay out, which makes it the scene that an
    // ordinary close could return to.
    ASSERT_FALSE(manager->IsSceneOpen(Address("queued")));

    ScenesManager::Helper().CloseFeatureBarScene();
    ASSERT_TRUE(Until([&] { return !manager->IsSceneOpen(FeatureBar); }));
    // Leaves time for the first overlay to come back, if the close had gone through the history.
    loop.RunFrames(5);
    EXPECT_TRUE(manager->SceneHandles().empty());
}

// The helper can be reached without a manager, so callers need no check of their own. Opening logs
// one warning with the chosen address and raises no event; closing the feature bar logs nothing.
TEST_F(SceneHelperTest, WithoutSceneManagerNothingOpensAndNoEventIsRaised) {
    platform::engine::Object::Destroy(manager->GetObject());
    // The destruction takes effect within this frame; the assertion below makes sure that no
    // manager is left running.
    loop.RunFrames(1);
    ASSERT_EQ(ScenesManager::Running(), nullptr);
    log.Take();
    ScenesManager::Helper().ShowShopPurchaseResult(Answer({"dlbJokerSubscription"}));
    ScenesManager::Helper().ShowShopPurchaseResult(Answer({"chips"}));
    ScenesManager::Helper().CloseFeatureBarScene();
    EXPECT_EQ(purchased + subscription, 0);
    EXPECT_EQ(Logged(LogLevel::Warning),
              (std::vector<std::string>{"[overlay] No scene manager to open '" + Jokers + "'",
                                        "[overlay] No scene manager to open '" + Purchased + "'"}));
}

}  // namespace
}  // namespace scenestest
