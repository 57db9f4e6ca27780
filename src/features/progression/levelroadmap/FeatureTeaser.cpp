/*
 * Passes a tap on the teaser to the feature's instance, and does nothing while there is none.
 */
#include "features/progression/levelroadmap/FeatureTeaser.h"

#include "features/progression/levelroadmap/LevelRoadmapFeature.h"

namespace features::progression::LevelRoadmap::Teasers {

void FeatureTeaser::OpenRoadmap() {
    if (auto* feature = Feature::Instance()) {
        feature->OpenRoadmap();
    }
}

}  // namespace features::progression::LevelRoadmap::Teasers
