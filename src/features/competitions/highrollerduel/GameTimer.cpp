/*
 * Counts a round down against the server's clock. Play stores the end time and starts a repeating
 * delayed action on the timer's own object; each tick works the time left out afresh from that
 * end, so a late tick adds no drift. Stop and Clear both end the action by its id, but Stop leaves
 * zeros in the text while Clear hides it with the icon.
 */
#include "features/competitions/highrollerduel/GameTimer.h"

#include <algorithm>

#include "core/data/DataManager.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"

namespace features::competitions::HighrollerDuel {

namespace ExtensionMethods = foundation::ExtensionMethods;

void GameTimer::Play(const foundation::DateTime& expiry) {
    Clear();
    _expireDate = expiry;
    _isPlaying = true;
    ExtensionMethods::DelayActionWithId(
        *this, TickId, [this] { Tick(); }, 1, -1, true);
}

void GameTimer::Tick() {
    const auto now = core::data::DataManager::CurrentServerTime();
    const auto left =
        foundation::UnixTime::ToTimestamp(_expireDate) - foundation::UnixTime::ToTimestamp(now);
    // A passed end is held at zero: end 100 and now 103 give 0, not -3. The ticks go on until Stop
    // or Clear.
    _remaining = std::chrono::seconds(std::max(0, left));
    if (auto* text = remainingTime.Get()) {
        text->SetText(RemainingText());
    }
}

std::string GameTimer::RemainingText() const {
    return core::l10n::CoreExtensionMethods::Formatted(
        std::chrono::duration_cast<std::chrono::milliseconds>(_remaining), true, true);
}

void GameTimer::Stop() {
    ExtensionMethods::ClearDelayedActionWithId(*this, TickId);
    _isPlaying = false;
    _remaining = std::chrono::seconds(0);
    if (auto* text = remainingTime.Get()) {
        text->SetText("00:00");
    }
}

void GameTimer::Clear() {
    ExtensionMethods::ClearDelayedActionWithId(*this, TickId);
    _isPlaying = false;
    // The remaining time keeps its last value here, unlike in Stop.
    SetVisibility(false);
}

void GameTimer::SetVisibility(bool visible) {
    if (auto* shown = icon.Get()) {
        shown->SetActive(visible);
    }
    if (auto* text = remainingTime.Get()) {
        text->GetObject().SetActive(visible);
    }
}

}  // namespace features::competitions::HighrollerDuel
