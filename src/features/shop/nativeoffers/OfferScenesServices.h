#pragma once
// OfferScenesServices: what the offer popups reach of the app (namespace
// features::shop::NativeOffers). Each empty member reads as the running system's own, noted at
// the member, so a test sets only what it watches.
//
// Rules: main thread only; set at start-up or by a test, read at each use.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/assets/DLCManager.h"
#include "platform/device/services/store/StoreTypes.h"
#include "platform/engine/Event.h"
#include "platform/engine/Task.h"

namespace features::shop::NativeOffers {

struct OfferScenesServices {
    using PackRef = foundation::DLCManager::PackRef;
    using PricePoints = std::vector<std::pair<std::int32_t, bool>>;
    using PaymentHandler = std::function<void(platform::device::StoreProduct&)>;

    // DLCManager::LoadAssetBundleAsync. Empty: the DLC manager's.
    std::function<platform::engine::Task<PackRef>(std::string address)> loadBundle;
    // DLCManager::ReleaseBundle. Empty: the DLC manager's.
    std::function<void(const platform::content::ContentPack* pack)> releaseBundle;
    // PaymentManager::LoadProducts without callbacks. Empty: the current payment manager's.
    std::function<void(PricePoints pricePoints)> loadProducts;
    // PaymentManager::Success. Empty: the current payment manager's (none without one).
    std::function<platform::engine::Subscription(PaymentHandler handler)> subscribePaymentSuccess;
    // Sends TrackOfferImpressionRequest. Empty: the request.
    std::function<void(const std::string& offerId)> trackImpression;

    static void Set(OfferScenesServices services);
    static const OfferScenesServices& Get();

    // --- The calls, each through its member or its default
    static platform::engine::Task<PackRef> LoadBundle(std::string address);
    static void ReleaseBundle(const PackRef& pack);
    static void LoadProducts(PricePoints pricePoints);
    [[nodiscard]] static platform::engine::Subscription SubscribePaymentSuccess(
        PaymentHandler handler);
    static void TrackImpression(const std::string& offerId);
};

}  // namespace features::shop::NativeOffers
