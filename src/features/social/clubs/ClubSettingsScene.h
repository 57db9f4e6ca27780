#pragma once
// ClubSettingsScene: the popup "clubs/scenes/ClubSettings" of the lobby's side menu (namespace
// features::social::Clubs): one toggle "show my name" over purchases shared in the club. It is
// on exactly when the stored anonymize choice is false; turning it stores the opposite (which
// also sends "clubs/user/settings/set").
//
// Rules: main thread only.

#include "core/scenes/SceneController.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace ui {
class ToggleSlider;
}

namespace features::social::Clubs {

class ClubSettingsScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    platform::engine::Ref<ui::ToggleSlider> showUsername;

    void ShowUsername(bool state);

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnDestroy() override;

private:
    platform::engine::Subscription _changed;
};

}  // namespace features::social::Clubs
