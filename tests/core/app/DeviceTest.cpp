/*
 * Checks what the device component reports about locale, identity, platform, notch, aspect ratio
 * and window size when the platform's answers are changed underneath it. Static queries are called
 * directly; whatever needs a component goes through a small "App" scene whose root initialises the
 * configuration before the device wakes. A test therefore sets environment, identifier and
 * platform first and loads the scene afterwards. Most tests are tables, and since settings,
 * services and screen are shared between rows, each row sets again what it depends on. Start-up
 * messages are read from the captured log, which is emptied on reading.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreTestSupport.h"
#include "core/config/Config.h"
#include "core/config/Device.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Screen.h"

namespace {

using core::app::Device;
using core::app::DeviceServices;
using core::app::PlatformNotSupportedError;
using core::Configuration::BuildSettings;
using core::Configuration::Config;
using coretest::LogCapture;
using coretest::LogLevel;
using platform::device::RuntimePlatform;
using platform::ui::Screen;
namespace engine = platform::engine;

// The root object's part in this test: it initialises the configuration when it wakes,
// before its children (the device among them) wake.
class InitializesConfig : public engine::Component {
protected:
    // Looks for Config on its own object, so the scene has to put both components on the root.
    void Awake() override { GetObject().GetComponent<Config>()->Initialize(); }
};

// The scene is registered under a global name, which the destructor frees again so that the next
// test can register its own. The destructor body runs before the members go, so the loop, the
// device override and the log capture are still alive at that moment.
class DeviceTest : public ::testing::Test {
protected:
    DeviceTest() {
        BuildSettings::SetCurrent(coretest::SettingsFrom(coretest::SampleSettings()));
        // The builder runs when the scene is loaded and not here, so changes a test makes to the
        // settings before LoadApp still count.
        engine::SceneRegistry::Register("App", [](engine::Scene& scene) {
            auto& root = scene.CreateObject("App");
            root.AddComponent<Config>();
            root.AddComponent<InitializesConfig>();
            engine::Object::Create("Device", &root).AddComponent<Device>();
        });
    }
    ~DeviceTest() override { engine::SceneRegistry::Unregister("App"); }

    // One frame is enough to finish the load, after which the operation has its scene. A test that
    // calls this in a loop loads a further scene each time and must work with the reference just
    // returned. The at(0) throws if the scene holds no device.
    Device& LoadApp() {
        auto operation = loop.Scenes().LoadAdditive("App");
        loop.RunFrames(1);
        return *operation->GetScene()->FindComponents<Device>().at(0);
    }
    void UseEnvironment(const std::string& environment) {
        // Starts from a fresh sample each time, so nothing but the environment differs from the
        // fixture's settings. It replaces the current settings, so call it before LoadApp.
        auto document = coretest::SampleSettings();
        document["environment"] = environment;
        BuildSettings::SetCurrent(coretest::SettingsFrom(document));
    }
    // Keeps the three messages a waking device writes and drops the rest. Taking the log also
    // empties it, so a second call returns just what a later load has written.
    std::vector<std::string> StartupLines() {
        std::vector<std::string> lines;
        for (const auto& line : log.Take()) {
            if (line.text.starts_with("Language") || line.text.starts_with("RegionLong") ||
                line.text.starts_with("Native")) {
                lines.push_back(line.text);
            }
        }
        return lines;
    }

    // Members are built in this order and destroyed in reverse: the capture is in place before the
    // device override and outlives the loop, and the clock outlives the loop that refers to it.
    LogCapture log;
    coretest::DeviceOverride device;
    engine::ManualClock clock;
    engine::Loop loop{clock};
};

TEST_F(DeviceTest, LanguageAndRegionComeFromTheExactLocale) {
    struct Case {
        std::string locale;
        std::string localeLong;
        std::string iso2;
        std::string regionLong;
    };
    // Language and region can part ways: en_US gives the language en_GB but keeps the region
    // en_US, whereas de_AT becomes de_DE in both. Locales without a match, among them the empty
    // one, fall back to en_GB.
    const std::vector<Case> cases = {
        {"pt_BR", "pt_BR", "pt", "pt_BR"}, {"pt_PT", "pt_PT", "pt", "pt_PT"},
        {"en_US", "en_GB", "en", "en_US"}, {"en_GB", "en_GB", "en", "en_GB"},
        {"de_AT", "de_DE", "de", "de_DE"}, {"da_DK", "da_DK", "da", "da_DK"},
        {"ro_RO", "ro_RO", "ro", "ro_RO"}, {"cs_CZ", "cs_CZ", "cs", "cs_CZ"},
        {"zh_TW", "en_GB", "en", "en_GB"}, {"ja", "en_GB", "en", "en_GB"},
        {"", "en_GB", "en", "en_GB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        device.SetLocale(c.locale);
        EXPECT_EQ(Device::LocaleLong(), c.localeLong);
        EXPECT_EQ(Device::RegionLong(), c.regionLong);
    }
    // Two rows suffice for the component: pt_BR, where language and region agree, and en_US, where
    // they differ. The platform is left at its default, for which the native identifier is empty,
    // so the third message ends after its colon.
    for (const auto& c : std::vector<Case>{cases[0], cases[2]}) {
        device.SetLocale(c.locale);
        Device& component = LoadApp();
        EXPECT_EQ(component.Locale(), c.iso2);
        EXPECT_EQ(StartupLines(), (std::vector<std::string>{"Language Detected:" + c.localeLong,
                                                            "RegionLong Detected:" + c.regionLong,
                                                            "Native Device Identifier:"}));
    }
}

TEST_F(DeviceTest, NativeIdJoinsPlayerDeviceAndEdition) {
    struct Case {
        std::string name;
        RuntimePlatform runtime;
        std::string environment;
        std::string applicationIdentifier;
        std::string nativeId;
    };
    // The long form is runtime, device id and application identifier joined by underscores, with
    // "_live" added on LIVE. The identifiers of Tavrin and edition 13 give a short form without
    // the identifier, and there "live" follows without an underscore: "Android_dev-0001live". The
    // Windows store player uses the product name, so its identifier is ignored. The sample's
    // "local" entry names Staging2 as its server and gets no live suffix. A development run has no
    // identifier at all.
    const std::vector<Case> cases = {
        {"long form on live", RuntimePlatform::Android, "LIVE", "com.example.vantaro",
         "Android_dev-0001_com.example.vantaro_live"},
        {"long form on staging", RuntimePlatform::Android, "Staging3", "com.example.vantaro",
         "Android_dev-0001_com.example.vantaro"},
        {"Tavrin on live", RuntimePlatform::Android, "LIVE", "com.example.tavrin",
         "Android_dev-0001live"},
        {"Tavrin on staging", RuntimePlatform::Android, "Staging1", "com.example.tavrin",
         "Android_dev-0001"},
        {"edition 13 on live", RuntimePlatform::IPhonePlayer, "LIVE", "com.example.e13",
         "IPhonePlayer_dev-0001live"},
        {"windows store", RuntimePlatform::WSAPlayerX64, "LIVE", "ignored on windows",
         "WSAPlayerX64_dev-0001_Vantaro Windows_live"},
        {"local backend plays staging", RuntimePlatform::Android, "local",
         "com.example.vantaro.ios", "Android_dev-0001_com.example.vantaro.ios"},
        {"development run", RuntimePlatform::LinuxEditor, "LIVE", "com.example.vantaro", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UseEnvironment(c.environment);
        // Written before SetPlatform, whose Apply builds the device from both values; the other
        // way round the row would run with the previous identifier.
        device.settings.applicationIdentifier = c.applicationIdentifier;
        device.SetPlatform(c.runtime);

        Device& component = LoadApp();

        EXPECT_EQ(component.NativeId(), c.nativeId);
        auto lines = StartupLines();
        // Stops the test before lines[2] is read if a message is missing. The count holds in each
        // row because StartupLines has emptied the log in the row before.
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[2], "Native Device Identifier:" + c.nativeId);
    }
}

TEST_F(DeviceTest, CurrentPlatformNamesTheSupportedPlayers) {
    struct Case {
        RuntimePlatform runtime;
        // Empty for a runtime that the device does not support. LinuxPlayer is such a case: it
        // counts as running on a device, yet asking for its platform throws.
        std::optional<Device::Platform> platform;
        bool onDevice;
    };
    const std::vector<Case> cases = {
        {RuntimePlatform::LinuxEditor, Device::Platform::Editor, false},
        {RuntimePlatform::OSXEditor, Device::Platform::Editor, false},
        {RuntimePlatform::WindowsEditor, Device::Platform::Editor, false},
        {RuntimePlatform::Android, Device::Platform::Android, true},
        {RuntimePlatform::IPhonePlayer, Device::Platform::IOS, true},
        {RuntimePlatform::WSAPlayerX86, Device::Platform::Windows, true},
        {RuntimePlatform::WSAPlayerX64, Device::Platform::Windows, true},
        {RuntimePlatform::WSAPlayerARM, Device::Platform::Windows, true},
        {RuntimePlatform::LinuxPlayer, std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(platform::device::RuntimePlatformName(c.runtime)));
        device.SetPlatform(c.runtime);
        EXPECT_EQ(Device::RunningOnDevice(), c.onDevice);
        if (c.platform) {
            EXPECT_EQ(Device::CurrentPlatform(), *c.platform);
            EXPECT_EQ(Device::RunningOnAndroid(), *c.platform == Device::Platform::Android);
            EXPECT_EQ(Device::RunningOnIphone(), *c.platform == Device::Platform::IOS);
            EXPECT_EQ(Device::RunningOnWindows(), *c.platform == Device::Platform::Windows);
            // Supported rows end here; what follows expects an error.
            continue;
        }
        // A try block instead of EXPECT_THROW, because the message and the parameter name, here
        // the runtime's own name, are checked as well.
        try {
            Device::CurrentPlatform();
            ADD_FAILURE() << "no error";
        } catch (const PlatformNotSupportedError& e) {
            EXPECT_STREQ(e.what(), "Platform not supported.");
            EXPECT_EQ(e.ParamName(), "LinuxPlayer");
        }
        // The yes-or-no queries do not answer false on an unsupported runtime but throw too.
        // EXPECT_THROW also accepts types derived from out_of_range.
        EXPECT_THROW(Device::RunningOnAndroid(), std::out_of_range);
    }
}

TEST_F(DeviceTest, NotchComesFromCutoutsOrTheDevelopmentSwitch) {
    struct Case {
        std::string name;
        RuntimePlatform runtime;
        bool cutout;
        bool forceNotchInEditor;
        int width;
    };
    // The width is 35 whenever there is a notch: the reported cutout, with its 80 and 1080,
    // decides whether there is one but not how wide it is. The development switch gives the same
    // 35 without a cutout, and on a device it has no effect.
    const std::vector<Case> cases = {
        {"no cutout", RuntimePlatform::Android, false, false, 0},
        {"a cutout", RuntimePlatform::Android, true, false, 35},
        {"forced in development", RuntimePlatform::LinuxEditor, false, true, 35},
        {"forcing means nothing on a device", RuntimePlatform::IPhonePlayer, false, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        device.SetPlatform(c.runtime);
        // An empty list is set explicitly, since the screen would otherwise keep the cutout of the
        // row before.
        Screen::SetCutouts(c.cutout ? std::vector<platform::ui::Rect>{{0, 0, 80, 1080}}
                                    : std::vector<platform::ui::Rect>{});
        Device& component = LoadApp();
        // Set after the component has woken, so the switch must be read when the notch is queried
        // and not at start-up.
        component.forceNotchInEditor = c.forceNotchInEditor;

        EXPECT_EQ(component.HasNotch(), c.width > 0);
        EXPECT_EQ(component.NotchWidth(), c.width);
    }
}

TEST_F(DeviceTest, PhoneAspectIsAboveOnePointFive) {
    struct Case {
        std::optional<double> cameraAspect;
        bool phone;
    };
    // 1500 by 1000 is exactly 1.5, the limit itself, which still counts as a tablet. The row
    // without a camera falls back to this screen ratio and so expects false.
    Screen::SetResolution(1500, 1000);
    EXPECT_DOUBLE_EQ(Device::AspectRatio(), 1.5);
    for (const auto& c :
         std::vector<Case>{{1.5, false}, {1.5001, true}, {1.3333, false}, {std::nullopt, false}}) {
        DeviceServices services;
        // A camera ratio takes precedence over the screen: 1.5001 makes a phone although the
        // screen stays at 1.5.
        if (c.cameraAspect) {
            services.baseCameraAspect = [aspect = *c.cameraAspect] { return aspect; };
        }
        Device::SetServices(services);
        EXPECT_EQ(Device::IsPhoneAspectRatio(), c.phone) << c.cameraAspect.value_or(-1);
        EXPECT_EQ(Device::IsTabletAspectRatio(), !c.phone);
    }
    // With the camera service gone the screen decides again, and 1920 / 1080, about 1.78, is above
    // the limit.
    Device::SetServices({});
    Screen::SetResolution(1920, 1080);
    EXPECT_TRUE(Device::IsPhoneAspectRatio());
}

TEST_F(DeviceTest, MainSkinInTheUsOrPoland) {
    struct Case {
        std::string skin;
        std::string locale;
        bool us;
        bool pl;
    };
    // Both conditions must hold: the skin is "vantaro" and the region is en_US or pl_PL. Another
    // skin or an empty one gives false for both queries, even with a matching locale.
    const std::vector<Case> cases = {
        {"vantaro", "en_US", true, false},  {"vantaro", "pl_PL", false, true},
        {"vantaro", "en_GB", false, false}, {"tavrin", "en_US", false, false},
        {"", "pl_PL", false, false},
    };
    for (const auto& c : cases) {
        DeviceServices services;
        services.activeSkin = [skin = c.skin] { return skin; };
        Device::SetServices(services);
        device.SetLocale(c.locale);
        EXPECT_EQ(Device::IsVantaroUs(), c.us) << c.skin << " " << c.locale;
        EXPECT_EQ(Device::IsVantaroPl(), c.pl) << c.skin << " " << c.locale;
    }
}

// The clamp compares the window with the one its previous run left, so the rows build on each
// other and cannot be reordered or run alone. In the third row the width still is 1024 from before
// and just the height differs, which selects the path that derives the width from the height.
// There 576 * 7 / 3 is exactly 1344 while 1343 is expected, so the table also fixes how the result
// is rounded.
TEST_F(DeviceTest, WindowClampKeepsTheWindowInItsBand) {
    struct Step {
        int width;
        int height;
        int expectedWidth;
        int expectedHeight;
        // True when the clamp sets the resolution and logs its message. The last row shows that
        // this happens for a valid changed size too, although width and height stay the same.
        bool applied;
    };
    // Each step: the window as the user left it, then one clamp run.
    const std::vector<Step> steps = {
        {800, 200, 1024, 576, true},     // width rises, 4.0 is too wide, height to the minimum
        {1024, 576, 1024, 576, false},   // unchanged
        {1024, 300, 1343, 576, true},    // height changed: to the minimum, then width from 7/3
        {2000, 1000, 2000, 1000, true},  // width changed within the band: re-applied as it is
    };
    // On Android the device does not clamp by itself, so the explicit ClampWindow calls are the
    // ones measured.
    device.SetPlatform(RuntimePlatform::Android);
    Device& component = LoadApp();
    // Drops the start-up messages, which would otherwise be counted in the first row.
    log.Take();
    for (const auto& step : steps) {
        SCOPED_TRACE(std::to_string(step.width) + "x" + std::to_string(step.height));
        Screen::SetResolution(step.width, step.height);
        component.ClampWindow();

        EXPECT_EQ(Screen::Width(), step.expectedWidth);
        EXPECT_EQ(Screen::Height(), step.expectedHeight);
        std::vector<std::string> expected;
        if (step.applied) {
            expected.push_back(
                "Invalid device resolution detected. Setting to nearest valid resolution..");
        }
        EXPECT_EQ(log.Texts(LogLevel::Log), expected);
        log.Take();
    }
}

TEST_F(DeviceTest, WindowClampRunsOnTheWindowsStorePlayerOnly) {
    for (auto runtime : {RuntimePlatform::Android, RuntimePlatform::WSAPlayerX86}) {
        SCOPED_TRACE(std::string(platform::device::RuntimePlatformName(runtime)));
        const bool clamps = runtime == RuntimePlatform::WSAPlayerX86;
        device.SetPlatform(runtime);
        // The same size as the first step of the test above, so a clamp on waking shows as a width
        // of 1024.
        Screen::SetResolution(800, 200);
        LoadApp();
        EXPECT_EQ(Screen::Width(), clamps ? 1024 : 800) << "at once";

        // Breaks the band again once the first clamp has passed. After 0.4 s the repeat is not yet
        // due; at 0.6 s in total the 0.5 s interval has elapsed and the width becomes 1343, as in
        // the third step above. On Android the window keeps what was set.
        Screen::SetResolution(1024, 300);
        loop.RunFor(0.4);
        EXPECT_EQ(Screen::Width(), 1024);
        loop.RunFor(0.2);
        EXPECT_EQ(Screen::Width(), clamps ? 1343 : 1024) << "after 0.5 s";
    }
}

}  // namespace
