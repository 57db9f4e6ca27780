/*
 * Shows the high-roller status as one line of text for the player. Update builds the whole text
 * from the feature each time and writes it only when it differs from the last one, so it can be
 * called repeatedly without repeating lines. Nothing is written until a heartbeat has delivered a
 * status.
 */
#include "features/competitions/highroller/HighrollerLine.h"

#include <chrono>
#include <string>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/competitions/highroller/HighrollerFeature.h"
#include "platform/device/locale/NumberFormatter.h"

namespace features::competitions::Highroller {

namespace {

std::string Number(std::int64_t value) {
    using core::l10n::CoreExtensionMethods;
    return platform::device::NumberFormatter::FormatInteger(value,
                                                            CoreExtensionMethods::EmptyNfi());
}

// Takes off trailing spaces, so that a readable time ending in one does not leave a double space
// before "left".
std::string Trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text;
}

}  // namespace

void HighrollerLine::Update() {
    const auto* feature = Feature::Instance();
    if (!feature || !feature->HasStatus()) {
        return;
    }
    std::string text = std::string("High roller: ") +
                       (feature->IsPlayerHighroller() ? "active" : "inactive") + " | " +
                       Number(feature->CurrentPoints()) + " / " +
                       Number(feature->RequiredPoints()) + " points";
    // The end time matters only for an active status, so an inactive line stops after the points.
    if (feature->IsPlayerHighroller()) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(feature->HighrollerTimeLeft());
        text += " | " +
                Trimmed(core::l10n::CoreExtensionMethods::Readable(left, true, true, true, 1)) +
                " left";
    }
    if (_last.Changed(text)) {
        WriteLine(text);
    }
}

}  // namespace features::competitions::Highroller
