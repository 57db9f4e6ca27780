// The screens above the features: the loading scene's progress, the login popup's reload and
// the deep-link command table's offers.

#include <optional>
#include <string>
#include <utility>

#include "app/App.h"
#include "app/StartUp.h"
#include "app/wiring/AppLookups.h"
#include "app/wiring/Wiring.h"
#include "screens/account/LoginScene.h"
#include "screens/deeplinks/AppCmdActions.h"
#include "ui/loading/LoadingScene.h"

namespace app::wiring {

namespace {

// Attaches to the start-up object of the app that runs now. If the loading scene asks before that
// object exists, it gets an empty subscription and no progress, and nothing attaches it later.
platform::engine::Subscription SubscribeStartUpProgress(
    ui::LoadingSceneServices::ProgressHandler handler) {
    auto* app = Running();
    if (!app || !app->StartUp()) {
        return platform::engine::Subscription();
    }
    return app->StartUp()->Progress.SubscribeScoped(std::move(handler));
}

// The caller decides whether the offer is forced, unlike the teasers' trigger, which fixes that to
// true. Without an app or its offer object the command has no effect.
void TriggerCommandOffer(const std::string& slug, bool forceOffer, const std::string& zone,
                         const std::string& action) {
    if (auto* app = Running(); app && app->Offer()) {
        app->Offer()->Trigger(slug, forceOffer, zone, action, std::nullopt);
    }
}

}  // namespace

void InstallScreens() {
    ui::LoadingSceneServices loading;
    loading.subscribeProgress = &SubscribeStartUpProgress;
    ui::LoadingScene::SetServices(std::move(loading));

    screens::account::LoginScene::SetReloadHook(&Reload);

    screens::deeplinks::AppCmdActions::Services commands;
    // Only a function is stored, so the command table can be set up before there is an app with
    // offers.
    commands.triggerOffer = &TriggerCommandOffer;
    screens::deeplinks::AppCmdActions::Feature::SetServices(std::move(commands));
}

}  // namespace app::wiring
