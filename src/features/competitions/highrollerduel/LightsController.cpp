/*
 * Moves the three lights between hidden, swinging and pointing to one side by driving the
 * DuelLight components and tweening their position, rotation and alpha. RaceTrack calls this every
 * frame, so PointAt compares the wanted side with the stored _direction and starts tweens only on
 * a change. Clear forgets that side.
 */
#include "features/competitions/highrollerduel/LightsController.h"

#include "features/competitions/highrollerduel/DuelLight.h"
#include "platform/engine/Object.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/AnchoredSlide.h"

namespace features::competitions::HighrollerDuel {

namespace {

constexpr double TurnSeconds = 1;

struct Aim {
    double x;
    double rotation;
    double alpha;
};

void Turn(DuelLight* light, const Aim& aim) {
    if (!light) {
        return;
    }
    auto& object = light->GetObject();
    ui::SlideAnchoredX(platform::ui::EnsureRect(object), aim.x, TurnSeconds);
    platform::tween::Rotate(object.GetTransform(), {0, 0, aim.rotation}, TurnSeconds);
    auto& group = light->Group();
    // The tween outlives this call, so its setter holds a Ref and skips the step once the group is
    // gone.
    const platform::engine::Ref<platform::ui::CanvasGroup> target(group);
    platform::tween::Tweens::Float(group.Alpha(), aim.alpha, TurnSeconds, [target](double alpha) {
        if (auto* g = target.Get()) {
            g->SetAlpha(alpha);
        }
    }).SetTarget(group);
}

}  // namespace

template <class F>
void LightsController::ForEach(F&& f) {
    for (DuelLight* light : {middle.Get(), right.Get(), left.Get()}) {
        if (light) {
            f(*light);
        }
    }
}

void LightsController::Clear() {
    // With the side forgotten, a later PointAt to the same side turns the lights again instead of
    // returning early.
    _direction = Direction::Unset;
    SetVisibility(false);
    ForEach([](DuelLight& light) { light.SetSwing(false); });
    ForEach([](DuelLight& light) { light.SetFading(false); });
}

void LightsController::PlaySwingAnimation() {
    SetVisibility(true);
    ForEach([](DuelLight& light) { light.SetFading(true); });
    ForEach([](DuelLight& light) { light.SetSwing(true); });
}

void LightsController::PointAt(Direction direction) {
    // Without this check a call per frame would keep restarting the one-second turn.
    if (direction == _direction) {
        return;
    }
    _direction = direction;
    ForEach([](DuelLight& light) { light.SetSwing(false); });
    ForEach([](DuelLight& light) { light.SetFading(true); });
    SetVisibility(true);
    if (direction == Direction::Left) {
        Turn(left.Get(), {20.64, -13.8, 0.2});
        Turn(middle.Get(), {37.7, -16.6, 0.2});
        Turn(right.Get(), {68, -20, 1});
    } else {
        // Mirrors the Left case: left and right swap and the signs flip, so right's {68, -20, 1}
        // becomes left's {-68, 20, 1}. Change both tables together. Any direction but Left lands
        // here.
        Turn(left.Get(), {-68, 20, 1});
        Turn(middle.Get(), {-37.7, 16.6, 0.2});
        Turn(right.Get(), {-20.64, 13.8, 0.2});
    }
}

void LightsController::SetVisibility(bool visible) {
    GetObject().SetActive(visible);
}

}  // namespace features::competitions::HighrollerDuel
