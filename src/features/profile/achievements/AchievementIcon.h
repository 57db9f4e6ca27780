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

namespace features::profile::Achievements {

class AchievementIcon : public platform::engine::Component {
public:
    // --- Set in the template
    platform::engine::Ref<foundation::SkinableImage> achievementIcon;
    platform::engine::Ref<foundation::SkinableImage> lockIcon;
    platform::engine::Ref<platform::engine::Object> stageTextGroup;
    platform::engine::Ref<foundation::SkinableText> stageTxt;

    static std::string BadgeAddress(const Achievement& achievement);

    const AchievementPtr& AchievementData() const { return _achievementData; }
    void SetAchievementData(AchievementPtr achievement);
    // The image effects of the badge and of the stage count (no effect player exists yet: the
    // count is what shows).
    void PlayShineEffect();
    // How often PlayShineEffect ran.
    int ShinesPlayed() const { return _shines; }

private:
    void UpdateView();

    AchievementPtr _achievementData;
    bool _isViewInit = false;
    int _shines = 0;
};

}  // namespace features::profile::Achievements
