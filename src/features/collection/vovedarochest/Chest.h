#pragma once
// VovedaroChest::Components::Chest: the chest view of the main scene (namespace
// features::collection::VovedaroChest::Components): the chest's picture by upgrade level, one
// mark per finished task, and its state: the hint while collecting, the cooldown timer with
// the joker-open control while locked, the open control once openable.
//
//   chest.Initialize(ChestSkins::RedChest);   // plays the upgrade once when the feature asks
//   chest.UpdateChest();                      // the state display
//
// While locked a routine writes the remaining time once a second; at zero it raises OnColdDown
// (the scene redraws, which shows the open control without a backend call) and ends.
//
// The closed chest's canvas group starts at alpha 0 (set in the scene) and fades in with its
// first picture.
//
// Rules: main thread only; the routines run on this component.

#include <array>
#include <string>
#include <string_view>

#include "features/collection/vovedarochest/VovedaroChest.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation
namespace platform::ui {
class CanvasGroup;
}
namespace ui {
class DefaultButton;
class ImageFX;
}  // namespace ui

namespace features::collection::VovedaroChest {
class Feature;
}

namespace features::collection::VovedaroChest::Components {

class Chest : public platform::engine::Component {
public:
    static constexpr std::string_view RewardIncreaseActive =
        "fortunachest/joker-increase/ft_btn_increase_active";
    static constexpr std::string_view RewardIncreaseIdle =
        "fortunachest/joker-increase/ft_btn_increase";

    platform::engine::Event<Feature&> OnColdDown;
    platform::engine::Event<> OnTapUpgrade;

    // --- Set in the scene
    platform::engine::Ref<foundation::SkinableImage> chestOpenAnimation;
    platform::engine::Ref<foundation::SkinableImage> staticChestImg;
    platform::engine::Ref<ui::ImageFX> staticChestGlow;
    platform::engine::Ref<foundation::SkinableImage> fortunaBody;
    platform::engine::Ref<foundation::SkinableImage> fortunaLeftWin;
    platform::engine::Ref<foundation::SkinableImage> fortunaRightWin;
    platform::engine::Ref<foundation::SkinableImage> increasedGlow;
    std::array<platform::engine::Ref<platform::engine::Object>, 3> chestIndicators;
    platform::engine::Ref<platform::engine::Object> open;
    platform::engine::Ref<foundation::SkinableText> hint;
    platform::engine::Ref<foundation::SkinableText> timer;
    platform::engine::Ref<platform::engine::Object> premiumTimer;
    platform::engine::Ref<foundation::SkinableText> jokerUnlock;
    platform::engine::Ref<platform::ui::CanvasGroup> optionalComponents;
    platform::engine::Ref<foundation::SkinableImage> jokerIncreaseBtn;
    platform::engine::Ref<ui::DefaultButton> upgradeBtn;
    platform::engine::Ref<platform::ui::CanvasGroup> upgradedChestCg;

    ChestSkins Skin() const { return _skin; }
    void Initialize(ChestSkins skin);
    void SetSkin(ChestSkins skin);
    void Upgrade(ChestSkins skin);
    void UpdateIndicators();
    void UpdateChest();
    void SetHint(int count);
    void JokerIncrease();
    void FadeOptionalData(float opacity, float duration);
    bool ButtonVisibility() const { return _buttonVisibility; }
    void SetButtonVisibility(bool visible);
    // The cooldown routine runs.
    bool TimerRunning() const { return _timerRoutine; }

    // "fortunachest/Chests/<skin>/<file>".
    static std::string SkinAddress(ChestSkins skin, std::string_view file);

protected:
    void OnDestroy() override;

private:
    platform::engine::Routine Cooldown();
    platform::engine::Routine SetSkinLater(ChestSkins skin);
    platform::ui::CanvasGroup* ChestGroup();

    ChestSkins _skin = ChestSkins::NormalChest;
    bool _timerRoutine = false;
    bool _buttonVisibility = true;
    bool _isInitialized = false;
    platform::engine::Subscription _upgradeTap;
};

}  // namespace features::collection::VovedaroChest::Components
