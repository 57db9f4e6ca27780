/*
 * Sends collected bonuses flying from a shop card to the wallet icons, or spouts them from the
 * card. Initialize works out the two wallet targets and stores them; PlayBonusAnimation later
 * reads them, so it has to run after Initialize. Positions are converted into the space of the
 * animator's holder, using the layer's camera.
 */
#include "features/shop/shopv2/AnimationsController.h"

#include "core/l10n/CoreExtensionMethods.h"
#include "foundation/extensions/Layout.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"
#include "ui/effects/FountainAnimation.h"
#include "ui/effects/ParticlesEmitter.h"

namespace features::shop::ShopV2 {

namespace {

using platform::engine::Vector2;

// Null when the animator or its holder is missing; the null is handed on to the position
// calculation.
const platform::ui::RectTransform* HolderOf(const ui::AnimatorEngine* animator) {
    auto* holder = animator ? animator->holder.Get() : nullptr;
    return holder ? &platform::ui::EnsureRect(*holder) : nullptr;
}

Vector2 Relative(const platform::engine::Transform& target, const ui::AnimatorEngine* animator,
                 const platform::ui::Camera* camera) {
    return foundation::ExtensionMethods::CalculateRelativeAnchoredPos(target, HolderOf(animator),
                                                                      camera);
}

// A missing marker counts as the origin, so the path still has a middle point.
Vector2 PointOf(const platform::engine::Ref<platform::engine::Object>& marker) {
    auto* object = marker.Get();
    return object ? platform::ui::EnsureRect(*object).AnchoredPosition() : Vector2{};
}

}  // namespace

// The lookup runs once and its result is kept even when it is null. A first call made before the
// scene has its controller therefore leaves the camera null for good.
platform::ui::Camera* AnimationsController::LayerCamera() {
    if (!_cameraLooked) {
        _cameraLooked = true;
        if (auto* controller =
                core::l10n::CoreExtensionMethods::GetSceneController(GetObject().GetScene())) {
            _layerCamera = controller->Camera();
        }
    }
    return _layerCamera;
}

// The targets are a snapshot of where the icons stand now; if the top bar moves, this must run
// again. A missing icon leaves its target as it was, at first (0, 0).
void AnimationsController::Initialize() {
    auto* camera = LayerCamera();
    if (auto* icon = chipsWalletIcon.Get()) {
        _chipsPosition = Relative(icon->GetTransform(), chipsAnimator.Get(), camera);
    }
    if (auto* icon = jokersWalletIcon.Get()) {
        _jokersPosition = Relative(icon->GetTransform(), jokersAnimator.Get(), camera);
    }
}

void AnimationsController::PlayBonusAnimation(BonusType type, int amount,
                                              const platform::ui::RectTransform& card) {
    auto* camera = LayerCamera();
    switch (type) {
        // Chips ignore the amount and keep the emitter's own spawn count, while jokers and spins
        // spawn one particle per unit: an amount of 3 sets the count to 3.
        case BonusType::Chips:
            if (auto* emitter = chipsAnimator.Get()) {
                emitter->Play(Relative(card, emitter, camera), PointOf(emitter->posB),
                              _chipsPosition);
            }
            break;
        case BonusType::Jokers:
            if (auto* emitter = jokersAnimator.Get()) {
                emitter->spawnCount = amount;
                emitter->Play(Relative(card, emitter, camera), PointOf(emitter->posB),
                              _jokersPosition);
            }
            break;
        case BonusType::Spins:
            if (auto* fountain = spinsAnimator.Get()) {
                // Count and start point are set before the reset and the play, so that the new run
                // begins with this card's values.
                fountain->spawnCount = amount;
                if (auto* start = fountain->startPos.Get()) {
                    platform::ui::EnsureRect(*start).SetAnchoredPosition(
                        Relative(card, fountain, camera));
                }
                fountain->ResetAnimator();
                fountain->Play();
            }
            break;
    }
}

}  // namespace features::shop::ShopV2
