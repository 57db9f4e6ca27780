#pragma once
// BuildSettings: the per-build values of the client, read from a JSON file at start.
//
// Everything that differs between builds and must never be a literal in the code lives in
// the build settings file (content/build/settings.json in this repository): the environment
// table, the edition table with its bundle ids, the static host, the default CDN base URL,
// the quick-play password, the environment the build talks to, the per-build platform,
// store and edition, and the development configuration.
//
//   BuildSettings::Load(contentRoot / "build" / "settings.json");   // once, at start
//   BuildSettings::OverrideApiUrl("http://127.0.0.1:41234");         // --api-url
//   const auto& settings = BuildSettings::Current();
//   settings.Domain(ApiServiceConfig::Server::LIVE).fallback;
//
// The file (keys are exact):
//   "environment"    the row the build talks to: "LIVE", "Staging1" ... "Staging18" or "local"
//   "environments"   one object per row: "primary" and "fallback" (API base URLs, no trailing
//                    "/") and "web" (web host); the "local" row also names the environment it
//                    stands in for under "server" (default "Staging1")
//   "bundles"        edition name -> bundle id (Android package, iOS bundle id, Windows
//                    product name)
//   "staticUrl"      static host of the localisation files, ending with "/"
//   "cdnUrl"         default CDN base URL, without trailing "/"
//   "quickPlayPassword", "platform", "store", "edition", "editor" {apiServer, platform,
//                    targetStore, appBundle, useLocalTextMapping, appVersion, useAutoLogin}
//   "application"    {identifier, productName, version}: what the installed application
//                    reports where no operating system tells it (platform::device::DeviceInfo)
//   "httpLimits"     {apiAnswerBytes, downloadBytes, pictureBytes, textBytes,
//                    catalogueBytes}: the most of one answer of that kind that is kept; a
//                    longer answer is a transport error, which each kind handles as its
//                    failure. Defaults 8 MiB for API answers, 128 MiB for content packs
//                    ("downloadBytes"), 8 MiB for pictures, 4 MiB for texts (translations,
//                    text mappings) and 4 MiB for catalogues and version files; a value that
//                    is not a whole number from 1 KiB to 2 GiB gives an error line and its
//                    default
// Other top-level keys are left to their readers (Document()).
//
// The "local" row. With "environment": "local" the build reports the row's "server" as its
// environment but sends every request to the row's hosts: a local backend plays that
// environment. The command-line overrides work the same way on any environment: they replace
// the hosts of whatever environment is in force.
//
// Validation. Nothing here throws. A file that is missing, unreadable, no JSON or not an
// object gives one error line on the channel "config" and the empty settings: every host,
// URL and bundle id empty (requests then fail as connection errors, every edition is
// Unknown), environment Staging1. A bad field gives an error line naming it and its own
// fallback (an empty URL, no bundle row, the default enumerator); a URL whose trailing "/"
// is wrong gives a warning and is corrected. Secrets are never written to the log.
//
// Rules: main thread only. Load and the overrides are meant for start-up, before the root
// object wakes; a Config component takes its values when it is created.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/ApiServiceConfig.h"
#include "core/config/BuildTypes.h"
#include "core/config/EditorAppConfig.h"
#include "foundation/json/JsonValue.h"
#include "platform/device/info/DeviceInfo.h"

namespace core::Configuration {

// One row of the environment table.
struct DomainRow {
    std::string primary;   // API base URL while the fallback flag is off
    std::string fallback;  // API base URL while the fallback flag is on
    std::string web;       // web host: relative avatar picture URLs are prefixed with it
};

// Size limits of HTTP answers (see "httpLimits").
struct HttpLimits {
    static constexpr std::size_t kDefaultApiAnswerBytes = 8ULL * 1024 * 1024;
    static constexpr std::size_t kDefaultDownloadBytes = 128ULL * 1024 * 1024;
    static constexpr std::size_t kDefaultPictureBytes = 8ULL * 1024 * 1024;
    static constexpr std::size_t kDefaultTextBytes = 4ULL * 1024 * 1024;
    static constexpr std::size_t kDefaultCatalogueBytes = 4ULL * 1024 * 1024;
    std::size_t apiAnswerBytes = kDefaultApiAnswerBytes;
    std::size_t downloadBytes = kDefaultDownloadBytes;  // content packs
    std::size_t pictureBytes = kDefaultPictureBytes;
    std::size_t textBytes = kDefaultTextBytes;
    std::size_t catalogueBytes = kDefaultCatalogueBytes;
};

// One row of the edition table.
struct BundleRow {
    BundleName edition = BundleName::Unknown;
    std::string id;
};

// Hosts that replace those of the environment in force; an empty text replaces nothing.
struct HostOverride {
    std::string primary;
    std::string fallback;
    std::string web;
};

class BuildSettings {
public:
    static constexpr std::string_view kLocalRow = "local";
    static constexpr std::size_t kBundleRowCount = 18;

