// The loyalty tiers.

#include "core/feature/FeatureRegistry.h"
#include "features/progression/loyalty/LoyaltyFeature.h"

CASINO_FEATURE_REGISTRATION(progression, loyalty) {
    registration.AddComponent<features::progression::Loyalty::Feature>("Loyalty", "loyalty", 100);
}
