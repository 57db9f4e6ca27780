// Feeds arbitrary answers and pushes to the suitcase banker game: the six "brastow/" calls,
// whose "Kestrum" record the event applies, and the push "suite_user_brastow". Besides crashes
// it checks what the views rely on: every call ends in exactly one outcome; a record is applied
// whole or refused; the teasers' fractions stay in 0..1 (a Max of 0 included); the board's
// picked list and the prize list never read past Rewards, Values or the layout.
//
// Input: [kind][body...], answered with HTTP 200; kinds 0 to 5 are the calls (userInit,
// setLocked, setPicked, takeOffer, rejectOffer, claim), 6 the push (the body is the message).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "FuzzFixture.h"
#include "features/minigames/richspoils/CollectableManager.h"
#include "features/minigames/richspoils/RichSpoilsContent.h"
#include "features/minigames/richspoils/RichSpoilsEvent.h"
#include "features/minigames/richspoils/RichSpoilsParser.h"
#include "features/minigames/richspoils/RichSpoilsProgress.h"
#include "features/minigames/richspoils/RichSpoilsRequests.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/net/http/HttpResponse.h"

using namespace core::network;
namespace RichSpoils = features::minigames::RichSpoils;

namespace {

struct Outcomes {
    int successes = 0;
    int failures = 0;
};

template <class Request, class... Args>
void Send(Outcomes& outcomes, RichSpoils::Event& event, RichSpoils::ModifiedBy by, Args&&... args) {
    std::make_shared<Request>(std::forward<Args>(args)...)
        ->Request(
            [&outcomes, &event, by](const auto& response) {
                if (!response) {
                    std::abort();  // a success always carries its mapped response
                }
                event.UpdateEventData(response->Kestrum, by);
                ++outcomes.successes;
            },
            [&outcomes](const RequestError&) { ++outcomes.failures; });
}

void SendKind(std::uint8_t kind, Outcomes& outcomes, RichSpoils::Event& event) {
    using RichSpoils::ModifiedBy;
    const std::string index = std::to_string(kind / 8);
    switch (kind % 6) {
        case 0:
            Send<RichSpoils::UserInitRequest>(outcomes, event, ModifiedBy::Init);
            break;
        case 1:
            Send<RichSpoils::SetLockedRequest>(outcomes, event, ModifiedBy::SetLocked, index);
            break;
        case 2:
            Send<RichSpoils::SetPickedRequest>(outcomes, event, ModifiedBy::SetPicked, index);
            break;
        case 3:
            Send<RichSpoils::TakeOfferRequest>(outcomes, event, ModifiedBy::TakeOffer);
            break;
        case 4:
            Send<RichSpoils::RejectOfferRequest>(outcomes, event, ModifiedBy::RejectOffer);
            break;
        default:
            Send<RichSpoils::ClaimRequest>(outcomes, event, ModifiedBy::Claim);
            break;
    }
}

// What the teasers, the board and the prize list read of a record.
void CheckRecord(const RichSpoils::DataResponse& record) {
    const float fraction = RichSpoils::CollectedFraction(record);
    const float progress = RichSpoils::ClampedProgress(record);
    if (!(fraction >= 0 && fraction <= 1) || !(progress >= 0 && progress <= 1)) {
        std::abort();
    }
    if (!record.IsOffer() && record.OfferValue() != 0) {
        std::abort();  // no amount is read from a boolean offer
    }
    for (int i = 0; i < RichSpoils::LayoutSuitcases; ++i) {
        (void)record.StatusOf(i);
    }
    std::map<std::string, std::int64_t> picked;
    std::string lastPick;
    RichSpoils::CollectableManager::UpdatePickedList(picked, lastPick, record);
    RichSpoils::CollectableManager::UpdatePickedList(picked, lastPick, record);
    const std::size_t mapped = record.RewardMapping ? record.RewardMapping->size() : 0;
    if (picked.size() > mapped) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const auto answer = fuzzsupport::OkAnswer({reinterpret_cast<const char*>(data + 1), size - 1});
    fuzzsupport::FuzzInput input;
    auto& backend = input.Backend();
    auto& event = input.Add<RichSpoils::Event>("RichSpoils");
    Outcomes outcomes;
    if (data[0] % 7 == 6) {
        try {
            const auto message = foundation::json::Value::Parse(answer.body);
            event.UpdateEventData(RichSpoils::RichSpoilsParser::Parse(message),
                                  RichSpoils::ModifiedBy::Socket);
        } catch (const std::exception&) {
            return 0;
        }
        backend.AnswerEveryExchange(answer, 2);
    } else {
        SendKind(data[0], outcomes, event);
        backend.AnswerEveryExchange(
            answer, 20, [&outcomes] { return outcomes.successes + outcomes.failures != 0; });
        input.Loop().RunFrames(2);
        if (outcomes.successes + outcomes.failures != 1) {
            std::abort();  // not exactly one outcome
        }
    }
    if (const auto& record = event.Data()) {
        CheckRecord(*record);
    }
    return 0;
}
