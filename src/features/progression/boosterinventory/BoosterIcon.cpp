#include "features/progression/boosterinventory/BoosterIcon.h"

#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace features::progression::BoosterInventoryV2 {

void BoosterIcon::Awake() {
    RewardPrefab::Awake();
    _startScale = GetTransform().LocalScale();
}

void BoosterIcon::PlaySelectedAnimation() {
    StopAnimations();
    GetTransform().SetLocalScale({0.85, 0.85, 0.85});
    platform::tween::Scale(GetTransform(), _startScale, 1.0)
        .SetEase(platform::tween::Ease::InOutBack);
}

void BoosterIcon::StopAnimations() {
    platform::tween::Tweens::Kill(GetTransform());
}

void BoosterIcon::OnDestroy() {
    StopAnimations();
    RewardPrefab::OnDestroy();
}

}  // namespace features::progression::BoosterInventoryV2
