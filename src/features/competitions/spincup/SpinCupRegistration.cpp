// The spin cup: the event under the root object, its teasers, ranking and rules in both theme
// folders, and its player-view line. Its log channel "event_spincup" is the competitions'
// shared one.

#include "core/feature/FeatureRegistry.h"
#include "features/competitions/spincup/SpinCupContent.h"
#include "features/competitions/spincup/SpinCupEvent.h"
#include "features/competitions/spincup/SpinCupLine.h"

CASINO_FEATURE_REGISTRATION(competitions, spincup) {
    namespace SpinCup = features::competitions::SpinCup;
    registration.AddComponent<SpinCup::Event>("SpinCup", "spin-cup", 235);
    registration.AddContent(&SpinCup::RegisterSpinCupContent);
    registration.AddPlayerLine<SpinCup::SpinCupLine>();
}
