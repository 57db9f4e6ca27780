/*
 * Runs the golden-slot feature in a test frame loop, with its product naming, purchases and
 * purchase-success signal replaced by lambdas over the fixture's own fields. The constructor
 * installs those static services before it adds the component, then runs one frame so the feature
 * starts with them in place. A test usually starts a request, answers it through Update and reads
 * the outcome from the slots, the sent paths, the update count or the recorded purchases. The
 * lambdas capture the fixture, so the destructor has to clear the services again.
 */
#pragma once
// The golden slots' test world: the catalogue's (GamesTest: a request manager whose exchanges
// the test answers, a settings store, games a to e) with the golden-slot feature on an object
// of the active scene, the games reached as the app reaches them, and store hooks that record
// what the feature buys.

#include <memory>
#include <string>
#include <vector>

#include "core/CoreTestSupport.h"
#include "core/data/games/GamesFixture.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/lobby/goldenslot/GoldenSlotFeature.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"

namespace goldenslottest {

using features::lobby::GoldenSlot::Feature;

class GoldenSlotTest : public gamestest::GamesTest {
protected:
    GoldenSlotTest() {
        foundation::LogSettings logSettings;
        logSettings.tags = {"mapi", "GoldenSlot"};
        foundation::Log::SetLogSettings(logSettings);
        foundation::Log::SetLogTags({foundation::LogTag{"mapi"}, foundation::LogTag{"GoldenSlot"}});
        Catalogue({gamestest::Entry("a"), gamestest::Entry("b"), gamestest::Entry("c"),
                   gamestest::Entry("d"), gamestest::Entry("e")});
        core::l10n::CoreExtensionServices extensions;
        extensions.game = [this](const std::string& slug) { return games->GetGame(slug); };
        core::l10n::CoreExtensionMethods::SetServices(std::move(extensions));
        Feature::Services services;
        // Price point 499 gives "offer_499_android" as an offer and "499_android" otherwise. An
        // override that is set wins over both, even when it holds an empty string.
        services.productIdentifier = [this](std::int32_t pricePoint, bool isOffer) {
            return productIdOverride
                       ? *productIdOverride
                       : (isOffer ? "offer_" : "") + std::to_string(pricePoint) + "_android";
        };
        // Only records the call, as "<product> cart <cart>". Nothing succeeds by itself: a test
        // has to raise purchaseSuccess for that.
        services.purchase = [this](const std::string& productId, const std::string& cartId) {
            purchases.push_back(productId + " cart " + cartId);
        };
        services.subscribePurchaseSuccess = [this](std::function<void()> handler) {
            return purchaseSuccess.SubscribeScoped(std::move(handler));
        };
        Feature::SetServices(std::move(services));
        auto& object = loop.Scenes().ActiveScene().CreateObject("GoldenSlot");
        feature = &object.AddComponent<Feature>();
        feature->featureName = "goldenslot";
        feature->Updated.Subscribe([this](Feature&) { ++updates; });
        // The first frame lets the component start. The counter is zeroed afterwards, so tests
        // count only the updates they cause.
        loop.RunFrame();
        updates = 0;
    }
    // The body runs before the members are destroyed, so the hooks are gone while the fields they
    // point to still exist.
    ~GoldenSlotTest() override {
        Feature::SetServices({});
        core::l10n::CoreExtensionMethods::SetServices({});
    }

    // The "golden-slots/get" answer with these slots ({"slug": [started, expired]}) and terms.
    static std::string GetAnswer(const std::string& slots, const std::string& terms =
                                                               R"("UnlockedDays": 7,
        "MobilePriceId": 499, "FreeUnlockItemAmount": 1, "CurrentFreeUnlockItem":
        {"DurationDays": 3})") {
        // The terms are bare fields spliced in after a comma, without braces of their own. They
        // can't be empty, or the JSON would end in a stray comma.
        return R"({"status": 200, "data": {"Slots": )" + slots + ", " + terms + "}}";
    }
    // Runs the feature's UpdateData against the answer.
    void Update(const std::string& answer) {
        // UpdateData must have sent its request by the time it returns, since the answer goes to a
        // pending one. A failed ASSERT leaves only this helper, not the calling test.
        auto task = feature->UpdateData();
        ASSERT_FALSE(pending.empty()) << "no get request sent";
        AnswerJson(answer);
        ASSERT_TRUE(loop.RunUntil([&] { return task.IsCompleted(); }, 1));
        loop.RunFrames(1);
    }
    std::vector<std::string> GoldenSlugs() const {
        std::vector<std::string> slugs;
        // A game "a" that started at 100 and expires at 200 reads "a 100-200", in the order the
        // feature lists its slots.
        for (const auto& [game, slot] : feature->GoldenSlots()) {
            slugs.push_back(game->Slug() + " " + std::to_string(slot.Started) + "-" +
                            std::to_string(slot.Expired));
        }
        return slugs;
    }
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const auto& request : sent) {
            // Cuts by length without comparing the prefix, so each sent URL must begin with the
            // test host.
            paths.push_back(request.url.substr(std::string("https://api.test.invalid/").size()));
        }
        return paths;
    }
    static std::string Push(const std::string& payload) {
        return R"({"s": "suite", "target": "user", "type": "user-golden-slots", "payload": )" +
               payload + "}";
    }

    coretest::LogCapture log;
    // Not owned here: the component belongs to the object in the active scene.
    Feature* feature = nullptr;
    int updates = 0;
    std::vector<std::string> purchases;
    std::optional<std::string> productIdOverride;
    platform::engine::Event<> purchaseSuccess;
};

}  // namespace goldenslottest
