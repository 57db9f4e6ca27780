#pragma once
// OfferCardBaseScene: the card popup "nativeoffers/OfferCardScene" (namespace
// features::shop::NativeOffers). Opened with the scene parameter "data" (a
// NativeOfferResponse); without it the popup closes at once. It sends the impression, then
// loads one card pack per price point, one after another, at
// "nativeoffers/offer-cards/<template theme>/<card theme>", and places each pack's
// "offer_prefab" under cardsContainer in price point order. The card theme is the primary's
// sub-type unless that is empty or holds "r" followed by digits ("r2"), then the price point's
// Theme. The best card (highest amount per price; without a price last; the earlier on a tie)
// shows the best-value mark. The popup closes on any successful purchase and when a countdown
// runs out.
//
// Failures: no price points logs "OfferCardBaseScene _data.PricePoints is not set!" and leaves
// the popup empty; a pack that does not load closes it; a card whose fill throws is reported
// as in OfferBaseScene, closes the popup, and the next card is still placed.
//
// Rules: main thread only. The popup listens to purchases once, from its first card until it
// closes or is destroyed; every loaded pack is held until then.

#include <optional>
#include <string>
#include <vector>

#include "core/scenes/SceneController.h"
#include "features/shop/nativeoffers/NativeOfferResponse.h"
#include "features/shop/nativeoffers/OfferScenesServices.h"
#include "platform/engine/Event.h"
#include "platform/engine/Task.h"

namespace platform::engine {
class Object;
}

namespace features::shop::NativeOffers {

class CardOfferPrefab;

class OfferCardBaseScene : public core::scenes::SceneController {
public:
    OfferCardBaseScene();
    ~OfferCardBaseScene() override;
    // Those that exist, in the order they were made (the player view reads them).
    static const std::vector<OfferCardBaseScene*>& Live();

    // --- Set in the scene
    platform::engine::Object* cardsContainer = nullptr;

    static const PricePointData* GetBestOffer(const NativeOfferResponse& offer);
    static std::string CardTheme(const PricePointData& pricePoint);

    const std::optional<NativeOfferResponse>& Data() const { return _data; }
    const std::vector<CardOfferPrefab*>& Cards() const { return _cards; }
    std::size_t LoadedBundleCount() const { return _loadedOfferBundles.size(); }
    bool ListensToPayments() const { return _paymentSuccess.Active(); }
    void UpdatePrefab(CardOfferPrefab& card, std::size_t index, bool isBest);
    void OnPayment(platform::device::StoreProduct& product);

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnRequestCloseScene() override;
    void OnDestroy() override;

private:
    platform::engine::Task<void> Load();
    void ListenToPayments();

    std::optional<NativeOfferResponse> _data;
    std::vector<OfferScenesServices::PackRef> _loadedOfferBundles;
    std::vector<CardOfferPrefab*> _cards;
    platform::engine::Subscription _paymentSuccess;
};

}  // namespace features::shop::NativeOffers
