/*
 * On a click, asks the running scenes manager for the profile overlay; without one, nothing
 * happens.
 */
#include "ui/ProfileButton.h"

#include <string>

#include "core/scenes/ScenesManager.h"

namespace ui {

void ProfileButton::ActualClick() {
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowOverlayScene(std::string(ProfileSceneAddress));
    }
}

}  // namespace ui
