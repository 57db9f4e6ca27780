/*
 * Builds both league calls with the same three transport flags and routes the collect answer to
 * the feature.
 */
#include "features/leagues/league/LeagueRequests.h"

#include <string>

#include "features/leagues/league/LeagueFeature.h"
#include "foundation/json/JsonValue.h"

namespace features::leagues::League {

DivisionGetPathRequest::DivisionGetPathRequest()
    : GenericRequest(std::string(ApiEndpoints::LeagueDivisionGetPath), true, true, false) {}

SeasonRewardCollectRequest::SeasonRewardCollectRequest()
    : GenericRequest(std::string(ApiEndpoints::LeagueSeasonRewardCollect), true, true, false) {}

// The typed response is empty, so the feature gets ObjectResponse() instead; without a feature
// instance the answer is not applied.
void SeasonRewardCollectRequest::HandleResponse(core::network::EmptyResponse& /*response*/) {
    if (auto* feature = Feature::Instance()) {
        feature->ApplyCollectAnswer(ObjectResponse());
    }
}

}  // namespace features::leagues::League
