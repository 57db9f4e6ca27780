// The developer bar and its tools: the summon (four-finger gesture, key chord) in development
// and release builds, the console (newest first, the cut past 100000 characters), the log
// subscription by build kind, the scene list, the buttons, the cache clear, the test error, the
// performance display and the GUI drawings.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ScenesFixture.h"
#include "content/DevBarContent.h"
#include "core/CoreTestSupport.h"
#include "core/scenes/DevBarScene.h"
#include "core/scenes/DevBarSummon.h"
#include "core/scenes/DrawMouse.h"
#include "core/scenes/PerformanceDisplay.h"
#include "core/scenes/SceneTester.h"
#include "platform/engine/PlatformLog.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImmediateGui.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"

namespace scenestest {
namespace {

using core::scenes::DevBarScene;
using core::scenes::DevBarSummon;
using core::scenes::PerformanceDisplay;
using platform::engine::LogLevel;
using platform::input::Input;
using platform::input::Key;
using platform::input::Touch;
using platform::input::TouchPhase;

// Four fingers at height y; the finger `ended` (if any) lifts in this frame.
std::vector<Touch> Fingers(int count, double y, TouchPhase phase, int ended = -1) {
    // Finger ids run from 0 and x is 100 * (i + 1), so Fingers(4, 300, Moved, 0) gives touches at
    // x 100, 200, 300 and 400, with finger 0 Ended and the rest Moved. The default -1 matches no
    // index, so no finger lifts.
    std::vector<Touch> touches;
    for (int i = 0; i < count; ++i) {
        touches.push_back({i, {100.0 * (i + 1), y}, i == ended ? TouchPhase::Ended : phase});
    }
    return touches;
}

// The console text, the services and the input state are static and outlive a test, so this
// fixture resets them on both sides. Its helpers drive the bar as a scene: they load, unload or
// summon it, run frames, and then look at the loaded scenes.
class DevBarTest : public ScenesTest {
protected:
    void SetUp() override {
        ScenesTest::SetUp();
        content::RegisterDevBarContent();
        Input::Reset();
        SceneSpec other;
        // Scene "two" gets the other controller type so that the scene list can tell the two
        // scenes apart by type name.
        other.otherControllerType = true;
        UseScenes({{"one", {}}, {"two", other}});
        ClearConsole();
    }
    // The bar's own state goes first, while the base fixture's loop still exists; ClearConsole
    // needs its active scene. Empty services replace the lambdas a test installed, which refer to
    // that test's locals.
    void TearDown() override {
        Input::Reset();
        ClearConsole();
        DevBarScene::SetServices({});
        platform::engine::SceneRegistry::Unregister(DevBarScene::SceneName);
        ScenesTest::TearDown();
    }

    // The override takes effect at Apply. Call this before the code that looks at the build kind,
    // such as SubscribeLogger or a summon.
    void SetDevelopmentBuild(bool development) {
        device.settings.debugBuild = development;
        device.Apply();
    }
    // ClearConsole is a member function of the bar but empties static text, so a throwaway
    // component is enough and no bar scene has to be open. The holder is destroyed at once, so no
    // stray bar component is left for the next frame.
    void ClearConsole() {
        Object& holder = loop.Scenes().ActiveScene().CreateObject("ConsoleHolder");
        holder.AddComponent<DevBarScene>().ClearConsole();
        Object::DestroyImmediate(holder);
    }
    // A count rather than a flag, so that a bar opened twice shows up as 2.
    int BarsLoaded() {
        const auto scenes = loop.Scenes().LoadedScenes();
        return static_cast<int>(std::count_if(scenes.begin(), scenes.end(), [](auto* scene) {
            return scene->Name() == DevBarScene::SceneName;
        }));
    }
    // Gives null while the scene is absent or still loading. The pointer belongs to the scene and
    // must not be kept past CloseBar.
    DevBarScene* Bar() {
        auto* scene = loop.Scenes().Find(DevBarScene::SceneName);
        if (!scene || !scene->IsLoaded()) {
            return nullptr;
        }
        auto bars = scene->FindComponents<DevBarScene>(true);
        return bars.empty() ? nullptr : bars.front();
    }
    // The load needs a frame to finish before Bar() can find the component. A failed ASSERT_NE
    // leaves this helper but not the calling test.
    void OpenBar() {
        loop.Scenes().LoadAdditive(std::string(DevBarScene::SceneName));
        loop.RunFrames(1);
        ASSERT_NE(Bar(), nullptr);
    }
    // Does nothing but run a frame when no bar is there, so the loops below can call it after a
    // case whatever its outcome.
    void CloseBar() {
        if (auto* scene = loop.Scenes().Find(DevBarScene::SceneName)) {
            loop.Scenes().Unload(*scene);
        }
        loop.RunFrames(1);
    }
    // Feeds one frame of input per entry to a fresh summon, then lets a load or unload end.
    void Summon(const std::vector<std::vector<Touch>>& frames, const std::vector<Key>& keys = {}) {
        // The summon component sits on its own object in the active scene, not in the bar's scene,
        // so it works while the bar is closed.
        Object& tools = loop.Scenes().ActiveScene().CreateObject("DevTools");
        tools.AddComponent<DevBarSummon>();
        // Keys are pressed once and stay down over the frames that follow; nothing releases them
        // before Input::Reset.
        for (Key key : keys) {
            Input::SetKey(key, true);
        }
        for (const auto& touches : frames) {
            Input::SetTouches(touches);
            loop.RunFrames(1);
        }
        // A chord case has no touch frames. Three frames with the keys held give the chord
        // repeated chances to open a second bar, which the count would reveal.
        if (frames.empty()) {
            loop.RunFrames(3);
        }
        // Input is cleared before the waiting frames, so they finish a load or unload without
        // feeding the gesture or chord again.
        Input::Reset();
        loop.RunFrames(2);
        // The object is destroyed and a frame run before returning, so the next case starts with a
        // new summon that remembers no earlier touches.
        Object::Destroy(tools);
        loop.RunFrames(1);
    }

