#include "app/AppPlatform.h"

#include <utility>

#include "app/AppScene.h"
#include "app/FeatureRegistrations.h"
#include "app/StoreCatalog.h"
#include "content/CommonScenesContent.h"
#include "content/ConfirmationContent.h"
#include "content/DevBarContent.h"
#include "content/FeatureLoaderContent.h"
#include "content/LoadingContent.h"
#include "content/NotificationContent.h"
#include "content/TopBarContent.h"
#include "core/app/DeepLinkManager.h"
#include "core/config/BuildSettings.h"
#include "core/config/Device.h"
#include "core/payment/PaymentManager.h"
#include "features/lobby/lobby/LobbySceneContent.h"
#include "foundation/LocalStorage.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/assets/DLCManager.h"
#include "platform/content/ContentSystem.h"
#include "platform/device/gallery/GalleryPicker.h"
#include "platform/device/gallery/GalleryPickerStandIn.h"
#include "platform/device/gallery/ImageCropper.h"
#include "platform/device/gallery/ImageCropperStandIn.h"
#include "platform/device/links/ApplicationEvents.h"
#include "platform/device/links/DeepLinkSource.h"
#include "platform/device/links/UrlOpener.h"
#include "platform/device/links/UrlOpenerStandIn.h"
#include "platform/device/services/ads/AdMediationStandIn.h"
#include "platform/device/services/ads/ConsentStandIn.h"
#include "platform/device/services/analytics/AnalyticsStandIn.h"
#include "platform/device/services/analytics/AttributionStandIn.h"
#include "platform/device/services/analytics/PerformanceTracesStandIn.h"
#include "platform/device/services/crash/CrashReporterStandIn.h"
#include "platform/device/services/messaging/CrmStandIn.h"
#include "platform/device/services/messaging/SupportChatStandIn.h"
#include "platform/device/services/signin/AppleSignInStandIn.h"
#include "platform/device/services/signin/FacebookStandIn.h"
#include "platform/device/services/signin/GoogleSignInStandIn.h"
#include "platform/device/services/store/StoreStandIn.h"
#include "platform/device/services/tracking/AppTrackingPermissionStandIn.h"
#include "platform/device/web/WebView.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Time.h"
#include "platform/net/http/HttpClient.h"
#include "platform/storage/CredentialStore.h"
#include "platform/storage/Files.h"
#include "platform/storage/SettingsStore.h"
#include "screens/account/LoginSceneContent.h"
#include "services/ads/AppTracking.h"
#include "services/frameworks/FrameworkManager.h"
#include "services/frameworks/RuntimeFrameworkSettings.h"
#include "services/native/AppAndroidClasses.h"

