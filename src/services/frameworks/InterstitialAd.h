#pragma once
// InterstitialAd: the ad wrapper's player of full-screen ads between screens
// (TelmoraAds::InterstitialAd).
//
//   player.ShowSucceeded.Subscribe([] { Continue(); });
//   player.ShowFailed.Subscribe([](const std::string& message) { Continue(); });
//   player.Show();
//
// Show drops the previous ad object (it reports nothing more), makes one for the build's
// interstitial ad unit and loads it (the mediation service loads nothing by itself); once
// loaded it is shown. Shown raises ShowSucceeded; a load or show failure ShowFailed with
// "errorCode: {code} message: {message}". Show always answers true.
//
// Rules: main thread only. The mediation service must outlive the player; events are raised
// in the frame the ad object reports in.

#include <memory>
#include <string>

#include "platform/engine/Event.h"

namespace platform::device {
class IAdMediation;
class IInterstitialAd;
}  // namespace platform::device

namespace services::frameworks {

class InterstitialAd {
public:
    InterstitialAd(platform::device::IAdMediation& mediation, std::string adUnit);
    ~InterstitialAd();
    InterstitialAd(const InterstitialAd&) = delete;
    InterstitialAd& operator=(const InterstitialAd&) = delete;

    bool Show();

    platform::engine::Event<> ShowSucceeded;
    platform::engine::Event<const std::string&> ShowFailed;

private:
    void Fail(int code, const std::string& message);

    platform::device::IAdMediation& _mediation;
    std::string _adUnit;
    std::unique_ptr<platform::device::IInterstitialAd> _ad;
};

}  // namespace services::frameworks
