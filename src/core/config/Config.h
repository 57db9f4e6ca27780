#pragma once
// Config: which build is running and where its servers are.
//
// The component sits under the root object of the scene "App" (App::Config). The root object
// calls Initialize once each time it wakes, at every start and after every reload, before any
// other service is made. It answers the environment with its primary and fallback API base
// URLs and web host, the static host, the CDN base URL, the platform, the store, the edition
// with its bundle id, the app version and the build number.
//
//   config.Initialize();
//   std::string url = config.ApiServiceUrl() + "/init";
//   config.SetCdnUrl("https://" + cdnHost);          // the "init" answer
//   config.SetUseMapiFallback(true);                  // kept across reloads by MapiInfo
//
// Where values come from. The per-build values (environment, hosts, bundle ids, default CDN
// URL, per-build platform, store and edition) come from BuildSettings::Current() when the
// component is made. On a device, Initialize detects the edition, platform and store; in a
// development run (Device::RunningOnDevice false) the development configuration answers the
// platform, store, edition, environment, version and local-text-mapping switch instead.
//
// Services of other parts (framework settings, Android target store, translated texts) are
// reached through ConfigServices, which their owners install.
//
// Rules: main thread only. The static members that need the running component read the one
// that was initialised last.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/ApiServiceConfig.h"
#include "core/config/BuildSettings.h"
#include "core/config/BuildTypes.h"
#include "core/config/EditorAppConfig.h"
#include "core/config/MapiInfo.h"
#include "core/config/StaticUrlsConfig.h"
#include "core/config/Version.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"

namespace core::Configuration {

// What Config reads from the services of other parts; an empty function reads as below.
struct ConfigServices {
    // `buildNumber` of the per-build framework settings the root object holds; empty text.
    std::function<std::string()> frameworkBuildNumber;
    // AndroidTargetStore::StoreName ("amazon", "playstore" ...); empty text.
    std::function<std::string()> androidTargetStoreName;
    // The translated text of a slug without replacements; "###" + slug + "###".
    std::function<std::string(const std::string& slug)> translatedText;
};

class Config : public platform::engine::Component {
public:
    using CasinoPlatform = Configuration::CasinoPlatform;
    using VendorStore = Configuration::VendorStore;
    using BundleName = Configuration::BundleName;

    // Raised first thing in Initialize, before anything is set.
    static inline platform::engine::Event<Config&> Initialized;

    // Takes the per-build values from BuildSettings::Current().
    Config();

    // --- Per-build fields
    ApiServiceConfig apiServiceConfig;
    StaticUrlsConfig staticUrlsConfig;
    // Template of the marker; makes an object with a MapiInfo component.
    platform::engine::TemplateBuilder mapiInfoPrefab;

    // --- Start
    void Initialize();
    void SetEditorConfig(EditorAppConfig editorConfig);

    // --- The running build
    CasinoPlatform Platform() const;
    VendorStore TargetStore() const;
    // Logs an error at every read while it is Unknown.
    BundleName AppBundle() const;
    // The bundle table's id of the edition; empty when the edition has no row.
    std::string AppBundleId() const;
    Version AppVersion() const;
    static std::string BuildNumber();
    ApiServiceConfig::Server ApiServer() const;
    bool UseLocalTextMapping() const;
    std::optional<EditorAppConfig::UserLogin> EditorUserLogin() const;

    // --- Hosts
    // Fallback column while UseMapiFallback is set, else the primary column.
    std::string ApiServiceUrl() const;
    std::string WebCdn() const;
    const std::string& S3Url() const { return staticUrlsConfig.S3Url(); }
    const std::string& CdnUrl() const { return staticUrlsConfig.CdnUrl(); }
    void SetCdnUrl(std::string url) { staticUrlsConfig.SetCdnUrl(std::move(url)); }
    bool UseMapiFallback() const;
    void SetUseMapiFallback(bool value);

    // --- Editions
    // "appnames." + the edition's key, translated.
    static std::string LocalizedAppName();
    static bool IsVantaroApp();
    static bool IsTavrinApp();
    static const std::array<DomainRow, ApiServiceConfig::kServerCount>& Domains();
    static const std::vector<BundleRow>& Bundles();
    // The edition of the first bundle row, in table order, whose id equals bundleId exactly.
    static BundleName GetBundleNameFromBundleId(std::string_view bundleId);

    void PrintAppInformation() const;

    // --- Command-line overrides (see BuildSettings); call before the root object wakes.
    static bool SetApiServiceUrlOverride(std::string_view primary, std::string_view fallback = {});
    static bool SetWebCdnOverride(std::string_view url);
    static bool SetCdnUrlOverride(std::string_view url);
    static bool SetS3UrlOverride(std::string_view url);

    static void SetServices(ConfigServices services);
    static const ConfigServices& Services();

    // The component that was initialised last, while it lives (App::Config answers the same).
    static Config* Running() { return _running.Get(); }

private:
    bool DevelopmentRun() const;
    BundleName CurrentBundle() const;
    static std::string BundleIdOf(BundleName edition);

    CasinoPlatform _platform;
    BundleName _appBundle;
    VendorStore _targetStore;
    EditorAppConfig _editorConfig;
    platform::engine::Ref<MapiInfo> _mapiInfoInstance;

    static inline platform::engine::Ref<Config> _running;
};

}  // namespace core::Configuration
