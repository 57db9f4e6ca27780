// The free and special spins per game.

#include "core/feature/FeatureRegistry.h"
#include "features/progression/specialspins/SpecialSpinsContent.h"
#include "features/progression/specialspins/SpecialSpinsFeature.h"

CASINO_FEATURE_REGISTRATION(progression, specialspins) {
    registration.AddComponent<features::progression::SpecialSpins::Feature>("SpecialSpins",
                                                                            "special-spins", 110);
    registration.AddContent([](const core::feature::ContentContext&) {
        features::progression::SpecialSpins::RegisterSpecialSpinsContent();
    });
}
