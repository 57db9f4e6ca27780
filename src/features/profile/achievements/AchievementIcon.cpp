/*
 * Draws an achievement's badge and its stage count. The first record sets the badge image and
 * switches the lock off; every record, the first included, then refreshes the count through
 * UpdateView.
 */
#include "features/profile/achievements/AchievementIcon.h"

#include <utility>

#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "ui/layout/ImageFX.h"

namespace features::profile::Achievements {

std::string AchievementIcon::BadgeAddress(const Achievement& achievement) {
    return "achievements/Images/icons/achievements/ico-" + LowerSlug(achievement.AchievementSlug);
}

void AchievementIcon::SetAchievementData(AchievementPtr achievement) {
    _achievementData = std::move(achievement);
    if (!_achievementData) {
        return;
    }
    // The badge address is set only once, so a later record of a different achievement would
    // change the count but keep the first badge.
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
        // With 0 stages the text is still written, but its group is hidden.
        group->SetActive(stages > 0);
    }
}

void AchievementIcon::PlayShineEffect() {
    for (auto* effect : {iconEffect.Get(), stageEffect.Get()}) {
        if (effect) {
            effect->Play();
        }
    }
}

}  // namespace features::profile::Achievements