    // The order of the edition table's rows; it decides which edition an id shared by two
    // editions reports (1 before 8, 17 before 18). Edition 9 and Unknown have no row.
    static const std::array<BundleName, kBundleRowCount>& BundleOrder();

    // The empty settings (see Validation).
    BuildSettings() = default;

    // Reads and validates; `source` names the text in log lines.
    static BuildSettings FromText(std::string_view text, std::string_view source);
    static BuildSettings FromFile(const std::filesystem::path& path);

    // --- The settings in force (process-wide)
    static const BuildSettings& Current();
    static void SetCurrent(BuildSettings settings);
    // Reads the file and makes it current; false when the file as a whole could not be used
    // (the empty settings are then current).
    static bool Load(const std::filesystem::path& path);

    // --- Command-line overrides of the settings in force. A value that is not an http or
    // https URL gives an error line and changes nothing (false). An empty fallback means the
    // primary URL.
    static bool OverrideApiUrl(std::string_view primary, std::string_view fallback = {});
    static bool OverrideWebUrl(std::string_view url);
    static bool OverrideCdnUrl(std::string_view url);
    static bool OverrideStaticUrl(std::string_view url);
    // Talks to the environment of that name ("LIVE", "Staging1" ... "Staging18"), in device
    // builds and development runs alike, with that environment's own hosts (earlier host
    // overrides are dropped). An unknown name gives an error line and changes nothing.
    static bool OverrideEnvironment(std::string_view name);

    // --- Values
    // Whether the file was read as a whole (false for the empty settings).
    bool Loaded() const { return _loaded; }
    ApiServiceConfig::Server Environment() const { return _environment; }
    const std::array<DomainRow, ApiServiceConfig::kServerCount>& Domains() const {
        return _domains;
    }
    const DomainRow& Domain(ApiServiceConfig::Server server) const;
    const HostOverride& Hosts() const { return _hosts; }
    // In table order (BundleOrder), editions without an id left out.
    const std::vector<BundleRow>& Bundles() const { return _bundles; }
    const std::string& StaticUrl() const { return _staticUrl; }
    const std::string& CdnUrl() const { return _cdnUrl; }
    // The CDN URL came from OverrideCdnUrl: the "init" answer's CDN host does not replace it.
    bool CdnOverridden() const { return _cdnOverridden; }
    // A secret: never log it.
    const std::string& QuickPlayPassword() const { return _quickPlayPassword; }
    CasinoPlatform Platform() const { return _platform; }
    VendorStore Store() const { return _store; }
    BundleName Edition() const { return _edition; }
    const EditorAppConfig& Editor() const { return _editor; }
    const std::string& ApplicationIdentifier() const { return _applicationIdentifier; }
    const std::string& ProductName() const { return _productName; }
    const std::string& ApplicationVersion() const { return _applicationVersion; }
    const HttpLimits& Limits() const { return _limits; }
    // Those three as device-information settings; the start-up adds its overrides and makes
    // the platform's DeviceInfo from them (core::app::Device::SetDeviceInfo).
    platform::device::DeviceInfo::Settings DeviceInfoSettings() const;
    // The whole file, for readers of their own sections; null for the empty settings.
    const foundation::json::Value& Document() const { return _document; }

private:
    void Read(const foundation::json::Value& root);
    void ReadEnvironments(const foundation::json::Value& root);
    void ReadBundles(const foundation::json::Value& root);
    void ReadEditor(const foundation::json::Value& root);
    void ReadApplication(const foundation::json::Value& root);
    void ReadLimits(const foundation::json::Value& root);

    bool _loaded = false;
    ApiServiceConfig::Server _environment = ApiServiceConfig::Server::Staging1;
    std::array<DomainRow, ApiServiceConfig::kServerCount> _domains;
    HostOverride _hosts;
    std::vector<BundleRow> _bundles;
    std::string _staticUrl;
    bool _cdnOverridden = false;
    std::string _cdnUrl;
    std::string _quickPlayPassword;
    CasinoPlatform _platform = CasinoPlatform::Android;
    VendorStore _store = VendorStore::Google;
    BundleName _edition = BundleName::Unknown;
    EditorAppConfig _editor;
    std::string _applicationIdentifier;
    std::string _productName;
    std::string _applicationVersion;
    HttpLimits _limits;
    foundation::json::Value _document;
};

}  // namespace core::Configuration
