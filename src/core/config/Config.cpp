#include "core/config/Config.h"

#include <algorithm>

#include "core/config/Device.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "platform/engine/Object.h"

namespace core::Configuration {

namespace {

using app::Device;
using foundation::Log;
using platform::device::RuntimePlatform;

ConfigServices& ServicesState() {
    static ConfigServices services;
    return services;
}

}  // namespace

Config::Config() {
    const auto& settings = BuildSettings::Current();
    apiServiceConfig.SetServerEndpoint(settings.Environment());
    staticUrlsConfig.s3Url = settings.StaticUrl();
    staticUrlsConfig.cdnUrl = settings.CdnUrl();
    mapiInfoPrefab = [](platform::engine::Object& root) { root.AddComponent<MapiInfo>(); };
    _platform = settings.Platform();
    _targetStore = settings.Store();
    _appBundle = settings.Edition();
    _editorConfig = settings.Editor();
}

void Config::Initialize() {
    Initialized.Raise(*this);

    if (mapiInfoPrefab) {
        auto& copy = platform::engine::Instantiate(mapiInfoPrefab, MapiInfo::kObjectName);
        if (!copy.GetComponent<MapiInfo>()) {
            Log::Error("The MapiInfo template makes no MapiInfo component",
                       foundation::LogChannel::Config);
            platform::engine::Object::Destroy(copy);
        }
    } else {
        Log::Error("Config has no MapiInfo template", foundation::LogChannel::Config);
    }
    _mapiInfoInstance = MapiInfo::Instance();
    _running = this;

    if (DevelopmentRun()) {
        return;
    }

    const auto runtime = Device::Runtime();
    const bool windowsStore = runtime == RuntimePlatform::WSAPlayerX86 ||
                              runtime == RuntimePlatform::WSAPlayerX64 ||
                              runtime == RuntimePlatform::WSAPlayerARM;
    const std::string id = windowsStore ? Device::ProductName() : Device::ApplicationIdentifier();
    const auto& bundles = Bundles();
    if (std::none_of(bundles.begin(), bundles.end(),
                     [&](const auto& row) { return row.id == id; })) {
        Log::Error("App Bundle'" + id + "' is not valid", foundation::LogChannel::Config);
    } else {
        _appBundle = GetBundleNameFromBundleId(id);
    }

    if (runtime == RuntimePlatform::Android) {
        const auto& storeName = Services().androidTargetStoreName;
        if (storeName && storeName() == "amazon") {
            _platform = CasinoPlatform::Amazon;
            _targetStore = VendorStore::Amazon;
        } else {
            _platform = CasinoPlatform::Android;
            _targetStore = VendorStore::Google;
        }
    } else if (runtime == RuntimePlatform::IPhonePlayer) {
        _platform = CasinoPlatform::IOS;
        _targetStore = VendorStore::Apple;
    } else if (windowsStore) {
        _platform = CasinoPlatform::Windows;
        _targetStore = VendorStore::Windows;
    } else {
        switch (_platform) {
            case CasinoPlatform::Android:
                _targetStore = VendorStore::Google;
                break;
            case CasinoPlatform::IOS:
                _targetStore = VendorStore::Apple;
                break;
            case CasinoPlatform::Windows:
                _targetStore = VendorStore::Windows;
                break;
            case CasinoPlatform::Amazon:
                _targetStore = VendorStore::Amazon;
                break;
            case CasinoPlatform::Huawei:
                break;
        }
    }

    Log::Print("-----------> Targetstore set to " + std::string(StoreName(_targetStore)),
               foundation::LogChannel::Config);
    PrintAppInformation();
}

void Config::SetEditorConfig(EditorAppConfig editorConfig) {
    _editorConfig = std::move(editorConfig);
}

bool Config::DevelopmentRun() const {
    return !Device::RunningOnDevice();
}

Config::BundleName Config::CurrentBundle() const {
    return DevelopmentRun() ? _editorConfig.AppBundle() : _appBundle;
}

Config::CasinoPlatform Config::Platform() const {
    return DevelopmentRun() ? _editorConfig.Platform() : _platform;
}

Config::VendorStore Config::TargetStore() const {
    return DevelopmentRun() ? _editorConfig.TargetStore() : _targetStore;
}

Config::BundleName Config::AppBundle() const {
    const BundleName bundle = CurrentBundle();
    if (bundle == BundleName::Unknown) {
        Log::Error(
            "App started with an UNKNOWN AppBundle!\nMake sure that a valid Bundle is selected in "
            "the Editor Config Window");
    }
    return bundle;
}

std::string Config::AppBundleId() const {
    return BundleIdOf(CurrentBundle());
}

Version Config::AppVersion() const {
    std::string text = DevelopmentRun() && !_editorConfig.AppVersion().empty()
                           ? _editorConfig.AppVersion()
                           : Device::ApplicationVersion();
    if (auto version = Version::Parse(text)) {
        return *version;
    }
    // Once per text: the version is read often (feature version checks).
    static std::optional<std::string> reported;
    if (reported != text) {
        reported = text;
        Log::Error("App version '" + text + "' is not a version; using 0.0",
                   foundation::LogChannel::Config);
    }
    return Version{};
}

std::string Config::BuildNumber() {
    switch (Device::Runtime()) {
        case RuntimePlatform::Android:
        case RuntimePlatform::IPhonePlayer:
        case RuntimePlatform::WSAPlayerX64: {
            const auto& source = Services().frameworkBuildNumber;
            return source ? source() : std::string();
        }
        default:
            return "Editor";
    }
}

ApiServiceConfig::Server Config::ApiServer() const {
    return DevelopmentRun() ? _editorConfig.ApiServer() : apiServiceConfig.ServerEndpoint();
}

bool Config::UseLocalTextMapping() const {
    return DevelopmentRun() && _editorConfig.UseLocalTextMapping();
}

std::optional<EditorAppConfig::UserLogin> Config::EditorUserLogin() const {
    return ApiServer() != ApiServiceConfig::Server::LIVE ? _editorConfig.StagingUser()
                                                         : _editorConfig.LiveUser();
}

std::string Config::ApiServiceUrl() const {
    const auto& settings = BuildSettings::Current();
    const auto& row = settings.Domain(ApiServer());
    const auto& hosts = settings.Hosts();
    if (UseMapiFallback()) {
        return hosts.fallback.empty() ? row.fallback : hosts.fallback;
    }
    return hosts.primary.empty() ? row.primary : hosts.primary;
}

std::string Config::WebCdn() const {
    const auto& settings = BuildSettings::Current();
    const auto& web = settings.Hosts().web;
    return web.empty() ? settings.Domain(ApiServer()).web : web;
}

bool Config::UseMapiFallback() const {
    const auto* marker = _mapiInfoInstance.Get();
    return marker && marker->UseFallback();
}

void Config::SetUseMapiFallback(bool value) {
    auto* marker = _mapiInfoInstance.Get();
    if (!marker) {
        Log::Error("UseMapiFallback set without a MapiInfo marker; the value is lost",
                   foundation::LogChannel::Config);
        return;
    }
    marker->SetUseFallback(value);
}

std::string Config::LocalizedAppName() {
    std::string key;
    if (Device::IsVantaroUs()) {
        key = "us_gelv_vantaro";
    } else if (Device::IsVantaroPl()) {
        key = "pl_gelv_vantaro";
    } else if (const auto* running = _running.Get()) {
        key = running->AppBundleId();
        std::replace(key.begin(), key.end(), '.', '_');
    }
    const std::string slug = "appnames." + key;
    const auto& translate = Services().translatedText;
    return translate ? translate(slug) : "###" + slug + "###";
}

bool Config::IsVantaroApp() {
    const std::string id = Device::ApplicationIdentifier();
    const std::string android = BundleIdOf(BundleName::AndroidVantaro);
    const std::string ios = BundleIdOf(BundleName::IOSVantaro);
    return !id.empty() && (id == android || id == ios);
}

bool Config::IsTavrinApp() {
    const std::string id = Device::ApplicationIdentifier();
    return !id.empty() && id == BundleIdOf(BundleName::Tavrin);
}

const std::array<DomainRow, ApiServiceConfig::kServerCount>& Config::Domains() {
    return BuildSettings::Current().Domains();
}

const std::vector<BundleRow>& Config::Bundles() {
    return BuildSettings::Current().Bundles();
}

Config::BundleName Config::GetBundleNameFromBundleId(std::string_view bundleId) {
    for (const auto& row : Bundles()) {
        if (row.id == bundleId) {
            return row.edition;
        }
    }
    return BundleName::Unknown;
}

std::string Config::BundleIdOf(BundleName edition) {
    for (const auto& row : Bundles()) {
        if (row.edition == edition) {
            return row.id;
        }
    }
    return {};
}

void Config::PrintAppInformation() const {
    std::string text = "\n";
    text += "App information:\n";
    text += std::string(42, '-') + "\n";
    text += "Bundle Id: " + AppBundleId() + "\n";
    text += "Version  : " + AppVersion().ToString() + "\n";
    text += "Platform : " + std::string(PlatformName(Platform())) + "\n";
    text += "Store    : " + std::string(StoreName(TargetStore())) + "\n";
    text += "\n\n";
    Log::Print(text, foundation::LogChannel::Startup);
}

bool Config::SetApiServiceUrlOverride(std::string_view primary, std::string_view fallback) {
    return BuildSettings::OverrideApiUrl(primary, fallback);
}
bool Config::SetWebCdnOverride(std::string_view url) {
    return BuildSettings::OverrideWebUrl(url);
}
bool Config::SetCdnUrlOverride(std::string_view url) {
    return BuildSettings::OverrideCdnUrl(url);
}
bool Config::SetS3UrlOverride(std::string_view url) {
    return BuildSettings::OverrideStaticUrl(url);
}

void Config::SetServices(ConfigServices services) {
    ServicesState() = std::move(services);
}
const ConfigServices& Config::Services() {
    return ServicesState();
}

}  // namespace core::Configuration
