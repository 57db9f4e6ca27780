/*
 * Turns the running event's view and position signals into player lines, dropping consecutive
 * repeats.
 */
#include "features/competitions/slotrace/SlotRaceLine.h"

#include <string>

#include "features/competitions/slotrace/SlotRaceEvent.h"

namespace features::competitions::SlotRace {

void SlotRaceLine::Update() {
    auto* event = Event::Instance();
    // Repeated calls with the same event stop here, so handlers are not subscribed twice.
    if (event == _event.Get()) {
        return;
    }
    _event = event;
    _subscriptions.clear();
    _lastView.Clear();
    _lastPosition.Clear();
    if (!event) {
        return;
    }
    _subscriptions.push_back(event->ViewShown.SubscribeScoped([this](const std::string& view) {
        if (_lastView.Changed("Slot race: " + view)) {
            // Forgetting the position lets an unchanged one be written again under the new view:
            // place 2 of 5 in lap 3 reappears once the view changes.
            _lastPosition.Clear();
            WriteLine("Slot race: " + view);
        }
    }));
    _subscriptions.push_back(
        event->RacePositionChanged.SubscribeScoped([this](int place, int count, int lap) {
            const std::string text = "Slot race: place " + std::to_string(place) + " of " +
                                     std::to_string(count) + " | lap " + std::to_string(lap);
            if (_lastPosition.Changed(text)) {
                WriteLine(text);
            }
        }));
}

}  // namespace features::competitions::SlotRace
