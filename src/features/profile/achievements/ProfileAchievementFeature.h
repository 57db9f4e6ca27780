#pragma once
// ProfileAchievementFeature: the achievements' card in the older profile overlay (namespace
// features::profile::Achievements; a Profile::ProfileFeature). Shown only while the feature
// runs, is unlocked and has the controller's user data: the rank's name and icon, the bar at
// points / next rank points with "<points> / <next>", and "<points> achievement points".
// Without user data it logs "ProfileAchievementFeature - Achievements user has no UserData".
//
// Rules: main thread only. Updates when it starts and on every Updated until destroyed.

#include "features/profile/legacy/ProfileFeature.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace ui {
class LocalizedText;
class ProgressBar;
}  // namespace ui
namespace foundation {
class SkinableText;
}

namespace features::profile::Achievements {

class Feature;

class ProfileAchievementFeature : public Profile::ProfileFeature {
public:
    // --- Set in the scene (the card's own parts beside the base's)
    platform::engine::Ref<ui::LocalizedText> status;
    platform::engine::Ref<foundation::SkinableText> detail;
    platform::engine::Ref<ui::ProgressBar> progressBar;

    void UpdateUI(Feature* feature);
    void OpenFeature();

protected:
    void Awake() override;
    // The first update, once the card's parts are set.
    void Start() override;
    void OnDestroy() override;

private:
    platform::engine::Subscription _updated;
};

}  // namespace features::profile::Achievements
