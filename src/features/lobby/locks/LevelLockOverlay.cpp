/*
 * Decides whether a lobby tile is locked by player level and opens the explaining popup on a tap.
 * Initialize reads the game's threshold and subscribes to the player data; both the first check
 * and later updates go through Apply, which sets the flag, the click blocking and the cover
 * together.
 */
#include "features/lobby/locks/LevelLockOverlay.h"

#include <string>

#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "core/data/UserData.h"
#include "core/feature/FeatureServices.h"
#include "core/scenes/ScenesManager.h"
#include "features/lobby/gameicons/GameIcon.h"
#include "foundation/SceneParameter.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"

namespace features::lobby {

void LevelLockOverlay::Initialize(GameIcons::GameIcon& parentGameIcon) {
    const auto& game = parentGameIcon.Game();
    _unlockLevel = game ? game->UnlockLevel() : 0;
    if (levelLock) {
        levelLock->SetText(std::to_string(_unlockLevel));
    }
    if (auto* data = core::data::DataManager::Running()) {
        _userUpdated = data->User().Updated.SubscribeScoped(
            [this](core::data::Data::UserData& user) { UserUpdated(user); });
        // Sets the state for the present level at once instead of waiting for the next update.
        UserUpdated(data->User());
    } else {
        Apply(core::feature::internal::PlayerLevel());
    }
}

void LevelLockOverlay::UserUpdated(const core::data::Data::UserData& user) {
    Apply(user.Level());
}

void LevelLockOverlay::Apply(int playerLevel) {
    // The threshold itself is enough: for unlock level 20, a player at 19 is locked and one at 20
    // is not.
    _contentLocked = playerLevel < _unlockLevel;
    SetBlocksDefaultClickBehaviour(_contentLocked);
    if (lockContent) {
        lockContent->SetActive(_contentLocked);
    }
}

void LevelLockOverlay::OnGameIconClicked() {
    auto* tile = OwningGameIcon();
    auto* scenes = core::scenes::ScenesManager::Running();
    if (!_contentLocked || !tile || !tile->Game() || !scenes) {
        return;
    }
    foundation::SceneParameter parameters("game", tile->Game());
    parameters.Add("minLevel", _unlockLevel);
    scenes->ShowPopupScene(std::string(PopupAddress), std::move(parameters));
}

void LevelLockOverlay::OnDestroy() {
    // The handler captures a raw this, so it must not outlive the overlay.
    _userUpdated.Reset();
    GameIconOverlayBase::OnDestroy();
}

}  // namespace features::lobby
