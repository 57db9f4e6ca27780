#pragma once
// "competitions2/bookSingleSlotRaceReward" {"level"} (namespace
// features::competitions::SlotRace): books one reached level of the flag ladder. Carries the
// session, is resent on a bad connection, shows no error. The answer has the shape of
// "competitions2/initial"; on success the event takes its ladder (SetLevelRewards).
//
//   std::make_shared<CollectLevelRequestRequest>(2)->Request();
//
// Rules: main thread only; one call per object.

#include <cstdint>
#include <string_view>

#include "core/network/transport/GenericRequest.h"
#include "features/competitions/shared/InitDataRequest.h"

namespace features::competitions::SlotRace {

class CollectLevelRequestRequest
    : public core::network::GenericRequest<Endpoints::InitDataResponse> {
public:
    static constexpr std::string_view Path = "competitions2/bookSingleSlotRaceReward";
    explicit CollectLevelRequestRequest(std::int32_t level);

protected:
    void HandleResponse(Endpoints::InitDataResponse& response) override;
};

}  // namespace features::competitions::SlotRace
