#pragma once
// The football event's calls (namespace features::minigames::Worldcup). All carry the session,
// are resent on a bad connection and show no error to the player.
//
//   "world-cup/get/all"           {}              -> GetAllResponse
//   "world-cup/collectables/get"  {}              -> GetCollectablesResponse
//   "world-cup/collect"           {"worldCupId"}  -> CollectResponse
//
// Rules: main thread only; one call per object.

#include <cstdint>
#include <string_view>

#include "core/network/transport/GenericRequest.h"
#include "features/minigames/worldcup/WorldcupData.h"

namespace features::minigames::Worldcup {

class GetAllRequest : public core::network::GenericRequest<GetAllResponse> {
public:
    static constexpr std::string_view Path = "world-cup/get/all";
    GetAllRequest();
};

class GetCollectablesRequest : public core::network::GenericRequest<GetCollectablesResponse> {
public:
    static constexpr std::string_view Path = "world-cup/collectables/get";
    GetCollectablesRequest();
};

class CollectRequest : public core::network::GenericRequest<CollectResponse> {
public:
    static constexpr std::string_view Path = "world-cup/collect";
    explicit CollectRequest(std::int32_t worldCupId);
};

}  // namespace features::minigames::Worldcup
