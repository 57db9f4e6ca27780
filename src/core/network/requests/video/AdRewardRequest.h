#pragma once
// AdRewardRequest: the list of rewards the ad-reward screen shows with their chances
// ("video/rewardList", no fields). Carries the session, is resent on a bad connection, shows
// no error, and changes nothing in the data model.
//
//   auto list = co_await std::make_shared<AdRewardRequest>()->RequestAsync();
//   for (const auto& reward : list->Data) Show(RewardHelper::ToReward(reward), reward.Chance);

#include <string_view>

#include "core/network/requests/video/AdRewardResponse.h"
#include "core/network/transport/GenericRequest.h"

namespace core::network {

class AdRewardRequest : public GenericRequest<AdRewardResponse> {
public:
    static constexpr std::string_view kPath = "video/rewardList";

    AdRewardRequest();

protected:
    void HandleResponse(AdRewardResponse&) override {}
};

}  // namespace core::network
