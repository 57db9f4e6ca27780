// The rudevav info popups.

#include "core/feature/FeatureRegistry.h"
#include "features/lobby/rudevavinfo/RudevavInfoContent.h"

// Adds the overlay's content function, by address, to the lobby feature's registration.
CASINO_FEATURE_REGISTRATION(lobby, rudevavinfo) {
    registration.AddContent(&features::lobby::RudevavInfo::RegisterRudevavInfoContent);
}
