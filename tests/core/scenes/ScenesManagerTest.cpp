// The scene manager's record of scenes: loading and activation, order indexes and the camera
// stack, already-open addresses, closing (also while loading), destroying with children,
// failures, messages and the loader's order index.

#include <gtest/gtest.h>

#include "ScenesFixture.h"
#include "foundation/extensions/TypedReads.h"

namespace scenestest {
namespace {

using platform::engine::LogLevel;

// Shortens the checks on text parameters below.
std::string ExtensionMethodsString(const SceneParameter& p, const char* key) {
    return foundation::ExtensionMethods::GetValueAs<std::string>(p, key);
}

TEST_F(ScenesTest, SceneOpensWithItsParametersAndCloses) {
    UseScenes({{"a", {}}});
    int called = 0;
    manager->ShowPopupScene(Address("a"), SceneParameter("goto", std::string("shop")),
                            [&](Scene& scene) {
                                ++called;
                                EXPECT_EQ(&scene, manager->FindSceneHandle(Address("a"))->Scene());
                            });
    // The address counts as open from the request on, before anything has loaded, which is why the
    // controller can still be missing on the next line.
    EXPECT_TRUE(manager->IsSceneOpen(Address("a")));
    EXPECT_EQ(Controller("a"), nullptr);  // loading
    ASSERT_TRUE(UntilActive("a"));
    auto* controller = Controller("a");
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->initializeCount, 1);
    EXPECT_EQ(ExtensionMethodsString(*controller->received, "goto"), "shop");
    EXPECT_EQ(called, 1);
    EXPECT_EQ(activated, Addresses({"a"}));
    EXPECT_TRUE(manager->IsPopUpVisible());

