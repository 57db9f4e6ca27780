/*
 * Writes the fishing state and shark bites to the player view for whichever event instance is
 * running. Update binds to that instance; each StatusUpdate then describes the controller's held
 * state, and repeated text is dropped.
 */
#include "features/minigames/fishnchips/FishNChipsLine.h"

#include <string>

#include "features/minigames/fishnchips/FishNChipsEvent.h"

namespace features::minigames::FishNChips {

namespace {

std::string Number(const std::optional<int>& n) {
    return n ? std::to_string(*n) : std::string();
}

}  // namespace

std::string FishNChipsLine::Describe(const GameData& data) {
    const Rod* rod = data.CurrentRod();
    // Without a rod record for the held level the limit stays absent, so a round count of 3 reads
    // "3/".
    const std::optional<int> limit =
        rod ? std::optional<int>(rod->Options.FishLimit) : std::nullopt;
    return "Fishing: " + data.Status.value_or("") + " | rod " + std::to_string(data.RodId) + " | " +
           Number(data.FishRoundTotal) + "/" + Number(limit) + " | fish " + Number(data.FishTotal);
}

void FishNChipsLine::Update() {
    auto* event = Event::Instance();
    // An unchanged instance keeps its subscriptions, so repeated calls do not subscribe twice.
    if (event == _event.Get()) {
        return;
    }
    _event = event;
    _subscriptions.clear();
    // Forgetting the last text lets a new event's first state be written even if it reads the
    // same.
    _lastState.Clear();
    if (!event) {
        return;
    }
    _subscriptions.push_back(
        event->StatusUpdate.SubscribeScoped([this](const GameData&) { WriteState(); }));
    _subscriptions.push_back(event->SharkTook.SubscribeScoped(
        [this](int taken) { WriteLine("Fishing: shark took " + std::to_string(taken)); }));
}

void FishNChipsLine::WriteState() {
    const auto* event = _event.Get();
    if (!event || !event->Controller().GameData()) {
        return;
    }
    const std::string text = Describe(*event->Controller().GameData());
    if (_lastState.Changed(text)) {
        WriteLine(text);
    }
}

}  // namespace features::minigames::FishNChips
