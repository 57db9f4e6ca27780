#pragma once
// RewardedVideoAd: the ad wrapper's player of rewarded videos (TelmoraAds::RewardedVideoAd).
// A video pays the player when watched to the end; the placement says which offer it was for
// and comes back with the outcome, it never reaches the ad service.
//
//   player.Rewarded.Subscribe([](PlacementType p) { Pay(p); });
//   player.Show(PlacementType::Reduction);
//
// Show runs the consent step first (Consent::Execute); its success and its error both go on
// with the video, so a failing consent service never stops one. Playing drops the previous ad
// object (it reports nothing more), makes a new one for the build's rewarded ad unit, shows it
// once loaded and turns what it reports into one outcome:
//   closed after the reward was earned   Rewarded(placement)
//   closed before                        Canceled(placement)
//   failed to load or show               Consent::Reset, then ShowFailed("errorCode: {code}
//                                        message: {message}")
//
// Rules: main thread only. The mediation service must outlive the player; events are raised
// in the frame the ad object reports in.

#include <memory>
#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/WeakFactory.h"
#include "services/ads/RewardedVideoPlacement.h"

namespace platform::device {
class IAdMediation;
class IRewardedAd;
}  // namespace platform::device

namespace services::frameworks {

class RewardedVideoAd {
public:
    using PlacementType = ads::RewardedVideoAd::PlacementType;

    RewardedVideoAd(platform::device::IAdMediation& mediation, std::string adUnit);
    ~RewardedVideoAd();
    RewardedVideoAd(const RewardedVideoAd&) = delete;
    RewardedVideoAd& operator=(const RewardedVideoAd&) = delete;

    void Show(PlacementType placement);

    platform::engine::Event<PlacementType> Rewarded;
    platform::engine::Event<PlacementType> Canceled;
    platform::engine::Event<const std::string&> ShowFailed;

private:
    void Play(PlacementType placement);
    void Fail(int code, const std::string& message);

    platform::device::IAdMediation& _mediation;
    std::string _adUnit;
    std::unique_ptr<platform::device::IRewardedAd> _ad;
    bool _userRewardEarned = false;
    platform::engine::WeakFactory<RewardedVideoAd> _weak{this};
};

}  // namespace services::frameworks
