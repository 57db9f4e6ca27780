/*
 * Chooses between title and countdown each time the button is enabled, and runs the countdown as a
 * repeating action that ends when the button is disabled.
 */
#include "features/competitions/highrollerduel/HighrollerLobbyButton.h"

#include "features/competitions/highrollerduel/DuelCountdown.h"
#include "features/competitions/highrollerduel/HighrollerDuelEvent.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"

namespace features::competitions::HighrollerDuel {

void HighrollerLobbyButton::OnEnable() {
    auto* event = Event::Instance();
    const bool active = event && event->IsActive();
    if (auto* shown = title.Get()) {
        shown->SetActive(active);
    }
    if (auto* text = remainingTime.Get()) {
        text->GetObject().SetActive(!active);
    }
    if (active) {
        return;
    }
    // Fetched once per enabling and reused by each tick, which only recomputes the remaining time.
    _translation = DuelCountdown::Translation();
    foundation::ExtensionMethods::DelayActionWithId(
        *this, CountdownId, [this] { UpdateCountdown(); }, 1, -1, true);
}

void HighrollerLobbyButton::UpdateCountdown() {
    if (auto* text = remainingTime.Get()) {
        text->SetText(_translation + " " + DuelCountdown::UntilStart());
    }
}

void HighrollerLobbyButton::OnDisable() {
    // The repeating action captures this, so it must not outlive the enabled state; the next
    // OnEnable starts a new one if the duel is still closed.
    foundation::ExtensionMethods::ClearAllDelayedActions(*this);
}

}  // namespace features::competitions::HighrollerDuel
