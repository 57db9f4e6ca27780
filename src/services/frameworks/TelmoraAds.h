#pragma once
// TelmoraAds: the wrapper of the ad-mediation service (FrameworkManager::TelmoraAds). Enabled
// (Play Store builds) it initialises the service once per load of the root scene and owns the
// two ad players; which ads may show, when, and what they pay is VideoAdManager's.
//
//   TelmoraAds ads(frameworks.AreVideoAdsAllowedOnPlatform(), &mediation, settings);
//   if (auto* player = ads.RewardedVideoAd()) player->Show(PlacementType::Default);
//
// Construction, enabled: "Initializing TelmoraAds SDK" on "telmoraads", then the service is
// initialised with the build's ad app id and debug switch. Its answer writes the outcome; the
// adapters' answer logs "AdapterName: {name} AdapterStatus: {state} Description: {text}" on
// "startup" for each adapter. Then the players are made. A missing service or a throw leaves a
// breadcrumb and the error "TelmoraAds error while init: {message}", and no players.
//
// Rules: main thread only; the mediation service must outlive the wrapper and its players.

#include <memory>
#include <string_view>

#include "foundation/LogChannels.h"
#include "services/frameworks/InterstitialAd.h"
#include "services/frameworks/RewardedVideoAd.h"
#include "services/frameworks/RuntimeFrameworkSettings.h"

namespace platform::device {
class IAdMediation;
}

namespace services::frameworks {

class TelmoraAds {
public:
    static constexpr std::string_view Logtag = foundation::LogChannel::Consent;

    TelmoraAds(bool enabled, platform::device::IAdMediation* mediation,
               const RuntimeFrameworkSettings& settings);

    bool Enabled() const { return _enabled; }
    // Null when disabled or when the initialisation failed.
    frameworks::RewardedVideoAd* RewardedVideoAd() const { return _rewarded.get(); }
    frameworks::InterstitialAd* InterstitialAd() const { return _interstitial.get(); }

private:
    bool _enabled;
    std::unique_ptr<frameworks::RewardedVideoAd> _rewarded;
    std::unique_ptr<frameworks::InterstitialAd> _interstitial;
};

}  // namespace services::frameworks
