/*
 * Slides or places one coordinate of an object's anchored position. MoveX and MoveY share one
 * tween builder whose setter goes through PlaceX or PlaceY, so the other coordinate is read afresh
 * at every step and a horizontal and a vertical slide can run on one object together.
 */
#include "features/minigames/penthouseparty/PenthouseTweens.h"

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace features::minigames::PenthouseParty {

namespace {

using platform::engine::Object;
using platform::engine::Ref;

platform::tween::TweenHandle MoveCoordinate(Object& object, double value, double seconds,
                                            bool horizontal) {
    // The two lambdas outlive this call, so they hold a Ref instead of the reference. Once the
    // object is gone, the getter yields 0 and the setter does nothing.
    const Ref<Object> target(&object);
    return platform::tween::Tweens::To<double>(
               [target, horizontal] {
                   if (!target) {
                       return 0.0;
                   }
                   const auto at = platform::ui::EnsureRect(*target.Get()).AnchoredPosition();
                   return horizontal ? at.x : at.y;
               },
               [target, horizontal](double v) {
                   if (auto* alive = target.Get()) {
                       horizontal ? PlaceX(*alive, v) : PlaceY(*alive, v);
                   }
               },
               value, seconds)
        .SetTarget(object);
}

}  // namespace

platform::tween::TweenHandle MoveX(Object& object, double x, double seconds) {
    return MoveCoordinate(object, x, seconds, true);
}

platform::tween::TweenHandle MoveY(Object& object, double y, double seconds) {
    return MoveCoordinate(object, y, seconds, false);
}

// Reads the whole position, changes x and writes it back: (10, 20) with x 5 becomes (5, 20).
void PlaceX(Object& object, double x) {
    auto& rect = platform::ui::EnsureRect(object);
    auto at = rect.AnchoredPosition();
    at.x = x;
    rect.SetAnchoredPosition(at);
}

void PlaceY(Object& object, double y) {
    auto& rect = platform::ui::EnsureRect(object);
    auto at = rect.AnchoredPosition();
    at.y = y;
    rect.SetAnchoredPosition(at);
}

}  // namespace features::minigames::PenthouseParty
