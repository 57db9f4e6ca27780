#pragma once
// The win-target ladder's backend calls (namespace features::leagues::ChipOlymp). Both carry
// the session, are resent on a bad connection and show no error to the player.
//
//   GetRequest   "events/biggestWinner2Data"  the standard fields   answer: GetResponse
//   ClaimRequest "events/claimBiggestWin2"    {"rewardAmount": n}   answer: nothing read
//
// Rules: main thread only; one call per object.

#include <cstdint>
#include <string_view>

#include "core/network/transport/EmptyResponse.h"
#include "core/network/transport/GenericRequest.h"
#include "features/leagues/chipolymp/ChipOlympData.h"

namespace features::leagues::ChipOlymp {

class GetRequest : public core::network::GenericRequest<GetResponse> {
public:
    static constexpr std::string_view Path = "events/biggestWinner2Data";
    GetRequest();
};

class ClaimRequest : public core::network::GenericRequest<core::network::EmptyResponse> {
public:
    static constexpr std::string_view Path = "events/claimBiggestWin2";
    explicit ClaimRequest(std::int64_t rewardAmount);
};

}  // namespace features::leagues::ChipOlymp