    controller->CloseScene();
    // Without an exit tween the manager drops the scene within CloseScene itself. The engine's
    // unload takes longer, so that is waited for separately below.
    EXPECT_FALSE(manager->IsSceneOpen(Address("a")));
    EXPECT_EQ(removed, Addresses({"a"}));
    ASSERT_TRUE(Until([&] { return !EngineHasScene("a"); }));
    EXPECT_EQ(Breadcrumbs("Scene open"), Addresses({"a"}));
    EXPECT_EQ(Breadcrumbs("Scene showed"), Addresses({"a"}));
    EXPECT_EQ(Breadcrumbs("Scene close"), Addresses({"a"}));
    // The first breadcrumb is the "Scene open" one. It carries the kind of scene and the
    // parameters in their log form.
    EXPECT_EQ(breadcrumbs.front().metadata.at("Type"), "Popup");
    EXPECT_EQ(breadcrumbs.front().metadata.at("Params"), R"({"goto":"shop"})");
}

// Order indexes by kind and the camera stack's visibility, opaque and see-through.
TEST_F(ScenesTest, OrderIndexesAndCameraStackVisibility) {
    struct Open {
        SceneType type;
        std::string name;
        std::string parent;  // a child popup of this scene
    };
    // What is checked once everything is open: the order index, and whether the scene's camera
    // object is switched on.
    struct Expect {
        std::string name;
        int index;
        bool shows;
    };
    struct Case {
        const char* title;
        std::vector<Open> opens;
        std::vector<Expect> expected;
        // Expected camera stack from bottom to top.
        std::vector<std::string> stack;
    };
    // Base scenes start at 1, overlays at 5 and popups at 50, and a child popup takes the index
    // after its parent's. In the child case q and c1 therefore share 51, and q, opened earlier,
    // comes first in the stack. The stack otherwise follows the index, not the order of opening:
    // p, a, lobby opened in that order stack as lobby, a, p. The kept-below popup goes to 49, one
    // under p, and does not use up an index, so q still gets 51.
    const Case cases[] = {
        {"base scenes count from 1",
         {{SceneType::Base, "lobby", ""}, {SceneType::Base, "play", ""}},
         {{"lobby", 1, true}, {"play", 2, true}},
         {"lobby", "play"}},
        {"an opaque overlay hides the base scene",
         {{SceneType::Base, "lobby", ""}, {SceneType::Overlay, "a", ""}},
         {{"lobby", 1, false}, {"a", 5, true}},
         {"lobby", "a"}},
        {"a see-through overlay lets the base scene show",
         {{SceneType::Base, "lobby", ""}, {SceneType::Overlay, "glass", ""}},
         {{"lobby", 1, true}, {"glass", 5, true}},
         {"lobby", "glass"}},
        {"overlays stack from 5, the top one hides the lower",
         {{SceneType::Base, "lobby", ""},
          {SceneType::Overlay, "a", ""},
          {SceneType::Overlay, "b", ""}},
         {{"lobby", 1, false}, {"a", 5, false}, {"b", 6, true}},
         {"lobby", "a", "b"}},
        {"popups are see-through and sort above overlays",
         {{SceneType::Popup, "p", ""},
          {SceneType::Overlay, "a", ""},
          {SceneType::Base, "lobby", ""}},
         {{"lobby", 1, false}, {"a", 5, true}, {"p", 50, true}},
         {"lobby", "a", "p"}},
        {"an opaque popup hides everything below",
         {{SceneType::Base, "lobby", ""},
          {SceneType::Overlay, "a", ""},
          {SceneType::Popup, "dim", ""}},
         {{"lobby", 1, false}, {"a", 5, false}, {"dim", 50, true}},
         {"lobby", "a", "dim"}},
        {"child popups stack right above their parent",
         {{SceneType::Popup, "p", ""},
          {SceneType::Popup, "q", ""},
          {SceneType::Popup, "c1", "p"},
          {SceneType::Popup, "c2", "p"}},
         {{"p", 50, true}, {"q", 51, true}, {"c1", 51, true}, {"c2", 52, true}},
         {"p", "q", "c1", "c2"}},
        {"a popup kept below stays under the popups open before and after it",
         {{SceneType::Popup, "p", ""},
          {SceneType::Popup, "toast", ""},
          {SceneType::Popup, "q", ""}},
         {{"p", 50, true}, {"toast", 49, true}, {"q", 51, true}},
         {"toast", "p", "q"}},
    };
    std::map<std::string, SceneSpec> scenes;
    // Scenes with the default spec: opaque as overlays, see-through as popups. Only glass and dim
    // below differ from that.
    for (const char* name : {"lobby", "play", "a", "b", "p", "q", "c1", "c2", "toast"}) {
        scenes[name] = {};
    }
    scenes["glass"].overlaySeeThrough = true;
    scenes["dim"].popupSeeThrough = false;
    UseScenes(scenes);
    // Set once by address before the scene opens, and in force for the rest of the test.
    manager->KeepBelowPopups(Address("toast"));

    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        for (const auto& open : c.opens) {
            if (open.parent.empty()) {
                // Opened this way, overlays stack up instead of swapping: in the case with two of
                // them, a is still open under b when the checks run.
                manager->ShowScene(open.type, Address(open.name));
            } else {
                manager->ShowPopupChildScene(Address(open.name), Address(open.parent));
            }
            // Waiting for each scene before opening the next keeps the result independent of how
            // long each one takes to load.
            ASSERT_TRUE(UntilActive(open.name));
        }
        for (const auto& e : c.expected) {
            SCOPED_TRACE(e.name);
            EXPECT_EQ(OrderIndex(e.name), e.index);
            EXPECT_EQ(Shows(e.name), e.shows);
            auto* loader = manager->FindSceneHandle(Address(e.name))->Loader();
            // The index also places the loader on the x axis, 100 units per step: index 5 sits at
            // 500 and index 50 at 5000.
            EXPECT_EQ(loader->GetTransform().Position().x, e.index * 100.0);
            EXPECT_EQ(loader->canvas->SortingOrder(), e.index);
        }
        EXPECT_EQ(StackOrder(), c.stack);
        // Closing everything leaves an empty stack.
        std::vector<std::string> open;
        // The addresses are copied first, because closing scenes changes the list of handles being
        // walked.
        for (const auto* handle : manager->SceneHandles()) {
            open.push_back(handle->Address());
        }
        for (const auto& address : open) {
            // false closes without going back to an earlier overlay, so nothing reopens while the
            // round is cleared.
            manager->CloseScene(address, false);
        }
        // All cases share one manager, and a scene left open would shift the next case's indexes.
        ASSERT_TRUE(Until([&] { return manager->SceneHandles().empty(); }));
        EXPECT_TRUE(baseCamera->Stack().empty());
    }
}

