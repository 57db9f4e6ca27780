/*
 * Passes the running event's ViewShown texts on as player lines, moving its subscription whenever
 * the event changes.
 */
#include "features/competitions/highrollerduel/DuelLine.h"

#include <string>

#include "features/competitions/highrollerduel/HighrollerDuelEvent.h"

namespace features::competitions::HighrollerDuel {

void DuelLine::Update() {
    auto* event = Event::Instance();
    if (event == _event.Get()) {
        return;
    }
    _event = event;
    _viewShown = {};
    // Forgets the old event's last text, so the new event's first one is written even if it is the
    // same.
    _last.Clear();
    if (!event) {
        return;
    }
    _viewShown = event->ViewShown.SubscribeScoped([this](const std::string& view) {
        const std::string text = "Duel: " + view;
        if (_last.Changed(text)) {
            WriteLine(text);
        }
    });
}

}  // namespace features::competitions::HighrollerDuel
