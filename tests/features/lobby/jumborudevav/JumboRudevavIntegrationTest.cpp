// The jumbo rudevav against the backend emulator: a jumbo game's popup continues to the play
// scene, whose rudevav bar shows the jumbo row with its buy button; the row's purchase popup
// opens the cart, the store stand-in takes the payment, the close activates the record, and
// its push reaches the row; a round of the session then spends a spin.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/StartUpFixture.h"
#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "core/data/GamesManager.h"
#include "core/data/UserData.h"
#include "core/network/socket/CasinoSocket.h"
#include "core/payment/PaymentManager.h"
#include "core/scenes/ScenesManager.h"
#include "features/lobby/betselect/BetSelectContent.h"
#include "features/lobby/betselect/JumboRudevavBetSelect.h"
#include "features/lobby/jumborudevav/BuySpinsScene.h"
#include "features/lobby/jumborudevav/JumboRudevavBarRow.h"
#include "features/lobby/jumborudevav/JumboRudevavFeature.h"
#include "foundation/json/JsonValue.h"
#include "platform/device/services/store/StoreStandIn.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "ui/DefaultButton.h"

namespace jumborudevavintegration {
namespace {

using features::lobby::JumboRudevav::JumboRudevavBarRow;

class JumboRudevavIntegrationTest : public apptest::StartUpTest {
protected:
    bool Saw(const std::string& line) const {
        return std::find(player.begin(), player.end(), "[player] " + line) != player.end();
    }
    // The component in the scene at the address once that scene is shown (initialised).
    template <class T>
    static T* ShownIn(std::string_view address) {
        const auto* handle = App()->Scenes()->FindSceneHandle(std::string(address));
        auto* scene = handle && handle->IsActivated() ? handle->Scene() : nullptr;
        const auto found = scene ? scene->template FindComponents<T>(false) : std::vector<T*>{};
        return found.empty() ? nullptr : found.front();
    }
    static JumboRudevavBarRow* Row() {
        return ShownIn<JumboRudevavBarRow>(core::scenes::ScenesManager::PlaySceneAddress);
    }
    static std::string RowText() {
        const auto* row = Row();
        return row && row->DrawnRecord() && row->spinsLeftLabel ? row->spinsLeftLabel->GetText()
                                                                : std::string();
    }
    // The paths of the purchase's steps the emulator received, in order.
    std::vector<std::string> PurchaseSteps(std::string& cart) const {
        const auto log = foundation::json::Value::Parse(sim.Log());
        std::vector<std::string> steps;
        for (std::size_t i = 0; i < log.Size(); ++i) {
            const std::string path = log.At(i)["path"].AsString();
            if (path == "/games/buyJumboRudevavSpins" || path == "/purchase/playstore/open" ||
                path == "/purchase/playstore/close") {
                steps.push_back(path);
            }
            if (path == "/purchase/playstore/open") {
                cart = log.At(i)["json"]["shopping_cart_id"].AsString();
                EXPECT_EQ(log.At(i)["json"]["product_id"].AsString(), "offer_299_playstore");
            }
            if (path == "/games/buyJumboRudevavSpins") {
                EXPECT_EQ(log.At(i)["json"]["gameSlug"].AsString(), "jumbo-gold");
            }
        }
        return steps;
    }
};

TEST_F(JumboRudevavIntegrationTest, ACartAndTheStoreActivateTheRecordAndItsPushReachesTheRow) {
    Boot();
    ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
    ASSERT_TRUE(RunUntil([] {
        auto* app = App();
        return app && app->Socket() &&
               app->Socket()->SocketState() == platform::net::SocketIoState::Open &&
               core::payment::PaymentManager::IsInitialized();
    }));

    // The popup opens in its buy view; continuing plays without a bet choice.
    App()->Data()->Games().GetGame("jumbo-gold")->Play();
    const auto popup = features::lobby::JumboRudevavBetSelectAddress;
    ASSERT_TRUE(RunUntil([&] { return ShownIn<features::lobby::JumboRudevavBetSelect>(popup); }))
        << ::testing::PrintToString(player);
    auto* select = ShownIn<features::lobby::JumboRudevavBetSelect>(popup);
    EXPECT_FALSE(select->InActiveView());
    select->continueButton->Clicked.Raise();

    ASSERT_TRUE(RunUntil([] { return RowText() == "0/10"; })) << ::testing::PrintToString(player);
    EXPECT_FALSE(Row()->buySpinsButton->Hidden());
    EXPECT_TRUE(RunUntil([this] { return Saw("Jumbo rudevav: jumbo-gold 0/10, buy offered"); }))
        << ::testing::PrintToString(player);

    // The row's popup opens the cart; the store stand-in takes the payment.
    Row()->buySpinsButton->Clicked.Raise();
    const auto buyScene = features::lobby::JumboRudevav::Feature::BuySceneAddress;
    ASSERT_TRUE(RunUntil([&] {
        return ShownIn<features::lobby::JumboRudevav::BuySpinsScene>(buyScene) != nullptr;
    }));
    ShownIn<features::lobby::JumboRudevav::BuySpinsScene>(buyScene)->BuySpins();
    auto& store = platform->Store();
    ASSERT_TRUE(RunUntil([&] { return store.IsPaymentSheetOpen(); }))
        << ::testing::PrintToString(RequestPaths());
    store.CompletePurchase();

    // The close activates the record; its push (without shop item) reaches the row.
    ASSERT_TRUE(RunUntil([] { return RowText() == "10/10"; })) << ::testing::PrintToString(player);
    EXPECT_TRUE(RunUntil([this] { return Saw("Jumbo rudevav: jumbo-gold 10/10"); }));
    EXPECT_TRUE(Row()->buySpinsButton->Hidden());
    const auto& record = *Row()->DrawnRecord();
    EXPECT_TRUE(record.Activated);
    ASSERT_TRUE(record.Config && record.Config->ShopItem);
    EXPECT_EQ(record.Config->ShopItem->MobileUsdPrice, 299) << "kept from the catalogue";
    std::string cart;
    EXPECT_EQ(PurchaseSteps(cart),
              (std::vector<std::string>{"/games/buyJumboRudevavSpins", "/purchase/playstore/open",
                                        "/purchase/playstore/close"}));
    EXPECT_TRUE(cart.starts_with("jc-")) << cart;
    EXPECT_TRUE(store.PendingTransactionIds().empty());

    // A round of the session spends a spin.
    const std::string userId = App()->Data()->User().Id();
    const auto round = sim.Post("/__sim/round", R"({"userId": ")" + userId + R"("})");
    ASSERT_EQ(round.status, 200) << round.body;
    EXPECT_TRUE(RunUntil([] { return RowText() == "9/10"; }));
    ExpectNoSecretInOutput();
}

}  // namespace
}  // namespace jumborudevavintegration
