/*
 * Resolves an address through the running scenes manager. RunningScene builds on RunningHandle, so
 * a missing manager and an unknown handle both end as nullptr for the caller.
 */
#include "ui/player/RunningScene.h"

#include "core/scenes/ScenesManager.h"

namespace ui::player {

const core::scenes::SceneHandle* RunningHandle(std::string_view address) {
    const auto* scenes = core::scenes::ScenesManager::Running();
    return scenes ? scenes->FindSceneHandle(address) : nullptr;
}

platform::engine::Scene* RunningScene(std::string_view address) {
    const auto* handle = RunningHandle(address);
    return handle ? handle->Scene() : nullptr;
}

}  // namespace ui::player
