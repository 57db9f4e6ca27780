#pragma once
// AchievementIcon: an achievement's badge with its stage count (namespace
// features::profile::Achievements). The badge shows
// "achievements/Images/icons/achievements/ico-<slug in lower case>", the lock stays off, and
// the count shows StagesAchieved only when it is above 0.
//
//   icon.SetAchievementData(record);
//   icon.PlayShineEffect();                 // after a collect
//
// Rules: main thread only.

#include <string>

#include "features/profile/achievements/AchievementsDataController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation
namespace platform::engine {
class Object;
}
namespace ui {
class ImageFX;
}

namespace features::profile::Achievements {

class AchievementIcon : public platform::engine::Component {
public:
    // --- Set in the template
    platform::engine::Ref<foundation::SkinableImage> achievementIcon;
    platform::engine::Ref<foundation::SkinableImage> lockIcon;
    platform::engine::Ref<platform::engine::Object> stageTextGroup;
    platform::engine::Ref<foundation::SkinableText> stageTxt;
    // The effects of the badge and of the stage count; either may be missing.
    platform::engine::Ref<ui::ImageFX> iconEffect;
    platform::engine::Ref<ui::ImageFX> stageEffect;

    static std::string BadgeAddress(const Achievement& achievement);

    const AchievementPtr& AchievementData() const { return _achievementData; }
    // None is stored and leaves the view as it is.
    void SetAchievementData(AchievementPtr achievement);
    void PlayShineEffect();

private:
    void UpdateView();

    AchievementPtr _achievementData;
    bool _isViewInit = false;
};

}  // namespace features::profile::Achievements
