/*
 * Joins the two play conditions: a player at exactly the unlock level passes, and below it the
 * registered rules are not asked.
 */
#include "features/lobby/gameicons/GameIconRules.h"

#include "core/data/Game.h"
#include "core/feature/FeatureServices.h"
#include "features/lobby/gameicons/GameIconRegistry.h"

namespace features::lobby::GameIcons {

bool MayPlay(const core::data::Data::Game& game) {
    return core::feature::internal::PlayerLevel() >= game.UnlockLevel() &&
           GameIconRegistry::AllowsPlay(game);
}

}  // namespace features::lobby::GameIcons
