#include "features/profile/profile/ProfileFeature.h"

#include <utility>

#include "core/scenes/ScenesManager.h"
#include "features/profile/profile/ProfileScene.h"

namespace features::profile::ProfileV2 {

namespace {

Feature::Services& Installed() {
    static Feature::Services services;
    return services;
}

}  // namespace

void Feature::SetServices(Services services) {
    Installed() = std::move(services);
}

platform::engine::Task<void> Feature::InitializeAsync() {
    co_return;
}

void Feature::OpenMainScene(ViewType view) {
    OpenMainScene(std::string(ViewTypeName(view)));
}

void Feature::OpenMainScene(const std::string& parameter) {
    foundation::SceneParameter sceneParameter(std::string(ProfileScene::StartViewKey), parameter);
    const std::string address(ProfileScene::Address);
    if (const auto& show = Installed().showOverlayScene) {
        show(address, std::move(sceneParameter));
        return;
    }
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowOverlayScene(address, std::move(sceneParameter));
    }
}

}  // namespace features::profile::ProfileV2
