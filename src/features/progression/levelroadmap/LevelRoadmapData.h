#pragma once
// The level roadmap's records (namespace features::progression::LevelRoadmap): the milestones
// of "road-to-vegas/get" (GetResponse) and the collected one of "road-to-vegas/collect"
// (CollectResponse), read by member name in any case.
//
//   auto built = BuildMilestoneMap(*answer.Data->Milestones);   // level -> milestone
//   built.map.contains(15);                                     // a milestone level
//   RoadLength(*answer.Data);                                   // the last level drawn
//
// The map leaves out "idle-slot" milestones (the road keeps their level, drawn as a dot),
// keeps the first of milestones that repeat a level and skips those without items (listed
// in `empty` for the caller's warning).
//
// Rules: plain values; main thread only.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/SerializedReward.h"
#include "core/network/transport/MapiResponse.h"
#include "foundation/json/JsonMapping.h"

namespace features::progression::LevelRoadmap {

inline constexpr std::string_view IdleSlotSlug = "idle-slot";
inline constexpr std::string_view FinalSlug = "fabulous-las-vegas";

struct Item {
    std::string Name;
    std::string Slug;
    std::string Description;
    std::optional<std::vector<core::data::SerializedReward>> Rewards;
    bool Collected = false;

    bool HasRewards() const { return Rewards && !Rewards->empty(); }

    static void Map(foundation::json::Mapper<Item>& m);
};

struct Milestone {
    std::int32_t Level = 0;
    std::vector<Item> Items;

    static void Map(foundation::json::Mapper<Milestone>& m);
};

struct GetData {
    std::optional<std::vector<Milestone>> Milestones;
    std::int32_t CountMilestones = 0;
    bool OpenRewards = false;
    std::int32_t UserLevel = 0;

    static void Map(foundation::json::Mapper<GetData>& m);
};

struct GetResponse : core::network::BaseResponse {
    std::optional<GetData> Data;

    static void Map(foundation::json::Mapper<GetResponse>& m);
};

struct CollectData {
    std::vector<Milestone> Milestones;

    static void Map(foundation::json::Mapper<CollectData>& m);
};

struct CollectResponse : core::network::BaseResponse {
    std::optional<CollectData> Data;

    static void Map(foundation::json::Mapper<CollectResponse>& m);
};

using MilestoneMap = std::map<std::int32_t, Milestone>;

struct BuiltMilestones {
    MilestoneMap map;
    // The levels of milestones without items, left out.
    std::vector<std::int32_t> empty;
};

BuiltMilestones BuildMilestoneMap(const std::vector<Milestone>& milestones);

// The level of the last milestone as received ("idle-slot" ones included); 0 without any.
std::int32_t RoadLength(const GetData& data);

}  // namespace features::progression::LevelRoadmap
