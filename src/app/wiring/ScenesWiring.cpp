// The scene layer: the camera, the start-up state, the server time, the wallet, the features,
// offers and the crash report of a scene that fails to initialise.

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "app/App.h"
#include "app/StartUp.h"
#include "app/wiring/AppLookups.h"
#include "app/wiring/Wiring.h"
#include "core/data/ContentControlManager.h"
#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/feature/FeatureServices.h"
#include "core/scenes/ScenesManager.h"
#include "services/frameworks/Bugsnag.h"
#include "services/frameworks/FrameworkManager.h"

namespace app::wiring {

namespace {

// Uses the form of Trigger without a slug, so the scene names only the zone and the action and not
// a particular offer.
void TriggerSceneOffer(bool forceOffer, const std::string& zone, const std::string& action) {
    if (auto* app = Running(); app && app->Offer()) {
        app->Offer()->Trigger(forceOffer, zone, action, std::nullopt);
    }
}

// An exception_ptr cannot be read directly, so the error is thrown again and caught to get its
// text. The pointer must not be null, as rethrowing a null one is undefined. Something thrown that
// is not a std::exception, such as an int, keeps the text "unknown exception".
void ReportSceneException(std::exception_ptr error) {
    std::string text = "unknown exception";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        text = e.what();
    } catch (...) {
    }
    // Without the Bugsnag wrapper the report is dropped.
    if (auto* bugsnag = services::frameworks::FrameworkManager::Instance().Bugsnag()) {
        bugsnag->NotifyHandled("Scene initialization", text);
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
        // False covers three cases: no app, an app without its start-up object, and a start-up
        // that has not finished.
        return app && app->StartUp() && app->StartUp()->IsStarted();
    };
    scenes.startUpMode = [] {
        auto* app = Running();
        // With no app to ask, scenes are told AutoLoadLobby.
        return app ? app->StartUpMode() : StartUp::Mode::AutoLoadLobby;
    };
    scenes.subscribeAppStartupFinished = [](std::function<void()> handler) {
        // A class-wide event, so scenes can subscribe before any app exists.
        return App::AppStartupFinished.SubscribeScoped(std::move(handler));
    };
    scenes.serverTime = &ServerNow;
    scenes.walletJoker = [] {
        auto* user = User();
        // The type is spelled out so that both branches agree; zero also stands for no user.
        return user ? user->WalletJoker() : std::int64_t{0};
    };
    scenes.triggerOffer = &TriggerSceneOffer;
    scenes.reportHandledException = &ReportSceneException;
    scenes.openFeatureMainScene = &core::feature::OpenFeatureMainScene;
    scenes.isHighroller = [] {
        auto* user = User();
        return user && user->IsHighroller();
    };
    scenes.reloadClusters = [] {
        if (auto* data = Data()) {
            // Started and not awaited: the scene goes on while the clusters still load, and must
            // not expect them when this returns.
            data->ContentControl().ReloadClustersAsync().Forget(foundation::LogChannel::Lobby);
        }
    };
    core::scenes::ScenesManager::SetServices(std::move(scenes));
}

}  // namespace app::wiring
