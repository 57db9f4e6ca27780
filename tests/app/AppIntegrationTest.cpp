// The root object's own life against the backend emulator: the return from the background,
// reloads, and the start-up modes.

#include <string>
#include <vector>

#include "app/StartUpFixture.h"
#include "core/app/DeepLinkManager.h"
#include "core/payment/PaymentManager.h"
#include "platform/device/info/RuntimePlatform.h"
#include "platform/device/links/ApplicationEvents.h"
#include "platform/device/links/UrlOpener.h"
#include "platform/device/links/UrlOpenerStandIn.h"
#include "support/CasePrinter.h"

namespace apptest {
namespace {

using platform::device::RuntimePlatform;

// One absence and its expected outcome. secondsAway counts from the focus loss, and name becomes
// the suffix of the generated test, so it must be unique and hold no spaces or punctuation.
struct Return {
    std::string name;
    RuntimePlatform device;
    double secondsAway;
    bool reloads;
};

using testsupport::PrintTo;

class ReturnTest : public StartUpTest, public ::testing::WithParamInterface<Return> {
protected:
    void Configure(app::AppOptions& options, app::AppSceneOptions&) override {
        options.deviceInfo.platform = GetParam().device;
    }
};

TEST_P(ReturnTest, ReloadsOnlyAfterTenMinutesAwayOnADeviceOtherThanWindows) {
    Boot();
    ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
    const auto& events = platform->ApplicationEvents();

    // Read before the loss is reported, so the app's own record of the loss cannot be earlier than
    // this.
    const double lostAt = clock.Now();
    platform->ApplicationEvents().SetFocus(false);
    loop.RunFrames(2);
    EXPECT_FALSE(core::app::DeepLinkManager::Active());  // links wait while away
    // The frames take real time too: a return that must stay under the limit is timed from the
    // loss, one that must pass it may only come later.
    const double elapsed = GetParam().reloads ? 0 : clock.Now() - lostAt;
    // If the two frames took 0.04 s, the 599 case jumps 598.96 s and returns 599 s after lostAt,
    // still under the limit. The 600 case jumps the full 600 s and returns after 600.04 s, so it
    // cannot fall short.
    clock.Jump(GetParam().secondsAway - elapsed);
    platform->ApplicationEvents().SetFocus(true);
    loop.RunFrames(2);
    ASSERT_TRUE(events.HasFocus());

    if (GetParam().reloads) {
        // The first /init belongs to Boot(). The count of two shows that a second start-up began,
        // and Started() that it also finished.
        ASSERT_TRUE(RunUntil([this] { return Started() && CountRequests("/init") == 2; }));
    } else {
        EXPECT_FALSE(App()->IsReloading());
        EXPECT_TRUE(core::app::DeepLinkManager::Active());
        // Extra frames give an unwanted reload the time to send its request before the count is
        // checked.
        loop.RunFrames(10);
        EXPECT_EQ(CountRequests("/init"), 1u);
    }
}

// 600 and 599 seconds pin the limit from both sides: exactly ten minutes already reloads. The
// editor and Windows cases stay away an hour, so only the platform can be what holds their reload
// back.
INSTANTIATE_TEST_SUITE_P(
    App, ReturnTest,
    ::testing::Values(Return{"AndroidTenMinutes", RuntimePlatform::Android, 600, true},
                      Return{"AndroidOneSecondLess", RuntimePlatform::Android, 599, false},
                      Return{"IphoneAnHour", RuntimePlatform::IPhonePlayer, 3600, true},
                      Return{"EditorAnHour", RuntimePlatform::LinuxEditor, 3600, false},
                      Return{"WindowsAnHour", RuntimePlatform::WSAPlayerX64, 3600, false}),
    [](const ::testing::TestParamInfo<Return>& item) { return item.param.name; });

// Android does reload after a long absence, so when no reload follows here, the reason is the time
// counted and not the device.
class OnDeviceTest : public StartUpTest {
protected:
    void Configure(app::AppOptions& options, app::AppSceneOptions&) override {
        options.deviceInfo.platform = RuntimePlatform::Android;
    }
};

TEST_F(OnDeviceTest, AwayTimeCountsFromTheLastFocusLossAfterAStartUp) {
    Boot();
    // A loss and return during start-up record nothing.
    platform->ApplicationEvents().SetFocus(false);
    loop.RunFrames(1);
    platform->ApplicationEvents().SetFocus(true);
    ASSERT_TRUE(RunUntil(&Started));

    // Away 20 minutes counted from the platform's start, but the loss after start-up is
    // what counts: back after 5 minutes, no reload.
    clock.Jump(900);
    platform->ApplicationEvents().SetFocus(false);
    loop.RunFrames(1);
    // 300 s since this loss is under the 600 s limit, while 900 + 300 = 1200 s since the loss
    // during start-up is over it. A time kept from that earlier loss would therefore show up as a
    // reload.
    clock.Jump(300);
    platform->ApplicationEvents().SetFocus(true);
    loop.RunFrames(10);
    EXPECT_FALSE(App()->IsReloading());
    EXPECT_EQ(CountRequests("/init"), 1u);
}

TEST_F(StartUpTest, TwoReloadsInOneFrameAreOneAndDropTheOldListeners) {
    Boot();
    ASSERT_TRUE(RunUntil(&Started));
    int lateUpdates = 0;
    // The event belongs to the class and not to one App instance, so this listener would outlive
    // the reload unless the reload clears it.
    app::App::OnAppLateUpdate.Subscribe([&lateUpdates] { ++lateUpdates; });
    loop.RunFrames(2);
    // Proves that the listener was really called; without this the equality at the end could hold
    // for a listener that never ran.
    ASSERT_GT(lateUpdates, 0);

    App()->Reload("first");
    App()->Reload("second");
    ASSERT_TRUE(RunUntil([this] { return Started() && CountRequests("/init") == 2; }));
    // Taken only once the second start-up is done, because the old listener may still count until
    // the reload drops it.
    const int before = lateUpdates;
    loop.RunFrames(30);
    EXPECT_EQ(CountRequests("/init"), 2u);
    EXPECT_EQ(lateUpdates, before);
}

TEST_F(StartUpTest, AReloadWithoutTheBootSceneIsRefusedForGood) {
    loop.Scenes().LoadAdditive("App");
    ASSERT_TRUE(RunUntil(&Started));

    App()->Reload("test");
    EXPECT_EQ(CountLogs("You cannot reload app while SceneTesting. Please start app from main "
                        "scene!"),
              1u);
    // The refusal leaves the reloading flag set. The second call then adds neither a log line nor
    // an /init request.
    EXPECT_TRUE(App()->IsReloading());
    App()->Reload("again");
    loop.RunFrames(10);
    EXPECT_EQ(CountLogs("You cannot reload app while SceneTesting."), 1u);
    EXPECT_EQ(CountRequests("/init"), 1u);
}

TEST_F(StartUpTest, AReloadGoesOnPastAFailedUnloadAndTheNextOneRunsToo) {
    Boot();
    ASSERT_TRUE(RunUntil(&Started));
    // The lobby's scene goes behind the scene manager's back, so unloading it fails.
    auto* lobby = App()->Scenes()->FindSceneHandle("lobby/scenes/Lobby")->Scene();
    ASSERT_NE(lobby, nullptr);
    loop.Scenes().Unload(*lobby);
    loop.RunFrames(2);

    App()->Reload("first");
    ASSERT_TRUE(RunUntil([this] { return CountRequests("/init") == 2 && Started(); }));
    // The failure is logged once for the one scene and does not become a failure of the whole
    // reload.
    EXPECT_EQ(CountLogs("failed: the handle names no loaded scene"), 1u);
    EXPECT_EQ(CountLogs("App reload failed: "), 0u);

    // Shows that the first reload left no state behind that blocks another: the three /init
    // requests are Boot()'s and one for each reload.
    App()->Reload("second");
    EXPECT_TRUE(RunUntil([this] { return CountRequests("/init") == 3 && Started(); }));
}

class SkipStartupTest : public StartUpTest {
protected:
    void Configure(app::AppOptions&, app::AppSceneOptions& scene) override {
        scene.mode = app::StartUp::Mode::SkipStartup;
    }
};

TEST_F(SkipStartupTest, PreparesOnlyTheAssetLayerThenCallsTheListeners) {
    int finished = 0;
    app::App::AppStartupFinished.Subscribe([&finished] { ++finished; });
    Boot();
    // Waits for the event because Started() stays false in this mode and would never end the wait.
    ASSERT_TRUE(RunUntil([&finished] { return finished > 0; }));
    loop.RunFrames(10);

    EXPECT_EQ(finished, 1);
    EXPECT_EQ(CountRequests("/init"), 0u);
    EXPECT_EQ(CountRequests("/heartbeat"), 0u);
    EXPECT_FALSE(Started());
    // Only the first start's import of the previous app's login and the store, which comes up
    // with the app whatever its start-up mode, track; nothing of a start-up.
    EXPECT_EQ(CountLogs("kpi event type: PaymentControllerInitialized"), 1u);
    // Compares totals so that an unexpected event fails the test whatever its name. With one of
    // each import event, the total must be 1 + 1 + 1 = 3.
    EXPECT_EQ(CountLogs("Requested to track kpi event type"),
              CountLogs("kpi event type: NoUnitySession") +
                  CountLogs("kpi event type: NoDizov2dSessionFound") + 1);
}

class AwakeAfterStartupTest : public StartUpTest {
protected:
    void Configure(app::AppOptions&, app::AppSceneOptions& scene) override {
        scene.mode = app::StartUp::Mode::AwakeAfterStartup;
    }
};

TEST_F(AwakeAfterStartupTest, SleepingObjectsWakeAfterAStartUpWithoutLobby) {
    // Created before Boot() so that it is already in the scene when the app puts the objects there
    // to sleep.
    auto& probe = loop.Scenes().ActiveScene().CreateObject("FeatureUnderTest");
    Boot();
    ASSERT_TRUE(RunUntil([] { return App() != nullptr; }));
    loop.RunFrames(1);
    EXPECT_FALSE(probe.ActiveSelf());

    ASSERT_TRUE(RunUntil(&Started));
    EXPECT_TRUE(probe.ActiveSelf());
    EXPECT_FALSE(App()->Scenes()->AreBaseScenesLoaded());
    loop.RunFrames(5);
    EXPECT_FALSE(loop.Scenes().IsLoaded("Loading"));
    // Raised by hand to set off whatever listens for the store; even then no offer request may
    // follow in this mode.
    App()->Payment()->Initialized.Raise();
    loop.RunFor(1);
    EXPECT_EQ(CountRequests("/offers/trigger"), 0u);
}

TEST_F(StartUpTest, ThePlatformOpensUrlsThroughItsOpenerUntilItGoes) {
    using platform::device::UrlOpener;
    ASSERT_EQ(UrlOpener::Installed(), &platform->UrlOpener());
    EXPECT_TRUE(UrlOpener::Open("https://legal.example/tos/?locale=en_US"));
    EXPECT_EQ(platform->UrlOpener().Opened(),
              std::vector<std::string>{"https://legal.example/tos/?locale=en_US"});
    EXPECT_EQ(CountLogs("[player] Open URL: https://legal.example/tos/"), 1u);
    // The opener receives the full URL, but the log line must leave out its query.
    EXPECT_EQ(CountLogs("locale=en_US"), 0u);

    // The scenes go while the platform still exists, so components being destroyed can still reach
    // it. Once it is gone, Installed() must be null, or it would point at a destroyed opener.
    loop.Scenes().DestroyAll();
    platform.reset();
    EXPECT_EQ(UrlOpener::Installed(), nullptr);
}

}  // namespace
}  // namespace apptest
