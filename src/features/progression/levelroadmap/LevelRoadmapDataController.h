#pragma once
// LevelRoadmapDataController: the roadmap's data and its two calls (namespace
// features::progression::LevelRoadmap), owned by the feature.
//
//   controller.RequestGet();              // GetDataReceived once the answer is applied
//   controller.IsMilestoneLevel();        // the player's level is a milestone
//   controller.RequestCollect(15);        // CollectDataReceived(15)
//
// State: GetData (the last get answer's data) and Milestones (level -> milestone, rebuilt
// from each answer that carries milestones; an answer without them keeps the previous map)
// are absent until a get answer arrived; CollectData is the last collect answer's data. A
// failed call changes nothing and raises nothing. A get answer's milestones without items are
// skipped with a warning; a repeated level keeps its first milestone.
//
// Rules: main thread only; the calls complete on the main thread.

#include <cstdint>
#include <optional>

#include "features/progression/levelroadmap/LevelRoadmapData.h"
#include "platform/engine/Event.h"
#include "platform/engine/WeakFactory.h"

namespace features::progression::LevelRoadmap {

class LevelRoadmapDataController {
public:
    platform::engine::Event<> GetDataReceived;
    platform::engine::Event<std::int32_t> CollectDataReceived;

    const std::optional<GetData>& Data() const { return _getData; }
    const std::optional<MilestoneMap>& Milestones() const { return _milestones; }
    const std::optional<CollectData>& LastCollect() const { return _collectData; }

    void RequestGet();
    void RequestCollect(std::int32_t milestoneLevel);

    // The player's level (the data manager's) is in the map; false with a warning without map.
    bool IsMilestoneLevel() const;
    // The highest level of the map (0 for an empty one); 0 with a warning without map.
    std::int32_t LastMilestoneLevel() const;
    // A get answer arrived and counts milestones above 0.
    bool IsRoadmapActive() const { return _getData && _getData->CountMilestones > 0; }

    // What the two answers do.
    void OnSuccessGet(const GetResponse& answer);
    void OnSuccessCollect(const CollectResponse& answer);

private:
    std::optional<GetData> _getData;
    std::optional<MilestoneMap> _milestones;
    std::optional<CollectData> _collectData;
    platform::engine::WeakFactory<LevelRoadmapDataController> _weak{this};
};

}  // namespace features::progression::LevelRoadmap