    coretest::DeviceOverride device;
};

// The gesture needs four touches from start to end, no finger below its starting height, and one
// finger that lifts. It toggles: it opens a closed bar and closes an open one.
TEST_F(DevBarTest, TheFourFingerSwipeTogglesTheBarInDevelopmentBuildsOnly) {
    using enum TouchPhase;
    struct Case {
        const char* label;
        std::vector<std::vector<Touch>> frames;
        bool startOpen;
        bool opensInDevelopment;  // the bar's state afterwards, in a development build
    };
    // Each failing case breaks one condition of the gesture. Equal height is enough: in the second
    // case the fingers stay at 100 and the bar still opens.
    const Case cases[] = {
        {"four fingers up open it",
         {Fingers(4, 100, Began), Fingers(4, 300, Moved), Fingers(4, 300, Moved, 0)},
         false,
         true},
        {"four fingers that stay put open it",
         {Fingers(4, 100, Began), Fingers(4, 100, Stationary, 2)},
         false,
         true},
        {"four fingers up again close it",
         {Fingers(4, 100, Began), Fingers(4, 300, Moved, 3)},
         true,
         false},
        {"one finger moving down does nothing",
         {Fingers(4, 100, Began),
          [] {
              // Finger 1 ends at 99, one below its start at 100, while the others reach 300 and
              // finger 0 lifts. A check of the average height or of the lifted finger alone would
              // wrongly accept this.
              auto touches = Fingers(4, 300, Moved, 0);
              touches[1].position.y = 99;
              return touches;
          }()},
         false,
         false},
        {"fewer than four touches at the end do nothing",
         {Fingers(4, 100, Began), Fingers(4, 200, Moved), Fingers(3, 300, Moved, 0)},
         false,
         false},
        {"three fingers never start a gesture",
         {Fingers(3, 100, Began), Fingers(3, 300, Moved, 0)},
         false,
         false},
        {"no finger ending yet does nothing",
         {Fingers(4, 100, Began), Fingers(4, 300, Moved)},
         false,
         false},
    };
    for (bool development : {true, false}) {
        SetDevelopmentBuild(development);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(development ? "development: " : "release: ") + c.label);
            if (c.startOpen) {
                OpenBar();
            }
            Summon(c.frames);
            // In a release build the gesture must change nothing, so the expected state is the one
            // the case started with: an open bar stays open, a closed one stays closed.
            const bool expected = development ? c.opensInDevelopment : c.startOpen;
            EXPECT_EQ(BarsLoaded(), expected ? 1 : 0);
            CloseBar();
        }
    }
}

