/*
 * Connects the lower layers (data, scenes, localisation, network, ads, tracking) to the running
 * App by filling tables of callbacks that those layers call. InstallStaticServices sets the static
 * tables before the scene's first component is made, while the functions after it build tables
 * that are returned to their caller. Most hooks capture nothing and look the App up when they are
 * called, so they follow it across scene reloads and can be installed before it exists. When the
 * App or the part they need is absent, they usually fall back to an empty value, an empty
 * subscription or doing nothing. The few hooks without such a fallback need a running App with its
 * Config and its Device or Data in place.
 */
#include "app/AppServices.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/App.h"
#include "app/AppPlatform.h"
#include "content/SceneSkeleton.h"
#include "core/app/LegacyUserImporter.h"
#include "core/config/BuildSettings.h"
#include "core/config/Config.h"
#include "core/config/Device.h"
#include "core/data/DataManager.h"
#include "core/data/RemoteConfig.h"
#include "core/data/RewardHelper.h"
#include "core/data/UserData.h"
#include "core/feature/FeatureServices.h"
#include "core/feature/IEvent.h"
#include "core/feature/IFeature.h"
#include "core/feature/PriorityConfig.h"
#include "core/feature/TeaserActionsManager.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/l10n/LocalizationManager.h"
#include "core/network/requests/session/HeartbeatRequest.h"
#include "core/network/requests/session/HeartbeatResponse.h"
#include "core/network/requests/session/InitRequest.h"
#include "core/network/requests/user/UserRequests.h"
#include "core/network/socket/BaseSocket.h"
#include "core/network/transport/BaseRequest.h"
#include "core/payment/PaymentManager.h"
#include "core/scenes/BadInternetNotification.h"
#include "core/scenes/ILobbyScene.h"
#include "core/scenes/Notification.h"
#include "core/scenes/ScenesManager.h"
#include "foundation/LogChannels.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/assets/DLCManager.h"
#include "foundation/assets/SkinManager.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/device/services/ads/AdMediationStandIn.h"
#include "platform/device/services/ads/ConsentStandIn.h"
#include "screens/account/LoginScene.h"
#include "screens/deeplinks/AppCmdActions.h"
#include "services/ads/VideoAdManager.h"
#include "services/frameworks/AndroidTargetStore.h"
#include "services/frameworks/AppReadings.h"
#include "services/frameworks/Bugsnag.h"
#include "services/frameworks/Consent.h"
#include "services/frameworks/FrameworkManager.h"
#include "services/native/NativeLibraryBridge.h"
#include "services/tracking/KpiManager.h"
#include "services/tracking/TrackingData.h"
#include "ui/RemoteImage.h"
#include "ui/loading/LoadingScene.h"

