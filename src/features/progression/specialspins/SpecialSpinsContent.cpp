#include "features/progression/specialspins/SpecialSpinsContent.h"

#include <string>

#include "features/lobby/gameicons/GameIconRegistry.h"
#include "features/progression/specialspins/SpecialSpinsFeature.h"

namespace features::progression::SpecialSpins {

void RegisterSpecialSpinsContent() {
    lobby::GameIcons::GameIconRegistry::RegisterOverlay(
        "specialspins", 20, std::string(GameIconOverlayAddress),
        [](const auto& game, lobby::GameIcons::IconShape) {
            auto* spins = Feature::Instance();
            return spins && spins->GameHasSpecialSpins(game);
        });
}

}  // namespace features::progression::SpecialSpins
