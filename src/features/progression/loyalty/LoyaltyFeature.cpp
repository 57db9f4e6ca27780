#include "features/progression/loyalty/LoyaltyFeature.h"

#include <algorithm>

#include "core/l10n/LocalizationManager.h"

namespace features::progression::Loyalty {

std::string_view Feature::LoyaltyLevelSlug(int level) {
    if (level < 0 || level >= static_cast<int>(LoyaltyLevelSlugs.size())) {
        return LoyaltyLevelSlugs.front();
    }
    return LoyaltyLevelSlugs[static_cast<std::size_t>(level)];
}

std::string Feature::GetLoyaltyLevelName(int level) {
    const std::string slug = "loyalty." + std::string(LoyaltyLevelSlug(level));
    auto* localization = core::l10n::LocalizationManager::Running();
    return localization ? localization->GetTranslatedText(slug) : "###" + slug + "###";
}

std::string Feature::GetLoyaltyLevelIconAddress(int level) {
    return "profile/loyalty/ico_" + std::string(LoyaltyLevelSlug(level));
}

platform::engine::Task<void> Feature::InitializeAsync() {
    return platform::engine::Task<void>::Completed();
}

void Feature::SetLevel(int level) {
    const int tier = std::clamp(level, 0, static_cast<int>(LoyaltyLevelSlugs.size()) - 1);
    if (tier != _level) {
        _level = tier;
        SetDirty();
    }
}

}  // namespace features::progression::Loyalty
