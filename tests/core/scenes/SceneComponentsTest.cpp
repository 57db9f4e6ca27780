// The scene loader's start-up modes, the manager's own cameras, closing without history, the
// example overlay and the size fitter.

#include <gtest/gtest.h>

#include "ScenesFixture.h"
#include "core/scenes/DirtySizeFitter.h"
#include "platform/engine/Template.h"

namespace scenestest {
namespace {

using core::scenes::StartUpMode;

// In this mode a scene loads at once but stays unactivated with its canvas off until the start-up
// event is raised; loading and showing are checked separately for that reason.
TEST_F(ScenesTest, SkipStartupHoldsScenesBackUntilStartUpHasFinished) {
    platform::engine::Event<> startupFinished;
    // Starts from the current services and changes two of them, so the rest of the fixture's
    // set-up stays in force.
    auto services = ScenesManager::Services();
    services.startUpMode = [] { return StartUpMode::SkipStartup; };
    services.subscribeAppStartupFinished = [&](std::function<void()> handler) {
        return startupFinished.SubscribeScoped(std::move(handler));
    };
    ScenesManager::SetServices(std::move(services));
    UseScenes({{"a", {}}});
    manager->ShowPopupScene(Address("a"));
    // Far more frames than the load needs, so a scene that is still hidden afterwards is being
    // held back and not just slow.
    loop.RunFrames(10);
    auto* handle = manager->FindSceneHandle(Address("a"));
    ASSERT_TRUE(handle->IsLoaded());
    EXPECT_FALSE(handle->IsActivated());
    EXPECT_FALSE(handle->Loader()->GetObject().Find("Canvas")->ActiveSelf());

    startupFinished.Raise();
    ASSERT_TRUE(UntilActive("a"));
    EXPECT_TRUE(handle->Loader()->GetObject().Find("Canvas")->ActiveSelf());
    // The manager lets go of its subscription once the event has fired.
    EXPECT_EQ(startupFinished.Count(), 0u);
}

TEST_F(ScenesTest, AwakeAfterStartupStacksTheRootScenesOwnCameras) {
    auto services = ScenesManager::Services();
    services.startUpMode = [] { return StartUpMode::AwakeAfterStartup; };
    ScenesManager::SetServices(std::move(services));
    Object& app = loop.Scenes().ActiveScene().CreateObject("App2");
    // The camera has to be in place before the manager is added: the check below runs without a
    // frame in between, so the manager collects its cameras during AddComponent.
    auto& overlay = Object::Create("Dev Camera", &app).AddComponent<platform::ui::Camera>();
    overlay.SetRenderType(platform::ui::CameraRenderType::Overlay);
    app.AddComponent<ScenesManager>();
    EXPECT_TRUE(baseCamera->StackContains(overlay));
}

TEST_F(ScenesTest, CloseWithoutHistoryNeverBringsThePreviousOverlayBack) {
    UseScenes({{"a", {}}, {"b", {}}});
    manager->ShowOverlayScene(Address("a"));
    ASSERT_TRUE(UntilActive("a"));
    manager->ShowOverlayScene(Address("b"));
    ASSERT_TRUE(UntilGone("a"));
    // Makes sure that there is a scene to go back to; without one, the test would pass even if the
    // close did use the history.
    ASSERT_NE(manager->OverlaySceneQueue().PreviousScene(), nullptr);
    Controller("b")->CloseSceneWithoutHistory();
    ASSERT_TRUE(UntilGone("b"));
    // Time for a wrongly reopened overlay to show up among the handles.
    loop.RunFrames(3);
    EXPECT_TRUE(manager->SceneHandles().empty());
}

TEST_F(ScenesTest, ExampleOverlayCopiesItsTemplateAndClosesAtOnce) {
    platform::engine::TemplateRegistry::Register("tests/templates/card", [](Object& root) {
        root.GetTransform().SetLocalPosition({3, 4, 0});
    });
    SceneSpec example;
    example.exampleTemplate = "tests/templates/card";
    UseScenes({{"example", example}});
    manager->ShowOverlayScene(Address("example"));
    ASSERT_TRUE(UntilActive("example"));
    auto* loader = manager->FindSceneHandle(Address("example"))->Loader();
    Object* card = loader->GetObject().Find("Canvas/card(Clone)");
    ASSERT_NE(card, nullptr);
    // World position kept: the canvas moved with the loader (x = 500), the copy did not.
    EXPECT_EQ(card->GetTransform().Position().x, 3);
    manager->CloseCurrentOverlayScene();
    // Asked without running a frame: the scene no longer counts as open as soon as the close
    // returns.
    EXPECT_FALSE(manager->IsSceneOpen(Address("example")));
    platform::engine::TemplateRegistry::Unregister("tests/templates/card");
}

// The added size always comes on top of the start size of 300 x 100. The details are 50 x 40, so
// adding the height gives 140, dropping it returns to 100, and adding the width gives 350. By
// default the height is added and the width is not.
TEST(DirtySizeFitterTest, GrowsByTheOtherRectangle) {
    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
    Object& panel = loop.Scenes().ActiveScene().CreateObject("Entry");
    panel.SetActive(false);
    platform::ui::EnsureRect(panel).SetSizeDelta({300, 100});
    Object& details = Object::Create("Details", &panel);
    platform::ui::EnsureRect(details).SetSizeDelta({50, 40});
    auto& fitter = panel.AddComponent<core::scenes::DirtySizeFitter>();
    fitter.sizeToAdd = &details;
    // Activated after `sizeToAdd` is set, so the fitter has its second rectangle from the start.
    panel.SetActive(true);
    loop.RunFrame();
    auto& rect = platform::ui::EnsureRect(panel);
    EXPECT_EQ(rect.SizeDelta(), (platform::ui::Vector2{300, 140}));
    fitter.SetAddY(false);
    // The setters take effect at once; no frame runs between the call and the check.
    EXPECT_EQ(rect.SizeDelta(), (platform::ui::Vector2{300, 100}));
    fitter.SetAddX(true);
    EXPECT_EQ(rect.SizeDelta(), (platform::ui::Vector2{350, 100}));
    // Re-enabling recomputes from the start size, not from the grown one.
    panel.SetActive(false);
    panel.SetActive(true);
    // Adding to the grown width would give 400 here.
    EXPECT_EQ(rect.SizeDelta(), (platform::ui::Vector2{350, 100}));
}

}  // namespace
}  // namespace scenestest
