/*
 * Runs the ladder first and brings in the info box and the continue button when the ladder reports
 * its end. Init hides the whole view, Show wires the finish handler and starts the ladder, and
 * that handler starts the grow routine.
 */
#include "features/leagues/chipolymp/DefaultView.h"

#include <utility>

#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "ui/SetShown.h"

namespace features::leagues::ChipOlymp::Scenes {

namespace {

void Grow(platform::engine::Object* object, double seconds) {
    if (!object) {
        return;
    }
    auto& transform = object->GetTransform();
    transform.SetLocalScale({0, 0, 0});
    platform::tween::Scale(transform, 1.0, seconds).SetEase(platform::tween::Ease::OutBack);
}

}  // namespace

void DefaultView::Init() {
    GetObject().SetActive(false);
    ui::SetShown(continueButton, false);
    ui::SetShown(infoBox, false);
}

void DefaultView::Show(std::vector<Step> steps, State state) {
    auto* view = ladder.Get();
    if (!view) {
        return;
    }
    const platform::engine::Ref<DefaultView> self(this);
    // Subscribed before the ladder starts, so its end can't be missed; assigning also replaces the
    // subscription of an earlier Show.
    _finished = view->AnimationFinished.SubscribeScoped([self] {
        if (auto* v = self.Get()) {
            v->OnLadderAnimationFinished();
        }
    });
    view->Init(std::move(steps));
    GetObject().SetActive(true);
    view->Show(state);
}

void DefaultView::Hide() {
    _finished.Reset();
    GetObject().SetActive(false);
}

void DefaultView::OnLadderAnimationFinished() {
    ui::SetShown(continueButton, true);
    ui::SetShown(infoBox, true);
    StartRoutine(GrowIn());
}

platform::engine::Routine DefaultView::GrowIn() {
    // The button is already shown here, so without the zero scale it would stand at full size
    // while the info box grows.
    if (auto* button = continueButton.Get()) {
        button->GetTransform().SetLocalScale({0, 0, 0});
    }
    Grow(infoBox.Get(), animationSpeed);
    // With animationSpeed 1 the box grows during the first second and the button during the next.
    co_await platform::engine::WaitForSeconds{animationSpeed};
    Grow(continueButton.Get(), animationSpeed);
}

}  // namespace features::leagues::ChipOlymp::Scenes
