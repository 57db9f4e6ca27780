#pragma once
// AppPlatform: the process-wide half of the client, made once by the launcher before the boot
// scene opens and kept across every reload of the scene "App": the data folder, the settings
// store, the credential vault, the content system, the HTTP client of the asset layer, the
// device stand-ins (crash reporter, analytics, attribution, consent, ads, tracking permission,
// performance traces, the store of the build's target store, the support chat, the CRM, the sign-in
// services, the URL opener), the deep-link source and the focus reports (namespace app).
//
//   AppOptions options;
//   options.dataDir = "/home/me/.local/share/casino";
//   AppPlatform platform(loop, options);    // binds the asset layer, the local storage ...
//   Main::Boot(loop);                       // opens the boot scene; Main loads "App"
//
// What it binds for the lifetime of the object: LocalStorage, the asset layer's content system
// and DLC client, the platform's device information, the deep-link manager's source, the
// service wrappers' device side, the tracking permission, the app's Android classes, the URL
// opener and the compiled-in content (registered before the skin index is built). The destructor
// unbinds what would otherwise point at freed objects.
//
// Rules: main thread only; one at a time; it must outlive the loop's last frame that runs
// client code, and be destroyed before the loop.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "features/lobby/lobby/LobbySceneContent.h"
#include "platform/device/info/DeviceInfo.h"
#include "platform/device/services/ads/RewardedOutcome.h"
#include "platform/device/services/signin/SignInScript.h"

namespace platform::engine {
class Loop;
}
namespace platform::storage {
class Files;
class SettingsStore;
class CredentialStore;
}  // namespace platform::storage
namespace platform::content {
class ContentSystem;
}
namespace platform::net {
class HttpClient;
}
namespace platform::device {
class AdMediationStandIn;
class AnalyticsStandIn;
class ApplicationEvents;
class AttributionStandIn;
class ConsentStandIn;
class CrashReporterStandIn;
class DeepLinkSource;
class AppTrackingPermissionStandIn;
class PerformanceTracesStandIn;
class SupportChatStandIn;
class CrmStandIn;
class StoreStandIn;
class FacebookStandIn;
class GoogleSignInStandIn;
class AppleSignInStandIn;
class UrlOpenerStandIn;
class GalleryPickerStandIn;
class ImageCropperStandIn;
}  // namespace platform::device

namespace app {

struct AppOptions {
    // Persistent data: settings store, credentials, saves, caches.
    std::filesystem::path dataDir;
    // The folder of the content system's local index files and data.
    std::optional<std::filesystem::path> contentRoot;
    // The link the program was launched with, if any.
    std::optional<std::string> deepLink;
    // The device information's per-build values and overrides.
    platform::device::DeviceInfo::Settings deviceInfo;
    // How the sign-in stand-ins answer a sign-in: as their signed-in user unless told.
    platform::device::SignInScript signIn = platform::device::SignInScript::Succeed;
    // How the ad stand-in ends every ad, a second after it shows; none: as a test makes it.
    std::optional<platform::device::RewardedOutcome> adAnswer =
        platform::device::RewardedOutcome::Watched;
    // The file the gallery stand-in gives for a pick; none: every pick is cancelled.
    std::optional<std::string> pickedImage;
    // Which controller the compiled-in lobby scene carries.
    features::lobby::LobbyVersion lobby = features::lobby::LobbyVersion::Current;
};

class AppPlatform {
public:
    // The skin every compiled-in content is labelled with.
    static constexpr const char* kSkin = "default";
    // The restore id of the support chat stand-in's conversation with the player.
    static constexpr const char* kChatRestoreId = "fc-standin-restore-1";

    AppPlatform(platform::engine::Loop& loop, AppOptions options);
    ~AppPlatform();
    AppPlatform(const AppPlatform&) = delete;
    AppPlatform& operator=(const AppPlatform&) = delete;

    // The platform of the running process, or nullptr.
    static AppPlatform* Current();

