/*
 * Fills the reward view of spins from one reward: the serialized record picks the game and the
 * picture, the amount gives the label. Each part is filled on its own, so a template may leave one
 * out.
 */
#include "features/progression/specialspins/SpecialSpinRewardPrefab.h"

#include "core/l10n/CoreExtensionMethods.h"
#include "features/lobby/gameicons/SimpleGameIcon.h"
#include "features/progression/specialspins/SpecialSpinsData.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"

namespace features::progression::SpecialSpins {

void SpecialSpinRewardPrefab::SetReward(const Reward& reward) {
    const auto& record = reward.SerializedReward();
    if (gameIcon && record) {
        gameIcon->SetGame(core::l10n::CoreExtensionMethods::ToGame(record->SubType));
    }
    if (rewardIcon) {
        // Theme is where Feature::HandleReward puts the variant; without a record the free spins
        // picture is used.
        const bool special = record && record->Theme == SpecialSpinsName;
        rewardIcon->SetAddress(special ? "rewards/special-spins" : "rewards/freespins");
    }
    if (amountLabel) {
        amountLabel->SetText("x" + core::l10n::CoreExtensionMethods::ToChipString(reward.Amount()));
    }
}

}  // namespace features::progression::SpecialSpins
