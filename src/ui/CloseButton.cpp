/*
 * Looks up the running scene manager and the button's own scene, and ignores the click when either
 * is missing.
 */
#include "ui/CloseButton.h"

#include "core/scenes/ScenesManager.h"
#include "platform/engine/Object.h"

namespace ui {

void CloseButton::ActualClick() {
    auto* scenes = core::scenes::ScenesManager::Running();
    auto* scene = GetObject().GetScene();
    if (scenes && scene) {
        scenes->CloseScene(*scene, tryShowPreviousScene);
    }
}

}  // namespace ui
