// Feeds arbitrary answers to both daily login bonuses' calls: the first version's five (the
// state calls with their raw "subscriptionRewards" rewrite, and canUnlockDay) and the second
// version's get and collect, through the request manager and the typed mapping. Besides
// crashes it checks what the features rely on: every call ends in exactly one outcome; a
// mapped calendar names each day once per entry as the answer keys it, and only an exact
// "collectable" status (first version) or a Collectable status (second) counts as
// collectable; the subscribers' extras stand under their days.
//
// Input: [call kind][answer body...], answered with HTTP 200.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "FuzzFixture.h"
#include "core/network/transport/BaseRequest.h"
#include "features/bonuses/dailyloginbonus/DailyLoginBonusRequests.h"
#include "features/bonuses/dailyloginbonusv2/DailyLoginBonusV2Requests.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/net/http/HttpResponse.h"

using namespace core::network;
namespace V1 = features::bonuses::DailyLoginBonus;
namespace V2 = features::bonuses::DailyLoginBonusV2;

namespace {

struct Outcomes {
    int successes = 0;
    int failures = 0;
};

void Check(const V1::DataResponse& data) {
    const bool collectable =
        std::any_of(data.Rewards.Entries.begin(), data.Rewards.Entries.end(),
                    [](const auto& entry) { return entry.second.Status == V1::CollectableStatus; });
    if (collectable != data.HasCollectableReward()) {
        std::abort();
    }
    for (const auto& [day, extras] : data.SubscriptionRewards.Entries) {
        if (&data.SubscriptionRewardsOf(day) != data.SubscriptionRewards.Find(day) ||
            data.SubscriptionRewardsOf(day).size() != extras.size()) {
            std::abort();
        }
    }
}

void Check(const V2::DataResponse& data) {
    const bool collectable = std::any_of(
        data.Rewards.Entries.begin(), data.Rewards.Entries.end(),
        [](const auto& entry) { return entry.second.Status == V2::RewardStatus::Collectable; });
    if (collectable != data.HasCollectable()) {
        std::abort();
    }
}

template <class Request>
void Send(Outcomes& outcomes) {
    std::make_shared<Request>()->Request(
        [&outcomes](const auto& response) {
            if (!response) {
                std::abort();  // a success always carries its mapped response
            }
            if constexpr (requires { Check(*response->Data); }) {
                if (response->Data) {
                    Check(*response->Data);
                }
            }
            ++outcomes.successes;
        },
        [&outcomes](const RequestError&) { ++outcomes.failures; });
}

void SendKind(std::uint8_t kind, Outcomes& outcomes) {
    switch (kind % 7) {
        case 0:
            Send<V1::UserLoginRequest>(outcomes);
            break;
        case 1:
            Send<V1::CollectRewardRequest>(outcomes);
            break;
        case 2:
            Send<V1::RefuseUnlockRequest>(outcomes);
            break;
        case 3:
            Send<V1::UnlockDayRequest>(outcomes);
            break;
        case 4:
            Send<V1::CanUnlockRequest>(outcomes);
            break;
        case 5:
            Send<V2::GetBonusRequest>(outcomes);
            break;
        default:
            Send<V2::CollectBonusRequest>(outcomes);
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        fuzzsupport::QuietProcess();
        return true;
    }();
    (void)quiet;
    if (size < 1) {
        return 0;
    }
    const auto answer = fuzzsupport::OkAnswer({reinterpret_cast<const char*>(data + 1), size - 1});

    fuzzsupport::FuzzInput input;
    auto& loop = input.Loop();
    Outcomes outcomes;
    {
        auto& backend = input.Backend();
        SendKind(data[0], outcomes);
        backend.AnswerEveryExchange(
            answer, 20, [&outcomes] { return outcomes.successes + outcomes.failures != 0; });
        loop.RunFrames(2);
        if (outcomes.successes + outcomes.failures != 1 || backend.Api().InFlightCount() != 0) {
            std::abort();  // not exactly one outcome
        }
    }
    loop.RunFrames(2);
    return 0;
}
