/*
 * Swaps a title and an explanation: the title is squashed to zero height while the explanation
 * fades in, and the reverse. Initialize hides the explanation, Start sets the timer that shows it,
 * and _explanationShown records which of the two was last asked for, not whether its tween has
 * ended.
 */
#include "features/collection/vovedarochest/Headline.h"

#include "features/collection/vovedarochest/ChestTweens.h"
#include "platform/engine/Object.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/LocalizedText.h"

namespace features::collection::VovedaroChest::Components {

// Adds the canvas group on first need, so the scene's text object doesn't have to carry one; null
// only without an explanation.
platform::ui::CanvasGroup* Headline::ExplanationGroup() {
    auto* text = explanation.Get();
    if (!text) {
        return nullptr;
    }
    auto& object = text->GetObject();
    auto* group = object.GetComponent<platform::ui::CanvasGroup>();
    return group ? group : &object.AddComponent<platform::ui::CanvasGroup>();
}

void Headline::Initialize() {
    if (auto* text = explanation.Get()) {
        text->SetReplacements("amount", "3", "", "");
    }
    if (auto* group = ExplanationGroup()) {
        group->SetAlpha(0);
    }
    _explanationShown = false;
}

void Headline::Start() {
    StartRoutine(ExplainLater());
}

platform::engine::Routine Headline::ExplainLater() {
    co_await platform::engine::WaitForSeconds{hideTitleAfter};
    ShowExplanation();
}

void Headline::ShowTitle() {
    if (auto* object = title.Get()) {
        auto& transform = object->GetTransform();
        // Only y is replaced, so the title's own x and z scale survive.
        auto scale = transform.LocalScale();
        scale.y = 1;
        platform::tween::Scale(transform, scale, transitionSpeed);
    }
    // An explanation not shown since Initialize already has alpha 0 and needs no fade.
    if (auto* group = ExplanationGroup(); group && _explanationShown) {
        Fade(*group, 0, transitionSpeed);
    }
    _explanationShown = false;
}

void Headline::ShowExplanation() {
    if (auto* object = title.Get()) {
        auto& transform = object->GetTransform();
        auto scale = transform.LocalScale();
        scale.y = 0;
        platform::tween::Scale(transform, scale, transitionSpeed);
    }
    if (auto* group = ExplanationGroup()) {
        Fade(*group, 1, transitionSpeed);
    }
    _explanationShown = true;
}

}  // namespace features::collection::VovedaroChest::Components
