#pragma once
// VovedaroChest::Components::OpenSequence: the chest's opening in six timed steps (namespace
// features::collection::VovedaroChest::Components): the closed chest and the optional parts
// fade out while the screen darkens; the upgrade panel closes, or the scene's hide animations
// play one after another; the chest's opening frames play with the inner glow pulsing; the
// figure shows; the rewards appear one by one (each reported to the feature's line) and the
// collect button becomes interactable; two seconds later the collect prompt shows.
//
//   sequence.Play(feature.Rewards());
//
// Rules: main thread only; the routine runs on this component and ends with it.

#include <vector>

#include "core/data/RewardHelper.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace foundation {
class SpriteSheetAnimator;
}
namespace platform::tween {
class TweenAnimation;
}
namespace platform::ui {
class CanvasGroup;
}
namespace ui {
class DefaultButton;
class RewardSpawner;
}  // namespace ui

namespace features::collection::VovedaroChest::Components {

class UpgradeChest;

class OpenSequence : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::engine::Ref<platform::ui::CanvasGroup> staticChest;
    platform::engine::Ref<platform::ui::CanvasGroup> glowInside;
    platform::engine::Ref<platform::ui::CanvasGroup> header;
    platform::engine::Ref<foundation::SpriteSheetAnimator> animatedChest;
    platform::engine::Ref<platform::ui::CanvasGroup> fadeToBlack;
    platform::engine::Ref<platform::ui::CanvasGroup> optionalComponents;
    platform::engine::Ref<platform::engine::Object> outerGlow;
    platform::engine::Ref<platform::engine::Object> chestShine;
    platform::engine::Ref<platform::engine::Object> indicators;
    platform::engine::Ref<platform::engine::Object> fortuna;
    platform::engine::Ref<platform::engine::Object> collectPrompt;
    platform::engine::Ref<ui::RewardSpawner> rewardSpawner;
    platform::engine::Ref<ui::DefaultButton> collectButton;
    std::vector<platform::engine::Ref<platform::tween::TweenAnimation>> hideAnimations;
    platform::engine::Ref<UpgradeChest> upgradeChest;
    std::vector<platform::engine::Ref<platform::engine::Object>> objectsToHide;

    void Play(std::vector<core::data::RewardHelper::Reward> rewards);
    void ShowInvisibleObjects();
    // The step the routine has reached (0 before Play, 6 at its end).
    int Step() const { return _step; }

private:
    platform::engine::Routine Sequence(std::vector<core::data::RewardHelper::Reward> rewards);

    int _step = 0;
};

}  // namespace features::collection::VovedaroChest::Components
