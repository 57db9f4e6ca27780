/*
 * Tells the lobby's teaser code about the running play scene and opens the feature bar. Each call
 * tries the installed function first and takes its answer as final; an empty one leads to the
 * running scene manager, which is looked up afresh every time.
 */
#include "features/lobby/featurebar/FeatureBarServices.h"

#include <string>
#include <utility>

#include "core/scenes/IPlayScene.h"
#include "core/scenes/SceneHelper.h"
#include "core/scenes/ScenesManager.h"

namespace features::lobby {

namespace {
FeatureBarServices& Installed() {
    static FeatureBarServices services;
    return services;
}
}  // namespace

void SetFeatureBarServices(FeatureBarServices services) {
    // Replaces the whole set, so a member left empty reads the scene manager again even if an
    // earlier set had filled it.
    Installed() = std::move(services);
}

bool IsPlaySceneActive() {
    if (const auto& read = Installed().isPlaySceneActive) {
        return read();
    }
    auto* scenes = core::scenes::ScenesManager::Running();
    return scenes && scenes->AreBaseScenesLoaded() && scenes->IsPlaySceneActive();
}

std::shared_ptr<core::data::Data::Game> PlaySceneGame() {
    if (const auto& read = Installed().playSceneGame) {
        return read();
    }
    auto* scenes = core::scenes::ScenesManager::Running();
    if (!scenes || !scenes->AreBaseScenesLoaded()) {
        return nullptr;
    }
    auto* play = scenes->PlayScene();
    return play ? play->Game() : nullptr;
}

void ShowFeatureBarScene() {
    if (const auto& show = Installed().showFeatureBar) {
        show();
        return;
    }
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowOverlayScene(std::string(core::scenes::SceneHelper::FeatureBarSceneAddress));
    }
}

}  // namespace features::lobby
