// The level roadmap: the feature with its road of milestones, its scene and teaser, its player
// line and log channel.

#include "core/feature/FeatureRegistry.h"
#include "features/progression/levelroadmap/LevelRoadmapContent.h"
#include "features/progression/levelroadmap/LevelRoadmapFeature.h"
#include "features/progression/levelroadmap/LevelRoadmapLine.h"
#include "features/progression/levelroadmap/LevelRoadmapLogChannel.h"

CASINO_FEATURE_REGISTRATION(progression, levelroadmap) {
    namespace LevelRoadmap = features::progression::LevelRoadmap;
    registration.AddComponent<LevelRoadmap::Feature>("LevelRoadmap", "road-to-vegas", 140);
    registration.AddContent(&LevelRoadmap::RegisterLevelRoadmapContent);
    registration.AddPlayerLine<LevelRoadmap::LevelRoadmapLine>();
    registration.AddLogChannel(LevelRoadmap::LogChannelName);
}
