/*
 * Turns a game's start time into one report of the seconds left. Schedule compares the start with
 * the server clock in whole seconds, ignores a start that has passed, and then reports either
 * inside the call or through a delayed action. Only the delayed path needs a component to carry
 * the action, which comes from the function given to SetHost or, without one, from the data
 * manager's parent object.
 */
#include "features/competitions/shared/CompetitionCountdown.h"

#include <cmath>
#include <string>
#include <utility>

#include "core/data/DataManager.h"
#include "foundation/Log.h"
#include "foundation/UnixTime.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace features::competitions::Competition2Shared::Countdown {
namespace {

// The function-local static is built on first use, so SetHost works however early it is called.
std::function<platform::engine::Component*()>& Host() {
    static std::function<platform::engine::Component*()> host;
    return host;
}

platform::engine::Component* RootHost() {
    // A host function that is set decides alone: when it returns null there is no fall back to the
    // data manager.
    if (Host()) {
        return Host()();
    }
    auto* data = core::data::DataManager::Running();
    auto* root = data ? data->GetObject().Parent() : nullptr;
    return root ? root->GetComponent<platform::engine::Component>() : nullptr;
}

int RoundHalfEven(double seconds) {
    return static_cast<int>(std::nearbyint(seconds));
}

}  // namespace

void SetHost(std::function<platform::engine::Component*()> host) {
    Host() = std::move(host);
}

void Schedule(std::string_view logTag, std::int64_t startMilliseconds,
              std::function<void(int seconds)> report) {
    const std::int64_t startSeconds = foundation::UnixTime::FromMilliseconds(startMilliseconds);
    const std::int64_t now =
        foundation::UnixTime::ToTimestamp(core::data::DataManager::CurrentServerTime());
    const double untilStart = static_cast<double>(startSeconds - now);
    if (!(untilStart > 0)) {
        return;
    }
    const double delay = untilStart - GamePrepareDelay;
    foundation::Log::Print(
        "ClientGame -> Preparing game start in: " + std::to_string(startSeconds - now), logTag);
    // A delay of exactly 0 is not reported here: it still goes through the delayed action and so
    // needs a host.
    if (delay < 0) {
        report(RoundHalfEven(untilStart));
        return;
    }
    auto* host = RootHost();
    if (host == nullptr) {
        foundation::Log::Warning("No root object for the game start countdown", logTag);
        return;
    }
    // The seconds are fixed now, not measured when the action runs: a start 4500 seconds away
    // gives a delay of 500 and a report of 4000.
    const int seconds = RoundHalfEven(untilStart - delay);
    foundation::ExtensionMethods::DelayActionWithId(
        *host, ActionId, [report = std::move(report), seconds] { report(seconds); },
        static_cast<float>(delay));
}

}  // namespace features::competitions::Competition2Shared::Countdown
