/*
 * Plays the start lights of a race: a repeating timer turns on one more red light per step, and
 * the step after the last light turns them all green, swaps the ready label for the go label and
 * later closes the view. The progress lives in _currentLight, which counts the lights already on
 * and returns to 0 when the view is deactivated.
 */
#include "features/competitions/slotrace/CountdownView.h"

#include <string>

#include "foundation/Action.h"
#include "foundation/assets/ImgFX.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/tween/TweenAnimation.h"
#include "ui/SetShown.h"

namespace features::competitions::SlotRace {

namespace {

constexpr const char* StepsTimer = "slotrace-countdown";

// Does nothing when the object is null or carries no tween animation.
void RestartTween(platform::engine::Object* object, std::string_view id) {
    if (auto* animation =
            object ? object->GetComponent<platform::tween::TweenAnimation>() : nullptr) {
        animation->RestartById(id);
    }
}

}  // namespace

void CountdownView::OnActivated(bool /*wasInstant*/) {
    ui::SetShown(goLabel.Get(), false);
    ui::SetShown(readyLabel.Get(), true);
    RestartTween(readyLabel.Get(), "punch");
    for (auto& light : lights) {
        if (auto* image = light.Get()) {
            image->GetObject().SetActive(false);
            // A finished countdown leaves the lights green, so each activation sets red again.
            image->SetAddress(std::string(RedLight));
        }
    }
    foundation::ExtensionMethods::DelayActionWithId(
        *this, StepsTimer, foundation::Action([this] { Step(); }),
        static_cast<double>(_maxDuration) / Steps, Steps);
}

void CountdownView::OnDeactivated(bool /*wasInstant*/) {
    _currentLight = 0;
}

void CountdownView::Step() {
    const int count = static_cast<int>(lights.size());
    // With three lights, steps one to three turn on lights 0, 0 to 1 and 0 to 2, and the fourth
    // goes past this block to the green phase. The timer therefore needs at least one step more
    // than there are lights.
    if (_currentLight < count) {
        for (int i = 0; i < count; ++i) {
            if (auto* image = lights[static_cast<std::size_t>(i)].Get()) {
                // Sets every light on each step rather than just the new one, so the row always
                // matches the index.
                image->GetObject().SetActive(_currentLight >= i);
            }
        }
        RestartTween(readyLabel.Get(), "punch");
        ++_currentLight;
        return;
    }
    if (_currentLight != count) {
        return;
    }
    for (auto& light : lights) {
        if (auto* image = light.Get()) {
            image->SetAddress(std::string(GreenLight));
            foundation::ImgFX::Flash(*image, 2.0F, 0.5F, platform::tween::Ease::OutQuart);
        }
    }
    ui::SetShown(goLabel.Get(), true);
    ui::SetShown(readyLabel.Get(), false);
    RestartTween(goLabel.Get(), "go");
    // The go label stays up for GoSeconds before the view closes itself.
    foundation::ExtensionMethods::DelayAction(
        *this, foundation::Action([this] { Deactivate(false); }), GoSeconds);
}

}  // namespace features::competitions::SlotRace
