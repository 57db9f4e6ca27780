#pragma once
// JumboRudevav::Feature: the jumbo rudevavs of the catalogue's games, rudevavs activated by a
// package of spins bought with real money (namespace features::lobby::JumboRudevav). It keeps
// each game's jumbo record current from the main socket's push "suite_user_jumbo-rudevav",
// raises JumboRudevavChanged, and runs the purchase: a shopping cart from the backend, then the
// store purchase of the package's price point.
//
//   auto token = feature->JumboRudevavChanged.SubscribeScoped([](const JumboData& d) { ... });
//   feature->ShowBuySpinsScene(*rudevav->Jumbo());   // the small purchase popup
//   feature->BuySpinsAsync(*rudevav->Jumbo()).Forget();
//
// Records (UpdateJumboRudevav): the record goes to the game's first jumbo rudevav; a game
// without one ignores it. A record without a config keeps the rudevav's current config, one
// whose config has no shop item keeps the current shop item, so a push never loses the price
// point of the next purchase.
//
// Buying (BuySpinsAsync): "games/buyJumboRudevavSpins" opens the cart (a failed request ends it
// silently); the store product id is StoreHelper::GetProductIdentifier(the shop item's
// MobileUsdPrice, offer); an empty id is logged and buys nothing; otherwise
// PaymentManager::Purchase(id, shop item slug, cart id, no summary, no subscription). What
// follows the store purchase is the payment flow's; the record changes only by the push.
//
// Rules: main thread only. Answers and pushes after the feature is gone (a reload) do
// nothing.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/RudevavConfig.h"
#include "core/feature/BaseFeature.h"
#include "platform/engine/Event.h"
#include "platform/engine/Task.h"

namespace features::lobby::JumboRudevav {

class Feature : public core::feature::BaseFeature<Feature> {
public:
    using JumboData = core::network::RudevavConfig::JumboData;

    static constexpr std::string_view SocketKey = "suite_user_jumbo-rudevav";
    static constexpr std::string_view BuySceneAddress = "jumborudevav/scenes/BuySpins";

    // What the feature reaches of the app; each hook's empty default is noted.
    struct Services {
        // PaymentManager::Purchase(storeProductId, shopItemSlug, shoppingCartId, no summary, no
        // subscription). Empty: the running PaymentManager; without one nothing is bought.
        std::function<void(const std::string& storeProductId, const std::string& shopItemSlug,
                           const std::string& shoppingCartId)>
            purchase;
        // PaymentManager::LoadProduct(pricePoint, isOffer, ...): onLoaded with the store's
        // localised price text. Empty: the running PaymentManager; without one onFailed.
        std::function<void(std::int32_t pricePoint, bool isOffer,
                           std::function<void(const std::string& priceText)> onLoaded,
                           std::function<void()> onFailed)>
            loadProduct;
    };
    static void SetServices(Services services);
    static const Services& GetServices();

    // Raised with every record that reached a game's jumbo rudevav.
    platform::engine::Event<const JumboData&> JumboRudevavChanged;

    void UpdateJumboRudevav(JumboData jumboData);
    void ShowBuySpinsScene(const JumboData& jumboData) const;
    platform::engine::Task<void> BuySpinsAsync(JumboData jumboData);
    // The store's price of a price point as an offer, through Services::loadProduct.
    static void LoadPrice(std::int32_t pricePoint, std::function<void(const std::string&)> onLoaded,
                          std::function<void()> onFailed);

protected:
    platform::engine::Task<void> InitializeAsync() override;

private:
};

}  // namespace features::lobby::JumboRudevav
