/*
 * Fills the toast from the notification's data and rebuilds its row layout twice, once in
 * SetupPrefab and once from Update. The achievement kept by SetupPrefab is what OnPressShowMore
 * later opens.
 */
#include "features/profile/achievements/UnlockAchievementNotificationPrefab.h"

#include <string>

#include "features/profile/achievements/AchievementIcon.h"
#include "features/profile/achievements/AchievementsFeature.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/engine/Object.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace features::profile::Achievements {

void UnlockAchievementNotificationPrefab::SetupPrefab(
    const core::scenes::NotificationBase& notification) {
    AchievementPtr achievement;
    // A missing entry and a null achievement end the same way: texts, icon and layout stay
    // untouched, and the show-more button has nothing to open.
    if (!foundation::ExtensionMethods::TryGetValueAs(notification.Data, Feature::AchievementDataKey,
                                                     achievement) ||
        !achievement) {
        return;
    }
    _currentAchievementData = achievement;
    if (auto* name = stageNameText.Get()) {
        name->SetText(achievement->AchievementTranslation());
    }
    if (auto* icon = achievementIcon.Get()) {
        icon->SetAchievementData(achievement);
    }
    LayOut();
}

void UnlockAchievementNotificationPrefab::Start() {
    _secondPassDue = true;
}

void UnlockAchievementNotificationPrefab::Update() {
    // Start and the first Update share a frame; the second pass waits for the next one.
    if (_secondPassDue && ++_framesSinceStart > 1) {
        _secondPassDue = false;
        LayOut();
    }
}

void UnlockAchievementNotificationPrefab::LayOut() {
    auto* group = layoutGroup.Get();
    if (!group) {
        return;
    }
    ++_layoutPasses;
    if (auto* rect = group->GetObject().GetComponent<platform::ui::RectTransform>()) {
        platform::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
}

// Without an achievement the toast stays open; without a running feature it still closes, just
// with no overlay.
void UnlockAchievementNotificationPrefab::OnPressShowMore() {
    if (!_currentAchievementData) {
        return;
    }
    if (auto* feature = Feature::Instance()) {
        feature->ShowOverlay(_currentAchievementData);
    }
    CloseNotification();
}

}  // namespace features::profile::Achievements
