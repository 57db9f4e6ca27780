/*
 * Shows the plate for one rank and remembers that rank until Clear hides the plate.
 */
#include "features/competitions/highrollerduel/GameResult.h"

#include <string>

#include "core/l10n/CoreExtensionMethods.h"
#include "foundation/assets/SkinableImage.h"
#include "platform/engine/Object.h"

namespace features::competitions::HighrollerDuel {

void GameResult::PlayAnimations(std::int32_t rank) {
    _shown = rank;
    if (auto* image = rankImage.Get()) {
        // The rank is appended as it is, so each rank shown needs a picture whose name ends in
        // that number.
        image->SetAddress(std::string(RankAddress) + std::to_string(rank));
    }
    GetObject().SetActive(true);
    core::l10n::CoreExtensionMethods::PlayChildrenAnimations(GetObject(), "", false);
}

void GameResult::Clear() {
    _shown = -1;
    GetObject().SetActive(false);
}

}  // namespace features::competitions::HighrollerDuel
