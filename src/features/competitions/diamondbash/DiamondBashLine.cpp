/*
 * Polls for a change of the running event and moves its subscription to the new one, so the line
 * keeps working across reloads.
 */
#include "features/competitions/diamondbash/DiamondBashLine.h"

#include <string>

#include "features/competitions/diamondbash/DiamondBashEvent.h"

namespace features::competitions::DiamondBash {

void DiamondBashLine::Update() {
    auto* event = Event::Instance();
    if (event == _event.Get()) {
        return;
    }
    _event = event;
    _viewShown = {};
    // Forgetting the last text lets a new event's first message appear even if it equals the old
    // one.
    _last.Clear();
    if (!event) {
        return;
    }
    _viewShown = event->ViewShown.SubscribeScoped([this](const std::string& view) {
        const std::string text = "Gem race: " + view;
        if (_last.Changed(text)) {
            WriteLine(text);
        }
    });
}

}  // namespace features::competitions::DiamondBash
