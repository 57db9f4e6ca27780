// Real-money purchases of the whole client against the emulator: a paid purchase end to end,
// and a kill at each step of one, followed by a new start on the same data folder: the payment
// is granted once, confirmed once and the wallet shows it once.

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/StartUpFixture.h"
#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/payment/PaymentManager.h"
#include "features/shop/jokerbailout/JokerBailoutScene.h"
#include "foundation/json/JsonValue.h"
#include "platform/device/services/store/StoreStandIn.h"
#include "platform/engine/Object.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Text.h"
#include "support/CasePrinter.h"
#include "ui/CloseButton.h"
#include "ui/ConfirmButton.h"

namespace apptest {
namespace {

using core::payment::PaymentManager;
using testsupport::PrintTo;

constexpr std::int64_t kChips499 = 1'750'000;

class PurchaseTest : public StartUpTest {
protected:
    static bool StoreReady() {
        return Started() && !App()->IsReloading() && PaymentManager::IsInitialized();
    }
    std::int64_t Chips() const { return App()->Data()->User().WalletChips(); }
    platform::device::StoreStandIn& Store() const { return platform->Store(); }

    // Ends the program without another frame of its own: every object goes, the loaded scenes
    // with them, then the process platform (store, settings, HTTP client); only the data
    // folder stays. A new platform on that folder starts the program again, against the same
    // emulator. (One frame loop per process: the loop itself is kept.)
    void KillAndRestart() {
        confirmedBefore += Store().ConfirmedTransactions().size();
        auto& scenes = loop.Scenes();
        for (auto* scene : scenes.LoadedScenes()) {
            for (auto* root : scene->RootObjects()) {
                platform::engine::Object::Destroy(*root);
            }
            if (scene != &scenes.ActiveScene()) {
                scenes.Unload(*scene);
            }
        }
        // Nothing of the old program runs after the kill: its queued work and the work its
        // platform's teardown queues are dropped (a resumed load would read freed content).
        loop.GetDispatcher().DestroyPending();
        platform.reset();
        loop.GetDispatcher().DestroyPending();
        loop.RunFrames(2);
        app::AppOptions options;
        options.dataDir = dir.path;
        options.deviceInfo = core::Configuration::BuildSettings::Current().DeviceInfoSettings();
        platform = std::make_unique<app::AppPlatform>(loop, options);
        Boot();
    }