namespace app {

namespace {

using core::data::DataManager;
using core::scenes::ScenesManager;
using services::tracking::KpiManager;
using services::tracking::TrackingData;

// The single lookup behind the hooks below. The result may be null and should not be stored: the
// App belongs to the scene "App" and is replaced when that scene is reloaded, so ask again in each
// callback.
App* Running() {
    return App::Instance();
}

ScenesManager* Scenes() {
    auto* app = Running();
    return app ? app->Scenes() : nullptr;
}

DataManager* Data() {
    auto* app = Running();
    return app ? app->Data() : nullptr;
}

// The address of a member that DataManager hands out by reference, so null means there is no
// DataManager. A non-null user may still hold no player data, which is why some callers also check
// IsSet().
core::data::Data::UserData* User() {
    auto* data = Data();
    return data ? &data->User() : nullptr;
}

core::l10n::LocalizationManager* Localization() {
    auto* app = Running();
    return app ? app->Localization() : nullptr;
}

// Falls back to the device clock when there is no DataManager, so a caller gets a usable time but
// cannot tell which clock it came from. The serverTime reading in InstallAppReadings reports the
// missing case as nullopt instead.
std::chrono::system_clock::time_point ServerNow() {
    auto* data = Data();
    return data ? data->ServerTimePoint() : std::chrono::system_clock::now();
}

// Without a running App nothing is shown and onContinue is dropped uncalled, so a caller must not
// count on the continuation for cleanup.
void ShowError(const std::string& text, std::function<void()> onContinue, const std::string& code) {
    if (auto* app = Running()) {
        app->ShowError(text, std::move(onContinue), code);
    }
}

void Reload(const std::string& reason) {
    if (auto* app = Running()) {
        app->Reload(reason);
    }
}

platform::engine::Component* Root() {
    return Running();
}

void ShowPopup(const std::string& address, foundation::SceneParameter parameters) {
    if (auto* scenes = Scenes()) {
        scenes->ShowPopupScene(address, std::move(parameters));
    }
}

void ShowOverlay(const std::string& address, foundation::SceneParameter parameters,
                 bool saveHistory) {
    if (auto* scenes = Scenes()) {
        scenes->ShowOverlayScene(address, std::move(parameters), {}, saveHistory);
    }
}

// KpiManager::Track of an event named as its KpiEvent, with analytics parameters.
void Track(std::string_view event, const core::app::TrackingParameters& parameters) {
    auto* app = Running();
    if (!app || !app->KpiManager()) {
        return;
    }
    // Finds the enum value by comparing names, which lets lower layers report an event without
    // knowing KpiEvent. For "ServerConnectionFailed" the loop casts 0, 1, 2 and so on until
    // KpiEventName returns that text, tracks that value and returns. This relies on the enum
    // values running without gaps from 0 to kKpiEventCount - 1; a value outside that range would
    // never be found.
    for (int i = 0; i < KpiManager::kKpiEventCount; ++i) {
        const auto kpiEvent = static_cast<KpiManager::KpiEvent>(i);
        if (KpiManager::KpiEventName(kpiEvent) != event) {
            continue;
        }
        TrackingData::FirebaseAnalyticsData analytics;
        for (const auto& [name, value] : parameters) {
            analytics.AddParameter(name, value);
        }
        app->KpiManager()->Track(kpiEvent, TrackingData(std::move(analytics)));
        return;
    }
    // Reached only when no name matched. The event is not tracked, so a renamed KpiEvent shows up
    // as this log line and not as a compile error.
    foundation::Log::Error("Unknown kpi event: " + std::string(event), foundation::LogChannel::Kpi);
}

// Returns its own vector, so a caller's loop is not disturbed if the App's list changes meanwhile.
// The pointers are non-owning and are meant for immediate use, not for keeping across a reload.
std::vector<core::feature::IFeature*> Features() {
    auto* app = Running();
    return app ? app->Features() : std::vector<core::feature::IFeature*>{};
}

// The CDN base URL of the build, unless "init" may set it: a --cdn-url override wins over the
// backend's https host (a local backend speaks plain http).
bool CdnOverridden() {
    return core::Configuration::BuildSettings::Current().CdnOverridden();
}

void InstallScenesServices() {
    core::scenes::ScenesServices scenes;
    scenes.baseCamera = [] {
        auto* app = Running();
        return app ? app->BaseCamera() : nullptr;
    };
    // Start-up counts as finished only when both the App and its StartUp exist and the latter says
    // so; during a reload the answer is therefore false again until the new start-up is done.
    scenes.isStarted = [] {
        auto* app = Running();
        return app && app->StartUp() && app->StartUp()->IsStarted();
    };
    scenes.startUpMode = [] {
        auto* app = Running();
        return app ? app->StartUpMode() : StartUp::Mode::AutoLoadLobby;
    };
    // AppStartupFinished is a static event of App, so this subscription works without a running
    // instance, unlike the session, user and progress subscriptions below.
    scenes.subscribeAppStartupFinished = [](std::function<void()> handler) {
        return App::AppStartupFinished.SubscribeScoped(std::move(handler));
    };
    scenes.serverTime = &ServerNow;
    scenes.walletJoker = [] {
        auto* user = User();
        return user ? user->WalletJoker() : std::int64_t{0};
    };
    scenes.triggerOffer = [](bool forceOffer, const std::string& zone, const std::string& action) {
        if (auto* app = Running(); app && app->Offer()) {
            app->Offer()->Trigger(forceOffer, zone, action, std::nullopt);
        }
    };
    ScenesManager::SetServices(std::move(scenes));
}

void InstallDataServices() {
    core::data::DataServices data;
    data.root = &Root;
    // Subscribes to the Session that exists at this moment. If there is none the subscription is
    // empty and nothing here tries again later, so the caller has to subscribe once the session is
    // there.
    data.subscribeSessionUpdated = [](core::data::DataServices::HeartbeatHandler handler) {
        auto* app = Running();
        if (!app || !app->Session()) {
            return platform::engine::Subscription();
        }
        return app->Session()->SessionUpdated.SubscribeScoped(std::move(handler));
    };
    data.reloadSession = [](bool force) {
        if (auto* app = Running(); app && app->Session()) {
            app->Session()->Reload(force);
        }
    };
    data.showPopupScene = &ShowPopup;
    data.showOverlayScene = &ShowOverlay;
    data.blockSceneForSeconds = [](const std::string& address, double seconds) {
        if (auto* scenes = Scenes()) {
            // The cast drops the fraction: 2.9 seconds blocks for 2, and anything below 1 becomes
            // 0. Pass whole seconds where the exact length matters.
            scenes->BlockSceneForSeconds(address, static_cast<std::int32_t>(seconds));
        }
    };
    data.preventSceneLoading = [] {
        if (auto* scenes = Scenes()) {
            scenes->PreventSceneLoading();
        }
    };
    data.track = &Track;
    data.setCrashReporterUser = [](const std::string& userId, const std::string& userName) {
        if (auto* bugsnag = services::frameworks::FrameworkManager::Instance().Bugsnag()) {
            bugsnag->SetUser(userId, userName);
        }
    };
    data.nativeDeviceId = [](const std::string& bundleId) {
        services::native::Plugins::NativeLibrary::Android::NativeBridge bridge;
        return bridge.GetDeviceId(bundleId);
    };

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
    data.games.goToPlayScene = [](const std::shared_ptr<core::data::Data::Game>& game,
                                  std::int64_t bet,
                                  std::optional<foundation::SceneParameter> parameters) {
        if (auto* scenes = Scenes()) {
            scenes->GoToPlayScene(game, bet, std::move(parameters));
        }
    };
    // The game flow waits on onComplete, so with no video ad manager it is called at once instead
    // of being dropped. It must hold a callable function, because calling an empty std::function
    // throws, and it may run before this hook returns.
    data.games.showInterstitial = [](std::function<void()> onComplete) {
        auto* app = Running();
        if (!app || !app->VideoAds()) {
            onComplete();
            return;
        }
        app->VideoAds()->ShowInterstitial(std::move(onComplete));
    };
    data.games.locale = [] {
        auto* localization = Localization();
        return localization ? localization->Locale() : std::string();
    };

    data.contentControl.lobbyGameCategories = [] {
        auto* app = Running();
        return app && app->PriorityConfig() ? app->PriorityConfig()->LobbyGameCategories()
                                            : std::vector<core::data::ClusterSortPosition>{};
    };
    data.contentControl.configuredEventTypes = [] {
        std::vector<std::string> types;
        for (auto* feature : Features()) {
            // Only features that also implement IEvent count, and of those only the ones that
            // report a type. The types keep the order of the feature list, duplicates are not
            // removed, and disabled features are not filtered out.
            if (const auto* event = dynamic_cast<const core::feature::IEvent*>(feature)) {
                if (auto type = event->EventType()) {
                    types.push_back(*type);
                }
            }
        }
        return types;
    };
    data.contentControl.areBaseScenesLoaded = [] {
        auto* scenes = Scenes();
        return scenes && scenes->AreBaseScenesLoaded();
    };
    data.contentControl.isLobbySceneActive = [] {
        auto* scenes = Scenes();
        return scenes && scenes->IsLobbySceneActive();
    };
    // Rebuilds only a lobby that is loaded now; otherwise the request is dropped and not
    // remembered for the next lobby.
    data.contentControl.rebuildLobbyGameList = [] {
        if (auto* scenes = Scenes()) {
            if (auto* lobby = scenes->LobbyScene()) {
                lobby->RebuildGameList();
            }
        }
    };

    // Has no fallback, unlike the hooks around it: the facts are read from the live Config and
    // Device, so it may be called only while an App with both is running.
    data.initFacts = [] {
        auto* app = Running();
        return core::network::Init::InitFacts::From(*app->Config(), *app->Device());
    };
    data.setContentVersionChecksum = [](std::string checksum) {
        if (auto* app = Running(); app && app->RemoteAssets()) {
            app->RemoteAssets()->SetCvChecksum(std::move(checksum));
        }
    };
    data.setContentPackBaseUrl = [](std::string baseUrl) {
        foundation::DLCManager::SetRemoteUrl(
            CdnOverridden() ? core::Configuration::BuildSettings::Current().CdnUrl()
                            : std::move(baseUrl));
    };
    // The table is handed over whole by move, so a new hook has to be assigned above this line to
    // take effect.
    DataManager::SetServices(std::move(data));
}

void InstallFeatureServices() {
    // The function is passed, not its result: at install time the new scene's features have not
    // been added yet, so a list taken here would miss them.
    core::feature::SetServices(core::feature::BoundToRunningApp(&Features));
    core::feature::TeaserActionsManager::SetServices(core::feature::BindTeaserActions([] {
        auto* data = Data();
        return data ? &data->Games() : nullptr;
    }));

    core::data::RewardHelper::RewardServices rewards;
    rewards.handleReward = [](std::string& key, core::data::SerializedReward& reward) {
        // Key and reward are passed by reference to the features one after another, so a change
        // made by one is seen by the next and finally by the caller. The order of the feature list
        // therefore matters. Disabled features are asked too, unlike in rewardExtension.
        for (auto* feature : Features()) {
            feature->HandleReward(key, reward);
        }
    };
    // The first enabled feature with a non-empty answer wins. If the first feature is disabled,
    // the second returns "" and the third returns an address, the third's address is used and
    // later features are not asked. An empty result means that no enabled feature has an extension
    // for the key.
    rewards.rewardExtension = [](const std::string& key) {
        for (auto* feature : Features()) {
            if (!feature->IsEnabled()) {
                continue;
            }
            if (auto address = feature->GetRewardExtension(key); !address.empty()) {
                return address;
            }
        }
        return std::string();
    };
    rewards.addressExists = [](const std::string& address) {
        return foundation::AssetManager::DoesAddressableExist(address);
    };
    core::data::RewardHelper::SetServices(std::move(rewards));
}

void InstallLocalizationServices() {
    core::l10n::LocalizationServices l10n;
    l10n.userLocaleLong = []() -> std::optional<std::string> {
        auto* user = User();
        // A user object exists before the player's data is set, so IsSet() is checked as well;
        // nullopt tells the caller that no locale is known yet, as opposed to a locale that is an
        // empty string.
        if (!user || !user->IsSet()) {
            return std::nullopt;
        }
        return user->LocaleLong();
    };
    l10n.supportedLanguages = []() -> std::optional<std::vector<std::string>> {
        auto* data = Data();
        if (!data) {
            return std::nullopt;
        }
        auto languages = data->RemoteConfig().SupportedLanguages();
        // An empty list is reported as nullopt, so the caller sees "not known" and not a
        // configuration that supports no language at all.
        if (languages.empty()) {
            return std::nullopt;
        }
        return languages;
    };
    l10n.subscribeUserUpdated = [](std::function<void()> handler) {
        auto* user = User();
        if (!user) {
            return platform::engine::Subscription();
        }
        // Updated passes the user along, but the localisation layer takes a handler without
        // arguments, so this wrapper drops the argument and keeps its own copy of the handler.
        return user->Updated.SubscribeScoped([handler](core::data::Data::UserData&) { handler(); });
    };
    l10n.setAssetLocale = [](std::shared_ptr<const platform::device::CultureInfo> culture) {
        foundation::AssetManager::SetLocale(std::move(culture));
    };
    // A coroutine whose parameter is a reference: localeLong is read only to build the request,
    // before the first co_await. Code added after the co_await must not use it unless the caller
    // is known to keep the string alive. The request is held by a shared_ptr in the coroutine
    // frame, so it lives until the response is in.
    l10n.setLocale = [](const std::string& localeLong) -> platform::engine::Task<void> {
        auto request = std::make_shared<core::network::UserSetLocaleRequest>(localeLong);
        auto response = co_await request->RequestAsync();
        if (!response) {
            // Task<void> has no value that could carry a failure, so a missing response is turned
            // into an exception.
            throw std::runtime_error("user/setLocale failed");
        }
    };
    core::l10n::LocalizationManager::SetServices(std::move(l10n));

    core::l10n::CoreExtensionServices extensions;
    // The skin is read on each call because these services are installed before BuildAppScene
    // enables the SkinManager; a value captured here would be the one from before. No active skin
    // reads as an empty string.
    extensions.activeSkin = [] { return foundation::SkinManager::ActiveSkin().value_or(""); };
    core::l10n::CoreExtensionMethods::SetServices(std::move(extensions));
}

void InstallDeviceAndConfigServices() {
    core::app::DeviceServices device;
    device.activeSkin = [] { return foundation::SkinManager::ActiveSkin().value_or(""); };
    core::app::Device::SetServices(std::move(device));

    core::Configuration::ConfigServices config;
    config.frameworkBuildNumber = [] {
        auto* app = Running();
        return app ? app->RuntimeFrameworkSettings().buildNumber : std::string();
    };
    config.androidTargetStoreName = [] {
        auto* store = services::frameworks::FrameworkManager::Instance().AndroidTargetStore();
        return store ? store->StoreName() : std::string();
    };
    config.translatedText = &content::Translated;
    core::Configuration::Config::SetServices(std::move(config));

    ui::RemoteImageServices images;
    images.load = [](std::string address,
                     std::function<void(ui::RemoteImageServices::TexturePtr)> onFinished) {
        auto* app = Running();
        // With nothing to load through, the request is answered immediately with a null texture,
        // so onFinished can run before load returns and has to accept null.
        if (!app || !app->RemoteAssets()) {
            onFinished(nullptr);
            return;
        }
        app->RemoteAssets()->Load(std::move(address),
                                  [onFinished](core::Configuration::RemoteAssets::Image image) {
                                      onFinished(std::move(image));
                                  });
    };
    ui::RemoteImage::SetServices(std::move(images));
}

void InstallRequestContext() {
    core::network::RequestContext::SetDeviceIdProvider([]() -> std::optional<std::string> {
        auto* user = User();
        // An empty device id is treated like a missing user: both give nullopt, so a request
        // context never receives an empty string as an id.
        if (!user || user->DeviceId().empty()) {
            return std::nullopt;
        }
        return user->DeviceId();
    });
    core::network::BaseSocket::SetUserIdProvider([] {
        auto* app = Running();
        return app ? app->UserId() : std::string();
    });
}

void InstallLegacyImport() {
    core::app::LegacyUserImporter::Services legacy;
    legacy.internalDataPath = [] {
        services::native::Plugins::NativeLibrary::Android::NativeBridge bridge;
        return bridge.GetInternalDataPath();
    };
    legacy.track = &Track;
    // Looked up once at install time, unlike the App, and kept as a plain pointer. That works
    // across reloads because AppPlatform owns the store and outlives the scene, but the platform
    // has to exist before the installation; otherwise the field keeps its default.
    if (auto* platform = AppPlatform::Current()) {
        legacy.credentials = &platform->Credentials();
    }
    core::app::LegacyUserImporter::SetServices(std::move(legacy));
}

void InstallAppReadings() {
    services::frameworks::AppReadings readings;
    readings.appRunning = [] { return Running() != nullptr; };
    // Without a user a default-constructed AppUser is returned, which the caller cannot tell from
    // real values; appRunning is the reading that says whether there is an App at all.
    readings.user = [] {
        services::frameworks::AppUser user;
        if (auto* data = User()) {
            user.id = data->Id();
            user.level = data->Level();
            user.chips = data->WalletChips();
            user.jokers = data->WalletJoker();
        }
        return user;
    };
    // Gives nullopt when there is no DataManager and does not use the device clock as ServerNow
    // does, so the reader can tell that the server's time is unknown.
    readings.serverTime = []() -> std::optional<foundation::DateTime> {
        auto* data = Data();
        if (!data) {
            return std::nullopt;
        }
        return data->ServerTime();
    };
    readings.paymentInitialized = [] { return core::payment::PaymentManager::IsInitialized(); };
    services::frameworks::AppReadings::Install(std::move(readings));
}

void InstallScreenAndAccountServices() {
    ui::LoadingSceneServices loading;
    loading.subscribeProgress = [](ui::LoadingSceneServices::ProgressHandler handler) {
        auto* app = Running();
        // Progress belongs to the current StartUp, so the loading scene gets updates only if it
        // subscribes once that object exists; earlier it receives an empty subscription.
        if (!app || !app->StartUp()) {
            return platform::engine::Subscription();
        }
        return app->StartUp()->Progress.SubscribeScoped(std::move(handler));
    };
    ui::LoadingScene::SetServices(std::move(loading));

    services::account::LoginScene::SetReloadHook(&Reload);

    services::deeplinks::AppCmdActions::Services commands;
    // The variant of the offer trigger that names one offer by its slug; the hook in
    // InstallScenesServices calls the overload without a slug.
    commands.triggerOffer = [](const std::string& slug, bool forceOffer, const std::string& zone,
                               const std::string& action) {
        if (auto* app = Running(); app && app->Offer()) {
            app->Offer()->Trigger(slug, forceOffer, zone, action, std::nullopt);
        }
    };
    services::deeplinks::AppCmdActions::Feature::SetServices(std::move(commands));
}

void InstallAdServices() {
    services::ads::VideoAdServices ads;
    ads.mediation = []() -> platform::device::IAdMediation* {
        auto* platform = AppPlatform::Current();
        return platform ? &platform->AdMediation() : nullptr;
    };
    services::ads::VideoAdManager::SetServices(std::move(ads));

    services::frameworks::ConsentServices consent;
    consent.consentService = []() -> platform::device::IConsentService* {
        auto* platform = AppPlatform::Current();
        return platform ? &platform->Consent() : nullptr;
    };
    services::frameworks::Consent::SetServices(std::move(consent));
}

}  // namespace

// Called on every build of the scene "App", so a reload installs the hooks anew. It must run
// before the first component is added, since some components read their hooks while being made. In
// the installers' own code only InstallLegacyImport looks up a live object during installation,
// and that is the platform, not the App.
void InstallStaticServices() {
    InstallScreenAndAccountServices();
    InstallAdServices();
    InstallScenesServices();
    InstallDataServices();
    InstallFeatureServices();
    InstallLocalizationServices();
    InstallDeviceAndConfigServices();
    InstallRequestContext();
    InstallLegacyImport();
    InstallAppReadings();
}

core::network::ApiManager::Services ApiServices() {
    core::network::ApiManager::Services api;
    // Asks Config directly and not through the App, and is evaluated on each call, so a changed
    // URL is picked up. The result is empty while no Config is running.
    api.apiServiceUrl = [] {
        auto* config = core::Configuration::Config::Running();
        return config ? config->ApiServiceUrl() : std::string();
    };
    api.showError = &ShowError;
    api.translate = &content::Translated;
    api.showBadInternetNotification = [] {
        if (auto* app = Running(); app && app->Notifications()) {
            app->Notifications()->ShowNotification(
                std::make_shared<core::network::BadInternetNotification>());
        }
    };
    api.trackServerConnectionFailed = [](const std::string& endpoint, const std::string& error) {
        // The text has to match a KpiEventName exactly, otherwise Track logs an error and the
        // failure is not counted.
        Track("ServerConnectionFailed", {{"endpoint", endpoint}, {"error", error}});
    };
    api.clearSession = [] {
        if (auto* app = Running(); app && app->Session()) {
            app->Session()->ClearSession(true);
        }
    };
    api.reload = &Reload;
    // The action is scheduled with the App as its host, and DelayAction takes the action before
    // the seconds, the reverse of this hook. Without a running App the action is dropped and not
    // run immediately.
    api.delay = [](double seconds, std::function<void()> action) {
        if (auto* app = Running()) {
            foundation::ExtensionMethods::DelayAction(*app, std::move(action), seconds);
        }
    };
    return api;
}

core::app::SessionServices SessionServices() {
    core::app::SessionServices session;
    // Requires an existing AppPlatform. The settings and credential stores are passed as plain
    // pointers that the platform owns, so the session may use them across reloads but not after
    // the platform is destroyed.
    auto& platform = *AppPlatform::Current();
    session.settings = &platform.Settings();
    session.credentials = &platform.Credentials();
    session.track = &Track;
    session.root = &Root;
    session.sessionRefreshRate = [] {
        auto* app = Running();
        // Without an App the refresh rate falls back to 60, so the session has a usable non-zero
        // interval.
        return app ? app->SessionRefreshRate() : 60.0;
    };
    session.serverTime = &ServerNow;
    session.hasUserData = [] {
        auto* user = User();
        return user && user->IsSet();
    };
    session.userId = [] {
        auto* app = Running();
        return app ? app->UserId() : std::string();
    };
    // Read anew for each call so that a heartbeat carries the current config revision. It needs a
    // running App with Config and Data and has no fallback.
    session.heartbeatFacts = [] {
        auto* app = Running();
        return core::network::HeartbeatFacts{app->Config()->AppVersion(),
                                             app->Data()->RemoteConfig().ConfigRevision()};
    };
    session.showError = &ShowError;
    session.reload = &Reload;
    return session;
}

core::Configuration::RemoteAssetsServices RemoteAssetsServices(App& app) {
    core::Configuration::RemoteAssetsServices remote;
    // Uses the App it is given, so this does not depend on App::Instance() already returning it.
    remote.host = platform::engine::Ref<platform::engine::Component>(&app);
    return remote;
}

core::network::CasinoSocket::Services SocketServices(App& app) {
    core::network::CasinoSocket::Services socket;
    // The push side keeps plain pointers into this App's DataManager, so Data() must exist when
    // this is called and the socket must not use them after that DataManager is gone. Only the
    // heartbeat subscription below looks the data up again.
    socket.push.userData = &app.Data()->User();
    socket.push.games = &app.Data()->Games();
    socket.push.showPopupScene = &ShowPopup;
    socket.push.root = platform::engine::Ref<platform::engine::Component>(&app);
    socket.subscribeHeartbeat =
        [](std::function<void(const core::network::SocketConfigsResponseData*)> handler) {
            auto* data = Data();
            if (!data) {
                return platform::engine::Subscription();
            }
            return data->HeartbeatReceived.SubscribeScoped(
                [handler](const DataManager::HeartbeatPtr& heartbeat) {
                    // The handler runs for every heartbeat: it gets null when the heartbeat, its
                    // response or the socket configs are missing, and can so notice that there are
                    // none. A non-null pointer points into the response, so the handler has to
                    // copy whatever it wants to keep.
                    const auto* response = heartbeat ? heartbeat->Response().get() : nullptr;
                    handler(response && response->SocketConfigs ? &*response->SocketConfigs
                                                                : nullptr);
                });
        };
    return socket;
}

core::data::OfferManager::Services OfferServices() {
    core::data::OfferManager::Services offer;
    // Passed as a function, so the offer manager finds the App that is running when it asks, not
    // the one that existed when this table was built.
    offer.root = &Root;
    offer.showOverlayScene = &ShowOverlay;
    return offer;
}

}  // namespace app
