/*
 * Fills the player's e-mail address into the description when the overlay opens; without a label
 * or running data the description stays as it is.
 */
#include "screens/account/EmailPendingScene.h"

#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "ui/LocalizedText.h"

namespace screens::account {

void EmailPendingScene::Initialize(const core::scenes::SceneParameter&) {
    const auto* data = core::data::DataManager::Running();
    if (auto* label = description.Get(); label && data) {
        label->AddReplacement("email", data->User().Email());
    }
}

}  // namespace screens::account
