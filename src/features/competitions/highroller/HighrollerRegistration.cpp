// The high-roller status.

#include "core/feature/FeatureRegistry.h"
#include "features/competitions/highroller/HighrollerFeature.h"

CASINO_FEATURE_REGISTRATION(competitions, highroller) {
    registration.AddComponent<features::competitions::Highroller::Feature>("Highroller",
                                                                           "highroller", 220);
}
