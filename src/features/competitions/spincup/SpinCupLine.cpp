/*
 * Compares the running event with the one it follows and, on a change, drops the old subscriptions
 * and the remembered texts before it subscribes to the new one.
 */
#include "features/competitions/spincup/SpinCupLine.h"

#include "features/competitions/spincup/SpinCupEvent.h"

namespace features::competitions::SpinCup {

void SpinCupLine::Update() {
    auto* event = Event::Instance();
    if (event == _event.Get()) {
        return;
    }
    _event = event;
    _subscriptions.clear();
    _lastLine.Clear();
    _view.clear();
    if (!event) {
        return;
    }
    _subscriptions.push_back(event->ViewShown.SubscribeScoped([this](const std::string& view) {
        // Stored even when the line is a repeat, because the next place change puts the view in
        // front of the place.
        _view = view;
        if (_lastLine.Changed("Spin cup: " + view)) {
            WriteLine("Spin cup: " + view);
        }
    }));
    _subscriptions.push_back(event->PlaceChanged.SubscribeScoped([this](int place, int count) {
        const std::string text = "Spin cup: " + _view + " | place " + std::to_string(place) +
                                 " of " + std::to_string(count);
        if (_lastLine.Changed(text)) {
            WriteLine(text);
        }
    }));
}

}  // namespace features::competitions::SpinCup
