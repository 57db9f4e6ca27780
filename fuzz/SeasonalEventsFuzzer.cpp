// Feeds arbitrary answers and pushes to the one-off actions and the seasonal events: the
// user-actions calls, the Christmas gift's claim and the lottery's amount, and the football
// event's three calls, applied by a live football event, and its win and loss pushes. Besides
// crashes it checks what the features rely on: every call ends in exactly one outcome; the
// football event stores a stake only with its match and never twice under one id; the sides of
// any match are its own two teams.
//
// Input: [kind][body...], answered with HTTP 200; kinds 0 to 6 are the calls (status,
// perform, claim, raffle items, get-all, collectables, collect), 7 the push (the body is the
// message).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "FuzzFixture.h"
#include "core/network/transport/BaseRequest.h"
#include "features/bonuses/useractions/UserActionsRequests.h"
#include "features/minigames/worldcup/MatchSides.h"
#include "features/minigames/worldcup/WorldcupEvent.h"
#include "features/minigames/worldcup/WorldcupRequests.h"
#include "features/minigames/xmasgift/ClaimGiftRequest.h"
#include "features/minigames/xmaslottery/XmasLotteryRequests.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/net/http/HttpResponse.h"

using namespace core::network;
namespace UserActions = features::bonuses::UserActions;
namespace Worldcup = features::minigames::Worldcup;
namespace XMasGift = features::minigames::XMasGift;
namespace XmasLottery = features::minigames::XmasLottery;

namespace {

struct Outcomes {
    int successes = 0;
    int failures = 0;
};

template <class Request, class Apply, class... Args>
void Send(Outcomes& outcomes, Apply apply, Args&&... args) {
    std::make_shared<Request>(std::forward<Args>(args)...)
        ->Request(
            [&outcomes, apply](const auto& response) {
                if (!response) {
                    std::abort();  // a success always carries its mapped response
                }
                apply(*response);
                ++outcomes.successes;
            },
            [&outcomes](const RequestError&) { ++outcomes.failures; });
}

// The stakes stored: each with its match, each id once.
void CheckStakes(const Worldcup::Event& event) {
    std::set<std::int32_t> ids;
    for (const auto& [id, entry] : event.WorldCups()) {
        if (!entry.Config || !entry.WorldCup || entry.WorldCup->Id != id ||
            !ids.insert(id).second) {
            std::abort();
        }
    }
}

void CheckMatches(const Worldcup::Event& event) {
    if (!event.AllDataResponse()) {
        return;
    }
    for (const auto& match : event.AllDataResponse()->Configs) {
        const auto sides = Worldcup::MatchSides::Of(match, "DE");
        const bool same = sides.left == match.Team_1 && sides.right == match.Team_2;
        const bool swapped = sides.left == match.Team_2 && sides.right == match.Team_1;
        if (!same && !swapped) {
            std::abort();
        }
    }
}

void SendKind(std::uint8_t kind, Outcomes& outcomes, Worldcup::Event& event) {
    const auto ignore = [](const auto&) {};
    switch (kind % 7) {
        case 0:
            Send<UserActions::Network::StatusRequest>(outcomes, ignore, std::string("xmas23"));
            break;
        case 1:
            Send<UserActions::Network::PerformRequest>(outcomes, ignore, std::string("xmas23"),
                                                       std::optional<std::int32_t>(kind));
            break;
        case 2:
            Send<XMasGift::Network::ClaimGiftRequest>(outcomes, ignore);
            break;
        case 3:
            Send<XmasLottery::GetRequest>(outcomes, ignore);
            break;
        case 4:
            Send<Worldcup::GetAllRequest>(outcomes, [&event](const Worldcup::GetAllResponse& r) {
                event.OnGetAll(r, (r.Data && r.Data->MaxMultiplier % 2) != 0);
            });
            break;
        case 5:
            Send<Worldcup::GetCollectablesRequest>(
                outcomes,
                [&event](const Worldcup::GetCollectablesResponse& r) { event.OnCollectables(r); });
            break;
        default:
            Send<Worldcup::CollectRequest>(
                outcomes, [&event](const Worldcup::CollectResponse& r) { event.OnCollected(r); },
                static_cast<std::int32_t>(kind));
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
    auto& object = loop.Scenes().ActiveScene().CreateObject("Worldcup");
    auto& event = object.AddComponent<Worldcup::Event>();
    loop.RunFrame();
    Outcomes outcomes;
    {
        auto& backend = input.Backend();
        if (data[0] % 8 == 7) {
            try {
                event.ParseMessage(foundation::json::Value::Parse(answer.body));
            } catch (const std::exception&) {
                return 0;
            }
            backend.AnswerEveryExchange(answer, 12);
        } else {
            SendKind(data[0], outcomes, event);
            backend.AnswerEveryExchange(
                answer, 20, [&outcomes] { return outcomes.successes + outcomes.failures != 0; });
            loop.RunFrames(2);
            if (outcomes.successes + outcomes.failures != 1) {
                std::abort();  // not exactly one outcome
            }
        }
        CheckStakes(event);
        CheckMatches(event);
        backend.DropExchanges();
    }
    platform::engine::Object::Destroy(object);
    loop.RunFrames(2);
    return 0;
}
