/*
 * Animates one light in two independent ways. Fading is a looping tween on the canvas group, held
 * in _fade so that it can be stopped, while the swing is computed frame by frame in Update from
 * _elapsed. Both setters ignore a repeated value, so calling them again does not restart a running
 * effect.
 */
#include "features/competitions/highrollerduel/DuelLight.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace features::competitions::HighrollerDuel {

platform::ui::CanvasGroup& DuelLight::Group() {
    // Adds the canvas group on first use, so the template need not carry one.
    auto* group = GetObject().GetComponent<platform::ui::CanvasGroup>();
    return group ? *group : GetObject().AddComponent<platform::ui::CanvasGroup>();
}

double DuelLight::Alpha() {
    return Group().Alpha();
}

void DuelLight::SetFading(bool on) {
    if (on == _fading) {
        return;
    }
    _fading = on;
    // The loop has no end of its own; left running, it would overwrite the full alpha set below.
    _fade.Kill();
    auto& group = Group();
    if (!on) {
        group.SetAlpha(1);
        return;
    }
    _fadeAmount = platform::engine::Random::Range(0.3, 0.7);
    const platform::engine::Ref<platform::ui::CanvasGroup> target(group);
    _fade = platform::tween::Tweens::Float(group.Alpha(), _fadeAmount, 1,
                                           [target](double alpha) {
                                               if (auto* g = target.Get()) {
                                                   g->SetAlpha(alpha);
                                               }
                                           })
                .SetLoops(-1, platform::tween::LoopType::Yoyo)
                .SetDelay(platform::engine::Random::Range(0.0, 1.0))
                .SetTarget(group);
}

void DuelLight::SetSwing(bool on) {
    if (on == _swing) {
        return;
    }
    _swing = on;
    // Switching off leaves the light at its present place and angle.
    if (on) {
        auto& rect = platform::ui::EnsureRect(GetObject());
        rect.SetAnchoredPosition({startX, rect.AnchoredPosition().y});
    }
}

void DuelLight::Update() {
    if (!_swing) {
        return;
    }
    // Advances only while swinging, so a later swing carries on from the angle where the last one
    // stopped.
    _elapsed += platform::engine::Time::DeltaTime();
    // With speed and frequency 1 and force 20, the light is at -20 degrees at 0 s, 0 at 0.5 s, +20
    // at 1 s and back at 2 s.
    const double t = std::clamp(
        (1 - std::cos(_elapsed * swingSpeed * std::numbers::pi * swingFrequency)) * 0.5, 0.0, 1.0);
    const double angle = -swingForce + 2 * swingForce * t;
    GetObject().GetTransform().SetLocalEulerAngles({0, 0, angle});
}

}  // namespace features::competitions::HighrollerDuel
