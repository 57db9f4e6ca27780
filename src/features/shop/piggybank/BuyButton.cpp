/*
 * Adds a struck-through former price to the buy button and turns a tap into an event. SetWasPrice
 * stores the product id, listens for loaded products, tries the product already known and then
 * requests a load. These paths all end in SetWasPriceLabel, which ends the listening once it has a
 * purchasable product. A failed load goes to OnWasProductFetchFailed, which schedules
 * LoadWasProduct again until the retries are used up. Hooks in ui::BuyButtonServices take
 * precedence over the PaymentManager wherever both could serve.
 */
#include "features/shop/piggybank/BuyButton.h"

#include <utility>

#include "core/payment/PaymentManager.h"
#include "foundation/Action.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/DelayedActions.h"
#include "foundation/extensions/SceneObjects.h"
#include "platform/engine/Object.h"
#include "ui/LocalizedText.h"

namespace features::shop::Piggybank {

namespace {

using core::payment::PaymentManager;
using foundation::Log;
using foundation::LogChannel::Payment;

const char* Flag(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void BuyButton::ActualClick() {
    BuyButtonClicked.Raise();
}

void BuyButton::SetWasPrice(const std::string& wasProductId) {
    // Leaving before the id is stored means that WasProductIdentifier does not change on a button
    // without the label.
    if (!wasPriceLabel.Get()) {
        return;
    }
    _wasProductIdentifier = wasProductId;
    const platform::engine::Ref<BuyButton> self(*this);
    auto handler = [self] {
        if (auto* button = self.Get()) {
            button->UpdateWasProductPrice();
        }
    };
    // The handler takes no arguments, which suits the service hook; for the PaymentManager a
    // wrapper drops the product list, since UpdateWasProductPrice looks the product up by id.
    if (const auto& subscribe = ui::BuyButtonServices::Get().subscribeProductsLoaded) {
        _wasProductsLoaded = subscribe(std::move(handler));
    } else if (auto* payment = PaymentManager::Current()) {
        _wasProductsLoaded = payment->ProductsLoaded.SubscribeScoped(
            [handler = std::move(handler)](const PaymentManager::Products&) { handler(); });
    }
    // The subscription must exist before these two calls: SetWasPriceLabel resets it on success,
    // and one made afterwards would stay alive although the price is already shown.
    UpdateWasProductPrice();
    LoadWasProduct();
}

void BuyButton::UpdateWasProductPrice() {
    const auto& get = ui::BuyButtonServices::Get().getProduct;
    auto* payment = PaymentManager::Current();
    auto* product = get       ? get(_wasProductIdentifier)
                    : payment ? payment->GetProduct(_wasProductIdentifier)
                              : nullptr;
    // A product that is not known yet is no error here, so it is kept away from SetWasPriceLabel,
    // which logs null as one.
    if (product) {
        SetWasPriceLabel(product);
    }
}

// Serves both the first request and each retry, so it reads the stored id instead of taking a
// parameter. An empty id requests nothing.
void BuyButton::LoadWasProduct() {
    if (_wasProductIdentifier.empty()) {
        return;
    }
    const platform::engine::Ref<BuyButton> self(*this);
    auto loaded = [self](StoreProduct& product) {
        if (auto* button = self.Get()) {
            button->SetWasPriceLabel(&product);
        }
    };
    auto failed = [self] {
        if (auto* button = self.Get()) {
            button->OnWasProductFetchFailed();
        }
    };
    if (const auto& load = ui::BuyButtonServices::Get().loadId) {
        load(_wasProductIdentifier, std::move(loaded), std::move(failed));
    } else if (auto* payment = PaymentManager::Current()) {
        payment->LoadProduct(_wasProductIdentifier, std::move(loaded), std::move(failed), false);
    }
}

void BuyButton::SetWasPriceLabel(StoreProduct* product) {
    if (_wasDestroyed) {
        return;
    }
    const std::string scenePath = foundation::ExtensionMethods::GetScenePath(GetObject());
    if (!product) {
        Log::Error("BuyButton.SetPrizeLabel called with NULL product. " + scenePath, Payment);
        return;
    }
    // This exit comes before the subscription is reset, so a later products-loaded event can still
    // bring a purchasable product and its price.
    if (!product->availableToPurchase) {
        // The receipt stays out: it is a secret.
        Log::Breadcrumb("Was-Product-Data",
                        foundation::BreadcrumbMetadata{
                            {"id: ", product->definition.id},
                            {"availableToPurchase: ", Flag(product->availableToPurchase)},
                            {"hasReceipt: ", Flag(product->hasReceipt)},
                            {"transactionID: ", product->transactionId},
                            {"localizedTitle: ", product->metadata.localizedTitle},
                            {"localizedPrice: ", product->metadata.localizedPriceString},
                            {"isoCurrencyCode: ", product->metadata.isoCurrencyCode}});
        Log::Error(
            "BuyButton.SetPrizeLabel called with not availableToPurchase product. " + scenePath,
            Payment);
        return;
    }
    _wasProductsLoaded.Reset();
    Log::Print("Display price on buy button: " + product->metadata.localizedPriceString, Payment);
    auto* label = wasPriceLabel.Get();
    if (!label) {
        return;
    }
    // The LocalizedText goes before the price is written, leaving the label's text to this button.
    if (auto* localized = label->GetObject().GetComponent<ui::LocalizedText>()) {
        localized->SetEnabled(false);
        platform::engine::Component::Destroy(*localized);
    }
    label->SetText("<s>" + product->metadata.localizedPriceString + " </s>");
}

void BuyButton::OnWasProductFetchFailed() {
    if (_wasDestroyed) {
        return;
    }
    // With a limit of three, the first three failures each schedule another load, and the fourth
    // logs the error and ends the chain.
    if (_wasProductReloadCount >= MaxProductReloads) {
        Log::Breadcrumb(
            "Buybutton button maximum retry count",
            foundation::BreadcrumbMetadata{
                {"priceTier", std::to_string(PriceTier())},
                {"wasproductIdentifier", _wasProductIdentifier},
                {"scenePath", foundation::ExtensionMethods::GetScenePath(GetObject())}});
        Log::Error("Buybutton maximum retry count reached", Payment);
        return;
    }
    ++_wasProductReloadCount;
    foundation::ExtensionMethods::DelayAction(
        *this, foundation::Action(this, &BuyButton::LoadWasProduct), productLoadRetryDelay);
}

void BuyButton::OnDestroy() {
    // The subscription is dropped and the flag set before the base class tears down, so a store
    // answer that still finds the button returns early and neither touches the label nor schedules
    // a retry.
    _wasProductsLoaded.Reset();
    _wasDestroyed = true;
    ui::BuyButton::OnDestroy();
}

}  // namespace features::shop::Piggybank
