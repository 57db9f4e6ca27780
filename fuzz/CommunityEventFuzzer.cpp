// Feeds arbitrary answers and broadcasts to the community event: the get, participate and
// collect answers through the event's controller, and the "_broadcast_community-event"
// broadcast (with the read it schedules). Besides crashes it checks what the views rely on: an
// answer either maps whole or leaves the held data, every milestone and stage look-up lands
// inside the answer's lists, the overview's card window names milestones that exist or none,
// the countdown never goes below zero and the player line has text once an event is held.
//
// Input: [kind][text...]; kind 0 get answer, 1 participate answer, 2 collect answer,
// 3 broadcast.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "FuzzFixture.h"
#include "core/network/requests/session/HeartbeatResponse.h"
#include "features/calendars/communityevent/CommunityEventEvent.h"
#include "features/calendars/communityevent/CommunityEventLine.h"
#include "features/calendars/communityevent/MainView.h"
#include "foundation/UnixTime.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"

namespace CE = features::calendars::CommunityEvent;

namespace {

constexpr std::int64_t Now = 1782900000;

// A held event of two milestones with three stages each.
constexpr const char* Held = R"({"status": 200, "data": {"EventData": {"Milestones": [
    {"Milestone": 1, "RewardStages": [{"Stage": 1, "PaidInAmount": 30}, {"Stage": 2,
    "PaidInAmount": 100}, {"Stage": 3, "PaidInAmount": 250}]}, {"Milestone": 2, "RewardStages":
    [{"Stage": 1}, {"Stage": 2}, {"Stage": 3}]}], "ActiveMilestone": 1, "UserRewardStage": 1,
    "PaySteps": 10, "End": 1782990000, "MilestoneProgress": 25}, "User": {"Milestone": 1,
    "PaidIn": 40}, "UserRewards": [{"Milestone": 1, "RewardStage": 2,
    "RewardStatus": "collectable"}]}})";

template <class T>
void Inside(const std::vector<T>& list, const T* found) {
    if (found && (list.empty() || found < list.data() || found >= list.data() + list.size())) {
        std::abort();
    }
}

void Check(const CE::Event& event) {
    const auto& controller = *event.DataController();
    if (event.TimeUntilEnd().count() < 0) {
        std::abort();
    }
    const auto* milestones = controller.GetMilestones();
    if (!milestones) {
        return;
    }
    if (CE::CommunityEventLine::Text(event).empty()) {
        std::abort();
    }
    for (const auto& milestone : *milestones) {
        const auto* found = controller.GetMilestoneByMilestoneId(milestone.Milestone);
        Inside(*milestones, found);
        if (!found) {
            std::abort();  // a listed milestone is found
        }
        for (const auto& stage : milestone.RewardStages) {
            Inside(found->RewardStages,
                   controller.GetRewardStage(milestone.Milestone, stage.Stage));
        }
    }
    if (const auto* current = controller.GetMilestoneByMilestoneId(controller.CurrentMilestone())) {
        Inside(current->RewardStages, controller.GetCurrentRewardStage());
    }
    const auto collectable = controller.GetCollectableReward();
    if (collectable.reward &&
        !controller.GetRewardStage(collectable.milestone, collectable.stage)) {
        std::abort();
    }
    for (const auto& card : CE::MainView::CardWindow(
             controller.CurrentMilestone(), static_cast<std::int32_t>(milestones->size()))) {
        if (card) {
            Inside(*milestones, controller.GetMilestoneByMilestoneId(card->milestone));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        fuzzsupport::QuietProcess();
        foundation::UnixTime::SetClock(
            [] { return std::chrono::system_clock::time_point(std::chrono::seconds(Now)); });
        platform::engine::Random::Seed(1);
        return true;
    }();
    (void)quiet;
    if (size == 0) {
        return 0;
    }
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

    fuzzsupport::FuzzInput input;
    auto& loop = input.Loop();
    auto& backend = input.Backend();
    auto& event =
        loop.Scenes().ActiveScene().CreateObject("CommunityEvent").AddComponent<CE::Event>();
    loop.RunFrame();
    core::network::HeartbeatResponse heartbeat;
    heartbeat.Events.push_back(
        core::network::EventConfigResponseData("community-spring", "community-event"));
    event.Refresh(&heartbeat);
    const auto& controller = *event.DataController();
    switch (data[0] % 4) {
        case 0:
            backend.AnswerEveryExchange(fuzzsupport::OkAnswer(text), 5);
            break;
        case 1:
        case 2: {
            backend.AnswerEveryExchange(fuzzsupport::OkAnswer(Held), 5);
            const auto rewards = controller.GetData()->UserRewards;
            if (data[0] % 4 == 1) {
                event.DataController()->RequestParticipate(10);
            } else {
                event.DataController()->RequestCollect(1);
            }
            backend.AnswerEveryExchange(fuzzsupport::OkAnswer(text), 5);
            if (!controller.GetData()) {
                std::abort();  // an answer never takes the held data away
            }
            if (data[0] % 4 == 2 && !controller.GetData()->EventData) {
                std::abort();  // a collect answer changes the statuses only
            }
            break;
        }
        default:
            backend.AnswerEveryExchange(fuzzsupport::OkAnswer(Held), 5);
            try {
                event.ParseMessage(foundation::json::Value::Parse(text));
            } catch (const std::runtime_error&) {
                // no JSON (json::ParseError)
            }
            if (!controller.GetData() || !controller.GetData()->EventData) {
                std::abort();  // a broadcast changes values in place only
            }
            Check(event);
            // The read after a finished milestone, answered with the input too.
            backend.AnswerEveryExchange(fuzzsupport::OkAnswer(text), 20);
            break;
    }
    if (controller.GetData()) {
        Check(event);
    }
    return 0;
}
