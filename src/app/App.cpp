/*
 * Wires the client's services together and drives the app from waking to reload. Awake finds the
 * services among the root object's children, makes the others and hooks up events; Start launches
 * the start-up sequence, whose callback wakes the sleeping scene objects and raises
 * AppStartupFinished. Focus changes become static events that carry the time away and come back to
 * this object's own handlers, which track them and may reload. Handlers that need the App hold a
 * Ref and test it before use, because events and unfinished tasks can outlive the object.
 */
#include "app/App.h"

#include <cstdio>
#include <exception>
#include <utility>

#include "app/AppPlatform.h"
#include "app/Main.h"
#include "app/wiring/Wiring.h"
#include "core/app/DeepLinkManager.h"
#include "core/app/Session.h"
#include "core/config/Config.h"
#include "core/config/Device.h"
#include "core/config/RemoteAssets.h"
#include "core/data/DataManager.h"
#include "core/data/OfferManager.h"
#include "core/data/UserData.h"
#include "core/feature/IFeature.h"
#include "core/feature/PriorityConfig.h"
#include "core/feature/TeaserManager.h"
#include "core/l10n/LocalizationManager.h"
#include "core/network/requests/session/HeartbeatRequest.h"
#include "core/network/socket/CasinoSocket.h"
#include "core/network/transport/ApiManager.h"
#include "core/payment/PaymentManager.h"
#include "core/scenes/DevBarScene.h"
#include "core/scenes/ErrorScene.h"
#include "core/scenes/Notification.h"
#include "core/scenes/NotificationExample.h"
#include "core/scenes/ScenesManager.h"
#include "foundation/LogChannels.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/assets/GelvUtils.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Camera.h"
#include "services/ads/VideoAdManager.h"
#include "services/frameworks/FrameworkManager.h"
#include "services/tracking/KpiManager.h"
#include "services/tracking/TrackingData.h"

namespace app {

namespace {

using foundation::Log;
using services::tracking::KpiManager;
using services::tracking::TrackingData;

constexpr std::string_view kLoadingScene = "Loading";
constexpr std::string_view kErrorScene = "common/scenes/Error";
constexpr std::string_view kFeatureLoaderScene = "featureloader/scenes/FeatureLoader";

// A time span as "hh:mm:ss" (days folded into the hours).
std::string FormatSpan(App::Duration span) {
    // Fractions of a second are cut off, not rounded: 3725.9 becomes 3725 and prints as 01:02:05.
    // Hours do not wrap, so 90000 seconds print as 25:00:00.
    const auto total = static_cast<long long>(span.count());
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", total / 3600, total / 60 % 60,
                  total % 60);
    return text;
}

template <class T>
platform::engine::Ref<T> FindChild(const platform::engine::Object& root) {
    // A missing component gives an empty Ref, not an error; FindServices decides which ones the
    // app cannot do without.
    return platform::engine::Ref<T>(root.GetComponentInChildren<T>(true));
}

}  // namespace

// Both are defined here because the header only forward-declares most classes held by unique_ptr,
// and deleting them needs the complete types.
App::App() = default;
App::~App() = default;

std::string App::UserId() const {
    return _data ? _data->User().Id() : std::string();
}

// --- Life