// Unlike the swipe, the chord does not toggle: it opens a closed bar and leaves an open one alone.
// That is why it can be held over several frames without the bar flickering.
TEST_F(DevBarTest, LeftAltFAndFourHeldOpenTheBarOnceInDevelopmentBuildsOnly) {
    struct Case {
        const char* label;
        std::vector<Key> keys;
        bool startOpen;
        int barsInDevelopment;
    };
    // Leaving out 4 or using the right Alt must not count as the chord, even in a development
    // build.
    const Case cases[] = {
        {"the chord opens it once while held", {Key::LeftAlt, Key::F, Key::Alpha4}, false, 1},
        {"the chord leaves an open bar open", {Key::LeftAlt, Key::F, Key::Alpha4}, true, 1},
        {"without 4", {Key::LeftAlt, Key::F}, false, 0},
        {"the right Alt", {Key::RightAlt, Key::F, Key::Alpha4}, false, 0},
    };
    for (bool development : {true, false}) {
        SetDevelopmentBuild(development);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(development ? "development: " : "release: ") + c.label);
            if (c.startOpen) {
                OpenBar();
            }
            Summon({}, c.keys);
            // The parentheses matter for release builds: the count is then whatever startOpen
            // gave, 1 or 0, and not the development figure.
            EXPECT_EQ(BarsLoaded(), development ? c.barsInDevelopment : (c.startOpen ? 1 : 0));
            CloseBar();
        }
    }
}

