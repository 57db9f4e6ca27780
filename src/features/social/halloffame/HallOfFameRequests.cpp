/*
 * Sets each request's backend path and fields in its constructor; sending it and reading the
 * answer are left to the base class.
 */
#include "features/social/halloffame/HallOfFameRequests.h"

#include "foundation/json/JsonValue.h"

namespace features::social::HallOfFame {

using foundation::json::Value;

RankingOverviewRequest::RankingOverviewRequest(const std::string& type)
    : HallOfFameRequest("leaderboard2/ranking/overview") {
    AddField("type", Value(type));
}

RankingDetailRequest::RankingDetailRequest(const std::string& type, const std::string& period)
    : HallOfFameRequest("leaderboard2/ranking/detail") {
    AddField("type", Value(type));
    AddField("period", Value(period));
}

// skipAmount goes out as given; its range is not checked here.
RankingItemsGetRequest::RankingItemsGetRequest(const std::string& type, const std::string& period,
                                               int skipAmount)
    : HallOfFameRequest("leaderboard2/ranking/items/get") {
    AddField("type", Value(type));
    AddField("period", Value(period));
    AddField("skipAmount", Value(skipAmount));
}

RankingStatusRequest::RankingStatusRequest() : HallOfFameRequest("leaderboard2/ranking/status") {}

// Its answer type is that of RankingStatusRequest, which lets the feature handle both in one
// coroutine.
RankingCollectRequest::RankingCollectRequest(const std::string& type)
    : HallOfFameRequest("leaderboard2/ranking/rewards/collect") {
    AddField("type", Value(type));
}

}  // namespace features::social::HallOfFame
