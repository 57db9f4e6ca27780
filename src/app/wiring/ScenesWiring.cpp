// The scene layer: the camera, the start-up state, the server time, the wallet and offers.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "app/App.h"
#include "app/StartUp.h"
#include "app/wiring/AppLookups.h"
#include "app/wiring/Wiring.h"
#include "core/data/UserData.h"
#include "core/scenes/ScenesManager.h"

namespace app::wiring {

namespace {

void TriggerSceneOffer(bool forceOffer, const std::string& zone, const std::string& action) {
    if (auto* app = Running(); app && app->Offer()) {
        app->Offer()->Trigger(forceOffer, zone, action, std::nullopt);
    }
}

}  // namespace

void InstallScenes() {
    core::scenes::ScenesServices scenes;
    scenes.baseCamera = [] {
        auto* app = Running();
        return app ? app->BaseCamera() : nullptr;
    };
    scenes.isStarted = [] {
        auto* app = Running();
        return app && app->StartUp() && app->StartUp()->IsStarted();
    };
    scenes.startUpMode = [] {
        auto* app = Running();
        return app ? app->StartUpMode() : StartUp::Mode::AutoLoadLobby;
    };
    scenes.subscribeAppStartupFinished = [](std::function<void()> handler) {
        return App::AppStartupFinished.SubscribeScoped(std::move(handler));
    };
    scenes.serverTime = &ServerNow;
    scenes.walletJoker = [] {
        auto* user = User();
        return user ? user->WalletJoker() : std::int64_t{0};
    };
    scenes.triggerOffer = &TriggerSceneOffer;
    core::scenes::ScenesManager::SetServices(std::move(scenes));
}

}  // namespace app::wiring
