#pragma once
// SpecialSpins::Feature: the player's free spins and special spins per game (namespace
// features::progression::SpecialSpins). For now it answers only what the game tiles ask:
// whether a game has open spins, which is never the case until the player's spins arrive with
// the rest of the feature.
//
//   if (auto* spins = SpecialSpins::Feature::Instance(); spins && spins->GameHasSpecialSpins(game))
//
// Rules: main thread only.

#include "core/feature/BaseFeature.h"
#include "platform/engine/Task.h"

namespace core::data::Data {
class Game;
}

namespace features::progression::SpecialSpins {

class Feature : public core::feature::BaseFeature<Feature> {
public:
    // The player has open free spins or open special spins for the game.
    bool GameHasSpecialSpins(const core::data::Data::Game& game) const;

protected:
    platform::engine::Task<void> InitializeAsync() override;
};

}  // namespace features::progression::SpecialSpins