void App::Awake() {
    if (auto* running = Instance(); running && running != this) {
        // The flag makes Start and OnDestroy return early, so this copy neither runs a second
        // start-up nor clears the static events that the running App uses.
        _duplicate = true;
        platform::engine::Object::Destroy(GetObject());
        return;
    }
    _instance = this;

    Log::SetLogSettings(buildLogSettings);
    if (auto* loop = platform::engine::Loop::Current()) {
        loop->SetTargetFrameRate(targetFramerate);
    }
    auto& frameworks = services::frameworks::FrameworkManager::Instance();
    frameworks.PreStartUpInit();
    _devBarLogger = core::scenes::DevBarScene::SubscribeLogger();

    FindServices();
    _config->Initialize();

    platform::engine::Ref<App> self(this);
    // VideoAds() is tested because this hook is registered before CreateServices makes the ad
    // manager. The flag passed to Initialize is worked out when the event fires, not now.
    frameworks.PostStartUpInitFinished.SubscribeOnce([self] {
        auto& manager = services::frameworks::FrameworkManager::Instance();
        if (auto* app = self.Get(); app && app->VideoAds()) {
            app->VideoAds()->Initialize(manager.TelmoraAds() != nullptr &&
                                        manager.AreVideoAdsAllowedOnPlatform());
        }
    });

    CreateServices();

    _subscriptions.push_back(foundation::AssetManager::AssetsDownloading.SubscribeScoped(
        [self](const auto& handles, const auto& bundleNames) {
            if (auto* app = self.Get()) {
                app->DecideShowFeatureLoader(handles, bundleNames);
            }
        }));

    _features = GetObject().GetComponentsInChildren<core::feature::IFeature>(true);
    PutSceneToSleep();
    // Subscribed in Awake, before Start can raise the event. OnDestroy clears AppStartupFinished,
    // so a new App has to subscribe again here.
    AppStartupFinished.Subscribe([] { core::app::DeepLinkManager::Activate(); });
}

void App::FindServices() {
    const auto& root = GetObject();
    _data = FindChild<core::data::DataManager>(root);
    _scenes = FindChild<core::scenes::ScenesManager>(root);
    _baseCamera = FindChild<platform::ui::Camera>(root);
    _teasers = FindChild<core::feature::TeaserManager>(root);
    _device = FindChild<core::app::Device>(root);
    _config = FindChild<core::Configuration::Config>(root);
    _priorityConfig = FindChild<core::feature::PriorityConfig>(root);
    _localization = FindChild<core::l10n::LocalizationManager>(root);
    // Only these four are required. The camera, teasers, device and priority config may stay
    // empty, and their accessors then return null.
    if (!_data || !_scenes || !_config || !_localization) {
        throw std::logic_error("The scene \"App\" lacks one of its core services");
    }
}

void App::CreateServices() {
    // Order matters: a helper that takes *this sees an App whose later services are still null.
    // SocketServices, for example, can reach Api() and Session() but not Payment().
    _startUp = std::make_unique<app::StartUp>(*this);
    _kpiManager = std::make_unique<services::tracking::KpiManager>();
    _api = std::make_unique<core::network::ApiManager>(ApiServices());
    _session = std::make_unique<core::app::Session>(SessionServices());
    _remoteAssets =
        std::make_unique<core::Configuration::RemoteAssets>(RemoteAssetsServices(*this));
    _socket = std::make_unique<core::network::CasinoSocket>(SocketServices(*this));
    _payment = std::make_unique<core::payment::PaymentManager>(PaymentServices(*this));
    _offer = std::make_unique<core::data::OfferManager>(OfferServices());
    // Takes a raw pointer to the socket, so it is made after _socket; being declared after it in
    // the class, it is also destroyed first.
    _notifications = std::make_unique<core::scenes::Notification>(_socket.get());
    // The emulator's example broadcast shows as a toast; no scene carries NotificationUsage.
    _subscriptions.push_back(core::scenes::NotificationExample::ShowForBroadcasts(*_notifications));
    _videoAds = std::make_unique<services::ads::VideoAdManager>();
    platform::engine::Ref<App> self(this);
    // Subscribed once _videoAds exists, since the handler uses VideoAds() without a test. An empty
    // heartbeat is passed on as nullptr.
    _subscriptions.push_back(_data->HeartbeatReceived.SubscribeScoped([self](
                                                                          const auto& heartbeat) {
        if (auto* app = self.Get()) {
            app->VideoAds()->OnHeartbeatReceived(heartbeat ? heartbeat->Response().get() : nullptr);
        }
    }));
}