namespace app {

namespace {

// Does not own the object. It is null before construction and after destruction, so callers test
// Current(), as App::OnApplicationFocus does.
AppPlatform* g_current = nullptr;

// Huawei builds close their payments as Amazon ones, so their store writes Amazon receipts.
platform::device::StoreKind StoreKindOf(core::Configuration::VendorStore store) {
    using core::Configuration::VendorStore;
    using platform::device::StoreKind;
    switch (store) {
        case VendorStore::Apple:
            return StoreKind::AppleAppStore;
        case VendorStore::Amazon:
        case VendorStore::Huawei:
            return StoreKind::Amazon;
        case VendorStore::Windows:
            return StoreKind::Microsoft;
        // Google shares the return below, which also answers for a value outside the enum.
        case VendorStore::Google:
            break;
    }
    return StoreKind::GooglePlay;
}

// The player whose packs a development run downloads: the one its build configuration targets,
// as an editor loads the packs of its active build target.
platform::device::RuntimePlatform PlayerOf(core::Configuration::CasinoPlatform target) {
    using core::Configuration::CasinoPlatform;
    using platform::device::RuntimePlatform;
    switch (target) {
        case CasinoPlatform::IOS:
            return RuntimePlatform::IPhonePlayer;
        case CasinoPlatform::Windows:
            return RuntimePlatform::WSAPlayerX64;
        // These three targets share the Android packs, so a development run set to Huawei
        // downloads for RuntimePlatform::Android.
        case CasinoPlatform::Android:
        case CasinoPlatform::Huawei:
        case CasinoPlatform::Amazon:
            break;
    }
    return RuntimePlatform::Android;
}

}  // namespace

// The loop is lent to many of the parts made here, so it must outlive this object. The parameter
// options is moved away in the initializer list, so the body reads _options.
AppPlatform::AppPlatform(platform::engine::Loop& loop, AppOptions options)
    : _loop(loop), _options(std::move(options)) {
    // Made first, since the settings, the credentials and the content cache take their paths from
    // it.
    _files = std::make_unique<platform::storage::Files>(_options.dataDir);
    _settings = std::make_unique<platform::storage::SettingsStore>(_files->DataPath());
    _credentials =
        std::make_unique<platform::storage::CredentialStore>(_files->DataPath() / "credentials");
    const auto& limits = core::Configuration::BuildSettings::Current().Limits();
    _http = std::make_unique<platform::net::HttpClient>(loop);
    // The HTTP client and the content system share this cap on a download; the catalogue has a cap
    // of its own, set below.
    _http->SetMaxBodyBytes(limits.downloadBytes);
    platform::content::ContentOptions contentOptions;
    contentOptions.maxBodyBytes = limits.downloadBytes;
    contentOptions.maxCatalogBytes = limits.catalogueBytes;
    if (_options.contentRoot) {
        contentOptions.contentRoot = *_options.contentRoot;
    }
    contentOptions.cacheRoot = _files->CachePath() / "content";
    // The skins' downloadable content is listed by a catalogue on the CDN.
    if (const auto& cdn = core::Configuration::BuildSettings::Current().CdnUrl(); !cdn.empty()) {
        // Without a CDN in the build settings no remote catalogue is set here; FollowCdn can still
        // supply one later.
        contentOptions.remoteCatalogUrls = {CatalogUrl(cdn)};
    }
    _content = std::make_unique<platform::content::ContentSystem>(loop, contentOptions);
    _applicationEvents = std::make_unique<platform::device::ApplicationEvents>(loop);
    _deepLinks = std::make_unique<platform::device::DeepLinkSource>(loop);
    _crashReporter = std::make_unique<platform::device::CrashReporterStandIn>();
    _analytics = std::make_unique<platform::device::AnalyticsStandIn>(loop);
    // A device's analytics service passes its dependency check by itself.
    _analytics->SetReady(true);
    _attribution = std::make_unique<platform::device::AttributionStandIn>(loop);
    _consent = std::make_unique<platform::device::ConsentStandIn>(loop);
    _adMediation = std::make_unique<platform::device::AdMediationStandIn>(loop);
    _adMediation->SetAnswer(_options.adAnswer, 1.0);
    _trackingPermission = std::make_unique<platform::device::AppTrackingPermissionStandIn>(loop);
    _traces = std::make_unique<platform::device::PerformanceTracesStandIn>();
    _supportChat = std::make_unique<platform::device::SupportChatStandIn>(loop);
    // The player's conversation, so that the first registration stores its restore id.
    _supportChat->SetConversation(std::string(kChatRestoreId));
    _crm = std::make_unique<platform::device::CrmStandIn>(loop);
    _facebook = std::make_unique<platform::device::FacebookStandIn>(loop);
    _facebook->SetScript(_options.signIn);
    _googleSignIn = std::make_unique<platform::device::GoogleSignInStandIn>(loop);
    _googleSignIn->SetScript(_options.signIn);
    _appleSignIn = std::make_unique<platform::device::AppleSignInStandIn>(loop);
    _appleSignIn->SetScript(_options.signIn);
    // The native Apple sign-in exists on Apple's devices only.
    _appleSignIn->SetSupported(core::Configuration::BuildSettings::Current().Platform() ==
                               core::Configuration::CasinoPlatform::IOS);
    _urlOpener = std::make_unique<platform::device::UrlOpenerStandIn>();
    _gallery = std::make_unique<platform::device::GalleryPickerStandIn>(_options.pickedImage);
    _cropper = std::make_unique<platform::device::ImageCropperStandIn>();
    // A starting value for the first return to focus. App subtracts it from the current time, so
    // with no loss of focus recorded yet, the time away counts from here.
    _appSuspendedAt = platform::engine::Time::RealtimeSinceStartup();
    // Set before the next two steps, so code they call can already use Current(). Binding needs
    // the parts above to exist, because it hands out pointers to them.
    g_current = this;
    BindPlatformServices();
    RegisterContent(_options.lobby);
}

AppPlatform::~AppPlatform() {
    // This body runs while the members are still alive, so pointers can be withdrawn before the
    // parts behind them are deleted. Deep links are cut off first, ahead of the services taken
    // down below.
    core::app::DeepLinkManager::Detach();
    core::app::DeepLinkManager::Deactivate();
    // Shutdown comes before the empty set of services, so it still has the dispatcher and the
    // reporting services to work with.
    services::frameworks::FrameworkManager::Shutdown();
    services::frameworks::FrameworkManager::SetServices({});
    services::ads::AppTracking::SetServices({});
    foundation::AssetManager::SetContentSystem(nullptr);
    foundation::DLCManager::SetHttpClient(nullptr);
    platform::device::WebView::SetPageClient(nullptr);
    core::app::Device::SetDeviceInfo(nullptr);
    core::payment::PaymentManager::ForgetStore();
    platform::device::UrlOpener::Install(nullptr);
    platform::device::GalleryPicker::Install(nullptr);
    platform::device::ImageCropper::Install(nullptr);
    // Cleared last, so Current() still answers during the calls above.
    g_current = nullptr;
}

AppPlatform* AppPlatform::Current() {
    return g_current;
}

std::string AppPlatform::CatalogUrl(const std::string& cdnUrl) {
    // A plain join, so the base has to come without a trailing slash: "cdn/skin" gives
    // "cdn/skin/content/catalog.json", while "cdn/skin/" would give a double slash.
    return cdnUrl + "/content/catalog.json";
}

void AppPlatform::FollowCdn(const std::string& cdnUrl) {
    // Without this return, an empty value would replace the catalogue address in use with the bare
    // path "/content/catalog.json".
    if (cdnUrl.empty()) {
        return;
    }
    _content->SetRemoteCatalogUrls({CatalogUrl(cdnUrl)});
}

void AppPlatform::BindPlatformServices() {
    using core::Configuration::BuildSettings;
    foundation::LocalStorage::Initialize(*_settings, _files->Data());

    auto deviceInfo =
        std::make_shared<platform::device::DeviceInfo>(_files->DataPath(), _options.deviceInfo);
    // Handed over before RunningOnDevice is asked below for the store and the player; keep this
    // order.
    core::app::Device::SetDeviceInfo(deviceInfo);

    // A development run sells through the store its configuration names, like Config.
    const auto& build = BuildSettings::Current();
    const auto targetStore =
        core::app::Device::RunningOnDevice() ? build.Store() : build.Editor().TargetStore();
    // Made here and not in the constructor body, because it needs the identifier from deviceInfo
    // and the store chosen above. A development run that targets Huawei gets StoreKind::Amazon.
    _store = std::make_unique<platform::device::StoreStandIn>(
        _loop, StoreKindOf(targetStore), _files->DataPath(), deviceInfo->ApplicationIdentifier());
    // The price list is created once, together with the lambda, and lives inside it, so it lasts
    // as long as the store keeps the lambda.
    _store->SetCatalogSource(
        [catalog = StoreCatalog::FromFile(platform::content::DefaultContentRoot() / "store" /
                                          "price-points.json")](std::string_view id) {
            return catalog.Lookup(id);
        });

    // The front ends get plain pointers while ownership stays here; the destructor sets these
    // pointers back to null.
    foundation::AssetManager::SetContentSystem(_content.get());
    foundation::DLCManager::SetHttpClient(_http.get(), build.Limits().catalogueBytes);
    // Game pages are fetched for real, so a page that does not answer shows as failed.
    platform::device::WebView::SetPageClient(_http.get());
    // On a device the packs match the real player. Otherwise PlayerOf maps the configured target,
    // for example CasinoPlatform::Windows to WSAPlayerX64.
    foundation::DLCManager::SetPlatform(core::app::Device::RunningOnDevice()
                                            ? deviceInfo->Platform()
                                            : PlayerOf(build.Editor().Platform()));
    foundation::DLCManager::SetPlayerVersion(deviceInfo->AppVersion());

    // The launch link is stored before listening and attaching, so it is already in the source
    // when DeepLinkManager attaches. App calls DeepLinkManager::Activate only after start-up has
    // finished.
    if (_options.deepLink) {
        _deepLinks->SetLaunchUrl(*_options.deepLink);
    }
    _deepLinks->Listen(_files->DataPath());
    core::app::DeepLinkManager::Attach(*_deepLinks);
    platform::device::UrlOpener::Install(_urlOpener.get());
    platform::device::GalleryPicker::Install(_gallery.get());
    platform::device::ImageCropper::Install(_cropper.get());

    services::frameworks::FrameworkServices frameworks;
    frameworks.mainThread = &_loop.GetDispatcher();
    frameworks.crashReporter = _crashReporter.get();
    frameworks.analytics = _analytics.get();
    frameworks.attribution = _attribution.get();
    // Functions rather than values: the settings are built from BuildSettings when the framework
    // layer asks for them, not while binding.
    frameworks.frameworkSettings = [] {
        return services::frameworks::RuntimeFrameworkSettings::FromBuildSettings(
            BuildSettings::Current());
    };
    frameworks.crashReporterSettings = [] {
        return services::frameworks::CrashReporterSettings::FromBuildSettings(
            BuildSettings::Current());
    };
    // Must be in place before App::Awake, which calls PreStartUpInit on this manager.
    services::frameworks::FrameworkManager::SetServices(std::move(frameworks));
    services::ads::AppTracking::SetServices(
        {_settings.get(), _trackingPermission.get(), &_loop.GetDispatcher()});

    services::native::AppAndroidSide android;
    android.targetStore = services::native::TargetStoreName(BuildSettings::Current().Store());
    android.internalDataPath = _files->DataPath().string();
    android.deviceUniqueId = deviceInfo->DeviceUniqueId();
    android.traces = _traces.get();
    services::native::InstallAppAndroidClasses(std::move(android));
}

void AppPlatform::RegisterContent(features::lobby::LobbyVersion lobby) {
    // The register functions take a list of skins, so the single skin is wrapped in one. The
    // loading and developer bar calls take no skin.
    const std::vector<std::string> skin{kSkin};
    content::RegisterCommonScenesContent(skin);
    content::RegisterConfirmationContent(skin);
    content::RegisterFeatureLoaderContent(skin);
    content::RegisterLoadingContent();
    // Only FirstVersion registers its content with "v1"; any other lobby version passes no variant
    // name.
    FeatureRegistrations().RegisterContent(
        {skin, lobby == features::lobby::LobbyVersion::FirstVersion ? "v1" : ""});
    content::RegisterNotificationContent(skin);
    content::RegisterTopBarContent(skin);
    content::RegisterDevBarContent();
    screens::account::RegisterLoginSceneContent(skin);
    RegisterAppScenes();
}

}  // namespace app
