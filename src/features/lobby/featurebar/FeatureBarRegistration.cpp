// The feature bar: the feature and its bar.

#include "core/feature/FeatureRegistry.h"
#include "features/lobby/featurebar/FeatureBarContent.h"
#include "features/lobby/featurebar/FeatureBarFeature.h"
#include "features/lobby/featurebar/FeatureBarLine.h"

// Hands the registration the feature under the name "FeatureBar", the function that registers the
// bar's content, and the player line that reports which teasers the open bar shows.
CASINO_FEATURE_REGISTRATION(lobby, featurebar) {
    registration.AddComponent<features::lobby::FeatureBar::Feature>("FeatureBar", "featurebar",
                                                                    260);
    registration.AddContent(&features::lobby::RegisterFeatureBarContent);
    registration.AddPlayerLine<features::lobby::FeatureBarLine>();
}
