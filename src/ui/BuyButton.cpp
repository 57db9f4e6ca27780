/*
 * Finds a store product for a button, shows its price and passes the click on as a purchase.
 * Binding stores the identifiers, subscribes to the products-loaded signal and looks the product
 * up at once; LoadProduct requests it separately. All three routes end in SetPrizeLabel, which
 * keeps a copy, drops the subscription and writes the label. Failed loads go to
 * OnProductFetchFailed, which schedules LoadProduct again. Payment calls try the installed hook
 * first and the current PaymentManager second, member by member.
 */
#include "ui/BuyButton.h"

#include <utility>

#include "core/l10n/LocalizationManager.h"
#include "core/l10n/TextReplacement.h"
#include "core/payment/PaymentManager.h"
#include "core/payment/StoreHelper.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/DelayedActions.h"
#include "foundation/extensions/SceneObjects.h"
#include "platform/engine/Object.h"
#include "ui/LocalizedText.h"

namespace ui {

namespace {

using core::payment::PaymentManager;
using foundation::Log;
using foundation::LogChannel::Payment;

BuyButtonServices& BuyButtonInstalled() {
    static BuyButtonServices services;
    return services;
}

using platform::device::StoreProduct;

std::string Flag(bool value) {
    return value ? "True" : "False";
}

std::string TypeName(platform::device::ProductType type) {
    switch (type) {
        case platform::device::ProductType::Consumable:
            return "Consumable";
        case platform::device::ProductType::NonConsumable:
            return "NonConsumable";
        case platform::device::ProductType::Subscription:
            return "Subscription";
    }
    // Reached by a value that matches none of the cases above.
    return "Unknown";
}

// A hook's answer is final: its nullptr does not fall back to the payment manager. Without a hook,
// nullptr can also mean that no payment manager is current.
StoreProduct* GetProduct(std::string_view id) {
    if (const auto& hook = BuyButtonInstalled().getProduct) {
        return hook(id);
    }
    auto* payment = PaymentManager::Current();
    return payment ? payment->GetProduct(id) : nullptr;
}

}  // namespace

void BuyButtonServices::Set(BuyButtonServices services) {
    BuyButtonInstalled() = std::move(services);
}

const BuyButtonServices& BuyButtonServices::Get() {
    return BuyButtonInstalled();
}

void BuyButton::Awake() {
    DefaultButton::Awake();
    // A binding may deliver the product before Awake runs; hiding the label then would wipe out a
    // price already on show.
    if (_hasProduct) {
        return;
    }
    if (replaceLabelWithPrice) {
        RemoveLocalizedText();
        if (prizeLabel) {
            prizeLabel->GetObject().SetActive(false);
        }
    } else if (spinner) {
        spinner->SetActive(false);
    }
}

void BuyButton::OnDestroy() {
    // The subscription must go because its handler holds a plain this pointer. The flag covers
    // store answers and retries that still reach the object: SetPrizeLabel and
    // OnProductFetchFailed test it first.
    _productsLoaded.Reset();
    _destroyed = true;
}

void BuyButton::RemoveLocalizedText() {
    if (!prizeLabel) {
        return;
    }
    if (auto* localized = prizeLabel->GetObject().GetComponent<LocalizedText>()) {
        // Destroyed at the end of the frame: disabled now so that it writes nothing meanwhile.
        localized->SetEnabled(false);
        platform::engine::Component::Destroy(*localized);
    }
}

void BuyButton::SetBaseData(std::int32_t priceTier, const std::string& shopItemSlug,
                            const std::string& shoppingCartId) {
    _priceTier = priceTier;
    _productIdentifier = core::payment::StoreHelper::GetProductIdentifier(priceTier, true);
    _purchaseProductIdentifier = _productIdentifier;
    _shopItemSlug = shopItemSlug;
    _shoppingCartId = shoppingCartId;
    // Subscribe before the lookup: when the product is already known, SetPrizeLabel resets the
    // subscription, and in the reverse order it would stay in place after the price was shown.
    SubscribeProductsLoaded();
    UpdateProductPrize();
}

void BuyButton::SetBaseData(const std::string& productIdentifier, const std::string& shopItemSlug,
                            const std::string& shoppingCartId) {
    _shoppingCartId = shoppingCartId;
    _shopItemSlug = shopItemSlug;
    _productIdentifier = productIdentifier;
    _purchaseProductIdentifier = productIdentifier;
    SubscribeProductsLoaded();
    UpdateProductPrize();
}

void BuyButton::SetBaseDataAndRetrievePrice(std::int32_t priceTier, const std::string& shopItemSlug,
                                            const std::string& shoppingCartId) {
    SetBaseData(priceTier, shopItemSlug, shoppingCartId);
    // Runs even when the lookup has already given a price, so the store's answer refreshes it and
    // ProductRetrieved can be raised twice for one binding.
    LoadProduct();
}

void BuyButton::SetBaseDataAndRetrievePrice(const std::string& productIdentifier,
                                            const std::string& shopItemSlug,
                                            const std::string& shoppingCartId) {
    SetBaseData(productIdentifier, shopItemSlug, shoppingCartId);
    LoadProduct();
}

void BuyButton::SetBaseDataSubscription(std::int32_t priceTier, const std::string& productId,
                                        const std::string& shopItemSlug) {
    _priceTier = priceTier;
    _shopItemSlug = shopItemSlug;
    _productIdentifier = core::payment::StoreHelper::GetProductIdentifier(priceTier, true);
    _purchaseProductIdentifier = productId;
    _isSubscription = true;
    _suppressPurchaseSummary = true;
    SubscribeProductsLoaded();
    UpdateProductPrize();
}

// With neither a hook nor a payment manager no subscription is made, and a manager that appears
// later is not noticed until the next binding.
void BuyButton::SubscribeProductsLoaded() {
    auto handler = [this] { UpdateProductPrize(); };
    if (const auto& hook = BuyButtonServices::Get().subscribeProductsLoaded) {
        _productsLoaded = hook(std::move(handler));
    } else if (auto* payment = PaymentManager::Current()) {
        _productsLoaded = payment->ProductsLoaded.SubscribeScoped(
            [handler = std::move(handler)](const PaymentManager::Products&) { handler(); });
    }
}

void BuyButton::UpdateProductPrize() {
    // An unknown product is the normal waiting state, so it is skipped here instead of going to
    // SetPrizeLabel, which logs null as an error.
    if (auto* product = GetProduct(_productIdentifier)) {
        SetPrizeLabel(product);
    }
}

void BuyButton::LoadProduct() {
    // The callbacks may outlive the button: they reach it weakly.
    platform::engine::Ref<BuyButton> self(this);
    auto loaded = [self](StoreProduct& product) {
        if (self) {
            self->SetPrizeLabel(&product);
        }
    };
    auto failed = [self] {
        if (self) {
            self->OnProductFetchFailed();
        }
    };
    const auto& services = BuyButtonServices::Get();
    auto* payment = PaymentManager::Current();
    // The tier is tested first because a tier binding fills in _productIdentifier as well; the
    // identifier decides when the tier is 0, its default. With no binding, or with no hook and no
    // payment manager, nothing is requested and neither callback runs.
    if (_priceTier > 0) {
        if (services.loadTier) {
            services.loadTier(_priceTier, std::move(loaded), std::move(failed));
        } else if (payment) {
            payment->LoadProduct(_priceTier, true, std::move(loaded), std::move(failed));
        }
    } else if (!_productIdentifier.empty()) {
        if (services.loadId) {
            services.loadId(_productIdentifier, std::move(loaded), std::move(failed));
        } else if (payment) {
            payment->LoadProduct(_productIdentifier, std::move(loaded), std::move(failed), false);
        }
    }
}

void BuyButton::OnProductFetchFailed() {
    if (_destroyed) {
        return;
    }
    // The count goes up with each scheduled retry: failures at counts 0, 1 and 2 schedule one, and
    // the fourth failure, at count 3, logs and stops.
    if (_productReloadCount >= MaxProductReloads) {
        Log::Breadcrumb("Buybutton button maximum retry count",
                        foundation::BreadcrumbMetadata{{"priceTier", std::to_string(_priceTier)},
                                                       {"productIdentifier", _productIdentifier},
                                                       {"scenePath", ScenePath()}});
        Log::Error("Buybutton maximum retry count reached", Payment);
        return;
    }
    foundation::ExtensionMethods::DelayAction(
        *this, foundation::Action(this, &BuyButton::LoadProduct), productLoadRetryDelay);
    ++_productReloadCount;
}

void BuyButton::SetPrizeLabel(StoreProduct* product) {
    if (_destroyed) {
        return;
    }
    if (!product) {
        Log::Error("BuyButton.SetPrizeLabel called with NULL product. " + ScenePath(), Payment);
        return;
    }
    if (!product->availableToPurchase) {
        // The receipt stays out: it is a secret.
        Log::Breadcrumb("Product-Data",
                        foundation::BreadcrumbMetadata{
                            {"id: ", product->definition.id},
                            {"type: ", TypeName(product->definition.type)},
                            {"availableToPurchase: ", Flag(product->availableToPurchase)},
                            {"hasReceipt: ", Flag(product->hasReceipt)},
                            {"transactionID: ", product->transactionId},
                            {"localizedTitle: ", product->metadata.localizedTitle},
                            {"localizedPrice: ", product->metadata.localizedPriceString},
                            {"isoCurrencyCode: ", product->metadata.isoCurrencyCode}});
        Log::Error(
            "BuyButton.SetPrizeLabel called with not availableToPurchase product. " + ScenePath(),
            Payment);
        return;
    }
    // The product is settled, so later products-loaded signals are not needed. The rejections
    // above return before this point and keep the subscription, so a later signal can still bring
    // a usable product.
    _productsLoaded.Reset();
    _product = *product;
    // Cleared before the raise below, so that neither listeners nor callers of Product() see the
    // receipt.
    _product.receipt.clear();
    // Set before the raise, so a listener that calls Product() gets the copy and not nullptr.
    _hasProduct = true;
    ProductRetrieved.Raise(_product);
    if (spinner) {
        spinner->SetActive(false);
    }
    Log::Print("Display price on buy button: " + _product.metadata.localizedPriceString, Payment);
    if (!replaceLabelWithPrice || !prizeLabel) {
        return;
    }
    // Repeated here because Awake skips it when the product came first, and the label may have
    // been assigned since.
    RemoveLocalizedText();
    std::string text = _product.metadata.localizedPriceString;
    if (_isSubscription) {
        // The price goes into the translated sentence as "amount", for example "$4.99". Without a
        // running LocalizationManager the bare price is shown.
        if (auto* l10n = core::l10n::LocalizationManager::Running()) {
            text = l10n->GetTranslatedText(SubscriptionPriceSlug,
                                           core::l10n::TextReplacement("amount", text));
        }
    }
    prizeLabel->SetText(text);
    prizeLabel->GetObject().SetActive(true);
}

void BuyButton::ActualClick() {
    // Checked before triggerPurchaseOnClick, so an unbound button logs its error even when clicks
    // are set not to buy.
    if (_purchaseProductIdentifier.empty()) {
        Log::Breadcrumb("Buybutton path: " + ScenePath());
        Log::Error("BuyButton - ActualClick() productIdentifier not set!", Payment);
        return;
    }
    if (!triggerPurchaseOnClick) {
        return;
    }
    const bool showSummary = !_suppressPurchaseSummary;
    if (const auto& hook = BuyButtonServices::Get().purchase) {
        hook(_purchaseProductIdentifier, _shopItemSlug, _shoppingCartId, showSummary,
             _isSubscription);
    } else if (auto* payment = PaymentManager::Current()) {
        payment->Purchase(_purchaseProductIdentifier, _shopItemSlug, _shoppingCartId, showSummary,
                          _isSubscription);
    }
}

std::string BuyButton::ScenePath() const {
    return foundation::ExtensionMethods::GetScenePath(GetObject());
}

}  // namespace ui
