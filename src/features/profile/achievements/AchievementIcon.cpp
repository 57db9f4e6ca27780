#include "features/profile/achievements/AchievementIcon.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"

namespace features::profile::Achievements {

std::string AchievementIcon::BadgeAddress(const Achievement& achievement) {
    std::string slug = achievement.AchievementSlug;
    std::transform(slug.begin(), slug.end(), slug.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return "achievements/Images/icons/achievements/ico-" + slug;
}

void AchievementIcon::SetAchievementData(AchievementPtr achievement) {
    _achievementData = std::move(achievement);
    if (!_achievementData) {
        return;
    }
    if (!_isViewInit) {
        _isViewInit = true;
        if (auto* icon = achievementIcon.Get()) {
            icon->SetAddress(BadgeAddress(*_achievementData));
        }
        if (auto* lock = lockIcon.Get()) {
            lock->SetEnabled(false);
        }
    }
    UpdateView();
}

void AchievementIcon::UpdateView() {
    const int stages = _achievementData->StagesAchieved;
    if (auto* text = stageTxt.Get()) {
        text->SetText(std::to_string(stages));
    }
    if (auto* group = stageTextGroup.Get()) {
        group->SetActive(stages > 0);
    }
}

void AchievementIcon::PlayShineEffect() {
    ++_shines;
}

}  // namespace features::profile::Achievements
