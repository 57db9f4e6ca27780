#pragma once
// The world of the service-wrapper and tracking tests: a frame loop on a manual clock, the
// log captured with the channels "kpi" and "config" shown, a fresh settings store bound to
// LocalStorage, the recording stand-ins of the outside services wired into the wrapper
// manager, the app's Android classes with a chosen target store, the app's readings served
// from a `user` the test changes, and build settings with a "services" section. Everything
// process-wide is put back at the end.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/CoreTestSupport.h"
#include "core/config/BuildSettings.h"
#include "foundation/FoundationFixture.h"
#include "foundation/LocalStorage.h"
#include "foundation/Log.h"
#include "platform/device/services/analytics/AnalyticsStandIn.h"
#include "platform/device/services/analytics/AttributionStandIn.h"
#include "platform/device/services/analytics/PerformanceTracesStandIn.h"
#include "platform/device/services/crash/CrashReporterStandIn.h"
#include "platform/device/services/tracking/AppTrackingPermissionStandIn.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/storage/Files.h"
#include "platform/storage/SettingsStore.h"
#include "services/ads/AppTracking.h"
#include "services/frameworks/AppReadings.h"
#include "services/frameworks/FrameworkManager.h"
#include "services/native/AndroidJavaObject.h"
#include "services/native/AppAndroidClasses.h"

namespace servicestest {

using platform::engine::LogLevel;
using services::frameworks::AppReadings;
using services::frameworks::AppUser;
using services::frameworks::FrameworkManager;

inline constexpr std::string_view kPlayStore = "playstore";
inline constexpr std::string_view kVantaroId = "com.example.vantaro";  // a crash-report edition
inline constexpr std::string_view kPartnerId = "com.example.e10";      // an edition without

// The sample build settings with a "services" section of obviously fake values.
inline nlohmann::ordered_json ServicesSettings() {
    auto document = coretest::SampleSettings();
    document["services"] = {{"framework",
                             {{"appsFlyerAppDevKey", "test-dev-key"},
                              {"buildNumber", "77"},
                              {"googleSignInWebClientId", "test-client.apps.invalid"},
                              {"isVideoDebugModeEnabled", true}}},
                            {"crashReporter",
                             {{"apiKey", "00112233445566778899aabbccddeeff"},
                              {"releaseStage", "test"},
                              {"maxBreadcrumbs", 5}}}};
    return document;
}

class ServicesTest : public ::testing::Test {
protected:
    ServicesTest() {
        foundation::Log::SetLogTags({foundation::LogTag{"kpi"}, foundation::LogTag{"config"}});
        foundation::LogSettings logSettings;
        logSettings.tags = {"kpi", "config"};
        foundation::Log::SetLogSettings(logSettings);
        foundation::LocalStorage::Initialize(store, files.Data());
        UseSettings(ServicesSettings());
        UseEdition(kVantaroId);
        UseTargetStore(kPlayStore);

        services::frameworks::FrameworkServices wiring;
        wiring.mainThread = &loop.GetDispatcher();
        wiring.crashReporter = &reporter;
        wiring.analytics = &analytics;
        wiring.attribution = &attribution;
        FrameworkManager::SetServices(wiring);

        AppReadings readings;
        readings.appRunning = [this] { return appRunning; };
        readings.user = [this] { return user; };
        readings.serverTime = [this] { return serverTime; };
        AppReadings::Install(std::move(readings));
    }

    ~ServicesTest() override {
        FrameworkManager::Shutdown();
        FrameworkManager::SetServices({});
        FrameworkManager::SetFactories({});
        AppReadings::Install({});
        services::ads::AppTracking::SetServices({});
        services::ads::AppTracking::TrackingStatusChanged.Clear();
        services::native::AndroidClasses::Clear();
        core::Configuration::BuildSettings::SetCurrent({});
    }

    void UseSettings(const nlohmann::ordered_json& document) {
        core::Configuration::BuildSettings::SetCurrent(coretest::SettingsFrom(document));
    }
    void UseEdition(std::string_view applicationIdentifier) {
        device.settings.applicationIdentifier = std::string(applicationIdentifier);
        device.Apply();
    }
    void UseTargetStore(std::string_view storeName) {
        services::native::AppAndroidSide side;
        side.targetStore = std::string(storeName);
        side.internalDataPath = temp.Path().string();
        side.deviceUniqueId = "dev-0001";
        side.traces = &traces;
        services::native::InstallAppAndroidClasses(side);
    }

    // The wrappers of one load: the crash reporter at boot, then the root object's first step.
    FrameworkManager& Boot() {
        auto& frameworks = FrameworkManager::Instance();
        frameworks.InitBugsnag();
        frameworks.PreStartUpInit();
        return frameworks;
    }
    // Boot, then the analytics service answers its dependency check.
    FrameworkManager& BootReady() {
        auto& frameworks = Boot();
        analytics.SetReady(true);
        loop.RunFrames(2);
        return frameworks;
    }

    // Platform log lines containing `part`.
    std::vector<std::string> LinesWith(std::string_view part) const {
        std::vector<std::string> found;
        for (const auto& line : log.lines) {
            if (line.text.find(part) != std::string::npos) {
                found.push_back(line.text);
            }
        }
        return found;
    }
    std::vector<std::string> Errors() const {
        std::vector<std::string> found;
        for (const auto& line : log.lines) {
            if (line.level == LogLevel::Error) {
                found.push_back(line.text);
            }
        }
        return found;
    }

    foundationtest::LogCapture log;
    foundationtest::TempFolder temp;
    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
    platform::storage::Files files{temp.Path() / "files"};
    platform::storage::SettingsStore store{temp.Path() / "prefs"};
    coretest::DeviceOverride device;

    platform::device::CrashReporterStandIn reporter;
    platform::device::AnalyticsStandIn analytics{loop};
    platform::device::AttributionStandIn attribution{loop};
    platform::device::PerformanceTracesStandIn traces;

    bool appRunning = true;
    AppUser user;
    std::optional<foundation::DateTime> serverTime;
};

}  // namespace servicestest
