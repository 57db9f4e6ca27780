/*
 * Turns the running event's start time and the server clock into countdown text, with fallbacks
 * for when the localization manager or the start time is absent.
 */
#include "features/competitions/highrollerduel/DuelCountdown.h"

#include <algorithm>
#include <chrono>

#include "core/l10n/CoreExtensionMethods.h"
#include "core/l10n/LocalizationManager.h"
#include "features/competitions/highrollerduel/HighrollerDuelEvent.h"

namespace features::competitions::HighrollerDuel::DuelCountdown {

std::string Translation() {
    const std::string slug = "highroller.available_in";
    auto* l10n = core::l10n::LocalizationManager::Running();
    // Without a running manager the slug itself shows, as "###highroller.available_in###".
    return l10n ? l10n->GetTranslatedText(slug) : "###" + slug + "###";
}

std::string UntilStart() {
    auto* event = Event::Instance();
    if (!event || !event->StartEventTime()) {
        return "--:--";
    }
    const auto left =
        std::max(std::chrono::seconds(0), *event->StartEventTime() - Event::ServerTime());
    return core::l10n::CoreExtensionMethods::Formatted(
        std::chrono::duration_cast<std::chrono::milliseconds>(left), true, true);
}

}  // namespace features::competitions::HighrollerDuel::DuelCountdown
