/*
 * Fades a canvas group by tweens that have this component as their target, which lets one Kill
 * stop whichever fade is running.
 */
#include "features/profile/profile/UpdatingStatus.h"

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"

namespace features::profile::ProfileV2 {

platform::ui::CanvasGroup& UpdatingStatus::Group() {
    auto* group = GetObject().GetComponent<platform::ui::CanvasGroup>();
    return group ? *group : GetObject().AddComponent<platform::ui::CanvasGroup>();
}

void UpdatingStatus::Awake() {
    Group().SetAlpha(0);
}

void UpdatingStatus::FadeTo(double alpha) {
    platform::tween::Tweens::Kill(*this);
    auto& group = Group();
    const platform::engine::Ref<platform::ui::CanvasGroup> fade(group);
    // Starts from the current alpha so that a reversal doesn't jump. The duration isn't scaled: a
    // Hide at alpha 0.4 still takes the full fadeSpeed.
    platform::tween::Tweens::Float(group.Alpha(), alpha, fadeSpeed, [fade](double value) {
        if (auto* g = fade.Get()) {
            g->SetAlpha(value);
        }
    }).SetTarget(*this);
}

void UpdatingStatus::Show() {
    _showing = true;
    FadeTo(1);
}

void UpdatingStatus::Hide() {
    _showing = false;
    FadeTo(0);
}

void UpdatingStatus::OnDestroy() {
    // Stops the fade before the component that is its target goes away.
    platform::tween::Tweens::Kill(*this);
    Component::OnDestroy();
}

}  // namespace features::profile::ProfileV2
