/*
 * Turns slugs and rewards into display strings through the running localisation manager and the
 * chip formatting, keeping no state of its own.
 */
#include "features/calendars/communityevent/CommunityEventTexts.h"

#include <optional>

#include "core/l10n/CoreExtensionMethods.h"
#include "core/l10n/LocalizationManager.h"
#include "core/l10n/TextReplacement.h"

namespace features::calendars::CommunityEvent::Texts {

std::string Translate(std::string_view slug, const std::string& amount) {
    auto* l10n = core::l10n::LocalizationManager::Running();
    if (!l10n) {
        return std::string(slug);
    }
    // An empty amount sends no replacement at all; "0" is not empty and is passed on like any
    // other value.
    return l10n->GetTranslatedText(
        slug, amount.empty() ? std::nullopt
                             : std::optional(core::l10n::TextReplacement("amount", amount)));
}

std::string NameLine(const core::data::RewardHelper::Reward& reward) {
    return core::l10n::CoreExtensionMethods::ToChipString(reward.Amount()) + " " + reward.Name();
}

}  // namespace features::calendars::CommunityEvent::Texts
