#include "features/leagues/rudevavjourney/JourneyRequests.h"

#include <array>

#include "features/leagues/rudevavjourney/RudevavJourneyFeature.h"

namespace features::leagues::RudevavJourney {

namespace {

using foundation::json::Value;

void Apply(const StatusResponse& response) {
    if (auto* feature = Feature::Instance(); feature && response.Data) {
        feature->SetStatusData(response);
    }
}

}  // namespace

GetMapsResponse::SelectableMap::MapStatus GetMapsResponse::SelectableMap::StatusValue() const {
    if (Status.GetType() == Value::Type::Integer) {
        const auto number = Status.AsInt64();
        return number >= 0 && number <= 3 ? static_cast<MapStatus>(number) : MapStatus::Playable;
    }
    static constexpr std::array<std::string_view, 4> Names = {"playable", "buyable", "current",
                                                              "blocked"};
    if (Status.IsString()) {
        std::string lower = Status.AsString();
        for (auto& c : lower) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        for (std::size_t i = 0; i < Names.size(); ++i) {
            if (lower == Names[i]) {
                return static_cast<MapStatus>(i);
            }
        }
    }
    return MapStatus::Playable;
}

StatusRequest::StatusRequest()
    : GenericRequest(std::string(ApiEndpoints::JourneyGet), true, true, false) {}

void StatusRequest::HandleResponse(StatusResponse& response) {
    Apply(response);
}

GetMapsRequest::GetMapsRequest()
    : GenericRequest(std::string(ApiEndpoints::JourneyMapSelectorGet), true, true, false) {}

SelectMapRequest::SelectMapRequest(const std::string& map, std::int32_t price)
    : GenericRequest(std::string(ApiEndpoints::JourneyMapSelectorSelect), true, true, false) {
    AddField("map", Value(map));
    AddField("price", Value(std::int64_t{price}));
}

GetPurchaseMapDataRequest::GetPurchaseMapDataRequest(const std::string& map)
    : GenericRequest(std::string(Path), true, true, false) {
    AddField("map", Value(map));
}

GetNodeTasksRequest::GetNodeTasksRequest(std::int32_t node)
    : GenericRequest(std::string(ApiEndpoints::JourneyNodeTasksGet), true, true, false) {
    AddField("slug", Value(std::int64_t{node}));
}

NodeTaskFinishRequest::NodeTaskFinishRequest(std::int32_t node, std::int32_t taskId)
    : GenericRequest(std::string(ApiEndpoints::JourneyNodeTaskFinished), true, true, false) {
    AddField("slug", Value(std::int64_t{node}));
    AddField("taskId", Value(std::int64_t{taskId}));
}

TaskCollectRequest::TaskCollectRequest(std::int32_t node, std::int32_t taskId)
    : GenericRequest(std::string(ApiEndpoints::JourneyNodeTaskCollect), true, true, false) {
    AddField("slug", Value(std::int64_t{node}));
    AddField("taskId", Value(std::int64_t{taskId}));
}

void TaskCollectRequest::HandleResponse(StatusResponse& response) {
    Apply(response);
}

NodeCollectRequest::NodeCollectRequest(std::int32_t node)
    : GenericRequest(std::string(ApiEndpoints::JourneyNodeRewardCollect), true, true, false) {
    AddField("slug", Value(std::int64_t{node}));
}

}  // namespace features::leagues::RudevavJourney
