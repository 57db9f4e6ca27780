/*
 * Loads a scene with a Config on its root object and checks what it answers for server, hosts,
 * edition, platform, store, version and app name. The answers come from the current BuildSettings,
 * from the device override and, in a development run, from an EditorAppConfig. A test sets up the
 * device and the settings, loads the scene and calls Initialize() itself, since loading does not
 * do that. Settings, services, the Initialized event and the scene registry are shared by the
 * whole process, so the fixture sets them up and resets the last three afterwards.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/CoreTestSupport.h"
#include "core/config/Config.h"
#include "core/config/MapiInfo.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"

namespace {

using core::Configuration::ApiServiceConfig;
using core::Configuration::BuildSettings;
using core::Configuration::BundleName;
using core::Configuration::CasinoPlatform;
using core::Configuration::Config;
using core::Configuration::ConfigServices;
using core::Configuration::EditorAppConfig;
using core::Configuration::MapiInfo;
using core::Configuration::VendorStore;
using coretest::LogCapture;
using coretest::LogLevel;
using platform::device::RuntimePlatform;
using Server = ApiServiceConfig::Server;
namespace engine = platform::engine;

// Compared with the logged text as a whole, so its line break and spaces have to match exactly.
constexpr const char* kUnknownBundleError =
    "App started with an UNKNOWN AppBundle!\nMake sure that a valid Bundle is selected in the "
    "Editor "
    "Config Window";

class ConfigTest : public ::testing::Test {
protected:
    // Runs after the members below are constructed, so the log capture and the loop exist already.
    // The settings must be in place before a Config is created, because a component takes values
    // such as the CDN URL when it is made.
    ConfigTest() {
        BuildSettings::SetCurrent(coretest::SettingsFrom(coretest::SampleSettings()));
        Config::SetServices({});
        // The builder runs at each load, so each load gives a new object with a new Config.
        engine::SceneRegistry::Register(
            "App", [](engine::Scene& scene) { scene.CreateObject("App").AddComponent<Config>(); });
    }
    ~ConfigTest() override {
        // Handlers can capture a test's local variables by reference. Left in the event, they
        // would be called by the next test with those variables gone.
        Config::Initialized.Clear();
        Config::SetServices({});
        engine::SceneRegistry::Unregister("App");
    }

    // Loads the scene "App" (a root object holding a Config) and returns its Config.
    Config& LoadApp() {
        // The load is finished by the following frame, so the scene is asked for only after it;
        // at(0) throws if the scene holds no Config.
        auto operation = loop.Scenes().LoadAdditive("App");
        loop.RunFrames(1);
        app = operation->GetScene();
        return *app->FindComponents<Config>().at(0);
    }
    // What a reload does to the scene: unload, then load it again.
    Config& ReloadApp() {
        // The old Config goes with its scene, so references from before this call must no longer
        // be used.
        loop.Scenes().Unload(*app);
        loop.RunFrames(1);
        return LoadApp();
    }
    // Counts the markers in the survivor scene and in the loaded scenes. The survivor scene is
    // skipped in the loop, so its marker is not counted twice if it is listed there.
    std::size_t MarkerCount() {
        std::size_t count = loop.Scenes().SurvivorScene().FindComponents<MapiInfo>(true).size();
        for (auto* scene : loop.Scenes().LoadedScenes()) {
            if (scene != &loop.Scenes().SurvivorScene()) {
                count += scene->FindComponents<MapiInfo>(true).size();
            }
        }
        return count;
    }

    LogCapture log;
    coretest::DeviceOverride device;
    // Declared before the loop, which takes it as an argument: members are constructed in this
    // order and destroyed in reverse, so the clock outlives the loop.
    engine::ManualClock clock;
    engine::Loop loop{clock};
    // Null until the first load; the table of detection cases uses this to choose between loading
    // and reloading.
    engine::Scene* app = nullptr;
};

TEST_F(ConfigTest, ApiServiceUrlTakesTheColumnOfTheFallbackFlag) {
    struct Case {
        Server server;
        bool fallback;
        std::string api;
        std::string web;
    };
    // Only LIVE has two different API hosts. The web host is the same with and without the flag,
    // which affects the API alone.
    const std::vector<Case> cases = {
        {Server::LIVE, false, "https://api.one.invalid", "https://www.one.invalid"},
        {Server::LIVE, true, "https://api.two.invalid", "https://www.one.invalid"},
        {Server::Staging1, false, "https://api.s1.invalid", "https://cdn.s1.invalid"},
        {Server::Staging1, true, "https://api.s1.invalid", "https://cdn.s1.invalid"},
        {Server::Staging18, true, "https://api.s18.invalid", "https://cdn.s18.invalid"},
    };
    // A device platform is needed, because in a development run the server comes from the
    // development configuration instead.
    device.SetPlatform(RuntimePlatform::Android);
    Config& config = LoadApp();
    config.Initialize();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(ApiServiceConfig::ServerName(c.server)) +
                     (c.fallback ? " fallback" : ""));
        // Both values are changed on a running Config and show at once, so the URL is worked out
        // when asked and not fixed by Initialize().
        config.apiServiceConfig.SetServerEndpoint(c.server);
        config.SetUseMapiFallback(c.fallback);

        EXPECT_EQ(config.ApiServer(), c.server);
        EXPECT_EQ(config.UseMapiFallback(), c.fallback);
        EXPECT_EQ(config.ApiServiceUrl(), c.api);
        EXPECT_EQ(config.WebCdn(), c.web);
    }
}

// The flag is held by a marker object outside the app scene, so it outlives the Config that set
// it.
TEST_F(ConfigTest, MarkerKeepsTheFallbackFlagAcrossAReload) {
    device.SetPlatform(RuntimePlatform::Android);
    Config* config = &LoadApp();
    config->apiServiceConfig.SetServerEndpoint(Server::LIVE);
    config->Initialize();
    EXPECT_FALSE(config->UseMapiFallback());
    config->SetUseMapiFallback(true);

    for (int reload = 0; reload < 2; ++reload) {
        config = &ReloadApp();
        // The endpoint belongs to the component and is lost with it. It has to be LIVE again, as a
        // staging server has the same URL for both flags and the URL check would prove nothing.
        config->apiServiceConfig.SetServerEndpoint(Server::LIVE);
        // The new Config knows nothing of the marker until Initialize() connects the two.
        EXPECT_FALSE(config->UseMapiFallback()) << "no marker before Initialize";
        config->Initialize();
        loop.RunFrames(1);

        EXPECT_TRUE(config->UseMapiFallback());
        EXPECT_EQ(config->ApiServiceUrl(), "https://api.two.invalid");
        // Two reloads, and still one marker: Initialize() has to take up the existing one and not
        // leave a second beside it.
        EXPECT_EQ(MarkerCount(), 1u);
        ASSERT_NE(MapiInfo::Instance(), nullptr);
        EXPECT_EQ(MapiInfo::Instance()->GetObject().Name(), "MapiInfo");
        // The survivor scene is what keeps the marker alive while "App" is unloaded.
        EXPECT_EQ(MapiInfo::Instance()->GetObject().GetScene(), &loop.Scenes().SurvivorScene());
    }
}

// The marker lives as long as the loop that holds it: a new process starts without it.
TEST(ConfigProcessTest, ANewLoopStartsWithThePrimaryHost) {
    LogCapture log;
    coretest::DeviceOverride device;
    BuildSettings::SetCurrent(coretest::SettingsFrom(coretest::SampleSettings()));
    // Clock and loop are local, so returning from the lambda ends the simulated process. The flag
    // is read before it is set, so the result tells what the run started with.
    auto run = [](bool setFallback) {
        engine::ManualClock clock;
        engine::Loop loop(clock);
        auto& config = loop.Scenes().ActiveScene().CreateObject("App").AddComponent<Config>();
        config.Initialize();
        const bool before = config.UseMapiFallback();
        if (setFallback) {
            config.SetUseMapiFallback(true);
            EXPECT_TRUE(config.UseMapiFallback());
        }
        return before;
    };
    EXPECT_FALSE(run(true));
    // The static pointer must be cleared when the loop takes the marker down, or it would point to
    // a destroyed object.
    EXPECT_EQ(MapiInfo::Instance(), nullptr);
    // The first run switched the flag on, so false here shows that nothing was carried over.
    EXPECT_FALSE(run(false));
}

TEST_F(ConfigTest, BundleLookupsFollowTheTableOrder) {
    struct Case {
        std::string id;
        BundleName expected;
    };
    // Ids are compared exactly: other capitals or a trailing space give Unknown. Where two
    // editions share an id, the one that stands first in the table is the answer. The Windows row
    // is keyed by a product name and not by a package id.
    const std::vector<Case> cases = {
        {"com.example.vantaro", BundleName::AndroidVantaro},  // shared by 1 and 8
        {"com.example.e17", BundleName::Edition17},           // shared by 17 and 18
        {"com.example.tavrin", BundleName::Tavrin},
        {"Vantaro Windows", BundleName::WindowsVantaro},
        {"com.example.kalvo", BundleName::Kalvo},
        {"COM.EXAMPLE.VANTARO", BundleName::Unknown},
        {"com.example.vantaro ", BundleName::Unknown},
        {"", BundleName::Unknown},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Config::GetBundleNameFromBundleId(c.id), c.expected) << c.id;
    }
    EXPECT_EQ(Config::Bundles().size(), BuildSettings::kBundleRowCount);
    // LIVE and Staging1 to Staging18 make 19 rows.
    EXPECT_EQ(Config::Domains().size(), 19u);
}

TEST_F(ConfigTest, BuildNumberComesFromTheFrameworkSettingsOnDevicePlayersOnly) {
    struct Case {
        RuntimePlatform runtime;
        std::string expected;
    };
    // Of the three Windows store players only the X64 one asks for the real number; X86 and ARM
    // answer "Editor" like the desktop runs.
    const std::vector<Case> cases = {
        {RuntimePlatform::LinuxEditor, "Editor"},
        {RuntimePlatform::WindowsEditor, "Editor"},
        {RuntimePlatform::OSXEditor, "Editor"},
        {RuntimePlatform::LinuxPlayer, "Editor"},
        {RuntimePlatform::WSAPlayerX86, "Editor"},
        {RuntimePlatform::WSAPlayerARM, "Editor"},
        {RuntimePlatform::Android, "2024.7.1-88"},
        {RuntimePlatform::IPhonePlayer, "2024.7.1-88"},
        {RuntimePlatform::WSAPlayerX64, "2024.7.1-88"},
    };
    ConfigServices services;
    services.frameworkBuildNumber = [] { return std::string("2024.7.1-88"); };
    Config::SetServices(services);
    for (const auto& c : cases) {
        device.SetPlatform(c.runtime);
        EXPECT_EQ(Config::BuildNumber(), c.expected)
            << platform::device::RuntimePlatformName(c.runtime);
    }
    // Without the service a device answers an empty text and not "Editor", so the two situations
    // can be told apart.
    Config::SetServices({});
    device.SetPlatform(RuntimePlatform::Android);
    EXPECT_EQ(Config::BuildNumber(), "");
}

TEST_F(ConfigTest, InitializeDetectsEditionPlatformAndStore) {
    // buildPlatform and buildStore go into the settings; platform, store and edition are what
    // Initialize() must make of them together with the running device. errors lists the expected
    // error texts in order.
    struct Case {
        std::string name;
        RuntimePlatform runtime;
        std::string applicationIdentifier;
        std::string androidStore;
        CasinoPlatform buildPlatform;
        VendorStore buildStore;
        BundleName edition;
        CasinoPlatform platform;
        VendorStore store;
        std::vector<std::string> errors;
    };
    // In several rows the settings contradict the device, to show which side wins. Android, iOS
    // and Windows players override both values, and the Android store name matters on Android
    // only: the iOS row says "amazon" and still gets Apple. Other players keep the platform from
    // the settings and take the store from it, so IOS with Google becomes Apple; with Huawei the
    // store stays as set, here Amazon. The Windows row has an Android identifier and is recognised
    // by its product name.
    const std::vector<Case> cases = {
        {"android",
         RuntimePlatform::Android,
         "com.example.vantaro",
         "playstore",
         CasinoPlatform::IOS,
         VendorStore::Apple,
         BundleName::AndroidVantaro,
         CasinoPlatform::Android,
         VendorStore::Google,
         {}},
        {"amazon build of the main product",
         RuntimePlatform::Android,
         "com.example.vantaro",
         "amazon",
         CasinoPlatform::Android,
         VendorStore::Google,
         BundleName::AndroidVantaro,
         CasinoPlatform::Amazon,
         VendorStore::Amazon,
         {}},
        {"huawei edition on android",
         RuntimePlatform::Android,
         "com.example.vantaro.hw",
         "",
         CasinoPlatform::Huawei,
         VendorStore::Huawei,
         BundleName::HuaweiVantaro,
         CasinoPlatform::Android,
         VendorStore::Google,
         {}},
        {"edition 18 reports 17",
         RuntimePlatform::Android,
         "com.example.e17",
         "",
         CasinoPlatform::Android,
         VendorStore::Google,
         BundleName::Edition17,
         CasinoPlatform::Android,
         VendorStore::Google,
         {}},
        {"iOS",
         RuntimePlatform::IPhonePlayer,
         "com.example.vantaro.ios",
         "amazon",
         CasinoPlatform::Android,
         VendorStore::Google,
         BundleName::IOSVantaro,
         CasinoPlatform::IOS,
         VendorStore::Apple,
         {}},
        {"windows store by product name",
         RuntimePlatform::WSAPlayerARM,
         "com.example.vantaro",
         "",
         CasinoPlatform::Android,
         VendorStore::Google,
         BundleName::WindowsVantaro,
         CasinoPlatform::Windows,
         VendorStore::Windows,
         {}},
        {"other player keeps its platform, store follows",
         RuntimePlatform::LinuxPlayer,
         "com.example.vantaro",
         "",
         CasinoPlatform::IOS,
         VendorStore::Google,
         BundleName::AndroidVantaro,
         CasinoPlatform::IOS,
         VendorStore::Apple,
         {}},
        {"other player on huawei keeps the store",
         RuntimePlatform::LinuxPlayer,
         "com.example.vantaro.hw",
         "",
         CasinoPlatform::Huawei,
         VendorStore::Amazon,
         BundleName::HuaweiVantaro,
         CasinoPlatform::Huawei,
         VendorStore::Amazon,
         {}},
        {"unknown application identifier",
         RuntimePlatform::Android,
         "com.other.app",
         "",
         CasinoPlatform::Android,
         VendorStore::Google,
         BundleName::Unknown,
         CasinoPlatform::Android,
         VendorStore::Google,
         {"App Bundle'com.other.app' is not valid", kUnknownBundleError}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto document = coretest::SampleSettings();
        document["platform"] = std::string(core::Configuration::PlatformName(c.buildPlatform));
        document["store"] = std::string(core::Configuration::StoreName(c.buildStore));
        BuildSettings::SetCurrent(coretest::SettingsFrom(document));
        ConfigServices services;
        // The text is copied into the lambda, so the service does not depend on the table's row.
        services.androidTargetStoreName = [store = c.androidStore] { return store; };
        Config::SetServices(services);
        device.settings.applicationIdentifier = c.applicationIdentifier;
        device.SetPlatform(c.runtime);
        // The settings are replaced above, so a new Config is needed to pick them up. The first
        // pass has no scene to unload yet.
        Config& config = app ? ReloadApp() : LoadApp();
        // Discards what loading has logged; the comparison below covers Initialize() and the
        // getters.
        log.Take();

        config.Initialize();

        EXPECT_EQ(config.AppBundle(), c.edition);
        EXPECT_EQ(config.Platform(), c.platform);
        EXPECT_EQ(config.TargetStore(), c.store);
        EXPECT_EQ(log.Texts(LogLevel::Error), c.errors);
    }
}

TEST_F(ConfigTest, InitializeWritesTheStoreAndTheAppInformation) {
    device.settings.applicationIdentifier = "com.example.vantaro.ios";
    device.settings.appVersion = "4.10.2.7";
    device.SetPlatform(RuntimePlatform::IPhonePlayer);
    Config& config = LoadApp();
    // Taken here so that the list below holds what Initialize() logs and nothing from the load.
    log.Take();

    config.Initialize();

    // The store line comes first and the summary names the same store. All four parts of the
    // version are printed.
    const std::vector<LogCapture::Line> expected = {
        {LogLevel::Log, "-----------> Targetstore set to Apple"},
        {LogLevel::Log,
         "\nApp information:\n------------------------------------------\nBundle Id: "
         "com.example.vantaro.ios\n"
         "Version  : 4.10.2.7\nPlatform : IOS\nStore    : Apple\n\n\n"},
    };
    EXPECT_EQ(log.Take(), expected);
}

TEST_F(ConfigTest, DevelopmentRunAnswersFromTheDevelopmentConfiguration) {
    device.settings.appVersion = "3.2.1";
    device.SetPlatform(RuntimePlatform::LinuxEditor);
    Config& config = LoadApp();
    // The values differ from those of the sample and the device, so an answer taken from the wrong
    // source would show.
    EditorAppConfig editor;
    editor.apiServer = Server::Staging7;
    editor.platform = CasinoPlatform::Windows;
    editor.targetStore = VendorStore::Huawei;
    editor.appBundle = BundleName::Tavrin;
    editor.useLocalTextMapping = true;
    editor.useAutoLogin = true;
    // Two staging users, to show that the first is used. The live user must not be offered while a
    // staging server is selected.
    editor.stagingUsers = {{"first@example.invalid", "p1"}, {"second@example.invalid", "p2"}};
    editor.liveUsers = {{"live@example.invalid", "p3"}};
    config.SetEditorConfig(editor);
    log.Take();

    config.Initialize();

    // Initialize() writes neither the store line nor the summary here, as platform, store and
    // edition are given and not detected.
    EXPECT_EQ(log.Take(), std::vector<LogCapture::Line>{}) << "no detection in a development run";
    EXPECT_EQ(config.ApiServer(), Server::Staging7);
    EXPECT_EQ(config.ApiServiceUrl(), "https://api.s7.invalid");
    EXPECT_EQ(config.Platform(), CasinoPlatform::Windows);
    EXPECT_EQ(config.TargetStore(), VendorStore::Huawei);
    EXPECT_EQ(config.AppBundle(), BundleName::Tavrin);
    // The edition comes from the development configuration, but its id is still looked up in the
    // bundle table.
    EXPECT_EQ(config.AppBundleId(), "com.example.tavrin");
    EXPECT_TRUE(config.UseLocalTextMapping());
    // editor.appVersion is still empty, so the device's version is used; "5.0" below takes its
    // place.
    EXPECT_EQ(config.AppVersion().ToString(), "3.2.1");
    EXPECT_EQ(Config::BuildNumber(), "Editor");
    ASSERT_TRUE(config.EditorUserLogin().has_value());
    EXPECT_EQ(config.EditorUserLogin()->mail, "first@example.invalid");

    // Handing over the changed configuration is enough: server, user and version follow without a
    // second Initialize().
    editor.apiServer = Server::LIVE;
    editor.appVersion = "5.0";
    config.SetEditorConfig(editor);
    EXPECT_EQ(config.EditorUserLogin()->mail, "live@example.invalid");
    EXPECT_EQ(config.AppVersion().ToString(), "5.0");

    // Both user lists are still filled; the switch alone decides that no login is offered.
    editor.useAutoLogin = false;
    config.SetEditorConfig(editor);
    EXPECT_FALSE(config.EditorUserLogin().has_value());
}

TEST_F(ConfigTest, DeviceBuildIgnoresTheDevelopmentConfiguration) {
    device.SetPlatform(RuntimePlatform::Android);
    Config& config = LoadApp();
    EditorAppConfig editor;
    editor.apiServer = Server::LIVE;
    editor.useLocalTextMapping = true;
    editor.appVersion = "9.9";
    config.SetEditorConfig(editor);
    config.Initialize();

    // Staging1 comes from the settings. LIVE in the development configuration must have no effect
    // on a device, and neither may the local texts or version 9.9.
    EXPECT_EQ(config.ApiServer(), Server::Staging1);
    EXPECT_FALSE(config.UseLocalTextMapping());
    EXPECT_EQ(config.AppVersion().ToString(), "3.2.1");
}

TEST_F(ConfigTest, AnUnreadableAppVersionReadsAsZeroWithOneError) {
    device.settings.appVersion = "1.x";
    device.SetPlatform(RuntimePlatform::Android);
    Config& config = LoadApp();
    log.Take();

    // "1.x" is not read as far as it goes: the version becomes 0.0 as a whole, which equals a
    // default-constructed one.
    EXPECT_EQ(config.AppVersion().ToString(), "0.0");
    EXPECT_EQ(config.AppVersion(), core::Configuration::Version{});
    // AppVersion() has been called twice by now and one error is expected, so the message must not
    // be repeated for each call.
    EXPECT_EQ(log.Texts(LogLevel::Error),
              std::vector<std::string>{"App version '1.x' is not a version; using 0.0"});
}

TEST_F(ConfigTest, EditionsWithoutARowHaveNoBundleId) {
    Config& config = LoadApp();
    config.Initialize();
    struct Case {
        BundleName edition;
        std::vector<std::string> errors;
    };
    // Both editions lack a bundle id, but Edition9 is a known edition and stays silent, while
    // Unknown is reported.
    for (const auto& c : std::vector<Case>{{BundleName::Edition9, {}},
                                           {BundleName::Unknown, {kUnknownBundleError}}}) {
        EditorAppConfig editor;
        editor.appBundle = c.edition;
        config.SetEditorConfig(editor);
        log.Take();

        // The id and the edition are both asked for before the log is read, and together they may
        // cause one error at most.
        EXPECT_EQ(config.AppBundleId(), "");
        EXPECT_EQ(config.AppBundle(), c.edition);
        EXPECT_EQ(log.Texts(LogLevel::Error), c.errors);
    }
}

TEST_F(ConfigTest, InitializedIsRaisedBeforeAnythingIsSet) {
    Config& config = LoadApp();
    std::vector<Config*> raised;
    // Starts as true, so the check below fails if the handler is never called.
    bool markerDuringRaise = true;
    Config::Initialized.Subscribe([&](Config& c) {
        raised.push_back(&c);
        markerDuringRaise = MapiInfo::Instance() != nullptr;
    });

    config.Initialize();

    EXPECT_EQ(raised, std::vector<Config*>{&config});
    // Handlers run before the marker exists, so they cannot rely on MapiInfo; once Initialize()
    // has returned it is there.
    EXPECT_FALSE(markerDuringRaise);
    EXPECT_NE(MapiInfo::Instance(), nullptr);
    EXPECT_EQ(Config::Running(), &config);
}

TEST_F(ConfigTest, LocalizedAppNameChoosesItsSlug) {
    // skin and locale choose between a fixed slug and one built from the edition's bundle id.
    struct Case {
        std::string name;
        std::string skin;
        std::string locale;
        BundleName edition;
        std::string slug;
    };
    // The skin "vantaro" has slugs of its own for the US and Poland, whatever the edition.
    // Otherwise the dots of the bundle id become underscores: "com.example.tavrin" gives
    // "appnames.com_example_tavrin". An edition without a row has an empty id, which leaves
    // "appnames." alone.
    const std::vector<Case> cases = {
        {"edition by package", "", "en_US", BundleName::AndroidVantaro,
         "appnames.com_example_vantaro"},
        {"main skin in the US", "vantaro", "en_US", BundleName::Tavrin, "appnames.us_gelv_vantaro"},
        {"main skin in Poland", "vantaro", "pl_PL", BundleName::Kalvo, "appnames.pl_gelv_vantaro"},
        {"main skin elsewhere", "vantaro", "de_DE", BundleName::Tavrin,
         "appnames.com_example_tavrin"},
        {"other skin in the US", "tavrin", "en_US", BundleName::Tavrin,
         "appnames.com_example_tavrin"},
        {"edition without row", "", "en_GB", BundleName::Edition9, "appnames."},
    };
    Config& config = LoadApp();
    config.Initialize();
    ConfigServices services;
    // Returns the slug it was asked for inside the text, which makes the chosen slug visible in
    // the result.
    services.translatedText = [](const std::string& slug) { return "text of " + slug; };
    Config::SetServices(services);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        core::app::DeviceServices deviceServices;
        deviceServices.activeSkin = [skin = c.skin] { return skin; };
        core::app::Device::SetServices(deviceServices);
        device.SetLocale(c.locale);
        EditorAppConfig editor;
        editor.appBundle = c.edition;
        config.SetEditorConfig(editor);

        EXPECT_EQ(Config::LocalizedAppName(), "text of " + c.slug);
    }
    Config::SetServices({});
    // The last case is still in effect, so the slug is "appnames."; without a translation service
    // it comes back between ### marks.
    EXPECT_EQ(Config::LocalizedAppName(), "###appnames.###");
}

TEST_F(ConfigTest, MainProductAndTavrinAreKnownByApplicationIdentifier) {
    struct Case {
        std::string id;
        bool vantaro;
        bool tavrin;
    };
    // The Huawei package does not count as the main product, even though its id begins like the
    // main one: the whole id is compared.
    const std::vector<Case> cases = {
        {"com.example.vantaro", true, false},
        {"com.example.vantaro.ios", true, false},
        {"com.example.vantaro.hw", false, false},
        {"com.example.tavrin", false, true},
        {"", false, false},
    };
    for (const auto& c : cases) {
        device.settings.applicationIdentifier = c.id;
        // No SetPlatform() follows the change of the identifier here, so it is passed on with
        // Apply().
        device.Apply();
        EXPECT_EQ(Config::IsVantaroApp(), c.vantaro) << c.id;
        EXPECT_EQ(Config::IsTavrinApp(), c.tavrin) << c.id;
    }
}

TEST_F(ConfigTest, HostOverridesReplaceTheEnvironmentsHosts) {
    auto document = coretest::SampleSettings();
    // "local" fills Hosts(), whose addresses then take precedence over the Staging2 row that
    // ApiServer() reports.
    document["environment"] = "local";
    BuildSettings::SetCurrent(coretest::SettingsFrom(document));
    device.SetPlatform(RuntimePlatform::Android);
    Config& config = LoadApp();
    config.Initialize();

    EXPECT_EQ(config.ApiServer(), Server::Staging2);
    EXPECT_EQ(config.ApiServiceUrl(), "http://127.0.0.1:9");
    EXPECT_EQ(config.WebCdn(), "http://127.0.0.1:9");

    // Two different addresses, so that the flag set below has a visible effect.
    ASSERT_TRUE(
        Config::SetApiServiceUrlOverride("http://127.0.0.1:40001", "http://127.0.0.1:40002"));
    ASSERT_TRUE(Config::SetWebCdnOverride("http://127.0.0.1:40003"));
    EXPECT_EQ(config.ApiServiceUrl(), "http://127.0.0.1:40001");
    // The flag chooses between the two overriding hosts just as it does between the columns of the
    // table; the web host does not depend on it.
    config.SetUseMapiFallback(true);
    EXPECT_EQ(config.ApiServiceUrl(), "http://127.0.0.1:40002");
    EXPECT_EQ(config.WebCdn(), "http://127.0.0.1:40003");

    ASSERT_TRUE(Config::SetCdnUrlOverride("http://127.0.0.1:40004"));
    ASSERT_TRUE(Config::SetS3UrlOverride("http://127.0.0.1:40005/"));
    // API and web hosts are looked up at each call, so their overrides show at once. The CDN and
    // S3 URLs are held by the component, and a new override reaches only a Config created
    // afterwards.
    EXPECT_EQ(config.CdnUrl(), "https://cdn.one.invalid") << "a live component keeps its value";
    Config& reloaded = ReloadApp();
    EXPECT_EQ(reloaded.CdnUrl(), "http://127.0.0.1:40004");
    EXPECT_EQ(reloaded.S3Url(), "http://127.0.0.1:40005/");
    // A value set on the component itself comes last and wins over the override.
    reloaded.SetCdnUrl("https://cdn.from-init.invalid");
    EXPECT_EQ(reloaded.CdnUrl(), "https://cdn.from-init.invalid");
}

}  // namespace
