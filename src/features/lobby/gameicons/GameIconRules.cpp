#include "features/lobby/gameicons/GameIconRules.h"

#include "core/data/Game.h"
#include "core/feature/FeatureServices.h"
#include "features/progression/loyalty/LoyaltyFeature.h"

namespace features::lobby::GameIcons {

bool MayPlay(const core::data::Data::Game& game) {
    auto* loyalty = progression::Loyalty::Feature::Instance();
    const int tier = loyalty ? loyalty->Level() : 0;
    return core::feature::internal::PlayerLevel() >= game.UnlockLevel() &&
           tier >= game.UnlockGroup();
}

}  // namespace features::lobby::GameIcons
