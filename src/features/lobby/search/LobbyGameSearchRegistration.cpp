// The lobby's game search.

#include "core/feature/FeatureRegistry.h"
#include "features/lobby/search/LobbyGameSearchContent.h"
#include "features/lobby/search/SearchLine.h"

// Enters the search's content and its SearchLine with the feature registry, under the lobby's
// name.
CASINO_FEATURE_REGISTRATION(lobby, search) {
    registration.AddContent(&features::lobby::RegisterLobbyGameSearchContent);
    registration.AddPlayerLine<features::lobby::SearchLine>();
}
