#pragma once
// The level roadmap's compiled-in content (namespace features::progression::LevelRoadmap):
// the overlay "levelroadmap/scenes/LevelRoadMap" with its node, token and card templates, and
// the feature-bar teaser "levelroadmap/teaser/Feature Teaser".

#include <string>
#include <vector>

namespace features::progression::LevelRoadmap {

void RegisterLevelRoadmapContent(std::vector<std::string> skinLabels);

}  // namespace features::progression::LevelRoadmap
