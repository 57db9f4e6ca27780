/*
 * Builds the collect call's body, with the milestone level widened to 64 bits for the JSON value.
 */
#include "features/progression/levelroadmap/LevelRoadmapRequests.h"

#include "foundation/json/JsonValue.h"

namespace features::progression::LevelRoadmap {

CollectRequest::CollectRequest(std::int32_t milestoneLevel)
    : GenericRequest(std::string(Path), true, true, false) {
    AddField("milestoneLevel", foundation::json::Value(static_cast<std::int64_t>(milestoneLevel)));
}

}  // namespace features::progression::LevelRoadmap
