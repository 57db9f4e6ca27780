/*
 * Binds the records' fields to the names used in the JSON answers and derives two things from a
 * received milestone list: a map by level and the length of the road. The map leaves some
 * milestones out, while the length counts the last one whatever its items are.
 */
#include "features/progression/levelroadmap/LevelRoadmapData.h"

#include <set>

namespace features::progression::LevelRoadmap {

void Item::Map(foundation::json::Mapper<Item>& m) {
    m.Field("Name", &Item::Name);
    m.Field("Slug", &Item::Slug);
    m.Field("Description", &Item::Description);
    m.Field("Rewards", &Item::Rewards);
    m.Field("Collected", &Item::Collected);
}

void Milestone::Map(foundation::json::Mapper<Milestone>& m) {
    m.Field("Level", &Milestone::Level);
    m.Field("Items", &Milestone::Items);
}

void GetData::Map(foundation::json::Mapper<GetData>& m) {
    m.Field("Milestones", &GetData::Milestones);
    m.Field("CountMilestones", &GetData::CountMilestones);
    m.Field("OpenRewards", &GetData::OpenRewards);
    m.Field("UserLevel", &GetData::UserLevel);
}

void GetResponse::Map(foundation::json::Mapper<GetResponse>& m) {
    m.Field("Data", &GetResponse::Data);
}

void CollectData::Map(foundation::json::Mapper<CollectData>& m) {
    m.Field("Milestones", &CollectData::Milestones);
}

void CollectResponse::Map(foundation::json::Mapper<CollectResponse>& m) {
    m.Field("Data", &CollectResponse::Data);
}

BuiltMilestones BuildMilestoneMap(const std::vector<Milestone>& milestones) {
    BuiltMilestones built;
    std::set<std::int32_t> seen;
    for (const auto& milestone : milestones) {
        // Tested first because front() needs at least one item. Such a milestone does not mark its
        // level as seen, so a later one of the same level with items can still enter the map.
        if (milestone.Items.empty()) {
            built.empty.push_back(milestone.Level);
            continue;
        }
        // A repeated level keeps its first milestone, an "idle-slot" one too.
        if (seen.insert(milestone.Level).second && milestone.Items.front().Slug != IdleSlotSlug) {
            built.map.emplace(milestone.Level, milestone);
        }
    }
    return built;
}

std::int32_t RoadLength(const GetData& data) {
    // Takes the last entry in received order, not the highest level: levels 5, 20, 15 give 15.
    return data.Milestones && !data.Milestones->empty() ? data.Milestones->back().Level : 0;
}

}  // namespace features::progression::LevelRoadmap
