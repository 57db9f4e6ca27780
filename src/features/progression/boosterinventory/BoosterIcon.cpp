/*
 * Plays and stops a booster icon's selection animation, a scale tween on its transform together
 * with an optional image effect.
 */
#include "features/progression/boosterinventory/BoosterIcon.h"

#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "ui/layout/ImageFX.h"

namespace features::progression::BoosterInventoryV2 {

void BoosterIcon::Awake() {
    RewardPrefab::Awake();
    // Kept once, because during the animation the transform holds a passing scale that must not
    // become the new target.
    _startScale = GetTransform().LocalScale();
}

ui::ImageFX* BoosterIcon::ImageFx() {
    // Looked up on first use: content adds the effect after the icon.
    if (!_imageFx) {
        // A failed lookup is not remembered; the next call tries again.
        _imageFx = GetObject().GetComponent<ui::ImageFX>();
    }
    return _imageFx;
}

void BoosterIcon::PlaySelectedAnimation() {
    // Ends an earlier pop first, or its tween would go on writing over the 0.85 set next.
    StopAnimations();
    GetTransform().SetLocalScale({0.85, 0.85, 0.85});
    platform::tween::Scale(GetTransform(), _startScale, 1.0)
        .SetEase(platform::tween::Ease::InOutBack);
    if (auto* fx = ImageFx()) {
        fx->Play();
    }
}

void BoosterIcon::StopAnimations() {
    platform::tween::Tweens::Kill(GetTransform());
    if (auto* fx = ImageFx()) {
        fx->Stop(false);
    }
}

void BoosterIcon::OnDestroy() {
    StopAnimations();
    RewardPrefab::OnDestroy();
}

}  // namespace features::progression::BoosterInventoryV2