// Logger puts a line break after each message and the new text in front of the old. Length is
// counted in bytes with those breaks included; past 100000 the text is cut to at most its first
// 70000 bytes, which are the newest.
TEST_F(DevBarTest, TheConsoleKeepsTheNewestFirstAndCutsToTheNewest70000) {
    DevBarScene::Logger("first", "", LogLevel::Log);
    DevBarScene::Logger("second", "at here()", LogLevel::Warning);
    EXPECT_EQ(DevBarScene::ConsoleText(), "second\nfirst\n");
    EXPECT_EQ(DevBarScene::LastOutput(), "second");
    EXPECT_EQ(DevBarScene::LastStack(), "at here()");

    struct Case {
        const char* label;
        std::vector<std::string> messages;
        std::string expected;
    };
    // The two-byte character fills bytes 69999 and 70000, counted from 0, so a plain cut at 70000
    // would keep half of it. The cut has to step back to 69999. With 40000 more bytes and the line
    // break, the text is 110002 bytes long, well past the limit.
    const std::string accented = std::string(69999, 'a') + "\xC3\xA9" + std::string(40000, 'b');
    // In the second case the console holds 59999 + 1 bytes, then grows by 50000 + 1 to 110001.
    // Cutting to 70000 leaves 50000 + 1 of the new message and 19999 of the old. In the third,
    // 99999 + 1 is exactly 100000 and is not cut, so the limit itself is still allowed.
    const Case cases[] = {
        {"one message of 120000 characters", {std::string(120000, 'n')}, std::string(70000, 'n')},
        {"a new message on a long console",
         {std::string(59999, 'o'), std::string(50000, 'n')},
         std::string(50000, 'n') + "\n" + std::string(19999, 'o')},
        {"exactly 100000 is kept whole", {std::string(99999, 'k')}, std::string(99999, 'k') + "\n"},
        {"the cut never splits a character", {accented}, std::string(69999, 'a')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ClearConsole();
        for (const auto& message : c.messages) {
            DevBarScene::Logger(message, "", LogLevel::Log);
        }
        // The sizes are compared first, for a short failure message. EXPECT_TRUE on the comparison
        // then keeps gtest from printing two texts of up to 100000 characters.
        EXPECT_EQ(DevBarScene::ConsoleText().size(), c.expected.size());
        EXPECT_TRUE(DevBarScene::ConsoleText() == c.expected);
    }
}

TEST_F(DevBarTest, OnlyADevelopmentBuildFeedsTheConsole) {
    for (bool development : {true, false}) {
        SCOPED_TRACE(development ? "development" : "release");
        ClearConsole();
        // The build kind is set before subscribing, because the subscription itself is what a
        // release build leaves inactive.
        SetDevelopmentBuild(development);
        // The subscription lives as long as this local, so it ends with each pass of the loop.
        // Dropping the return value would end it before the write below.
        auto logger = DevBarScene::SubscribeLogger();
        EXPECT_EQ(logger.Active(), development);
        platform::engine::PlatformLog::Write(LogLevel::Warning, "socket closed");
        EXPECT_EQ(DevBarScene::ConsoleText(), development ? "socket closed\n" : "");
    }
    // Both subscriptions are gone by now. A line that still reached the console would mean that
    // one outlived its handle.
    ClearConsole();
    platform::engine::PlatformLog::Write(LogLevel::Log, "after the subscription went");
    EXPECT_EQ(DevBarScene::ConsoleText(), "");
}

// Text logged before the bar opened must appear on opening, and later lines must follow while it
// is open.
TEST_F(DevBarTest, TheOpenBarShowsTheConsoleAndFollowsIt) {
    DevBarScene::Logger("before", "", LogLevel::Log);
    OpenBar();
    ASSERT_NE(Bar()->consoleOutput, nullptr);
    EXPECT_EQ(Bar()->consoleOutput->GetText(), "before\n");
    DevBarScene::Logger("while open", "", LogLevel::Log);
    DevBarScene::Logger("and more", "", LogLevel::Log);
    // New lines are looked for after a frame has run. ClearConsole below is different: the shown
    // text must be empty at once, with no frame in between.
    loop.RunFrames(1);
    EXPECT_EQ(Bar()->consoleOutput->GetText(), "and more\nwhile open\nbefore\n");
    Bar()->ClearConsole();
    EXPECT_EQ(Bar()->consoleOutput->GetText(), "");
    EXPECT_EQ(DevBarScene::ConsoleText(), "");
}

TEST_F(DevBarTest, TheSceneListNamesEachOpenSceneByOrderIndex) {
    EXPECT_EQ(DevBarScene::SceneListText(), "");
    manager->ShowOverlayScene(Address("one"));
    ASSERT_TRUE(UntilActive("one"));
    manager->ShowPopupScene(Address("two"));
    ASSERT_TRUE(UntilActive("two"));
    // Each line holds the order index, an en dash and the controller's type name, not the scene's
    // address. Scene "one" was opened first and comes first.
    const std::string expected = std::to_string(OrderIndex("one")) + " \u2013 TestScene\n" +
                                 std::to_string(OrderIndex("two")) + " \u2013 OtherTestScene\n";
    // With equal indices the expected text could not show that each line carries its own scene's
    // index.
    EXPECT_NE(OrderIndex("one"), OrderIndex("two"));
    EXPECT_EQ(DevBarScene::SceneListText(), expected);
    OpenBar();
    EXPECT_EQ(Bar()->sceneHandles->GetText(), expected);
}

// The buttons' methods are called directly, and the services only record what reached them, so
// nothing is really reloaded or wiped.
TEST_F(DevBarTest, TheButtonsReachTheirServices) {
    std::vector<std::string> calls;
    core::scenes::DevBarServices services;
    services.reloadApp = [&](const std::string& reason) { calls.push_back("reload " + reason); };
    services.resetConsent = [&] { calls.push_back("consent"); };
    services.deleteAllSettings = [&] { calls.push_back("wipe"); };
    DevBarScene::SetServices(std::move(services));
    Object& tools = loop.Scenes().ActiveScene().CreateObject("DevTools");
    auto& display = tools.AddComponent<PerformanceDisplay>();
    // The display starts disabled so that the first toggle must switch it on and the second off.
    // It lives in the active scene, so the bar has to find it outside its own scene.
    display.SetEnabled(false);
    OpenBar();
    auto& bar = *Bar();

    bar.ReloadApp();
    bar.ResetConsent();
    bar.DeleteAllSettings();
    // The reload passes on a reason text, and the calls must arrive once each in the order made.
    EXPECT_EQ(calls, (std::vector<std::string>{"reload Dev Bar Scene", "consent", "wipe"}));

    bar.TogglePerformanceDisplay();
    EXPECT_TRUE(display.Enabled());
    bar.TogglePerformanceDisplay();
    EXPECT_FALSE(display.Enabled());

    // The bar asks for its own unload, which takes a frame to finish. The reference bar must not
    // be used after that.
    bar.CloseScene();
    loop.RunFrames(1);
    EXPECT_EQ(BarsLoaded(), 0);
}

// Rows are registered statically before the bar exists and turned into buttons when it opens. The
// first field becomes the name of the button's object and also decides which row is replaced.
TEST_F(DevBarTest, RowsThatFeaturesAddFollowTheBarsOwnButtons) {
    std::vector<std::string> calls;
    DevBarScene::AddRow({"TestRow", "Test row", [&] { calls.push_back("first"); }});
    DevBarScene::AddRow({"TestRow", "Test row", [&] { calls.push_back("second"); }});
    OpenBar();
    auto* scene = loop.Scenes().Find(DevBarScene::SceneName);
    std::vector<platform::ui::Button*> rows;
    for (auto* button : scene->FindComponents<platform::ui::Button>(true)) {
        if (button->GetObject().Name() == "TestRow") {
            rows.push_back(button);
        }
    }
    ASSERT_EQ(rows.size(), 1U) << "a row of the same name replaces the earlier one";
    rows.front()->OnClick.Raise();
    // The later handler must be the one that runs; a single button still tied to the first would
    // pass the count above.
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
    CloseBar();
}

TEST_F(DevBarTest, ACacheClearLogsItsOutcomeOnTheAssetChannel) {
    // The clear is asynchronous, so the test waits for its end before reading the log. An unknown
    // key must end in an Error line made of the key and the reason.
    Await(DevBarScene::ClearCacheFor("no/such/key"));
    EXPECT_TRUE(HasLine(LogLevel::Error,
                        "no/such/key cache could not be cleared! no content under this key"))
        << ::testing::PrintToString(Logged(LogLevel::Error));
}

TEST_F(DevBarTest, TheTestErrorLeavesItsBreadcrumbAndReportsAnError) {
    // With no services set, the test error must still leave its breadcrumb and its log line.
    DevBarScene::SetServices({});
    OpenBar();
    Bar()->ThrowTestException();
    const auto crumb = std::find_if(breadcrumbs.begin(), breadcrumbs.end(), [](const Crumb& c) {
        return c.type == "Test Breadcrumb > Exeption";
    });
    // A fatal check, because the iterator is dereferenced below.
    ASSERT_NE(crumb, breadcrumbs.end());
    std::vector<std::string> keys;
    for (const auto& [key, value] : crumb->metadata) {
        keys.push_back(key);
    }
    // The keys are compared in iteration order, which here is byte order: digits, then capitals,
    // then small letters.
    EXPECT_EQ(keys, (std::vector<std::string>{"1", "2", "3", "4", "UserStats", "productName"}));
    EXPECT_EQ(crumb->metadata.at("productName"), "Vantaro Windows");
    EXPECT_TRUE(HasLine(LogLevel::Error, "ThrowTestExeption > No Panic, meta-joke inside ;)"));
}

TEST_F(DevBarTest, ThePerformanceDisplaySmoothsTheFrameTimeAndWritesItsTwoLines) {
    struct Case {
        double deltaTime;
        std::int64_t allocated;
        std::int64_t reserved;
        const char* text;
    };
    // A megabyte here is 1000000 bytes, rounded down: 41999999 gives 41 and 999999 gives 0. Time
    // is rounded to one decimal, so 1/60 s gives 16.7 ms. A frame time of 0 must show 0 fps rather
    // than divide by zero.
    const Case cases[] = {
        {1.0 / 60, 41999999, 64000000, "16.7 ms (60 fps)\nMem: 41/64 MB"},
        {0.05, 0, 999999, "50.0 ms (20 fps)\nMem: 0/0 MB"},
        {0, 1000000, 2000000, "0.0 ms (0 fps)\nMem: 1/2 MB"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PerformanceDisplay::Text(c.deltaTime, c.allocated, c.reserved), c.text);
    }

    Object& tools = loop.Scenes().ActiveScene().CreateObject("DevTools");
    auto& display = tools.AddComponent<PerformanceDisplay>();
    // The value is read before the frame so that one smoothing step can be recomputed: a tenth of
    // the gap to the new frame time is added. From 0, a frame of 0.02 s would give 0.002.
    const double before = display.SmoothedDeltaTime();
    loop.RunFrames(1);
    const double frame = platform::engine::Time::UnscaledDeltaTime();
    ASSERT_GT(frame, 0);
    EXPECT_NEAR(display.SmoothedDeltaTime(), before + (frame - before) * 0.1, 1e-12);

    // The first command is the translucent background and the second the text. On a 1000 by 500
    // screen the box would be 200 by 20 and the font size 20.
    const auto commands = platform::ui::ImmediateGui::RunPass();
    ASSERT_EQ(commands.size(), 2u);
    const double width = platform::ui::Screen::Width();
    const double height = platform::ui::Screen::Height();
    EXPECT_DOUBLE_EQ(commands[0].rect.width, width / 5);
    EXPECT_DOUBLE_EQ(commands[0].rect.height, height / 25);
    EXPECT_DOUBLE_EQ(commands[0].color.a, 0.8);
    EXPECT_EQ(commands[1].fontSize, static_cast<int>(std::round(height / 25)));
    // The real memory figures are not known here, so zeros are passed and just the first line, up
    // to the line break, is compared. The memory line is checked for its presence alone.
    const std::string expected = PerformanceDisplay::Text(display.SmoothedDeltaTime(), 0, 0);
    const std::string& shown = commands[1].text;
    EXPECT_EQ(shown.substr(0, shown.find('\n')), expected.substr(0, expected.find('\n')));
    EXPECT_NE(shown.find("\nMem: "), std::string::npos);
    display.SetEnabled(false);
    EXPECT_TRUE(platform::ui::ImmediateGui::RunPass().empty());
}

TEST_F(DevBarTest, TheGuiMarksCutoutsAndTheMouseCountingFromTheTop) {
    const double height = platform::ui::Screen::Height();
    // Screen coordinates count y from the bottom, the GUI from the top. A cutout at height - 80
    // that is 80 high touches the top edge, so its GUI y is 0. The mouse at height - 300 likewise
    // ends up at 300.
    platform::ui::Screen::SetCutouts({{10, height - 80, 35, 80}});
    OpenBar();
    Object& tools = loop.Scenes().ActiveScene().CreateObject("DevTools");
    tools.AddComponent<core::scenes::DrawMouse>();
    Input::SetMousePosition({200, height - 300});

    const auto commands = platform::ui::ImmediateGui::RunPass();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].rect, (platform::ui::Rect{10, 0, 35, 80}));
    EXPECT_EQ(commands[1].rect, (platform::ui::Rect{200, 300, 5, 5}));
    for (const auto& command : commands) {
        EXPECT_EQ(command.color, (platform::engine::Color{1, 0, 0, 1}));
    }
}

