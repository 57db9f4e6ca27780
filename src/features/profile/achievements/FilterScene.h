#pragma once
// FilterScene: the filter popup "achievements/Scenes/FilterScene" (namespace
// features::profile::Achievements): four switches with the counts of the list shown last. A
// switch whose count is 0 is greyed and cannot change. Every close writes the four states back
// (SetFilter each, raising FilterUpdate four times) and asks the feature to redraw its lists.
//
// Rules: main thread only.

#include <array>

#include "core/scenes/SceneController.h"
#include "features/profile/achievements/AchievementsDataController.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableText;
}
namespace ui {
class SwapButton;
}

namespace features::profile::Achievements {

class FilterScene : public core::scenes::SceneController {
public:
    using UiFilterTypes = AchievementsDataController::UiFilterTypes;
    struct Switch {
        platform::engine::Ref<ui::SwapButton> button;
        platform::engine::Ref<foundation::SkinableText> amountText;
        platform::engine::Ref<foundation::SkinableText> titleText;
    };
    // In the order NotStarted, InProgress, AvailableRewards, Unlocked.
    static constexpr std::array<UiFilterTypes, 4> Filters = {
        UiFilterTypes::NotStarted, UiFilterTypes::InProgress, UiFilterTypes::AvailableRewards,
        UiFilterTypes::Unlocked};

    // --- Set in the scene: notStarted, inProgress, rewardAvailable, unlocked
    std::array<Switch, 4> switches;

    void SaveData();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnRequestCloseScene() override;
};

}  // namespace features::profile::Achievements
