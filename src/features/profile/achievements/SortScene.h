#pragma once
// SortScene: the sort popup "achievements/Scenes/SortScene" (namespace
// features::profile::Achievements): four buttons for Default, Alphabet, Progress and New. It
// opens with the controller's order active; every close writes back the first active of
// Alphabet, Progress, New (else Default) and asks the feature to redraw its lists.
//
// Rules: main thread only.

#include "core/scenes/SceneController.h"
#include "features/profile/achievements/AchievementsDataController.h"
#include "platform/engine/Ref.h"

namespace ui {
class SwapButton;
}

namespace features::profile::Achievements {

class SortScene : public core::scenes::SceneController {
public:
    using UiSortTypes = AchievementsDataController::UiSortTypes;

    // --- Set in the scene
    platform::engine::Ref<ui::SwapButton> defaultButton;
    platform::engine::Ref<ui::SwapButton> alphabetButton;
    platform::engine::Ref<ui::SwapButton> progressButton;
    platform::engine::Ref<ui::SwapButton> newButton;

    void SaveData();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnRequestCloseScene() override;
};

}  // namespace features::profile::Achievements
