#pragma once
// The league's backend calls (namespace features::leagues::League). Both carry the session,
// are resent on a bad connection and show no error to the player; their bodies hold only the
// standard fields.
//
//   std::make_shared<DivisionGetPathRequest>()->Request([](const auto& ladder) { ... });
//   std::make_shared<SeasonRewardCollectRequest>()->Request({}, onError);
//
// DivisionGetPathRequest ("league2/division/get/path") answers the division ladder
// (DetailsResponse). SeasonRewardCollectRequest ("league2/season/reward/collect") hands its
// accepted answer to the feature's ApplyCollectAnswer before the caller's callback runs:
// the reward counts as collected and "data"."balance" becomes the wallet.
//
// Rules: main thread only; one call per object.

#include <string_view>

#include "core/network/transport/EmptyResponse.h"
#include "core/network/transport/GenericRequest.h"
#include "features/leagues/league/LeagueData.h"

namespace features::leagues::League {

struct ApiEndpoints {
    static constexpr std::string_view LeagueSeasonRewardCollect = "league2/season/reward/collect";
    static constexpr std::string_view LeagueDivisionGetPath = "league2/division/get/path";
};

class DivisionGetPathRequest : public core::network::GenericRequest<DetailsResponse> {
public:
    DivisionGetPathRequest();
};

class SeasonRewardCollectRequest
    : public core::network::GenericRequest<core::network::EmptyResponse> {
public:
    SeasonRewardCollectRequest();

protected:
    void HandleResponse(core::network::EmptyResponse& response) override;
};

}  // namespace features::leagues::League
