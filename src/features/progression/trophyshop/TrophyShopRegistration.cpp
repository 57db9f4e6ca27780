// The trophy shop: the feature that keeps the trophy and achievement-gem balances.

#include "core/feature/FeatureRegistry.h"
#include "features/progression/trophyshop/TrophyShopFeature.h"

CASINO_FEATURE_REGISTRATION(progression, trophyshop) {
    namespace TrophyShop = features::progression::TrophyShop;
    registration.AddComponent<TrophyShop::Feature>("TrophyShop", "trophy-shop", 120);
}
