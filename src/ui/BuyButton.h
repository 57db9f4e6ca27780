#pragma once
// BuyButton: the button that sells one store product for real money (namespace ui). Bound to a
// price tier (the offer product of that tier) or to a store product id, it shows the product's
// localised price from the store, with a spinner until the price is known, and a click asks
// the payment manager to buy it. What follows the click belongs to the payment manager.
//
//   auto& buy = object.AddComponent<BuyButton>();      // label and spinner set in the scene
//   buy.prizeLabel = &label;
//   buy.spinner = &spinnerObject;
//   buy.SetBaseDataAndRetrievePrice(499, "chips-499", cartId);
//
// Prices. A binding shows the price at once when the store already knows the product and
// otherwise waits for the payment manager's ProductsLoaded or for its own load. A failed load
// is retried after productLoadRetryDelay seconds, at most 3 times over the button's life;
// then an error and the spinner stays. An unavailable or missing product is logged on
// "payment" and the label stays as it was.
//
// The payment manager is reached through BuyButtonServices; an empty member reads as the
// running PaymentManager (PaymentManager::Current) and, without one, as nothing.
//
// Rules: main thread only; store answers and retries that arrive after the button is gone do
// nothing.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/device/services/store/StoreTypes.h"
#include "platform/engine/Event.h"
#include "ui/DefaultButton.h"

namespace platform::engine {
class Object;
}

namespace ui {

struct BuyButtonServices {
    using StoreProduct = platform::device::StoreProduct;
    using LoadedFn = std::function<void(StoreProduct&)>;
    using FailedFn = std::function<void()>;

    // PaymentManager::GetProduct: an available product of that id, or nullptr.
    std::function<StoreProduct*(std::string_view id)> getProduct;
    // PaymentManager::LoadProduct(tier, offer = true, ...).
    std::function<void(std::int32_t tier, LoadedFn, FailedFn)> loadTier;
    // PaymentManager::LoadProduct(id, ..., not a subscription).
    std::function<void(const std::string& id, LoadedFn, FailedFn)> loadId;
    // PaymentManager::Purchase.
    std::function<void(const std::string& id, const std::string& shopItemSlug,
                       const std::string& shoppingCartId, bool showSummary, bool subscription)>
        purchase;
    // Subscribes to PaymentManager::ProductsLoaded.
    std::function<platform::engine::Subscription(std::function<void()>)> subscribeProductsLoaded;

    static void Set(BuyButtonServices services);
    static const BuyButtonServices& Get();
};

class BuyButton : public DefaultButton {
public:
    using StoreProduct = platform::device::StoreProduct;

    static constexpr const char* SubscriptionPriceSlug = "subscription.price_per_month";
    static constexpr int MaxProductReloads = 3;

    // --- Set in the scene
    foundation::SkinableText* prizeLabel = nullptr;
    platform::engine::Object* spinner = nullptr;
    bool triggerPurchaseOnClick = true;
    bool replaceLabelWithPrice = true;
    // Seconds before a failed price load is tried again.
    int productLoadRetryDelay = 2;

    // Raised when a price has been shown.
    platform::engine::Event<StoreProduct&> ProductRetrieved;

    // --- Binding
    void SetBaseData(std::int32_t priceTier, const std::string& shopItemSlug,
                     const std::string& shoppingCartId);
    void SetBaseData(const std::string& productIdentifier, const std::string& shopItemSlug,
                     const std::string& shoppingCartId);
    void SetBaseDataAndRetrievePrice(std::int32_t priceTier, const std::string& shopItemSlug,
                                     const std::string& shoppingCartId);
    void SetBaseDataAndRetrievePrice(const std::string& productIdentifier,
                                     const std::string& shopItemSlug,
                                     const std::string& shoppingCartId);
    // Shows the tier's price and buys the subscription productId, without a summary.
    void SetBaseDataSubscription(std::int32_t priceTier, const std::string& productId,
                                 const std::string& shopItemSlug);

    void UpdateProductPrize();
    void LoadProduct();
    // The purchase without a tap: no throttle, no Clicked, no sound.
    void Purchase() { ActualClick(); }
    virtual void SetPrizeLabel(StoreProduct* product);

    // --- Properties
    foundation::SkinableText* PriceLabel() const { return prizeLabel; }
    platform::engine::Object* Spinner() const { return spinner; }
    const std::string& ProductIdentifier() const { return _productIdentifier; }
    const std::string& PurchaseProductIdentifier() const { return _purchaseProductIdentifier; }
    std::int32_t PriceTier() const { return _priceTier; }
    bool IsSubscription() const { return _isSubscription; }
    int ProductReloadCount() const { return _productReloadCount; }
    const StoreProduct* Product() const { return _hasProduct ? &_product : nullptr; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void ActualClick() override;

private:
    void SubscribeProductsLoaded();
    void OnProductFetchFailed();
    std::string ScenePath() const;
    void RemoveLocalizedText();

    std::int32_t _priceTier = 0;
    std::string _productIdentifier;
    std::string _purchaseProductIdentifier;
    std::string _shoppingCartId;
    std::string _shopItemSlug;
    bool _isSubscription = false;
    bool _suppressPurchaseSummary = false;
    int _productReloadCount = 0;
    // A copy: the store may replace its record while the price is shown.
    StoreProduct _product;
    bool _hasProduct = false;
    bool _destroyed = false;
    platform::engine::Subscription _productsLoaded;
};

}  // namespace ui
