#include "features/progression/specialspins/SpecialSpinsFeature.h"

namespace features::progression::SpecialSpins {

bool Feature::GameHasSpecialSpins(const core::data::Data::Game&) const {
    // No spins are known before the player's spins are loaded.
    return false;
}

platform::engine::Task<void> Feature::InitializeAsync() {
    return platform::engine::Task<void>::Completed();
}

}  // namespace features::progression::SpecialSpins
