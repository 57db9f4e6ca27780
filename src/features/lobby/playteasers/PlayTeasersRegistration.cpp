// The play scene's teasers.

#include "core/feature/FeatureRegistry.h"
#include "features/lobby/playteasers/PlayTeasersContent.h"

// Adds the play teasers' templates to the lobby's content through the feature registry.
CASINO_FEATURE_REGISTRATION(lobby, playteasers) {
    registration.AddContent(&features::lobby::RegisterPlayTeasersContent);
}
