/*
 * Update compares the current event instance with the one it last followed and swaps the
 * subscriptions over when they differ. After that the event's own signals write the lines, and a
 * LastLine for each kind holds back repeated text.
 */
#include "features/competitions/derby/DerbyLine.h"

#include <string>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/competitions/derby/DerbyEvent.h"
#include "platform/ui/RichText.h"

namespace features::competitions::Derby {

void DerbyLine::Update() {
    auto* event = Event::Instance();
    if (event == _event.Get()) {
        return;
    }
    _event = event;
    _subscriptions.clear();
    _lastView.Clear();
    _lastStanding.Clear();
    if (!event) {
        return;
    }
    _subscriptions.push_back(event->ViewShown.SubscribeScoped([this](const std::string& view) {
        const std::string text = "Derby: " + platform::ui::RichText::Strip(view);
        if (_lastView.Changed(text)) {
            // A new view forgets the last standing, so an unchanged "place 2 of 4" is written
            // again under the new view, while a repeated view leaves it remembered.
            _lastStanding.Clear();
            WriteLine(text);
        }
    }));
    _subscriptions.push_back(event->StandingChanged.SubscribeScoped(
        [this](int place, int count, std::int64_t score, bool trophies) {
            const std::string text = "Derby: place " + std::to_string(place) + " of " +
                                     std::to_string(count) + " | " +
                                     platform::ui::RichText::Strip(
                                         core::l10n::CoreExtensionMethods::ToChipString(score)) +
                                     (trophies ? " trophies" : " chips");
            if (_lastStanding.Changed(text)) {
                WriteLine(text);
            }
        }));
}

}  // namespace features::competitions::Derby
