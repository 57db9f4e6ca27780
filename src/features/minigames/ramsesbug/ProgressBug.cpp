/*
 * Drives one badge from a progress value: the label counts to the new percentage while the
 * collected mark switches the bug object on or off. SetProgress feeds both, and
 * CompleteWithoutAnimation sets just the mark and jumps to the end of the tween.
 */
#include "features/minigames/ramsesbug/ProgressBug.h"

#include <string>

#include "foundation/assets/GelvUtils.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/Numbers.h"
#include "platform/engine/Object.h"
#include "platform/tween/TweenAnimation.h"

namespace features::minigames::RamsesBug {

namespace {

platform::tween::TweenAnimation* BugTween(platform::engine::Object* bug) {
    return bug ? bug->GetComponent<platform::tween::TweenAnimation>() : nullptr;
}

}  // namespace

void ProgressBug::SetProgress(float value) {
    // Taken before _progress is overwritten, since the count starts from the old value: 0.4 to 0.7
    // counts from 40 to 70.
    const int from = foundation::ExtensionMethods::ToPercentRound(_progress);
    // The negated test also catches NaN, which fails every comparison and so ends up as 0 like a
    // negative value.
    if (!(value >= 0)) {
        _progress = 0;
        SetCollected(false);
        CountTo(from, 0);
        return;
    }
    if (value >= 1) {
        _progress = 1;
        SetCollected(true);
        CountTo(from, 99);
        return;
    }
    _progress = value;
    SetCollected(false);
    CountTo(from, foundation::ExtensionMethods::ToPercentRound(value));
}

void ProgressBug::CountTo(int from, int target) {
    auto* label = percent.Get();
    if (!label) {
        return;
    }
    // The count runs on after this call returns, so each step looks the label up again and skips
    // it once it is gone.
    const platform::engine::Ref<foundation::SkinableText> shown(label);
    foundation::GelvUtils::NumberStreamEffect(from, target, CountSeconds, [shown](std::int64_t v) {
        if (auto* text = shown.Get()) {
            text->SetText(std::to_string(v) + "%");
        }
    });
}

void ProgressBug::SetCollected(bool value) {
    // An unchanged mark ends here, so repeated progress updates neither toggle the bug nor attach
    // another completion handler.
    if (value == _collected) {
        return;
    }
    _collected = value;
    auto* shown = bug.Get();
    if (!shown) {
        return;
    }
    shown->SetActive(value);
    if (auto* tween = BugTween(shown); tween && tween->HasTween()) {
        const platform::engine::Ref<ProgressBug> self(this);
        tween->Tween().OnComplete([self] {
            if (auto* progress = self.Get()) {
                progress->onAnimationComplete.Raise();
            }
        });
    }
}

// Records the mark even without a bug object. A later SetCollected(true) then finds it set and
// returns early, so it starts nothing.
void ProgressBug::CompleteWithoutAnimation() {
    _collected = true;
    auto* shown = bug.Get();
    if (!shown) {
        return;
    }
    shown->SetActive(true);
    if (auto* tween = BugTween(shown); tween && tween->HasTween()) {
        tween->Complete();
    }
}

}  // namespace features::minigames::RamsesBug
