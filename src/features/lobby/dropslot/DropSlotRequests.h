#pragma once
// The drop slot calls (namespace features::lobby::DropSlot). Each carries the session, is
// resent on a bad connection and shows no error to the player; none applies its answer
// itself: the event does, after the wait.
//
// | class                  | path                          | body          | answer "data"  |
// |------------------------|-------------------------------|---------------|----------------|
// | GetAllRequest          | "drop-slot/get/all"           | none          | ResponseData   |
// | GetCollectablesRequest | "drop-slot/collectables/get"  | none          | ResponseData   |
// | CollectRequest         | "drop-slot/collect"           | "dropSlotId"  | DropData       |
//
// Rules: main thread only; one call per object.

#include <string>
#include <string_view>

#include "core/network/transport/GenericRequest.h"
#include "features/lobby/dropslot/DropSlotData.h"

namespace features::lobby::DropSlot {

struct APIEndPoints {
    static constexpr std::string_view GetCollectables = "drop-slot/collectables/get";
    static constexpr std::string_view GetAll = "drop-slot/get/all";
    static constexpr std::string_view Collect = "drop-slot/collect";
};

class GetAllRequest : public core::network::GenericRequest<DropsResponse> {
public:
    GetAllRequest();
};

class GetCollectablesRequest : public core::network::GenericRequest<DropsResponse> {
public:
    GetCollectablesRequest();
};

class CollectRequest : public core::network::GenericRequest<CollectResponse> {
public:
    explicit CollectRequest(const std::string& dropSlotId);
};

}  // namespace features::lobby::DropSlot
