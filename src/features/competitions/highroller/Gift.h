#pragma once
// Highroller::Gift: the box of the high-roller gift popup (namespace
// features::competitions::Highroller), which unwraps step by step: the reward goes on the
// reward item; the box's "near" tweens run; then the lid's tweens, and a tenth of a second
// later the particles and the glow; when the lid is done the reward item shows and plays its
// tweens; at last it moves up to its grandparent, so it stays in sight outside the box.
//
//   gift.Unwrap(reward);
//   gift.IsUnwrapped();      // after the last step
//
// DOPlayAll: every TweenAnimation of the object itself with the id (any id without one); with
// replay each is played, without it each not completed restarts and each completed one is
// skipped. It returns the tweens touched.
//
// Rules: main thread only. The routine runs on the gift and stops with it.

#include <optional>
#include <string_view>
#include <vector>

#include "core/data/RewardHelper.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Tween.h"

namespace platform::engine {
class Object;
}
namespace ui {
class RewardItem;
}

namespace features::competitions::Highroller {

class Gift : public platform::engine::Component {
public:
    static constexpr std::string_view NearId = "near";
    static constexpr double GlowDelay = 0.1;

    // --- Set in the template
    platform::engine::Ref<ui::RewardItem> rewardItem;
    platform::engine::Ref<platform::engine::Object> gift;
    platform::engine::Ref<platform::engine::Object> lid;
    platform::engine::Ref<platform::engine::Object> particles;
    platform::engine::Ref<platform::engine::Object> glow;

    static std::vector<platform::tween::TweenHandle> DOPlayAll(
        platform::engine::Object& object, bool replay,
        std::optional<std::string_view> id = std::nullopt);

    void Unwrap(core::data::RewardHelper::Reward reward);
    bool IsUnwrapped() const { return _unwrapped; }

private:
    platform::engine::Routine Unwrapping(core::data::RewardHelper::Reward reward);

    bool _unwrapped = false;
};

}  // namespace features::competitions::Highroller
