/*
 * Plays one interstitial ad at a time, driven by the events of an ad object that the player owns.
 * Show creates the object, subscribes to it and starts the load; the Loaded event then triggers
 * the actual display. Load errors, show errors and a missing ad object all end in Fail, which logs
 * and raises the same text.
 */
#include "services/frameworks/InterstitialAd.h"

#include <utility>

#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "platform/device/services/ads/IAdMediation.h"

namespace services::frameworks {

namespace {

using foundation::Log;
using platform::device::AdError;

constexpr std::string_view kTag = foundation::LogChannel::Consent;

}  // namespace

InterstitialAd::InterstitialAd(platform::device::IAdMediation& mediation, std::string adUnit)
    : _mediation(mediation), _adUnit(std::move(adUnit)) {}

InterstitialAd::~InterstitialAd() = default;

bool InterstitialAd::Show() {
    // Destroys the previous ad, and its events with it, before the new one is requested.
    _ad.reset();
    _ad = _mediation.CreateInterstitialAd(_adUnit);
    if (!_ad) {
        // Code -1 marks a failure found here, giving "errorCode: -1 message: no ad object for the
        // interstitial ad unit".
        Fail(-1, "no ad object for the interstitial ad unit");
        return true;
    }
    auto& ad = *_ad;
    ad.Loaded.Subscribe([this] { _ad->Show(); });
    ad.LoadFailed.Subscribe([this](const AdError& error) { Fail(error.code, error.message); });
    ad.ShowFailed.Subscribe([this](const AdError& error) { Fail(error.code, error.message); });
    ad.Clicked.Subscribe([] { Log::Print("Clicked on interstitial video ad", kTag); });
    ad.Displayed.Subscribe([this] { ShowSucceeded.Raise(); });
    ad.Load();
    return true;
}

void InterstitialAd::Fail(int code, const std::string& message) {
    const std::string text = "errorCode: " + std::to_string(code) + " message: " + message;
    Log::Print(text, kTag);
    ShowFailed.Raise(text);
}

}  // namespace services::frameworks