// A tester lets a feature scene run when it is opened alone. It must step back when the boot
// object exists or when more than one tester is loaded, and even then the start waits for the end
// of the app's start-up.
TEST_F(DevBarTest, TheSceneTesterStartsItsSceneOnlyWhenTheAppWasNotStartedNormally) {
    platform::engine::Event<> startupFinished;
    // The current services are copied and one entry is replaced, so the rest of the fixture's
    // set-up stays in force.
    auto scenes = ScenesManager::Services();
    scenes.subscribeAppStartupFinished = [&](std::function<void()> handler) {
        return startupFinished.SubscribeScoped(std::move(handler));
    };
    ScenesManager::SetServices(scenes);
    int testers = 1;
    // The builder captures testers by reference, so one registration serves all cases: the number
    // is read at each load. Each tester sits below the root that carries its controller.
    platform::engine::SceneRegistry::Register("tests/tester", [&](Scene& scene) {
        for (int i = 0; i < testers; ++i) {
            Object& root = scene.CreateObject("Feature" + std::to_string(i));
            root.AddComponent<TestScene>();
            Object::Create("Tester", &root).AddComponent<core::scenes::SceneTester>();
        }
    });
    struct Case {
        const char* label;
        bool bootObject;
        int testers;
        bool starts;
    };
    const Case cases[] = {
        {"opened alone", false, 1, true},
        {"the app started normally", true, 1, false},
        {"two testers", false, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        core::scenes::DevBarServices services;
        // The lambda refers to c, so it is valid for this pass alone; the next pass installs a new
        // one before its load.
        services.bootObjectExists = [&] { return c.bootObject; };
        DevBarScene::SetServices(std::move(services));
        testers = c.testers;
        auto load = loop.Scenes().LoadAdditive("tests/tester");
        loop.RunFrames(2);
        Scene* scene = load->GetScene();
        ASSERT_NE(scene, nullptr);
        // A tester that does not start its scene must have removed itself. With two testers, both
        // must be gone.
        EXPECT_EQ(scene->FindComponents<core::scenes::SceneTester>(true).empty(), !c.starts);
        auto controllers = scene->FindComponents<TestScene>(true);
        ASSERT_FALSE(controllers.empty());
        EXPECT_EQ(controllers.front()->initializeCount, 0) << "before the start-up has ended";
        // Raising the event stands in for the end of the start-up. The count goes from 0 to 1 for
        // a tester that stayed, and a removed one must no longer react.
        startupFinished.Raise();
        EXPECT_EQ(controllers.front()->initializeCount, c.starts ? 1 : 0);
        loop.Scenes().Unload(*scene);
        loop.RunFrames(1);
    }
    // The builder refers to the local testers, so it must not stay registered after this test.
    platform::engine::SceneRegistry::Unregister("tests/tester");
}

}  // namespace
}  // namespace scenestest
