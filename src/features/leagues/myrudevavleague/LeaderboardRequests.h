#pragma once
// The personal rudevav leaderboard's calls (namespace features::leagues::MyRudevavLeague). Each
// carries the session, is resent on a bad connection and shows no error to the player; none
// sends fields of its own.
//
// - UserGetRequest "league2/leaderboard/user/get": goals, listing, round end and open rewards.
// - MilestoneCollectRequest "league2/leaderboard/milestone/collect": pays a reached goal.
// - RewardCollectRequest "league2/leaderboard/reward/collect": pays one round win.
// - RewardOverviewRequest "league2/leaderboard/reward/overview": the rewards by place.
//
// Rules: main thread only; one call per object.

#include <string>
#include <string_view>

#include "core/network/transport/EmptyResponse.h"
#include "core/network/transport/GenericRequest.h"
#include "features/leagues/myrudevavleague/LeaderboardResponses.h"

namespace features::leagues::MyRudevavLeague {

template <class Response, const std::string_view& Path>
class LeaderboardRequest : public core::network::GenericRequest<Response> {
public:
    LeaderboardRequest()
        : core::network::GenericRequest<Response>(std::string(Path), true, true, false) {}
};

inline constexpr std::string_view UserGetPath = "league2/leaderboard/user/get";
inline constexpr std::string_view MilestoneCollectPath = "league2/leaderboard/milestone/collect";
inline constexpr std::string_view RewardCollectPath = "league2/leaderboard/reward/collect";
inline constexpr std::string_view RewardOverviewPath = "league2/leaderboard/reward/overview";

using UserGetRequest = LeaderboardRequest<UserGetResponse, UserGetPath>;
using MilestoneCollectRequest =
    LeaderboardRequest<core::network::EmptyResponse, MilestoneCollectPath>;
using RewardCollectRequest = LeaderboardRequest<core::network::EmptyResponse, RewardCollectPath>;
using RewardOverviewRequest = LeaderboardRequest<RewardOverviewResponse, RewardOverviewPath>;

}  // namespace features::leagues::MyRudevavLeague