    std::size_t confirmedBefore = 0;
};

TEST_F(PurchaseTest, APaidPurchaseIsOpenedClosedConfirmedAndShown) {
    Boot();
    ASSERT_TRUE(RunUntil(&StoreReady)) << ::testing::PrintToString(player);
    const std::int64_t before = Chips();
    int successes = 0;
    App()->Payment()->Success.Subscribe([&](auto&) { ++successes; });
    App()->Payment()->PurchaseOffer(499, "cart-7");
    ASSERT_TRUE(RunUntil([&] { return Store().IsPaymentSheetOpen(); }));
    const auto clustersBefore = CountRequests("/games/lobbyClusters");
    Store().CompletePurchase();
    ASSERT_TRUE(RunUntil([&] { return successes == 1; }));
    ASSERT_TRUE(RunUntil([&] { return Chips() == before + kChips499; }));
    ASSERT_TRUE(RunUntil([&] { return CountRequests("/games/lobbyClusters") > clustersBefore; }));

    EXPECT_TRUE(Store().PendingTransactionIds().empty());
    EXPECT_EQ(Store().ConfirmedTransactions().size(), 1u);
    const auto paths = RequestPaths();
    const auto at = [&](const char* path) {
        return std::find(paths.begin(), paths.end(), path) - paths.begin();
    };
    EXPECT_LT(at("/purchase/playstore/open"), at("/purchase/playstore/close"));
    EXPECT_GE(CountRequests("/heartbeat"), 2u);
    ExpectNoSecretInOutput();
    for (const auto& line : logs) {
        EXPECT_EQ(line.find("purchaseToken"), std::string::npos) << line;
    }
}

TEST_F(PurchaseTest, APlayerShortOfJokersGetsTheBailOutWhoseButtonOpensTheJokerShop) {
    using features::shop::JokerBailoutScene;
    Boot();
    ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
    auto& user = App()->Data()->User();
    int callbacks = 0;
    EXPECT_FALSE(user.TryJokerBailout(0, [&] { ++callbacks; })) << "enough jokers";
    loop.RunFrames(3);
    EXPECT_EQ(ShownPopup(JokerBailoutScene::Address), nullptr);

    const auto shown = [] {
        const auto* handle = ShownPopup(JokerBailoutScene::Address);
        return handle ? dynamic_cast<JokerBailoutScene*>(handle->Controller()) : nullptr;
    };
    const auto closed = [] {
        return !App()->Scenes()->FindSceneHandle(JokerBailoutScene::Address);
    };
    const auto tap = [](platform::ui::IPointerClickHandler& target) {
        platform::ui::PointerEventData data;
        target.OnPointerClick(data);
    };

    // Closed with its close button: no shop, no callback.
    ASSERT_TRUE(user.TryJokerBailout(1'000'000'000, [&] { ++callbacks; }));
    ASSERT_TRUE(RunUntil([&] { return shown() != nullptr; }));
    const platform::engine::Object& popup = shown()->GetObject();
    // The texts come from the emulator's mapping, not their keys.
    for (const char* slug :
         {"confirmation.out_jokers", "confirmation.need_jokers", "confirmation.to_shop"}) {
        const std::string text = Translated(slug);
        EXPECT_EQ(text.find("###"), std::string::npos) << slug;
        const auto labels = popup.GetComponentsInChildren<platform::ui::Text>();
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                                [&](const auto* label) { return label->GetText() == text; }))
            << slug << " shows " << text;
    }
    auto* close = popup.GetComponentInChildren<ui::CloseButton>();
    ASSERT_NE(close, nullptr);
    tap(*close);
    ASSERT_TRUE(RunUntil(closed));
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(App()->Scenes()->FindSceneHandle("shop/v2/scenes/shopv2"));
    const auto shopErrors = CountLogs("ShowShop: no feature 'shopv2'");

    ASSERT_TRUE(user.TryJokerBailout(1'000'000'000, [&] { ++callbacks; }));
    ASSERT_TRUE(RunUntil([&] { return shown() != nullptr; }));
    ASSERT_NE(shown()->button.Get(), nullptr);
    tap(*shown()->button);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(CountLogs("ShowShop: no feature 'shopv2'"), shopErrors);
    ASSERT_TRUE(RunUntil(closed));
    EXPECT_TRUE(RunUntil([] { return App()->Scenes()->FindSceneHandle("shop/v2/scenes/shopv2"); }));
}

TEST_F(PurchaseTest, ADeferredPaymentSettledAfterARestartIsClosedAndGrantedOnce) {
    Boot();
    ASSERT_TRUE(RunUntil(&StoreReady)) << ::testing::PrintToString(player);
    const std::int64_t before = Chips();
    App()->Payment()->PurchaseOffer(499, "");
    ASSERT_TRUE(RunUntil([&] { return Store().IsPaymentSheetOpen(); }));
    Store().CompletePurchase(true);
    loop.RunFor(2);
    // Held at the bank: nothing is closed, the payment stays with the store.
    EXPECT_EQ(CountRequests("/purchase/playstore/close"), 0u);
    ASSERT_EQ(Store().PendingTransactionIds().size(), 1u);

    KillAndRestart();
    ASSERT_TRUE(RunUntil(&StoreReady)) << ::testing::PrintToString(player);
    loop.RunFor(2);
    EXPECT_EQ(CountRequests("/purchase/playstore/close"), 0u) << "delivered again, still held";
    ASSERT_TRUE(Store().SettleDeferredPayment());
    ASSERT_TRUE(RunUntil([&] {
        return Store().PendingTransactionIds().empty() && Chips() == before + kChips499;
    })) << "chips "
        << Chips();
    EXPECT_EQ(CountRequests("/purchase/playstore/close"), 1u);

    KillAndRestart();
    ASSERT_TRUE(RunUntil(&StoreReady)) << ::testing::PrintToString(player);
    loop.RunFor(2);
    EXPECT_EQ(CountRequests("/purchase/playstore/close"), 1u) << "closed once";
    EXPECT_EQ(Chips(), before + kChips499) << "granted once";
    EXPECT_EQ(confirmedBefore + Store().ConfirmedTransactions().size(), 1u);
    ExpectNoSecretInOutput();
}

struct CloseRow {
    const char* name;
    std::string script;  // the emulator's answer to the first close; empty: its own
    bool confirmed;      // the store is told the payment is settled
    bool succeeded;      // Success, else Fail
    std::size_t closes;  // close calls the emulator saw over both starts; 0: as many as it took
};

class CloseOutcomeAgainstTheEmulator : public PurchaseTest,
                                       public ::testing::WithParamInterface<CloseRow> {
protected:
    // Scripted answers still queued for the path.
    std::int64_t ScriptedLeft(const std::string& path) const {
        const auto queues = foundation::json::Value::Parse(sim.Get("/__sim/script").body)["r"];
        std::int64_t left = 0;
        queues.ForEachMember([&](const std::string& key, const foundation::json::Value& count) {
            if (key.find(path) != std::string::npos) {
                left += count.AsInt64();
            }
        });
        return left;
    }
};

// What is not confirmed stays with the store and is closed again at the next start.
TEST_P(CloseOutcomeAgainstTheEmulator, ConfirmsOnlyWhatTheBackendSettled) {
    const auto& c = GetParam();
    Boot();
    ASSERT_TRUE(RunUntil(&StoreReady)) << ::testing::PrintToString(player);
    const std::int64_t before = Chips();
    if (!c.script.empty()) {
        sim.Script(R"({"purchase/playstore/close": [)" + c.script + "]}");
    }
    int successes = 0;
    int fails = 0;
    App()->Payment()->Success.Subscribe([&](auto&) { ++successes; });
    App()->Payment()->Fail.Subscribe([&](auto&) { ++fails; });
    App()->Payment()->PurchaseOffer(499, "");
    ASSERT_TRUE(RunUntil([&] { return Store().IsPaymentSheetOpen(); }));
    Store().CompletePurchase();
    // A connection given up on ends at the connection popup; the player presses its button.
    ASSERT_TRUE(RunUntil(
        [&] {
            if (ShownError()) {
                PressErrorButton();
            }
            return successes + fails == 1;
        },
        40))
        << ::testing::PrintToString(player);
    EXPECT_EQ(successes, c.succeeded ? 1 : 0);
    EXPECT_EQ(Store().ConfirmedTransactions().size(), c.confirmed ? 1u : 0u);
    EXPECT_EQ(Store().PendingTransactionIds().size(), c.confirmed ? 0u : 1u);

    // Answers the tries did not take are used up, so that the next start meets the backend.
    while (ScriptedLeft("purchase/playstore/close") > 0) {
        sim.Post("/purchase/playstore/close", "{}");
    }
    const auto closes = CountRequests("/purchase/playstore/close");

    KillAndRestart();
    ASSERT_TRUE(RunUntil(&StoreReady)) << ::testing::PrintToString(player);
    ASSERT_TRUE(RunUntil([&] { return Store().PendingTransactionIds().empty(); }));
    loop.RunFor(1);
    if (c.closes > 0) {
        EXPECT_EQ(CountRequests("/purchase/playstore/close"), c.closes);
    } else {
        EXPECT_EQ(CountRequests("/purchase/playstore/close"), closes + 1) << "closed once more";
    }
    // The emulator grants on its own answer only, once.
    EXPECT_EQ(Chips(), before + (c.script.empty() || !c.confirmed ? kChips499 : 0));
    EXPECT_EQ(confirmedBefore + Store().ConfirmedTransactions().size(), 1u);
    ExpectNoSecretInOutput();
}

INSTANTIATE_TEST_SUITE_P(
    Answers, CloseOutcomeAgainstTheEmulator,
    ::testing::Values(
        CloseRow{"Paid", "", true, true, 1},
        CloseRow{"RefusedWithAnErrorEntry",
                 R"({"status": 400, "errors": [{"code": 999, "message": "used"}]})", true, false,
                 1},
        CloseRow{"Http400", R"({"httpStatus": 400, "body": "Bad Request"})", false, false, 2},
        CloseRow{"Http500", R"({"httpStatus": 500, "status": 500, "errors": [{"code": 500}]})",
                 false, false, 2},
        CloseRow{"Unreadable", R"({"body": "<html>oops"})", false, false, 2},
        // Reset on every try, the HTTP client's own second try on a kept-alive connection
        // included; answers left over are used up before the restart.
        CloseRow{"ConnectionReset",
                 R"({"drop": "reset"}, {"drop": "reset"}, {"drop": "reset"}, {"drop": "reset"},
                    {"drop": "reset"}, {"drop": "reset"})",
                 false, false, 0}),
    [](const auto& row) { return std::string(row.param.name); });

enum class KillAt { SheetOpen, AfterProcessPurchase, GrantedAnswerLost, AnswerOnItsWay };

struct KillCase {
    const char* name;
    KillAt at;
    std::int64_t granted;  // chips the purchase adds, once
};

class KilledPurchase : public PurchaseTest, public ::testing::WithParamInterface<KillCase> {
protected:
    bool CloseArrived() const { return CountRequests("/purchase/playstore/close") > 0; }
};

TEST_P(KilledPurchase, ResumesOnTheNextStartAndGrantsOnce) {
    const auto& c = GetParam();
    Boot();
    ASSERT_TRUE(RunUntil(&StoreReady)) << ::testing::PrintToString(player);
    const std::int64_t before = Chips();
    if (c.at == KillAt::GrantedAnswerLost) {
        sim.Script(R"({"purchase/playstore/close": [{"handle": true, "drop": "reset"}]})");
    }
    App()->Payment()->PurchaseOffer(499, "");
    ASSERT_TRUE(RunUntil([&] { return Store().IsPaymentSheetOpen(); }));
    switch (c.at) {
        case KillAt::SheetOpen:
            break;
        case KillAt::AfterProcessPurchase:
            Store().CompletePurchase();
            loop.RunFrames(1);  // the stand-in hands it to ProcessPurchase
            break;
        case KillAt::GrantedAnswerLost:
        case KillAt::AnswerOnItsWay:
            Store().CompletePurchase();
            ASSERT_TRUE(RunUntil([&] { return CloseArrived(); }));
            break;
    }
    KillAndRestart();

    ASSERT_TRUE(RunUntil(&StoreReady)) << ::testing::PrintToString(player);
    EXPECT_EQ(CountLogs("Error while app startup"), 0u);
    ASSERT_TRUE(RunUntil([&] {
        return Store().PendingTransactionIds().empty() && Chips() == before + c.granted;
    })) << "chips "
        << Chips() << ", pending " << Store().PendingTransactionIds().size();
    loop.RunFor(1);  // nothing more arrives
    EXPECT_EQ(Chips(), before + c.granted);
    EXPECT_EQ(confirmedBefore + Store().ConfirmedTransactions().size(), c.granted ? 1u : 0u);
    EXPECT_TRUE(Store().PendingTransactionIds().empty());
    ExpectNoSecretInOutput();
}

INSTANTIATE_TEST_SUITE_P(
    Steps, KilledPurchase,
    ::testing::Values(KillCase{"SheetOpen", KillAt::SheetOpen, 0},
                      KillCase{"AfterProcessPurchase", KillAt::AfterProcessPurchase, kChips499},
                      KillCase{"GrantedAnswerLost", KillAt::GrantedAnswerLost, kChips499},
                      KillCase{"AnswerOnItsWay", KillAt::AnswerOnItsWay, kChips499}));

}  // namespace
}  // namespace apptest
