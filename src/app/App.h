#pragma once
// App: the root object of the scene "App" and the one service locator of the client (namespace
// app). Every part reaches the core services through App::Instance(): the ones found among the
// root object's children (data, scenes, base camera, teasers, device, config, priorities,
// localisation) and the plain services it makes when it wakes (start-up, tracking, API,
// session, content versions, main socket, payment, offers, notifications, video ads).
//
//   App* app = App::Instance();
//   app->Scenes()->ShowPopupScene("common/scenes/Error", parameters);
//   App::OnAppLateUpdate.Subscribe([] { ... });          // once start-up has finished
//   app->Reload("Settings: language changed");            // unload everything, load "App" again
//
// Life. Wakes: installs the log settings, frame rate and the services' hooks, finds and makes
// the services, collects the features. First frame: the start-up sequence runs (StartUp), the
// app start is tracked, focus handling begins. Start-up completion starts the heartbeat timer
// and raises AppStartupFinished, which lets waiting deep links through. A reload throws the
// whole scene away (Main::Reload); only what AppPlatform and the process-wide statics hold
// survives.
//
// Focus. A return after ReloadSuspendTime or more in the background reloads the program on a
// device build other than Windows; otherwise waiting deep links are delivered. Nothing of this
// happens before start-up has finished.
//
// Rules: main thread only. One App at a time: a second one destroys its root object at once.
// The five static events are cleared when the App is destroyed.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/StartUp.h"
#include "foundation/Log.h"
#include "platform/content/ContentHandle.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "services/frameworks/RuntimeFrameworkSettings.h"

namespace platform::ui {
class Camera;
}
namespace core::data {
class DataManager;
class OfferManager;
}  // namespace core::data
namespace core::scenes {
class ScenesManager;
class Notification;
}  // namespace core::scenes
namespace core::feature {
class TeaserManager;
class PriorityConfig;
class IFeature;
}  // namespace core::feature
namespace core::app {
class Device;
class Session;
}  // namespace core::app
namespace core::Configuration {
class Config;
class RemoteAssets;
}  // namespace core::Configuration
namespace core::l10n {
class LocalizationManager;
}
namespace core::network {
class ApiManager;
class CasinoSocket;
}  // namespace core::network
namespace core::payment {
class PaymentManager;
}
namespace services::tracking {
class KpiManager;
}
namespace services::ads {
class VideoAdManager;
}

namespace app {

class App : public platform::engine::Component {
public:
    using Duration = std::chrono::duration<double>;

    // --- Settings of the scene (defaults as the class gives them)
    services::frameworks::RuntimeFrameworkSettings runtimeFrameworkSettings;
    float sessionRefreshRate = 60;
    int targetFramerate = 60;
    int reloadAfterMinutesSuspended = 10;
    app::StartUp::Mode startupMode = app::StartUp::Mode::AutoLoadLobby;
    foundation::LogSettings buildLogSettings;

    App();
    ~App() override;

    static App* Instance() { return _instance.Get(); }

    // --- Static events (cleared when the App is destroyed)
    static inline platform::engine::Event<> OnAppLateUpdate;
    static inline platform::engine::Event<Duration> OnAppFocused;
    static inline platform::engine::Event<> OnAppLostFocus;
    static inline platform::engine::Event<> OnAppReload;
    static inline platform::engine::Event<> AppStartupFinished;

    // --- Settings as read
    const services::frameworks::RuntimeFrameworkSettings& RuntimeFrameworkSettings() const {
        return runtimeFrameworkSettings;
    }
    double SessionRefreshRate() const { return sessionRefreshRate; }
    Duration ReloadSuspendTime() const { return std::chrono::minutes(reloadAfterMinutesSuspended); }
    app::StartUp::Mode StartUpMode() const { return startupMode; }
    bool IsReloading() const { return _isReloading; }