TEST_F(ScenesTest, ClosingAnOverlayShowsWhatItCovered) {
    UseScenes({{"lobby", {}}, {"a", {}}});
    manager->ShowScene(SceneType::Base, Address("lobby"));
    ASSERT_TRUE(UntilActive("lobby"));
    manager->ShowOverlayScene(Address("a"));
    ASSERT_TRUE(UntilActive("a"));
    EXPECT_FALSE(Shows("lobby"));
    manager->CloseCurrentOverlayScene();
    // Checked without running a frame: visibility is worked out again as part of closing.
    EXPECT_TRUE(Shows("lobby"));
    EXPECT_EQ(StackOrder(), std::vector<std::string>{"lobby"});
}

// A request for an address that is already open does not load it again. The new callback joins the
// first one while the scene is loading, and runs at once when it is already shown.
TEST_F(ScenesTest, OpeningAnOpenAddressCallsBackWithoutASecondCopy) {
    UseScenes({{"a", {}}});
    std::vector<std::string> calls;
    manager->ShowPopupScene(Address("a"), {}, [&](Scene&) { calls.push_back("first"); });
    // Still loading: the second caller hears once it is shown.
    manager->ShowPopupScene(Address("a"), {}, [&](Scene&) { calls.push_back("second"); });
    EXPECT_TRUE(HasLine(LogLevel::Warning, "Scene already loaded: " + Address("a")));
    ASSERT_TRUE(UntilActive("a"));
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    Scene* shown = manager->FindSceneHandle(Address("a"))->Scene();
    // Asking for an overlay makes no difference to a scene already open as a popup: the callback
    // gets the existing scene, before the call returns.
    manager->ShowOverlayScene(Address("a"), {}, [&](Scene& scene) {
        EXPECT_EQ(&scene, shown);
        calls.push_back("third");
    });
    EXPECT_EQ(calls.back(), "third");
    // Three requests, but one activation, one handle and one Initialize.
    EXPECT_EQ(activated, Addresses({"a"}));
    EXPECT_EQ(manager->SceneHandles().size(), 1u);
    EXPECT_EQ(Controller("a")->initializeCount, 1);
}

