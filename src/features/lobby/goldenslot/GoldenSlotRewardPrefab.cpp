/*
 * Shows the game a golden-slot reward belongs to, by resolving the reward's SubType as a game
 * slug. Without an icon or a serialized record the template stays as it is.
 */
#include "features/lobby/goldenslot/GoldenSlotRewardPrefab.h"

#include "core/l10n/CoreExtensionMethods.h"
#include "features/lobby/gameicons/SimpleGameIcon.h"

namespace features::lobby::GoldenSlot {

void GoldenSlotRewardPrefab::SetReward(const Reward& reward) {
    const auto& record = reward.SerializedReward();
    if (!gameIcon || !record) {
        return;
    }
    gameIcon->SetGame(core::l10n::CoreExtensionMethods::ToGame(record->SubType));
}

}  // namespace features::lobby::GoldenSlot
