#pragma once
// VovedaroWheel::Prize: what one field of the reel shows (namespace
// features::collection::VovedaroWheel): the prize's picture, its amount as a short chip text
// and its name; Highlight makes the top prize shine and then glow without end.
//
// Rules: main thread only. The highlight's tweens end with the picture.

#include <optional>

#include "core/data/RewardHelper.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation

namespace features::collection::VovedaroWheel {

class Prize : public platform::engine::Component {
public:
    static constexpr const char* ShinePosition = "_ShinePosition";
    static constexpr const char* GlowIntensity = "_GlowIntensity";

    // --- Set in the scene
    platform::engine::Ref<foundation::SkinableImage> rewardImage;
    platform::engine::Ref<foundation::SkinableText> rewardAmount;
    platform::engine::Ref<foundation::SkinableText> rewardName;

    void SetReward(const core::data::RewardHelper::Reward& reward);
    // The reward shown last; none before the first.
    const std::optional<core::data::RewardHelper::Reward>& Reward() const { return _reward; }
    void Highlight();

private:
    std::optional<core::data::RewardHelper::Reward> _reward;
};

}  // namespace features::collection::VovedaroWheel
