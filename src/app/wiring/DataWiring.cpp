// The data store: its session and scene hooks, the games' scene hooks, the content control
// and what "init" hands on to the content system; and the offers' scene hooks.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/App.h"
#include "app/AppPlatform.h"
#include "app/wiring/AppLookups.h"
#include "app/wiring/Wiring.h"
#include "core/app/Session.h"
#include "core/config/BuildSettings.h"
#include "core/config/Config.h"
#include "core/config/Device.h"
#include "core/data/DataManager.h"
#include "core/feature/IEvent.h"
#include "core/feature/IFeature.h"
#include "core/feature/PriorityConfig.h"
#include "core/l10n/LocalizationManager.h"
#include "core/network/requests/session/InitRequest.h"
#include "core/scenes/ILobbyScene.h"
#include "core/scenes/ScenesManager.h"
#include "foundation/assets/DLCManager.h"
#include "services/ads/VideoAdManager.h"
#include "services/frameworks/Bugsnag.h"
#include "services/frameworks/FrameworkManager.h"
#include "services/native/NativeLibraryBridge.h"

namespace app::wiring {

namespace {

// Subscribes to the session that exists at the time of the call. Without one the caller gets an
// empty subscription and is not connected later when a session appears, so it has to subscribe
// again.
platform::engine::Subscription SubscribeSessionUpdated(
    core::data::DataServices::HeartbeatHandler handler) {
    auto* app = Running();
    if (!app || !app->Session()) {
        return platform::engine::Subscription();
    }
    return app->Session()->SessionUpdated.SubscribeScoped(std::move(handler));
}

// A request made while there is no session is dropped, not kept for later.
void ReloadSession(bool force) {
    if (auto* app = Running(); app && app->Session()) {
        app->Session()->Reload(force);
    }
}

void BlockSceneForSeconds(const std::string& address, double seconds) {
    if (auto* scenes = Scenes()) {
        // The cast cuts off the fraction: 2.9 seconds block for 2, and 0.5 becomes 0.
        scenes->BlockSceneForSeconds(address, static_cast<std::int32_t>(seconds));
    }
}

void SetCrashReporterUser(const std::string& userId, const std::string& userName) {
    // The crash reporter is optional; without one the user is simply not recorded.
    if (auto* bugsnag = services::frameworks::FrameworkManager::Instance().Bugsnag()) {
        bugsnag->SetUser(userId, userName);
    }
}

std::string NativeDeviceId(const std::string& bundleId) {
    // The bridge lives only for this call; nothing is cached, so each request asks it again.
    services::native::Plugins::NativeLibrary::Android::NativeBridge bridge;
    return bridge.GetDeviceId(bundleId);
}

void GoToPlayScene(const std::shared_ptr<core::data::Data::Game>& game, std::int64_t bet,
                   std::optional<foundation::SceneParameter> parameters) {
    // Without a scenes manager the request is dropped and the caller is not told.
    if (auto* scenes = Scenes()) {
        scenes->GoToPlayScene(game, bet, std::move(parameters));
    }
}

// Without a video ad manager the interstitial counts as shown at once.
void ShowInterstitial(std::function<void()> onComplete) {
    auto* app = Running();
    if (!app || !app->VideoAds()) {
        // The callback has to run on this path too: a caller that continues its flow in onComplete
        // would otherwise never go on.
        onComplete();
        return;
    }
    app->VideoAds()->ShowInterstitial(std::move(onComplete));
}

std::vector<core::data::ClusterSortPosition> LobbyGameCategories() {
    auto* app = Running();
    // Both the App and its priority config may be absent; either way the caller gets an empty
    // list, not an error.
    return app && app->PriorityConfig() ? app->PriorityConfig()->LobbyGameCategories()
                                        : std::vector<core::data::ClusterSortPosition>{};
}

// The event types of the running features that are events and have one.
std::vector<std::string> ConfiguredEventTypes() {
    std::vector<std::string> types;
    for (auto* feature : Features()) {
        // Features that are not events fail this cast and are skipped.
        if (const auto* event = dynamic_cast<const core::feature::IEvent*>(feature)) {
            // An event without a type adds nothing. Types are not made unique, so two features
            // sharing one type give two entries, in feature order.
            if (auto type = event->EventType()) {
                types.push_back(*type);
            }
        }
    }
    return types;
}

void RebuildLobbyGameList() {
    if (auto* scenes = Scenes()) {
        // The lobby scene can be absent while the scenes manager exists, so it has a check of its
        // own; there is then no list to rebuild.
        if (auto* lobby = scenes->LobbyScene()) {
            lobby->RebuildGameList();
        }
    }
}

void SetContentVersionChecksum(std::string checksum) {
    // The checksum is handed straight to the remote assets; if they do not exist yet it is not
    // kept for them.
    if (auto* app = Running(); app && app->RemoteAssets()) {
        app->RemoteAssets()->SetCvChecksum(std::move(checksum));
    }
}

// The CDN base URL of the build, unless "init" may set it: a --cdn-url override wins over the
// backend's https host (a local backend speaks plain http).
// The packs and the content catalogue follow the CDN that "init" names, unless --cdn-url holds.
void SetContentPackBaseUrl(std::string baseUrl) {
    const auto& build = core::Configuration::BuildSettings::Current();
    // With an override, the address passed in is ignored. The result is stored once so that the
    // packs and the platform below receive the same address.
    const std::string cdn = build.CdnOverridden() ? build.CdnUrl() : std::move(baseUrl);
    foundation::DLCManager::SetRemoteUrl(cdn);
    if (auto* platform = AppPlatform::Current()) {
        platform->FollowCdn(cdn);
    }
}

// Fills the general hooks of the table. The functions named here look up the App or service when
// called, not now, so they follow whichever App is running at that time.
void AddSessionAndSceneHooks(core::data::DataServices& data) {
    data.root = &Root;
    data.subscribeSessionUpdated = &SubscribeSessionUpdated;
    data.reloadSession = &ReloadSession;
    data.showPopupScene = &ShowPopup;
    data.showOverlayScene = &ShowOverlay;
    data.blockSceneForSeconds = &BlockSceneForSeconds;
    // PreventSceneLoading is a member of the scenes manager, so a small lambda finds the manager
    // at call time; without one the call does nothing.
    data.preventSceneLoading = [] {
        if (auto* scenes = Scenes()) {
            scenes->PreventSceneLoading();
        }
    };
    data.track = &Track;
    data.setCrashReporterUser = &SetCrashReporterUser;
    data.nativeDeviceId = &NativeDeviceId;
}

// The games have their own group of hooks inside the same table, which is why the popup hook is
// set here again although the general one points to the same function.
void AddGamesHooks(core::data::DataServices& data) {
    data.games.showPopupScene = &ShowPopup;
    data.games.closeAllPopupScenes = [] {
        if (auto* scenes = Scenes()) {
            scenes->CloseAllPopupScenes();
        }
    };
    data.games.closeCurrentOverlayScene = [](bool tryShowPrevious) {
        if (auto* scenes = Scenes()) {
            scenes->CloseCurrentOverlayScene(tryShowPrevious);
        }
    };
    data.games.goToPlayScene = &GoToPlayScene;
    data.games.showInterstitial = &ShowInterstitial;
    // An empty locale means that no localization manager was available at the time of the call.
    data.games.locale = [] {
        auto* localization = Localization();
        return localization ? localization->Locale() : std::string();
    };
}

// These hooks are mostly questions about the current state. Without a scenes manager both
// yes-or-no answers are false, so the content control sees the base scenes as not loaded and the
// lobby as not active.
void AddContentControlHooks(core::data::DataServices& data) {
    data.contentControl.lobbyGameCategories = &LobbyGameCategories;
    data.contentControl.configuredEventTypes = &ConfiguredEventTypes;
    data.contentControl.areBaseScenesLoaded = [] {
        auto* scenes = Scenes();
        return scenes && scenes->AreBaseScenesLoaded();
    };
    data.contentControl.isLobbySceneActive = [] {
        auto* scenes = Scenes();
        return scenes && scenes->IsLobbySceneActive();
    };
    data.contentControl.rebuildLobbyGameList = &RebuildLobbyGameList;
}

void AddInitHooks(core::data::DataServices& data) {
    // Precondition: an App is running and has its config and device. Unlike the other hooks this
    // one has no fallback, since the facts are built from both.
    data.initFacts = [] {
        auto* app = Running();
        return core::network::Init::InitFacts::From(*app->Config(), *app->Device());
    };
    data.setContentVersionChecksum = &SetContentVersionChecksum;
    data.setContentPackBaseUrl = &SetContentPackBaseUrl;
}

}  // namespace

// Builds the whole hook table and hands it over in one step. The Add functions set separate
// fields, so their order is free, but SetServices must come last: it takes the table by move, and
// a hook added afterwards would not reach the data manager.
void InstallData() {
    core::data::DataServices data;
    AddSessionAndSceneHooks(data);
    AddGamesHooks(data);
    AddContentControlHooks(data);
    AddInitHooks(data);
    core::data::DataManager::SetServices(std::move(data));
}

}  // namespace app::wiring

namespace app {

// Returns the hooks to the caller instead of installing them. They are the same shared lookups the
// data store uses, so an offer's overlay request is also dropped while no scenes manager exists.
core::data::OfferManager::Services OfferServices() {
    core::data::OfferManager::Services offer;
    offer.root = &wiring::Root;
    offer.showOverlayScene = &wiring::ShowOverlay;
    return offer;
}

}  // namespace app
