#include "services/frameworks/TelmoraAds.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/Log.h"
#include "platform/device/services/ads/IAdMediation.h"
#include "services/frameworks/internal/WrapperFailure.h"

namespace services::frameworks {

namespace {

using foundation::Log;

void OnSdkInitialized(bool success, const std::string& description) {
    Log::Print(success ? "TelmoraAds SDK initialized: " + description
                       : "TelmoraAds SDK initialization failed: " + description,
               TelmoraAds::Logtag);
}

void OnAdapters(const std::vector<platform::device::AdapterStatus>& adapters) {
    for (const auto& adapter : adapters) {
        Log::Print("AdapterName: " + adapter.name + " AdapterStatus: " + adapter.state +
                       " Description: " + adapter.description,
                   foundation::LogChannel::Startup);
    }
}

}  // namespace

TelmoraAds::TelmoraAds(bool enabled, platform::device::IAdMediation* mediation,
                       const RuntimeFrameworkSettings& settings)
    : _enabled(enabled) {
    if (!enabled) {
        return;
    }
    try {
        Log::Print("Initializing TelmoraAds SDK", Logtag);
        if (!mediation) {
            throw std::runtime_error("no ad-mediation service on this device");
        }
        platform::device::AdMediationSettings sdkSettings;
        sdkSettings.debugMode = settings.isVideoDebugModeEnabled;
        mediation->Initialize(settings.videoAdAppId, sdkSettings, &OnSdkInitialized, &OnAdapters);
        _rewarded =
            std::make_unique<frameworks::RewardedVideoAd>(*mediation, settings.rewardedVideoAdUnit);
        _interstitial =
            std::make_unique<frameworks::InterstitialAd>(*mediation, settings.interstitialAdUnit);
    } catch (...) {
        internal::ReportCurrentException("TelmoraAds error while init: ");
    }
}

}  // namespace services::frameworks
