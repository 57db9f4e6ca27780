#pragma once
// UnlockAchievementNotificationPrefab: the view of an UnlockAchievementNotification (namespace
// features::profile::Achievements). It shows the achievement's name and badge, lays its row
// out once when set up and once more one frame after it starts (the name's width is known by
// then); the show-more button opens the overlay on the achievement and closes the toast.
//
// Rules: main thread only.

#include "core/scenes/NotificationScene.h"
#include "features/profile/achievements/AchievementsDataController.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableText;
}
namespace platform::ui {
class HorizontalLayoutGroup;
}

namespace features::profile::Achievements {

class AchievementIcon;

class UnlockAchievementNotificationPrefab : public core::scenes::DefaultNotificationPrefab {
public:
    // --- Set in the template
    platform::engine::Ref<foundation::SkinableText> stageNameText;
    platform::engine::Ref<AchievementIcon> achievementIcon;
    platform::engine::Ref<platform::ui::HorizontalLayoutGroup> layoutGroup;

    void SetupPrefab(const core::scenes::NotificationBase& notification) override;
    void OnPressShowMore();

    const AchievementPtr& CurrentAchievementData() const { return _currentAchievementData; }
    int LayoutPasses() const { return _layoutPasses; }

protected:
    void Start() override;
    void Update() override;

private:
    void LayOut();

    AchievementPtr _currentAchievementData;
    int _layoutPasses = 0;
    bool _secondPassDue = false;
    int _framesSinceStart = 0;
};

}  // namespace features::profile::Achievements