    // --- Services found among the children
    core::data::DataManager* Data() const { return _data.Get(); }
    core::scenes::ScenesManager* Scenes() const { return _scenes.Get(); }
    platform::ui::Camera* BaseCamera() const { return _baseCamera.Get(); }
    core::feature::TeaserManager* Teasers() const { return _teasers.Get(); }
    core::app::Device* Device() const { return _device.Get(); }
    core::Configuration::Config* Config() const { return _config.Get(); }
    core::feature::PriorityConfig* PriorityConfig() const { return _priorityConfig.Get(); }
    core::l10n::LocalizationManager* Localization() const { return _localization.Get(); }

    // --- Services made when the object wakes
    app::StartUp* StartUp() const { return _startUp.get(); }
    services::tracking::KpiManager* KpiManager() const { return _kpiManager.get(); }
    core::network::ApiManager* Api() const { return _api.get(); }
    core::app::Session* Session() const { return _session.get(); }
    core::Configuration::RemoteAssets* RemoteAssets() const { return _remoteAssets.get(); }
    core::network::CasinoSocket* Socket() const { return _socket.get(); }
    core::payment::PaymentManager* Payment() const { return _payment.get(); }
    core::data::OfferManager* Offer() const { return _offer.get(); }
    core::scenes::Notification* Notifications() const { return _notifications.get(); }
    services::ads::VideoAdManager* VideoAds() const { return _videoAds.get(); }
    const std::vector<core::feature::IFeature*>& Features() const { return _features; }
    // The user id of the user data.
    std::string UserId() const;

    // --- Operations
    // The full restart of the program; returns at once.
    void Reload(std::string reason);
    // Removes "Loading", then opens "common/scenes/Error" at once with "ErrorMessage",
    // "OnContinue" and "ErrorMessageCode".
    void ShowError(const std::string& errorMessage, std::function<void()> onContinue,
                   const std::string& errorCodeMessage);
    // Handler of the asset layer's AssetsDownloading: the download popup for more than 1 MB.
    void DecideShowFeatureLoader(const std::vector<platform::content::ContentHandle>& handles,
                                 const std::vector<std::string>& bundleNames);
    void ShowFeatureLoader(const std::vector<platform::content::ContentHandle>& handles,
                           const std::vector<std::string>& bundleNames);

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroy() override;

private:
    void FindServices();
    void CreateServices();
    void PutSceneToSleep();
    void OnStartedUp();
    void OnFocused(Duration away);
    void OnLostFocus();
    platform::engine::Task<void> ReloadAsync(std::string reason);

    static inline platform::engine::Ref<App> _instance;

    bool _isReloading = true;
    bool _duplicate = false;
    platform::engine::Ref<core::data::DataManager> _data;
    platform::engine::Ref<core::scenes::ScenesManager> _scenes;
    platform::engine::Ref<platform::ui::Camera> _baseCamera;
    platform::engine::Ref<core::feature::TeaserManager> _teasers;
    platform::engine::Ref<core::app::Device> _device;
    platform::engine::Ref<core::Configuration::Config> _config;
    platform::engine::Ref<core::feature::PriorityConfig> _priorityConfig;
    platform::engine::Ref<core::l10n::LocalizationManager> _localization;

    std::unique_ptr<app::StartUp> _startUp;
    std::unique_ptr<services::tracking::KpiManager> _kpiManager;
    std::unique_ptr<core::network::ApiManager> _api;
    std::unique_ptr<core::app::Session> _session;
    std::unique_ptr<core::Configuration::RemoteAssets> _remoteAssets;
    std::unique_ptr<core::network::CasinoSocket> _socket;
    std::unique_ptr<core::payment::PaymentManager> _payment;
    std::unique_ptr<core::data::OfferManager> _offer;
    std::unique_ptr<core::scenes::Notification> _notifications;
    std::unique_ptr<services::ads::VideoAdManager> _videoAds;
    std::vector<core::feature::IFeature*> _features;
    std::vector<platform::engine::Ref<platform::engine::Object>> _sleepingObjects;
    std::vector<platform::engine::Subscription> _subscriptions;
    // The developer bar's console on every platform log message (development builds).
    platform::engine::Subscription _devBarLogger;
};

}  // namespace app
