/*
 * Moves a mask to show a fill level and lets the bubbles drift upwards. SetProgress starts a tween
 * whose steps reach the mask through UpdateProgress, while Update moves the bubbles independently
 * of the progress.
 */
#include "features/minigames/ramsesbug/ManaBowl.h"

#include <algorithm>

#include "foundation/assets/GelvUtils.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"

namespace features::minigames::RamsesBug {

// With the default limits, a progress of 0.5 gives -110 + 104 x 0.5 = -58.
float ManaBowl::TargetY(float progress) const {
    return static_cast<float>(localMin) +
           static_cast<float>(localMax - localMin) * std::clamp(progress, 0.0f, 1.0f);
}

void ManaBowl::SetProgress(float value) {
    // Written as value >= 0 so that NaN fails the test and becomes 0.
    _progress = value >= 0 ? std::min(value, 1.0f) : 0.0f;
    auto* mask = maskHandle.Get();
    // Starting from the mask's present position avoids a jump when the progress changes in the
    // middle of a tween.
    const float from =
        mask ? static_cast<float>(platform::ui::EnsureRect(*mask).AnchoredPosition().y) : 0.0f;
    // The old tween has to stop first, or two would write the same y.
    _tween.Kill();
    const platform::engine::Ref<ManaBowl> self(this);
    _tween = foundation::GelvUtils::TweenBetween(from, TargetY(_progress), TweenSeconds,
                                                 platform::tween::Ease::InOutQuad, [self](float y) {
                                                     if (auto* bowl = self.Get()) {
                                                         bowl->UpdateProgress(y);
                                                     }
                                                 });
}

void ManaBowl::UpdateProgress(float y) {
    if (auto* mask = maskHandle.Get()) {
        auto& rect = platform::ui::EnsureRect(*mask);
        auto position = rect.AnchoredPosition();
        position.y = y;
        rect.SetAnchoredPosition(position);
    }
}

void ManaBowl::Update() {
    if (auto* content = bubbles.Get()) {
        auto& rect = platform::ui::EnsureRect(*content);
        auto position = rect.AnchoredPosition();
        position.y += platform::engine::Time::DeltaTime() * bubbleSpeed;
        rect.SetAnchoredPosition(position);
    }
}

void ManaBowl::OnDestroy() {
    // Stops the tween before the bowl goes away.
    _tween.Kill();
    Component::OnDestroy();
}

}  // namespace features::minigames::RamsesBug
