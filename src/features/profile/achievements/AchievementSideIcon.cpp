/*
 * Chooses between two pictures for one achievement: an empty game slug leads to the category
 * image, any other slug to the game's thumbnail. SetData makes that choice and hands over to one
 * of the two setters, which can also be called directly.
 */
#include "features/profile/achievements/AchievementSideIcon.h"

#include <utility>

#include "core/data/Game.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/profile/achievements/AchievementsLogChannel.h"
#include "foundation/assets/SkinableImage.h"
#include "ui/RemoteImage.h"

namespace features::profile::Achievements {

std::string AchievementSideIcon::CategoryAddress(const std::string& categoryContentSlug) {
    return "achievements/Images/icons/categories/" + LowerSlug(categoryContentSlug);
}

void AchievementSideIcon::SetData(const Achievement& achievement) {
    if (achievement.GameSlug.empty()) {
        SetCategoryContentSlug(achievement.CategoryContentSlug());
        return;
    }
    SetGame(core::l10n::CoreExtensionMethods::ToGame(achievement.GameSlug));
}

void AchievementSideIcon::SetCategoryContentSlug(std::string slug) {
    _categoryContentSlug = std::move(slug);
    if (auto* image = categoryImage.Get()) {
        image->SetAddress(CategoryAddress(_categoryContentSlug));
    }
}

// The category image goes off before the game is checked, so a null or invalid game leaves it off
// too. In that case the game image is enabled but no load is started.
void AchievementSideIcon::SetGame(std::shared_ptr<core::data::Data::Game> game) {
    _game = std::move(game);
    if (auto* image = categoryImage.Get()) {
        image->SetEnabled(false);
    }
    auto* picture = gameImage.Get();
    if (!picture) {
        return;
    }
    picture->SetEnabled(true);
    if (_game && _game->IsValid()) {
        picture->LoadUrl(_game->RoundThumbnailUrl()).Forget(LogChannelName);
    }
}

}  // namespace features::profile::Achievements