void App::PutSceneToSleep() {
    if (startupMode != StartUp::Mode::AwakeAfterStartup) {
        return;
    }
    for (auto* root : platform::engine::Loop::Current()->Scenes().ActiveScene().RootObjects()) {
        // The App's own root is skipped, or it would put itself to sleep. Roots that are already
        // inactive stay off the list, so OnStartedUp does not switch on something the scene had
        // turned off.
        if (root == &GetObject() || !root->ActiveSelf()) {
            continue;
        }
        root->SetActive(false);
        _sleepingObjects.emplace_back(root);
    }
}

void App::Start() {
    if (_duplicate) {
        return;
    }
    // _isReloading starts as true, so a Reload asked for before this point is ignored.
    _isReloading = false;
    if (startupMode == StartUp::Mode::SkipStartup) {
        // This mode raises AppStartupFinished directly and leaves early: no session reload
        // interval, no tracked app start and no focus handlers.
        _startUp->StartMinimal([] { AppStartupFinished.Raise(); })
            .Forget(foundation::LogChannel::Startup);
        return;
    }
    platform::engine::Ref<App> self(this);
    _startUp
        ->Start([self] {
            if (auto* app = self.Get()) {
                app->OnStartedUp();
            }
        })
        .Forget(foundation::LogChannel::Startup);

    const std::int32_t starts = StartUp::TotalAppStartsSinceInstall();
    if (starts != 0) {
        _kpiManager->Track(KpiManager::KpiEvent::AppStarted,
                           TrackingData(TrackingData::AppsFlyerData(std::to_string(starts))));
    } else {
        _kpiManager->Track(KpiManager::KpiEvent::AppStartedFirstTime);
    }
    OnAppFocused.Subscribe([self](Duration away) {
        if (auto* app = self.Get()) {
            app->OnFocused(away);
        }
    });
    OnAppLostFocus.Subscribe([self] {
        if (auto* app = self.Get()) {
            app->OnLostFocus();
        }
    });
}

void App::OnStartedUp() {
    _session->StartSessionReloadInterval();
    // Objects are woken before the event is raised, so its subscribers find the scene active. The
    // Ref is tested because an object may have been destroyed while it slept.
    for (auto& sleeping : _sleepingObjects) {
        if (auto* object = sleeping.Get()) {
            object->SetActive(true);
        }
    }
    _sleepingObjects.clear();
    AppStartupFinished.Raise();
}

void App::LateUpdate() {
    if (_startUp && _startUp->IsStarted()) {
        OnAppLateUpdate.Raise();
    }
}

// --- Focus

void App::OnApplicationFocus(bool hasFocus) {
    if (Instance() != this || !_startUp || !_startUp->IsStarted()) {
        return;
    }
    auto* platform = AppPlatform::Current();
    if (!platform) {
        return;
    }
    // Read once before the handlers run, so their running time does not shift the stored suspend
    // time. Losing focus at 100 and regaining it at 760 gives 660 seconds away.
    const double now = platform::engine::Time::RealtimeSinceStartup();
    if (hasFocus) {
        OnAppFocused.Raise(Duration(now - platform->AppSuspendedAt()));
    } else {
        OnAppLostFocus.Raise();
        platform->SetAppSuspendedAt(now);
    }
}

void App::OnFocused(Duration away) {
    _kpiManager->Track(KpiManager::KpiEvent::AppResumed);
    Log::Breadcrumb("App focused after suspend. Suspend Time: " + FormatSpan(away));
    // The limit is inclusive: with the default of 10 minutes, 600 seconds away reloads and 599
    // does not. OnAppReload is raised here and not in Reload, so a direct call of Reload does not
    // raise it.
    if (core::app::Device::RunningOnDevice() && !core::app::Device::RunningOnWindows() &&
        away >= ReloadSuspendTime()) {
        OnAppReload.Raise();
        Reload("App suspended longer than " + FormatSpan(ReloadSuspendTime()));
        return;
    }
    core::app::DeepLinkManager::Activate();
}

