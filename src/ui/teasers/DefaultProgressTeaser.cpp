/*
 * Adds an optional progress bar and a badge to the countdown view. The bar's accessors pass
 * straight through to it and fall back to a neutral result when none is set. BaseFeatureContent
 * and CGroup look up their component on first use and keep it in a Ref.
 */
#include "ui/teasers/DefaultProgressTeaser.h"

#include "core/feature/BaseTeaserable.h"
#include "core/feature/IEvent.h"
#include "platform/engine/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/ProgressBar.h"

namespace ui {

void DefaultProgressTeaser::Initialize(core::Teasers::Teaser& teaser) {
    // Calls DefaultTeaser directly and then starts the countdown, the same two steps as
    // CountDownTeaser::Initialize. A step added there would not reach this class.
    DefaultTeaser::Initialize(teaser);
    StartCountDown();
    SetBadgeVisibility(false);
    auto* bar = progressBar.Get();
    auto* event = dynamic_cast<core::feature::IEvent*>(AssociatedTeaserable());
    if (showEventEndTime && bar && event) {
        bar->SetProgress(0);
        bar->GetObject().SetActive(true);
        // Takes the long form whatever shortCountDown says, and Tick does not refresh it, as that
        // writes countDownLabel.
        bar->SetProgressText(EndsIn(RemainingText(*event)));
    }
}

float DefaultProgressTeaser::Progress() const {
    const auto* bar = progressBar.Get();
    return bar ? bar->Progress() : 0.0f;
}

void DefaultProgressTeaser::SetProgress(float value) {
    if (auto* bar = progressBar.Get()) {
        bar->SetProgress(value);
    }
}

// An empty optional means no bar, which differs from a bar whose text is empty.
std::optional<std::string> DefaultProgressTeaser::ProgressLabel() const {
    const auto* bar = progressBar.Get();
    return bar ? std::optional<std::string>(bar->ProgressText()) : std::nullopt;
}

void DefaultProgressTeaser::SetBadgeVisibility(bool visible) {
    if (auto* object = badge.Get()) {
        object->SetActive(visible);
    }
}

platform::ui::RectTransform* DefaultProgressTeaser::BaseFeatureContent() {
    if (!_baseFeatureContentLooked) {
        // Set before the search, so a view without children is not searched again. The first call
        // must therefore come after the children exist; one added later is not picked up.
        _baseFeatureContentLooked = true;
        const auto& children = GetObject().Children();
        if (!children.empty()) {
            _baseFeatureContent = children.front();
        }
    }
    auto* content = _baseFeatureContent.Get();
    return content ? &platform::ui::EnsureRect(*content) : nullptr;
}

platform::ui::CanvasGroup& DefaultProgressTeaser::CGroup() {
    // The lookup runs whenever the Ref is empty. An existing group is preferred, so a second one
    // is not added beside it.
    if (!_canvasGroup) {
        auto* group = GetObject().GetComponent<platform::ui::CanvasGroup>();
        _canvasGroup = group ? group : &GetObject().AddComponent<platform::ui::CanvasGroup>();
    }
    return *_canvasGroup.Get();
}

}  // namespace ui
