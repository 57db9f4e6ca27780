#pragma once
// NativeOffers::Feature ("nativeoffers"): the real-money offers that the backend pushes on
// "suite_user_offer" (namespace features::shop::NativeOffers). An offer is checked, its
// template content is preloaded, and its popup is queued with the scene parameter "data" (a
// NativeOfferResponse): a template slug beginning with "multi-" (any case) opens the card popup
// "nativeoffers/OfferCardScene" after one card pack per price point
// ("nativeoffers/offer-cards/<theme>/<price point theme>", one after another); any other slug
// the big popup "nativeoffers/OfferScene" after "nativeoffers/<slug>_<theme>".
//
//   NativeOffers::Feature::Instance()->OpenOffer(offer);   // an offer another feature holds
//
// Pushes. A push for "web", one without payload and one that arrives before the store is
// initialised are dropped without a line; a payload that does not map to the offer throws to
// the main socket (its "not handled" line). An offer without one of its six required members
// leaves the breadcrumb "Missing Offer Properties!" and an error; a pack that does not load
// logs "Offer Bundle: <address> not available!" and opens nothing. Nothing is retried.
//
// Development. TriggerTestOffer sets the test mode (slug, theme, expiry and sample goods of
// the feature's settings are forced onto the next offer, a single price point is shown twice)
// and asks for the offer slugParameter; TriggerOffer asks without the test mode. The big
// popup's preload ends the test mode.
//
// Rules: main thread only. Preloads that end after the feature is gone still queue their popup.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/feature/BaseFeature.h"
#include "features/shop/nativeoffers/NativeOfferResponse.h"
#include "foundation/LogChannels.h"
#include "foundation/SceneParameter.h"
#include "platform/engine/Task.h"

namespace foundation::json {
class Value;
}

namespace features::shop::NativeOffers {

class Feature : public core::feature::BaseFeature<Feature> {
public:
    static constexpr std::string_view Name = "nativeoffers";
    static constexpr std::string_view SocketMatcher = "suite_user_offer";
    static constexpr std::string_view OfferSceneAddress = "nativeoffers/OfferScene";
    static constexpr std::string_view OfferCardSceneAddress = "nativeoffers/OfferCardScene";
    static constexpr std::string_view DataKey = "data";
    static constexpr std::string_view LogTag = foundation::LogChannel::Offer;

    // What the feature reaches of the app; each empty member reads as noted.
    struct Services {
        // DLCManager::PreloadAssetBundleAsync. Empty: the DLC manager's.
        std::function<platform::engine::Task<bool>(std::string address)> preloadBundle;
        // ScenesManager::QueuePopupScene. Empty: the running scene manager's.
        std::function<void(const std::string& address, foundation::SceneParameter parameter)>
            queuePopupScene;
        // PaymentManager::IsInitialized. Empty: the payment manager's.
        std::function<bool()> storeInitialized;
        // OfferManager::Trigger(slug, force, "app-start", "finish", source). Empty: the running
        // offer manager's (without one nothing is sent, a warning line).
        std::function<void(const std::string& slug, bool force, const std::string& source)>
            triggerOffer;
    };
    static void SetServices(Services services);
    static const Services& GetServices();

    // --- Development settings
    std::string slugParameter = "cashbooktest";
    bool forceOffer = true;
    std::string offerSlug;
    std::string offerTheme;
    std::int64_t expire = 0;
    static bool IsTest() { return _isTest; }

    // --- Offers
    void ParseMessage(const foundation::json::Value& message);
    void OpenOffer(NativeOfferResponse offer);
    static bool ValidateOfferData(const NativeOfferResponse& offer);
    // Whether the slug selects the card popup ("multi-" in any case).
    static bool IsCardLayout(const std::string& templateSlug);
    static std::string BigOfferAddress(const NativeOfferResponse& offer);
    static std::string CardAddress(const std::string& templateTheme, const std::string& cardTheme);

    // --- Development triggers
    void TriggerTestOffer();
    void TriggerOffer();
    platform::engine::Task<void> SendOfferTriggerRequest(std::string slug, bool force,
                                                         std::string triggerZone,
                                                         std::string triggerAction,
                                                         std::string source);

protected:
    platform::engine::Task<void> InitializeAsync() override;

private:
    void ApplyTestMode(NativeOfferResponse& offer) const;
    static platform::engine::Task<void> PreLoadBigOffer(NativeOfferResponse offer);
    static platform::engine::Task<void> PreLoadOfferCards(NativeOfferResponse offer);

    static inline bool _isTest = false;
};

}  // namespace features::shop::NativeOffers