    platform::engine::Loop& Loop() const { return _loop; }
    const AppOptions& Options() const { return _options; }
    platform::storage::Files& Files() const { return *_files; }
    platform::storage::SettingsStore& Settings() const { return *_settings; }
    platform::storage::CredentialStore& Credentials() const { return *_credentials; }
    platform::content::ContentSystem& Content() const { return *_content; }
    platform::net::HttpClient& Http() const { return *_http; }
    platform::device::ApplicationEvents& ApplicationEvents() const { return *_applicationEvents; }
    platform::device::DeepLinkSource& DeepLinks() const { return *_deepLinks; }
    platform::device::CrashReporterStandIn& CrashReporter() const { return *_crashReporter; }
    platform::device::AnalyticsStandIn& Analytics() const { return *_analytics; }
    platform::device::AttributionStandIn& Attribution() const { return *_attribution; }
    platform::device::ConsentStandIn& Consent() const { return *_consent; }
    platform::device::AdMediationStandIn& AdMediation() const { return *_adMediation; }
    platform::device::AppTrackingPermissionStandIn& TrackingPermission() const {
        return *_trackingPermission;
    }
    platform::device::PerformanceTracesStandIn& Traces() const { return *_traces; }
    platform::device::SupportChatStandIn& SupportChat() const { return *_supportChat; }
    platform::device::CrmStandIn& Crm() const { return *_crm; }
    // The store of the build's target store, selling the price points of
    // content/store/price-points.json (StoreCatalog).
    platform::device::StoreStandIn& Store() const { return *_store; }
    platform::device::FacebookStandIn& Facebook() const { return *_facebook; }
    platform::device::GoogleSignInStandIn& GoogleSignIn() const { return *_googleSignIn; }
    platform::device::AppleSignInStandIn& AppleSignIn() const { return *_appleSignIn; }
    // Opens URLs in the system browser or the store app (what UrlOpener::Open reaches).
    platform::device::UrlOpenerStandIn& UrlOpener() const { return *_urlOpener; }
    // The device gallery and its cropper (what GalleryPicker and ImageCropper reach).
    platform::device::GalleryPickerStandIn& Gallery() const { return *_gallery; }
    platform::device::ImageCropperStandIn& Cropper() const { return *_cropper; }

    // The content system's catalogue on a CDN; FollowCdn points the next start's content
    // system at the CDN that "init" named, like every other CDN file.
    static std::string CatalogUrl(const std::string& cdnUrl);
    void FollowCdn(const std::string& cdnUrl);

    // App's time of the last focus loss after a start-up, in real seconds since start-up; the
    // moment the platform was made until the first one. Kept across reloads.
    double AppSuspendedAt() const { return _appSuspendedAt; }
    void SetAppSuspendedAt(double realtime) { _appSuspendedAt = realtime; }

private:
    void BindPlatformServices();
    static void RegisterContent(features::lobby::LobbyVersion lobby);

    platform::engine::Loop& _loop;
    AppOptions _options;
    std::unique_ptr<platform::storage::Files> _files;
    std::unique_ptr<platform::storage::SettingsStore> _settings;
    std::unique_ptr<platform::storage::CredentialStore> _credentials;
    std::unique_ptr<platform::net::HttpClient> _http;
    std::unique_ptr<platform::content::ContentSystem> _content;
    std::unique_ptr<platform::device::ApplicationEvents> _applicationEvents;
    std::unique_ptr<platform::device::DeepLinkSource> _deepLinks;
    std::unique_ptr<platform::device::CrashReporterStandIn> _crashReporter;
    std::unique_ptr<platform::device::AnalyticsStandIn> _analytics;
    std::unique_ptr<platform::device::AttributionStandIn> _attribution;
    std::unique_ptr<platform::device::ConsentStandIn> _consent;
    std::unique_ptr<platform::device::AdMediationStandIn> _adMediation;
    std::unique_ptr<platform::device::AppTrackingPermissionStandIn> _trackingPermission;
    std::unique_ptr<platform::device::PerformanceTracesStandIn> _traces;
    std::unique_ptr<platform::device::SupportChatStandIn> _supportChat;
    std::unique_ptr<platform::device::CrmStandIn> _crm;
    std::unique_ptr<platform::device::StoreStandIn> _store;
    std::unique_ptr<platform::device::FacebookStandIn> _facebook;
    std::unique_ptr<platform::device::GoogleSignInStandIn> _googleSignIn;
    std::unique_ptr<platform::device::AppleSignInStandIn> _appleSignIn;
    std::unique_ptr<platform::device::UrlOpenerStandIn> _urlOpener;
    std::unique_ptr<platform::device::GalleryPickerStandIn> _gallery;
    std::unique_ptr<platform::device::ImageCropperStandIn> _cropper;
    double _appSuspendedAt = 0;
};

}  // namespace app
