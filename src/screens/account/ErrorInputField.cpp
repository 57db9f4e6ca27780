/*
 * Swaps an input for its error message and back by fading two canvas groups in opposite directions
 * on equal timing. Each group is the target of its own tweens, so a new error or a tap can stop
 * whatever still runs on it before setting new values.
 */
#include "screens/account/ErrorInputField.h"

#include <functional>
#include <utility>

#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "ui/LocalizedText.h"

namespace screens::account {

namespace {

using platform::tween::Tweens;

platform::tween::TweenHandle Fade(platform::ui::CanvasGroup& group, double from, double to,
                                  double seconds) {
    // The setter looks the group up through a Ref on each update, so a tween outliving its group
    // does nothing.
    return Tweens::Float(
               from, to, seconds,
               [target = platform::engine::Ref<platform::ui::CanvasGroup>(&group)](double alpha) {
                   if (auto* shown = target.Get()) {
                       shown->SetAlpha(alpha);
                   }
               })
        .SetTarget(group);
}

// There and back: to `away` at once, back to `home` after the shown time; then `done`.
void FadeAwayAndBack(platform::ui::CanvasGroup& group, double away, double home,
                     std::function<void()> done = {}) {
    // Must come first: two sequences on one group would fight over its alpha. The fade then starts
    // from the alpha reached so far, so an input stopped at 0.4 goes on from 0.4 without a jump.
    Tweens::Kill(group);
    auto sequence = Tweens::Sequence()
                        .Append(Fade(group, group.Alpha(), away, ErrorInputField::FadeInSeconds))
                        .AppendInterval(ErrorInputField::ShownSeconds)
                        .Append(Fade(group, away, home, ErrorInputField::FadeOutSeconds));
    if (done) {
        // Runs after both fades and the pause, 0.2 + 2.0 + 0.3 = 2.5 seconds from the start.
        sequence.AppendCallback(std::move(done));
    }
    sequence.SetTarget(group);
}

}  // namespace

std::string ErrorInputField::Text() const {
    const auto* field = inputField.Get();
    return field ? field->GetText() : std::string();
}

void ErrorInputField::ShowError(const std::string& slug) {
    if (auto* label = errorLabel.Get()) {
        label->SetTranslationSlug(slug);
    }
    if (auto* group = errorGroup.Get()) {
        // The object is inactive between errors, so it has to be switched on before its fade can
        // be seen.
        group->GetObject().SetActive(true);
        group->SetAlpha(0);
        // A faded-out error line must not take the taps meant for the input under it.
        FadeAwayAndBack(*group, 1, 0,
                        [hidden = platform::engine::Ref<platform::ui::CanvasGroup>(group)] {
                            if (auto* shown = hidden.Get()) {
                                shown->GetObject().SetActive(false);
                            }
                        });
    }
    if (auto* group = inputGroup.Get()) {
        // The input group needs no final callback: it only turns transparent and its object stays
        // active.
        FadeAwayAndBack(*group, 0, 1);
    }
}

void ErrorInputField::OnTapErrorLabel() {
    if (auto* group = errorGroup.Get()) {
        // The sequence is stopped midway, so its end state is set by hand here: error hidden and
        // inactive, input fully opaque.
        Tweens::Kill(*group);
        group->SetAlpha(0);
        group->GetObject().SetActive(false);
    }
    if (auto* group = inputGroup.Get()) {
        Tweens::Kill(*group);
        group->SetAlpha(1);
    }
    if (auto* field = inputField.Get()) {
        field->Select();
    }
}

std::string ErrorInputField::ShownError() const {
    const auto* group = errorGroup.Get();
    const auto* label = errorLabel.Get();
    // Right after ShowError the alpha is still 0, so the error counts as shown only once the fade
    // has begun.
    if (!group || !label || !group->GetObject().ActiveInHierarchy() || group->Alpha() <= 0) {
        return {};
    }
    return label->TranslationSlug();
}

}  // namespace screens::account
