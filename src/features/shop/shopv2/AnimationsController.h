#pragma once
// AnimationsController: the flight of a collected daily shop bonus from its card to the
// wallet in the top bar (namespace features::shop::ShopV2): chips and jokers fly along a path
// to their wallet icon, spins spout from the card as a fountain.
//
//   controller.Initialize();                                     // once the top bar is placed
//   controller.PlayBonusAnimation(BonusType::Jokers, 3, cardRect);  // three jokers fly
//
// Rules: main thread only.

#include "features/shop/shopv2/ShopScene.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"

namespace platform::ui {
class Camera;
class RectTransform;
}  // namespace platform::ui
namespace ui {
class FountainAnimation;
class ParticlesEmitter;
}  // namespace ui

namespace features::shop::ShopV2 {

class AnimationsController : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::engine::Ref<platform::engine::Object> chipsWalletIcon;
    platform::engine::Ref<platform::engine::Object> jokersWalletIcon;
    platform::engine::Ref<ui::ParticlesEmitter> chipsAnimator;
    platform::engine::Ref<ui::ParticlesEmitter> jokersAnimator;
    platform::engine::Ref<ui::FountainAnimation> spinsAnimator;

    void Initialize();
    void PlayBonusAnimation(BonusType type, int amount, const platform::ui::RectTransform& card);

    platform::engine::Vector2 ChipsPosition() const { return _chipsPosition; }
    platform::engine::Vector2 JokersPosition() const { return _jokersPosition; }

private:
    platform::ui::Camera* LayerCamera();

    platform::ui::Camera* _layerCamera = nullptr;
    bool _cameraLooked = false;
    platform::engine::Vector2 _chipsPosition{};
    platform::engine::Vector2 _jokersPosition{};
};

}  // namespace features::shop::ShopV2