void App::OnLostFocus() {
    Log::Breadcrumb("App suspend");
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%g", _session->SessionLength().count());
    _kpiManager->Track(KpiManager::KpiEvent::AppClosed,
                       TrackingData(TrackingData::AppsFlyerData(seconds)));
}

// --- Reload

void App::Reload(std::string reason) {
    // One reload at a time: the flag is set before the task starts, so a second call while it runs
    // does nothing.
    if (_isReloading) {
        return;
    }
    _isReloading = true;
    if (!Main::Instance()) {
        Log::Error("You cannot reload app while SceneTesting. Please start app from main scene!");
        return;
    }
    ReloadAsync(std::move(reason)).Forget(foundation::LogChannel::Startup);
}

// A coroutine: reason is taken by value so that it lives in the coroutine's own frame after the
// caller has returned. After the wait the App is reached through self, since it may be destroyed
// while the scenes unload.
platform::engine::Task<void> App::ReloadAsync(std::string reason) {
    platform::engine::Ref<App> self(this);
    bool failed = false;
    try {
        Log::Breadcrumb("App reload triggered, reason: " + reason);
        platform::tween::Tweens::KillAll();
        foundation::GelvUtils::UnloadSceneAsyncIfLoaded(kLoadingScene);
        co_await _scenes->UnloadAllScenesAsync();
    } catch (const std::exception& error) {
        Log::Error(std::string("App reload failed: ") + error.what());
        failed = true;
    }
    // Clearing the flag allows another attempt. After a success it stays true, because this App is
    // about to be thrown away with its scene.
    if (failed) {
        if (auto* app = self.Get()) {
            app->_isReloading = false;
        }
        co_return;
    }
    if (auto* main = Main::Instance()) {
        main->Reload();
    }
}

// --- Popups

void App::ShowError(const std::string& errorMessage, std::function<void()> onContinue,
                    const std::string& errorCodeMessage) {
    foundation::GelvUtils::UnloadSceneAsyncIfLoaded(kLoadingScene);
    foundation::SceneParameter parameters(std::string(core::scenes::ErrorScene::ErrorMessageKey),
                                          errorMessage);
    parameters.Add(std::string(core::scenes::ErrorScene::OnContinueKey),
                   core::scenes::ErrorScene::ContinueAction(std::move(onContinue)));
    parameters.Add(std::string(core::scenes::ErrorScene::ErrorMessageCodeKey), errorCodeMessage);
    _scenes->ShowPopupScene(std::string(kErrorScene), std::move(parameters));
}

void App::DecideShowFeatureLoader(const std::vector<platform::content::ContentHandle>& handles,
                                  const std::vector<std::string>& bundleNames) {
    if (foundation::AssetManager::NeedsFeatureLoader(handles)) {
        ShowFeatureLoader(handles, bundleNames);
    }
}

void App::ShowFeatureLoader(const std::vector<platform::content::ContentHandle>& handles,
                            const std::vector<std::string>& bundleNames) {
    foundation::SceneParameter parameters("downloadingPackages", &handles);
    parameters.Add("bundleNames", bundleNames);
    _scenes->ShowPopupScene(std::string(kFeatureLoaderScene), std::move(parameters));
}

void App::OnDestroy() {
    if (_duplicate) {
        return;
    }
    _devBarLogger.Reset();
    _subscriptions.clear();
    // Static events outlive the object, so without these calls the handlers of a destroyed App
    // would stay registered after a reload.
    OnAppLateUpdate.Clear();
    OnAppFocused.Clear();
    OnAppLostFocus.Clear();
    OnAppReload.Clear();
    AppStartupFinished.Clear();
    if (_socket) {
        _socket->Close();
    }
    if (Instance() == this) {
        _instance = nullptr;
    }
}

}  // namespace app