// A scene closed before it was shown is gone at once and never appears, whether it was still
// loading or waiting for its visible images.
TEST_F(ScenesTest, SceneClosedBeforeItShowsNeverAppears) {
    SceneSpec slow;
    slow.slowImage = true;
    UseScenes({{"a", {}}, {"slow", slow}, {"next", {}}});
    struct Case {
        const char* title;
        std::string name;
        double waitBeforeClose;
    };
    // With no wait, a has not loaded yet. One second is enough to load slow, but well short of the
    // roughly 6 s its missing image needs to fail, so it is loaded and not yet activated.
    const Case cases[] = {{"still loading", "a", 0}, {"waiting for images", "slow", 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // The records belong to the fixture and would otherwise carry over from the previous case.
        removed.clear();
        activated.clear();
        // Opens at once, as nothing else is showing, and next waits behind it.
        manager->QueuePopupScene(Address(c.name));
        manager->QueuePopupScene(Address("next"));
        loop.RunFor(c.waitBeforeClose);
        auto* handle = manager->FindSceneHandle(Address(c.name));
        ASSERT_NE(handle, nullptr);
        EXPECT_EQ(handle->IsLoaded(), c.waitBeforeClose > 0);
        EXPECT_FALSE(handle->IsActivated());
        manager->CloseScene(Address(c.name));
        EXPECT_FALSE(manager->IsSceneOpen(Address(c.name)));
        EXPECT_EQ(removed, Addresses({c.name}));
        // The queue moved on at once.
        EXPECT_TRUE(manager->IsSceneOpen(Address("next")));
        ASSERT_TRUE(UntilActive("next"));
        // Longer than the image's retries, so a late finish would have shown the closed scene by
        // now.
        loop.RunFor(8);
        EXPECT_EQ(activated, Addresses({"next"}));
        EXPECT_FALSE(EngineHasScene(c.name));
        EXPECT_FALSE(manager->IsSceneOpen(Address(c.name)));
        manager->CloseScene(Address("next"));
        ASSERT_TRUE(UntilGone("next"));
    }
}

// A second close during the 0.5 s exit is logged and otherwise ignored. The exit still runs its
// full length, and the removal and the breadcrumb each come once.
TEST_F(ScenesTest, ClosingTwiceWhileTheExitTweenRunsIsRefused) {
    SceneSpec animated;
    animated.exitSeconds = 0.5;
    UseScenes({{"a", animated}});
    manager->ShowPopupScene(Address("a"));
    ASSERT_TRUE(UntilActive("a"));
    log.Take();
    manager->CloseScene(Address("a"));
    EXPECT_TRUE(Controller("a")->IsClosing());
    manager->CloseScene(Address("a"));
    EXPECT_TRUE(HasLine(LogLevel::Log, "Scene '" + Address("a") + "' already about to close"));
    const double closedAt = clock.Now();
    ASSERT_TRUE(UntilGone("a"));
    EXPECT_GE(clock.Now() - closedAt, 0.5);
    EXPECT_EQ(removed, Addresses({"a"}));
    EXPECT_EQ(Breadcrumbs("Scene close"), Addresses({"a"}));
}

TEST_F(ScenesTest, ExitTweensDecideWhenTheSceneGoes) {
    struct Case {
        const char* title;
        SceneSpec spec;
        // Plays the tween to its end before the scene is closed, as if it had already been used.
        bool completeFirst;
        // Shortest time the scene may take to go. 0 means it must be gone when CloseScene returns.
        double minSeconds;
        bool warns;
    };
    SceneSpec none;
    SceneSpec exit;
    exit.exitSeconds = 0.4;
    SceneSpec killed = exit;
    killed.exitAutoKill = true;
    const Case cases[] = {
        {"no tween animation: same frame", none, false, 0, false},
        {"exit tween plays forward", exit, false, 0.4, false},
        {"completed exit tween plays backwards", exit, true, 0.4, false},
        {"auto-killed exit tween only warns", killed, true, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        UseScenes({{"a", c.spec}});
        manager->ShowPopupScene(Address("a"));
        ASSERT_TRUE(UntilActive("a"));
        // Taken before the scene closes. Only specs with an exit tween have a panel, and the cases
        // with completeFirst are among them, so tween is not null where it is used.
        auto* panel = Controller("a")->GetObject().Find("Canvas/Panel");
        platform::tween::TweenAnimation* tween =
            panel ? panel->GetComponent<platform::tween::TweenAnimation>() : nullptr;
        if (c.completeFirst) {
            tween->Restart();
            // One second outlasts the 0.4 s tween. After that the tween is either finished and
            // waiting, or killed, depending on exitAutoKill.
            loop.RunFor(1);
        }
        log.Take();
        const double closedAt = clock.Now();
        manager->CloseScene(Address("a"));
        if (c.minSeconds == 0) {
            EXPECT_FALSE(manager->IsSceneOpen(Address("a")));
        }
        ASSERT_TRUE(UntilGone("a"));
        // The small margin absorbs floating-point rounding in the summed frame times.
        EXPECT_GE(clock.Now() - closedAt + 1e-9, c.minSeconds);
        if (c.completeFirst && !c.warns) {
            // Played back to where it started.
            EXPECT_EQ(panel->GetTransform().LocalPosition().y, 0);
        }
        EXPECT_EQ(HasLine(LogLevel::Warning,
                          "[Close Scene] Did you forget to set AutoKill to false for the exit "
                          "animation on Panel?"),
                  c.warns);
        // Lets the engine run on before the next case opens the same address again.
        loop.RunFrames(2);
    }
}

// A throw in Initialize counts as a close, not as a show: the removal event and the "Scene close"
// breadcrumb come, while the activation and "Scene showed" do not. The exception is reported once
// and its text ends up in the log, and next opens without any help from the test.
TEST_F(ScenesTest, InitializeThatThrowsClosesTheQueuedPopupAndTheQueueMovesOn) {
    SceneSpec broken;
    broken.throwOnInitialize = true;
    UseScenes({{"broken", broken}, {"next", {}}});
    manager->QueuePopupScene(Address("broken"));
    manager->QueuePopupScene(Address("next"));
    ASSERT_TRUE(UntilActive("next"));
    EXPECT_EQ(activated, Addresses({"next"}));
    EXPECT_EQ(removed, Addresses({"broken"}));
    EXPECT_EQ(Breadcrumbs("Scene close"), Addresses({"broken"}));
    EXPECT_EQ(Breadcrumbs("Scene showed"), Addresses({"next"}));
    EXPECT_EQ(reportedErrors, 1);
    EXPECT_TRUE(HasLine(LogLevel::Error,
                        "Scene '" + Address("broken") + "' initialization error: broken scene"));
}

TEST_F(ScenesTest, AddressWithoutSceneLetsTheQueueMoveOn) {
    UseScenes({{"next", {}}});
    // An address that UseScenes did not list, so its load cannot succeed.
    manager->QueuePopupScene("tests/scenes/none");
    manager->QueuePopupScene(Address("next"));
    ASSERT_TRUE(UntilActive("next"));
    EXPECT_FALSE(manager->IsSceneOpen("tests/scenes/none"));
    // The one item left is next itself, which stays in the queue while it shows. The failed
    // address has been taken out.
    EXPECT_TRUE(manager->PopupQueue().size() == 1u);
}

TEST_F(ScenesTest, DestroyingAParentClosesItsChildPopupsFirst) {
    UseScenes({{"p", {}}, {"c1", {}}, {"c2", {}}});
    manager->ShowPopupScene(Address("p"));
    ASSERT_TRUE(UntilActive("p"));
    // A parent can be given by its controller or by its address; the two children cover both
    // forms.
    manager->ShowPopupChildScene(Address("c1"), *Controller("p"));
    manager->ShowPopupChildScene(Address("c2"), Address("p"));
    ASSERT_TRUE(UntilActive("c1"));
    ASSERT_TRUE(UntilActive("c2"));
    manager->CloseScene(Address("p"));
    ASSERT_TRUE(Until([&] { return manager->SceneHandles().empty(); }));
    // The children go in the order they were opened, and the parent last.
    EXPECT_EQ(removed, Addresses({"c1", "c2", "p"}));
}

TEST_F(ScenesTest, ClosingWhatIsNotOpenStillReportsTheRemoval) {
    UseScenes({{"a", {}}});
    manager->CloseScene(Address("a"));
    // The event comes even though the scene was never open, so a listener waiting for the removal
    // is not left hanging.
    EXPECT_EQ(removed, Addresses({"a"}));
    EXPECT_TRUE(HasLine(LogLevel::Log, "Scene '" + Address("a") + "' already closed"));
    // An empty address is ignored: the count stays at 1, from the call above.
    manager->CloseScene(std::string());
    EXPECT_EQ(removed.size(), 1u);
}

TEST_F(ScenesTest, MessagesReachTheExactControllerClassOnly) {
    SceneSpec other;
    other.otherControllerType = true;
    UseScenes({{"a", {}}, {"b", other}});
    manager->ShowPopupScene(Address("a"));
    manager->ShowPopupScene(Address("b"));
    ASSERT_TRUE(UntilActive("a"));
    ASSERT_TRUE(UntilActive("b"));
    // The result tells whether a controller of that class was found.
    EXPECT_TRUE(manager->SendMessage<OtherTestScene>(SceneParameter("ping", 1)));
    EXPECT_EQ(Controller("a")->messages.size(), 0u);
    EXPECT_EQ(Controller("b")->messages.size(), 1u);
    // b's controller derives from TestScene but does not get this message; it keeps the single one
    // from before.
    EXPECT_TRUE(manager->SendMessage<TestScene>(SceneParameter("ping", 2)));
    EXPECT_EQ(Controller("a")->messages.size(), 1u);
    EXPECT_EQ(Controller("b")->messages.size(), 1u);
    // Both controllers derive from SceneController, but neither is exactly that class, so nothing
    // is delivered.
    EXPECT_FALSE(manager->SendMessage<SceneController>(SceneParameter("ping", 3)));
}

TEST_F(ScenesTest, OrderIndexRaisesNestedCanvasesAndParticles) {
    SceneSpec nested;
    nested.nestedOrder = 2;
    UseScenes({{"a", nested}});
    manager->ShowPopupScene(Address("a"));
    ASSERT_TRUE(UntilActive("a"));
    auto* root = Controller("a")->Canvas();
    auto* badge = Controller("a")->GetObject().Find("Canvas/Badge");
    EXPECT_EQ(root->SortingOrder(), 50);
    // The nested order is added to the scene's index: 2 + 50 = 52. The root canvas is set to the
    // index itself.
    EXPECT_EQ(badge->GetComponent<platform::ui::Canvas>()->SortingOrder(), 52);
    EXPECT_EQ(badge->GetComponent<platform::device::ParticleSystem>()->SortingOrder(), 52);
    auto* loader = Controller("a")->Loader();
    loader->SetOrderIndex(51);  // a second application adds again
    EXPECT_EQ(root->SortingOrder(), 51);
    // 52 + 51 = 103: nested orders build on their current value, while the root canvas and the x
    // position are set afresh. Applying an index twice to the same loader therefore does not give
    // the same result as applying it once.
    EXPECT_EQ(badge->GetComponent<platform::ui::Canvas>()->SortingOrder(), 103);
    EXPECT_EQ(loader->GetTransform().Position().x, 5100);
}

TEST_F(ScenesTest, ClosingAPopupNeverBringsBackAPreviousOverlay) {
    UseScenes({{"a", {}}, {"b", {}}, {"p", {}}});
    manager->ShowOverlayScene(Address("a"));
    ASSERT_TRUE(UntilActive("a"));
    manager->ShowOverlayScene(Address("b"));
    // From here a is the history of b, ready to return if b were closed.
    ASSERT_TRUE(UntilGone("a"));
    manager->ShowPopupScene(Address("p"));
    ASSERT_TRUE(UntilActive("p"));
    // true asks to go back, but that applies to overlays. Closing a popup leaves b where it is and
    // does not use up its history to reopen a.
    manager->CloseScene(Address("p"), true);
    ASSERT_TRUE(UntilGone("p"));
    // Time for a wrongly reopened overlay to appear before the check.
    loop.RunFrames(3);
    EXPECT_FALSE(manager->IsSceneOpen(Address("a")));
    EXPECT_TRUE(manager->IsSceneOpen(Address("b")));
}

}  // namespace
}  // namespace scenestest
