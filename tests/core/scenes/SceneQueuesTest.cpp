// The scene manager's queues: popups one at a time, start-up, the overlay swap with one step
// of history, queued overlays, reloads, timed blocks and the switch that stops queued scenes.

#include <gtest/gtest.h>

#include "ScenesFixture.h"
#include "foundation/extensions/TypedReads.h"

namespace scenestest {
namespace {

using platform::engine::LogLevel;

// Scenes for the queue tests. Overlay a takes half a second to leave, which makes the middle of a
// swap observable; the others have no exit tween and go as soon as they are closed.
class SceneQueuesTest : public ScenesTest {
protected:
    void SetUp() override {
        ScenesTest::SetUp();
        SceneSpec slowExit;
        slowExit.exitSeconds = 0.5;
        UseScenes({{"a", slowExit},
                   {"b", {}},
                   {"z", {}},
                   {"p", {}},
                   {"q", {}},
                   {"r", {}},
                   {"login", {}},
                   {"x", {}}});
    }
    // Opens an overlay the normal way and waits until it is the only one shown.
    void OpenOverlay(const std::string& name, std::optional<SceneParameter> parameter = {}) {
        // A failed ASSERT in this helper ends the helper but not the calling test, which carries
        // on and fails at its own checks.
        manager->ShowOverlayScene(Address(name), std::move(parameter));
        ASSERT_TRUE(UntilActive(name));
        // An overlay that is being swapped out stays recorded until its exit has ended, so an
        // active new scene is not enough: the count must be back to 1.
        ASSERT_TRUE(Until([&] { return manager->SceneHandles().size() == 1; }));
    }
    // Address of the overlay that closing the current one would bring back, or an empty string
    // when the history holds none.
    std::string Previous() const {
        const auto& previous = manager->OverlaySceneQueue().PreviousScene();
        return previous ? previous->Address : "";
    }
    std::string Current() const {
        const auto& current = manager->OverlaySceneQueue().CurrentScene();
        return current ? current->Address : "";
    }
};

// Nothing is open when p is queued, so it opens at once. q has to wait for p to be removed.
TEST_F(SceneQueuesTest, QueuedPopupsShowOneAtATime) {
    int calls = 0;
    manager->QueuePopupScene(Address("p"));
    manager->QueuePopupScene(Address("q"));
    EXPECT_TRUE(manager->IsSceneOpen(Address("p")));
    EXPECT_FALSE(manager->IsSceneOpen(Address("q")));
    manager->QueuePopupScene(Address("q"));
    EXPECT_TRUE(HasLine(LogLevel::Log, "Scene '" + Address("q") + "' already queued"));
    ASSERT_TRUE(UntilActive("p"));
    log.Take();
    // Queuing the popup that is already showing is ignored without a log line, and the callback
    // passed along has not run when the call returns.
    manager->QueuePopupScene(Address("p"), {}, [&](Scene&) { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(log.lines.empty());

    // A direct popup shows at once on top of the queued one.
    manager->ShowPopupScene(Address("r"));
    ASSERT_TRUE(UntilActive("r"));
    // Popups count from 50: p holds that, so r gets 51.
    EXPECT_EQ(OrderIndex("r"), 51);
    EXPECT_FALSE(manager->IsSceneOpen(Address("q")));

    Controller("p")->CloseScene();
    // Another popup (r) is open, but the removal of p hands out the next item regardless.
    ASSERT_TRUE(UntilActive("q"));
    // An item stays in the queue while its scene shows: q is active and still counted. r was
    // opened directly and is not in the queue.
    EXPECT_EQ(manager->PopupQueue().size(), 1u);
    Controller("r")->CloseScene();
    Controller("q")->CloseScene();
    // Neither popup has an exit tween, so both are gone when CloseScene returns and no frames need
    // to run.
    EXPECT_TRUE(manager->PopupQueue().empty());
    EXPECT_FALSE(manager->IsPopUpVisible());
}

TEST_F(SceneQueuesTest, QueuedScenesWaitForTheEndOfStartUp) {
    // The manager reads this flag through the isStarted service. While it is false, queued scenes
    // are held back, but a direct popup such as login still opens.
    started = false;
    manager->QueuePopupScene(Address("p"));
    manager->QueueOverlayScene(Address("a"));
    loop.RunFrames(5);
    EXPECT_TRUE(manager->SceneHandles().empty());
    manager->ShowPopupScene(Address("login"));
    ASSERT_TRUE(UntilActive("login"));

    started = true;
    // Setting the flag alone hands nothing out here; StartQueue does. The overlay queue ignores
    // the login popup, whereas the popup queue waits until it has closed.
    manager->StartQueue();
    ASSERT_TRUE(UntilActive("a"));
    EXPECT_FALSE(manager->IsSceneOpen(Address("p")));  // the login popup is open
    Controller("login")->CloseScene();
    ASSERT_TRUE(UntilActive("p"));
}

// Follows a swap through its middle state: b is active while a still plays its 0.5 s exit. Both
// are open, a is closing, b reports a swap in progress, and neither the removal event nor the
// caller's callback has come yet.
TEST_F(SceneQueuesTest, SwapKeepsOneStepOfHistory) {
    OpenOverlay("a", SceneParameter("tab", 1));
    std::vector<std::string> events;
    // Subscribed after a has opened, so the list holds just the events of the swap.
    manager->SceneRemoved.Subscribe(
        [&](const std::string& address) { events.push_back("removed " + address); });
    manager->ShowOverlayScene(Address("b"), {}, [&](Scene&) { events.push_back("callback b"); });
    ASSERT_TRUE(UntilActive("b"));
    // b shows above a while a plays its exit.
    EXPECT_EQ(OrderIndex("b"), 6);
    EXPECT_TRUE(manager->IsSceneOpen(Address("a")));
    EXPECT_TRUE(Controller("a")->IsClosing());
    EXPECT_TRUE(Controller("b")->SceneSwapInProgress());
    EXPECT_TRUE(events.empty());
    ASSERT_TRUE(UntilGone("a"));
    // The caller hears after the old overlay is gone.
    EXPECT_EQ(events, (std::vector<std::string>{"removed " + Address("a"), "callback b"}));
    EXPECT_FALSE(Controller("b")->SceneSwapInProgress());
    EXPECT_EQ(Current(), Address("b"));
    EXPECT_EQ(Previous(), Address("a"));

    // Closing b brings a back with its parameters, above b.
    manager->CloseScene(Address("b"));
    ASSERT_TRUE(UntilActive("a"));
    EXPECT_EQ(OrderIndex("a"), 7);
    EXPECT_EQ(foundation::ExtensionMethods::GetValueAs<int>(*Controller("a")->received, "tab"), 1);
    ASSERT_TRUE(UntilGone("b"));
    EXPECT_EQ(Current(), Address("a"));
    // Going back does not record b as the new previous scene. Otherwise closing a would reopen b
    // and the two would alternate.
    EXPECT_EQ(Previous(), "");

    // History is one step deep: closing a closes it for good.
    manager->CloseScene(Address("a"));
    ASSERT_TRUE(UntilGone("a"));
    // Extra frames give a scene that was reopened by mistake time to show up in the handles.
    loop.RunFrames(3);
    EXPECT_TRUE(manager->SceneHandles().empty());
    EXPECT_FALSE(manager->IsOverlayVisible());
}

// The swap runs as usual, but a is not remembered, so closing b leaves no overlay open.
TEST_F(SceneQueuesTest, PurgedHistoryClosesWithoutGoingBack) {
    OpenOverlay("a");
    manager->ShowOverlaySceneAndPurgeHistory(Address("b"));
    ASSERT_TRUE(UntilGone("a"));
    EXPECT_EQ(Previous(), "");
    manager->CloseCurrentOverlayScene();
    ASSERT_TRUE(UntilGone("b"));
    loop.RunFrames(3);
    EXPECT_TRUE(manager->SceneHandles().empty());
}

TEST_F(SceneQueuesTest, QueuedOverlayWaitsForTheCurrentOne) {
    struct Case {
        const char* title;
        // When true, b replaces a while z is waiting. The swap must not count as the end of the
        // current overlay: z stays queued until b closes as well.
        bool swapFirst;
    };
    for (const Case c : {Case{"after a", false}, Case{"after the swapped-in b", true}}) {
        SCOPED_TRACE(c.title);
        OpenOverlay("a");
        manager->QueueOverlayScene(Address("z"));
        loop.RunFrames(3);
        EXPECT_FALSE(manager->IsSceneOpen(Address("z")));
        std::string last = "a";
        if (c.swapFirst) {
            manager->ShowOverlayScene(Address("b"));
            ASSERT_TRUE(UntilGone("a"));
            EXPECT_FALSE(manager->IsSceneOpen(Address("z")));
            last = "b";
        }
        // false closes without going back. In the second round a is b's history and would
        // otherwise return.
        manager->CloseScene(Address(last), false);
        ASSERT_TRUE(UntilActive("z"));
        EXPECT_EQ(Current(), Address("z"));
        manager->CloseScene(Address("z"), false);
        ASSERT_TRUE(UntilGone("z"));
        // z has left the queue along with its scene, so the next round starts from an empty queue.
        EXPECT_TRUE(manager->OverlayQueue().empty());
    }
}

// The reload is a swap between two instances of one scene. The new one opens under a longer
// address, since the plain one is still taken, and gets the plain address back once the old
// instance is gone.
TEST_F(SceneQueuesTest, ReloadOpensASecondInstanceAndMovesBack) {
    OpenOverlay("a", SceneParameter("tab", 2));
    // Kept for the comparison below and not dereferenced after the reload.
    auto* first = Controller("a");
    manager->ReloadCurrentOverlayScene();
    const std::string extended = Address("a") + "______";
    EXPECT_TRUE(HasLine(LogLevel::Log, "Scene reload '" + Address("a") + "'"));
    // The half-second exit of the first instance keeps both open at this point, which the refusal
    // of a second reload below depends on.
    ASSERT_TRUE(Until([&] {
        auto* handle = manager->FindSceneHandle(extended);
        return handle && handle->IsActivated();
    }));
    log.Take();
    manager->ReloadCurrentOverlayScene();
    EXPECT_TRUE(HasLine(LogLevel::Error, "Current Scene is already extended and loaded"));
    ASSERT_TRUE(Until([&] { return manager->SceneHandles().size() == 1; }));
    EXPECT_FALSE(manager->IsSceneOpen(extended));
    ASSERT_TRUE(manager->IsSceneOpen(Address("a")));
    EXPECT_NE(Controller("a"), first);
    EXPECT_EQ(Current(), Address("a"));
    // The new instance received the parameters the first one was opened with.
    EXPECT_EQ(foundation::ExtensionMethods::GetValueAs<int>(*Controller("a")->received, "tab"), 2);
    EXPECT_TRUE(HasLine(LogLevel::Log, "Scene handle extension removed from '" + extended + "'"));
    EXPECT_EQ(manager->OverlayQueue().size(), 1u);
}

// Refused overlays leave the history as it was, so closing the current overlay still does
// the right thing.
TEST_F(SceneQueuesTest, RefusedOverlayLeavesTheHistoryAlone) {
    struct Case {
        const char* title;
        bool prevent;
        std::string warning;
    };
    const Case cases[] = {
        {"timed block", false, "Scene (" + Address("x") + ") is blocked for: 1800s"},
        {"scene loading prevented", true, "Scene Queuing disabled!"},
    };
    // The order of the cases matters. PreventSceneLoading is not undone within the test, so it has
    // to come last, or the next round could not open its overlays.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // Opening z and then a leaves z as the previous scene and a as the current one. The
        // refused x must change neither.
        OpenOverlay("z");
        OpenOverlay("a");
        ASSERT_EQ(Previous(), Address("z"));
        if (c.prevent) {
            manager->PreventSceneLoading();
        } else {
            manager->BlockSceneForSeconds(Address("x"), 1800);
        }
        log.Take();
        manager->ShowOverlayScene(Address("x"));
        EXPECT_TRUE(HasLine(LogLevel::Warning, c.warning));
        EXPECT_FALSE(manager->IsSceneOpen(Address("x")));
        EXPECT_EQ(Previous(), Address("z"));
        EXPECT_EQ(Current(), Address("a"));

        // Goes back to z in the first case, since the block covers x alone. With loading
        // prevented, z is refused like any other overlay.
        manager->CloseScene(Address("a"));
        if (c.prevent) {
            // z cannot come back: a closes for good.
            ASSERT_TRUE(UntilGone("a"));
            loop.RunFrames(3);
            EXPECT_FALSE(manager->IsSceneOpen(Address("z")));
        } else {
            ASSERT_TRUE(UntilActive("z"));
            ASSERT_TRUE(UntilGone("a"));
            manager->CloseScene(Address("z"));
            ASSERT_TRUE(UntilGone("z"));
        }
    }
}

// The remaining time is worked out from serverNow, which moves when the test adds to it. Running
// frames does not shorten the block.
TEST_F(SceneQueuesTest, TimedBlockFollowsTheServerClock) {
    manager->BlockSceneForSeconds(Address("x"), 1800);
    log.Take();
    // A blocked direct popup is dropped without a log line, while queuing the same address logs
    // the time left.
    manager->ShowPopupScene(Address("x"));
    EXPECT_FALSE(manager->IsSceneOpen(Address("x")));
    EXPECT_TRUE(log.lines.empty());
    manager->QueuePopupScene(Address("x"));
    EXPECT_TRUE(HasLine(LogLevel::Warning, "Scene (" + Address("x") + ") is blocked for: 1800s"));
    // Leaves 0.5 s of the 1800 s, reported as 1s: the remainder is rounded up, so it does not read
    // 0s while the block still holds.
    serverNow += std::chrono::milliseconds(1799500);
    manager->QueuePopupScene(Address("x"));
    EXPECT_TRUE(HasLine(LogLevel::Warning, "Scene (" + Address("x") + ") is blocked for: 1s"));
    EXPECT_TRUE(manager->PopupQueue().empty());
    // Now 0.5 s past the end of the block.
    serverNow += std::chrono::seconds(1);
    manager->ShowPopupScene(Address("x"));
    ASSERT_TRUE(UntilActive("x"));
}

TEST_F(SceneQueuesTest, PreventedLoadingStillAllowsDirectPopups) {
    manager->PreventSceneLoading();
    manager->QueuePopupScene(Address("p"));
    manager->ShowOverlayScene(Address("a"));
    // One warning from the queued popup and one from the overlay: an overlay requested directly is
    // stopped by the same switch as queued scenes.
    EXPECT_EQ(Logged(LogLevel::Warning),
              (std::vector<std::string>{"Scene Queuing disabled!", "Scene Queuing disabled!"}));
    EXPECT_TRUE(manager->SceneHandles().empty());
    manager->ShowPopupScene(Address("q"));
    ASSERT_TRUE(UntilActive("q"));
}

// b is closed while a is still playing its exit. Both end up closed, a does not come back as b's
// history, and the overlay queue is left empty.
TEST_F(SceneQueuesTest, ClosingTheNewOverlayDuringTheSwapCancelsIt) {
    OpenOverlay("a");
    manager->ShowOverlayScene(Address("b"));
    ASSERT_TRUE(UntilActive("b"));
    ASSERT_TRUE(Controller("b")->SceneSwapInProgress());
    manager->CloseScene(Address("b"));
    EXPECT_TRUE(
        HasLine(LogLevel::Log,
                "User closed scene while scene swapping, handling scene early canceling..."));
    ASSERT_TRUE(Until([&] { return manager->SceneHandles().empty(); }));
    loop.RunFrames(3);
    EXPECT_TRUE(manager->SceneHandles().empty());
    EXPECT_TRUE(HasLine(LogLevel::Log,
                        "Scene handle extensions seems already removed '" + Address("b") + "'"));
    EXPECT_FALSE(manager->IsOverlayVisible());
    EXPECT_TRUE(manager->OverlayQueue().empty());
}

TEST_F(SceneQueuesTest, CurrentPopupIsTheTopOne) {
    manager->ShowPopupScene(Address("p"));
    ASSERT_TRUE(UntilActive("p"));
    manager->ShowPopupScene(Address("q"));
    manager->ShowPopupScene(Address("r"));
    ASSERT_TRUE(UntilActive("q"));
    ASSERT_TRUE(UntilActive("r"));
    // r was opened last and is on top, so it goes first. The others are then closed from the
    // bottom up, p before q.
    manager->CloseCurrentPopupScene();
    EXPECT_EQ(removed, Addresses({"r"}));
    manager->CloseAllPopupScenes();
    EXPECT_EQ(removed, Addresses({"r", "p", "q"}));
    EXPECT_FALSE(manager->IsPopUpVisible());
}

}  // namespace
}  // namespace scenestest
