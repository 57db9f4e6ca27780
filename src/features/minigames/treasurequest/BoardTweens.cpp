/*
 * Builds the board's move and fade tweens from a getter, a setter, an end value and a duration in
 * seconds. The callbacks run after these functions have returned, so they capture a Ref by value
 * rather than the reference passed in. The caller gets the handle and may drop it or use it to
 * kill the tween.
 */
#include "features/minigames/treasurequest/BoardTweens.h"

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace features::minigames::TreasureQuest {

platform::tween::TweenHandle MoveAnchored(platform::engine::Object& object,
                                          platform::engine::Vector2 to, double seconds) {
    const platform::engine::Ref<platform::engine::Object> target(&object);
    return platform::tween::Tweens::To<platform::engine::Vector2>(
               [target] {
                   // With the object gone the getter still has to return something, so it gives
                   // the zero vector; the setter below then writes nothing.
                   return target ? platform::ui::EnsureRect(*target.Get()).AnchoredPosition()
                                 : platform::engine::Vector2{};
               },
               [target](platform::engine::Vector2 position) {
                   if (auto* alive = target.Get()) {
                       platform::ui::EnsureRect(*alive).SetAnchoredPosition(position);
                   }
               },
               to, seconds)
        .SetTarget(object);
}

platform::tween::TweenHandle FadeGroup(platform::ui::CanvasGroup& group, double to,
                                       double seconds) {
    // The group is held the same way as the object above: once it is destroyed, reads give 0.0 and
    // writes are skipped.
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

}  // namespace features::minigames::TreasureQuest
