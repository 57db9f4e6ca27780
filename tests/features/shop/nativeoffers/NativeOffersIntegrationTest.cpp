// The native offers against the backend emulator: a pushed offer opens the big popup from its
// downloaded template pack, reports the impression and is bought through its buy button (the
// purchase closes the popup and the backend grants the chips); a card offer opens its cards
// with the best one marked; an offer whose template has fewer slots closes again.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/App.h"
#include "app/AppPlatform.h"
#include "app/StartUpFixture.h"
#include "core/app/Session.h"
#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/network/socket/CasinoSocket.h"
#include "core/payment/PaymentManager.h"
#include "core/scenes/ScenesManager.h"
#include "features/shop/nativeoffers/BuyOfferButton.h"
#include "features/shop/nativeoffers/NativeOffersFeature.h"
#include "features/shop/nativeoffers/OfferBaseScene.h"
#include "features/shop/nativeoffers/OfferCardBaseScene.h"
#include "features/shop/nativeoffers/OfferPrefab.h"
#include "features/shop/nativeoffers/PricePoint.h"
#include "platform/device/services/store/StoreStandIn.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"

namespace nativeoffersintegration {
namespace {

namespace NativeOffers = features::shop::NativeOffers;
using NativeOffers::Feature;

class NativeOffersIntegrationTest : public apptest::StartUpTest {
protected:
    // Waits for two things an offer depends on after the start: an open socket, over which the
    // push arrives, and initialized payments, because the feature drops offers until the store is
    // ready.
    void StartAndConnect() {
        Boot();
        ASSERT_TRUE(RunUntil(&Started));
        ASSERT_TRUE(RunUntil([] {
            auto* app = App();
            return app && app->Socket() &&
                   app->Socket()->SocketState() == platform::net::SocketIoState::Open &&
                   core::payment::PaymentManager::IsInitialized();
        }));
    }
    // The layout is the emulator's name for a prepared offer ("single", "cards" or "broken"); the
    // offer then reaches the app as a push and not in this response.
    void PushOffer(const std::string& layout) {
        const auto pushed = sim.Post("/__sim/offer", R"({"template": ")" + layout + "\"}");
        ASSERT_EQ(pushed.status, 200) << pushed.body;
    }
    template <class Popup>
    static Popup* Open(std::string_view address) {
        const auto* handle = ShownPopup(address);
        return handle ? dynamic_cast<Popup*>(handle->Controller()) : nullptr;
    }
    static std::int64_t Chips() { return App()->Data()->User().WalletChips(); }
};

TEST_F(NativeOffersIntegrationTest, APushedOfferOpensFromItsPackAndItsPurchaseClosesIt) {
    StartAndConnect();
    // Taken before the purchase, as the check at the end is on the difference and not on a fixed
    // balance.
    const std::int64_t before = Chips();
    PushOffer("single");
    ASSERT_TRUE(RunUntil([] {
        auto* popup = Open<NativeOffers::OfferBaseScene>(Feature::OfferSceneAddress);
        // The popup can be found before its template pack has been put in place, so the wait goes
        // on until the prefab exists.
        return popup && popup->Prefab();
    }));
    auto* popup = Open<NativeOffers::OfferBaseScene>(Feature::OfferSceneAddress);
    EXPECT_EQ(popup->Data()->OfferName, "event-booster-2");
    EXPECT_TRUE(RunUntil([this] { return CountRequests("/offers/impression") == 1; }));
    EXPECT_EQ(CountLogs("Received Offer: event-booster-2 Template: default-single/big-win"), 1u);

    auto* button = popup->Prefab()->PricePoints()[0]->buyButton;
    // The store product reaches the button separately from the offer, and the purchase needs it.
    ASSERT_TRUE(RunUntil([&] { return button->Product() != nullptr; }));
    EXPECT_EQ(button->PriceTier(), 99);
    button->Purchase();
    auto& store = platform->Store();
    ASSERT_TRUE(RunUntil([&] { return store.IsPaymentSheetOpen(); }));
    // Plays the user's confirmation in the store's payment sheet; until then the purchase stays
    // pending.
    ASSERT_TRUE(store.CompletePurchase());
    ASSERT_TRUE(RunUntil([] { return !ShownPopup(Feature::OfferSceneAddress); }));
    // Loads the session anew so that the wallet shows what the backend has granted.
    core::app::Session::Current()->Reload(true);
    // The emulator grants the chips of tier 99.
    EXPECT_TRUE(RunUntil([&] { return Chips() == before + 250000; })) << Chips() - before;
}

TEST_F(NativeOffersIntegrationTest, ACardOfferMarksTheBestCardAndABrokenOfferClosesAgain) {
    StartAndConnect();
    PushOffer("cards");
    ASSERT_TRUE(RunUntil([] {
        auto* popup = Open<NativeOffers::OfferCardBaseScene>(Feature::OfferCardSceneAddress);
        return popup && popup->Cards().size() == 2;
    }));
    auto* popup = Open<NativeOffers::OfferCardBaseScene>(Feature::OfferCardSceneAddress);
    // The mark is an object on each card that is switched on or off: off on the first, on on the
    // second.
    EXPECT_FALSE(popup->Cards()[0]->PricePoint()->bestOffer->GetObject().ActiveSelf());
    EXPECT_TRUE(popup->Cards()[1]->PricePoint()->bestOffer->GetObject().ActiveSelf());
    // Closes the card popup and waits until it is gone, so that it does not stand in the way of
    // the next offer.
    popup->CloseScene();
    ASSERT_TRUE(RunUntil([] { return !ShownPopup(Feature::OfferCardSceneAddress); }));

    PushOffer("broken");
    // The log line has to be part of the condition: the popup is also not shown before it has
    // opened, so its absence alone would end the wait at once.
    ASSERT_TRUE(RunUntil([this] {
        return CountLogs("Offer template pricePoints do not match server count! big-win") == 1 &&
               !ShownPopup(Feature::OfferSceneAddress);
    }));
}

}  // namespace
}  // namespace nativeoffersintegration
