/*
 * Writes a status line about the shown lounge: its games and the state of the gift. Each update
 * builds two strings, the text to write and a key that leaves out the countdown, and the key alone
 * decides whether the text is written.
 */
#include "features/competitions/highroller/LoungeLine.h"

#include <chrono>
#include <string>

#include "core/data/Game.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/competitions/highroller/GameIcon.h"
#include "features/competitions/highroller/HighrollerFeature.h"
#include "features/competitions/highroller/HighrollerLounge.h"

namespace features::competitions::Highroller {

void LoungeLine::Update() {
    const auto* lounge = HighrollerLounge::Shown();
    const auto* feature = Feature::Instance();
    // Returns without touching _last, so hiding the lounge does not in itself count as a change.
    if (!lounge || !feature) {
        return;
    }
    std::string titles;
    for (const auto* icon : lounge->Icons()) {
        // An icon without a game adds neither a title nor a comma.
        if (icon->Game()) {
            titles += (titles.empty() ? "" : ", ") + icon->Game()->Name();
        }
    }
    std::string text = "Lounge: " + (titles.empty() ? std::string("no games") : titles);
    // A new line for other games, another gift or a gift turning ready; not for every second
    // of the countdown.
    std::string change = text;
    if (feature->Gift()) {
        const auto remaining = feature->GiftRemaining();
        // Exactly zero already counts as ready.
        const bool ready = remaining.count() <= 0;
        text += ready ? std::string(" | gift ready")
                      : " | gift in " +
                            core::l10n::CoreExtensionMethods::Formatted(
                                std::chrono::duration_cast<std::chrono::milliseconds>(remaining),
                                true, true);
        // For gift 7 the key ends in " | 7" during the whole countdown and in " | 7 ready"
        // afterwards, so the passing seconds write nothing and the turn to ready writes one line.
        change += " | " + std::to_string(feature->Gift()->GiftId) + (ready ? " ready" : "");
    }
    if (_last.Changed(change)) {
        WriteLine(text);
    }
}

}  // namespace features::competitions::Highroller
