/*
 * Builds a one-line text of the player's league standing on each Update and writes it only when it
 * differs from the last one.
 */
#include "features/leagues/league/LeagueLine.h"

#include <string>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/leagues/league/LeagueFeature.h"
#include "platform/device/locale/NumberFormatter.h"

namespace features::leagues::League {

namespace {

std::string Trimmed(std::string text) {
    // The empty test must come first, because back() on an empty string is undefined; a text of
    // spaces alone ends up empty.
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text;
}

}  // namespace

void LeagueLine::Update() {
    const auto* feature = Feature::Instance();
    if (!feature || feature->Division() == 0 || !feature->IsActive()) {
        return;
    }
    using core::l10n::CoreExtensionMethods;
    const std::string text =
        "League: division " + std::to_string(feature->Division()) + " | rank " +
        std::to_string(feature->Rank()) + " | " +
        platform::device::NumberFormatter::FormatInteger(feature->LeaguePoints(),
                                                         CoreExtensionMethods::EmptyNfi()) +
        " points | " +
        Trimmed(CoreExtensionMethods::Readable(feature->RemainingTime(), true, true, true, 1)) +
        " left";
    // The text holds the time left, so a new line can appear although division, rank and points
    // stayed the same.
    if (_last.Changed(text)) {
        WriteLine(text);
    }
}

}  // namespace features::leagues::League
