#pragma once
// OpenPaymentBoxLayer: the overlay "paymentbox/scenes/OpenBoxLayer" that opens a full chest
// (namespace features::shop::PaymentBox). Opened with the scene parameter "box" (a BoxData);
// without it, or for a chest without rewards, it closes at once.
//
//   enter (k2-ani01) -> idle (k2_ani02, loops; continue shown)
//   OnTapContinue    -> open (k2_ani03) then show (k2_ani04, loops); 0.5 s later the rewards
//                       fly out, 0.3 s after that they bob, 0.35 s after that the collect
//                       button shows and the fountain plays
//   OnTapCollect     -> "payment-box/collect"; its answer closes the scene, a failure leaves
//                       the collect button
//
// Chests of index 5 and above play the Christmas animations (k5-1 .. k5-4). A chest whose
// reward count differs from the scene's displays logs "Rewards amount must be equal 3" and
// shows neither rewards nor the collect button.
//
// Rules: main thread only.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/scenes/SceneController.h"
#include "features/shop/paymentbox/PaymentBoxData.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace platform::device {
class SkeletonAnimation;
}
namespace platform::engine {
class Object;
}
namespace ui {
class DefaultButton;
class FountainAnimation;
}  // namespace ui

namespace features::shop::PaymentBox {

class BoxReward;

class OpenPaymentBoxLayer : public core::scenes::SceneController {
public:
    enum class AnimationStates { Enter = 1, Idle = 2, Open = 3, Show = 4 };
    enum class ButtonScene { HideAll = 0, Collect = 1, Continue = 2 };

    // --- Set in the scene
    platform::engine::Ref<ui::FountainAnimation> fountainAnimation;
    platform::engine::Ref<platform::device::SkeletonAnimation> xmasBoxAnimations;
    platform::engine::Ref<platform::device::SkeletonAnimation> boxAnimations;
    platform::engine::Ref<ui::DefaultButton> collectBtn;
    platform::engine::Ref<ui::DefaultButton> continueBtn;
    platform::engine::Ref<platform::engine::Object> particlesFx;
    platform::engine::Ref<platform::engine::Object> boxBackground;
    std::vector<platform::engine::Ref<BoxReward>> rewards;
    bool playWavyAnimation = true;
    double xVal = 0.1;
    double strength = 0.8;
    double speed = 5;

    static std::string GetNormalBoxAnimationName(int index, AnimationStates state);
    static std::string GetXMasBoxAnimationName(int index, AnimationStates state);

    void OnTapContinue();
    void OnTapCollect();
    void PlayBoxSkeletonAnimation(int index, AnimationStates state, bool loop,
                                  std::function<void()> onComplete);
    void PlayIdleAnimation();
    void PlaySynchronisedAnimations();
    void SetButtonSceneVisibility(ButtonScene scene);

    platform::device::SkeletonAnimation* TargetAnimator() const { return _targetAnimator.Get(); }
    bool IsWavyAnimationPlaying() const { return _isWavyAnimPlayed; }

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void Update() override;

private:
    platform::engine::Routine RevealRewards();
    int TargetIndex() const;

    platform::engine::Ref<platform::device::SkeletonAnimation> _targetAnimator;
    std::optional<BoxData> _targetBox;
    bool _isWavyAnimPlayed = false;
    bool _isBoxOpen = false;
    platform::engine::Subscription _completion;
};

}  // namespace features::shop::PaymentBox
