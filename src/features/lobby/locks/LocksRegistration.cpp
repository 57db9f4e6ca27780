// The lock overlays of the lobby's tiles.

#include "core/feature/FeatureRegistry.h"
#include "features/lobby/locks/LockedTilesLine.h"
#include "features/lobby/locks/LocksContent.h"

CASINO_FEATURE_REGISTRATION(lobby, locks) {
    registration.AddContent(&features::lobby::RegisterLocksContent);
    registration.AddPlayerLine<features::lobby::LockedTilesLine>();
}
