/*
 * Fills one row of the reward list: the reward goes to its display item, the chance goes as text
 * into the chance label. A part that the template lacks is skipped.
 */
#include "features/bonuses/videoads/RewardEntry.h"

#include "core/l10n/LocalizationManager.h"
#include "core/l10n/TextReplacement.h"
#include "foundation/extensions/Numbers.h"
#include "platform/device/locale/CultureInfo.h"
#include "ui/LocalizedText.h"
#include "ui/RewardItem.h"

namespace features::bonuses::VideoAds {

void RewardEntry::SetData(const core::data::RewardHelper::Reward& shown, double chance) {
    if (auto* item = reward.Get()) {
        item->SetReward(shown);
    }
    if (auto* text = winChance.Get()) {
        text->SetReplacements(core::l10n::TextReplacement("amount", ChanceText(chance)));
    }
}

std::string RewardEntry::ChanceText(double chance) {
    // Written with a point in every culture first, so there is one known character to replace:
    // with a comma culture 12.5 becomes "12,5". A text without a point stays as it is.
    std::string text = foundation::ExtensionMethods::ToStringInvariant(chance);
    const auto* localization = core::l10n::LocalizationManager::Running();
    const auto culture = localization ? localization->CultureInfo() : nullptr;
    const std::string separator = culture ? culture->NumberFormat().decimalSeparator : ".";
    if (const auto point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, separator);
    }
    return text;
}

}  // namespace features::bonuses::VideoAds
