/*
 * Plays a rewarded video after the consent step and reduces the ad object's events to one outcome
 * for the caller. Show hands Play to the consent step, and Play creates the ad, subscribes and
 * starts loading. The earned flag links two separate events: RewardEarned sets it, and Closed
 * reads it to choose between Rewarded and Canceled.
 */
#include "services/frameworks/RewardedVideoAd.h"

#include <utility>

#include "foundation/Log.h"
#include "platform/device/services/ads/IAdMediation.h"
#include "services/frameworks/Consent.h"

namespace services::frameworks {

namespace {

using foundation::Log;
using platform::device::AdError;

constexpr std::string_view kRewardedVideoAdTag = foundation::LogChannel::Consent;

}  // namespace

RewardedVideoAd::RewardedVideoAd(platform::device::IAdMediation& mediation, std::string adUnit)
    : _mediation(mediation), _adUnit(std::move(adUnit)) {}

RewardedVideoAd::~RewardedVideoAd() = default;

void RewardedVideoAd::Show(PlacementType placement) {
    // The consent step may answer after a reload destroyed this player.
    auto play = [self = _weak.GetRef(), placement] {
        if (self) {
            self->Play(placement);
        }
    };
    Consent::Execute(play, play);
}

void RewardedVideoAd::Play(PlacementType placement) {
    _ad.reset();
    // Cleared for each new ad, so a reward earned on a dropped ad that was not closed cannot pay
    // for this one.
    _userRewardEarned = false;
    _ad = _mediation.CreateRewardedAd(_adUnit);
    if (!_ad) {
        Fail(-1, "no ad object for the rewarded ad unit");
        return;
    }
    auto& ad = *_ad;
    ad.Loaded.Subscribe([this] { _ad->Show(); });
    ad.LoadFailed.Subscribe([this](const AdError& error) { Fail(error.code, error.message); });
    ad.ShowFailed.Subscribe([this](const AdError& error) { Fail(error.code, error.message); });
    ad.Clicked.Subscribe([] { Log::Print("Clicked on rewarded video ad", kRewardedVideoAdTag); });
    ad.Displayed.Subscribe([] { Log::Print("Displayed rewarded video", kRewardedVideoAdTag); });
    // Only notes the reward; the payout event waits for Closed, so it is raised once the video is
    // closed.
    ad.RewardEarned.Subscribe(
        [this](const platform::device::AdReward&) { _userRewardEarned = true; });
    ad.Closed.Subscribe([this, placement] {
        // Reads and clears the flag in one step, before subscribers run: true leads to Rewarded,
        // false to Canceled.
        if (std::exchange(_userRewardEarned, false)) {
            Rewarded.Raise(placement);
        } else {
            Canceled.Raise(placement);
        }
    });
    ad.Load();
}

void RewardedVideoAd::Fail(int code, const std::string& message) {
    // The reset comes before ShowFailed, so a subscriber that calls Show again from the event
    // meets the consent step already reset.
    Consent::Reset();
    const std::string text = "errorCode: " + std::to_string(code) + " message: " + message;
    Log::Print(text, kRewardedVideoAdTag);
    ShowFailed.Raise(text);
}

}  // namespace services::frameworks
