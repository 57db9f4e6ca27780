#pragma once
// The level roadmap's backend calls (namespace features::progression::LevelRoadmap), each with
// the session, resent on a bad connection, no error shown:
//
//   "road-to-vegas/get"       no body               GetResponse
//   "road-to-vegas/collect"   {"milestoneLevel"}    CollectResponse
//
// The data controller applies the answers.
//
// Rules: main thread only; one call per object.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/network/transport/GenericRequest.h"
#include "features/progression/levelroadmap/LevelRoadmapData.h"

namespace features::progression::LevelRoadmap {

class GetRequest : public core::network::GenericRequest<GetResponse> {
public:
    static constexpr std::string_view Path = "road-to-vegas/get";
    GetRequest() : GenericRequest(std::string(Path), true, true, false) {}
};

class CollectRequest : public core::network::GenericRequest<CollectResponse> {
public:
    static constexpr std::string_view Path = "road-to-vegas/collect";
    explicit CollectRequest(std::int32_t milestoneLevel);
};

}  // namespace features::progression::LevelRoadmap
