#pragma once
// AnimationData: one text animation of the collect view (namespace
// features::minigames::RichSpoils): a move from start to end at a given scale, or a scale from
// start to end at a given position, over duration with ease; or a fade of the target's canvas
// group. Without a target each fails with "Target Animation must be not null"; a fade without a
// canvas group with "CanvasGroup component must be be attached to the target" (error lines).
//
// Rules: main thread only.

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace features::minigames::RichSpoils {

struct AnimationData {
    platform::engine::Ref<platform::engine::Object> target;
    platform::engine::Vector2 start{};
    platform::engine::Vector2 end{};
    double duration = 0.3;
    platform::tween::Ease ease = platform::tween::Ease::OutBack;

    platform::tween::TweenHandle MoveAnimation(double scale) const;
    platform::tween::TweenHandle ScaleAnimation(platform::engine::Vector2 position) const;
    platform::tween::TweenHandle Fade(double alpha) const;
};

}  // namespace features::minigames::RichSpoils
