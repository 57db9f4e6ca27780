/*
 * Gives the help popup's title the player's name as the "username" replacement when the scene
 * initializes; without a title or a running data manager it adds no replacement.
 */
#include "features/profile/achievements/AchievementShopHelpPopupScene.h"

#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "ui/LocalizedText.h"

namespace features::profile::Achievements {

void AchievementShopHelpPopupScene::Initialize(const core::scenes::SceneParameter& /*parameter*/) {
    auto* data = core::data::DataManager::Running();
    if (auto* title = titleText.Get(); title && data) {
        title->AddReplacement("username", data->User().UserName());
    }
}

}  // namespace features::profile::Achievements
