// The favourites: the feature and its scenes.

#include "core/feature/FeatureRegistry.h"
#include "features/lobby/favorites/FavoritesContent.h"
#include "features/lobby/favorites/FavoritesFeature.h"

// Registers the favourites feature as a component and, separately, the function that registers its
// popup scene and hold action.
CASINO_FEATURE_REGISTRATION(lobby, favorites) {
    registration.AddComponent<features::lobby::Favorites::Feature>("Favorites", "favorites", 200);
    registration.AddContent(&features::lobby::Favorites::RegisterFavoritesContent);
}
