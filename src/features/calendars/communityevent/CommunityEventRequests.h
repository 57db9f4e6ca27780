#pragma once
// The community event's calls (namespace features::calendars::CommunityEvent). Each carries
// the session, is resent on a bad connection and shows no error to the player; the caller
// (CommunityEventDataController) applies the answer.
//
// | class              | path                                  | body        | answer          |
// |--------------------|---------------------------------------|-------------|-----------------|
// | GetRequest         | "community-event/event/get"           | none        | GetResponse     |
// | ParticipateRequest | "community-event/event/participate"   | "payIn"     | GetResponse     |
// | CollectRequest     | "community-event/event/reward/collect"| "milestone" | CollectResponse |
//
// Rules: main thread only; one call per object.

#include <cstdint>
#include <string_view>

#include "core/network/transport/GenericRequest.h"
#include "features/calendars/communityevent/CommunityEventData.h"

namespace features::calendars::CommunityEvent {

class GetRequest : public core::network::GenericRequest<GetResponse> {
public:
    static constexpr std::string_view kPath = "community-event/event/get";
    GetRequest();
};

class ParticipateRequest : public core::network::GenericRequest<GetResponse> {
public:
    static constexpr std::string_view kPath = "community-event/event/participate";
    explicit ParticipateRequest(std::int32_t payIn);
};

class CollectRequest : public core::network::GenericRequest<CollectResponse> {
public:
    static constexpr std::string_view kPath = "community-event/event/reward/collect";
    explicit CollectRequest(std::int32_t milestone);
};

}  // namespace features::calendars::CommunityEvent
