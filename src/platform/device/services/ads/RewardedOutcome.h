#pragma once
// How the ad stand-in ends an ad it was told to answer (AdMediationStandIn::SetAnswer, a
// run's --ad-answer): watched to the end, closed early, or failed to show.

namespace platform::device {

enum class RewardedOutcome { Watched, Closed, Failed };

}  // namespace platform::device
