/*
 * Decides on waking whether the scene's skinned content loads now or after the app's startup, and
 * later places the scene among the others by one index. That index drives both the draw order and
 * the position in space.
 */
#include "core/scenes/SceneLoader.h"

#include "core/scenes/SceneController.h"
#include "core/scenes/ScenesManager.h"
#include "platform/device/effects/ParticleSystem.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"

namespace core::scenes {

void SceneLoader::Awake() {
    const auto& services = ScenesManager::Services();
    const StartUpMode mode =
        services.startUpMode ? services.startUpMode() : StartUpMode::AutoLoadLobby;
    // Waiting needs both the SkipStartup mode and a way to learn that startup has finished;
    // without the second, nothing would ever start the preload.
    if (mode != StartUpMode::SkipStartup || !services.subscribeAppStartupFinished) {
        AssetPreloader::Awake();
        return;
    }
    DisableChildren();
    platform::engine::Ref<SceneLoader> self(this);
    _startupFinished = services.subscribeAppStartupFinished([self] {
        if (auto* loader = self.Get()) {
            // Dropped before the preload starts, so that a further startup signal does not load
            // again.
            loader->_startupFinished.Reset();
            loader->PreloadSkinablesInSceneAsync();
        }
    });
}

SceneController* SceneLoader::Controller() const {
    auto* scene = GetObject().GetScene();
    if (!scene) {
        return nullptr;
    }
    auto controllers = scene->FindComponents<SceneController>(true);
    return controllers.empty() ? nullptr : controllers.front();
}

void SceneLoader::SetOrderIndex(int index) {
    _orderIndex = index;
    auto* root = canvas.Get();
    if (root) {
        root->SetSortingOrder(index);
    }
    auto* scene = GetObject().GetScene();
    if (scene) {
        for (auto* other : scene->FindComponents<platform::ui::Canvas>(true)) {
            if (other != root) {
                // Added to the present value to keep the order inside the scene: with index 10,
                // canvases at 1 and 2 go to 11 and 12. A second call adds again, whereas the root
                // canvas is simply set.
                other->SetSortingOrder(other->SortingOrder() + index);
            }
        }
    }
    GetTransform().SetPosition(
        {static_cast<double>(index) * ScenesManager::DistanceBetweenScenes, 0, 0});
    if (scene) {
        for (auto* particles : scene->FindComponents<platform::device::ParticleSystem>(true)) {
            particles->SetSortingOrder(particles->SortingOrder() + index);
        }
    }
}

}  // namespace core::scenes
