/*
 * Routes what the popups ask of bundles, payments and tracking either to an installed function or
 * to the app's own service. One instance, created on first use, holds the functions for the whole
 * process, and each call looks its function up afresh, so a Set takes effect from the next call
 * on.
 */
#include "features/shop/nativeoffers/OfferScenesServices.h"

#include <memory>

#include "core/payment/PaymentManager.h"
#include "features/shop/nativeoffers/TrackOfferImpressionRequest.h"

namespace features::shop::NativeOffers {

namespace {

OfferScenesServices& InstalledSceneServices() {
    static OfferScenesServices services;
    return services;
}

}  // namespace

void OfferScenesServices::Set(OfferScenesServices services) {
    // The whole set is replaced, not merged: a member left empty in the new one returns to its
    // default, and setting a default-built object restores them all.
    InstalledSceneServices() = std::move(services);
}

const OfferScenesServices& OfferScenesServices::Get() {
    return InstalledSceneServices();
}

platform::engine::Task<OfferScenesServices::PackRef> OfferScenesServices::LoadBundle(
    std::string address) {
    if (const auto& hook = InstalledSceneServices().loadBundle) {
        return hook(std::move(address));
    }
    return foundation::DLCManager::LoadAssetBundleAsync(std::move(address));
}

void OfferScenesServices::ReleaseBundle(const PackRef& pack) {
    // An empty reference ends here, so neither the hook nor the manager receives a null pack.
    if (!pack) {
        return;
    }
    if (const auto& hook = InstalledSceneServices().releaseBundle) {
        hook(pack.Get());
    } else {
        foundation::DLCManager::ReleaseBundle(pack.Get());
    }
}

void OfferScenesServices::LoadProducts(PricePoints pricePoints) {
    if (const auto& hook = InstalledSceneServices().loadProducts) {
        hook(std::move(pricePoints));
    } else if (auto* payment = core::payment::PaymentManager::Current()) {
        payment->LoadProducts(std::move(pricePoints), {}, {});
    }
}

platform::engine::Subscription OfferScenesServices::SubscribePaymentSuccess(
    PaymentHandler handler) {
    if (const auto& hook = InstalledSceneServices().subscribePaymentSuccess) {
        return hook(std::move(handler));
    }
    // Without a manager the handler is not registered anywhere, and a manager created later does
    // not pick it up.
    auto* payment = core::payment::PaymentManager::Current();
    return payment ? payment->Success.SubscribeScoped(std::move(handler))
                   : platform::engine::Subscription();
}

void OfferScenesServices::TrackImpression(const std::string& offerId) {
    if (const auto& hook = InstalledSceneServices().trackImpression) {
        hook(offerId);
    } else {
        std::make_shared<TrackOfferImpressionRequest>(offerId)->Request();
    }
}

}  // namespace features::shop::NativeOffers
