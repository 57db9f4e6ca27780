// The play scene that shows a game page.

#include "core/feature/FeatureRegistry.h"
#include "features/lobby/play/GamePageLine.h"
#include "features/lobby/play/PlaySceneContent.h"

CASINO_FEATURE_REGISTRATION(lobby, play) {
    registration.AddContent(&features::lobby::RegisterPlaySceneContent);
    registration.AddPlayerLine<features::lobby::GamePageLine>();
}
