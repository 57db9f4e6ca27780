/*
 * Sets a sale badge's text and visibility and pops it in with a scale tween.
 */
#include "features/shop/shopv2/BonusBadge.h"

#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/tween/TransformTweens.h"

namespace features::shop::ShopV2 {

void BonusBadge::SetLabel(const std::string& text) {
    if (auto* target = label.Get()) {
        target->SetText(text);
    }
}

void BonusBadge::SetVisibility(bool visible) {
    _isVisible = visible;
    GetObject().SetActive(visible);
}

void BonusBadge::Animate() {
    // The old tween goes first because its kill callback sets the scale to 1, which would undo the
    // zero scale set below.
    _tween.Kill();
    auto& transform = GetObject().GetTransform();
    transform.SetLocalScale({0, 0, 1});
    // The callbacks may outlive the badge, so they go through a reference that they check.
    platform::engine::Ref<BonusBadge> self(this);
    const auto reset = [self] {
        if (auto* badge = self.Get()) {
            badge->ResetAnimation();
        }
    };
    _tween = platform::tween::Scale(transform, {1, 1, 1}, PopSeconds)
                 .SetEase(platform::tween::Ease::OutBack)
                 .OnComplete(reset)
                 .OnKill(reset);
}

void BonusBadge::ResetAnimation() {
    GetObject().GetTransform().SetLocalScale({1, 1, 1});
}

}  // namespace features::shop::ShopV2
