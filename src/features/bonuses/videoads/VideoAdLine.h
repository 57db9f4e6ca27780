#pragma once
// VideoAdLine: the outcome of each ad of the running video ad manager, as a player sees it:
//   "Video ad: rewarded Default | watched"   (closed: ended early; no reward)
//   "Video ad: rewarded | failed"            (the video did not play)
//   "Video ad: rewarded | limited"           ("video/bookable" refused one now)
//   "Video ad: interstitial | shown"         (or failed)
// It follows the manager of each load of the root scene.

#include <string>

#include "platform/engine/Event.h"
#include "ui/player/PlayerLine.h"

namespace features::bonuses::VideoAds {

class VideoAdLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    platform::engine::Subscription _success;
    platform::engine::Subscription _canceled;
    platform::engine::Subscription _failed;
    platform::engine::Subscription _refused;
    platform::engine::Subscription _interstitialShown;
    platform::engine::Subscription _interstitialFailed;
};

// RewardInfoLine: "Reward info: 1 000 Chips 60 | 1 XP booster 40" once the open reward info
// popup lists its rewards (each entry's texts, in the list's order).
class RewardInfoLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    std::string _last;
};

}  // namespace features::bonuses::VideoAds
