/*
 * Starts the move, scale and fade tweens for one target object. Each method first gets the target
 * through Target, which logs when there is none, and then returns an empty handle. Move and scale
 * put the object into its starting state at once and run a tween from 0 to 1 that blends start
 * into end. The tweens are tied to the target object, and their callbacks use Refs and copies, so
 * they do not depend on this struct staying alive or unchanged.
 */
#include "features/minigames/richspoils/AnimationData.h"

#include "features/minigames/richspoils/RichSpoilsLogChannel.h"
#include "foundation/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace features::minigames::RichSpoils {

namespace {

// Logs the missing target here, so callers need only test for null and leave.
platform::engine::Object* Target(const AnimationData& data) {
    auto* object = data.target.Get();
    if (!object) {
        foundation::Log::Error("Target Animation must be not null", LogChannelName);
    }
    return object;
}

}  // namespace

platform::tween::TweenHandle AnimationData::MoveAnimation(double scale) const {
    auto* object = Target(*this);
    if (!object) {
        return {};
    }
    auto& rect = platform::ui::EnsureRect(*object);
    // The start position and the scale are applied before the tween runs, so the object does not
    // show its old place until the first step. The scale then stays fixed during the move.
    rect.SetAnchoredPosition(start);
    object->GetTransform().SetLocalScale({scale, scale, 1});
    const platform::engine::Ref<platform::engine::Object> ref(target);
    const auto from = start;
    const auto to = end;
    return platform::tween::Tweens::Float(
               0, 1, duration,
               [ref, from, to](double t) {
                   if (auto* moved = ref.Get()) {
                       // With x from 100 to 200, t = 0.5 gives 150. The default OutBack ease runs
                       // past 1 before it settles, so t = 1.1 gives 210; clamping t would remove
                       // that overshoot.
                       platform::ui::EnsureRect(*moved).SetAnchoredPosition(
                           {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
                   }
               })
        .SetEase(ease)
        .SetTarget(*object);
}

platform::tween::TweenHandle AnimationData::ScaleAnimation(
    platform::engine::Vector2 position) const {
    auto* object = Target(*this);
    if (!object) {
        return {};
    }
    object->GetTransform().SetLocalScale({start.x, start.y, 0});
    // Here start and end are scale factors, not positions; the place comes from the argument and
    // stays fixed while the scale runs.
    platform::ui::EnsureRect(*object).SetAnchoredPosition(position);
    const platform::engine::Ref<platform::engine::Object> ref(target);
    const auto from = start;
    const auto to = end;
    return platform::tween::Tweens::Float(
               0, 1, duration,
               [ref, from, to](double t) {
                   if (auto* scaled = ref.Get()) {
                       // Blends x and y separately, so the object may be stretched: from (0, 1) to
                       // (1, 1), t = 0.5 gives (0.5, 1).
                       scaled->GetTransform().SetLocalScale(
                           {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, 1});
                   }
               })
        .SetEase(ease)
        .SetTarget(*object);
}

platform::tween::TweenHandle AnimationData::Fade(double alpha) const {
    auto* object = Target(*this);
    if (!object) {
        return {};
    }
    // The alpha belongs to the canvas group, so a target without one is logged and nothing is
    // animated.
    auto* group = object->GetComponent<platform::ui::CanvasGroup>();
    if (!group) {
        foundation::Log::Error("CanvasGroup component must be be attached to the target",
                               LogChannelName);
        return {};
    }
    const platform::engine::Ref<platform::ui::CanvasGroup> ref(group);
    // Runs from the group's current alpha to the given one. Of the struct's settings only the
    // target and duration count here: start, end and ease are not used.
    return platform::tween::Tweens::Float(group->Alpha(), alpha, duration,
                                          [ref](double a) {
                                              if (auto* faded = ref.Get()) {
                                                  faded->SetAlpha(a);
                                              }
                                          })
        .SetTarget(*object);
}

}  // namespace features::minigames::RichSpoils
