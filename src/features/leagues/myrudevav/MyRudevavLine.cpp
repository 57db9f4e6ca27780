/*
 * Composes the player line from the feature's current state at each Update, and writes it only
 * when that state differs from the last one seen.
 */
#include "features/leagues/myrudevav/MyRudevavLine.h"

#include <string>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/leagues/myrudevav/MyRudevavFeature.h"

namespace features::leagues::MyRudevav {

void MyRudevavLine::Update() {
    const auto* feature = Feature::Instance();
    if (!feature || !feature->NumbersCollected()) {
        return;
    }
    const std::string state = std::to_string(feature->CollectedCount()) + "/" +
                              std::to_string(feature->NumbersTotal()) + " numbers | " +
                              feature->RudevavSizeText();
    // The status is compared but not printed, so a change of status alone writes the line again
    // with the same counts and amount.
    if (!_last.Changed(state + "|" + std::to_string(static_cast<int>(feature->Status())))) {
        return;
    }
    WriteLine("My rudevav: " + state + " | next number in " +
              core::l10n::CoreExtensionMethods::Formatted(feature->NextNumberIn(), true, true));
}

}  // namespace features::leagues::MyRudevav
