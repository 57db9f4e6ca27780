/*
 * Builds tweens that animate a canvas group's alpha and a rect's anchored height, and hands back
 * their handles so that callers can chain easing, loops or completion. Both capture a Ref rather
 * than the reference they were given, so a step that runs after the target is gone reads a default
 * and writes nothing.
 */
#include "features/collection/vovedarochest/ChestTweens.h"

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace features::collection::VovedaroChest {

platform::tween::TweenHandle Fade(platform::ui::CanvasGroup& group, double to, double seconds) {
    const platform::engine::Ref<platform::ui::CanvasGroup> target(&group);
    return platform::tween::Tweens::To<double>([target] { return target ? target->Alpha() : 0.0; },
                                               [target](double alpha) {
                                                   if (auto* alive = target.Get()) {
                                                       alive->SetAlpha(alpha);
                                                   }
                                               },
                                               to, seconds)
        .SetTarget(group);
}

platform::tween::TweenHandle MoveToY(platform::ui::RectTransform& rect, double y, double seconds) {
    // The object is the tracked one; its rect goes with it.
    const platform::engine::Ref<platform::engine::Object> target(&rect.GetObject());
    // The tween runs on the whole position, so the end keeps the x of this moment: from (40, 10)
    // with y = 200 it heads for (40, 200). Anything else that moves x meanwhile is overwritten.
    auto end = rect.AnchoredPosition();
    end.y = y;
    return platform::tween::Tweens::To<platform::engine::Vector2>(
               [target] {
                   return target ? platform::ui::EnsureRect(*target.Get()).AnchoredPosition()
                                 : platform::engine::Vector2{};
               },
               [target](platform::engine::Vector2 position) {
                   if (auto* alive = target.Get()) {
                       platform::ui::EnsureRect(*alive).SetAnchoredPosition(position);
                   }
               },
               end, seconds)
        .SetTarget(rect);
}

}  // namespace features::collection::VovedaroChest
