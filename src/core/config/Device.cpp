/*
 * Answers questions about the player, locale, screen and skin, and works out the instance's locale
 * and native identifier when the component wakes. The static answers read one process-wide state
 * holding the device information and the services, so both must be installed before Awake for the
 * identifier to be built from them. Awake also registers the component as the current one. On a
 * Windows store player it starts the repeating window clamp, which remembers the last size between
 * runs in the instance.
 */
#include "core/config/Device.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/config/Config.h"
#include "foundation/Action.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/device/locale/DeviceLocale.h"
#include "platform/ui/Screen.h"

namespace core::app {

namespace {

using Configuration::ApiServiceConfig;
using Configuration::Config;
using foundation::Log;
using platform::device::DeviceInfo;
using platform::device::DeviceLocale;
using platform::device::RuntimePlatform;
using platform::ui::Screen;

constexpr std::string_view kVantaroSkin = "vantaro";

// Codes are matched exactly and case counts. The size is spelled out: one entry too many does not
// compile, while a missing one leaves an empty pair that would match an empty language code.
constexpr std::array<std::pair<std::string_view, std::string_view>, 15> kLongLocales = {{
    {"de", "de_DE"},
    {"fr", "fr_FR"},
    {"es", "es_ES"},
    {"it", "it_IT"},
    {"pt", "pt_PT"},
    {"pt-br", "pt_BR"},
    {"nl", "nl_NL"},
    {"pl", "pl_PL"},
    {"cs", "cs_CZ"},
    {"tr", "tr_TR"},
    {"ru", "ru_RU"},
    {"sv", "sv_SE"},
    {"hu", "hu_HU"},
    {"da", "da_DK"},
    {"ro", "ro_RO"},
}};

// The two-letter language of a long locale, as the localisation manager derives it.
std::string ConvertToIso2(const std::string& localeLong) {
    if (localeLong.empty()) {
        return "en";
    }
    if (localeLong == "pt_br") {
        return "pt-br";
    }
    // "de_DE" gives "de"; a text shorter than two characters comes back whole.
    return localeLong.substr(0, 2);
}

bool IsWindowsStore(RuntimePlatform runtime) {
    return runtime == RuntimePlatform::WSAPlayerX86 || runtime == RuntimePlatform::WSAPlayerX64 ||
           runtime == RuntimePlatform::WSAPlayerARM;
}

struct DeviceState {
    std::shared_ptr<const DeviceInfo> info;
    DeviceServices services;
};

// Built on first use, so it can be called whatever the order in which other statics are
// initialised.
DeviceState& GetDeviceState() {
    static DeviceState state;
    return state;
}

}  // namespace

Device::Platform Device::CurrentPlatform() {
    const RuntimePlatform runtime = Runtime();
    if (platform::device::IsEditor(runtime)) {
        return Platform::Editor;
    }
    if (IsWindowsStore(runtime)) {
        return Platform::Windows;
    }
    // Any player that is left over here throws, so RunningOnAndroid, RunningOnIphone and
    // RunningOnWindows throw on it too instead of answering false.
    switch (runtime) {
        case RuntimePlatform::IPhonePlayer:
            return Platform::IOS;
        case RuntimePlatform::Android:
            return Platform::Android;
        default:
            throw PlatformNotSupportedError(std::string(GetDeviceInfo().PlatformName()));
    }
}

bool Device::RunningOnDevice() {
    return !platform::device::IsEditor(Runtime());
}

double Device::AspectRatio() {
    const int height = Screen::Height();
    // A height of 0 gives 0.0 instead of a division by zero; 1920 x 1080 gives about 1.78.
    return height > 0 ? static_cast<double>(Screen::Width()) / height : 0.0;
}

bool Device::IsPhoneAspectRatio() {
    const auto& aspect = Services().baseCameraAspect;
    // The comparison is strict, so an unknown aspect of 0.0 counts as a tablet, as exactly 1.5
    // does.
    return (aspect ? aspect() : AspectRatio()) > kMinUWPAspect;
}

std::string Device::LocaleLong() {
    const std::string code = DeviceLocale::LanguageCode();
    for (const auto& [language, locale] : kLongLocales) {
        if (code == language) {
            return std::string(locale);
        }
    }
    return "en_GB";
}

std::string Device::RegionLong() {
    // English has no entry in the locale table and would end as "en_GB", so the exact locale
    // "en_US" is picked out first.
    return DeviceLocale::LocaleId() == "en_US" ? "en_US" : LocaleLong();
}

bool Device::IsVantaroUs() {
    const auto& skin = Services().activeSkin;
    // The function is tested before the call because calling an empty std::function throws;
    // without a skin service the answer is false.
    return skin && skin() == kVantaroSkin && RegionLong() == "en_US";
}

bool Device::IsVantaroPl() {
    const auto& skin = Services().activeSkin;
    return skin && skin() == kVantaroSkin && RegionLong() == "pl_PL";
}

RuntimePlatform Device::Runtime() {
    return GetDeviceInfo().Platform();
}
std::string Device::ApplicationIdentifier() {
    return GetDeviceInfo().ApplicationIdentifier();
}
std::string Device::ProductName() {
    return GetDeviceInfo().ProductName();
}
std::string Device::ApplicationVersion() {
    return GetDeviceInfo().AppVersion();
}

bool Device::HasNotch() const {
    // A real cutout counts on every player; the forced notch counts only in a development run.
    return !Screen::Cutouts().empty() || (!RunningOnDevice() && forceNotchInEditor);
}

namespace {
Device* gCurrentDevice = nullptr;
}  // namespace

Device* Device::Current() {
    return gCurrentDevice;
}

void Device::OnDestroy() {
    // Only the registered component clears the pointer, so an old component destroyed after a new
    // one woke does not wipe out the new one.
    if (gCurrentDevice == this) {
        gCurrentDevice = nullptr;
    }
}

void Device::Awake() {
    gCurrentDevice = this;
    const std::string localeLong = LocaleLong();
    const std::string regionLong = RegionLong();
    _locale = ConvertToIso2(localeLong);
    Log::Print("Language Detected:" + localeLong, foundation::LogChannel::Startup);
    Log::Print("RegionLong Detected:" + regionLong, foundation::LogChannel::Startup);

    if (RunningOnDevice()) {
        if (const Config* config = Config::Running()) {
            const auto& info = GetDeviceInfo();
            const bool live = config->ApiServer() == ApiServiceConfig::Server::LIVE;
            const auto edition = config->AppBundle();
            std::string id = std::string(info.PlatformName()) + "_" + info.DeviceUniqueId();
            // These two editions leave out the bundle id: device id "abc" gives "Android_abclive"
            // on LIVE. The others give "Android_abc_<bundle id>_live", and drop "_live" on any
            // other server.
            if (edition == Config::BundleName::Tavrin || edition == Config::BundleName::Edition13) {
                id += live ? "live" : "";
            } else {
                id += "_" + config->AppBundleId() + (live ? "_live" : "");
            }
            _nativeId = std::move(id);
        } else {
            Log::Error("Device woke before the build configuration; no native device identifier",
                       foundation::LogChannel::Startup);
        }
    }
    Log::Print("Native Device Identifier:" + _nativeId, foundation::LogChannel::Startup);

    // Asks for the runtime and not CurrentPlatform, which would throw here on an unsupported
    // player.
    if (IsWindowsStore(Runtime())) {
        foundation::ExtensionMethods::DelayAction(
            *this, foundation::Action(this, &Device::ClampWindow), kClampInterval, -1, true);
    }
}

void Device::ClampWindow() {
    int width = Screen::Width();
    int height = Screen::Height();
    const bool ratioKnown = height > 0;
    const double aspect = ratioKnown ? static_cast<double>(width) / height : 0.0;
    bool changed = false;
    // The previous size starts at 0 x 0, so the first run takes this branch for any real window. A
    // changed width leads and the height follows: 800 x 600 becomes width 1024, and as 1.33 is
    // below 1.5 the height becomes 1024 / 1.5 = 682.
    if (width != _previousWidth) {
        width = std::max(width, minUWPWidth);
        if (ratioKnown && aspect < kMinUWPAspect) {
            height = static_cast<int>(width / kMinUWPAspect);
        } else if (ratioKnown && aspect > kMaxUWPAspect) {
            height = static_cast<int>(width / kMaxUWPAspect);
        }
        height = std::max(height, minUWPHeight);
        changed = true;
    } else if (height != _previousHeight) {
        // With the width unchanged the height leads: 1200 x 500 has aspect 2.4, so the height
        // rises to 576 and the width becomes 2.3333333 * 576, cut to 1343.
        height = std::max(height, minUWPHeight);
        if (ratioKnown && aspect < kMinUWPAspect) {
            width = static_cast<int>(kMinUWPAspect * height);
        } else if (ratioKnown && aspect > kMaxUWPAspect) {
            width = static_cast<int>(kMaxUWPAspect * height);
        }
        width = std::max(width, minUWPWidth);
        changed = true;
    }
    if (width < 1 || height < 1) {
        return;
    }
    if (changed) {
        Screen::SetResolution(width, height);
        Log::Print("Invalid device resolution detected. Setting to nearest valid resolution..");
    }
    // Keeps the corrected size, not the measured one, so a window that took the correction counts
    // as unchanged on the next run.
    _previousWidth = width;
    _previousHeight = height;
}

void Device::SetDeviceInfo(std::shared_ptr<const DeviceInfo> info) {
    GetDeviceState().info = std::move(info);
}

const DeviceInfo& Device::GetDeviceInfo() {
    auto& state = GetDeviceState();
    if (!state.info) {
        // The development defaults; the device id is given so that no file is touched.
        DeviceInfo::Settings settings;
        settings.deviceUniqueId = std::string();
        state.info = std::make_shared<const DeviceInfo>(std::filesystem::path(), settings);
    }
    // The reference is good only while the state holds this object; SetDeviceInfo may release it,
    // so callers should not keep it.
    return *state.info;
}

void Device::SetServices(DeviceServices services) {
    GetDeviceState().services = std::move(services);
}
const DeviceServices& Device::Services() {
    return GetDeviceState().services;
}

}  // namespace core::app
