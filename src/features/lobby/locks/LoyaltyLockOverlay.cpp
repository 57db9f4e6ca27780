/*
 * Locks a lobby tile by loyalty tier and opens the matching popup on a tap. Initialize takes the
 * required tier from the game, sets its icon and follows the loyalty feature; the first check and
 * later updates meet in Apply, which keeps flag, click blocking and cover in step.
 */
#include "features/lobby/locks/LoyaltyLockOverlay.h"

#include <string>

#include "core/data/Game.h"
#include "core/scenes/ScenesManager.h"
#include "features/lobby/gameicons/GameIcon.h"
#include "features/progression/loyalty/LoyaltyFeature.h"
#include "foundation/SceneParameter.h"
#include "foundation/assets/SkinableImage.h"
#include "platform/engine/Object.h"

namespace features::lobby {

using progression::Loyalty::Feature;

void LoyaltyLockOverlay::Initialize(GameIcons::GameIcon& parentGameIcon) {
    const auto& game = parentGameIcon.Game();
    _unlockGroup = game ? game->UnlockGroup() : 0;
    if (loyaltyIcon) {
        // Shows the tier the game requires, not the player's, so it is set once and updates leave
        // it alone.
        loyaltyIcon->SetAddress(Feature::GetLoyaltyLevelIconAddress(_unlockGroup));
    }
    if (auto* loyalty = Feature::Instance()) {
        _loyaltyUpdated = loyalty->Updated.SubscribeScoped(
            [this](Feature& updated) { LoyaltyDataUpdated(updated); });
        LoyaltyDataUpdated(*loyalty);
    } else {
        Apply(0);
    }
}

void LoyaltyLockOverlay::LoyaltyDataUpdated(const Feature& loyalty) {
    Apply(loyalty.Level());
}

void LoyaltyLockOverlay::Apply(int tier) {
    // Reaching the tier is enough: for group 3, tier 2 is locked and tier 3 is open.
    _contentLocked = tier < _unlockGroup;
    SetBlocksDefaultClickBehaviour(_contentLocked);
    if (lockContent) {
        lockContent->SetActive(_contentLocked);
    }
}

void LoyaltyLockOverlay::OnGameIconClicked() {
    auto* tile = OwningGameIcon();
    auto* scenes = core::scenes::ScenesManager::Running();
    if (!_contentLocked || !tile || !tile->Game() || !scenes) {
        return;
    }
    foundation::SceneParameter parameters("game", tile->Game());
    // The tier travels under "minLevel" because LockedGameScene reads that key for both kinds of
    // lock.
    parameters.Add("minLevel", _unlockGroup);
    scenes->ShowPopupScene(std::string(PopupAddress), std::move(parameters));
}

void LoyaltyLockOverlay::OnDestroy() {
    // Ends the updates before the base tears down, as the handler holds a raw this.
    _loyaltyUpdated.Reset();
    GameIconOverlayBase::OnDestroy();
}

}  // namespace features::lobby
