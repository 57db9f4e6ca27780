#pragma once
// AchievementShopHelpPopupScene: the gem shop's help popup
// "achievements/Scenes/AchievementShopHelpPopupScene" (namespace
// features::profile::Achievements); its title greets the player by name ("username").
//
// Rules: main thread only.

#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"

namespace ui {
class LocalizedText;
}

namespace features::profile::Achievements {

class AchievementShopHelpPopupScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    platform::engine::Ref<ui::LocalizedText> titleText;

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
};

}  // namespace features::profile::Achievements
