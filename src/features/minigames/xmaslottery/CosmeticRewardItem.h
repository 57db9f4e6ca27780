#pragma once
// CosmeticRewardItem: one item of the group details (namespace
// features::minigames::XmasLottery): a profile picture (type ProfilePic, shown by
// avatarImage) or a cosmetic (rewardItem). Its `animated` part flies in from a start point
// (Move).
//
// Rules: main thread only. The fields are set by the scene template.

#include "core/data/RewardHelper.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"
#include "platform/tween/Ease.h"

namespace platform::engine {
class Object;
}
namespace ui {
class RewardItem;
}
namespace features::profile::Profile {
class AvatarRewardPrefab;
}

namespace features::minigames::XmasLottery {

enum class CosmeticsTypes { Hat = 0, Frame = 1, Effect = 2, ProfilePic = 3 };

class CosmeticRewardItem : public platform::engine::Component {
public:
    // --- Set in the scene template
    CosmeticsTypes type = CosmeticsTypes::Hat;
    platform::engine::Ref<ui::RewardItem> rewardItem;
    platform::engine::Ref<profile::Profile::AvatarRewardPrefab> avatarImage;
    platform::engine::Ref<platform::engine::Object> animated;

    void Initialize(const core::data::RewardHelper::Reward& reward);
    // Four tweens of `duration` with `ease` after `delay`: alpha 0.5 -> 1, position `from` ->
    // the parent's origin, scale 0.5 -> 1, rotation 90 degrees -> none; `animated` shows as
    // they start.
    void Move(platform::engine::Vector2 from, double duration, platform::tween::Ease ease,
              double delay);
};

}  // namespace features::minigames::XmasLottery
